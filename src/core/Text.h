#pragma once
// The number and text rules every screen relies on. Screens keep numbers as
// decimal text and convert on every read, so these few functions decide how
// the whole game rounds, parses and prints.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ks {

// Numeric prefix of a text: blanks anywhere are ignored, an empty text or one
// that does not start with a number gives 0 (" 17 " -> 17, "-700 " -> -700,
// "12abc" -> 12, "abc" -> 0).
double val(std::string_view s);

// A number the player typed, read strictly: blanks around it, an optional
// sign, digits, optionally a point and more digits. Anything else (an empty
// box, "nan", "inf", hex, an exponent, "12abc") is not a number, and neither
// is a value too large to be finite. Never throws.
std::optional<double> typedNumber(std::string_view s);

// Round half to even, saturating at the type's range instead of failing.
int16_t CInt(double x);
int32_t CLng(double x);
double roundHalfEven(double x);

// Whole part rounding down (Int) and towards zero (Fix).
double Int(double x);
double Fix(double x);

// Saturating 16-bit arithmetic for the screens' whole-number variables.
int16_t sat16(double x);
// The same for sums of money that outgrow 32 bits: round half to even,
// saturating at the 64-bit range, 0 for a value that is not a number.
int64_t sat64(double x);
// a + b, saturating at the 64-bit range instead of overflowing.
int64_t add64(int64_t a, int64_t b);

// A caption's number where code needs an `int`: the whole part (rounded
// down), held within the 32-bit range first, since a number from a file can
// be anything; not a number gives 0.
int32_t clampedInt(double x);

// Decimal text of a number for captions: "17", "-3", "0.5"; up to 15
// significant digits, no leading or trailing blanks.
std::string str(double x);
inline std::string str(int x) { return std::to_string(x); }
inline std::string str(int16_t x) { return std::to_string(x); }
inline std::string str(int64_t x) { return std::to_string(x); }

// A number as the saved game writes it: a blank unless negative, the digits,
// one trailing blank (" 17 ", " 0 ", "-700 ").
std::string saveNum(double x);

// Text helpers.
std::string trim(std::string_view s);
// Removes control characters (line breaks above all) from text the player types.
std::string stripControl(std::string_view s);

} // namespace ks
