/*
 * Parses and prints numbers by the game's rules. val reads a lenient numeric prefix and
 * typedNumber a strict whole entry, both through from_chars. The CInt, CLng, sat and clamp
 * functions round with nearbyint, half to even in the default rounding mode, then saturate. str
 * and saveNum print up to 15 significant digits.
 */
#include "core/Text.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <charconv>
#include <limits>

namespace ks {

double val(std::string_view s) {
    // Blanks, tabs and line breaks are ignored anywhere, as the game's saved
    // numbers carry a leading and a trailing blank.
    std::string t;
    t.reserve(s.size());
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') t.push_back(c);
    auto digit = [&](size_t k) { return k < t.size() && std::isdigit(static_cast<unsigned char>(t[k])); };
    size_t i = 0;
    std::string num;
    // The sign is copied ahead, and any stays false until a digit shows before or after the point,
    // so "+", "." or "-." give 0.
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) num.push_back(t[i++]);
    bool any = false;
    while (digit(i)) { num.push_back(t[i++]); any = true; }
    if (i < t.size() && t[i] == '.') {
        num.push_back(t[i++]);
        while (digit(i)) { num.push_back(t[i++]); any = true; }
    }
    if (!any) return 0.0;
    // A 'd' or 'D' marker is read as 'e' and is kept only when digits follow, so "12e" reads as
    // 12.
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
        size_t j = i + 1;
        std::string ex = "e";
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ex.push_back(t[j++]);
        if (digit(j)) {
            while (digit(j)) ex.push_back(t[j++]);
            num += ex;
        }
    }
    // from_chars, unlike strtod, ignores the locale the toolkit may set.
    const char* b = num.c_str();
    // from_chars accepts a leading minus but not a plus, so a plus is stepped over.
    if (*b == '+') ++b;
    double v = 0;
    auto res = std::from_chars(b, num.c_str() + num.size(), v);
    // from_chars leaves v unchanged when the value is out of range, so the size is judged here
    // instead.
    if (res.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: the decimal exponent of the
        // first significant digit tells which.
        const size_t e = num.find('e');
        const std::string mantissa = num.substr(0, e);
        long exp10 = 0;
        if (e != std::string::npos) {
            size_t k = e + 1;
            bool negative = k < num.size() && num[k] == '-';
            if (k < num.size() && (num[k] == '-' || num[k] == '+')) ++k;
            // Exponent digits stop growing at 100000, so a very long exponent cannot overflow a
            // long.
            for (; k < num.size(); ++k) exp10 = std::min(exp10 * 10 + (num[k] - '0'), 100000L);
            if (negative) exp10 = -exp10;
        }
        const size_t point = mantissa.find('.');
        const size_t first = mantissa.find_first_of("123456789");
        const size_t intEnd = point == std::string::npos ? mantissa.size() : point;
        // The power of ten of the first nonzero digit: "123.4" gives 2; for "0.005", first is 4
        // and intEnd is 1, giving -3.
        const long digitExp = first < intEnd ? static_cast<long>(intEnd - first) - 1 : -static_cast<long>(first - intEnd);
        // "1e400" sums to 400 and becomes the largest double, signed like the text; "0.001e-400"
        // sums to -403 and becomes 0.
        const bool tiny = digitExp + exp10 < 0;
        const double huge = std::numeric_limits<double>::max();
        v = tiny ? 0.0 : (*b == '-') ? -huge : huge;
    }
    return v;
}

std::optional<double> typedNumber(std::string_view s) {
    std::string t = trim(s);
    auto digit = [&](size_t k) { return k < t.size() && std::isdigit(static_cast<unsigned char>(t[k])); };
    size_t i = 0;
    // Digits are read from after the sign, and the minus is applied at the end.
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t first = i;
    while (digit(i)) ++i;
    if (i == first) return std::nullopt;
    if (i < t.size() && t[i] == '.') {
        size_t point = ++i;
        while (digit(i)) ++i;
        // A point needs digits after it, so "5." is refused; ".5" already failed for lacking
        // digits before the point.
        if (i == point) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    double v = 0;
    auto res = std::from_chars(t.data() + first, t.data() + t.size(), v);
    // A value beyond a double's range comes back as result_out_of_range and gives nullopt.
    if (res.ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    return t[0] == '-' ? -v : v;
}

double roundHalfEven(double x) { return std::nearbyint(x); }

int16_t CInt(double x) {
    double r = roundHalfEven(x);
    // nearbyint keeps NaN, which becomes 0; infinities fall to the clamps below.
    if (std::isnan(r)) return 0;
    if (r > 32767) return 32767;
    if (r < -32768) return -32768;
    return static_cast<int16_t>(r);
}

int32_t CLng(double x) {
    double r = roundHalfEven(x);
    if (std::isnan(r)) return 0;
    if (r > 2147483647.0) return 2147483647;
    if (r < -2147483648.0) return -2147483647 - 1;
    return static_cast<int32_t>(r);
}

double Int(double x) { return std::floor(x); }
double Fix(double x) { return std::trunc(x); }

int16_t sat16(double x) { return CInt(x); }

int64_t sat64(double x) {
    double r = roundHalfEven(x);
    if (std::isnan(r)) return 0;
    // 2^63 is exact in a double; anything at or beyond it does not fit.
    if (r >= 9223372036854775808.0) return INT64_MAX;
    // -2^63 itself fits, so only values below it saturate.
    if (r < -9223372036854775808.0) return INT64_MIN;
    return static_cast<int64_t>(r);
}

int64_t add64(int64_t a, int64_t b) {
    int64_t sum = 0;
    // An overflowing sum has the sign of b, since a positive b can only push upward.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT64_MAX : INT64_MIN;
    return sum;
}

int32_t clampedInt(double x) {
    if (std::isnan(x)) return 0;
    // The floor comes first, so -0.5 gives -1; infinities clamp to the range ends.
    return static_cast<int32_t>(std::clamp(std::floor(x), -2147483648.0, 2147483647.0));
}

std::string str(double x) {
    // Zero and NaN both print "0", so negative zero never prints as "-0".
    if (std::isnan(x) || x == 0) return "0";
    char buf[64];
    // Up to 15 significant digits: 0.1 prints "0.1", 1e20 prints "1e+20".
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
    std::string s(buf, res.ptr);
    // Whole values print without exponent as long as they fit 15 digits.
    if (s.find('e') != std::string::npos && std::fabs(x) < 1e15 && std::fabs(x) >= 1) {
        // 999999999999999.9 rounds to 1e+15 at 15 digits and is printed again as
        // "1000000000000000".
        res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 0);
        s.assign(buf, res.ptr);
    }
    return s;
}

std::string saveNum(double x) {
    // A negative number's minus takes the place of the leading blank, as in "-700 ".
    if (x < 0) return str(x) + " ";
    return " " + str(x) + " ";
}

std::string trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return std::string(s.substr(b, e - b));
}

std::string stripControl(std::string_view s) {
    std::string out;
    for (char c : s) {
        unsigned char u = static_cast<unsigned char>(c);
        // Bytes below 0x20 and DEL go; bytes 0x80 and up, the parts of UTF-8 characters, stay.
        if (u < 0x20 || u == 0x7f) continue;
        out.push_back(c);
    }
    return out;
}

} // namespace ks
