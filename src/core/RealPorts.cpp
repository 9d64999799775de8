/*
 * Supplies a clock and a random source without a toolkit. SystemClock reads the local wall time
 * for Timer and the steady clock for elapsed times. MixingRandom keeps four 64-bit words of state:
 * the constructor fills them from the seed through splitmix, and each Randomize stirs both clock
 * readings into them.
 */
#include "core/RealPorts.h"

#include <cstring>
#include <ctime>

namespace ks {

double SystemClock::Timer() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    double frac = duration<double>(now.time_since_epoch()).count();
    // Keeps only the fraction of the current second, since tm_sec holds whole seconds; a count of
    // 100.25 seconds leaves 0.25.
    frac -= static_cast<double>(static_cast<int64_t>(frac));
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + frac;
}

int64_t SystemClock::monotonicMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

namespace {
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
} // namespace

MixingRandom::MixingRandom(Clock& clock, uint64_t seed) : clock_(clock) {
    for (auto& w : s_) w = splitmix(seed);
}

uint64_t MixingRandom::next() {
    uint64_t result = rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

// The top 53 bits scaled by 2^-53 give a double in [0, 1); the largest, 2^53-1, stays just below
// 1.
double MixingRandom::Rnd() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

void MixingRandom::Randomize() {
    double t = clock_.Timer();
    uint64_t bits;
    std::memcpy(&bits, &t, sizeof bits);
    uint64_t mix = bits ^ static_cast<uint64_t>(clock_.monotonicMs());
    for (auto& w : s_) w ^= splitmix(mix);
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1; // the all-zero state is a fixed point
    next();
}

} // namespace ks
