/*
 * Checks the dialogs that gui::makeFileDialog builds. The first test reads back the accept mode,
 * title, starting folder, name filter and proposed name; the expected values show that only the
 * part of the filter argument before '|' becomes the dialog's filter. The second test accepts each
 * dialog from code and counts the calls to its confirmCreate hook.
 */
#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "gui/QtPorts.h"
#include "GuiSupport.h"

using namespace ks;

namespace {
QString nameField(QFileDialog& d) {
    // A fixed marker string stands in when the field is missing, so the comparison fails with a
    // readable value instead of dereferencing null.
    auto* e = d.findChild<QLineEdit*>("fileNameEdit");
    return e ? e->text() : "<no name field>";
}
} // namespace

TEST(FileDialogs, LoadProposesTheExtensionAndSaveTheCareersName) {
    test::TempFolder folder;
    auto load = gui::makeFileDialog(nullptr, "Load game", folder.path(), "", "Score (*.qvl)|*.qvl", false);
    EXPECT_EQ(load->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(load->windowTitle(), "Load game");
    // An empty proposed name leaves just the extension from the filter, ".qvl", in the field.
    EXPECT_EQ(nameField(*load), ".qvl");
    EXPECT_EQ(load->directory().absolutePath().toStdString(), folder.path());
    EXPECT_EQ(load->nameFilters(), QStringList{"Score (*.qvl)"});
    load->show();
    test::saveShot(*load, "load_dialog");

    auto save = gui::makeFileDialog(nullptr, "Save data", folder.path(), "Tom.qvl", "Score(*.qvl)|*.qvl", true);
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(nameField(*save), "Tom.qvl");
    EXPECT_EQ(save->nameFilters(), QStringList{"Score(*.qvl)"});
}

// A file that does not exist yet is taken only once the player agrees to
// create it; a refusal keeps the dialog open for another name.
TEST(FileDialogs, AskBeforeTakingANameOfAFileThatDoesNotExistYet) {
    test::TempFolder folder;
    folder.write("Old.qvl", "x");
    // Each case gives the typed name, the hook's answer, how many times the hook must be asked,
    // and whether accept() takes the name; Old.qvl was written above, so it is taken without a
    // question.
    struct Case {
        const char* name;
        bool agree;
        int questions;
        bool taken;
    } cases[] = {{"Tom.qvl", true, 1, true}, {"Tom.qvl", false, 1, false}, {"Old.qvl", false, 0, true}};
    // Every case runs in both save and load mode, so both modes must ask in the same way.
    for (bool save : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (save ? " save" : " load") + (c.agree ? " yes" : " no"));
            auto d = gui::makeFileDialog(nullptr, "Save data", folder.path(), c.name, "Score(*.qvl)|*.qvl", save);
            int asked = 0;
            d->confirmCreate = [&](const QString& path) {
                ++asked;
                EXPECT_EQ(path.toStdString(), folder.file(c.name));
                return c.agree;
            };
            if (c.questions == 0) d->setOption(QFileDialog::DontConfirmOverwrite); // Qt's own question stays silent here
            d->show();
            // Events are processed once so the shown dialog is set up before accept() is called
            // directly.
            QApplication::processEvents();
            d->accept();
            EXPECT_EQ(asked, c.questions);
            EXPECT_EQ(d->result() == QDialog::Accepted, c.taken);
            // A refused name must leave the dialog on screen, so visibility is the inverse of
            // taken.
            EXPECT_EQ(d->isVisible(), !c.taken);
        }
}
