// Writes the seed inputs of the fuzz targets into a folder, one subfolder per
// target: the shipped league files, and saved games and a high-score table as
// the game writes them.
//
//     fuzz_seeds OUT_FOLDER

#include "FuzzGame.h"

#include <cstdio>
#include <filesystem>

#include "core/LineFile.h"
#include "core/Text.h"
#include "match/Form2.h"
#include "state/League.h"
#include "state/SaveGame.h"

using namespace ks;
using namespace ks::fuzz;
namespace fs = std::filesystem;

namespace {

void save(const fs::path& file, const std::vector<std::string>& lines) {
    if (!writeLines(file.string(), lines)) Broken("could not write " + file.string());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path out = argv[1];
    for (const char* target : {"saved_game", "club_file", "scorer_file", "highscore", "typed_number"})
        fs::create_directories(out / target);

    // A fresh career in every league, and the older layouts the loader still
    // reads: the file cut after its first or second part, and the oldest one
    // without the league size in front.
    const auto& countries = LeagueCountries();
    for (size_t k = 0; k < countries.size(); ++k) {
        Session s;
        s.startCareer(countries[k].name);
        const auto lines = SaveGameLines(s.game);
        const std::string name = countries[k].name;
        save(out / "saved_game" / (name + ".qvl"), lines);
        if (k > 1) continue;
        const size_t block1End = 3 + 366 + 5 * static_cast<size_t>(s.game.LeagueLastIndex + 1);
        save(out / "saved_game" / (name + "-first-part.qvl"), {lines.begin(), lines.begin() + static_cast<long>(block1End)});
        save(out / "saved_game" / (name + "-two-parts.qvl"), {lines.begin(), lines.begin() + static_cast<long>(block1End + 23)});
        if (k == 0) save(out / "saved_game" / "oldest.qvl", {lines.begin() + 3, lines.end()});
    }

    // Saves from within a season, where the week's competition, its caption
    // on the table, the match day and the points depend on one another: the
    // first week of each competition a season of two leagues reaches, and
    // the weeks before the winter break and the season end.
    for (const char* country : {"Germany", "England"}) {
        Session s;
        s.startCareer(country);
        bool seen[4] = {};
        const int winter = s.game.LeagueLastIndex;
        for (int week = 1; week <= 2 * winter && s.playWeek(); ++week) {
            const int kind = s.game.Form2().Spielart;
            const bool first = kind >= 0 && kind <= 3 && !seen[kind];
            if (kind >= 0 && kind <= 3) seen[kind] = true;
            if (!first && week != winter && week != 2 * winter) continue;
            save(out / "saved_game" / (std::string(country) + "-week-" + std::to_string(week) + ".qvl"),
                 SaveGameLines(s.game));
        }
    }

    // The league targets take the country's number in their first byte.
    for (size_t k = 0; k < countries.size(); ++k) {
        const std::string tag(1, static_cast<char>(k));
        WriteFile((out / "club_file" / countries[k].clubFile).string(), tag + ShippedFile(countries[k].clubFile));
        WriteFile((out / "scorer_file" / countries[k].scorerFile).string(), tag + ShippedFile(countries[k].scorerFile));
    }

    std::vector<std::string> table;
    const char* names[10] = {"Ödön Müller", "Ann", "Bo", "Cy", "Di", "Ed", "Flo", "Gus", "Hal", "Ivo"};
    for (int k = 0; k < 10; ++k) {
        table.push_back(names[k]);
        table.push_back(saveNum(1000 - 90 * k));
    }
    save(out / "highscore" / "score.high", table);
    save(out / "highscore" / "short.high", {table.begin(), table.begin() + 7});

    // Amounts as a player types them: whole, with a fraction, signed, padded,
    // at the edge of the bank, and beyond anything a double holds.
    const std::string typed[] = {"100", "2.7", "0", "-3", " 42 ", "+7", "250000", "250001", "0.5", "1.", ".5", "1e5",
                                 "12abc", std::string(320, '9')};
    for (size_t k = 0; k < std::size(typed); ++k)
        WriteFile((out / "typed_number" / ("n" + std::to_string(k))).string(), typed[k]);
    return 0;
}
