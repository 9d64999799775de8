/*
 * Checks how gui::makeMessageBox lays out two long texts: the longest help text with no icon, and
 * a warning with the exclamation icon. For each text, it shows the box and processes events. It
 * then finds Qt's own text label by object name and checks the full text, word wrap and width. It
 * also checks that the label is tall enough for every line and lies inside the box, and that any
 * icon sits within 40 px to its left.
 */
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <algorithm>
#include <gtest/gtest.h>

#include "gui/QtPorts.h"
#include "shell/frmMDI.h"
#include "GuiSupport.h"

using namespace ks;

class MessageBoxView : public test::WindowFixture {};

// The game speaks through these boxes: every one shows its whole text,
// wrapped, with the icon right beside it.
TEST_F(MessageBoxView, ShowsTheWholeTextWrappedWithTheIconBesideIt) {
    openWindow(game);
    const auto& help = helpTexts();
    // std::max_element compares the texts by strlen and returns the first of the longest.
    const HelpText& longest =
        *std::max_element(help.begin(), help.end(), [](auto& a, auto& b) { return std::strlen(a.text) < std::strlen(b.text); });
    struct Case {
        std::string text;
        MsgIcon icon;
    } cases[] = {
        {longest.text, MsgIcon::None},
        {"The saved game /home/player/a rather long folder name/Tom.qvl could not be loaded: line 17 is not a "
         "number.\nYour current game is unchanged.",
         MsgIcon::Exclamation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        auto box = gui::makeMessageBox(window.get(), c.text, "Help", MsgButtons::OK, c.icon);
        box->show();
        QApplication::processEvents();
        auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text().toStdString(), c.text);
        EXPECT_TRUE(label->wordWrap());
        // A width limit of 600 px forces long text to wrap.
        EXPECT_LE(label->width(), 600) << "long text wraps rather than running off";
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "tall enough for every line";
        // A height of more than three line spacings proves the text really wrapped onto several
        // lines.
        EXPECT_GT(label->height(), 3 * label->fontMetrics().lineSpacing());
        EXPECT_TRUE(box->rect().contains(label->geometry()));
        if (c.icon != MsgIcon::None) {
            auto* icon = box->findChild<QLabel*>("qt_msgboxex_icon_label");
            ASSERT_NE(icon, nullptr);
            EXPECT_LT(label->x() - icon->geometry().right(), 40) << "the icon sits beside the text";
        }
        test::saveShot(*box, c.icon == MsgIcon::None ? "msgbox_help" : "msgbox_warning");
    }
}
