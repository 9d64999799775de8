// The desktop's sound port: each of the game's sound files is loaded once and
// played from there, a cue never waits, and a missing file is silence.

#include <QCoreApplication>
#include <QSoundEffect>
#include <QUrl>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "gui/QtPorts.h"

namespace {

std::string programFile(const char* name) { return std::string(KS_PROGRAM_DIR) + "/" + name; }

// The file each kept effect plays.
std::map<const QSoundEffect*, QString> sources(const ks::gui::QtSound& sound) {
    std::map<const QSoundEffect*, QString> s;
    for (const QSoundEffect* e : sound.effects()) s[e] = e->source().toLocalFile();
    return s;
}

TEST(QtSound, LoadsEachFileOnceAndPlaysItFromThere) {
    ks::gui::QtSound sound;
    const std::string kick = programFile("schuss.wav"), click = programFile("klick.wav");
    std::map<const QSoundEffect*, QString> seen;
    // Cues as a match gives them: the same sounds again and again, between others.
    for (const std::string& cue : {kick, click, kick, kick, click, kick}) {
        // A sound tells that it has loaded, and that it has ended, through
        // the main thread's event loop: a cue that waited for either would
        // turn the loop, and run this call queued before it.
        bool turned = false;
        QMetaObject::invokeMethod(QCoreApplication::instance(), [&turned] { turned = true; }, Qt::QueuedConnection);
        sound.play(cue);
        EXPECT_FALSE(turned) << "a cue waits for its sound";
        QCoreApplication::processEvents(); // loading goes on meanwhile
        EXPECT_TRUE(turned);
        for (const auto& [effect, file] : sources(sound)) {
            // An effect, once made for a file, keeps it: no second load.
            const auto [at, added] = seen.emplace(effect, file);
            EXPECT_EQ(at->second, file) << "an effect loaded a second file";
        }
    }
    const auto kept = sources(sound);
    ASSERT_EQ(kept.size(), 2u);
    std::vector<QString> files;
    for (const auto& [effect, file] : kept) files.push_back(file);
    EXPECT_NE(files[0], files[1]);
}

TEST(QtSound, AMissingFileIsSilence) {
    ks::gui::QtSound sound;
    sound.play(programFile("no-such-sound.wav"));
    sound.play("");
    EXPECT_TRUE(sound.effects().empty());
    // A missing file after a real one: the real one's effect stays loaded, and nothing new is made.
    sound.play(programFile("klick.wav"));
    sound.play(programFile("no-such-sound.wav"));
    ASSERT_EQ(sound.effects().size(), 1u);
    EXPECT_FALSE(sound.effects()[0]->isPlaying());
}

} // namespace
