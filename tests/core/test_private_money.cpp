// The private screen's money buttons: the purchases, and the three money
// sub-screens' locks and their one-at-a-time rule.

#include <gtest/gtest.h>

#include <functional>

#include "life/Form5.h"
#include "life/depot.h"
#include "life/frmcasino.h"
#include "life/geldpunkt.h"
#include "shell/Navigation.h"
#include "shell/frmMDI.h"
#include "support/Fakes.h"

using namespace ks;

namespace {

// Each test gets its own game from the fixture; f5 is bound to that game's Form5 when the fixture
// is built, so a test that unloads Form5 takes a fresh reference instead, as the first test does.
class PrivateMoney : public test::GameFixture {
protected:
    Form5& f5 = game.Form5();
    // Label1[7] is the bank, Label1[8] the property and Label1[9] the fortune; the same sum goes
    // into bank and fortune, the property starts at "0", and the sound log is emptied so later
    // checks see only the purchases' sounds.
    void setBank(const char* bank) {
        f5.Label1[7].Caption = bank;
        f5.Label1[8].Caption = "0";
        f5.Label1[9].Caption = bank;
        snd.played.clear();
    }
};

} // namespace

// The prices follow from the cases: item 2 takes 20000 (25000 leaves 5000), item 1 takes 10000, so
// exactly 10000 buys and 9999.9 does not, and item 10 costs more than 49999.
TEST_F(PrivateMoney, APurchaseMovesItsPriceFromTheBankToTheProperty) {
    struct Case {
        const char* what;
        int index;
        const char* bank;
        bool bought;
        const char* bankAfter;
        const char* propertyAfter;
    } cases[] = {
        {"enough", 2, "25000", true, "5000", "20000"},
        {"exactly enough", 1, "10000", true, "0", "10000"},
        {"a fraction short", 1, "9999.9", false, "9999.9", "0"},
        {"too little", 10, "49999", false, "49999", "0"},
        {"overdrawn", 1, "-500", false, "-500", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Unloading gives a fresh Form5 per case, so content, the buttons and the property start
        // over.
        game.unload<Form5>();
        Form5& f = game.Form5();
        f.Label1[7].Caption = c.bank;
        f.Label1[9].Caption = c.bank;
        // Only the message from this purchase may be counted.
        ui.boxes.clear();
        f.Command1_Click(c.index);
        EXPECT_EQ(f.Label1[7].Caption, c.bankAfter);
        EXPECT_EQ(f.Label1[8].Caption, c.propertyAfter);
        // Money moves only between bank and property, so the fortune stays at the starting sum.
        EXPECT_EQ(f.Label1[9].Caption, c.bank) << "the fortune is unchanged";
        // A bought item's button is disabled; a refused one stays enabled.
        EXPECT_EQ(f.Command1[static_cast<size_t>(c.index)].Enabled, !c.bought);
        EXPECT_EQ(f.content, c.bought ? 1 : 0);
        if (c.bought) {
            EXPECT_TRUE(ui.boxes.empty());
        } else {
            ASSERT_EQ(ui.boxes.size(), 1u);
            EXPECT_EQ(ui.boxes[0].text, "You don't have enough money!");
            EXPECT_EQ(ui.boxes[0].title, "No money");
        }
    }
}

// The level only rises: a house after a villa leaves haus at 3 and the villa picture, yet its
// price is still charged and content still grows, while a castle afterwards raises haus to 4.
TEST_F(PrivateMoney, ALesserHomeOrCarAfterABetterOneLeavesTheLevel) {
    setBank("20000000");
    f5.Command1_Click(6); // villa
    f5.Command1_Click(5); // house
    EXPECT_EQ(f5.haus, 3);
    EXPECT_EQ(f5.Picture1[1].number, PrivatePicture::Villa);
    EXPECT_EQ(f5.content, 4) << "the house still pleases";
    EXPECT_EQ(f5.Label1[8].Caption, "1400000");
    f5.Command1_Click(8); // castle
    EXPECT_EQ(f5.haus, 4);
    EXPECT_EQ(f5.Picture1[1].number, PrivatePicture::Castle);

    // The same rule for cars: a small car after a sports car leaves auto_ at 3.
    f5.Command1_Click(3); // sports car
    f5.Command1_Click(1); // small car
    EXPECT_EQ(f5.auto_, 3);
    EXPECT_EQ(f5.Picture1[0].number, PrivatePicture::SportsCar);
}

// Ten purchases cost 17080000, and bank plus property still sum to the 20000000 fortune.
TEST_F(PrivateMoney, AllTenPurchasesPleaseTheWifeAndSoundAsTheirKind) {
    setBank("20000000");
    f5.Label1[11].Caption = "married to";
    for (int i = 1; i <= 10; ++i) f5.Command1_Click(i);
    EXPECT_EQ(f5.content, 20);
    EXPECT_EQ(f5.Label1[8].Caption, "17080000");
    EXPECT_EQ(f5.Label1[7].Caption, "2920000");
    EXPECT_EQ(f5.Label1[9].Caption, "20000000");
    EXPECT_EQ(f5.zuf.Caption, "absolutely happy");
    EXPECT_EQ(f5.flug, 1);
    EXPECT_EQ(f5.schmuck, 1);
    EXPECT_EQ(f5.uhr, 1);
    EXPECT_EQ(f5.Picture2[0].number, PrivatePicture::Jewelry);
    EXPECT_EQ(f5.Picture2[1].number, PrivatePicture::Watch);
    // Cars 13, homes 11, the airplane 12; jewelry and watch are silent.
    EXPECT_EQ(snd.names(), (std::vector<std::string>{"13.wav", "13.wav", "13.wav", "11.wav", "11.wav", "11.wav",
                                                     "12.wav", "11.wav"}));
    // Each is bought once: a second click on a bought item does nothing.
    f5.Command1_Click(1);
    EXPECT_EQ(f5.Label1[7].Caption, "2920000");
}

// Each door opens one money sub-screen from Form5 and closes it by that screen's own button.
TEST_F(PrivateMoney, EachMoneySubScreenLocksTheNavigationUntilItCloses) {
    auto& mdi = game.frmMDI();
    struct Door {
        const char* what;
        std::function<void()> open, close;
        Screen* screen;
    } doors[] = {
        {"casino", [&] { f5.Command1_Click(0); }, [&] { game.frmcasino().end_Click(); }, &game.frmcasino()},
        {"depot", [&] { f5.Command2_Click(); }, [&] { game.depot().Command3_Click(); }, &game.depot()},
        {"spending", [&] { f5.Command3_Click(); }, [&] { game.geldpunkt().Command1_Click(); }, &game.geldpunkt()},
    };
    for (Door& d : doors) {
        SCOPED_TRACE(d.what);
        // Brings Form5 back in front before each door, so every round starts from the same screen.
        ScreenSwitch(game, f5);
        d.open();
        EXPECT_TRUE(d.screen->Visible);
        // Only toolbar buttons 2 to 19 and the four menus are locked; button 1 stays usable.
        EXPECT_TRUE(mdi.tlbMDI.Buttons[1].Enabled) << "button 1 is not among the locked";
        for (size_t p = 2; p <= 19; ++p) EXPECT_FALSE(mdi.tlbMDI.Buttons[p].Enabled) << p;
        for (const MenuItem* m : {&mdi.mnuNeu, &mdi.mnuÖffnen, &mdi.mnuSpeichern, &mdi.mnutor}) EXPECT_FALSE(m->Enabled);
        d.close();
        // Closing hides the sub-screen, shows Form5 again and lifts every lock.
        EXPECT_FALSE(d.screen->Visible);
        EXPECT_TRUE(f5.Visible);
        for (size_t p = 2; p <= 19; ++p) EXPECT_TRUE(mdi.tlbMDI.Buttons[p].Enabled) << p;
        for (const MenuItem* m : {&mdi.mnuNeu, &mdi.mnuÖffnen, &mdi.mnuSpeichern, &mdi.mnutor}) EXPECT_TRUE(m->Enabled);
    }
}

// While the depot or the spending screen is open, Form5's own buttons are ignored: no purchase, no
// casino, no second sub-screen.
TEST_F(PrivateMoney, UnderTheDepotOrTheSpendingScreenThePrivateButtonsRest) {
    setBank("50000");
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which == 0 ? "depot" : "spending");
        if (which == 0) f5.Command2_Click();
        else f5.Command3_Click();
        // Both screens must report the working copy as open for the ignored clicks to be
        // meaningful.
        ASSERT_TRUE(f5.workingCopyOpen());
        f5.Command1_Click(1); // a purchase
        f5.Command1_Click(0); // the casino
        f5.Command2_Click();  // the depot again
        f5.Command3_Click();  // the spending screen
        // 50000 unchanged shows the purchase was ignored.
        EXPECT_EQ(f5.Label1[7].Caption, "50000");
        EXPECT_TRUE(f5.Command1[1].Enabled);
        EXPECT_FALSE(game.isLoaded<frmcasino>());
        if (which == 0) {
            // Command3 would be disabled had the spending screen opened over the depot.
            EXPECT_TRUE(f5.Command3.Enabled) << "the spending screen did not open";
        } else {
            EXPECT_FALSE(game.depot().Visible);
        }
        if (which == 0) game.depot().Command3_Click();
        else game.geldpunkt().Command1_Click();
        // Closing either screen ends the working copy, which the last purchase relies on.
        EXPECT_FALSE(f5.workingCopyOpen());
    }
    // Once closed, the buttons work again.
    f5.Command1_Click(1);
    // 50000 minus item 1's 10000.
    EXPECT_EQ(f5.Label1[7].Caption, "40000");
}
