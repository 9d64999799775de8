/*
 * Builds the titles screen with only its seven headings on view, and tells the season end's
 * game-over captions from the other button captions.
 */
#include "season/titel.h"

namespace ks {

ks::titel& Game::titel() { return get<ks::titel>(); }

bool IsGameOverCaption(const std::string& caption) {
    // An exact, case-sensitive match against the three game-over captions, so the captions that
    // start a season return false.
    return caption == TitlesButton::Relegated || caption == TitlesButton::Over ||
           caption == TitlesButton::OverNoTransfer;
}

titel::titel(Game& g) : Screen(g, "titel", true) {
    const struct {
        size_t i;
        const char* text;
    } heads[] = {{1, "League Champion"},         {2, "cup-winners"},           {4, "UEFA cup-winners"},
                 {6, "Champions league winner"}, {8, "footballer of the year"}, {10, "top scorer"},
                 {14, "promoted / relegated teams"}};
    // Every heading is hidden first, so only the seven indices listed below appear.
    for (auto& l : Label2) l.Visible = false;
    for (const auto& h : heads) {
        Label2[h.i].Caption = h.text;
        Label2[h.i].Visible = true;
    }
    welt.Visible = false;
    weltu.Visible = false;
    Command1.Caption = TitlesButton::Design;
}

} // namespace ks
