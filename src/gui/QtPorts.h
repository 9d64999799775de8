#pragma once
// The game's ports on the real desktop.

#include <QFileDialog>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/Ports.h"

class QMessageBox;
class QSoundEffect;
class QWidget;

namespace ks::gui {

// The message box that QtUi::msgBox shows, built but not yet shown.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const std::string& text, const std::string& title,
                                            MsgButtons buttons, MsgIcon icon);

// The game's open and save dialog.
class GameFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    // Asked before a name of a file that does not exist yet is taken; false keeps the dialog open.
    std::function<bool(const QString& path)> confirmCreate;
    void accept() override;
};

// The dialog that QtUi::openFile (save = false) and QtUi::saveFile show, built but not yet shown.
// An empty proposed name proposes the extension of the filter's pattern.
std::unique_ptr<GameFileDialog> makeFileDialog(QWidget* parent, const std::string& title, const std::string& folder,
                                               const std::string& proposedName, const std::string& filter, bool save);

class QtUi : public Ui {
public:
    // `beforeBlock` brings every view up to date before a modal box blocks.
    QtUi(std::function<QWidget*()> parent, std::function<void()> beforeBlock)
        : parent_(std::move(parent)), beforeBlock_(std::move(beforeBlock)) {}
    MsgAnswer msgBox(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon icon) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& preset) override;
    std::optional<std::string> openFile(const std::string& title, const std::string& folder,
                                        const std::string& filter) override;
    std::optional<std::string> saveFile(const std::string& title, const std::string& folder,
                                        const std::string& proposedName, const std::string& filter) override;
    void endProgram() override;

private:
    std::function<QWidget*()> parent_;
    std::function<void()> beforeBlock_;
};

// Each sound file is loaded once, at its first cue, and kept: loading one
// costs Qt Multimedia a thread of its own. A cue cuts the sound still playing.
class QtSound : public Sound {
public:
    QtSound();
    ~QtSound() override;
    void play(const std::string& path) override;
    // The effects kept so far, one for each sound file played.
    std::vector<const QSoundEffect*> effects() const;

private:
    std::map<QString, std::unique_ptr<QSoundEffect>> effects_; // by absolute path
    QSoundEffect* playing_ = nullptr;                          // the last cue's
};

} // namespace ks::gui
