// A load gives the same game whatever game it lands on: a saved file loaded
// into games in different states leaves every control a player can see or
// use the same on every screen. What the player typed into side screens
// (the casino's stake, the depot's amounts) and the practice game's last
// result are not in the file and stay as they were; whatever else the screens
// show that the file does not hold, the loader derives from what it holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chance/erg.h"
#include "life/Form5.h"
#include "life/Form6.h"
#include "life/Tor.h"
#include "life/depot.h"
#include "life/frmcasino.h"
#include "life/geldpunkt.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "shell/frmMDI.h"
#include "shell/start.h"
#include "state/SaveGame.h"
#include "support/Fakes.h"
#include "support/autoplay/Career.h"
#include "support/autoplay/ControlDump.h"

using namespace ks;
using autoplay::DumpControls;

namespace {

// What the game and the player draw after the load, in every landing.
constexpr uint64_t GameDraws = 77, PlayerDraws = 78;

// A game to load into, in the state a player left it in.
class Landing {
public:
    virtual ~Landing() = default;
    virtual Game& game() = 0;
    virtual autoplay::AutoPlayer& player() = 0;
    // The same draws and the same clock from here on, whatever came before.
    virtual void drawAfresh() = 0;
};

// The program just started: the launcher's button, then the new-game screen.
class NewProgram : public Landing {
public:
    NewProgram() {
        game_.show(game_.start());
        game_.start().Command3_Click();
        game_.collectGarbage();
    }
    Game& game() override { return game_; }
    autoplay::AutoPlayer& player() override { return player_; }
    void drawAfresh() override {
        clock_ = test::FakeClock{};
        rnd_.takeStateOf(autoplay::CareerRandom(clock_, GameDraws));
        pick_.takeStateOf(autoplay::CareerRandom(clock_, PlayerDraws));
        player_.sharpShooter = autoplay::CareerSetup{}.sharpShooter;
    }

private:
    autoplay::PlayerUi ui_;
    test::FakeClock clock_;
    autoplay::CareerRandom rnd_{clock_, 5}, pick_{clock_, 6};
    autoplay::NoSound snd_;
    test::FakeDisplay display_;
    Game game_{ui_, rnd_, clock_, snd_, display_, KS_PROGRAM_DIR};
    autoplay::AutoPlayer player_{game_, clock_, pick_};
};

// A career of the automatic player, played for some weeks and then left
// as `leave` leaves it.
class Played : public Landing {
public:
    Played(uint64_t seed, int weeks, const std::function<void(autoplay::Career&)>& leave = {},
           const std::string& country = "Germany") {
        autoplay::CareerSetup setup;
        setup.seed = seed;
        setup.country = country;
        career_ = std::make_unique<autoplay::Career>(setup, checks_);
        for (int w = 0; w < weeks; ++w) career_->playWeek();
        if (leave) leave(*career_);
        career_->game().collectGarbage();
    }
    Game& game() override { return career_->game(); }
    autoplay::AutoPlayer& player() override { return career_->player(); }
    void drawAfresh() override { career_->drawAfresh(GameDraws, PlayerDraws); }

private:
    autoplay::Checks checks_ = test::FailingChecks();
    std::unique_ptr<autoplay::Career> career_;
};

void press(Game& g, const char* key) {
    g.frmMDI().tlbMDI_ButtonClick(key);
    g.collectGarbage();
}

// Every point of the week given, each counter filled in turn.
void giveEveryPoint(Form1& f1) {
    for (size_t i = 0; i < 5; ++i)
        while (f1.Label5[5].Caption.num() > 0 && f1.UpDown1[i].Value < f1.UpDown1[i].Max)
            f1.UpDown1_UpClick(static_cast<int>(i));
}

// Married to a bride of the paper's offer, with a child.
void marryWithAChild(Game& g) {
    g.erg().frau.Caption = "Susi Sonnenschein";
    g.erg().Command1_Click();
    auto& f5 = g.Form5();
    ASSERT_EQ(f5.Label1[11].Caption, "married to");
    f5.Label1[15].Caption = "1";
    f5.Picture1[3].number = PrivatePicture::Child;
}

// What the player typed on side screens and the practice game's last result:
// the file does not hold them, and a load keeps them.
struct Typed {
    std::vector<std::string> values;
    bool operator==(const Typed&) const = default;

    // A screen not yet created shows its start value when it comes.
    static Typed of(Game& g) {
        Typed t;
        const frmcasino* casino = g.find<frmcasino>();
        t.values.push_back("stake " + (casino ? casino->Text1.Text.str() : "0"));
        const depot* d = g.find<depot>();
        for (size_t k = 0; k < 4; ++k) t.values.push_back("amount " + (d ? d->Text1[k].Text.str() : "0"));
        const Tor* practice = g.find<Tor>();
        t.values.push_back("practice result " + (practice ? practice->ere.Caption.str() : ""));
        return t;
    }
    // Back to what a program just started shows, so that the rest of each
    // landing's look compares with the others.
    static void clear(Game& g) {
        if (frmcasino* casino = g.find<frmcasino>()) casino->Text1.Text = "0";
        if (depot* d = g.find<depot>())
            for (TextBox& amount : d->Text1) amount.Text = "0";
        if (Tor* practice = g.find<Tor>()) practice->ere.Caption = "";
    }
};

using Look = std::vector<std::pair<std::string, std::vector<std::string>>>;

// What the player finds, step by step: the main window and the screens on
// view, each toolbar key's screen, the private screen's casino, depot and
// spending screens, the practice game, the launcher of "End game", and the
// training screen's counters pressed up and down before the week is trained.
void lookAround(Game& g, Look& look, const std::string& round) {
    auto see = [&](const std::string& step, const Screen& s) { look.emplace_back(round + step, DumpControls(s)); };
    auto front = [&]() -> const Screen& {
        const Screen* f = nullptr;
        for (const Screen* s : g.zOrder())
            if (s->Visible) f = s;
        return *f;
    };
    see("the main window", g.frmMDI());
    for (const Screen* s : g.zOrder())
        if (s->Visible) see(std::string("on view: ") + s->name(), *s);

    auto& mdi = g.frmMDI();
    auto usable = [&](const std::string& key) {
        for (const auto& b : mdi.tlbMDI.Buttons)
            if (b.Key == key) return mdi.tlbMDI.Visible && b.Enabled;
        return false;
    };
    for (const char* key : {"Statistik", "highscore", "Privat", "Zeitung", "presse", "National", "Tabelle", "Training"}) {
        if (!usable(key)) {
            look.emplace_back(round + "key " + key, std::vector<std::string>{"not usable"});
            continue;
        }
        press(g, key);
        see(std::string("key ") + key, front());
    }
    if (usable("Privat")) {
        press(g, "Privat");
        auto& f5 = g.Form5();
        f5.Command1_Click(0);
        if (g.isLoaded<frmcasino>() && g.frmcasino().Visible) {
            see("the casino", g.frmcasino());
            g.frmcasino().end_Click();
        }
        f5.Command2_Click();
        if (g.isLoaded<depot>() && g.depot().Visible) {
            see("the depot", g.depot());
            g.depot().Command3_Click();
        }
        f5.Command3_Click();
        if (g.isLoaded<geldpunkt>() && g.geldpunkt().Visible) {
            see("the spending screen", g.geldpunkt());
            g.geldpunkt().Command1_Click();
        }
        g.collectGarbage();
        see("back on the private screen", g.Form5());
    }
    if (mdi.mnutor.Enabled) {
        mdi.mnutor_Click();
        see("the practice game", g.Tor());
        g.Tor().Command1_Click();
        g.collectGarbage();
    }
    if (mdi.mnuDEnde.Enabled) {
        mdi.mnuDEnde_Click();
        see("the launcher of \"End game\"", g.start());
        g.start().Command7_Click();
        g.collectGarbage();
        see("after \"Playing on\"", front());
    }
    if (usable("Training")) {
        press(g, "Training");
        auto& f1 = g.Form1();
        for (int i = 0; i < 5; ++i)
            for (int n = 0; n < 6; ++n) f1.UpDown1_UpClick(i);
        see("every counter pressed up", f1);
        for (int i = 0; i < 5; ++i)
            for (int n = 0; n < 6; ++n) f1.UpDown1_DownClick(i);
        see("every counter pressed down", f1);
        giveEveryPoint(f1);
        see("every point given", f1);
    }
}

// The look after the load, then the week played on from there: trained,
// its match played, the week advanced, and the look again.
Look lookAfterTheLoad(Landing& l) {
    Game& g = l.game();
    Look look;
    lookAround(g, look, "");
    auto& f1 = g.Form1();
    f1.Command1_Click();
    look.emplace_back("trained", DumpControls(f1));
    press(g, "Spiel");
    look.emplace_back("the match day", DumpControls(g.Form2()));
    EXPECT_TRUE(l.player().playMatch());
    look.emplace_back("the match played", DumpControls(g.Form2()));
    g.Form2().Command1_Click();
    g.collectGarbage();
    lookAround(g, look, "next week: ");
    return look;
}

bool onView(const std::string& step) { return step.find("on view: ") != std::string::npos; }

// The steps of a look against those of the first landing's look.
void expectSameSteps(const Look& first, const Look& other, const std::string& firstName) {
    ASSERT_EQ(other.size(), first.size()) << "against " << firstName;
    for (size_t k = 0; k < first.size(); ++k) {
        ASSERT_EQ(other[k].first, first[k].first) << "against " << firstName;
        EXPECT_EQ(autoplay::FirstDifference(first[k].second, other[k].second), "")
            << first[k].first << " against " << firstName;
    }
}

} // namespace

TEST(ALoad, GivesTheSameGameWhateverGameItLandsOn) {
    // The saved files: a week before its training, every point given, trained.
    test::TempFolder folder;
    autoplay::Checks checks = test::FailingChecks();
    autoplay::CareerSetup setup;
    setup.seed = 11;
    autoplay::Career source(setup, checks);
    for (int w = 0; w < 3; ++w) source.playWeek();
    Game& sg = source.game();
    std::string why;
    ASSERT_TRUE(SaveGameFile(sg, folder.file("open.qvl"), &why)) << why;
    press(sg, "Training");
    ASSERT_GE(sg.Form1().Label5[5].Caption.num(), 2);
    giveEveryPoint(sg.Form1());
    ASSERT_EQ(sg.Form1().Label5[5].Caption.num(), 0);
    ASSERT_TRUE(SaveGameFile(sg, folder.file("given.qvl"), &why)) << why;
    sg.Form1().Command1_Click();
    ASSERT_TRUE(SaveGameFile(sg, folder.file("trained.qvl"), &why)) << why;
    // A single player's week too: the source career is married with a child by now.
    ASSERT_EQ(sg.Form5().Label1[11].Caption, "married to");
    {
        autoplay::CareerSetup single;
        single.seed = 23;
        autoplay::Career other(single, checks);
        for (int w = 0; w < 3; ++w) other.playWeek();
        ASSERT_EQ(other.game().Form5().Label1[11].Caption, "single");
        ASSERT_TRUE(SaveGameFile(other.game(), folder.file("single.qvl"), &why)) << why;
    }

    using Make = std::function<std::unique_ptr<Landing>()>;
    const std::vector<std::pair<std::string, Make>> landings = {
        {"a program just started", [] { return std::make_unique<NewProgram>(); }},
        {"a trained week with every point given",
         [] {
             return std::make_unique<Played>(21, 2, [](autoplay::Career& c) {
                 press(c.game(), "Training");
                 c.player().train();
             });
         }},
        {"a week with every point given",
         [] {
             return std::make_unique<Played>(22, 2, [](autoplay::Career& c) {
                 press(c.game(), "Training");
                 giveEveryPoint(c.game().Form1());
             });
         }},
        {"an open week", [] { return std::make_unique<Played>(23, 2, [](autoplay::Career& c) { press(c.game(), "Training"); }); }},
        {"after a match day", [] { return std::make_unique<Played>(24, 2); }},
        {"a career in a league of 20 clubs", [] { return std::make_unique<Played>(27, 2, nullptr, "England"); }},
        {"a married player with a child",
         [] {
             return std::make_unique<Played>(28, 2, [](autoplay::Career& c) {
                 marryWithAChild(c.game());
                 press(c.game(), "Privat");
             });
         }},
        {"after a season end",
         [] {
             return std::make_unique<Played>(25, 0, [](autoplay::Career& c) {
                 for (int w = 0; w < 80 && c.record().seasons < 1; ++w) c.playWeek();
                 EXPECT_EQ(c.record().seasons, 1);
             });
         }},
        {"after the practice game, the casino and the depot",
         [] {
             return std::make_unique<Played>(26, 2, [](autoplay::Career& c) {
                 Game& g = c.game();
                 g.frmMDI().mnutor_Click();
                 g.Tor().Image1_MouseDown(0);
                 g.Tor().Image1_MouseUp(0);
                 g.Tor().Command1_Click();
                 press(g, "Privat");
                 g.Form5().Command1_Click(0);
                 g.frmcasino().Text1.Text = "1";
                 g.frmcasino().Command1_Click(1);
                 g.frmcasino().end_Click();
                 g.Form5().Command2_Click();
                 g.depot().Text1[0].Text = "1";
                 g.depot().Command1_Click(0);
                 g.depot().Command3_Click();
                 EXPECT_EQ(g.depot().stuck[0].Caption, "1");
                 g.collectGarbage();
                 const Typed typed = Typed::of(g);
                 EXPECT_EQ(typed.values[0], "stake 1");
                 EXPECT_EQ(typed.values[1], "amount 1");
                 EXPECT_NE(typed.values[5], "practice result ");
                 EXPECT_TRUE(g.inFront(g.Form5())) << "a single player's private screen on view";
             });
         }},
    };
    for (const char* file : {"open.qvl", "given.qvl", "trained.qvl", "single.qvl"}) {
        SCOPED_TRACE(file);
        Look first;
        std::vector<Label> highScores;
        // The screens on view right after the load are the player's place,
        // which the load keeps: each against the first landing that has it
        // on view.
        std::map<std::string, std::pair<std::string, std::vector<std::string>>> seenOnView;
        for (const auto& [name, make] : landings) {
            SCOPED_TRACE("loaded into " + name);
            auto landing = make();
            Game& g = landing->game();
            const Typed typed = Typed::of(g);
            ASSERT_EQ(LoadGameFile(g, folder.file(file)), std::nullopt);
            g.collectGarbage();
            EXPECT_EQ(Typed::of(g).values, typed.values);
            Typed::clear(g);
            landing->drawAfresh();
            // The high-score table lives beside the program, not in the saved
            // game: every landing here has the same one.
            auto& table = g.Form6().label2;
            if (first.empty()) {
                highScores.assign(table.begin(), table.end());
            } else {
                for (size_t i = 0; i < table.size(); ++i) table[i].Caption = highScores[i].Caption;
            }
            Look steps;
            for (auto& [step, lines] : lookAfterTheLoad(*landing)) {
                if (!onView(step)) {
                    steps.emplace_back(step, lines);
                    continue;
                }
                const auto [seen, isNew] = seenOnView.try_emplace(step, name, lines);
                if (!isNew) {
                    EXPECT_EQ(autoplay::FirstDifference(seen->second.second, lines), "")
                        << step << " against " << seen->second.first;
                }
            }
            if (first.empty()) first = steps;
            else expectSameSteps(first, steps, landings.front().first);
        }
    }
}
