/*
 * The main window sets up its status panel captions, menus and toolbar keys, then handles their
 * clicks. Its load step shows the start screen and hides the toolbar. The sound switch (soundaus)
 * and the pause after a chance (verzog) are fields here that other code reads, and SoundCue checks
 * soundaus before playing anything. Help texts are matched to menu items purely by position, so
 * helpTexts(), the help array in the constructor and the showHelp indices must stay in the same
 * order. Toolbar clicks run shared steps first, then hand off by key string to the Toolbar
 * functions or to ScreenSwitch.
 */
#include "shell/frmMDI.h"

#include "chance/erg.h"
#include "life/Form5.h"
#include "life/Tor.h"
#include "state/Form3.h"
#include "state/SaveGame.h"
#include "match/Form2.h"
#include "shell/Toolbar.h"
#include "shell/Formstart.h"
#include "shell/Navigation.h"
#include "shell/sound.h"
#include "shell/start.h"

namespace ks {

ks::frmMDI& Game::frmMDI() { return get<ks::frmMDI>(); }

// The table is a function-local static, built on the first call and shared afterwards; entry i is
// the help item at position i in the constructor's help array and is shown by the click handler
// that passes index i.
const std::array<HelpText, 11>& helpTexts() {
    static const std::array<HelpText, 11> texts = {{
        {"mnuhi", "Statistics", "Help Statistics",
         "This view shows some statistical data - goals, matches etc.. On the left heand side you see the actual scorer list, on the right hand side you see your popularity scores. These values are important for many subcategories of the game: team charter, substitutions, invitations for interviews, national team participation and so on. You can improve these values by good results in the matches and by your visibility in the press. On the lower side, you see the main milestones of your actual season and your career."},
        {"mnusc", "Highscore", "Help Highscore",
         "This view shows you career status. The left side shows your current score. The current summary of your career appears below. The right side shows the highscorer list, which you may save. The 'Update Highscore' button is locked for a few match days after using it."},
        {"mnupri", "Private", "Help Private",
         "This category shows you - aside from your salary, wealth, willingness to act, your family status and your age - some possibility to interact. You can gamble in the casino by setting your fortune on red or black, thus increasing or decreasing your wealth. You decide if you want to engage in risky capital business or rather take slow but safe options to increase your wealth. Under 'Actions', you may host an event to increase your popularity or ask football celebrities for recommendations to improve your skills. Furthermore, you can invest your money in 4 shares of 4 different areas. Share prices vary weekly. You may engage a personal coach, who's positively influencing your fitness. You may buy diverse cars, houses or airplanes - this mainly influences you wife's happiness. Aside from that, invested money isn't likely to decrease as quickly as it could with your other options."},
        {"mnuze", "Newspaper", "Help newspaper",
         "Since you've subscribed to the 'Dori' magazine, you always receive the current news on the ongoing matches. In the lower part you can see last week's events. Occasionally you get the possibility to marry. Generally a marriage is favorable, since it doesn't just increase your points but may also trigger some positive events."},
        {"mnupr", "Public relation", "Help Public relation",
         "Public relation is a very important part of the program. Your actions affect your popularity with press, coaches, fans and the national coach. Resignation from the national team means you won't be playing internationally for your country in future. However, you can step back from your resignation. You'll receive an invitation for a TV show only after achieving high popularity with the press and showing good performance on the field."},
        {"mnuna", "National team", "Help National team.",
         "Aside from some information about the oncoming matches you learn more about your national team career here. The field \"your status\" informs you about how far you are on the way to the national team. Only the A-selection of the national team can play the matches here, though. To become a member of the national team, you must win the sympathy of the national coach besides good performances on the field. Your interaction options are given here (on the buttons right below). On top of this, you've got to qualify for the important tournament. These are just shown here if qualification was successful."},
        {"mnuta", "Ranking", "Help Tabel",
         "Here you get information on the course of the actual season: rankings, cup scores, international matches."},
        {"mnutr", "Training", "Help Training",
         "Training is one of the most important functions. Although your skills are not only influenced by training but also by your performance in the matches and external events, here you've got the possibility to consistently improve your skills. The training points available for your disposal are calculated from your physical fitness values and coincidental events (bonus). Distribute the points on the skills which you want to develop further. It is also important that the coach notices your training performance. Good training results increase your chance to be in the starter team. Read more about the skills necessary for different score chances (e.g. agility in counter situations) in the 'Score Chance' menu. If you try a dive, it is possible you play out a penalty kick. On the other hand, you may as well see a yellow or red card."},
        {"mnusp", "match        ", "Help to the match",
         "The week ends by starting the next match day. You'll see information about the match here: Match day, competitions, opponents, strengths, your status and the stadium where the match is played. After pressing the 'Go' button, the match begins. You can follow the proceeding of the match in the lower part of the screen. You've got to cancel score chances you're not involved in by pressing the corresponding button (The delay time after a score chance can be adjusted in the game settings). If you are involved in the score chance, you'll see the corresponding goal scene."},
        {"mnusz", "goal chance", "Help goal chance",
         "In some score chances, you have the possiblity to pass the ball to your teammates. By taking this option, you won't score, but your fans and your coach will apprechiate it. There are 3 factors influencing if a score chance is sucessful: 1. Your capabilities in the skill necessary to score (sometimes a combination of skills is necessary). You see which skill is important in the description of the score chance. 2.You influence the shot control bar through the mouse: the longer you hold the mouse button, the more the shot control bar fills. Your optimal position is when the shot value is in the middle of the bar, then have the highest chance to actually score. You may use the 'Shot training' option from the menu bar to exercise. For some score chances, the type of shot is crucial, i.e. shot, chip shot  3.) Chance is another factor in the decision: even a perfect shot may not always score. Especially the keeper's behaviour is strongly influenced by chance."},
        {"mnuwinter", "season break", "season break",
         "Here you get more Information about the saison. You can be transfered to an other team, your salery can be incresed or decreased, etc."},
    }};
    return texts;
}

namespace {
// Defaults leave an item enabled and unchecked, so only the calls that pass false or true below
// differ: load, save and new start disabled, and "switch on" and "1 seconds" start checked.
void menu(MenuItem& m, const char* caption, bool enabled = true, bool checked = false) {
    m.Caption = caption;
    m.Enabled = enabled;
    m.Checked = checked;
}
} // namespace

frmMDI::frmMDI(Game& g) : Screen(g, "frmMDI") {
    Label1.Caption = "Kestrano";
    Label5.Caption = "Player:";
    Label6.Caption = "Age:";
    Label7.Caption = "Nation:";
    Label9.Caption = "Club:";
    Label11.Caption = "Strength:";
    Picture3.list = "flags";

    menu(mnuDÖffnen, "File");
    menu(mnuÖffnen, "Load game", false);
    menu(mnuSpeichern, "Save game", false);
    menu(mnuNeu, "New game", false);
    menu(mnuDEnde, "End game");
    menu(mnuver, "Version");
    menu(mnuInfo, "Information");
    menu(mnuSound, "Sound");
    // Checked to match soundaus starting at 0.
    menu(mnusein, "switch on ", true, true);
    menu(mnusaus, "turn off");
    menu(mnuein, "Settings");
    menu(mnumnu, "delay after chance");
    menu(mn0, "0 seconds");
    menu(mn05, "0.5 seconds");
    // Checked to match verzog starting at 1.
    menu(mnu1, "1 seconds", true, true);
    menu(mnu2, "2 seconds");
    menu(mnu3, "3 seconds");
    menu(blabla, "Practice shot control");
    menu(mnutor, "Play: Beat the goalie");
    menu(mnu0, "Online documentation");
    // Both this array and helpTexts() have 11 entries, so index i reaches every help item exactly
    // once and takes its caption from entry i.
    MenuItem* help[] = {&mnuhi, &mnusc, &mnupri, &mnuze, &mnupr, &mnuna, &mnuta, &mnutr, &mnusp, &mnusz, &mnuwinter};
    for (size_t i = 0; i < helpTexts().size(); ++i) menu(*help[i], helpTexts()[i].caption);

    struct Key {
        int pos;
        const char* key;
        const char* caption;
        const char* tip;
    };
    // Keys sit on the even positions 2 to 18. Position 0 and the odd positions keep an empty Key,
    // which NavigationFree skips. The key strings are the ones tlbMDI_ButtonClick and
    // ToolbarKeyInFront compare against.
    static const Key keys[] = {
        {2, "Statistik", "Statistics", ""},       {4, "highscore", "Highscore", "Highscore"},
        {6, "Privat", "Private", "Privat"},       {8, "Zeitung", "Newspaper", ""},
        {10, "presse", "Public relation", "Presse"}, {12, "National", "National team", ""},
        {14, "Tabelle", "Ranking", "Tabelle"},    {16, "Training", "Training", "Training"},
        {18, "Spiel", "start match", "zum Spiel"},
    };
    // Images are numbered 1 to 9 in table order, so "Statistik" gets 1 and "Spiel" gets 9.
    int image = 1;
    for (const Key& k : keys) {
        auto& b = tlbMDI.Buttons[static_cast<size_t>(k.pos)];
        b.Key = k.key;
        b.Caption = k.caption;
        b.ToolTipText = k.tip;
        b.Image = image++;
    }
}

// Sets the pause back to one second without touching the delay menu's check marks; the toolbar
// stays hidden here.
void frmMDI::MDIForm_Load() {
    verzog = 1;
    game.show(game.Formstart());
    tlbMDI.Visible = false;
}

// Each item is checked only when its value equals seconds exactly. For example, setDelay(0.5)
// checks mn05 and unchecks the other four, while a value outside the five leaves all of them
// unchecked but is still stored.
void frmMDI::setDelay(double seconds) {
    MenuItem* items[] = {&mn0, &mn05, &mnu1, &mnu2, &mnu3};
    const double values[] = {0, 0.5, 1, 2, 3};
    for (size_t i = 0; i < 5; ++i) items[i]->Checked = values[i] == seconds;
    verzog = seconds;
}

void frmMDI::mnusaus_Click() {
    mnusein.Checked = false;
    mnusaus.Checked = true;
    // The confirmation plays before the switch goes off, so it is still heard.
    auto& s = game.sound();
    s.song = 7;
    // The cue is played through Command2_Click rather than SoundCue, because SoundCue ignores the
    // switch's state only while soundaus is 0; a direct call plays even when the switch was
    // already off.
    s.Command2_Click();
    soundaus = 1;
}

void frmMDI::mnusein_Click() {
    mnusaus.Checked = false;
    mnusein.Checked = true;
    // The switch is cleared before the cue, and the cue is again played directly, so "sound on" is
    // always heard.
    soundaus = 0;
    auto& s = game.sound();
    s.song = 6;
    s.Command2_Click();
}

void frmMDI::mnuInfo_Click() { game.ui.msgBox("Kestrano version 1.2.8", "kestrano"); }

void frmMDI::mnuÖffnen_Click() {
    // An empty result means the dialog was cancelled, and nothing else happens.
    auto path = game.ui.openFile("Load game", game.programFolder(), "Score (*.qvl)|*.qvl");
    if (!path) return;
    // The file is checked whole before any of it is applied, so a damaged or
    // foreign file leaves the running career exactly as it was.
    if (auto problem = LoadGameFile(game, *path)) {
        game.ui.msgBox("The saved game " + *path + " could not be loaded: " + *problem +
                           ".\nYour current game is unchanged.",
                       "Not loaded", MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    game.ui.msgBox("Data of " + *path + " loaded.", "Loaded.");
}

void frmMDI::mnuSpeichern_Click() {
    // Before a career there is no player and no club to save.
    if (!CareerStarted(game)) return;
    // Empty newspaper fields are filled with "-" before the file is written.
    auto& news = game.erg();
    if (news.spa.Caption.empty()) news.spa.Caption = "-";
    if (news.spaz.Caption.empty()) news.spaz.Caption = "-";
    // The proposed file name is built from the panel value Label2; cancelling the dialog ends the
    // save with no message.
    auto path = game.ui.saveFile("Save data", game.programFolder(), ProposedSaveName(Label2.Caption.str()),
                                 "Score(*.qvl)|*.qvl");
    if (!path) return;
    // Confirm only what has really been written; a failed save keeps any
    // earlier file of that name whole.
    std::string why;
    // On failure SaveGameFile fills why, and that reason is shown to the player.
    if (!SaveGameFile(game, *path, &why)) {
        game.ui.msgBox("The game could not be saved to " + *path + ": " + why +
                           ".\nAny earlier file of that name is unchanged. Please choose another place.",
                       "Not saved", MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    game.ui.msgBox("Data saved as " + *path + ".", "Saved");
}

void frmMDI::mnuNeu_Click() {
    Game& g = game; // this record is discarded below; only the Game stays valid
    // After discardAll this object's own fields must not be used, which is why everything from
    // here goes through g.
    g.discardAll();
    g.frmMDI().mnuÖffnen.Enabled = true; // reopens the main window, which runs its load step
    g.show(g.Formstart());
}

// Ending the game is left entirely to the start screen.
void frmMDI::mnuDEnde_Click() { game.start().showEndState(); }

void frmMDI::mnutor_Click() {
    // In a career the player leaves the launcher of "End game" for the
    // practice game as for a toolbar key: it would lie forgotten behind the
    // practice game, and behind the ranking it ends on. Before a career the
    // launcher is all there is to come back to, so it stays.
    if (CareerStarted(game)) LeaveEndGameLauncher(game);
    // All toolbar positions 1 to 19 are locked together with load and save; "New game" and this
    // menu item itself stay enabled.
    NavigationLock(game, 1, 19, LockLoad | LockSave);
    ShowAtCorner(game, game.Tor());
}

namespace {
// Index i must be 0 to 10 and picks both the text and the box title from the same entry.
void showHelp(Game& g, size_t i) { g.ui.msgBox(helpTexts()[i].text, helpTexts()[i].title); }
} // namespace

// Indices follow the order of the help array in the constructor.
void frmMDI::mnuhi_Click() { showHelp(game, 0); }
void frmMDI::mnusc_Click() { showHelp(game, 1); }
void frmMDI::mnupri_Click() { showHelp(game, 2); }
void frmMDI::mnuze_Click() { showHelp(game, 3); }
void frmMDI::mnupr_Click() { showHelp(game, 4); }
void frmMDI::mnuna_Click() { showHelp(game, 5); }
void frmMDI::mnuta_Click() { showHelp(game, 6); }
void frmMDI::mnutr_Click() { showHelp(game, 7); }
void frmMDI::mnusp_Click() { showHelp(game, 8); }
void frmMDI::mnusz_Click() { showHelp(game, 9); }
void frmMDI::mnuwinter_Click() { showHelp(game, 10); }

// An unknown or empty key still runs the shared steps below and then returns without switching
// screens.
void frmMDI::tlbMDI_ButtonClick(const std::string& key) {
    Game& g = game;
    // Common to every click, whatever the key.
    g.Form2().ausf = CInt(g.Form5().injured[1].Caption.num());
    g.hide(g.Formstart());
    // Going on with the toolbar leaves the launcher of "End game", which
    // would otherwise lie forgotten behind the career.
    LeaveEndGameLauncher(g);

    if (key == "Spiel") return toolbarMatchDay(g);
    if (key == "Training") return toolbarTraining(g);
    if (key == "Statistik") return toolbarStatistics(g);
    if (key == "Privat") return toolbarPrivate(g);
    if (key == "highscore") return toolbarHighscore(g);
    if (key == "presse") return toolbarPress(g);
    // The ranking and newspaper keys need no preparation, so they switch directly, playing sound
    // 27 and 23 respectively.
    if (key == "Tabelle") return ScreenSwitch(g, g.Form3(), 27);
    if (key == "National") return toolbarNational(g);
    if (key == "Zeitung") return ScreenSwitch(g, g.erg(), 23);
}

} // namespace ks
