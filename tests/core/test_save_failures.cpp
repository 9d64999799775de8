// A save that cannot be written, because the folder refuses new files or the
// disk fills up part way, must tell the player and keep the earlier file of
// that name whole: a saved career, and the high-score table.

#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "life/Form6.h"
#include "shell/Formstart.h"
#include "shell/frmMDI.h"
#include "state/SaveGame.h"
#include "support/Fakes.h"

using namespace ks;
namespace fs = std::filesystem;

namespace {

std::string bytesOf(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

constexpr uid_t kNobody = 65534;

// Root may write into any folder, so under root the file accesses are made
// as an ordinary user for as long as this lives.
class AsOrdinaryUser {
public:
    AsOrdinaryUser() : root_(geteuid() == 0) {
        if (!root_) return;
        setfsgid(kNobody);
        setfsuid(kNobody);
    }
    ~AsOrdinaryUser() {
        if (!root_) return;
        setfsuid(0);
        setfsgid(0);
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;
    static uid_t uid() { return geteuid() == 0 ? kNobody : geteuid(); }

private:
    bool root_;
};

// Files may grow to `bytes` and no further, as on a disk that has only that
// much room left: a write past it fails instead of ending the program.
class DiskRoom {
public:
    explicit DiskRoom(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~DiskRoom() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    DiskRoom(const DiskRoom&) = delete;
    DiskRoom& operator=(const DiskRoom&) = delete;

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

class SaveFailure : public test::GameFixture {
protected:
    void SetUp() override {
        game.Formstart().Text1_Change("Tom");
        pressStartGame();
    }
    // An earlier career saved under the name the player is about to use.
    std::string earlierSave(const std::string& path) {
        ui.files.push_back(path);
        game.frmMDI().mnuSpeichern_Click();
        ui.boxes.clear();
        game.frmMDI().Label2.Caption = "Changed since";
        return bytesOf(path);
    }
    void expectRefusedAndKept(const std::string& path, const std::string& earlier) {
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].title, "Not saved");
        EXPECT_NE(ui.boxes[0].text.find(path), std::string::npos) << ui.boxes[0].text;
        EXPECT_EQ(bytesOf(path), earlier);
        // Nothing half-written is left beside it either.
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(fs::path(path).parent_path())) names.push_back(e.path().filename());
        EXPECT_EQ(names, std::vector<std::string>{fs::path(path).filename()});
    }
};

} // namespace

TEST_F(SaveFailure, AFolderThatCannotBeWrittenKeepsTheEarlierFile) {
    const std::string locked = folder.file("locked");
    fs::create_directory(locked);
    const std::string path = locked + "/Tom.qvl";
    const std::string earlier = earlierSave(path);
    ASSERT_FALSE(earlier.empty());
    // The file itself stays the player's to write; only the folder is closed.
    ASSERT_EQ(chown(path.c_str(), AsOrdinaryUser::uid(), static_cast<gid_t>(-1)), 0);
    ASSERT_EQ(chmod(locked.c_str(), 0555), 0);
    {
        AsOrdinaryUser user;
        ASSERT_FALSE(std::ofstream(locked + "/probe")) << "the folder can still be written";
        ui.files.push_back(path);
        game.frmMDI().mnuSpeichern_Click();
    }
    chmod(locked.c_str(), 0755);
    expectRefusedAndKept(path, earlier);
}

TEST_F(SaveFailure, AFullDiskKeepsTheEarlierFile) {
    fs::create_directory(folder.file("saves"));
    const std::string path = folder.file("saves/Tom.qvl");
    const std::string earlier = earlierSave(path);
    ASSERT_GT(earlier.size(), 2000u);
    {
        DiskRoom room(1000);
        ui.files.push_back(path);
        game.frmMDI().mnuSpeichern_Click();
    }
    expectRefusedAndKept(path, earlier);
}

namespace {

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

std::string rowsOf(const Form6& f6) {
    std::string s;
    for (const Label& l : f6.label2) s += l.Caption.str() + (l.Visible ? "|" : " hidden|");
    return s;
}

} // namespace

TEST_F(SaveFailure, AHighScoreThatCannotBeWrittenSaysSoAndKeepsTheEarlierTable) {
    // The table lives in the program's folder; that folder is the one closed
    // to new files, or the disk under it is the one that fills.
    struct Case {
        const char* what;
        bool lockedFolder;
    } cases[] = {{"a folder that cannot be written", true}, {"a full disk", false}};
    std::string table;
    for (int k = 1; k <= 10; ++k) table += "Legend " + std::to_string(k) + "\r\n" + std::to_string(1100 - 100 * k) + "\r\n";
    const std::string path = folder.file("score.high");
    const fs::perms folderPerms = fs::status(folder.path()).permissions();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.discardAll();
        game.collectGarbage();
        folder.write("score.high", table);
        game.frmMDI().Label2.Caption = "Kai Kestrel";
        Form6& f6 = game.Form6();
        ASSERT_EQ(f6.highscorePath, path);
        ASSERT_TRUE(f6.Command1.Enabled);
        const std::string rows = rowsOf(f6);
        ASSERT_NE(rows.find("Legend 10|100|"), std::string::npos) << rows;
        const std::vector<std::string> names = namesIn(folder.path());
        ui.boxes.clear();
        // 950 enters the table second, so a written file would differ from the earlier one.
        f6.score.Caption = "950";
        if (c.lockedFolder) {
            ASSERT_EQ(chown(path.c_str(), AsOrdinaryUser::uid(), static_cast<gid_t>(-1)), 0);
            ASSERT_EQ(chmod(folder.path().c_str(), 0555), 0);
            {
                AsOrdinaryUser user;
                EXPECT_FALSE(std::ofstream(folder.file("probe"))) << "the folder can still be written";
                f6.Command1_Click();
            }
            fs::permissions(folder.path(), folderPerms);
        } else {
            DiskRoom room(table.size() / 2);
            f6.Command1_Click();
        }
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].title, "Highscore");
        EXPECT_NE(ui.boxes[0].text.find(path), std::string::npos) << ui.boxes[0].text;
        EXPECT_EQ(bytesOf(path), table);
        EXPECT_EQ(namesIn(folder.path()), names) << "something half-written is left beside it";
        EXPECT_EQ(rowsOf(f6), rows);
        EXPECT_TRUE(f6.Command1.Enabled);
    }
}
