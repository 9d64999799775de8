#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "chance/erg.h"
#include "life/Form5.h"
#include "life/Tor.h"
#include "life/depot.h"
#include "life/ferns.h"
#include "life/frmcasino.h"
#include "life/geldpunkt.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "shell/Formstart.h"
#include "shell/Navigation.h"
#include "shell/frmMDI.h"
#include "shell/sound.h"
#include "shell/start.h"
#include "state/Form3.h"
#include "state/Form4.h"
#include "support/Fakes.h"

using namespace ks;

class ShellTest : public test::GameFixture {
protected:
    frmMDI& mdi() { return game.frmMDI(); }
    // The program start: the launcher opens, and with it the main window.
    void programStart() { game.show(game.start()); }
    void play() {
        game.start().Command3_Click();
        game.collectGarbage();
    }
    void startCareer() {
        game.Formstart().Text1_Change("Ana");
        pressStartGame();
    }
    void playingOn() {
        game.start().Command7_Click();
        game.collectGarbage();
    }
public:
    // Ways through the start before any career, each from the program start.
    void practiceOverTheLauncher() {
        mdi().mnutor_Click();
        game.Tor().Command1_Click();
    }
    void practiceOnTheNewGameScreen() {
        play();
        practiceOverTheLauncher();
    }
    void playingOnAtOnce() {
        mdi().mnuDEnde_Click();
        playingOn();
    }
    void playingOnAfterPlay() {
        play();
        playingOnAtOnce();
    }
    void playingOnDuringPractice() {
        play();
        mdi().mnutor_Click();
        mdi().mnuDEnde_Click();
        playingOn();
        EXPECT_EQ(front(), "Tor");
        EXPECT_FALSE(mdi().mnuÖffnen.Enabled); // the practice game's lock holds
        game.Tor().Command1_Click();
    }

protected:
    // The screen in front: the last shown of those on view.
    std::string front() {
        for (auto it = game.zOrder().rbegin(); it != game.zOrder().rend(); ++it)
            if ((*it)->Visible) return (*it)->name();
        return "";
    }
};

TEST_F(ShellTest, ProgramStartShowsLauncherOverNewGameScreenWithMenusInInitialState) {
    programStart();
    auto& m = mdi();
    ASSERT_GE(game.zOrder().size(), 2u);
    EXPECT_EQ(game.zOrder().back()->name(), std::string("start"));
    EXPECT_TRUE(game.Formstart().Visible);
    EXPECT_FALSE(m.tlbMDI.Visible);
    EXPECT_FALSE(m.mnuÖffnen.Enabled);
    EXPECT_FALSE(m.mnuSpeichern.Enabled);
    EXPECT_FALSE(m.mnuNeu.Enabled);
    EXPECT_TRUE(m.mnuDEnde.Enabled);
    EXPECT_TRUE(m.mnutor.Enabled);
    EXPECT_TRUE(m.mnusein.Checked);
    EXPECT_FALSE(m.mnusaus.Checked);
    EXPECT_EQ(m.mnusein.Caption, "switch on ");
    EXPECT_EQ(m.soundaus, 0);
    EXPECT_EQ(m.verzog, 1);
    EXPECT_EQ(m.Label1.Caption, "Kestrano");
    auto& s = game.start();
    EXPECT_EQ(s.Label1.Caption, "Game start");
    EXPECT_TRUE(s.Command1.Visible);
    EXPECT_TRUE(s.Command3.Visible);
    for (Button* b : {&s.Command2, &s.Command4, &s.Command5, &s.Command6, &s.Command7}) EXPECT_FALSE(b->Visible);
    // The start-up jingle plays once.
    EXPECT_EQ(snd.names(), std::vector<std::string>{"sound2.wav"});
}

TEST_F(ShellTest, ToolbarHasNineKeysOnTheEvenPositions) {
    const char* keys[20] = {};
    keys[2] = "Statistik"; keys[4] = "highscore"; keys[6] = "Privat"; keys[8] = "Zeitung";
    keys[10] = "presse"; keys[12] = "National"; keys[14] = "Tabelle"; keys[16] = "Training"; keys[18] = "Spiel";
    for (int p = 1; p <= 19; ++p) EXPECT_EQ(mdi().tlbMDI.Buttons[static_cast<size_t>(p)].Key, keys[p] ? keys[p] : "") << p;
    EXPECT_EQ(mdi().tlbMDI.Buttons[18].Caption, "start match");
    EXPECT_EQ(mdi().tlbMDI.Buttons[18].ToolTipText, "zum Spiel");
    EXPECT_EQ(mdi().tlbMDI.Buttons[2].ToolTipText, "");
}

TEST_F(ShellTest, DelayItemsCheckExactlyOneAndSetTheDelay) {
    struct Case { void (frmMDI::*click)(); double delay; MenuItem frmMDI::*item; } cases[] = {
        {&frmMDI::mn05_Click, 0.5, &frmMDI::mn05}, {&frmMDI::mn0_Click, 0, &frmMDI::mn0},
        {&frmMDI::mnu2_Click, 2, &frmMDI::mnu2},   {&frmMDI::mnu3_Click, 3, &frmMDI::mnu3},
        {&frmMDI::mnu1_Click, 1, &frmMDI::mnu1},
    };
    MenuItem frmMDI::*all[] = {&frmMDI::mn0, &frmMDI::mn05, &frmMDI::mnu1, &frmMDI::mnu2, &frmMDI::mnu3};
    auto& m = mdi();
    for (auto& c : cases) {
        (m.*c.click)();
        EXPECT_EQ(m.verzog, c.delay);
        for (auto item : all) EXPECT_EQ((m.*item).Checked, item == c.item);
    }
}

TEST_F(ShellTest, SoundSwitchPlaysBothConfirmationsAndSilencesEverythingElse) {
    auto& m = mdi();
    snd.played.clear();
    m.mnusaus_Click();
    EXPECT_EQ(m.soundaus, 1);
    EXPECT_TRUE(m.mnusaus.Checked);
    EXPECT_FALSE(m.mnusein.Checked);
    SoundCue(game, 18); // silent now
    m.mnusaus_Click();  // the checked item again: its sound again, flag unchanged
    EXPECT_EQ(m.soundaus, 1);
    m.mnusein_Click();
    EXPECT_EQ(m.soundaus, 0);
    SoundCue(game, 18);
    EXPECT_EQ(snd.names(), (std::vector<std::string>{"musik_aus.wav", "musik_aus.wav", "musik_ein.wav", "18.wav"}));
}

TEST_F(ShellTest, StartUpJinglePlaysEvenWithSoundOff) {
    mdi().mnusaus_Click();
    snd.played.clear();
    mdi().mnuNeu_Click(); // a new main window: sound is on again with its initial marks
    game.collectGarbage();
    EXPECT_EQ(snd.names(), std::vector<std::string>{"sound2.wav"});
    mdi().mnusaus_Click();
    snd.played.clear();
    game.unload<Formstart>();
    game.Formstart();
    EXPECT_EQ(snd.names(), std::vector<std::string>{"sound2.wav"});
}

TEST_F(ShellTest, SoundPlayerMapsNumbersToFilesAndRepeatsTheLastForUnknownNumbers) {
    auto& s = game.sound();
    snd.played.clear();
    for (int n : {0, 2, 17, 18, 31, -1, 30}) {
        s.song = static_cast<int16_t>(n);
        s.Command2_Click();
    }
    EXPECT_EQ(snd.names(), (std::vector<std::string>{"sound2.wav", "sound2.wav", "national.wav", "18.wav", "18.wav",
                                                     "18.wav", "30.wav"}));
    EXPECT_EQ(SoundTable().size(), 31u);
}

TEST_F(ShellTest, SoundPathHasExactlyOneSeparator) {
    auto& s = game.sound();
    s.FileName = "9.wav";
    for (const char* folder : {"/opt/kestrano", "/opt/kestrano/", "/"}) {
        s.folder = folder;
        std::string p = s.currentPath();
        EXPECT_EQ(p.find("//"), std::string::npos) << p;
        EXPECT_EQ(p.substr(p.size() - 6), "/9.wav");
    }
    // Before any known number the player has nothing to play.
    game.discardAll();
    game.collectGarbage();
    auto& fresh = game.sound();
    snd.played.clear();
    fresh.FileName.clear();
    fresh.song = 40;
    fresh.Command2_Click();
    EXPECT_TRUE(snd.played.empty());
}

TEST_F(ShellTest, NavigationLockCoversEveryKeyedButtonForEachRange) {
    struct Case { int first, last; unsigned items; bool load, save, neu, beat; } cases[] = {
        {1, 19, LockAllItems, false, false, false, false},
        {1, 19, LockLoad | LockSave, false, false, true, true},
        {2, 19, LockLoad | LockSave | LockBeatGoalie, false, false, true, false},
        {1, 18, LockAllItems, false, false, false, false},
    };
    for (auto& c : cases) {
        auto& m = mdi();
        NavigationUnlock(game, 1, 19, LockAllItems);
        NavigationLock(game, c.first, c.last, c.items);
        for (int p = 2; p <= 18; p += 2) EXPECT_FALSE(m.tlbMDI.Buttons[static_cast<size_t>(p)].Enabled) << p;
        EXPECT_EQ(m.mnuÖffnen.Enabled, c.load);
        EXPECT_EQ(m.mnuSpeichern.Enabled, c.save);
        EXPECT_EQ(m.mnuNeu.Enabled, c.neu);
        EXPECT_EQ(m.mnutor.Enabled, c.beat);
        NavigationUnlock(game, c.first, c.last, c.items);
        for (int p = 2; p <= 18; p += 2) EXPECT_TRUE(m.tlbMDI.Buttons[static_cast<size_t>(p)].Enabled) << p;
        EXPECT_TRUE(m.mnuÖffnen.Enabled && m.mnuSpeichern.Enabled && m.mnuNeu.Enabled && m.mnutor.Enabled);
    }
}

TEST_F(ShellTest, ScreenSwitchHidesOnlyGameScreensAndPlaysUnderTheSwitch) {
    programStart();
    auto& f3 = game.Form3();
    game.show(f3);
    snd.played.clear();
    ScreenSwitch(game, game.Form4(), 24);
    EXPECT_TRUE(game.Form4().Visible);
    EXPECT_EQ(game.Form4().Left, 0);
    EXPECT_FALSE(f3.Visible);
    EXPECT_TRUE(game.start().Visible);     // the launcher is not in the switched set
    EXPECT_TRUE(game.Formstart().Visible); // nor is the new-game screen
    EXPECT_EQ(snd.names(), std::vector<std::string>{"24.wav"});
    mdi().soundaus = 1;
    ScreenSwitch(game, f3, 27);
    EXPECT_EQ(snd.played.size(), 1u);
    EXPECT_FALSE(game.Form4().Visible);
}

TEST_F(ShellTest, HelpBoxesShowTheirTextsAndTitles) {
    struct Case { void (frmMDI::*click)(); const char* title; const char* begins; } cases[] = {
        {&frmMDI::mnuhi_Click, "Help Statistics", "This view shows some statistical data - goals"},
        {&frmMDI::mnusc_Click, "Help Highscore", "This view shows you career status."},
        {&frmMDI::mnupri_Click, "Help Private", "This category shows you - aside"},
        {&frmMDI::mnuze_Click, "Help newspaper", "Since you've subscribed to the 'Dori' magazine"},
        {&frmMDI::mnupr_Click, "Help Public relation", "Public relation is a very important part"},
        {&frmMDI::mnuna_Click, "Help National team.", "Aside from some information"},
        {&frmMDI::mnuta_Click, "Help Tabel", "Here you get information on the course"},
        {&frmMDI::mnutr_Click, "Help Training", "Training is one of the most important"},
        {&frmMDI::mnusp_Click, "Help to the match", "The week ends by starting the next match day."},
        {&frmMDI::mnusz_Click, "Help goal chance", "In some score chances"},
        {&frmMDI::mnuwinter_Click, "season break", "Here you get more Information about the saison."},
    };
    for (auto& c : cases) {
        ui.boxes.clear();
        (mdi().*c.click)();
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].title, c.title);
        EXPECT_EQ(ui.boxes[0].text.rfind(c.begins, 0), 0u) << c.title;
        EXPECT_EQ(ui.boxes[0].buttons, MsgButtons::OK);
        EXPECT_EQ(ui.boxes[0].text.find('\n'), std::string::npos);
    }
    EXPECT_EQ(mdi().mnusp.Caption, "match        ");
    EXPECT_NE(helpTexts()[5].text, nullptr);
    EXPECT_NE(std::string(helpTexts()[5].text).find("The field \"your status\" informs you"), std::string::npos);
    EXPECT_NE(std::string(helpTexts()[9].text).find("chip shot  3.) Chance is another factor in the decision: even a perfect shot may not always score. Especially the keeper's"), std::string::npos);

    ui.boxes.clear();
    mdi().mnuInfo_Click();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "Kestrano version 1.2.8");
    EXPECT_EQ(ui.boxes[0].title, "kestrano");
}

TEST_F(ShellTest, BeatTheGoalieLocksNavigationAndFinishingUnlocksIt) {
    programStart();
    mdi().mnutor_Click();
    auto& m = mdi();
    for (int p = 1; p <= 19; ++p) EXPECT_FALSE(m.tlbMDI.Buttons[static_cast<size_t>(p)].Enabled);
    EXPECT_FALSE(m.mnuÖffnen.Enabled);
    EXPECT_FALSE(m.mnuSpeichern.Enabled);
    EXPECT_FALSE(m.mnuNeu.Enabled); // keeps its (disabled) state
    EXPECT_TRUE(m.mnutor.Enabled);
    EXPECT_EQ(game.zOrder().back()->name(), std::string("Tor"));
    EXPECT_TRUE(game.start().Visible); // over the launcher, nothing hidden
    game.Tor().Command1_Click();

    // In a career, finishing gives the navigation back and shows the ranking.
    play();
    startCareer();
    game.show(game.Form4());
    m.mnutor_Click();
    EXPECT_TRUE(m.mnuNeu.Enabled); // keeps its (enabled) state
    EXPECT_FALSE(m.mnuSpeichern.Enabled);
    size_t sounds = snd.played.size();
    game.Tor().Command1_Click();
    EXPECT_EQ(snd.played.size(), sounds);
    EXPECT_FALSE(game.Tor().Visible);
    EXPECT_TRUE(game.Form3().Visible);
    EXPECT_EQ(front(), "Form3");
    EXPECT_TRUE(m.mnuÖffnen.Enabled);
    EXPECT_TRUE(m.mnuSpeichern.Enabled);
    EXPECT_TRUE(m.tlbMDI.Buttons[18].Enabled);
}

// Before a career there is no ranking, no statistics and nothing to save:
// the practice game and "Playing on" lead back to the new-game screen as the
// player left it, with the launcher still in front if it was.
TEST_F(ShellTest, BeforeACareerPracticeAndPlayingOnLeadBackToTheNewGameScreen) {
    struct Case {
        const char* way;
        void (ShellTest::*steps)();
        const char* front;
        bool load; // "Load game" offered
    } cases[] = {
        {"practice over the launcher", &ShellTest::practiceOverTheLauncher, "start", false},
        {"practice on the new-game screen", &ShellTest::practiceOnTheNewGameScreen, "Formstart", true},
        {"End game at once, then Playing on", &ShellTest::playingOnAtOnce, "Formstart", true},
        {"End game after a play button, then Playing on", &ShellTest::playingOnAfterPlay, "Formstart", true},
        {"Playing on back to a practice game", &ShellTest::playingOnDuringPractice, "Formstart", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        game.discardAll();
        game.collectGarbage();
        programStart();
        (this->*c.steps)();
        auto& m = mdi();
        EXPECT_EQ(front(), c.front);
        EXPECT_TRUE(game.Formstart().Visible);
        for (const Screen* s : game.zOrder()) {
            const bool allowed = !s->Visible || s == &game.Formstart() || s == game.find<start>();
            EXPECT_TRUE(allowed) << s->name() << " on view";
        }
        EXPECT_FALSE(m.tlbMDI.Visible);
        for (int p = 1; p <= 19; ++p) EXPECT_TRUE(m.tlbMDI.Buttons[static_cast<size_t>(p)].Enabled) << p;
        EXPECT_EQ(m.mnuÖffnen.Enabled, c.load);
        EXPECT_FALSE(m.mnuSpeichern.Enabled);
        EXPECT_FALSE(m.mnuNeu.Enabled);
        EXPECT_TRUE(m.mnutor.Enabled);

        // "Save game" writes nothing, even if its handler were reached.
        ui.dialogs.clear();
        ui.files.push_back(folder.file("nobody.qvl"));
        m.mnuSpeichern_Click();
        ui.files.clear();
        EXPECT_TRUE(ui.dialogs.empty());
        EXPECT_FALSE(std::filesystem::exists(folder.file("nobody.qvl")));

        // The new-game screen starts the career as ever.
        if (game.isLoaded<start>()) play();
        startCareer();
        EXPECT_TRUE(m.tlbMDI.Visible);
        EXPECT_TRUE(m.mnuSpeichern.Enabled);
        EXPECT_EQ(front(), "Form3");
    }
}

// ---- the launcher ---------------------------------------------------------

TEST_F(ShellTest, PlayButtonsCloseTheLauncherAndEnableLoadGame) {
    struct Case { void (start::*click)(); std::vector<std::pair<int, int>> changes; } cases[] = {
        {&start::Command1_Click, {{1024, 768}}},
        {&start::Command3_Click, {}},
    };
    for (auto& c : cases) {
        game.discardAll();
        game.collectGarbage();
        display.changes.clear();
        programStart();
        (game.start().*c.click)();
        game.collectGarbage();
        EXPECT_FALSE(game.isLoaded<start>());
        EXPECT_TRUE(mdi().mnuÖffnen.Enabled);
        EXPECT_EQ(game.zOrder().back()->name(), std::string("Formstart"));
        EXPECT_EQ(display.changes, c.changes);
        EXPECT_EQ(ui.endProgramCalls, 0);
    }
}

TEST_F(ShellTest, EndGameTurnsTheLauncherIntoItsEndState) {
    programStart();
    play();
    startCareer();
    mdi().mnuDEnde_Click();
    auto& s = game.start();
    EXPECT_EQ(s.Label1.Caption, "Game over!");
    EXPECT_FALSE(s.Command1.Visible);
    EXPECT_FALSE(s.Command3.Visible);
    for (Button* b : {&s.Command2, &s.Command4, &s.Command5, &s.Command6, &s.Command7}) EXPECT_TRUE(b->Visible);
    EXPECT_EQ(s.Command6.Caption, "Exit and reset display resolution to 1152x864 pixel.");
    EXPECT_EQ(s.Command5.Caption, "Exit and reset display resolution to 1280x1024 pixel.");
    EXPECT_EQ(game.zOrder().back(), static_cast<Screen*>(&s));
    EXPECT_TRUE(game.Form3().Visible); // game state untouched

    // Playing on in a career: launcher closed, statistics shown, nothing else hidden, no sound.
    size_t sounds = snd.played.size();
    s.Command7_Click();
    game.collectGarbage();
    EXPECT_FALSE(game.isLoaded<start>());
    EXPECT_TRUE(game.Form4().Visible);
    EXPECT_TRUE(game.Form3().Visible);
    EXPECT_EQ(snd.played.size(), sounds);

    // End game again reopens it in its end state.
    mdi().mnuDEnde_Click();
    EXPECT_EQ(game.start().Label1.Caption, "Game over!");
}

TEST_F(ShellTest, ExitsSetTheirModeThenEndTheProgram) {
    struct Case { void (start::*click)(); std::vector<std::pair<int, int>> changes; } cases[] = {
        {&start::Command2_Click, {{800, 600}}},
        {&start::Command5_Click, {{1280, 1024}}},
        {&start::Command6_Click, {{1152, 864}}},
        {&start::Command4_Click, {}},
    };
    for (auto& c : cases) {
        display.changes.clear();
        ui.endProgramCalls = 0;
        mdi().mnuDEnde_Click();
        (game.start().*c.click)();
        EXPECT_EQ(display.changes, c.changes);
        EXPECT_EQ(ui.endProgramCalls, 1);
    }
}

TEST_F(ShellTest, SecondModeChangeFindsNoFurtherModeButStillSetsItsSize) {
    display.modes = {{640, 480, 16, 60}, {1024, 768, 32, 75}};
    programStart();
    game.start().Command1_Click();
    game.collectGarbage();
    EXPECT_EQ(display.enumCalls, (std::vector<int>{0, 1, 2}));
    mdi().mnuDEnde_Click();
    game.start().Command2_Click();
    // The index was not reset: the second enumeration starts behind the last mode.
    EXPECT_EQ(display.enumCalls, (std::vector<int>{0, 1, 2, 3}));
    auto& st = game.runState<DisplayModeState>();
    EXPECT_EQ(st.mode.dmPelsWidth, 800u);
    EXPECT_EQ(st.mode.dmPelsHeight, 600u);
    EXPECT_EQ(st.mode.dmBitsPerPel, 32u); // what the first enumeration left
    EXPECT_EQ(st.mode.dmFields, 0x00180000u);
    EXPECT_EQ(display.changes.back(), std::make_pair(800, 600));
}

TEST_F(ShellTest, AModeTheDisplayCannotShowStillPlays) {
    display.canSwitch = false;
    programStart();
    game.start().Command1_Click();
    game.collectGarbage();
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_FALSE(game.isLoaded<start>());
    EXPECT_TRUE(game.Formstart().Visible);
}

// Where a navigation lock holds, a press on what shows of a screen behind the
// one in front brings it forward only over the launcher of "End game" and the
// statistics screen of "Playing on": never over the screen that holds the
// lock, never before a career.
TEST_F(ShellTest, UnderALockOnlyTheLauncherOfEndGameAndTheStatisticsScreenLetACoveredScreenForward) {
    programStart();
    EXPECT_FALSE(MayBringForward(game, game.Formstart())) << "the launcher before a career";
    mdi().mnuDEnde_Click();
    EXPECT_FALSE(MayBringForward(game, game.Formstart())) << "\"End game\" before a career";
    playingOn();
    startCareer();
    rnd.script.assign(2000, 0.5);

    struct Case {
        const char* lock;
        const char* under; // the toolbar key of the screen it opens over
        std::function<Screen&()> open;
    };
    const Case cases[] = {
        {"the practice game", "Training", [&]() -> Screen& { mdi().mnutor_Click(); return game.Tor(); }},
        {"the depot", "Privat", [&]() -> Screen& { game.Form5().Command2_Click(); return game.depot(); }},
        {"public-relations spending", "Privat", [&]() -> Screen& { game.Form5().Command3_Click(); return game.geldpunkt(); }},
        {"the casino", "Privat", [&]() -> Screen& { GoToCasino(game); return game.frmcasino(); }},
        {"the TV show", "presse", [&]() -> Screen& { game.ferns().OpenShow(); return game.ferns(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lock);
        mdi().tlbMDI_ButtonClick(c.under);
        Screen* under = game.zOrder().back();
        Screen& lock = c.open();
        ASSERT_TRUE(game.inFront(lock));
        for (Screen* s : game.zOrder()) EXPECT_FALSE(MayBringForward(game, *s)) << s->name() << " over the lock";
        // The launcher of "End game" over the lock: the lock comes forward
        // again, and the player leaves the launcher by it.
        mdi().mnuDEnde_Click();
        EXPECT_FALSE(MayBringForward(game, *under));
        EXPECT_FALSE(MayBringForward(game, game.start())) << "the launcher is no screen of the career";
        ASSERT_TRUE(MayBringForward(game, lock));
        BringForward(game, lock);
        game.collectGarbage();
        EXPECT_TRUE(game.inFront(lock));
        EXPECT_FALSE(game.isLoaded<start>()) << "no launcher left open behind the career";
        // The statistics screen of "Playing on" over the lock: the same.
        mdi().mnuDEnde_Click();
        playingOn();
        ASSERT_TRUE(game.inFront(game.Form4()));
        EXPECT_FALSE(MayBringForward(game, *under));
        ASSERT_TRUE(MayBringForward(game, lock));
        BringForward(game, lock);
        EXPECT_TRUE(game.inFront(lock));
        // A new career for the next case.
        mdi().mnuNeu_Click();
        game.collectGarbage();
        startCareer();
    }
}

// Where no lock holds, every screen is a child window of the main window: a
// press on what shows of one behind brings it forward, over whatever lies in
// front of it, and leaves a launcher of "End game" that lay there. A lock
// taken by a finished career keeps that from it, and so does a screen that
// waits for the one over it.
TEST_F(ShellTest, WhereNoLockHoldsAPressBringsACoveredScreenForward) {
    programStart();
    play();
    startCareer();
    rnd.script.assign(2000, 0.5);
    // The toolbar's keys and the four menu items a lock takes.
    auto navigation = [&] {
        std::string o;
        for (const auto& b : mdi().tlbMDI.Buttons) o += b.Enabled ? '1' : '0';
        for (const MenuItem* m : {&mdi().mnuÖffnen, &mdi().mnuSpeichern, &mdi().mnuNeu, &mdi().mnutor}) o += m->Enabled ? '1' : '0';
        return o;
    };
    // The ranking the practice game ends on lies over the screen it was opened from.
    auto practice = [&](const char* key) {
        mdi().tlbMDI_ButtonClick(key);
        Screen* under = game.zOrder().back();
        mdi().mnutor_Click();
        game.Tor().Command1_Click(); // "Finish training"
        EXPECT_TRUE(game.inFront(game.Form3()));
        return under;
    };
    struct Case {
        const char* what;
        std::function<Screen*()> cover; // lays screens over one, which it returns
        bool forward;
    };
    const Case cases[] = {
        {"the ranking over the training", [&] { return practice("Training"); }, true},
        {"the ranking over the private screen", [&] { return practice("Privat"); }, true},
        {"the statistics of \"Playing on\" over the ranking over the training",
         [&] {
             Screen* under = practice("Training");
             mdi().mnuDEnde_Click();
             playingOn();
             return under;
         },
         true},
        {"the launcher of \"End game\" over the ranking over the training",
         [&] {
             Screen* under = practice("Training");
             mdi().mnuDEnde_Click();
             return under;
         },
         true},
        // The match-day key refused for the open training locks the menu
        // items, not the toolbar.
        {"the training over the private screen",
         [&] {
             mdi().tlbMDI_ButtonClick("Privat");
             game.Form1().Command1.Enabled = true;
             mdi().tlbMDI_ButtonClick("Spiel");
             EXPECT_TRUE(game.inFront(game.Form1()));
             EXPECT_FALSE(mdi().mnuSpeichern.Enabled);
             return &game.Form5();
         },
         true},
        {"the ranking over the training, the keys of a finished career",
         [&] {
             Screen* under = practice("Training");
             NavigationLock(game, 1, 19, LockLoad | LockSave | LockBeatGoalie);
             NavigationUnlock(game, 2, 2, LockNew);
             NavigationUnlock(game, 4, 4, 0);
             return under;
         },
         false},
        {"the paper over the board of the week it closed",
         [&] {
             mdi().tlbMDI_ButtonClick("Spiel"); // the first week: no match, only its close
             game.Form2().Command1_Click();
             EXPECT_TRUE(game.inFront(game.erg()));
             return &game.Form2();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen* under = c.cover();
        game.collectGarbage();
        ASSERT_TRUE(under->Visible);
        ASSERT_FALSE(game.inFront(*under));
        const Screen* front = game.zOrder().back();
        const std::string locks = navigation();
        EXPECT_EQ(MayBringForward(game, *under), c.forward);
        BringForward(game, *under);
        EXPECT_EQ(game.inFront(*under), c.forward);
        EXPECT_EQ(game.inFront(*front), !c.forward);
        game.collectGarbage(); // the launcher that was in front
        EXPECT_EQ(navigation(), locks) << "a lock taken or escaped";
        if (c.forward) {
            EXPECT_FALSE(game.isLoaded<start>()) << "no launcher left open behind the career";
        }
        mdi().mnuNeu_Click();
        game.collectGarbage();
        startCareer();
    }
}

// The toolbar leaves the launcher of "End game" as a row of it does: it lies
// forgotten behind the career no more.
TEST_F(ShellTest, AToolbarKeyLeavesTheLauncherOfEndGame) {
    programStart();
    play();
    startCareer();
    rnd.script.assign(200, 0.5);
    mdi().mnuDEnde_Click();
    ASSERT_TRUE(EndGameLauncherInFront(game));
    mdi().tlbMDI_ButtonClick("Tabelle");
    game.collectGarbage();
    EXPECT_FALSE(game.isLoaded<start>());
    EXPECT_TRUE(game.inFront(game.Form3()));
}

// Whatever the player chooses from the menu while the launcher of "End game"
// lies over his career, the launcher either stays in front, where he sees it,
// or closes: it never lies open behind a career, to come back weeks later.
TEST_F(ShellTest, NoMenuItemLeavesTheLauncherOfEndGameBehindTheCareer) {
    programStart();
    play();
    startCareer();
    rnd.script.assign(2000, 0.5);
    const std::string saved = folder.file("career.qvl");
    ui.files.push_back(saved);
    mdi().mnuSpeichern_Click();
    auto launcherBehind = [&] {
        const start* launcher = game.find<start>();
        return launcher && launcher->Visible && !game.inFront(*launcher);
    };
    struct Case {
        const char* item;
        std::function<void()> choose;
        const char* front; // the screen in front afterwards
        bool launcherStays;
    };
    const Case cases[] = {
        {"Save game", [&] { ui.files.push_back(saved); mdi().mnuSpeichern_Click(); }, "start", true},
        {"Load game", [&] { ui.files.push_back(saved); mdi().mnuÖffnen_Click(); }, "start", true},
        {"Play: Beat the goalie", [&] { mdi().mnutor_Click(); }, "Tor", false},
        {"New game", [&] { mdi().mnuNeu_Click(); }, "Formstart", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        mdi().tlbMDI_ButtonClick("Training");
        mdi().mnuDEnde_Click();
        ASSERT_TRUE(EndGameLauncherInFront(game));
        c.choose();
        game.collectGarbage();
        EXPECT_EQ(front(), c.front);
        EXPECT_EQ(game.isLoaded<start>(), c.launcherStays);
        EXPECT_FALSE(launcherBehind());
        if (c.launcherStays) {
            // He leaves it by its row, to the statistics of the career he has.
            playingOn();
            EXPECT_EQ(front(), "Form4");
        } else if (game.isLoaded<Tor>() && game.Tor().Visible) {
            // The practice game ends on the ranking, the launcher gone.
            game.Tor().Command1_Click();
            game.collectGarbage();
            EXPECT_EQ(front(), "Form3");
            EXPECT_FALSE(launcherBehind());
        }
        if (!CareerStarted(game)) startCareer();
    }
}
