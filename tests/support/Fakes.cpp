#include "support/Fakes.h"

#include "match/Form1.h"
#include "match/Form2.h"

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

void GameFixture::setUpMatchBoard() {
    openTrainingScreen();
    Form2& f = game.Form2();
    const char* board[7] = {"match day", "3", "FC Home", "SV Away", "home match", "60", "60"};
    for (size_t i = 0; i < 7; ++i) f.Label2[i].Caption = board[i];
    f.aufg.Caption = "on the field";
    f.hze.Value = 0;
    f.abc = 0;
}

} // namespace ks::test
