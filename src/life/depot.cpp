#include "life/depot.h"

#include "life/Shares.h"

namespace ks {

ks::depot& Game::depot() { return get<ks::depot>(); }

// Design values: a new career starts with every company at its start price,
// which is also its highest and lowest so far, and no pieces.
depot::depot(Game& g) : Screen(g, "depot") {
    static const char* const captions[7] = {
        "Depository",          "Max. price per share:", "Current price per share:", "Min. price per share:",
        "Fortune in shares:", "Pieces:",               "",
    };
    for (size_t i = 0; i < 7; ++i) Label1[i].Caption = captions[i];
    Label1[6].Visible = false;
    for (size_t i = 0; i < 4; ++i) {
        const ShareCompany& c = ShareCompanies()[i];
        Label1[7 + 2 * i].Caption = c.sector;
        Label1[8 + 2 * i].Caption = c.name;
        stuck[i].Caption = "0";
        tkurs[i].Caption = str(c.startPrice);
        mkurs[i].Caption = str(c.startPrice);
        lkurs[i].Caption = str(c.startPrice);
        Text1[i].Text = "0";
        Command1[i].Caption = "buy";
        Command2[i].Caption = "sell";
    }
    lq.Caption = "0";
    vermogen.Caption = "0";
    Command3.Caption = "back";
    nTb.Caption = "Liquid funds:";
}

} // namespace ks
