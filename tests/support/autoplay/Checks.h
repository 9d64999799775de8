#pragma once
// Where the automatic player's broken invariants go: a test turns each one
// into a failure, the soak under bench/ counts and prints them. No GoogleTest
// here, so both can link the player.

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace ks::autoplay {

class Checks {
public:
    std::function<void(const std::string&)> onFailure;
    // Prefixed to every message: which career, season and week.
    std::string where;
    int failures = 0;

    bool that(bool ok, std::string_view what) {
        if (!ok) fail(std::string(what));
        return ok;
    }
    template <class A, class B> bool eq(const A& a, const B& b, std::string_view what) {
        if (a == b) return true;
        std::ostringstream os;
        os << what << ": " << a << " where " << b << " was expected";
        fail(os.str());
        return false;
    }
    template <class A, class B> bool ge(const A& a, const B& b, std::string_view what) {
        if (a >= b) return true;
        std::ostringstream os;
        os << what << ": " << a << " is below " << b;
        fail(os.str());
        return false;
    }
    template <class A, class B> bool le(const A& a, const B& b, std::string_view what) {
        if (a <= b) return true;
        std::ostringstream os;
        os << what << ": " << a << " is above " << b;
        fail(os.str());
        return false;
    }
    void fail(const std::string& message) {
        ++failures;
        if (onFailure) onFailure(where.empty() ? message : where + ": " + message);
    }
};

} // namespace ks::autoplay
