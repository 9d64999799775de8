// The soak: careers of the automatic player from "start game" to their end,
// each week saved, loaded into a fresh game and saved again, every invariant
// checked. Prints one line per career, every broken invariant, and the time.
//
//   kestrano_soak [careers = 100] [first seed = 1]
//
// The careers go round the six league countries, four clubs of each and the
// six starting ages. Exit status 1 when anything broke.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "state/League.h"
#include "support/autoplay/Career.h"

using namespace ks;
using namespace ks::autoplay;

int main(int argc, char** argv) {
    const int careers = argc > 1 ? std::atoi(argv[1]) : 100;
    const uint64_t firstSeed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    static const char* const ages[] = {"17", "18", "19", "20", "21", "22"};

    int failures = 0, weeks = 0, seasons = 0, summers = 0, moves = 0, pointsFirst = 0;
    std::map<std::string, int> ends;
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < careers; ++k) {
        CareerSetup setup;
        setup.seed = firstSeed + static_cast<uint64_t>(k);
        setup.country = LeagueCountries()[static_cast<size_t>(k) % 6].name;
        // The three strongest clubs of each league, then one from the middle.
        static const int clubs[6][4] = {{1, 10, 5, 3}, {5, 14, 9, 3}, {1, 10, 16, 3},
                                        {0, 6, 16, 3}, {0, 8, 15, 3}, {2, 7, 12, 3}};
        setup.club = clubs[static_cast<size_t>(k) % 6][(static_cast<size_t>(k) / 6) % 4];
        setup.age = ages[(static_cast<size_t>(k) / 36) % 6];
        setup.saveEveryWeek = true;
        setup.pointsBeforeAdvice = true;
        // Every other career shoots around the mark instead of on it, and
        // spreads its skills otherwise.
        if (k % 2 == 1) {
            setup.sharpShooter = false;
            setup.sliders = {{0, 45}, {1, 20}, {2, 45}, {3, 10}, {4, 10}, {5, 70}};
        }
        Checks checks;
        int shown = 0;
        checks.onFailure = [&](const std::string& message) {
            if (shown++ < 20) std::printf("  FAILED %s\n", message.c_str());
        };
        const auto t0 = std::chrono::steady_clock::now();
        Career career(setup, checks);
        const CareerRecord& r = career.play();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        std::printf("seed %3llu %-11s club %d age %s: %2d seasons %4d weeks (cup %d, Europe %d, national %d), "
                    "%d summers, moves %d+%d, awards %d, %d failures, %.0f ms: %s\n",
                    static_cast<unsigned long long>(setup.seed), setup.country.c_str(), setup.club, setup.age.c_str(),
                    r.seasons, r.weeks, r.weeksOf[1], r.weeksOf[2], r.weeksOf[3], r.summers, r.within, r.abroad,
                    r.awards, checks.failures, ms, r.end.empty() ? "(no end)" : r.end.c_str());
        std::fflush(stdout);
        failures += checks.failures;
        weeks += r.weeks;
        seasons += r.seasons;
        summers += r.summers;
        moves += r.within + r.abroad;
        pointsFirst += r.pointsBeforeAdvice;
        ++ends[r.end];
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("\n%d careers, %d seasons, %d weeks (each saved and loaded), %d tournament summers, %d moves, "
                "%d weeks with every point given before an advice (saved and loaded there too)\n",
                careers, seasons, weeks, summers, moves, pointsFirst);
    for (const auto& [end, n] : ends) std::printf("  %3d x %s\n", n, end.empty() ? "(no end)" : end.c_str());
    std::printf("%d failures; %.2f s in all, %.1f ms a career\n", failures, s, 1000 * s / careers);
    return failures == 0 ? 0 : 1;
}
