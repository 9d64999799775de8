#include "support/Fakes.h"

#include "match/Form1.h"

#include <fstream>
#include <random>

namespace ks::test {

TempFolder::TempFolder() {
    auto base = std::filesystem::temp_directory_path();
    std::random_device rd;
    for (;;) {
        auto p = base / ("kestrano-test-" + std::to_string(rd()));
        if (std::filesystem::create_directory(p)) {
            path_ = p.string();
            break;
        }
    }
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void TempFolder::write(const std::string& name, const std::string& bytes) const {
    std::ofstream f(file(name), std::ios::binary | std::ios::trunc);
    f << bytes;
}

GameFixture::GameFixture() {
    namespace fs = std::filesystem;
    for (const auto& e : fs::directory_iterator(KS_PROGRAM_DIR)) {
        std::string n = e.path().filename().string();
        if (n.rfind("fussball.", 0) == 0 || n.rfind("torj.", 0) == 0) fs::copy_file(e.path(), fs::path(folder.path()) / n);
    }
}

void GameFixture::openTrainingScreen() {
    rnd.script.assign(32, 0.5);
    game.Form1();
    rnd.script.clear();
    snd.played.clear();
}

} // namespace ks::test
