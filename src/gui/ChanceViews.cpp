// Views of the newspaper sheet.

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "chance/erg.h"
#include "gui/MainWindow.h"
#include "gui/ViewStyle.h"

namespace ks::gui {

namespace {

// The card's fixed width and height; the constructor locks the view to them, so the rows below
// share exactly this room.
constexpr int kWidth = 980;
constexpr int kHeight = 520;

// A printed page inside the shared card: serif type, black rules, columns.
const char* kPaperStyle = R"(
QFrame#paper { background: #fffdf6; border: 1px solid #d8d2c0; }
QFrame#paper QLabel { background: transparent; color: #222222; font-family: "DejaVu Serif"; }
QFrame[role="thick"] { background: #222222; border: none; }
QFrame[role="thin"] { background: #222222; border: none; }
QFrame[role="column"] { background: #c9c2ad; border: none; }
QFrame#paper QLabel[role="masthead"] { color: #1d3557; font-size: 26pt; font-weight: bold; }
QFrame#paper QLabel[role="dateline"] { color: #457b9d; font-size: 8pt; font-style: italic; }
QFrame#paper QLabel[role="headline"] { font-size: 19pt; font-weight: bold; }
QFrame#paper QLabel[role="lead"] { font-size: 11pt; }
QFrame#paper QLabel[role="kicker"] { color: #e63946; font-size: 8pt; font-weight: bold; }
QFrame#paper QLabel[role="section"] { color: #1d3557; font-size: 11pt; font-weight: bold; }
QFrame#paper QLabel[role="story"] { font-size: 10pt; }
QFrame#paper QLabel[role="storyHead"] { font-size: 11pt; font-weight: bold; }
QFrame#paper QLabel[role="credit"] { color: #457b9d; font-size: 7pt; font-style: italic; }
QPushButton#Command1 { background: #e63946; font-weight: bold; }
QPushButton#Command1:hover { background: #f05a66; }
)";

// Builds the whole sheet once, in its constructor: every text that changes with the week comes
// from a field of the erg record through boundLabel, while the edition line, kickers and photo
// credit are fixed captions made with makeLabel.
class ErgView : public ScreenView {
public:
    ErgView(MainWindow& m, erg& s, QWidget* parent) : ScreenView(m, s, parent) {
        // The style sheet's rules match the object name "paper" and the role property, so both
        // have to be set on the widgets below for the page to get its colours and serif type.
        styleCard(this, kPaperStyle);
        setFixedSize(kWidth, kHeight);
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(14, 12, 14, 14);
        auto* paper = new QFrame(this);
        // The QFrame#paper selectors key on this name; without it the page loses its background,
        // and its labels lose the serif font and dark colour.
        paper->setObjectName("paper");
        outer->addWidget(paper);

        auto* page = new QVBoxLayout(paper);
        page->setContentsMargins(26, 10, 26, 16);
        page->setSpacing(6);

        // Masthead between a thin and a thick rule, with the edition line.
        auto* edition = new QHBoxLayout;
        edition->addWidget(makeLabel(paper, "dateline", "Weekly edition"));
        edition->addStretch(1);
        edition->addWidget(makeLabel(paper, "dateline", "Football \u00b7 Clubs \u00b7 Careers"));
        page->addLayout(edition);
        // Rules are empty frames whose height is fixed here and whose black comes from the role in
        // the style sheet; the width follows the layout.
        page->addWidget(line(paper, "thin", 1));
        auto* title = boundLabel(paper, "Label2_0", "masthead", s.Label2[0]);
        title->setAlignment(Qt::AlignCenter);
        page->addWidget(title);
        page->addWidget(line(paper, "thick", 3));
        page->addSpacing(4);

        // The week's match: headline across the page, the photo beside the lead.
        page->addWidget(boundLabel(paper, "ueber", "headline", s.ueber, true));
        auto* lead = new QHBoxLayout;
        lead->setSpacing(16);
        auto* photo = new QVBoxLayout;
        photo->setSpacing(1);
        auto* pic = new QLabel(paper);
        pic->setObjectName("photo");
        pic->setFixedSize(176, 121);
        // The fixed size is set first so that pic->size() asks for a pixmap of exactly 176 by 121.
        pic->setPixmap(assetPixmap("erg", 1, pic->size()));
        photo->addWidget(pic);
        photo->addWidget(makeLabel(paper, "credit", "Photo: Dori"));
        lead->addLayout(photo);
        lead->addWidget(columnRule(paper));
        auto* story = new QVBoxLayout;
        story->setSpacing(8);
        story->addWidget(makeLabel(paper, "kicker", "THE PLAYER"));
        story->addWidget(boundLabel(paper, "spaz", "lead", s.spaz, true));
        story->addWidget(makeLabel(paper, "kicker", "GOALS"));
        story->addWidget(boundLabel(paper, "spa", "lead", s.spa, true));
        story->addStretch(1);
        // Stretch 1 gives the story all the width the photo and its rule leave.
        lead->addLayout(story, 1);
        page->addLayout(lead);
        page->addSpacing(4);
        page->addWidget(line(paper, "thin", 1));

        // The week off the pitch in three columns.
        auto* columns = new QHBoxLayout;
        columns->setSpacing(16);
        // Each column has stretch 1 and each rule stretch 0 with a fixed width of 1, so the three
        // columns share the remaining width equally.
        columns->addLayout(privateColumn(paper, s), 1);
        columns->addWidget(columnRule(paper));
        columns->addLayout(column(paper, "Label2_2", s.Label2[2], "fin", s.fin), 1);
        columns->addWidget(columnRule(paper));
        columns->addLayout(column(paper, "Label2_3", s.Label2[3], "sportl", s.sportl), 1);
        // Stretch 1 hands any spare height of the fixed card to the columns rather than to the
        // masthead or lead.
        page->addLayout(columns, 1);
    }

private:
    static QFrame* line(QWidget* parent, const char* role, int height) {
        auto* r = new QFrame(parent);
        r->setProperty("role", role);
        r->setFixedHeight(height);
        return r;
    }
    static QFrame* columnRule(QWidget* parent) {
        auto* r = new QFrame(parent);
        r->setProperty("role", "column");
        r->setFixedWidth(1);
        return r;
    }
    // A section heading above its story text, with a stretch below that keeps both at the top when
    // a neighbouring column is taller.
    QVBoxLayout* column(QWidget* parent, const char* headName, const Label& head, const char* textName,
                        const Label& text) {
        auto* col = new QVBoxLayout;
        col->setSpacing(6);
        col->addWidget(boundLabel(parent, headName, "section", head));
        col->addWidget(boundLabel(parent, textName, "story", text, true));
        col->addStretch(1);
        return col;
    }
    // Private news: the headline (a bride's name with an offer), its line, and the offer's button.
    QVBoxLayout* privateColumn(QWidget* parent, erg& s) {
        auto* col = new QVBoxLayout;
        col->setSpacing(6);
        col->addWidget(boundLabel(parent, "Label2_1", "section", s.Label2[1]));
        col->addWidget(boundLabel(parent, "frau", "storyHead", s.frau, true));
        col->addWidget(boundLabel(parent, "priv", "story", s.priv, true));
        // The stretch sits between the text and the button, so the button stays at the bottom of
        // the column however short the news is.
        col->addStretch(1);
        auto* marry = new QPushButton(parent);
        marry->setObjectName("Command1");
        marry->setMinimumHeight(34);
        // The click handler captures the game and fetches the erg record through it when clicked,
        // rather than holding on to s.
        Game* g = &mw.game();
        binds.button(marry, ref(s.Command1), [g] { g->erg().Command1_Click(); });
        col->addWidget(marry, 0, Qt::AlignLeft);
        return col;
    }
};

} // namespace

void registerChanceViews(MainWindow& mw) { mw.registerView<erg, ErgView>(ViewAhead::Kept); }

} // namespace ks::gui
