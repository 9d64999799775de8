#pragma once
// Implementations of the random source and the clock that need no toolkit.

#include <chrono>
#include <cstdint>

#include "core/Ports.h"

namespace ks {

class SystemClock : public Clock {
public:
    double Timer() override;
    int64_t monotonicMs() override;
};

// A 64-bit generator (xoshiro256**). Reseeding mixes the clock into the
// current state instead of replacing it, so two reseeds within one clock tick
// continue the sequence instead of replaying it.
class MixingRandom : public Random {
public:
    explicit MixingRandom(Clock& clock, uint64_t seed = 0x9E3779B97F4A7C15ull);
    double Rnd() override;
    void Randomize() override;

private:
    uint64_t next();
    Clock& clock_;
    uint64_t s_[4];
};

} // namespace ks
