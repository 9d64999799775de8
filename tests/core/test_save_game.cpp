#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "chance/HZ.h"
#include "chance/erg.h"
#include "core/LineFile.h"
#include "core/RealPorts.h"
#include "life/Form5.h"
#include "life/Form6.h"
#include "life/depot.h"
#include "life/frmcasino.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "season/national.h"
#include "season/saison.h"
#include "season/titel.h"
#include "shell/Formstart.h"
#include "shell/frmMDI.h"
#include "state/Form3.h"
#include "state/Form4.h"
#include "state/SaveGame.h"
#include "week/Calendar.h"
#include "support/Fakes.h"
#include "support/autoplay/AutoPlayer.h"

using namespace ks;
using Lines = std::vector<std::string>;

class SaveGame : public test::GameFixture {
protected:
    void startCareer(const std::string& country = "Germany", const char* name = "Tom") {
        if (country != "Germany") game.Formstart().Toolbar1_ButtonClick(country);
        game.Formstart().Text1_Change(name);
        pressStartGame();
    }
    void newProgram() {
        game.discardAll();
        game.collectGarbage();
    }
    Lines save(const std::string& path) {
        ui.files.push_back(path);
        game.frmMDI().mnuSpeichern_Click();
        return readLines(path).value_or(Lines{});
    }
    // Loading may create the training screen, which trains a week on creation.
    void load(const std::string& path) {
        ui.files.push_back(path);
        rnd.script.assign(64, 0.5);
        game.frmMDI().mnuÖffnen_Click();
        rnd.script.clear();
    }
    void loadLines(const Lines& lines, const std::string& name = "edited.qvl") {
        ASSERT_TRUE(writeLines(folder.file(name), lines));
        load(folder.file(name));
    }
    // Line k of a file, counted from 1 as the layout counts.
    static std::string& line(Lines& l, int k) { return l[static_cast<size_t>(k - 1)]; }
    static Lines firstLines(const Lines& l, int n) { return Lines(l.begin(), l.begin() + n); }
    static Lines edited(Lines l, int k, const char* text) {
        line(l, k) = text;
        return l;
    }
};

TEST_F(SaveGame, SavingAndLoadingGiveBackTheCareerForBothLeagueSizes) {
    struct Case { const char* country; int lines; const char* size; } cases[] = {
        {"Germany", 486, " 17 "}, {"England", 496, " 19 "}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.country);
        newProgram();
        startCareer(c.country);
        const int N5 = 5 * (game.LeagueLastIndex + 1);
        game.Form5().Check1.Value = 1; // hires the coach: fitge -700
        game.Form5().haus = 2;
        game.Form5().schmuck = 1;
        game.Form6().ascore = 17;
        game.Form1().dif = 6;
        game.Form3().chpu.Caption = "5";
        game.Form2().bue = 1; // one group round played
        game.Form2().cu = 1;
        game.Form2().Rundeue = 1;
        game.Form2().Spieltag = 4; // in the week after it
        game.erg().spa.Caption = "";

        std::string path = folder.file(std::string(c.country) + ".qvl");
        Lines a = save(path);
        ASSERT_EQ(a.size(), static_cast<size_t>(c.lines));
        EXPECT_EQ(ui.boxes.back().text, "Data saved as " + path + ".");
        EXPECT_EQ(ui.boxes.back().title, "Saved");
        EXPECT_EQ(line(a, 1), "neue Version");
        EXPECT_EQ(line(a, 2), c.size);
        EXPECT_EQ(line(a, 3), c.country);
        EXPECT_EQ(line(a, 5), "Tom");
        EXPECT_EQ(line(a, 27), "-"); // an empty scoring line is saved as "-" and stays so
        EXPECT_EQ(game.erg().spa.Caption, "-");
        EXPECT_EQ(line(a, 67), " 17 ");
        EXPECT_EQ(line(a, 351 + N5), " 1 ");
        EXPECT_EQ(line(a, 354 + N5), " 2 ");
        EXPECT_EQ(line(a, 359 + N5), "-700 ");
        EXPECT_EQ(line(a, 370 + N5), "neue Version");
        EXPECT_EQ(a[a.size() - 2], "neue Version");
        EXPECT_EQ(a.back(), c.size);

        newProgram();
        load(path);
        EXPECT_EQ(ui.boxes.back().text, "Data of " + path + " loaded.");
        EXPECT_EQ(ui.boxes.back().title, "Loaded.");
        Form3& f3 = game.Form3();
        const int G = game.LeagueLastIndex;
        EXPECT_EQ(f3.List1.ListCount(), G + 1);
        ASSERT_EQ(f3.List5.ListCount(), G + 1);
        EXPECT_EQ(f3.List5.List(G), std::to_string(G + 1));
        EXPECT_EQ(f3.List3.List(0), f3.List1.List(G));
        EXPECT_EQ(f3.List4.List(G), f3.List2.List(0));
        EXPECT_EQ(f3.Label1[3].Caption, f3.List2.List(game.Formstart().nr));
        EXPECT_EQ(game.saison().starke.text(), f3.List2.List(game.Formstart().nr));
        EXPECT_EQ(game.HZ().champpunkt, 5);
        EXPECT_EQ(game.Form1().Picture1.number, 3);
        EXPECT_EQ(game.Form5().Picture1[1].number, PrivatePicture::House);
        EXPECT_EQ(game.Form5().Picture2[0].number, PrivatePicture::Jewelry);
        EXPECT_EQ(game.Form5().Picture2[1].number, PrivatePicture::Empty);
        EXPECT_EQ(game.Form5().Label1[18].Caption, "-700");
        EXPECT_TRUE(game.Form5().fitge.isText());
        EXPECT_EQ(game.frmMDI().Picture3.number, game.Formstart().landnr);
        EXPECT_EQ(game.Formstart().Combo1.ListCount(), 0);
        EXPECT_FALSE(game.Formstart().Visible);
        auto& mdi = game.frmMDI();
        EXPECT_TRUE(mdi.tlbMDI.Visible);
        EXPECT_TRUE(mdi.mnuÖffnen.Enabled && mdi.mnuSpeichern.Enabled && mdi.mnuNeu.Enabled && mdi.mnutor.Enabled);
        // Loaded from the new-game screen, the career has the desktop behind it as a started one has.
        EXPECT_TRUE(mdi.desktopBackColor);

        EXPECT_EQ(save(folder.file("again.qvl")), a);
    }
}

// Before a national match the next-match facts hold the national team; the
// loaded game plays that match with the national team's strength too, and
// the club's strength stays set aside for after it.
TEST_F(SaveGame, ANationalWeekLoadsWithTheNationalTeamOnTheBoard) {
    startCareer();
    Form3& f3 = game.Form3();
    const std::string club = f3.List2.List(game.Formstart().nr);
    game.Form2().Spielart = Competition::National;
    game.Form2().altst = Variant(club);
    game.national().nast.Caption = "71";
    f3.Label1[2].Caption = game.national().nation.Caption;
    f3.Label1[3].Caption = "71";
    const Lines a = save(folder.file("national.qvl"));

    newProgram();
    load(folder.file("national.qvl"));
    EXPECT_EQ(game.Form3().Label1[3].Caption, "71");
    EXPECT_EQ(game.Form2().altst.text(), club);
    EXPECT_EQ(game.saison().starke.text(), club);
    EXPECT_EQ(save(folder.file("again.qvl")), a);
}

// The titles screen's cup and European winners have no line in the file; the
// week advance names one when the club loses a final. A game saved after such
// a final names the same winners when it is loaded, into a new program or
// over a running career whose titles held others.
TEST_F(SaveGame, AFinalLostBeforeTheSaveKeepsItsWinnerAfterTheLoad) {
    struct Case {
        const char* name;
        std::function<void(Game&)> week; // the final's week, as the advance leaves it
        const char* cup;
        const char* champions;
        const char* uefa;
    } cases[] = {
        {"cup final lost", [](Game& g) { g.Form2().Runde = 6; g.Form2().b = 5; CupTieRecord(g, -1); }, "SV Final", "", ""},
        {"cup final drawn", [](Game& g) { g.Form2().Runde = 6; g.Form2().b = 5; CupTieRecord(g, 0); }, "SV Final", "", ""},
        {"cup final won", [](Game& g) { g.Form2().Runde = 6; g.Form2().b = 5; CupTieRecord(g, 2); }, "", "", ""},
        {"cup final still to play", [](Game& g) { g.Form2().Runde = 6; g.Form2().b = 5; }, "", "", ""},
        {"out in cup round 5", [](Game& g) { g.Form2().Runde = 5; g.Form2().b = 4; CupTieRecord(g, -1); }, "", "", ""},
        {"Champions-league final lost",
         [](Game& g) {
             g.Form3().wetin.Caption = "Champions league";
             g.Form3().chpu.Caption = "12";
             g.Form2().Rundeue = 7;
             g.Form2().bue = 6;
             EuropeanTieRecord(g, -1);
             g.Form3().wetin.Caption = "out";
         },
         "", "SV Final", ""},
        {"UEFA-cup final lost",
         [](Game& g) {
             g.Form3().wetin.Caption = "UEFA-Cup";
             g.Form2().Rundeue = 7;
             g.Form2().bue = 6;
             EuropeanTieRecord(g, -3);
             g.Form3().wetin.Caption = "out";
         },
         "", "", "SV Final"},
        {"Champions-league final won",
         [](Game& g) {
             g.Form3().wetin.Caption = "Champions league";
             g.Form3().chpu.Caption = "10";
             g.Form2().Rundeue = 7;
             g.Form2().bue = 6;
             EuropeanTieRecord(g, 1);
         },
         "", "", ""},
        {"out of the Champions-league group",
         [](Game& g) {
             g.Form3().chpu.Caption = "4";
             g.Form2().Rundeue = 3;
             g.Form2().bue = 3;
             g.Form3().wetin.Caption = "out";
         },
         "", "", ""},
        {"cup and UEFA-cup finals lost",
         [](Game& g) {
             g.Form2().Runde = 6;
             g.Form2().b = 5;
             g.Form2().Label2[3].Caption = "FC Cup";
             CupTieRecord(g, -1);
             g.Form3().wetin.Caption = "UEFA-Cup";
             g.Form2().Rundeue = 7;
             g.Form2().bue = 6;
             g.Form2().Label2[3].Caption = "SV Final";
             EuropeanTieRecord(g, -1);
             g.Form3().wetin.Caption = "out";
         },
         "FC Cup", "", "SV Final"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        newProgram();
        startCareer();
        game.Form2().Label2[3].Caption = "SV Final";
        // The finals come after the season's last cup and European match days.
        game.Form2().Spieltag = 32;
        game.Form2().cu = 7;
        c.week(game);
        auto titles = [&] {
            auto& t = game.titel();
            return std::vector<std::string>{t.tpo.Caption, t.tch.Caption, t.tue.Caption};
        };
        const std::vector<std::string> expected{c.cup, c.champions, c.uefa};
        ASSERT_EQ(titles(), expected);
        const std::string path = folder.file("final.qvl");
        save(path);

        newProgram();
        load(path);
        EXPECT_EQ(titles(), expected);
        for (Label* l : {&game.titel().tpo, &game.titel().tch, &game.titel().tue}) l->Caption = "Stale FC";
        load(path);
        EXPECT_EQ(titles(), expected) << "loaded over a career with other winners";
    }
}

// Saving reads the game and changes nothing: right after "start game",
// before the player has opened the training screen, two saves in a row
// give the same file, open no screen and draw nothing, and the file loads
// into a game that saves it again unchanged.
TEST_F(SaveGame, SavingRightAfterStartGameChangesNothing) {
    rnd.script.assign(32, 0.5);
    game.Formstart().Text1_Change("Tom");
    game.Formstart().Command1_Click();
    const auto screens = game.loadLog();
    const size_t draws = rnd.script.size();
    const int reseeds = rnd.reseeds;
    const std::string popularity = game.Form4().trbo.Caption.str();

    const Lines first = save(folder.file("first.qvl"));
    const Lines second = save(folder.file("second.qvl"));
    EXPECT_EQ(second, first);
    EXPECT_EQ(game.loadLog(), screens);
    EXPECT_EQ(rnd.script.size(), draws);
    EXPECT_EQ(rnd.reseeds, reseeds);
    EXPECT_EQ(game.Form4().trbo.Caption.str(), popularity);
    ASSERT_EQ(first.size(), 486u);
    EXPECT_EQ(first[87], popularity); // line 88: the club coach's popularity

    newProgram();
    load(folder.file("first.qvl"));
    EXPECT_EQ(game.Form4().trbo.Caption.str(), popularity);
    EXPECT_EQ(save(folder.file("loaded.qvl")), first);
}

TEST_F(SaveGame, DialogsOfferThePlayersNameInTheProgramFolder) {
    startCareer("Germany", "Tom");
    ui.files.push_back(std::nullopt);
    game.frmMDI().mnuSpeichern_Click();
    ui.files.push_back(std::nullopt);
    game.frmMDI().mnuÖffnen_Click();
    ASSERT_EQ(ui.dialogs.size(), 2u);
    EXPECT_EQ(ui.dialogs[0].title, "Save data");
    EXPECT_EQ(ui.dialogs[0].folder, game.programFolder());
    EXPECT_EQ(ui.dialogs[0].proposedName, "Tom.qvl");
    EXPECT_EQ(ui.dialogs[0].filter, "Score(*.qvl)|*.qvl");
    EXPECT_EQ(ui.dialogs[1].title, "Load game");
    EXPECT_EQ(ui.dialogs[1].folder, game.programFolder());
    EXPECT_EQ(ui.dialogs[1].filter, "Score (*.qvl)|*.qvl");

    struct Case { const char* name; const char* proposed; } cases[] = {
        {"Tom", "Tom.qvl"}, {"../../etc/passwd", "etcpasswd.qvl"}, {"..\\up", "up.qvl"}, {".hidden", "hidden.qvl"},
        {"Dr. No", "Dr. No.qvl"}, {"..", ".qvl"}};
    for (auto& c : cases) EXPECT_EQ(ProposedSaveName(c.name), c.proposed) << c.name;
}

TEST_F(SaveGame, CancelledDialogsChangeNothing) {
    startCareer();
    game.erg().spaz.Caption = "";
    const Lines before = SaveGameLines(game);
    ui.files.push_back(std::nullopt);
    game.frmMDI().mnuSpeichern_Click();
    // Only the empty news lines have become "-", as they do before every save.
    EXPECT_EQ(game.erg().spaz.Caption, "-");
    game.erg().spaz.Caption = "";
    ui.files.push_back(std::nullopt);
    game.frmMDI().mnuÖffnen_Click();
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(SaveGameLines(game), before);
    for (const auto& e : std::filesystem::directory_iterator(folder.path()))
        EXPECT_NE(e.path().extension(), ".qvl");
}

TEST_F(SaveGame, AnUnwritablePlaceIsReportedWithItsCauseAndKeepsTheOldFile) {
    startCareer();
    std::filesystem::create_directory(folder.file("Tom.qvl"));
    struct Case { std::string path; const char* cause; } cases[] = {
        {folder.file("no such folder/Tom.qvl"), "the folder does not exist"},
        {folder.file("Tom.qvl"), "a folder has that name"},
    };
    for (auto& c : cases) {
        ui.boxes.clear();
        ui.files.push_back(c.path);
        game.frmMDI().mnuSpeichern_Click();
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text.rfind("The game could not be saved to " + c.path + ": " + c.cause + ".", 0), 0u)
            << ui.boxes[0].text;
        EXPECT_EQ(ui.boxes[0].title, "Not saved");
    }
    EXPECT_FALSE(std::filesystem::exists(cases[0].path));
    EXPECT_TRUE(std::filesystem::is_directory(cases[1].path));
    // Nothing of the failed saves is left behind.
    for (const auto& e : std::filesystem::directory_iterator(folder.path()))
        EXPECT_NE(e.path().filename().string().rfind("Tom.qvl.", 0), 0u) << e.path();
}

TEST_F(SaveGame, SavingLeavesThePlayersOwnFilesBesideItAlone) {
    startCareer();
    folder.write("Tom.qvl.tmp", "mine");
    ui.files.push_back(folder.file("Tom.qvl"));
    game.frmMDI().mnuSpeichern_Click();
    EXPECT_EQ(ui.boxes.back().title, "Saved");
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder.path()))
        if (e.path().filename().string().rfind("Tom.", 0) == 0) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Tom.qvl", "Tom.qvl.tmp"}));
    std::ifstream own(folder.file("Tom.qvl.tmp"));
    std::string text((std::istreambuf_iterator<char>(own)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "mine");
}

TEST_F(SaveGame, AFileThatCannotServeLeavesTheGameAsItWas) {
    startCareer();
    const Lines good = save(folder.file("good.qvl"));
    const int N5 = 90;
    auto edited = [&](int k, const char* text) {
        Lines l = good;
        line(l, k) = text;
        return l;
    };
    struct Case { const char* what; std::function<std::string()> make; const char* reason; } cases[] = {
        {"missing", [&] { return folder.file("nothing here.qvl"); }, "cannot be read"},
        {"a folder", [&] { return folder.path(); }, "cannot be read"},
        {"empty", [&] { folder.write("empty.qvl", ""); return folder.file("empty.qvl"); }, "empty"},
        {"short", [&] { writeLines(folder.file("short.qvl"), firstLines(good, 300)); return folder.file("short.qvl"); }, "ends after line 300"},
        {"garbage", [&] { writeLines(folder.file("junk.qvl"), Lines(600, "%$&/ junk")); return folder.file("junk.qvl"); }, "line 1 "},
        {"19 clubs", [&] { writeLines(folder.file("size.qvl"), edited(2, " 18 ")); return folder.file("size.qvl"); }, "19 clubs"},
        {"a flag", [&] { writeLines(folder.file("flag.qvl"), edited(22, "Maybe")); return folder.file("flag.qvl"); }, "line 22 "},
        {"a big number", [&] { writeLines(folder.file("big.qvl"), edited(323 + N5, " 40000 ")); return folder.file("big.qvl"); }, "line 413 "},
        {"cut block 2", [&] { writeLines(folder.file("cut.qvl"), firstLines(good, 380 + N5)); return folder.file("cut.qvl"); }, "needs 482 lines"},
    };
    // Different from the file, so a half-applied load would show.
    game.frmMDI().Label2.Caption = "Changed";
    game.Form2().Spieltag = 9;
    const Lines before = SaveGameLines(game);
    const auto list3 = game.Form3().List3.items;
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui.boxes.clear();
        std::string path = c.make();
        load(path);
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].title, "Not loaded");
        EXPECT_NE(ui.boxes[0].text.find(path), std::string::npos);
        EXPECT_NE(ui.boxes[0].text.find(c.reason), std::string::npos) << ui.boxes[0].text;
        EXPECT_EQ(SaveGameLines(game), before);
        EXPECT_EQ(game.Form3().List3.items, list3);
    }
}

TEST_F(SaveGame, OlderLayoutsLoadWithTheirDefaults) {
    startCareer();
    game.saison().letztechance = 1;
    game.Form5().Command3.Enabled = false;
    const Lines full = save(folder.file("full.qvl"));
    const int N5 = 90;

    // The oldest layout: no first marker and no league size, a German league of 18.
    game.Formstart().Toolbar1_ButtonClick("England");
    game.saison().letztechance = 0;
    loadLines(Lines(full.begin() + 3, full.end()));
    EXPECT_EQ(game.LeagueLastIndex, 17);
    EXPECT_EQ(game.Formstart().land, "Germany");
    ASSERT_EQ(game.Form3().List5.ListCount(), 18);
    EXPECT_EQ(game.Form3().List5.List(17), "18");
    EXPECT_EQ(game.saison().letztechance, 1);
    EXPECT_EQ(save(folder.file("again.qvl")), full);

    struct Case { int lines; bool block2; } cases[] = {{369 + N5, false}, {392 + N5, true}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.lines);
        Form5& f5 = game.Form5();
        f5.Command1[9].Enabled = false;
        f5.Command1[10].Enabled = false;
        f5.Command3.Enabled = false;
        f5.uhr = 1;
        f5.schmuck = 0;
        f5.vakt.Caption = "5";
        game.depot().tkurs[2].Caption = "99";
        game.Form2().uefavar = "kept";
        loadLines(firstLines(full, c.lines));
        EXPECT_EQ(ui.boxes.back().title, "Loaded.");
        EXPECT_TRUE(f5.Command3.Enabled); // no block 3: "Actions" open
        if (c.block2) continue;
        EXPECT_TRUE(f5.Command1[9].Enabled && f5.Command1[10].Enabled);
        EXPECT_EQ(f5.Picture2[0].number, PrivatePicture::Empty);
        EXPECT_EQ(f5.Picture2[1].number, PrivatePicture::Empty);
        EXPECT_EQ(f5.uhr, 1);
        EXPECT_EQ(f5.schmuck, 0);
        EXPECT_EQ(f5.vakt.Caption, "0");
        const char* prices[4] = {"14", "40", "70", "120"};
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(game.depot().stuck[k].Caption, "0");
            EXPECT_EQ(game.depot().tkurs[k].Caption, prices[k]);
            EXPECT_EQ(game.depot().lkurs[k].Caption, prices[k]);
        }
        EXPECT_EQ(game.Form2().uefavar.text(), "kept");
    }
}

TEST_F(SaveGame, LoadedValuesTakeTheirFieldsForm) {
    startCareer();
    const Lines full = save(folder.file("full.qvl"));
    const int N5 = 90;
    // The coach's face by the week's gain, skill and money captions kept whole,
    // flags from "True"/"False" or a number.
    struct Case { int dif; int picture; const char* skill; const char* skillAfter; const char* flag; bool enabled; } cases[] = {
        {0, 1, "47.9", "47", "True", true}, {1, 4, "-2.5", "-3", "False", false},
        {3, 2, " 12 ", "12", " 0 ", false}, {6, 3, "5", "5", "-1", true}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.dif);
        Lines l = full;
        line(l, 270 + N5) = saveNum(c.dif);
        line(l, 298 + N5) = c.skill;
        line(l, 291 + N5) = c.flag;
        loadLines(l);
        EXPECT_EQ(game.Form1().dif, c.dif);
        EXPECT_EQ(game.Form1().Picture1.number, c.picture);
        EXPECT_EQ(game.Form1().Label3[0].Caption, c.skillAfter);
        EXPECT_EQ(game.Form1().Command1.Enabled, c.enabled);
    }
}

// The coach's face is the verdict of a trained week: after a load it shows
// exactly when the loaded week is trained, whichever week the running game
// was in, or none when the program had only just started.
TEST_F(SaveGame, TheCoachsFaceShowsAfterALoadExactlyWhenTheLoadedWeekIsTrained) {
    startCareer(); // week 0 is trained at "start game"
    ASSERT_TRUE(game.Form1().nTb.Visible);
    save(folder.file("trained.qvl"));
    rnd.script.assign(400, 0.5);
    game.frmMDI().tlbMDI_ButtonClick("Spiel");
    game.Form2().Command1_Click();
    game.collectGarbage();
    rnd.script.clear();
    ASSERT_FALSE(game.Form1().nTb.Visible);
    ASSERT_FALSE(game.Form1().Picture1.Visible);
    ASSERT_TRUE(game.Form1().Command1.Enabled);
    save(folder.file("open.qvl"));

    struct Case { const char* file; bool trainedBefore; bool newProgram; bool face; } cases[] = {
        {"open.qvl", true, false, false},   {"trained.qvl", false, false, true},
        {"trained.qvl", false, true, true}, {"open.qvl", false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.newProgram ? " into a new program" : c.trainedBefore ? " into a trained week" : " into an open week"));
        if (c.newProgram) newProgram();
        if (c.trainedBefore) {
            rnd.script.assign(32, 0.5);
            game.Form1().Command1_Click();
            rnd.script.clear();
        }
        if (!c.newProgram) {
            ASSERT_EQ(game.Form1().Picture1.Visible, c.trainedBefore);
        }
        load(folder.file(c.file));
        ASSERT_EQ(ui.boxes.back().title, "Loaded.");
        const Form1& f1 = game.Form1();
        EXPECT_EQ(f1.nTb.Visible, c.face);
        EXPECT_EQ(f1.Command1.Enabled, !c.face);
        EXPECT_EQ(f1.Picture1.Visible, c.face);
        EXPECT_EQ(f1.Picture1.number, TrainingVerdict(f1.dif).picture);
    }
}

// The national coach's face goes with his view of the player, which is all
// the file holds of it: whatever face the running game showed before.
TEST_F(SaveGame, TheNationalCoachsFaceAfterALoadIsTheOneOfHisLoadedView) {
    startCareer();
    const std::string neutral = game.national().butrainer.Caption;
    const Lines full = save(folder.file("full.qvl"));
    const auto at = std::find(full.begin(), full.end(), neutral);
    ASSERT_NE(at, full.end());
    const int k = static_cast<int>(at - full.begin()) + 1;
    std::vector<std::pair<std::string, int>> views = {{neutral, 2}};
    for (int n : {1, 3, 5, 7, 9}) views.emplace_back(coachViewFor(n)->text, coachViewFor(n)->face);
    for (const auto& [text, face] : views) {
        SCOPED_TRACE(text);
        for (int before : {1, 5}) {
            game.national().Picture2.number = before;
            loadLines(edited(full, k, text.c_str()));
            EXPECT_EQ(game.national().butrainer.Caption, text);
            EXPECT_EQ(game.national().Picture2.number, face);
        }
    }
}

// Fields that steer the game, and numbers no career reaches, are checked
// before anything is applied: a file breaking one is refused, naming its line.
TEST_F(SaveGame, ALineOutsideItsFieldsRangeIsRefusedAndNamed) {
    startCareer();
    const Lines good = save(folder.file("good.qvl"));
    const int N5 = 90;
    struct Case { int line; const char* value; } cases[] = {
        {327 + N5, " 8 "},                  // competition code: the match never ends
        {327 + N5, "-1 "},
        {323 + N5, " 50 "},                 // match day: the season never ends
        {323 + N5, " 36 "},                 // one past the season end of an 18-club league
        {323 + N5, "-1 "},
        {324 + N5, " 2 "},                  // fixture offset
        {6, "1E+308"},                      // age
        {6, "3000000000"},
        {6, "-5"},
        {6, "19.5"},
        {344 + N5, "-5"},                   // the private screen's age
        {340 + N5, "rich"},                 // bank account: money is a number
        {298 + N5, "5e15"},                 // a skill
        {304 + N5, "-1e400"},               // the skills' total
        {67, "1e13"},                       // a score
        {323 + N5, " 35 "},                 // match day 2G + 1 in a league week: the season never ends
        {323 + N5, "x"},                    // a ranged 16-bit line that is no number
        {323 + N5, " 70000 "},              //  or none a 16-bit field holds
        {270 + N5, "-4501 "},               // the week's training gain
        {171 + 2, "3"},                     // points at match day 0
        {347 + N5, "1"},                    // a yellow card at match day 0
        {156, "1"},                         // group points before a European tie
        {85, "6"},                          // season 6 at the age of 19
        {282 + N5, "text"},                 // a trained skill
        {10, " 0 "},                        // nation: no flag
        {11, " 18 "},                       // club index past the league
        {325 + N5, " 5 "},                  // national-team level
        {328 + N5, " 7 "},                  // cup round
        {329 + N5, " 8 "},                  // European round
        {332 + N5, " 11 "},                 // salary level
        {333 + N5, " 8 "},                  // cup matches won
        {334 + N5, " 8 "},                  // European matches played
        {335 + N5, " 8 "},                  // next European match day
        {330 + N5, " 2 "},                  // still in the cup
        {4, " 2 "},                         // last chance
        {264 + N5, " 6 "},                  // training points of a skill
        {305 + N5, "6"},
        {85, "0"},                          // season
        {156, "19"},                        // Champions-league points
        {171 + 1, "-1"},                    // points in table order
        {171 + 2, "121"},                   // points in club order: never listed
        {345 + N5, "11"},                   // children
        {347 + N5, "2.5"},                  // yellow cards
        {354 + N5, " 5 "},                  // home
        {355 + N5, "-1 "},                  // car
        {359 + N5, "-701 "},                // fitness coach's cost
        {373 + N5, " 2 "},                  // jewelry
        {392 + N5, " 9 "},                  // second leg pending
        {5, ""},                            // no player name
        {8, ""},                            // no club
    };
    // A damaged field that another's range depends on is named itself, not
    // the line whose range it spoils; so is a line the week reads beside it.
    struct Damage { int line; const char* value; std::vector<std::pair<int, const char*>> with; const char* says; } damages[] = {
        {323 + N5, "abc", {{171 + 2, "3"}},
         "line 413 holds \"abc\" where a saved game holds the league match day, a number from 0 to 34"},
        {323 + N5, "-5", {{171 + 2, "3"}},
         "line 413 holds \"-5\" where a saved game holds the league match day, a number from 0 to 34"},
        // A code no 16-bit field holds, read while judging the match day's range.
        {327 + N5, "1E+3080 ", {}, "line 417 holds \"1E+3080 \" where a saved game holds the competition"},
        {327 + N5, "x", {{323 + N5, " 35 "}},
         "line 417 holds \"x\" where a saved game holds the competition of the week's match, a number from 0 to 3"},
        {334 + N5, "-1 ", {{156, "6"}},
         "line 424 holds \"-1 \" where a saved game holds the European matches played, a number from 0 to 7"},
        // A European week with no European match day set up: that line is
        // named, with a range it can meet, not the round whose range it empties.
        {335 + N5, " 0 ", {{327 + N5, " 2 "}, {329 + N5, " 1 "}},
         "line 425 holds \" 0 \" where a saved game holds the next European match day, a number from 1 to 7 in a "
         "European week"},
        // The table's caption of the week's match: the next week's match day
        // is set up from it, so another text in a league week repeats one.
        {148, "abc", {},
         "line 148 holds \"abc\" where a saved game holds the kind of the week's match, \"match day\" in a "
         "league week or before the season's first match day"},
        {148, "Cup round", {{323 + N5, " 5 "}}, "line 148 "},
        {148, "match day", {{323 + N5, " 5 "}, {327 + N5, " 1 "}},
         "line 148 holds \"match day\" where a saved game holds the kind of the week's match, another than "
         "\"match day\" in a cup, European or national week after the season's first match day"},
        {148, "match day", {{323 + N5, " 12 "}, {327 + N5, " 3 "}}, "line 148 "},
    };
    game.frmMDI().Label2.Caption = "Changed";
    game.Form2().Spieltag = 9;
    const Lines before = SaveGameLines(game);
    const auto list3 = game.Form3().List3.items;
    auto expectRefused = [&](const Lines& l, int k, const std::string& says) {
        ui.boxes.clear();
        loadLines(l);
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].title, "Not loaded");
        EXPECT_NE(ui.boxes[0].text.find("line " + std::to_string(k) + " "), std::string::npos) << ui.boxes[0].text;
        EXPECT_NE(ui.boxes[0].text.find(says), std::string::npos) << ui.boxes[0].text;
        EXPECT_EQ(SaveGameLines(game), before);
        EXPECT_EQ(game.Form3().List3.items, list3);
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + " \"" + c.value + "\"");
        expectRefused(edited(good, c.line, c.value), c.line, "");
    }
    for (auto& d : damages) {
        SCOPED_TRACE(std::to_string(d.line) + " \"" + d.value + "\"");
        Lines l = edited(good, d.line, d.value);
        for (const auto& [k, text] : d.with) line(l, k) = text;
        expectRefused(l, d.line, d.says);
    }

    // The message says what belongs there; a file of the oldest layout names
    // its own line, three before the line of today's layout.
    loadLines(edited(good, 327 + N5, " 8 "));
    EXPECT_NE(ui.boxes.back().text.find("line 417 holds \" 8 \" where a saved game holds the competition of the "
                                        "week's match, a number from 0 to 3"),
              std::string::npos)
        << ui.boxes.back().text;
    loadLines(edited(good, 323 + N5, "x"));
    EXPECT_NE(ui.boxes.back().text.find("line 413 holds \"x\" where a saved game holds the league match day, a "
                                        "number from 0 to 34 in a league or national week"),
              std::string::npos)
        << ui.boxes.back().text;
    loadLines(edited(good, 5, ""));
    EXPECT_NE(ui.boxes.back().text.find("line 5 is empty where a saved game holds the player's name"),
              std::string::npos)
        << ui.boxes.back().text;
    Lines oldest = edited(good, 327 + N5, " 8 ");
    oldest.erase(oldest.begin(), oldest.begin() + 3);
    loadLines(oldest);
    EXPECT_NE(ui.boxes.back().text.find("line 414 "), std::string::npos) << ui.boxes.back().text;
    EXPECT_EQ(SaveGameLines(game), before);
}

// The ranges are what a game itself writes: their ends load, in both league
// sizes, with the fields they depend on.
TEST_F(SaveGame, TheEndsOfEachRangeLoad) {
    // A cup, European or national week comes with its caption on the table (line 148).
    struct Edit { int line; const char* value; };
    struct Case {
        const char* country;
        Edit edit;
        Edit with = {0, ""};
        Edit also = {0, ""};
        Edit caption = {0, ""};
        Edit weeks = {0, ""};
        Edit round = {0, ""};
    } cases[] = {
        {"Germany", {323 + 90, " 35 "}, {327 + 90, " 1 "}, {148, "Cup round"}},
        {"England", {323 + 100, " 39 "}, {327 + 100, " 2 "}, {148, "UEFA-Cup"}, {335 + 100, " 7 "}, {329 + 100, " 7 "}},
        {"Germany", {323 + 90, " 34 "}},
        {"England", {323 + 100, " 38 "}, {327 + 100, " 3 "}, {148, "Quali"}},
        {"England", {11, " 19 "}},
        {"Germany", {327 + 90, " 3 "}},  {"Germany", {325 + 90, "-1 "}},    {"Germany", {332 + 90, " 10 "}},
        {"Germany", {6, " 45 "}},         {"Germany", {344 + 90, ""}},       {"Germany", {340 + 90, "-2147483647"}},
        {"Germany", {171 + 2, "105"}, {323 + 90, " 35 "}, {327 + 90, " 1 "}, {148, "Cup round"}},
        {"Germany", {327 + 90, " 3 "}, {148, "match day"}}, // the summer tournament's national match, before the season
        {"Germany", {347 + 90, "34"}, {323 + 90, " 34 "}},
        // After the group's three weeks and ties.
        {"Germany", {156, "18"}, {334 + 90, " 3 "}, {323 + 90, " 15 "}, {}, {335 + 90, " 3 "}, {329 + 90, " 3 "}},
        {"Germany", {85, "31"}, {6, "45"}},
        {"Germany", {5, " "}},             {"Germany", {392 + 90, ""}},
        {"Germany", {359 + 90, "-700 "}}, {"Germany", {335 + 90, " 7 "}},    {"Germany", {6, "15"}}};
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " line " + std::to_string(c.edit.line));
        newProgram();
        startCareer(c.country);
        Lines l = save(folder.file("ends.qvl"));
        for (const Edit& e : {c.edit, c.with, c.also, c.caption, c.weeks, c.round})
            if (e.line) line(l, e.line) = e.value;
        ui.boxes.clear();
        loadLines(l);
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].title, "Loaded.") << ui.boxes[0].text;
    }
}

// Money has no ceiling in play: a week's wins at the casino double the bank
// account, past what a 32-bit number holds. Such a career saves, and its file
// loads back to the same amounts.
TEST_F(SaveGame, ARichPlayersAccountLoadsAsSaved) {
    startCareer();
    auto& f5 = game.Form5();
    f5.Label1[7].Caption = "1500000000";
    f5.Label1[9].Caption = "1500000000";
    f5.Command1_Click(0);
    auto& casino = game.frmcasino();
    casino.Text1.Text = "1500000000";
    rnd.push({0.1, 0.1}); // red, and no zero
    casino.Command1_Click(0);
    casino.end_Click();
    ASSERT_EQ(f5.Label1[7].Caption.str(), "3000000000");
    const Lines saved = save(folder.file("rich.qvl"));

    newProgram();
    ui.boxes.clear();
    load(folder.file("rich.qvl"));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].title, "Loaded.") << ui.boxes[0].text;
    EXPECT_EQ(game.Form5().Label1[7].Caption.str(), "3000000000");
    EXPECT_EQ(game.Form5().Label1[9].Caption.str(), "3000000000");
    EXPECT_EQ(save(folder.file("rich-again.qvl")), saved);
}

// What play holds to a ceiling loads held there, whatever an earlier version
// wrote: money past the account's ceiling, weeks out counted below 0.
TEST_F(SaveGame, AValuePlayHoldsLoadsHeld) {
    const int N5 = 90;
    struct Case { int line; const char* value; std::function<std::string()> field; const char* held; } cases[] = {
        {340 + N5, "1211908933650", [&] { return game.Form5().Label1[7].Caption.str(); }, "1211908933650"},
        {340 + N5, "12345678901234567890123", [&] { return game.Form5().Label1[7].Caption.str(); }, "99999999999999"},
        {341 + N5, "-1e400", [&] { return game.Form5().Label1[8].Caption.str(); }, "-99999999999999"},
        {342 + N5, "5e15", [&] { return game.Form5().Label1[9].Caption.str(); }, "999999999999999"},
        {353 + N5, "1e300", [&] { return str(game.Form5().bank); }, "99999999999999"},
        {331 + N5, "-2 ", [&] { return str(game.Form2().ausf); }, "0"},
        {331 + N5, "1e9", [&] { return str(game.Form2().ausf); }, "50"},
        {349 + N5, "-1", [&] { return game.Form5().injured[1].Caption.str(); }, "0"},
        {349 + N5, "3", [&] { return game.Form5().injured[1].Caption.str(); }, "3"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + " \"" + c.value + "\"");
        newProgram();
        startCareer();
        Lines l = save(folder.file("held.qvl"));
        line(l, c.line) = c.value;
        ui.boxes.clear();
        loadLines(l);
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].title, "Loaded.") << ui.boxes[0].text;
        EXPECT_EQ(c.field(), c.held);
    }
}

// A file whose skill total is not the sum of its skills loads with the sum:
// the week's training gain is worked out from it, and a total far off would
// give a gain no save takes.
TEST_F(SaveGame, TheSkillTotalLoadsAsTheSumOfTheSkills) {
    startCareer();
    Lines l = save(folder.file("total.qvl"));
    double sum = 0;
    for (int k = 0; k < 6; ++k) sum += val(line(l, 298 + 90 + k));
    line(l, 304 + 90) = "6999";
    loadLines(l);
    ASSERT_EQ(ui.boxes.back().title, "Loaded.") << ui.boxes.back().text;
    EXPECT_EQ(game.Form1().Label3[6].Caption.num(), sum);
}

namespace {

// A game on a seeded random source, played on week by week by the automatic
// player through the real handlers.
struct PlayedOn {
    explicit PlayedOn(uint64_t seed = 5) : rnd(clock, seed), pick(clock, seed ^ 0x5EED) {}
    test::RecordingUi ui;
    test::FakeClock clock;
    test::RecordingSound snd;
    test::FakeDisplay display;
    MixingRandom rnd, pick;
    autoplay::Checks checks = test::FailingChecks();
    Game game{ui, rnd, clock, snd, display, KS_PROGRAM_DIR};
    autoplay::AutoPlayer player{game, clock, pick};

    // The training, the match, "starting next week" and a break's button;
    // false where the match never ends.
    bool playWeek() {
        player.train();
        game.frmMDI().tlbMDI_ButtonClick("Spiel");
        if (!player.playMatch()) return false;
        game.Form2().Command1_Click();
        game.collectGarbage();
        autoplay::passBreak(game, pick, checks);
        return true;
    }
};

} // namespace

// A damaged file either is refused under its own line or loads, plays on and
// saves files that load: two weeks through the real handlers, the game's own
// save after each loaded into a fresh game.
TEST_F(SaveGame, ADamagedFileIsRefusedOrPlaysOnIntoSavesThatLoad) {
    const std::string seventy(70, '7');
    struct Case {
        const char* what;
        const char* country;
        int line; // counted for the league of the country
        std::string value;
        const char* refused; // the start of the message, or nullptr where the file loads
        std::function<void(Game&)> loaded = nullptr;
    } cases[] = {
        // A week-0 save of a 20-club league: the trained skills' total far
        // below their sum gives the next week's training a gain past 100.
        {"trained total", "Spain", 284 + 100, "-80", nullptr,
         [](Game& g) {
             double sum = 0;
             for (size_t k = 0; k < 6; ++k) sum += g.Form1().nT[k].Caption.num();
             EXPECT_EQ(g.Form1().nT[6].Caption.num(), sum);
         }},
        {"trained total of a fraction", "Germany", 284 + 90, "1e3", nullptr, nullptr},
        // The table's "match day" caption: another text repeats the match day.
        {"caption", "Germany", 148, "Match day", "line 148 holds \"Match day\" where a saved game holds the kind"},
        {"caption of England", "England", 148, "abc", "line 148 "},
        // A career-score part of 70 digits loads held: the week's score sum
        // stays in its range.
        {"goal part", "Germany", 45, seventy, nullptr,
         [](Game& g) { EXPECT_EQ(g.Form6().scbu[0].Caption.str(), "1000000000"); }},
        {"wife part", "Germany", 42, "-" + seventy, nullptr,
         [](Game& g) { EXPECT_EQ(g.Form6().scfr.Caption.str(), "-1000000000"); }},
        {"title part", "England", 54, seventy, nullptr, nullptr},
        {"player-of-the-year part", "Germany", 56, seventy, nullptr, nullptr},
        {"part that is no number", "Germany", 49, "many", "line 49 holds \"many\" where a saved game holds a career-score part"},
    };
    auto playsOn = [&](const Case& c) {
        newProgram();
        startCareer(c.country);
        Lines l = save(folder.file("week0.qvl"));
        line(l, c.line) = c.value;
        ASSERT_TRUE(writeLines(folder.file("damaged.qvl"), l));

        PlayedOn on;
        const auto problem = LoadGameFile(on.game, folder.file("damaged.qvl"));
        if (c.refused) {
            ASSERT_TRUE(problem.has_value());
            EXPECT_EQ(problem->rfind(c.refused, 0), 0u) << *problem;
            return;
        }
        ASSERT_EQ(problem, std::nullopt) << *problem;
        if (c.loaded) c.loaded(on.game);
        for (int week = 1; week <= 2; ++week) {
            SCOPED_TRACE("week " + std::to_string(week));
            ASSERT_TRUE(on.playWeek());
            const std::string path = folder.file("week" + std::to_string(week) + ".qvl");
            ASSERT_TRUE(SaveGameFile(on.game, path));
            PlayedOn fresh(99);
            const auto again = LoadGameFile(fresh.game, path);
            ASSERT_EQ(again, std::nullopt) << *again;
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        playsOn(c);
    }
}
