// gen_sounds - synthesizes every sound effect the game plays, at build time.
//
// Keeping the audio as code means the repository carries no binary blobs and
// every effect can be tweaked in one place. All randomness comes from fixed
// seeds (derived from the file name), so a rebuild produces byte-identical
// files and sounds never change unless this source does.
//
// Usage: gen_sounds <output-folder>
// Output: 16-bit PCM mono WAV at 22050 Hz, peaks normalised to -3 dBFS.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

namespace {

// Every duration, phase step and filter frequency is divided by this rate, and write_wav stores it
// in the header. Changing it therefore changes sample counts but keeps pitches and timings.
constexpr int kRate = 22050;
constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * kPi;
// At 22050 Hz this is 9922.5 Hz. harmonics and strike drop any partial at or above it, and
// Biquad::tune clamps its centre frequency to it.
constexpr double kCeiling = 0.45 * kRate;           // keep partials clear of Nyquist
constexpr double kPeak = 0.70794578438413791;        // -3 dBFS
constexpr double kFadeIn = 0.002;                    // short enough to keep clicks crisp
constexpr double kFadeOut = 0.008;

using Buffer = std::vector<double>;

std::size_t samples(double seconds) {
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kRate));
}

// The buffer length fixes the sound's total length, because mix drops anything that would land
// past the end.
Buffer silence(double seconds) { return Buffer(samples(seconds), 0.0); }

// MIDI 69 maps to 440 Hz and each step is one equal-tempered semitone. So 72 gives about 523.25 Hz
// and 48 gives about 130.81 Hz.
double hz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// A cubic ease from 0 to 1 with zero slope at both ends. Inputs outside [0, 1] are clamped, so
// smoothstep(t / 0.9) holds at 1 once t passes 0.9 s.
double smoothstep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

// splitmix64. The std distributions are implementation-defined, which would
// make the output differ between standard libraries; this does not.
class Rng {
public:
    // Equal seeds give equal sequences, which is what makes each sound reproducible.
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uses the top 53 bits, so the results are evenly spaced exact doubles that never reach 1.
    // That keeps the log(1 - unit()) in applause finite.
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }  // [0, 1)
    double uniform(double lo, double hi) { return lo + (hi - lo) * unit(); }
    double white() { return uniform(-1.0, 1.0); }

private:
    std::uint64_t state_;
};

// Only the file name's bytes feed the hash. Each sound's random stream therefore depends on its
// own name alone: reordering kSounds leaves every sound unchanged, but renaming a file changes its
// sound.
std::uint64_t seed_for(std::string_view name) {
    std::uint64_t h = 0xCBF29CE484222325ull;  // FNV-1a
    for (const char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001B3ull;
    }
    return h;
}

// Smoothly wandering value in [-1, 1] that picks a new target `rate` times per
// second; it is what makes crowds swell and voices drift instead of droning.
class Drift {
public:
    // step_ is the fraction of a segment covered per sample. At rate 2.5 a new target is drawn
    // every 8820 samples. The constructor already takes two draws from rng, so the order of
    // construction shifts every later draw.
    Drift(Rng& rng, double rate) : rng_(rng), step_(rate / kRate), from_(rng.white()), to_(rng.white()) {}
    double next() {
        // A raised-cosine blend from from_ to to_ has zero slope at both ends, so the value has no
        // corners where targets change. It also stays within [-1, 1] because both endpoints do.
        const double v = from_ + (to_ - from_) * (0.5 - 0.5 * std::cos(kPi * pos_));
        pos_ += step_;
        // Subtracting 1 rather than resetting to 0 keeps the overshoot, so the segment rate stays
        // exact.
        if (pos_ >= 1.0) {
            pos_ -= 1.0;
            from_ = to_;
            to_ = rng_.white();
        }
        return v;
    }

private:
    Rng& rng_;
    double step_;
    double pos_ = 0.0;
    double from_;
    double to_;
};

// Phase accumulator, so pitch can glide without the waveform jumping.
class Osc {
public:
    // Returns the phase before advancing, in [0, 1), so the first call yields 0 and a sine starts
    // at a zero crossing. freq may change on every call; wrapping with floor keeps the phase
    // continuous.
    double step(double freq) {
        const double p = phase_;
        phase_ += freq / kRate;
        phase_ -= std::floor(phase_);
        return p;
    }

private:
    double phase_ = 0.0;
};

// Band-limited (polyBLEP) sawtooth: the buzzy source behind voices, horns and brass.
class Saw {
public:
    // The starting phase offsets the waveform. crowd and crowd_ooh pass random phases so their
    // voices do not start in step.
    explicit Saw(double phase = 0.0) : phase_(phase) {}
    double step(double freq) {
        const double dt = freq / kRate;
        // The plain ramp 2p - 1 jumps from +1 to -1 at each wrap. The blep term subtracts a
        // correction that rounds off that jump.
        const double v = 2.0 * phase_ - 1.0 - blep(phase_, dt);
        phase_ += dt;
        phase_ -= std::floor(phase_);
        return v;
    }

private:
    // The correction is nonzero only within one phase step of the wrap: t < dt just after it, t >
    // 1 - dt just before it. Example: with dt = 0.01 and t = 0.005, the scaled t is 0.5 and the
    // result is 0.5 + 0.5 - 0.25 - 1 = -0.25. The sample then becomes -0.99 + 0.25 = -0.74 instead
    // of -0.99.
    static double blep(double t, double dt) {
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1.0;
        }
        if (t > 1.0 - dt) {
            t = (t - 1.0) / dt;
            return t * t + t + t + 1.0;
        }
        return 0.0;
    }
    double phase_;
};

// Picks which coefficient set Biquad::tune computes.
enum class Shape { low, band, high };

// RBJ biquad; retunable on the fly for sweeps.
class Biquad {
public:
    Biquad(Shape shape, double freq, double q) : shape_(shape) { tune(freq, q); }

    // Recomputes the coefficients but leaves z1_ and z2_ alone, so a filter retuned mid-sweep
    // carries on without a reset. q must be positive because it divides. The band shape has its
    // peak gain at 1.
    void tune(double freq, double q) {
        const double w = kTwoPi * std::clamp(freq, 20.0, kCeiling) / kRate;
        const double cw = std::cos(w);
        const double alpha = std::sin(w) / (2.0 * q);
        double b0 = 0.0, b1 = 0.0, b2 = 0.0;
        switch (shape_) {
        case Shape::low: b0 = b2 = (1.0 - cw) / 2.0; b1 = 1.0 - cw; break;
        case Shape::high: b0 = b2 = (1.0 + cw) / 2.0; b1 = -(1.0 + cw); break;
        case Shape::band: b0 = alpha; b1 = 0.0; b2 = -alpha; break;
        }
        // Dividing every coefficient by a0 normalises it to 1, which is the form process assumes.
        const double a0 = 1.0 + alpha;
        b0_ = b0 / a0;
        b1_ = b1 / a0;
        b2_ = b2 / a0;
        a1_ = -2.0 * cw / a0;
        a2_ = (1.0 - alpha) / a0;
    }

    // Transposed direct form II. z1_ and z2_ carry the history between calls, so each independent
    // signal needs its own Biquad.
    double process(double x) {
        const double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    Shape shape_;
    double b0_ = 0.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double z1_ = 0.0, z2_ = 0.0;
};

// Linear attack and release around a flat body; zero outside [0, dur).
double gate(double t, double dur, double attack, double release) {
    // Example with dur 1, attack 0.08, release 0.3: t = 0.04 gives 0.5 and t = 0.85 gives 0.15 /
    // 0.3 = 0.5. If the ramps overlap, the smaller one wins. A zero attack or release skips that
    // ramp.
    if (t < 0.0 || t >= dur) return 0.0;
    double g = 1.0;
    if (attack > 0.0 && t < attack) g = t / attack;
    if (release > 0.0 && dur - t < release) g = std::min(g, (dur - t) / release);
    return g;
}

// Adds f(local time) into the buffer over [start, start + dur), clipped to the buffer.
template <class F>
void mix(Buffer& b, double start, double dur, F&& f) {
    // start and dur are rounded to samples separately. f receives local time from 0 and is called
    // exactly once per sample, in order, so the oscillators, filters and Drifts it captures
    // advance once per sample. Samples past the buffer end are neither computed nor added. Results
    // are added with +=, so successive calls layer on top of each other.
    const std::size_t first = samples(start);
    const std::size_t n = samples(dur);
    for (std::size_t i = 0; i < n && first + i < b.size(); ++i) b[first + i] += f(static_cast<double>(i) / kRate);
}

// Sum of harmonics with the given amplitudes (index 0 = fundamental).
double harmonics(double phase, double freq, std::span<const double> amps) {
    // The loop stops at the first harmonic at or above kCeiling, since every higher harmonic would
    // be too. For MIDI 96 (about 2093 Hz), 5 × 2093 exceeds 9922.5, so only four harmonics sound.
    double s = 0.0;
    for (std::size_t k = 0; k < amps.size() && static_cast<double>(k + 1) * freq < kCeiling; ++k)
        s += amps[k] * std::sin(kTwoPi * static_cast<double>(k + 1) * phase);
    return s;
}

// Read by note. The defaults give a 10 ms attack and a 50 ms release with no decay, vibrato or
// tremolo.
struct Timbre {
    std::vector<double> partials;  // harmonic amplitudes, fundamental first
    double attack = 0.01;
    double release = 0.05;
    double decay = 0.0;    // exponential decay time; 0 sustains
    double vibrato = 0.0;  // relative pitch depth
    double tremolo = 0.0;  // relative level depth
};

// Each call gets a fresh Osc starting at phase 0. The output is the product of the gate, tremolo
// and decay, times the harmonic sum. The vibrato-shifted frequency also feeds the ceiling test in
// harmonics.
void note(Buffer& b, double start, double dur, double freq, double amp, const Timbre& tb) {
    Osc osc;
    mix(b, start, dur, [&](double t) {
        // Vibrato and tremolo grow in after the onset, as a player's would.
        const double grow = std::min(1.0, t / 0.2);
        // Vibrato runs at 5.5 Hz. With kBrass's 0.006, the pitch swings about ±0.6% once grow
        // reaches 1 at 0.2 s.
        const double f = freq * (1.0 + tb.vibrato * grow * std::sin(kTwoPi * 5.5 * t));
        double level = gate(t, dur, tb.attack, tb.release);
        // Tremolo only lowers the level, by between 0 and tb.tremolo. The vibraphone's 0.3 swings
        // the level between 1 and 0.7 at 6 Hz.
        level *= 1.0 - tb.tremolo * grow * (0.5 + 0.5 * std::sin(kTwoPi * 6.0 * t));
        if (tb.decay > 0.0) level *= std::exp(-t / tb.decay);
        return amp * level * harmonics(osc.step(f), f, tb.partials);
    });
}

// Inharmonic struck objects (bells, metal, coins): each partial rings on its own.
struct Partial {
    // Frequency as a multiple of the strike frequency.
    double ratio;
    double amp;
    // Exponential time constant in seconds. It is used as a divisor, so it must not be zero.
    double decay;
};

// Each partial is a sine of absolute time rather than an Osc, because its pitch never changes.
// Partials are tested one by one against kCeiling because the ratio lists are not guaranteed to be
// sorted.
void strike(Buffer& b, double start, double dur, double freq, double amp, std::span<const Partial> partials) {
    mix(b, start, dur, [&](double t) {
        double s = 0.0;
        for (const Partial& p : partials) {
            const double f = freq * p.ratio;
            if (f < kCeiling) s += p.amp * std::exp(-t / p.decay) * std::sin(kTwoPi * f * t);
        }
        // The release is a quarter of dur, capped at 50 ms. A 0.04 s click gets a 10 ms release,
        // and anything 0.2 s or longer gets the full 50 ms.
        return amp * gate(t, dur, 0.0005, std::min(0.05, dur * 0.25)) * s;
    });
}

// Filtered white noise; `freq` may be a number or a function of local time (sweeps).
template <class Freq, class Env>
void noise(Buffer& b, Rng& rng, double start, double dur, Shape shape, Freq freq, double q, Env env) {
    // Chosen at compile time: a callable freq is evaluated at time t, and anything else is used as
    // a constant.
    auto centre = [&](double t) -> double {
        if constexpr (std::is_invocable_v<Freq, double>)
            return freq(t);
        else
            return static_cast<double>(freq);
    };
    // Starts at the centre for t = 0, so there is no jump before the first retune.
    Biquad filter(shape, centre(0.0), q);
    std::size_t i = 0;
    mix(b, start, dur, [&](double t) {
        // Retunes every 16 samples (about 0.73 ms) to save coefficient work. Because of the
        // pre-increment, the first retune happens on the 16th sample.
        if (++i % 16 == 0) filter.tune(centre(t), q);
        // Takes one rng draw per sample. A noise layer's length therefore shifts every draw made
        // after it, and changing one layer alters the randomness of later layers in the same
        // sound.
        return env(t) * filter.process(rng.white());
    });
}

// A short, sharply decaying noise hit: claps, ticks, shutter blades.
void burst(Buffer& b, Rng& rng, double start, Shape shape, double freq, double q, double amp, double tau) {
    // At 8 × tau the envelope has fallen to exp(-8), about 0.03% of its start. With tau 0.0025 the
    // burst lasts 20 ms after a 0.4 ms linear onset.
    noise(b, rng, start, 8.0 * tau, shape, freq, q,
          [=](double t) { return amp * std::min(1.0, t / 0.0004) * std::exp(-t / tau); });
}

// A pitch-dropping sine: the body of kicks, heartbeats and timpani.
void thump(Buffer& b, double start, double f_hi, double f_lo, double sweep, double decay, double amp) {
    // The pitch starts at f_hi and falls exponentially toward f_lo with time constant sweep. A
    // second harmonic at a quarter of the level adds body, and the layer lasts 8 × decay.
    Osc osc;
    mix(b, start, 8.0 * decay, [&](double t) {
        const double p = osc.step(f_lo + (f_hi - f_lo) * std::exp(-t / sweep));
        return amp * std::min(1.0, t / 0.002) * std::exp(-t / decay) *
               (std::sin(kTwoPi * p) + 0.25 * std::sin(2.0 * kTwoPi * p));
    });
}

// A pea whistle: the pea interrupts the air about thirty times a second, which
// both wobbles the pitch and chops the level; breath noise keeps it organic.
void whistle(Buffer& b, Rng& rng, double start, double dur) {
    // The 29 Hz wobble swings the pitch between 2660 and 2940 Hz and the level between 0.44 and
    // 1.0. A band of noise at the same centre adds the breath.
    Osc osc;
    mix(b, start, dur, [&](double t) {
        const double wobble = std::sin(kTwoPi * 29.0 * t);
        const double p = osc.step(2800.0 + 140.0 * wobble);
        const double level = gate(t, dur, 0.02, 0.04) * (0.72 + 0.28 * wobble);
        return level * (std::sin(kTwoPi * p) + 0.12 * std::sin(2.0 * kTwoPi * p));
    });
    noise(b, rng, start, dur, Shape::band, 2800.0, 3.0, [dur](double t) { return 0.35 * gate(t, dur, 0.01, 0.04); });
}

// Boot on leather: a pitch-dropping body plus the slap of contact. `weight`
// in (0, 1] goes from a side-foot pass to a full-blooded shot.
void kick(Buffer& b, Rng& rng, double start, double weight) {
    // At weight 1 the body falls from 160 Hz to 50 Hz over 0.56 s, which shot's 0.35 s buffer cuts
    // short. At weight 0.35 (pass) it falls from 218.5 Hz to 79.25 Hz. The slap burst moves from
    // 1500 Hz at amplitude 1.2 to 1955 Hz at 1.395.
    thump(b, start, 250.0 - 90.0 * weight, 95.0 - 45.0 * weight, 0.015 + 0.01 * weight, 0.045 + 0.025 * weight, 1.0);
    noise(b, rng, start, 0.12, Shape::low, 2500.0, 0.7,
          [=](double t) { return 0.6 * weight * std::min(1.0, t / 0.0005) * std::exp(-t / 0.015); });
    burst(b, rng, start, Shape::band, 2200.0 - 700.0 * weight, 1.0, 1.5 - 0.3 * weight, 0.004);
}

// A crowd is many voices on drifting pitches, each through its own vowel, on a
// bed of broadband murmur. `excitement` in [0, 1] raises pitch and agitation;
// `env` shapes the overall swell.
template <class Env>
void crowd(Buffer& b, Rng& rng, double start, double dur, double excitement, Env env) {
    // Each of the 20 voices draws its pitch, vowel centre, two Drifts and saw phase in that order,
    // then renders all its samples before the next voice draws. At excitement 1 the pitch range is
    // 175.5 to 445.5 Hz.
    for (int v = 0; v < 20; ++v) {
        const double pitch = rng.uniform(130.0, 330.0) * (1.0 + 0.35 * excitement);
        Biquad vowel(Shape::band, rng.uniform(450.0, 1300.0), 2.5);
        Drift glide(rng, 2.5);
        Drift level(rng, 3.0 + 4.0 * excitement);
        Saw saw(rng.unit());
        mix(b, start, dur, [&](double t) {
            // 0.4 + 0.6 × the Drift spans -0.2 to 1. Clamping at 0 mutes a voice whenever its
            // Drift is below -2/3, which gives the swells.
            const double g = std::max(0.0, 0.4 + 0.6 * level.next());
            return env(t) * 0.25 * g * vowel.process(saw.step(pitch * (1.0 + 0.05 * glide.next())));
        });
    }
    // The murmur's level wanders between 0.6 and 1.0 of env. env is called by every voice and by
    // this layer, so it should depend only on t.
    Drift swell(rng, 9.0);
    noise(b, rng, start, dur, Shape::band, 700.0, 0.6, [&](double t) { return env(t) * (0.8 + 0.2 * swell.next()); });
}

void air_horn(Buffer& b, double start, double dur, double amp) {
    // Two saws a fixed interval apart. The upper one plays at 0.8 level and starts at phase 0.3;
    // the sum is low-passed at 2200 Hz.
    Saw low;
    Saw high(0.3);
    Biquad tone(Shape::low, 2200.0, 0.9);
    mix(b, start, dur, [&](double t) {
        return amp * gate(t, dur, 0.03, 0.08) * tone.process(low.step(349.2) + 0.8 * high.step(440.0));
    });
}

// A muted trombone note; the low-pass opening and closing is the "wah".
void trombone(Buffer& b, double start, double dur, double freq, double vibrato) {
    Saw saw;
    Biquad mouth(Shape::low, 350.0, 2.0);
    std::size_t i = 0;
    mix(b, start, dur, [&](double t) {
        // The mouth opens from 350 Hz to 1850 Hz at dur / 2.6 and is back at 350 Hz by dur / 1.3;
        // min then holds the sine at 0. For dur 0.38 the peak comes at about 0.146 s. The
        // post-increment retunes on the very first sample.
        if (i++ % 16 == 0) mouth.tune(350.0 + 1500.0 * std::sin(kPi * std::min(1.0, 1.3 * t / dur)), 2.0);
        const double f = freq * (1.0 + vibrato * std::min(1.0, t / 0.3) * std::sin(kTwoPi * 5.0 * t));
        return 0.5 * gate(t, dur, 0.04, 0.1) * mouth.process(saw.step(f));
    });
}

// A MIDI note with its start and length in seconds.
struct Step {
    int midi;
    double at;
    double len;
};

// ---------------------------------------------------------------------------
// Shared timbres and partial sets

const Timbre kBlip{.partials = {1.0, 0.35, 0.12}, .attack = 0.005, .release = 0.04, .decay = 0.12};
// Ten partials with no decay, so notes sustain until the release; the vibrato adds movement.
const Timbre kBrass{.partials = {1.0, 0.8, 0.65, 0.5, 0.38, 0.28, 0.2, 0.14, 0.1, 0.07},
                    .attack = 0.03,
                    .release = 0.06,
                    .vibrato = 0.006};
// Odd harmonics only, at roughly 1/n amplitude: the series of a square wave.
const Timbre kSquare{.partials = {1.0, 0.0, 0.33, 0.0, 0.2, 0.0, 0.14, 0.0, 0.11},
                     .attack = 0.004,
                     .release = 0.04,
                     .decay = 0.35};

constexpr Partial kChime[] = {{1.0, 1.0, 0.6}, {2.0, 0.5, 0.35}, {2.76, 0.45, 0.25}, {4.07, 0.3, 0.15}, {5.4, 0.2, 0.1}};
constexpr Partial kSmallBell[] = {{1.0, 1.0, 0.12}, {2.76, 0.4, 0.05}, {5.4, 0.2, 0.025}};
// Church-bell partials relative to the strike note: hum, prime, minor tierce,
// quint, nominal and above. The minor third is what makes a bell a bell.
constexpr Partial kChurchBell[] = {{0.5, 0.35, 1.4}, {1.0, 0.6, 1.0}, {1.19, 0.45, 0.7}, {1.5, 0.25, 0.6},
                                   {2.0, 0.7, 0.5},  {2.51, 0.2, 0.3}, {3.0, 0.15, 0.25}};
constexpr Partial kMarimba[] = {{1.0, 1.0, 0.25}, {3.93, 0.3, 0.05}};
// Same ratios as kMarimba with longer decays, for held final notes.
constexpr Partial kMarimbaLong[] = {{1.0, 1.0, 0.4}, {3.93, 0.3, 0.07}};

// ---------------------------------------------------------------------------
// The sounds

Buffer startup_jingle(Rng&) {
    // Four notes enter 0.15 s apart and all end at 1.2 s, so the chord builds up. The last one
    // starts at 0.45 s and lasts 0.75 s. A low MIDI 48 note sits under the whole sound.
    Buffer b = silence(1.2);
    const Timbre tone{.partials = {1.0, 0.5, 0.25, 0.12, 0.05}, .attack = 0.01, .release = 0.15, .decay = 0.7};
    constexpr int arpeggio[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        const double start = 0.15 * i;
        note(b, start, 1.2 - start, hz(arpeggio[i]), 0.3, tone);
    }
    note(b, 0.0, 1.2, hz(48), 0.25, Timbre{.partials = {1.0, 0.3}, .attack = 0.05, .release = 0.3, .decay = 1.0});
    return b;
}

Buffer whistle_short(Rng& rng) {
    Buffer b = silence(0.4);
    whistle(b, rng, 0.0, 0.4);
    return b;
}

Buffer click(Rng& rng) {
    Buffer b = silence(0.04);
    constexpr Partial body[] = {{1.0, 1.0, 0.006}, {2.7, 0.4, 0.003}};
    burst(b, rng, 0.0, Shape::high, 1500.0, 0.7, 1.0, 0.0025);
    strike(b, 0.0, 0.04, 1900.0, 0.5, body);
    return b;
}

Buffer shot(Rng& rng) {
    Buffer b = silence(0.35);
    kick(b, rng, 0.0, 1.0);
    return b;
}

Buffer pass(Rng& rng) {
    Buffer b = silence(0.3);
    kick(b, rng, 0.0, 0.35);
    return b;
}

Buffer groan(Rng& rng) {
    const double dur = 1.0;
    Buffer b = silence(dur);
    Drift wobble(rng, 6.0);
    Saw voice;
    Biquad oh(Shape::band, 650.0, 4.0);
    Biquad oh2(Shape::band, 1050.0, 5.0);
    mix(b, 0.0, dur, [&](double t) {
        const double f = (105.0 + 85.0 * std::pow(1.0 - t / dur, 1.6)) * (1.0 + 0.025 * wobble.next());
        const double s = voice.step(f);
        return gate(t, dur, 0.08, 0.3) * (oh.process(s) + 0.5 * oh2.process(s) + 0.15 * s);
    });
    return b;
}

// The second note starts at 0.12 s while the first runs to 0.13 s, so there is no gap between
// them.
Buffer two_notes(int first, int second) {
    Buffer b = silence(0.3);
    note(b, 0.0, 0.13, hz(first), 0.5, kBlip);
    note(b, 0.12, 0.18, hz(second), 0.5, kBlip);
    return b;
}

Buffer music_on(Rng&) { return two_notes(76, 83); }
Buffer music_off(Rng&) { return two_notes(83, 76); }

Buffer casino_chime(Rng&) {
    Buffer b = silence(1.2);
    constexpr int dings[] = {88, 91, 96};
    // The dings start 0.1 s apart and each rings to the end of the buffer.
    for (int i = 0; i < 3; ++i) strike(b, 0.1 * i, 1.2 - 0.1 * i, hz(dings[i]), 0.4, kChime);
    return b;
}

Buffer anthem_fanfare(Rng&) {
    Buffer b = silence(1.5);
    constexpr Step melody[] = {{67, 0.0, 0.18}, {67, 0.2, 0.1}, {72, 0.3, 0.28}, {76, 0.6, 0.18}, {79, 0.8, 0.18}};
    for (const Step& s : melody) note(b, s.at, s.len, hz(s.midi), 0.3, kBrass);
    Timbre last = kBrass;
    last.release = 0.2;
    // The final chord is sounded at 1.0 s with the top note 84 at three times the level of the
    // others. It uses a copy of kBrass with a longer release.
    for (const int m : {84, 79, 76, 72}) note(b, 1.0, 0.5, hz(m), m == 84 ? 0.3 : 0.1, last);
    thump(b, 0.3, 90.0, 65.0, 0.05, 0.12, 0.35);
    thump(b, 1.0, 90.0, 65.0, 0.05, 0.06, 0.4);
    return b;
}

Buffer crowd_cheer(Rng& rng) {
    const double dur = 1.8;
    Buffer b = silence(dur);
    // The swell rises from 0.25 to full over 0.9 s; the gate then fades the last 0.5 s.
    crowd(b, rng, 0.0, dur, 0.6, [dur](double t) { return gate(t, dur, 0.0, 0.5) * (0.25 + 0.75 * smoothstep(t / 0.9)); });
    return b;
}

Buffer crowd_ooh(Rng& rng) {
    const double dur = 1.4;
    Buffer b = silence(dur);
    crowd(b, rng, 0.0, dur, 0.1, [dur](double t) { return 0.5 * gate(t, dur, 0.18, 0.7); });
    // The collective "ooh": voices sliding down together through an "oo" vowel.
    for (int v = 0; v < 14; ++v) {
        const double pitch = rng.uniform(160.0, 260.0);
        const double delay = rng.uniform(0.0, 0.08);
        const double len = dur - delay;
        Saw saw(rng.unit());
        Biquad oo(Shape::band, 330.0, 2.0);
        Biquad oo2(Shape::band, 850.0, 5.0);
        mix(b, delay, len, [&](double t) {
            const double s = saw.step(pitch * (1.0 - 0.14 * std::min(1.0, t / 1.1)));
            return 0.3 * gate(t, len, 0.18, 0.7) * (oo.process(s) + 0.4 * oo2.process(s));
        });
    }
    return b;
}

Buffer goal_cheer(Rng& rng) {
    const double dur = 2.0;
    Buffer b = silence(dur);
    // Both horn blasts fall inside the 2 s buffer: the second ends at 1.75 s.
    crowd(b, rng, 0.0, dur, 1.0, [dur](double t) { return gate(t, dur, 0.12, 0.6); });
    air_horn(b, 0.15, 0.7, 0.35);
    air_horn(b, 0.95, 0.8, 0.35);
    return b;
}

Buffer final_whistle(Rng& rng) {
    Buffer b = silence(2.0);
    whistle(b, rng, 0.0, 0.32);
    whistle(b, rng, 0.45, 0.32);
    // The long blast ends at 1.9 s, leaving 0.1 s of silence.
    whistle(b, rng, 0.9, 1.0);
    return b;
}

Buffer post_clang(Rng& rng) {
    Buffer b = silence(1.2);
    // Free-bar modes of a metal tube; the slightly detuned twin makes it beat.
    constexpr Partial post[] = {{1.0, 1.0, 0.5},   {1.004, 0.5, 0.6}, {2.756, 0.7, 0.3},
                                {5.404, 0.5, 0.15}, {8.933, 0.3, 0.08}};
    // The twin at 1.004 sits about 2.08 Hz above 520 Hz, which sets the beat rate.
    strike(b, 0.0, 1.2, 520.0, 0.5, post);
    burst(b, rng, 0.0, Shape::high, 2000.0, 0.7, 0.4, 0.004);
    thump(b, 0.0, 120.0, 70.0, 0.02, 0.04, 0.3);
    return b;
}

Buffer net_swish(Rng& rng) {
    const double dur = 0.7;
    Buffer b = silence(dur);
    thump(b, 0.0, 110.0, 60.0, 0.02, 0.05, 0.4);
    // The band centre rises from 1500 Hz to 5000 Hz at mid-sound and falls back. The level eases
    // in over 0.12 s and then decays with a 0.18 s time constant.
    noise(
        b, rng, 0.0, dur, Shape::band, [dur](double t) { return 1500.0 + 3500.0 * std::sin(kPi * t / dur); }, 1.2,
        [dur](double t) { return gate(t, dur, 0.0, 0.1) * smoothstep(t / 0.12) * std::exp(-std::max(0.0, t - 0.12) / 0.18); });
    return b;
}

Buffer applause(Rng& rng) {
    const double dur = 1.8;
    const double body = dur - 0.1;  // leave room for the last clap to ring out
    Buffer b = silence(dur);
    // Claps arrive as a Poisson stream; each hand pair has its own resonance.
    for (double t = 0.0; t < body; t += -std::log(1.0 - rng.unit()) / 80.0) {
        const double level = gate(t, body, 0.2, 0.7) * rng.uniform(0.4, 1.0);
        burst(b, rng, t, Shape::band, rng.uniform(700.0, 2600.0), 1.4, level, rng.uniform(0.005, 0.011));
    }
    return b;
}

Buffer page_turn(Rng& rng) {
    Buffer b = silence(0.7);
    // Paper hiss is crackly: a high band chopped by fast random flutter.
    Drift flutter(rng, 70.0);
    // |Drift| at 70 Hz chops the hiss into crackle. The sin² hump is zero at 0 s and 0.55 s and
    // peaks at 0.275 s.
    noise(b, rng, 0.0, 0.55, Shape::high, 2500.0, 0.7, [&](double t) {
        const double hump = std::pow(std::sin(kPi * t / 0.55), 2.0);
        return 1.2 * hump * std::abs(flutter.next());
    });
    // 20 ticks fall at random times between 0.03 s and 0.5 s.
    for (int i = 0; i < 20; ++i)
        burst(b, rng, rng.uniform(0.03, 0.5), Shape::band, rng.uniform(3000.0, 6000.0), 2.0, rng.uniform(0.15, 0.4), 0.0015);
    // The sheet settling.
    noise(b, rng, 0.48, 0.2, Shape::low, 900.0, 0.7,
          [](double t) { return 0.9 * std::min(1.0, t / 0.004) * std::exp(-t / 0.025); });
    return b;
}

// Two blade hits 50 ms apart, each a noise burst plus a struck body. Then, from 0.1 s to 0.24 s, a
// motor saw rises from 170 Hz to 230 Hz through a band-pass.
void shutter(Buffer& b, Rng& rng, double at) {
    constexpr Partial blade[] = {{1.0, 1.0, 0.010}, {2.3, 0.5, 0.005}};
    burst(b, rng, at, Shape::band, 3500.0, 1.5, 1.0, 0.003);
    strike(b, at, 0.08, 1250.0, 0.35, blade);
    burst(b, rng, at + 0.05, Shape::band, 2800.0, 1.5, 0.7, 0.003);
    strike(b, at + 0.05, 0.08, 1050.0, 0.25, blade);
    // Film-advance motor winding up.
    Saw motor;
    Biquad hum(Shape::band, 600.0, 1.5);
    mix(b, at + 0.1, 0.14,
        [&](double t) { return 0.35 * gate(t, 0.14, 0.02, 0.04) * hum.process(motor.step(170.0 + 60.0 * t / 0.14)); });
}

Buffer camera_clicks(Rng& rng) {
    Buffer b = silence(1.0);
    // The last shutter starts at 0.62 s and its motor ends at 0.86 s, inside the 1 s buffer.
    for (const double at : {0.0, 0.38, 0.62}) shutter(b, rng, at);
    return b;
}

Buffer typewriter(Rng& rng) {
    Buffer b = silence(1.1);
    for (const double at : {0.0, 0.11, 0.19, 0.33, 0.41, 0.52, 0.60, 0.69}) {
        burst(b, rng, at, Shape::band, 2600.0, 2.0, rng.uniform(0.7, 1.0), 0.004);
        thump(b, at, 320.0, 180.0, 0.01, 0.012, 0.3);  // platen
    }
    // The bell runs from 0.8 s to the end of the 1.1 s buffer.
    strike(b, 0.8, 0.3, 2350.0, 0.4, kSmallBell);  // end-of-line bell
    return b;
}

Buffer cash_register(Rng& rng) {
    Buffer b = silence(1.1);
    for (const double at : {0.0, 0.07}) {
        burst(b, rng, at, Shape::band, 2000.0, 1.5, 0.8, 0.005);
        thump(b, at, 260.0, 150.0, 0.01, 0.015, 0.3);
    }
    Drift rattle(rng, 40.0);
    noise(b, rng, 0.12, 0.35, Shape::low, 700.0, 0.8,
          [&](double t) { return 0.3 * gate(t, 0.35, 0.05, 0.15) * (0.6 + 0.4 * rattle.next()); });
    // MIDI 100 is about 2637 Hz. With kChime, the 4.07 and 5.4 partials exceed the ceiling and are
    // dropped, leaving three.
    strike(b, 0.16, 0.94, hz(100), 0.4, kChime);
    strike(b, 0.16, 0.94, hz(103), 0.3, kChime);
    return b;
}

Buffer wedding_bells(Rng&) {
    const double dur = 2.0;
    Buffer b = silence(dur);
    constexpr int peal[] = {79, 77, 76, 74, 72};  // ringing down the scale
    // Five strikes 0.3 s apart, each ringing until the end of the buffer.
    for (int i = 0; i < 5; ++i) {
        const double at = 0.3 * i;
        strike(b, at, dur - at, hz(peal[i]), 0.25, kChurchBell);
    }
    return b;
}

Buffer baby_rattle(Rng& rng) {
    Buffer b = silence(0.9);
    constexpr Partial shell[] = {{1.0, 1.0, 0.02}, {2.1, 0.4, 0.01}};
    constexpr Partial bead[] = {{1.0, 1.0, 0.004}, {1.7, 0.5, 0.002}};
    for (const double shake : {0.0, 0.3, 0.58}) {
        strike(b, shake, 0.15, 650.0, 0.25, shell);
        // Beads bunch up right after the turn of the wrist.
        for (int i = 0; i < 16; ++i) {
            // The power 1.7 pushes bead times toward the start of each shake. For example, u = 0.5
            // gives about 0.3078 × 0.09 ≈ 0.028 s.
            const double at = shake + 0.09 * std::pow(rng.unit(), 1.7);
            strike(b, at, 0.03, rng.uniform(2600.0, 4800.0), rng.uniform(0.15, 0.35), bead);
            burst(b, rng, at, Shape::high, 4500.0, 0.7, 0.2, 0.0012);
        }
    }
    return b;
}

Buffer heartbeat(Rng& rng) {
    Buffer b = silence(1.6);
    // The two beats are 0.8 s apart, with the dub 0.24 s after each lub.
    for (const double at : {0.05, 0.85}) {
        thump(b, at, 80.0, 48.0, 0.03, 0.07, 1.0);          // lub
        thump(b, at + 0.24, 95.0, 55.0, 0.025, 0.055, 0.75);  // dub
        // A soft thud on each beat so it still reads on small speakers.
        burst(b, rng, at, Shape::low, 400.0, 0.7, 0.6, 0.012);
        burst(b, rng, at + 0.24, Shape::low, 450.0, 0.7, 0.45, 0.01);
    }
    return b;
}

Buffer tv_jingle(Rng&) {
    Buffer b = silence(1.4);
    constexpr Step melody[] = {{77, 0.0, 0.12},  {81, 0.12, 0.12}, {84, 0.24, 0.24}, {82, 0.5, 0.12},
                               {81, 0.62, 0.12}, {77, 0.74, 0.12}, {84, 0.9, 0.5}};
    for (const Step& s : melody) note(b, s.at, s.len, hz(s.midi), 0.3, kSquare);
    const Timbre bass{.partials = {1.0, 0.5, 0.2}, .attack = 0.005, .release = 0.08, .decay = 0.3};
    constexpr Step line[] = {{53, 0.0, 0.45}, {48, 0.5, 0.38}, {53, 0.9, 0.5}};
    for (const Step& s : line) note(b, s.at, s.len, hz(s.midi), 0.35, bass);
    // A faint high MIDI 96 tone doubles the last melody note.
    note(b, 0.9, 0.5, hz(96), 0.08, Timbre{.partials = {1.0}, .attack = 0.01, .release = 0.2, .decay = 0.3});
    return b;
}

Buffer success_jingle(Rng&) {
    Buffer b = silence(0.8);
    constexpr int run[] = {79, 83, 86};
    for (int i = 0; i < 3; ++i) strike(b, 0.08 * i, 0.3, hz(run[i]), 0.35, kMarimba);
    // Two notes one octave apart, both with longer decays.
    strike(b, 0.26, 0.54, hz(91), 0.4, kMarimbaLong);
    strike(b, 0.26, 0.54, hz(79), 0.2, kMarimbaLong);
    return b;
}

Buffer sad_trombone(Rng&) {
    Buffer b = silence(2.0);
    // Four notes, each a semitone lower; only the last, longer one has vibrato.
    trombone(b, 0.0, 0.38, hz(58), 0.0);
    trombone(b, 0.42, 0.38, hz(57), 0.0);
    trombone(b, 0.84, 0.38, hz(56), 0.0);
    trombone(b, 1.26, 0.7, hz(55), 0.025);
    return b;
}

Buffer telephone(Rng&) {
    Buffer b = silence(1.4);
    // An electromechanical bell: the clapper hits two small bells in turn.
    for (const double ring : {0.0, 0.6})
        for (int k = 0; k < 11; ++k) strike(b, ring + 0.045 * k, 0.3, k % 2 ? 1480.0 : 1245.0, 0.5, kSmallBell);
    return b;
}

Buffer coin_drop(Rng& rng) {
    Buffer b = silence(1.1);
    constexpr Partial coin[] = {{1.0, 1.0, 0.09}, {1.47, 0.6, 0.07}, {2.09, 0.4, 0.05}, {2.6, 0.3, 0.04}};
    constexpr Partial spin[] = {{1.0, 1.0, 0.02}, {1.47, 0.6, 0.015}, {2.09, 0.4, 0.01}};
    double at = 0.0, gap = 0.24, level = 1.0;
    // Bounces shrink geometrically until the coin settles into a spin.
    for (; gap > 0.03; at += gap, gap *= 0.68, level *= 0.8)
        strike(b, at, 0.3, 3150.0 * rng.uniform(0.995, 1.005), 0.4 * level, coin);
    // Starting from a level of about 0.262, 0.85ⁿ drops below 0.02 after 16 taps. That happens
    // before at reaches 0.95, so the level test is what ends the spin.
    for (gap = 0.03; level > 0.02 && at < 0.95; at += gap, gap *= 0.9, level *= 0.85)
        strike(b, at, 0.08, 3150.0, 0.4 * level, spin);
    return b;
}

Buffer stadium_chime(Rng&) {
    Buffer b = silence(1.4);
    // Fundamental plus fourth harmonic, with tremolo that reaches full depth after 0.2 s.
    const Timbre vibraphone{.partials = {1.0, 0.0, 0.0, 0.25}, .attack = 0.003, .release = 0.1, .decay = 0.7, .tremolo = 0.3};
    constexpr int dings[] = {79, 76, 72};
    for (int i = 0; i < 3; ++i) note(b, 0.35 * i, 1.4 - 0.35 * i, hz(dings[i]), 0.45, vibraphone);
    return b;
}

// ---------------------------------------------------------------------------

struct Sound {
    // The output name, which also seeds the sound's Rng.
    const char* file;
    const char* description;
    // Receives the Rng seeded from file. Every draw in the sound comes from it.
    Buffer (*make)(Rng&);
};

// main writes these in order. A repeated file name would overwrite the earlier file.
constexpr Sound kSounds[] = {
    {"sound2.wav", "start-up jingle: rising major arpeggio", startup_jingle},
    {"whistleshort.wav", "referee whistle, short trill", whistle_short},
    {"klick.wav", "UI click", click},
    {"schuss.wav", "shot: heavy thump with noise burst", shot},
    {"injured.wav", "injury groan, falling low voice", groan},
    {"musik_ein.wav", "music on: two rising notes", music_on},
    {"musik_aus.wav", "music off: two falling notes", music_off},
    {"cas.wav", "casino chime: three bright dings", casino_chime},
    {"national.wav", "anthem-like brass fanfare", anthem_fanfare},
    {"9.wav", "goal: roaring crowd with air horns", goal_cheer},
    {"10.wav", "final whistle: short, short, long", final_whistle},
    {"11.wav", "cash register: clack, drawer, ching", cash_register},
    {"12.wav", "coin dropped on a table", coin_drop},
    {"13.wav", "applause", applause},
    {"14.wav", "crowd 'ooh' after a near miss", crowd_ooh},
    {"15.wav", "crowd cheer swelling up", crowd_cheer},
    {"16.wav", "pass: light side-foot kick", pass},
    {"18.wav", "heartbeat: two lub-dubs", heartbeat},
    {"19.wav", "press photographers' camera clicks", camera_clicks},
    {"20.wav", "success jingle: marimba run", success_jingle},
    {"21.wav", "wedding bells: descending peal", wedding_bells},
    {"22.wav", "ball in the net: swish", net_swish},
    {"23.wav", "newspaper page turn", page_turn},
    {"24.wav", "typewriter ticks with carriage bell", typewriter},
    {"25.wav", "telephone ringing twice", telephone},
    {"26.wav", "sad trombone: falling wah-wah", sad_trombone},
    {"27.wav", "stadium announcement chime: ding-dong-ding", stadium_chime},
    {"28.wav", "baby rattle", baby_rattle},
    {"29.wav", "TV programme jingle", tv_jingle},
    {"30.wav", "ball hits the post: metallic clang", post_clang},
};

// Fades the edges so playback never starts or stops on a step, then scales
// the loudest sample to the common peak level.
std::vector<std::int16_t> finish(Buffer b) {
    // 0.002 s and 0.008 s come to 44 and 176 samples, capped at the buffer length.
    const std::size_t in = std::min(b.size(), samples(kFadeIn));
    const std::size_t out = std::min(b.size(), samples(kFadeOut));
    // A raised-cosine ramp that takes the first sample to exactly 0.
    for (std::size_t i = 0; i < in; ++i) b[i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(in));
    // Mirrors the fade-in from the end, so the last sample becomes 0.
    for (std::size_t i = 0; i < out; ++i)
        b[b.size() - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(out));

    double peak = 0.0;
    for (const double x : b) peak = std::max(peak, std::abs(x));
    // An all-zero buffer gets scale 0, which avoids dividing by zero and writes silence.
    const double scale = peak > 0.0 ? kPeak / peak : 0.0;

    std::vector<std::int16_t> pcm;
    pcm.reserve(b.size());
    // The loudest sample lands at about 0.708 × 32767 ≈ 23197. The clamp keeps every value within
    // int16.
    for (const double x : b) pcm.push_back(static_cast<std::int16_t>(std::clamp(std::lround(x * scale * 32767.0), -32768L, 32767L)));
    return pcm;
}

// Builds the 44-byte PCM header, then the samples, in memory and writes them in one go. data_bytes
// is two bytes per sample.
bool write_wav(const std::filesystem::path& path, const std::vector<std::int16_t>& pcm) {
    constexpr std::uint32_t kChannels = 1;
    constexpr std::uint32_t kBits = 16;
    const auto data_bytes = static_cast<std::uint32_t>(pcm.size() * sizeof(std::int16_t));

    std::string bytes;
    bytes.reserve(44 + data_bytes);
    // Emits width bytes low-order first, so the file is little-endian on any host.
    auto put = [&](std::uint32_t v, int width) {
        for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
    };
    bytes += "RIFF";
    // The RIFF size counts everything after its own 8-byte header: 4 for WAVE, 24 for the fmt
    // chunk, 8 for the data header, plus the data.
    put(36 + data_bytes, 4);
    bytes += "WAVEfmt ";
    put(16, 4);  // fmt chunk size
    put(1, 2);   // PCM
    put(kChannels, 2);
    put(kRate, 4);
    // 22050 × 1 × 16 / 8 = 44100 bytes per second.
    put(kRate * kChannels * kBits / 8, 4);  // byte rate
    put(kChannels * kBits / 8, 2);          // block align
    put(kBits, 2);
    bytes += "data";
    put(data_bytes, 4);
    // The uint16 cast keeps the two's-complement bits, so negative samples are emitted correctly.
    for (const std::int16_t s : pcm) put(static_cast<std::uint16_t>(s), 2);

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // A failed open, write or close leaves the fail state set, so one check covers all three.
    return !file.fail();
}

}  // namespace

// Returns 2 on a usage error and 1 on a directory or write error. It stops at the first failed
// file, and files already written stay in place.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << (argc > 0 ? argv[0] : "gen_sounds") << " <output-folder>\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    // An existing directory is not an error here; only a real failure sets ec.
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::cerr << "gen_sounds: cannot create " << dir.string() << ": " << ec.message() << '\n';
        return 1;
    }
    for (const Sound& s : kSounds) {
        // Each sound gets a fresh Rng, so no sound's draws affect another's.
        Rng rng(seed_for(s.file));
        const std::filesystem::path path = dir / s.file;
        if (!write_wav(path, finish(s.make(rng)))) {
            std::cerr << "gen_sounds: cannot write " << path.string() << '\n';
            return 1;
        }
    }
    return 0;
}
