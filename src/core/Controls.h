#pragma once
// The values a screen's controls show. Screens are records of these, so the
// game state is exactly what the player could read off the screens; the Qt
// view only draws them. Controls compare by value, member by member, so a
// record can compare as its declaration stands (see Screen).

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/Text.h"

namespace ks {

// A text field that may carry a change hook. A few fields of the game react to
// every write, whoever makes it (the fortune recomputes the career score, the
// match score picks a picture), so the hook lives in the field itself and
// writers do nothing special.
class HookedText {
public:
    HookedText() = default;
    HookedText(const char* s) : v_(s) {}
    HookedText(std::string s) : v_(std::move(s)) {}
    HookedText(const HookedText& o) : v_(o.v_) {}
    // Copying a value between fields copies the text only; each field keeps
    // its own hook and runs it.
    HookedText& operator=(const HookedText& o) { return set(o.v_); }
    HookedText& operator=(std::string s) { return set(std::move(s)); }
    HookedText& operator=(const char* s) { return set(std::string(s)); }
    HookedText& operator=(std::string_view s) { return set(std::string(s)); }

    operator const std::string&() const { return v_; }
    const std::string& str() const { return v_; }
    const char* c_str() const { return v_.c_str(); }
    bool empty() const { return v_.empty(); }
    // The number the text holds, as the game reads numbers from captions.
    double num() const { return val(v_); }

    friend bool operator==(const HookedText& a, const char* b) { return a.v_ == b; }
    friend bool operator==(const HookedText& a, const std::string& b) { return a.v_ == b; }
    friend bool operator==(const HookedText& a, const HookedText& b) { return a.v_ == b.v_; }
    friend std::ostream& operator<<(std::ostream& os, const HookedText& t) { return os << t.v_; }
    friend std::string operator+(const HookedText& a, std::string_view b) { return a.v_ + std::string(b); }
    friend std::string operator+(std::string_view a, const HookedText& b) { return std::string(a) + b.v_; }

    void setHook(std::function<void()> h) { hook_ = std::move(h); }

private:
    HookedText& set(std::string s) {
        v_ = std::move(s);
        if (hook_) hook_();
        return *this;
    }
    std::string v_;
    std::function<void()> hook_;
};

// A whole-number value whose hook runs only when the value really changes,
// the way a check box runs its click handler when code sets another value.
class HookedInt {
public:
    HookedInt(int v = 0) : v_(v) {}
    HookedInt(const HookedInt& o) : v_(o.v_) {}
    HookedInt& operator=(const HookedInt& o) { return set(o.v_); }
    HookedInt& operator=(int v) { return set(v); }
    operator int() const { return v_; }
    void setHook(std::function<void()> h) { hook_ = std::move(h); }

private:
    HookedInt& set(int v) {
        bool changed = v != v_;
        v_ = v;
        if (changed && hook_) hook_();
        return *this;
    }
    int v_;
    std::function<void()> hook_;
};

struct Label {
    HookedText Caption;
    bool Visible = true;
    bool Enabled = true;

    bool operator==(const Label&) const = default;
};

struct Button {
    HookedText Caption;
    bool Visible = true;
    bool Enabled = true;

    bool operator==(const Button&) const = default;
};

struct Frame {
    HookedText Caption;
    bool Visible = true;
    bool Enabled = true;

    bool operator==(const Frame&) const = default;
};

struct CheckBox {
    HookedText Caption;
    HookedInt Value = 0; // 0 unchecked, 1 checked
    bool Visible = true;
    bool Enabled = true;

    bool operator==(const CheckBox&) const = default;
};

struct OptionButton {
    HookedText Caption;
    bool Value = false;
    bool Visible = true;
    bool Enabled = true;

    bool operator==(const OptionButton&) const = default;
};

struct TextBox {
    HookedText Text;
    bool Visible = true;
    bool Enabled = true;
    bool Locked = false;

    bool operator==(const TextBox&) const = default;
};

// An ordered list of text items. Reading at or past the end gives "",
// replacing at the count appends, and the list never sorts itself.
struct ListBox {
    std::vector<std::string> items;
    int ListIndex = -1;
    bool Visible = true;
    bool Enabled = true;

    void Clear() { items.clear(); ListIndex = -1; }
    void AddItem(std::string s) { items.push_back(std::move(s)); }
    int ListCount() const { return static_cast<int>(items.size()); }
    std::string List(int i) const {
        return (i >= 0 && i < ListCount()) ? items[static_cast<size_t>(i)] : std::string();
    }
    void SetList(int i, std::string s) {
        if (i < 0) return;
        if (i < ListCount()) items[static_cast<size_t>(i)] = std::move(s);
        else if (i == ListCount()) items.push_back(std::move(s));
    }
    void RemoveItem(int i) {
        if (i >= 0 && i < ListCount()) items.erase(items.begin() + i);
    }

    bool operator==(const ListBox&) const = default;
};

struct ComboBox : ListBox {
    HookedText Text;

    bool operator==(const ComboBox&) const = default;
};

struct ProgressBar {
    double Value = 0;
    double Min = 0;
    double Max = 100;
    bool Visible = true;

    bool operator==(const ProgressBar&) const = default;
};

struct Slider {
    int Value = 0;
    int Min = 0;
    int Max = 10;
    bool Visible = true;
    bool Enabled = true;

    bool operator==(const Slider&) const = default;
};

struct UpDown {
    int Value = 0;
    int Min = 0;
    int Max = 10;
    bool Visible = true;
    bool Enabled = true;

    bool operator==(const UpDown&) const = default;
};

// A picture from an image list by number (0 = no picture).
struct Picture {
    std::string list;
    int number = 0;
    bool Visible = true;
    bool Enabled = true;

    bool operator==(const Picture&) const = default;
};

struct Timer {
    bool Enabled = false;
    int Interval = 0; // milliseconds

    bool operator==(const Timer&) const = default;
};

struct MenuItem {
    HookedText Caption;
    bool Enabled = true;
    bool Checked = false;
    bool Visible = true;

    bool operator==(const MenuItem&) const = default;
};

// A variable of no fixed type: never assigned, a number, or a text.
class Variant {
public:
    Variant() = default;
    Variant(double d) : v_(d) {}
    Variant(int i) : v_(static_cast<double>(i)) {}
    Variant(std::string s) : v_(std::move(s)) {}
    Variant(const char* s) : v_(std::string(s)) {}

    bool isEmpty() const { return std::holds_alternative<std::monostate>(v_); }
    bool isNumber() const { return std::holds_alternative<double>(v_); }
    bool isText() const { return std::holds_alternative<std::string>(v_); }
    // As a number: empty is 0, a text is read as the game reads numbers.
    double num() const {
        if (auto d = std::get_if<double>(&v_)) return *d;
        if (auto s = std::get_if<std::string>(&v_)) return val(*s);
        return 0;
    }
    // As text: empty is "", a number is its decimal text.
    std::string text() const {
        if (auto d = std::get_if<double>(&v_)) return ks::str(*d);
        if (auto s = std::get_if<std::string>(&v_)) return *s;
        return {};
    }

    bool operator==(const Variant&) const = default;

private:
    std::variant<std::monostate, double, std::string> v_;
};

} // namespace ks
