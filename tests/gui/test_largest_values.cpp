// Every text of the window fits its place at the largest values play
// reaches (money at its ceiling, the career score at the top of its range)
// and at the longest name the new-game screen takes: shown whole, or ended
// with "…" where it is free text, never cut, never under its neighbour, and
// no screen moves for it.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "life/Form5.h"
#include "life/Form6.h"
#include "life/depot.h"
#include "life/frmcasino.h"
#include "life/geldpunkt.h"
#include "chance/erg.h"
#include "match/Form2.h"
#include "season/Form8.h"
#include "season/saison.h"
#include "season/wm.h"
#include "shell/start.h"
#include "shell/Formstart.h"
#include "shell/Navigation.h"
#include "state/League.h"
#include "support/autoplay/Career.h"
#include "GuiSupport.h"

using namespace ks;

namespace {

// Forty letters, as many as the new-game screen takes, in wide ones.
const std::string kLongestName = "Maximilian-Alexander Wolkenstein-Mohrweg";
// The longest club name of the shipped leagues.
const std::string kLongestClub = "Racing Club de Pontmarais";

QRect placeIn(const QWidget& root, const QWidget* w) { return {w->mapTo(&root, QPoint(0, 0)), w->size()}; }

// The room a line edit draws its text in, as QLineEdit lays it out: the
// style's contents less the text margins and the edit's own margin of two
// pixels a side; the text needs its width, a pixel and the cursor.
bool showsWhole(const QLineEdit& e) {
    QStyleOptionFrame opt;
    opt.initFrom(&e);
    opt.rect = e.contentsRect();
    opt.lineWidth = e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &e) : 0;
    const QRect room = e.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &e).marginsRemoved(e.textMargins());
    const int needs = e.fontMetrics().horizontalAdvance(e.text()) + 1 + e.style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, &e);
    return needs <= room.width() - 2 * 2;
}

// What does not show whole under `root`: the cut captions, a button too
// narrow for its caption, a box that scrolls its text, a caption that lies
// over another, and one that reaches past the panel it is drawn in.
std::vector<std::string> misfits(const QWidget& root) {
    std::vector<std::string> bad = test::cutCaptions(root);
    std::vector<const QWidget*> leaves;
    for (const QWidget* w : root.findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
            if (!b->text().isEmpty() && b->width() < b->sizeHint().width())
                bad.push_back(b->objectName().toStdString() + " [" + b->text().toStdString() + "] is narrower than its caption");
            leaves.push_back(w);
        } else if (auto* l = qobject_cast<const QLabel*>(w); l && !l->text().isEmpty()) {
            leaves.push_back(w);
        } else if (auto* e = qobject_cast<const QLineEdit*>(w)) {
            if (!showsWhole(*e)) bad.push_back(e->objectName().toStdString() + " [" + e->text().toStdString() + "] scrolls its text");
            leaves.push_back(w);
        }
    }
    // A widget shows only inside its parents: whatever reaches past one is cut at its edge.
    for (const QWidget* w : leaves)
        for (const QWidget* p = w->parentWidget(); p; p = p == &root ? nullptr : p->parentWidget())
            if (!placeIn(root, p).contains(placeIn(root, w))) {
                bad.push_back(w->objectName().toStdString() + " reaches past the edge of " +
                              (p->objectName().isEmpty() ? std::string(p->metaObject()->className()) : p->objectName().toStdString()));
                break;
            }
    for (size_t i = 0; i < leaves.size(); ++i)
        for (size_t k = i + 1; k < leaves.size(); ++k) {
            const QWidget* a = leaves[i];
            const QWidget* b = leaves[k];
            if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
            if (placeIn(root, a).intersects(placeIn(root, b)))
                bad.push_back(a->objectName().toStdString() + " lies over " + b->objectName().toStdString());
        }
    return bad;
}

// Where each part of a screen lies up and down: its rows, whatever the
// widths of its texts.
std::vector<std::string> rowsOf(const QWidget& root) {
    std::vector<std::string> rows;
    for (const QWidget* w : root.findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        const QRect at = placeIn(root, w);
        const QString name = w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName();
        rows.push_back(name.toStdString() + " from " + std::to_string(at.top()) + " to " + std::to_string(at.bottom()));
    }
    return rows;
}

} // namespace

class LargestValues : public test::WindowFixture {
protected:
    void SetUp() override {
        copyPictures();
        // The table full of the longest names at the top of the score's range.
        std::string table;
        for (int k = 0; k < 10; ++k)
            table += kLongestName + "\r\n" + (k < 9 ? std::to_string(2147483647 - k) : "-2147483648") + "\r\n";
        folder.write("score.high", table);
        openWindow(game);
        showToolbar();
        window->act([&] { game.hide(game.Formstart()); });
    }
    // Shows a screen alone, as its toolbar key does, and settles the window.
    void showScreen(Screen& s) {
        window->act([&] { ScreenSwitch(game, s); });
        QApplication::processEvents();
    }
    QWidget* statusPanel() { return window->findChild<QWidget*>("statusPanel"); }
    // Where the screens and the central area lie, to see that nothing moves.
    std::map<std::string, QRect> places(std::initializer_list<Screen*> screens) {
        std::map<std::string, QRect> at;
        at["central area"] = QRect(window->centralArea()->mapTo(window.get(), QPoint(0, 0)), window->centralArea()->size());
        at["status panel"] = statusPanel()->geometry();
        for (Screen* s : screens) at[s->name()] = view(*s)->geometry();
        return at;
    }
};

TEST_F(LargestValues, ThePrivateScreenTheDepotTheHighScoresAndThePanelFitTheirLargestValues) {
    Form5& f5 = game.Form5();
    Form6& f6 = game.Form6();
    depot& d = game.depot();
    window->act([&] {
        frmMDI& m = game.frmMDI();
        m.Label2.Caption = "Ana Tester";
        m.Label3.Caption = "17";
        m.Label8.Caption = "Germany";
        m.Picture3.number = 1;
        m.Label10.Caption = "FC Kaltenried 04";
        m.Label4.Caption = "150";
    });
    // Every screen as a career starts, and where each lies then.
    showScreen(f5);
    window->act([&] { f5.Command2_Click(); });
    QApplication::processEvents();
    window->act([&] { d.Command3_Click(); });
    showScreen(f6);
    const auto before = places({&f5, &f6, &d});
    shot("largest_before");

    // A 40-letter name and the longest club of the leagues.
    window->act([&] {
        frmMDI& m = game.frmMDI();
        m.Label2.Caption = kLongestName;
        m.Label3.Caption = "36";
        m.Label8.Caption = "Netherlands";
        m.Label10.Caption = kLongestClub;
        m.Label4.Caption = "600";
    });
    // The widest figure of each line play reaches: the bank and the income
    // at their ceiling in debt, the fortune of both accounts at their
    // ceilings and every purchase made, the depot full.
    window->act([&] {
        f5.Label1[6].Caption = "-99999999999999";
        f5.Label1[7].Caption = "-99999999999999";
        f5.Label1[8].Caption = "17080000";
        f5.vakt.Caption = "99999999999999";
        f5.Label1[9].Caption = "200000017079998";
        f5.Label1[11].Caption = "married to";
        f5.Label1[16].Caption = "Susi Sonnenschein";
        f5.zuf.Caption = "absolutely happy";
        f5.Label1[12].Caption = "36";
        f5.Label1[15].Caption = "10";
        f5.karten.Caption = "99";
        f5.injured[0].Caption = "injured";
        f5.injured[1].Caption = "99";
        f5.Check1.Value = 1;
    });
    showScreen(f5);
    EXPECT_EQ(test::cutCaptions(*statusPanel()), std::vector<std::string>{});
    EXPECT_EQ(misfits(*view(f5)), std::vector<std::string>{});
    EXPECT_EQ(text(f5, "Label1_9"), "200000017079998");
    shot("largest_private");

    // The depot over it: thirteen-digit counts and more, held and typed, a
    // price at the top of its walk, the funds and the shares at their ceilings.
    window->act([&] { f5.Command2_Click(); });
    std::map<std::string, int> cardWidths;
    for (const char* pieces : {"0", "99999", "9999999999999", "99999999999999"}) {
        window->act([&] {
            for (size_t i = 0; i < 4; ++i) {
                d.stuck[i].Caption = pieces;
                d.Text1[i].Text = pieces;
                d.tkurs[i].Caption = i == 3 ? "10832" : "1166";
                d.mkurs[i].Caption = i == 3 ? "10832" : "1166";
                d.lkurs[i].Caption = "1";
            }
            d.lq.Caption = "-99999999999999";
            d.vermogen.Caption = "99999999999999";
        });
        QApplication::processEvents();
        SCOPED_TRACE(pieces);
        EXPECT_EQ(misfits(*view(d)), std::vector<std::string>{});
        // The four cards keep their widths whatever they hold.
        for (size_t i = 0; i < 4; ++i) {
            const QWidget* card = view(d)->findChild<QLabel*>(QString("stuck_%1").arg(i))->parentWidget();
            const std::string key = "card " + std::to_string(i);
            if (!cardWidths.count(key)) cardWidths[key] = card->width();
            EXPECT_EQ(card->width(), cardWidths[key]) << key;
        }
    }
    shot("largest_depot");
    window->act([&] { d.Command3_Click(); });

    // The career score at the top of its range with the fortune part held,
    // the high-score table full of the longest names, the highest rank.
    window->act([&] {
        f6.scve.Caption = "2000000000";
        f6.scfr.Caption = "100";
        f6.scki.Caption = "600";
        for (auto& l : f6.scbu) l.Caption = "99999";
        for (auto* pair : {&f6.wm, &f6.euro, &f6.champ, &f6.uefa, &f6.meis, &f6.pok, &f6.konig, &f6.fuja}) {
            (*pair)[0].Caption = "9999";
            (*pair)[1].Caption = "99";
        }
        f6.staver.Caption = "* " + kLongestClub + " * Polisportiva Vallombra * Sportfreunde Altwiesen * " +
                            kLongestClub + " * Sporting de Costaviva * ";
        f6.endb.Caption = "Game over - you end your career in the second league.";
    });
    window->act([&] { game.frmMDI().tlbMDI_ButtonClick("highscore"); });
    QApplication::processEvents();
    EXPECT_EQ(text(f6, "Label1_20"), "One of the greatest of all times");
    EXPECT_EQ(misfits(*view(f6)), std::vector<std::string>{});
    // A name too long for its column ends in "…".
    EXPECT_TRUE(text(f6, "label2_0").endsWith(QString::fromUtf8("…"))) << text(f6, "label2_0").toStdString();
    shot("largest_highscore");

    const auto after = places({&f5, &f6, &d});
    for (const auto& [what, at] : before) EXPECT_EQ(after.at(what), at) << what << " moved";
}

// A stake of fourteen digits typed into the casino's box and lost: the box
// shows it whole as typed, and the stake, the loss and the total show whole
// beside each other, the loss at the ceiling in debt. A win of thirteen
// digits doubles it in the total.
TEST_F(LargestValues, TheCasinoShowsTheStakeAndTheResultWholeAtTheCeiling) {
    Form5& f5 = game.Form5();
    frmcasino& c = game.frmcasino();
    struct Spin {
        double bank;
        const char* stake;
        double ball; // the draw of the ball's colour: below a half red, above black
        const char* profit;
        const char* total;
    };
    const Spin spins[] = {
        {AccountCeiling, "99999999999999", 0.7, "-99999999999999", "-99999999999999"},
        {3999999899000, "3999999899000", 0.2, "3999999899000", "7999999798000"},
    };
    std::map<std::string, QRect> before;
    for (const Spin& spin : spins) {
        SCOPED_TRACE(spin.stake);
        window->act([&] {
            f5.Label1[7].Caption = str(spin.bank);
            f5.Label1[9].Caption = str(spin.bank);
        });
        window->act([&] { GoToCasino(game); });
        QApplication::processEvents();
        if (before.empty()) before = places({&c});
        // The player clicks into the box, takes what stands there and types his stake.
        auto* box = view(c)->findChild<QLineEdit*>("Text1");
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, spin.stake);
        QApplication::processEvents();
        EXPECT_EQ(c.Text1.Text.str(), spin.stake);
        EXPECT_EQ(misfits(*view(c)), std::vector<std::string>{});
        shot((std::string("largest_casino_stake_") + spin.stake).c_str());

        rnd.push({spin.ball, 0.1});
        auto* red = view(c)->findChild<QWidget*>("Command1_0");
        QTest::mouseClick(red, Qt::LeftButton, {}, red->rect().center());
        QApplication::processEvents();
        EXPECT_EQ(text(c, "Label1_5"), spin.stake);
        EXPECT_EQ(text(c, "Label1_6"), spin.profit);
        EXPECT_EQ(text(c, "Label1_7"), spin.total);
        EXPECT_EQ(misfits(*view(c)), std::vector<std::string>{});
        shot((std::string("largest_casino_") + spin.stake).c_str());
        EXPECT_EQ(places({&c}), before);
        EXPECT_TRUE(fitsCentralArea(view(c)));
        window->act([&] { c.end_Click(); });
    }
}

// The screens that show money the career below never brings to its ceiling,
// and those it never shows: each at its widest figures and longest names,
// on view alone, as the game shows it.
TEST_F(LargestValues, TheScreensACareerLeavesOutFitTheirLargestValues) {
    const std::string nation = "Republic of Ireland"; // the longest nation of the leagues
    struct Case {
        const char* name;
        std::function<Screen&()> screen;
        std::function<void()> fill;
    };
    const Case cases[] = {
        {"geldpunkt", [&]() -> Screen& { return game.geldpunkt(); },
         [&] {
             geldpunkt& s = game.geldpunkt();
             s.lq.Caption = "-99999999999999";
             s.Label4.Caption = kLongestName;
         }},
        {"saison", [&]() -> Screen& { return game.saison(); },
         [&] {
             saison& s = game.saison();
             s.fin.Caption = "The executive board is enthusiastic about your performance. Your salary increases: 99999999999999";
             s.gehalt.Caption = "99999999999999";
             s.we[1].Caption = kLongestClub;
             // At the season end, with the final table and the scorers beside the news.
             for (auto& f : s.Shape1) f.Visible = true;
             for (ListBox* l : {&s.tabver, &s.punkteso, &s.List1[2], &s.List1[3]}) l->Visible = true;
             for (int k = 0; k < 18; ++k) {
                 s.tabver.items.push_back(kLongestClub);
                 s.punkteso.items.push_back("102");
             }
             for (int k = 0; k < 5; ++k) {
                 s.List1[2].items.push_back("99");
                 s.List1[3].items.push_back(kLongestName);
             }
         }},
        {"erg", [&]() -> Screen& { return game.erg(); },
         [&] {
             game.erg().fin.Caption = "You speculate with real estate investments and win - who'd have thought it 99999999999999.";
         }},
        {"wm", [&]() -> Screen& { return game.wm(); },
         [&] {
             wm& w = game.wm();
             w.tur.Caption = TournamentName::EuropeanChampionship;
             w.nation.Caption = nation;
             w.welt.Caption = nation;
             w.nsp.Caption = nation;
             for (size_t k = 3; k < 7; ++k) w.showRow(k, true); // the nation in the final
             for (size_t k = 0; k < w.geg.size(); ++k) {
                 w.bo[k].Caption = nation;
                 w.geg[k].Caption = nation;
                 w.tb[k].Caption = "99";
                 w.ta[k].Caption = "99";
             }
             w.tore.Caption = "99";
             w.tot.Caption = "600";
         }},
        {"Form8", [&]() -> Screen& { return game.Form8(); },
         [&] {
             Form8& f = game.Form8();
             f.Label1.Caption = kLongestName;
             f.Label2.Caption = kLongestClub;
             f.Label3.Caption = kLongestClub;
         }},
        {"start", [&]() -> Screen& { return game.start(); }, [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen& s = c.screen();
        showScreen(s);
        const auto before = places({&s});
        window->act(c.fill);
        showScreen(s);
        view(s)->layout()->activate();
        EXPECT_EQ(misfits(*view(s)), std::vector<std::string>{});
        EXPECT_EQ(places({&s}), before);
        EXPECT_TRUE(fitsCentralArea(view(s)));
        shot((std::string("largest_") + c.name).c_str());
    }
}

// Two seasons of a career with the longest name at the club with the
// longest name and fourteen digits in the bank: after each week every screen
// of the game, shown as it stands, fits.
TEST_F(LargestValues, EveryScreenOfARichCareerFitsAfterEachWeek) {
    window.reset();
    autoplay::Checks checks;
    checks.onFailure = [](const std::string& m) { ADD_FAILURE() << m; };
    autoplay::CareerSetup setup;
    setup.seed = 7;
    setup.country = "France";
    setup.club = 10;
    setup.name = kLongestName;
    setup.stopAfterSeasons = 2;
    setup.programFolder = KS_PROGRAM_DIR;
    autoplay::Career career(setup, checks);
    Game& g = career.game();
    gui::MainWindow w(g);
    w.resize(1024, 740);
    w.show();
    std::set<std::string> seen;
    std::map<std::string, QPoint> placed;
    int weeks = 0;
    while (career.playWeek() && !HasFailure()) {
        ++weeks;
        if (weeks == 1) {
            // Fourteen digits in the bank from the first week on, as the
            // casino with reloads brings it within a season or two; below the
            // ceiling by enough that every week's money still moves it.
            Form5& f5 = g.Form5();
            const double bank = AccountCeiling - 1e10;
            f5.Label1[7].Caption = str(bank);
            f5.Label1[9].Caption = str(Int(f5.vakt.Caption.num()) + bank + Int(f5.Label1[8].Caption.num()));
        }
        w.refreshAll();
        QApplication::processEvents();
        for (Screen* s : g.zOrder()) {
            gui::ScreenView* v = w.viewOf(s);
            if (!v) continue;
            const bool shown = v->isVisible();
            if (!shown) {
                // The window brings a screen out of sight up to date only as
                // it comes on view; here it comes on view for the check.
                v->refresh();
                v->show();
                v->raise();
            }
            v->layout()->activate();
            const std::string where = std::string(s->name()) + " in week " + std::to_string(weeks);
            EXPECT_EQ(misfits(*v), std::vector<std::string>{}) << where;
            // Each screen lies where the game places it, whatever it holds.
            if (!placed.count(s->name())) placed[s->name()] = v->pos();
            EXPECT_EQ(v->pos(), placed[s->name()]) << where;
            if (seen.insert(s->name()).second || weeks % 10 == 0)
                test::saveShot(*v, (std::string("career_") + s->name()).c_str());
            if (!shown) v->hide();
        }
        w.refreshAll();
    }
    EXPECT_EQ(g.frmMDI().Label2.Caption, kLongestName);
    EXPECT_GE(weeks, 30);
    EXPECT_GE(g.Form5().Label1[7].Caption.num(), 1e13);
    for (const char* s : {"Form1", "Form2", "Form3", "Form4", "Form5", "Form6", "erg", "saison", "titel"})
        EXPECT_TRUE(seen.count(s)) << s;
}

// The match board with the widest club name of the leagues' files on both
// sides and in the chance line, as league, cup and European draws, the
// national team's draws and a move abroad bring them: each shows whole on
// one line, and no row of the board moves for it. A longer name, which only
// an edited save brings, ends in "…" and moves nothing either.
TEST_F(LargestValues, TheMatchBoardHoldsEveryClubOfTheLeaguesOnOneLine) {
    Form2& f2 = game.Form2();
    auto fill = [&](const std::string& own, const std::string& other) {
        window->act([&] {
            const std::string captions[] = {"Champions league", "3", own, other, "away match", "999", "999"};
            for (size_t i = 0; i < std::size(captions); ++i) f2.Label2[i].Caption = captions[i];
            f2.aufg.Caption = PlayerStatus::OnTheField;
            f2.tb.Caption = "19";
            f2.ta.Caption = "19";
            f2.hze.Value = 63;
            f2.Label2[12].Visible = true;
            f2.cf.Caption = other;
            f2.toran.Caption = "19. score by you.";
            f2.cok.Visible = true;
            f2.Command1.Visible = false;
        });
        showScreen(f2);
        view(f2)->layout()->activate();
    };
    fill("SV Au", "FC Ost");
    const auto rows = rowsOf(*view(f2));
    const auto placed = places({&f2});
    shot("largest_match_board_short");

    const Game shipped(ui, rnd, clock, snd, display, KS_PROGRAM_DIR);
    const QFontMetrics team = view(f2)->findChild<QLabel*>("Label2_3")->fontMetrics();
    QString widest;
    for (const LeagueCountry& c : LeagueCountries()) {
        std::string problem;
        const auto clubs = readClubFile(shipped, c.clubFile, problem);
        ASSERT_TRUE(clubs) << problem;
        for (const std::string& name : clubs->names)
            if (team.horizontalAdvance(QString::fromStdString(name)) > team.horizontalAdvance(widest))
                widest = QString::fromStdString(name);
    }
    for (const QString& name : {QString("Germania Feldhaven"), widest}) {
        SCOPED_TRACE(name.toStdString());
        fill(name.toStdString(), name.toStdString());
        EXPECT_EQ(text(f2, "Label2_2"), name);
        EXPECT_EQ(text(f2, "Label2_3"), name);
        EXPECT_EQ(text(f2, "cf"), name);
        EXPECT_EQ(misfits(*view(f2)), std::vector<std::string>{});
        EXPECT_EQ(rowsOf(*view(f2)), rows);
        EXPECT_EQ(places({&f2}), placed);
        shot(("largest_match_board_" + name.toStdString()).c_str());
    }

    fill(kLongestName, kLongestName);
    for (const char* side : {"Label2_2", "Label2_3"})
        EXPECT_TRUE(text(f2, side).endsWith(QString::fromUtf8("…"))) << text(f2, side).toStdString();
    EXPECT_EQ(misfits(*view(f2)), std::vector<std::string>{});
    EXPECT_EQ(rowsOf(*view(f2)), rows);
    EXPECT_EQ(places({&f2}), placed);
    shot("largest_match_board_longest");
}
