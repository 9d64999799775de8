// View of the public-relations spending: the balance on top, the purchases
// and the advisers side by side, what came of it below.

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/MainWindow.h"
#include "gui/ViewStyle.h"
#include "life/geldpunkt.h"

namespace ks::gui {

namespace {

const char* kSpendingStyle = R"(
QFrame[role="panel"] { background: #ffffff; border: 1px solid #a8dadc; }
QFrame[role="funds"] { background: #e3efe6; border: 1px solid #a8dadc; }
QLabel[role="caption"] { color: #457b9d; font-size: 9pt; }
QLabel[role="money"] { color: #1d3557; font-size: 14pt; font-weight: bold; }
QLabel[role="reply"] { color: #1d3557; font-size: 11pt; background: #ffffff; border: 1px solid #a8dadc;
                       border-left: 5px solid #e9c46a; padding: 10px 12px; }
QPushButton[role="spend"] { text-align: left; padding: 4px 9px; }
)";

// As wide as the private screen, which it opens above.
constexpr int kWidth = 980;

class GeldpunktView : public ScreenView {
public:
    GeldpunktView(MainWindow& m, geldpunkt& s, QWidget* parent) : ScreenView(m, s, parent), rec(s) {
        styleCard(this, kSpendingStyle);
        setFixedSize(kWidth, 480);
        auto* root = new QVBoxLayout(this);
        root->setContentsMargins(18, 14, 18, 14);
        root->setSpacing(10);

        auto* funds = new QFrame(this);
        funds->setProperty("role", "funds");
        auto* top = new QHBoxLayout(funds);
        top->setContentsMargins(16, 8, 16, 8);
        // The player's name takes what room the balance leaves it.
        top->addWidget(boundElided(funds, "Label4", "title", s.Label4), 1);
        top->addWidget(boundLabel(funds, "Label1", "heading", s.Label1));
        top->addWidget(boundLabel(funds, "lq", "money", s.lq));
        top->addWidget(makeLabel(funds, "caption", "EUR"));
        root->addWidget(funds);

        auto* columns = new QHBoxLayout;
        columns->setSpacing(12);
        columns->addWidget(column(s.Label3[1], "Label3_1", s.Command2, "Command2", &geldpunkt::Command2_Click), 1);
        columns->addWidget(column(s.Label3[0], "Label3_0", s.Command3, "Command3", &geldpunkt::Command3_Click), 1);
        root->addLayout(columns, 1);

        auto* result = makeLabel(this, "reply");
        result->setObjectName("Label2");
        result->setWordWrap(true);
        result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The result keeps its room, hidden or not, and the room holds the two
        // lines of the longest results: "End" beside it and the panels above
        // keep their places whatever shows. The label measures the two lines
        // itself, in the font its style gives it.
        result->ensurePolished();
        result->setText("x\nx");
        result->setMinimumHeight(result->sizeHint().height());
        result->setText("");
        QSizePolicy keep = result->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        result->setSizePolicy(keep);
        // An empty result shows no empty box. One binder decides whether it
        // shows: two that each set it would show and hide it again at every
        // refresh, and leave the card to be laid out anew each time.
        binds.custom([result, this] {
            const QString t = QString::fromStdString(rec.Label2.Caption.str());
            if (result->text() != t) result->setText(t);
            result->setVisible(rec.Label2.Visible && !t.isEmpty());
            result->setEnabled(rec.Label2.Enabled);
        });
        auto* bottom = new QHBoxLayout;
        bottom->addWidget(result, 1);
        bottom->addWidget(boundButton("Command1", s.Command1, [this] { rec.Command1_Click(); }), 0, Qt::AlignBottom);
        root->addLayout(bottom);
    }

private:
    geldpunkt& rec;

    // A heading and its five buttons in a panel.
    QFrame* column(const Label& heading, const char* headName, std::array<Button, 5>& buttons, const char* name,
                   void (geldpunkt::*click)(int)) {
        auto* panel = makePanel(this);
        auto* col = new QVBoxLayout(panel);
        col->setContentsMargins(14, 10, 14, 12);
        col->setSpacing(6);
        col->addWidget(boundLabel(panel, headName, "heading", heading));
        for (int i = 0; i < 5; ++i) {
            auto* b = boundButton(QString("%1_%2").arg(name).arg(i), buttons[static_cast<size_t>(i)],
                                  [this, click, i] { (rec.*click)(i); }, "spend");
            col->addWidget(b);
        }
        col->addStretch(1);
        return panel;
    }
};

} // namespace

void registerGeldpunktViews(MainWindow& mw) { mw.registerView<geldpunkt, GeldpunktView>(); }

} // namespace ks::gui
