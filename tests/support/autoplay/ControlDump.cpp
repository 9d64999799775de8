/*
 * Turns a screen into text, one line per control in the form "screen.control: what it shows", so
 * that two screens can be compared line by line. DumpControls tries the known screen types one
 * after another with dynamic_cast, and the first type that matches writes its controls into a
 * Dump. Dump formats each control through the shows overloads and reduces a hidden control to the
 * single word "hidden". FirstDifference then names the first pair of lines where two dumps part.
 */
#include "support/autoplay/ControlDump.h"

#include <array>
#include <sstream>

#include "chance/HZ.h"
#include "chance/action.h"
#include "chance/erg.h"
#include "life/Form5.h"
#include "life/Form6.h"
#include "life/Form7.h"
#include "life/Tor.h"
#include "life/depot.h"
#include "life/ferns.h"
#include "life/frmcasino.h"
#include "life/geldpunkt.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "season/Form8.h"
#include "season/national.h"
#include "season/saison.h"
#include "season/titel.h"
#include "season/wm.h"
#include "shell/Formstart.h"
#include "shell/frmMDI.h"
#include "shell/sound.h"
#include "shell/start.h"
#include "state/Form3.h"
#include "state/Form4.h"

namespace ks::autoplay {

namespace {

// Seventeen significant digits print every double so that it reads back as the same value, so two
// numbers print alike only when they are equal; 0.1 prints as 0.10000000000000001.
std::string number(double v) {
    std::ostringstream os;
    os.precision(17);
    os << v;
    return os.str();
}
std::string quoted(const std::string& s) { return "\"" + s + "\""; }
// Items are joined with "|" and followed by the selected index; items {"a","b"} with ListIndex 1
// give "[a|b] at 1".
std::string items(const ListBox& l) {
    std::string s = "[";
    for (size_t i = 0; i < l.items.size(); ++i) s += (i ? "|" : "") + l.items[i];
    return s + "] at " + std::to_string(l.ListIndex);
}
// A value of 5 on a control running from 0 to 10 reads "5 in 0..10".
std::string range(double v, double lo, double hi) { return number(v) + " in " + number(lo) + ".." + number(hi); }

// What a control shows and takes, without its shown and enabled flags.
std::string shows(const Label& c) { return quoted(c.Caption); }
std::string shows(const Button& c) { return quoted(c.Caption); }
std::string shows(const Frame& c) { return quoted(c.Caption); }
// The value is cast to int so that it prints as a number whatever type Value has.
std::string shows(const CheckBox& c) { return quoted(c.Caption) + " value " + std::to_string(int(c.Value)); }
std::string shows(const OptionButton& c) { return quoted(c.Caption) + (c.Value ? " chosen" : " not chosen"); }
std::string shows(const TextBox& c) { return quoted(c.Text) + (c.Locked ? " locked" : ""); }
std::string shows(const ListBox& c) { return items(c); }
std::string shows(const ComboBox& c) { return quoted(c.Text) + " " + items(c); }
std::string shows(const ProgressBar& c) { return range(c.Value, c.Min, c.Max); }
std::string shows(const Slider& c) { return range(c.Value, c.Min, c.Max); }
std::string shows(const UpDown& c) { return range(c.Value, c.Min, c.Max); }
std::string shows(const Picture& c) { return c.list + " " + std::to_string(c.number); }
// A timer's Enabled flag already appears here as running or stopped, which is why put does not
// append enabled or disabled for a Timer.
std::string shows(const Timer& c) { return c.Enabled ? "running every " + std::to_string(c.Interval) + " ms" : "stopped"; }
std::string shows(const MenuItem& c) { return quoted(c.Caption) + (c.Checked ? " checked" : ""); }
std::string shows(const ColourButton& c) { return quoted(c.Caption) + " colour " + std::to_string(c.BackColor); }
std::string shows(const NationButton& c) {
    return c.Key + " " + quoted(c.Caption) + " flag " + std::to_string(c.Image) + (c.Value ? " pressed" : "");
}
// Enabled is part of this text, so put leaves ToolButton out when it appends the flag; otherwise
// the flag would be written twice.
std::string shows(const ToolButton& c) {
    return c.Key + " " + quoted(c.Caption) + " " + quoted(c.ToolTipText) + " picture " + std::to_string(c.Image) +
           (c.Enabled ? " enabled" : " disabled");
}

// Collects the lines of one screen, each prefixed with the screen's name, which is taken once at
// construction.
class Dump {
public:
    explicit Dump(const Screen& s) : screen_(s.name()) {}
    std::vector<std::string> lines;

    // A control that has a Visible flag and is hidden gets only "hidden", so changes to its
    // contents do not show up in the dump until it is shown. Any other control gets its shows
    // text, followed by its enabled state whenever the type has an Enabled member. The
    // requires-expressions pick these branches at compile time, so types without Visible or
    // Enabled still compile.
    template <class C> void put(const std::string& name, const C& c) {
        std::string v;
        if constexpr (requires { c.Visible; }) {
            if (!c.Visible) return line(name, "hidden");
        }
        v = shows(c);
        if constexpr (requires { c.Enabled; } && !std::is_same_v<C, Timer> && !std::is_same_v<C, ToolButton>)
            v += c.Enabled ? " enabled" : " disabled";
        line(name, v);
    }
    // Each element of a control array gets its index in the name, for example Image(0), Image(1).
    template <class C, size_t N> void put(const std::string& name, const std::array<C, N>& a) {
        for (size_t i = 0; i < N; ++i) put(name + "(" + std::to_string(i) + ")", a[i]);
    }
    // A hidden toolbar gives one line for the whole bar. A visible one lists its buttons from
    // index 1, so entry 0 of Buttons never appears.
    void put(const std::string& name, const Toolbar& t) {
        if (!t.Visible) return line(name, "hidden");
        for (size_t i = 1; i < t.Buttons.size(); ++i) put(name + "(" + std::to_string(i) + ")", t.Buttons[i]);
    }

private:
    // A slider at 30 on the new-game screen would read, for example, "Formstart.Slider1: 30 in
    // 0..100 enabled".
    void line(const std::string& name, const std::string& v) { lines.push_back(screen_ + "." + name + ": " + v); }
    std::string screen_;
};

// The macro stringizes the member so that the line carries the member's own name, and it relies on
// locals named d and r. The commas chain several puts into one statement.
#define KS_PUT(m) d.put(#m, r.m)

void dump(Dump& d, const frmMDI& r) {
    // The window caption is a plain string, so it is wrapped in a temporary Label to reuse the
    // quoted formatting.
    d.put("Caption", Label{r.Caption});
    KS_PUT(Label1), KS_PUT(Label5), KS_PUT(Label6), KS_PUT(Label7), KS_PUT(Label9), KS_PUT(Label11);
    KS_PUT(Label2), KS_PUT(Label3), KS_PUT(Label8), KS_PUT(Label10), KS_PUT(Label4), KS_PUT(Picture3);
    // The boolean is printed as one of two words so that a change of desktop colour shows as a
    // changed line.
    d.put("desktopBackColor", Label{r.desktopBackColor ? "desktop colour" : "start colour"});
    KS_PUT(tlbMDI);
    KS_PUT(mnuDÖffnen), KS_PUT(mnuÖffnen), KS_PUT(mnuSpeichern), KS_PUT(mnuNeu), KS_PUT(mnuDEnde);
    KS_PUT(mnuver), KS_PUT(mnuInfo), KS_PUT(mnuSound), KS_PUT(mnusein), KS_PUT(mnusaus);
    KS_PUT(mnuein), KS_PUT(mnumnu), KS_PUT(mn0), KS_PUT(mn05), KS_PUT(mnu1), KS_PUT(mnu2), KS_PUT(mnu3);
    KS_PUT(blabla), KS_PUT(mnutor), KS_PUT(mnu0), KS_PUT(mnuhi), KS_PUT(mnusc), KS_PUT(mnupri), KS_PUT(mnuze);
    KS_PUT(mnupr), KS_PUT(mnuna), KS_PUT(mnuta), KS_PUT(mnutr), KS_PUT(mnusp), KS_PUT(mnusz), KS_PUT(mnuwinter);
}

void dump(Dump& d, const start& r) {
    KS_PUT(Label1), KS_PUT(Command1), KS_PUT(Command2), KS_PUT(Command3), KS_PUT(Command4), KS_PUT(Command5);
    KS_PUT(Command6), KS_PUT(Command7), KS_PUT(Image1);
}

void dump(Dump& d, const Formstart& r) {
    KS_PUT(Text1), KS_PUT(Combo2), KS_PUT(Toolbar1), KS_PUT(Combo1), KS_PUT(Slider1), KS_PUT(Command1), KS_PUT(Label2);
}

void dump(Dump& d, const ShotGame& r) {
    KS_PUT(Frame1), KS_PUT(schu), KS_PUT(Label21), KS_PUT(Versuche), KS_PUT(treffer), KS_PUT(ere), KS_PUT(Timer1);
}

void dump(Dump& d, const Tor& r) {
    // The shot-game controls come first, so the Tor and ferns dumps share their leading lines.
    dump(d, static_cast<const ShotGame&>(r));
    KS_PUT(Label1), KS_PUT(Image1), KS_PUT(Command1);
}

void dump(Dump& d, const ferns& r) {
    // As for Tor, the shared shot-game controls precede the screen's own.
    dump(d, static_cast<const ShotGame&>(r));
    KS_PUT(Label1), KS_PUT(Label2), KS_PUT(Command1), KS_PUT(Image1);
}

void dump(Dump& d, const Form1& r) {
    KS_PUT(Label3), KS_PUT(nTb), KS_PUT(nT), KS_PUT(punkte), KS_PUT(bonus), KS_PUT(train), KS_PUT(Label5);
    KS_PUT(UpDown1), KS_PUT(Command1), KS_PUT(Label4), KS_PUT(Picture1), KS_PUT(schalb);
}

void dump(Dump& d, const Form2& r) {
    KS_PUT(Label2), KS_PUT(aufg), KS_PUT(ta), KS_PUT(tb), KS_PUT(toran), KS_PUT(cf), KS_PUT(minus), KS_PUT(Label1);
    KS_PUT(hze), KS_PUT(start), KS_PUT(cok), KS_PUT(weiter), KS_PUT(Command1), KS_PUT(Timer1);
    KS_PUT(Image1), KS_PUT(Image2), KS_PUT(Image3), KS_PUT(Image4), KS_PUT(Image5), KS_PUT(Image6), KS_PUT(Image7);
}

// The ranking screen shows the table and the clubs' strengths; its other
// lists are the game's work lists (fixtures, the cup field, the national
// teams, the points in club order), never on the screen.
void dump(Dump& d, const Form3& r) {
    KS_PUT(List1), KS_PUT(List2), KS_PUT(tabver), KS_PUT(punkteso), KS_PUT(List5);
    KS_PUT(Label1), KS_PUT(wetin), KS_PUT(wetpo), KS_PUT(chpu), KS_PUT(chpul);
    KS_PUT(pogegner), KS_PUT(intgegner), KS_PUT(Label2), KS_PUT(Label3), KS_PUT(Image1);
}

void dump(Dump& d, const Form4& r) {
    KS_PUT(spi), KS_PUT(spito), KS_PUT(Tor), KS_PUT(Torto), KS_PUT(saison), KS_PUT(fabo), KS_PUT(trbo);
    KS_PUT(nabo), KS_PUT(prbo), KS_PUT(List1), KS_PUT(Torl), KS_PUT(Torlto), KS_PUT(Image1);
}

void dump(Dump& d, const Form5& r) {
    KS_PUT(Label1), KS_PUT(vakt), KS_PUT(zuf), KS_PUT(zufsdfsd), KS_PUT(karten), KS_PUT(injured), KS_PUT(Check1);
    KS_PUT(Check2), KS_PUT(Command1), KS_PUT(Command2), KS_PUT(Command3), KS_PUT(Picture1), KS_PUT(Picture2);
}

void dump(Dump& d, const Form6& r) {
    KS_PUT(score), KS_PUT(scfr), KS_PUT(scki), KS_PUT(scve), KS_PUT(scbu), KS_PUT(wm), KS_PUT(euro);
    KS_PUT(champ), KS_PUT(uefa), KS_PUT(meis), KS_PUT(pok), KS_PUT(konig), KS_PUT(fuja), KS_PUT(staver);
    KS_PUT(endb), KS_PUT(Label1), KS_PUT(label2), KS_PUT(Command1);
}

void dump(Dump& d, const Form7& r) { KS_PUT(Command1), KS_PUT(Label1), KS_PUT(Label2); }

void dump(Dump& d, const national& r) {
    KS_PUT(nation), KS_PUT(nast), KS_PUT(Picture1), KS_PUT(team), KS_PUT(wmem), KS_PUT(qual), KS_PUT(punktena);
    KS_PUT(freund), KS_PUT(nagegner), KS_PUT(tel), KS_PUT(butrainer), KS_PUT(Picture2), KS_PUT(Command1);
    KS_PUT(Label1), KS_PUT(Label3), KS_PUT(Image1);
}

void dump(Dump& d, const erg& r) {
    KS_PUT(Label2), KS_PUT(ueber), KS_PUT(spaz), KS_PUT(spa), KS_PUT(frau), KS_PUT(priv), KS_PUT(fin);
    KS_PUT(sportl), KS_PUT(Command1);
}

void dump(Dump& d, const saison& r) {
    KS_PUT(Label2), KS_PUT(ueber), KS_PUT(spa), KS_PUT(fin), KS_PUT(gehaltab), KS_PUT(gehalt), KS_PUT(we);
    KS_PUT(Steig), KS_PUT(wechsel), KS_PUT(Image1), KS_PUT(Frame1), KS_PUT(Option1), KS_PUT(frau);
    KS_PUT(Command1), KS_PUT(tabver), KS_PUT(punkteso), KS_PUT(List1), KS_PUT(Label1), KS_PUT(Torl), KS_PUT(Shape1);
}

void dump(Dump& d, const HZ& r) {
    KS_PUT(Label5), KS_PUT(st), KS_PUT(hb), KS_PUT(ab), KS_PUT(aa), KS_PUT(Label1), KS_PUT(Label3), KS_PUT(Label2);
    KS_PUT(tb), KS_PUT(ta), KS_PUT(minus), KS_PUT(Command1);
}

void dump(Dump& d, const action& r) {
    KS_PUT(was), KS_PUT(erg), KS_PUT(erga), KS_PUT(ergb), KS_PUT(ergc), KS_PUT(Label1), KS_PUT(schu);
    KS_PUT(Label2), KS_PUT(Image16), KS_PUT(Timer1), KS_PUT(Check1), KS_PUT(Check2), KS_PUT(Frame1);
    KS_PUT(Option1), KS_PUT(Command1), KS_PUT(los), KS_PUT(konter), KS_PUT(torw), KS_PUT(fall), KS_PUT(fallfl);
    KS_PUT(losab), KS_PUT(losfo), KS_PUT(Image13), KS_PUT(Image2), KS_PUT(Image3), KS_PUT(Image22), KS_PUT(Image1);
    KS_PUT(Image18), KS_PUT(Image19), KS_PUT(Image20), KS_PUT(Image23), KS_PUT(Image24), KS_PUT(Image28);
    KS_PUT(Image29), KS_PUT(Image30);
}

void dump(Dump& d, const depot& r) {
    KS_PUT(stuck), KS_PUT(tkurs), KS_PUT(mkurs), KS_PUT(lkurs), KS_PUT(Text1), KS_PUT(Command1), KS_PUT(Command2);
    KS_PUT(lq), KS_PUT(vermogen), KS_PUT(Command3), KS_PUT(Label1), KS_PUT(nTb);
}

void dump(Dump& d, const titel& r) {
    KS_PUT(tme), KS_PUT(ttor), KS_PUT(tfu), KS_PUT(tch), KS_PUT(tue), KS_PUT(tpo), KS_PUT(tab), KS_PUT(tauf);
    KS_PUT(welt), KS_PUT(weltu), KS_PUT(Label2), KS_PUT(Command1);
}

void dump(Dump& d, const wm& r) {
    KS_PUT(tur), KS_PUT(nation), KS_PUT(nast), KS_PUT(Picture1), KS_PUT(bo), KS_PUT(geg), KS_PUT(gegst);
    KS_PUT(tb), KS_PUT(ta), KS_PUT(st), KS_PUT(put), KS_PUT(ru), KS_PUT(we), KS_PUT(welt), KS_PUT(spnr);
    KS_PUT(nsp), KS_PUT(nspst), KS_PUT(wmp), KS_PUT(tore), KS_PUT(fit), KS_PUT(tot), KS_PUT(Frame1);
    KS_PUT(eins), KS_PUT(ein), KS_PUT(ueber), KS_PUT(spa), KS_PUT(Label2), KS_PUT(Label1), KS_PUT(Command1);
    KS_PUT(Image2);
}

void dump(Dump& d, const Form8& r) {
    KS_PUT(Label5), KS_PUT(Label1), KS_PUT(Label2), KS_PUT(Label3), KS_PUT(Label4), KS_PUT(Image1);
    KS_PUT(Shape1), KS_PUT(Shape2), KS_PUT(Shape3), KS_PUT(Command1);
}

void dump(Dump& d, const frmcasino& r) { KS_PUT(Text1), KS_PUT(Command1), KS_PUT(Command2), KS_PUT(Label1), KS_PUT(end); }

void dump(Dump& d, const geldpunkt& r) {
    KS_PUT(lq), KS_PUT(Label1), KS_PUT(Label4), KS_PUT(Label2), KS_PUT(Label3), KS_PUT(Command2), KS_PUT(Command3);
    KS_PUT(Command1);
}

// The sound screen has no controls to list, but it still counts as known, so it yields no lines
// instead of the unknown-screen line.
void dump(Dump&, const sound&) {}

#undef KS_PUT

// Returns whether the cast matched. In the chain of || below, evaluation stops at the first type
// that matches, so each screen is dumped at most once.
template <class T> bool dumpAs(Dump& d, const Screen& s) {
    const T* r = dynamic_cast<const T*>(&s);
    if (r) dump(d, *r);
    return r != nullptr;
}

} // namespace

// Every screen the dump knows about must appear in the chain below, and a derived type must come
// before any base it shares with another entry. Otherwise the screen would be dumped by the wrong
// overload or reported as unknown.
std::vector<std::string> DumpControls(const Screen& s) {
    Dump d(s);
    // Tor and ferns before the shot game they both are.
    const bool known = dumpAs<frmMDI>(d, s) || dumpAs<start>(d, s) || dumpAs<Formstart>(d, s) ||
                       dumpAs<sound>(d, s) || dumpAs<Tor>(d, s) || dumpAs<ferns>(d, s) || dumpAs<Form1>(d, s) ||
                       dumpAs<Form2>(d, s) || dumpAs<Form3>(d, s) || dumpAs<Form4>(d, s) || dumpAs<Form5>(d, s) ||
                       dumpAs<Form6>(d, s) || dumpAs<Form7>(d, s) || dumpAs<national>(d, s) || dumpAs<erg>(d, s) ||
                       dumpAs<saison>(d, s) || dumpAs<HZ>(d, s) || dumpAs<action>(d, s) || dumpAs<depot>(d, s) ||
                       dumpAs<titel>(d, s) || dumpAs<wm>(d, s) || dumpAs<Form8>(d, s) || dumpAs<frmcasino>(d, s) ||
                       dumpAs<geldpunkt>(d, s);
    // An unknown screen still yields one line carrying its name, so a comparison between two
    // different unknown screens can still tell them apart.
    if (!known) d.lines.push_back(std::string(s.name()) + ": a screen the dump does not know");
    return d.lines;
}

// Walks both lists in step until the first unequal line or the end of the shorter list.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    // The result is empty only when the lists have the same length and every line matches; a list
    // that is merely a prefix of the other still counts as a difference.
    if (at == a.size() && at == b.size()) return {};
    // A list that ran out is shown as "(no more)". For a = {x, y} and b = {x}, the walk stops at 1
    // and the result is "\"y\", then \"(no more)\"".
    auto lineOf = [at](const std::vector<std::string>& l) { return at < l.size() ? l[at] : std::string("(no more)"); };
    return "\"" + lineOf(a) + "\", then \"" + lineOf(b) + "\"";
}

} // namespace ks::autoplay
