// Views of the shell's screens: the launcher and the new-game screen.

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpacerItem>
#include <QToolButton>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/MainWindow.h"
#include "gui/ViewStyle.h"
#include "shell/Formstart.h"
#include "shell/frmMDI.h"
#include "shell/start.h"

namespace ks::gui {

namespace {

// A label with the "title" role, empty unless text is given.
QLabel* title(QWidget* parent, const QString& text = {}) { return makeLabel(parent, "title", text); }

// The launcher: a bound title, a picture padded to match the career toolbar's height, and seven
// full-width command buttons.
class LauncherView : public ScreenView {
public:
    LauncherView(MainWindow& m, start& s, QWidget* parent) : ScreenView(m, s, parent) {
        styleCard(this);
        auto* col = new QVBoxLayout(this);
        // The card shrinks to the buttons on view: start and end state differ.
        col->setSizeConstraint(QLayout::SetFixedSize);
        col->setContentsMargins(24, 20, 24, 24);
        col->setSpacing(10);
        auto* head = title(this);
        head->setAlignment(Qt::AlignCenter);
        binds.label(head, ref(s.Label1));
        col->addWidget(head);
        // A career's toolbar moves every screen down. Before a career the
        // picture takes that room, above and below it, so each row stands
        // where it stands in a career, and a press by habit meets the same
        // row after "End game" in either.
        auto* above = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        // Both spacers start at zero height; the binding below sizes them.
        auto* below = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        col->addSpacerItem(above);
        auto* pic = new QLabel(this);
        binds.picture(pic, ref(s.Image1), QSize(360, 200));
        col->addWidget(pic, 0, Qt::AlignHCenter);
        col->addSpacerItem(below);
        col->addSpacing(6);
        // `room` is 0 when a frmMDI record exists and its toolbar is visible; otherwise it is the
        // toolbar's height. Half goes above the picture and the rest below, so 37 becomes 18 and
        // 19. The early return leaves the layout untouched when the spacers already add up to
        // `room`.
        binds.custom([this, col, above, below] {
            const frmMDI* mdi = mw.game().find<frmMDI>();
            const int room = mdi && mdi->tlbMDI.Visible ? 0 : mw.toolbarHeight();
            if (above->sizeHint().height() + below->sizeHint().height() == room) return;
            above->changeSize(0, room / 2, QSizePolicy::Fixed, QSizePolicy::Fixed);
            below->changeSize(0, room - room / 2, QSizePolicy::Fixed, QSizePolicy::Fixed);
            // The layout has a fixed size constraint, so invalidating and activating it resizes
            // the card at once to the new spacer heights.
            col->invalidate();
            col->activate();
        });
        // Rows from the top; the two buttons of a row are never visible together.
        struct Row { Button start::*btn; void (start::*click)(); };
        // Each row pairs a button member with its click member; both are reached through member
        // pointers, so this one table drives the loop.
        const Row rows[] = {
            {&start::Command1, &start::Command1_Click}, {&start::Command6, &start::Command6_Click},
            {&start::Command3, &start::Command3_Click}, {&start::Command5, &start::Command5_Click},
            {&start::Command2, &start::Command2_Click}, {&start::Command4, &start::Command4_Click},
            {&start::Command7, &start::Command7_Click},
        };
        int i = 0;
        // Parallel to `rows`: the names must stay in the same order, or a button gets another's
        // object name.
        static const char* names[] = {"Command1", "Command6", "Command3", "Command5", "Command2", "Command4", "Command7"};
        for (const Row& r : rows) {
            auto* b = new QPushButton(this);
            b->setObjectName(names[i++]);
            b->setMinimumWidth(460);
            // The click resolves g->start() at the moment of the click rather than keeping `s`,
            // and calls the row's handler on that record.
            Game* g = &m.game();
            auto click = r.click;
            binds.button(b, ref(s.*r.btn), [g, click] { (g->start().*click)(); });
            col->addWidget(b);
        }
    }
};

class FormstartView : public ScreenView {
public:
    // The new-career form: name and age, nation flags and club, eight skill sliders in a 3 x 3
    // grid, and the start button. `rec` is the record that every handler and binding reads and
    // writes.
    FormstartView(MainWindow& m, Formstart& s, QWidget* parent) : ScreenView(m, s, parent), rec(s) {
        styleCard(this, R"(
QToolButton { background: #ffffff; border: 3px solid #a8dadc; padding: 3px 7px; color: #1d3557; font-size: 9pt; }
QToolButton:checked { background: #a8dadc; border-color: #1d3557; font-weight: bold; }
QLineEdit, QComboBox { background: #ffffff; border: 1px solid #457b9d; padding: 3px 6px; font-size: 10pt; min-height: 22px; }
QSlider::groove:horizontal { height: 6px; background: #a8dadc; }
QSlider::handle:horizontal { background: #1d3557; width: 14px; margin: -5px 0; border-radius: 7px; }
QSlider::handle:horizontal:disabled { background: #8aa0b8; }
QSlider::sub-page:horizontal { background: #2a9d3f; }
)");
        auto* col = new QVBoxLayout(this);
        col->setSizeConstraint(QLayout::SetFixedSize);
        col->setContentsMargins(22, 16, 22, 18);
        col->setSpacing(8);

        auto* top = new QHBoxLayout;
        auto* banner = new QLabel(this);
        // The same asset and size that registerShellViews draws ahead.
        banner->setPixmap(assetPixmap("main", 2, QSize(320, 64)));
        top->addWidget(banner);
        top->addSpacing(12);
        top->addWidget(title(this, "New career"), 1);
        col->addLayout(top);

        // Name and age.
        auto* who = new QGridLayout;
        who->setHorizontalSpacing(12);
        who->addWidget(caption(s.Label2[0], "heading"), 0, 0);
        name = new QLineEdit(this);
        name->setObjectName("Text1");
        name->setMaxLength(40);
        // A name of forty letters shows whole as it is typed, not scrolled
        // out of sight at its front: room for forty letters as wide as an
        // "n", more than a name of capitals and small letters takes.
        name->ensurePolished(); // the card's font and padding first
        const QMargins pad = name->contentsMargins() + name->textMargins();
        // Forty widths of an "n", plus the polished margins, plus 16 spare. With a 7 pixel "n" and
        // 8 pixels of margins that is 40 * 7 + 8 + 16 = 304.
        name->setMinimumWidth(40 * name->fontMetrics().horizontalAdvance(QChar('n')) + pad.left() + pad.right() + 16);
        // textEdited fires only on typing, not on setText, so the binding below that copies the
        // record's text back does not echo into Text1_Change.
        connect(name, &QLineEdit::textEdited, this, [this](const QString& t) {
            mw.act([this, t] { rec.Text1_Change(t.toStdString()); });
        });
        // The text is replaced only when it differs, so the cursor does not jump while the record
        // matches what was typed.
        binds.custom([this] {
            QString t = QString::fromStdString(rec.Text1.Text);
            if (name->text() != t) name->setText(t);
        });
        who->addWidget(name, 1, 0);
        who->addWidget(caption(s.Label2[1], "heading"), 0, 1);
        age = new QComboBox(this);
        age->setObjectName("Combo2");
        age->setEditable(true);
        age->setMinimumWidth(80);
        for (const auto& a : s.Combo2.items) age->addItem(QString::fromStdString(a));
        // Typing in the age box stores the text and then calls Combo2_Change. Picking from the
        // list only stores the item's text, without that call.
        connect(age->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
            mw.act([this, t] { rec.Combo2.Text = t.toStdString(); rec.Combo2_Change(); });
        });
        connect(age, &QComboBox::activated, this, [this](int i) {
            mw.act([this, i] { rec.Combo2.Text = rec.Combo2.List(i); });
        });
        binds.custom([this] {
            QString t = QString::fromStdString(rec.Combo2.Text);
            if (age->currentText() != t) age->setEditText(t);
        });
        who->addWidget(age, 1, 1);
        who->setColumnStretch(2, 1);
        col->addLayout(who);

        // Nation and club.
        col->addWidget(caption(s.Label2[2], "heading"));
        auto* nations = new QHBoxLayout;
        nations->setSpacing(6);
        // One checkable flag button per Toolbar1 entry, named nation_ plus its key; the key is
        // copied into the click handler.
        for (size_t i = 0; i < s.Toolbar1.size(); ++i) {
            auto* b = new QToolButton(this);
            b->setObjectName(QString("nation_") + QString::fromStdString(s.Toolbar1[i].Key));
            b->setCheckable(true);
            b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            b->setIcon(QIcon(assetPixmap("flags", s.Toolbar1[i].Image, QSize(45, 30))));
            b->setIconSize(QSize(45, 30));
            b->setText(QString::fromStdString(s.Toolbar1[i].Caption));
            b->setMinimumWidth(92);
            std::string key = s.Toolbar1[i].Key;
            connect(b, &QToolButton::clicked, this, [this, key] { mw.act([this, key] { rec.Toolbar1_ButtonClick(key); }); });
            // The checked state comes from the record on every run, which overrides the toggle Qt
            // applies on click.
            binds.custom([this, b, i] { b->setChecked(rec.Toolbar1[i].Value); });
            nations->addWidget(b);
        }
        nations->addStretch(1);
        col->addLayout(nations);
        auto* clubRow = new QHBoxLayout;
        clubRow->addWidget(caption(s.Label2[3], "heading"));
        club = new QComboBox(this);
        club->setObjectName("Combo1");
        club->setMinimumWidth(300);
        club->setPlaceholderText("(choose your club)");
        // A pick stores both the index and that item's text into the record.
        connect(club, &QComboBox::activated, this, [this](int i) {
            mw.act([this, i] { rec.Combo1.ListIndex = i; rec.Combo1.Text = rec.Combo1.List(i); });
        });
        // Items are rebuilt only when the count or any text differs from the record's list, such
        // as after a nation change; then the current index follows ListIndex, and -1 shows the
        // placeholder.
        binds.custom([this] {
            const auto& items = rec.Combo1.items;
            bool same = club->count() == static_cast<int>(items.size());
            for (int i = 0; same && i < club->count(); ++i) same = club->itemText(i).toStdString() == items[static_cast<size_t>(i)];
            if (!same) {
                club->clear();
                for (const auto& c : items) club->addItem(QString::fromStdString(c));
            }
            if (club->currentIndex() != rec.Combo1.ListIndex) club->setCurrentIndex(rec.Combo1.ListIndex);
        });
        clubRow->addWidget(club);
        clubRow->addStretch(1);
        col->addLayout(clubRow);

        // Skills: three rows as the player knows them.
        auto* head = new QHBoxLayout;
        head->addWidget(caption(s.Label2[4], "heading"));
        head->addWidget(caption(s.Label2[5], "text"));
        head->addStretch(1);
        col->addLayout(head);
        auto* skills = new QGridLayout;
        skills->setHorizontalSpacing(18);
        skills->setVerticalSpacing(4);
        // slider index and its caption among Label2
        const int rows[3][3] = {{1, 2, 4}, {0, 3, 5}, {6, 7, -1}};
        // Maps a slider index to its caption in Label2, so slider 4 takes Label2[10]. The -1 cell
        // in `rows` is skipped, which places eight sliders in the 3 x 3 grid.
        const int captionOf[8] = {7, 6, 8, 9, 10, 11, 12, 13};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                int i = rows[r][c];
                if (i < 0) continue;
                auto* box = new QVBoxLayout;
                box->setSpacing(0);
                auto* line = new QHBoxLayout;
                line->addWidget(caption(s.Label2[static_cast<size_t>(captionOf[i])], "text"));
                auto* value = makeLabel(this, "value");
                value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                value->setObjectName(QString("value_%1").arg(i));
                line->addWidget(value);
                box->addLayout(line);
                auto* sl = new QSlider(Qt::Horizontal, this);
                sl->setObjectName(QString("Slider1_%1").arg(i));
                sl->setMinimumWidth(200);
                box->addWidget(sl);
                skills->addLayout(box, r, c);
                bindSlider(sl, value, i);
            }
        col->addLayout(skills);

        auto* go = new QPushButton(this);
        go->setObjectName("Command1");
        binds.button(go, ref(s.Command1), [this] { rec.Command1_Click(); });
        col->addWidget(go, 0, Qt::AlignRight);
    }

private:
    QLabel* caption(const Label& l, const char* role) {
        auto* w = makeLabel(this, role);
        binds.label(w, ref(l));
        return w;
    }

    // The binding blocks the slider's signals, so setting range and value from the record does not
    // fire valueChanged back into it. During a drag it leaves the knob where the user holds it and
    // shows the knob's value.
    void bindSlider(QSlider* sl, QLabel* value, int i) {
        const Slider& rs = rec.Slider1[static_cast<size_t>(i)];
        binds.custom([sl, value, &rs] {
            QSignalBlocker block(sl);
            sl->setRange(rs.Min, rs.Max);
            if (!sl->isSliderDown() && sl->value() != rs.Value) sl->setValue(rs.Value);
            sl->setEnabled(rs.Enabled);
            value->setText(QString::number(sl->isSliderDown() ? sl->value() : rs.Value));
        });
        // Only sliders 0 to 5 take input; 6 and 7 just follow the record.
        if (i > 5) return;
        connect(sl, &QSlider::sliderPressed, this, [this, i] { mw.act([this, i] { rec.Slider1_MouseDown(i); }); });
        // While dragging, only the label changes; the record gets the value on release.
        connect(sl, &QSlider::sliderMoved, this, [value](int v) { value->setText(QString::number(v)); });
        // The released value is written to the slider's record first, then Slider1_MouseUp runs
        // with it in place.
        connect(sl, &QSlider::sliderReleased, this, [this, sl, i] {
            int v = sl->value();
            mw.act([this, i, v] {
                rec.Slider1[static_cast<size_t>(i)].Value = v;
                rec.Slider1_MouseUp(i);
            });
        });
        // Keyboard, wheel and clicks beside the knob: the same budget applies.
        connect(sl, &QSlider::valueChanged, this, [this, sl, i](int v) {
            // Skipped during a drag, which the release handles, and when the value already equals
            // the record's, which also ends any echo.
            if (sl->isSliderDown() || v == rec.Slider1[static_cast<size_t>(i)].Value) return;
            mw.act([this, i, v] { rec.Slider1_Set(i, v); });
        });
    }

    // The record this view edits; the three widget pointers are set in the constructor and read by
    // the bindings.
    Formstart& rec;
    QLineEdit* name = nullptr;
    QComboBox* age = nullptr;
    QComboBox* club = nullptr;
};

} // namespace

void registerShellViews(MainWindow& mw) {
    // The first screen's two large pictures are drawn on the pool while the
    // window builds it.
    drawAssetAhead("start/1.svg", QSize(360, 200), false);
    drawAssetAhead("main/2.svg", QSize(320, 64), false);
    mw.registerView<start, LauncherView>();
    mw.registerView<Formstart, FormstartView>();
}

// In the order a player meets the screens, which the work ahead keeps: the
// launcher and the new game, then a match day's first chance scene, some
// seconds after "start game", and the rest of the week.
void registerAllViews(MainWindow& mw) {
    // The views are registered in exactly the order of these calls.
    registerShellViews(mw);
    registerBreakViews(mw);
    registerChanceViews(mw);
    registerTrainingViews(mw);
    registerMatchViews(mw);
    registerLeagueViews(mw);
    registerLifeViews(mw);
    registerFernsViews(mw);
    registerSeasonViews(mw);
    registerDepotViews(mw);
    registerCasinoViews(mw);
    registerGeldpunktViews(mw);
    registerTorViews(mw);
    registerTournamentViews(mw);
}

} // namespace ks::gui
