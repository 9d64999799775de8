#pragma once
// The main window: status panel, menus, toolbar and the two settings.

#include <array>
#include <string>

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

struct ToolButton {
    std::string Key;       // empty on the placeholders
    std::string Caption;
    std::string ToolTipText;
    int Image = 0;         // picture of ilstMdi, 0 = none
    bool Enabled = true;
};

struct Toolbar {
    bool Visible = false;
    std::array<ToolButton, 20> Buttons; // positions 1 to 19; 0 unused
};

class frmMDI : public Screen {
public:
    explicit frmMDI(Game& g);
    void Form_Load() override { MDIForm_Load(); }
    void MDIForm_Load();

    std::string Caption = "Kestrano";
    Label Label1;                     // the product name in large type
    Label Label5, Label6, Label7, Label9, Label11; // panel captions
    Label Label2, Label3, Label8, Label10, Label4; // panel values
    Picture Picture3;                 // the nation's flag
    bool desktopBackColor = false;    // "start game" paints the desktop colour

    int16_t soundaus = 0; // 0 sounds on, 1 off
    double verzog = 1;    // seconds of pause after an automatic chance

    Toolbar tlbMDI;

    MenuItem mnuDÖffnen, mnuÖffnen, mnuSpeichern, mnuNeu, mnuDEnde;
    MenuItem mnuver, mnuInfo;
    MenuItem mnuSound, mnusein, mnusaus;
    MenuItem mnuein, mnumnu, mn0, mn05, mnu1, mnu2, mnu3;
    MenuItem blabla, mnutor;
    MenuItem mnu0, mnuhi, mnusc, mnupri, mnuze, mnupr, mnuna, mnuta, mnutr, mnusp, mnusz, mnuwinter;

    // Menu actions.
    void mnuÖffnen_Click();
    void mnuSpeichern_Click();
    void mnuNeu_Click();
    void mnuDEnde_Click();
    void mnuInfo_Click();
    void mnusein_Click();
    void mnusaus_Click();
    void mn0_Click() { setDelay(0); }
    void mn05_Click() { setDelay(0.5); }
    void mnu1_Click() { setDelay(1); }
    void mnu2_Click() { setDelay(2); }
    void mnu3_Click() { setDelay(3); }
    void mnutor_Click();
    void mnuhi_Click();
    void mnusc_Click();
    void mnupri_Click();
    void mnuze_Click();
    void mnupr_Click();
    void mnuna_Click();
    void mnuta_Click();
    void mnutr_Click();
    void mnusp_Click();
    void mnusz_Click();
    void mnuwinter_Click();

    // The toolbar's click: only the key of the clicked button matters.
    void tlbMDI_ButtonClick(const std::string& key);

private:
    void setDelay(double seconds);
};

// The help texts, by menu item, with their box titles.
struct HelpText {
    const char* item;
    const char* caption;
    const char* title;
    const char* text;
};
const std::array<HelpText, 11>& helpTexts();

} // namespace ks
