#include "gui/QtPorts.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QSoundEffect>
#include <QUrl>

namespace ks::gui {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }

// The game names its file filters as "description|pattern" pairs; Qt wants
// "description (pattern)" entries separated by ";;".
QString qtFilter(const std::string& filter) {
    QStringList parts = q(filter).split('|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString text = parts[i].trimmed(), pattern = parts[i + 1].trimmed();
        entries << (text.endsWith("(" + pattern + ")") ? text : text + " (" + pattern + ")");
    }
    return entries.isEmpty() ? q(filter) : entries.join(";;");
}
} // namespace

std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const std::string& text, const std::string& title,
                                            MsgButtons buttons, MsgIcon icon) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(q(title));
    box->setText(q(text));
    switch (icon) {
    case MsgIcon::Information: box->setIcon(QMessageBox::Information); break;
    case MsgIcon::Question: box->setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box->setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box->setIcon(QMessageBox::Critical); break;
    case MsgIcon::None: break;
    }
    switch (buttons) {
    case MsgButtons::OK: box->setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OKCancel: box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box->setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // The game says much through these boxes, so the text wraps and the box
    // grows as tall as it needs; QMessageBox does both on its own as long as
    // no style fixes the width of its labels, which would also push the icon
    // away from the text.
    return box;
}

MsgAnswer QtUi::msgBox(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon icon) {
    if (beforeBlock_) beforeBlock_();
    auto box = makeMessageBox(parent_ ? parent_() : nullptr, text, title, buttons, icon);
    int r = box->exec();
    switch (r) {
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    default: return buttons == MsgButtons::OK ? MsgAnswer::OK : (buttons == MsgButtons::OKCancel ? MsgAnswer::OK : MsgAnswer::Cancel);
    }
}

std::optional<std::string> QtUi::inputBox(const std::string& prompt, const std::string& title, const std::string& preset) {
    if (beforeBlock_) beforeBlock_();
    bool ok = false;
    QString s = QInputDialog::getText(parent_ ? parent_() : nullptr, q(title), q(prompt), QLineEdit::Normal, q(preset), &ok);
    if (!ok) return std::nullopt;
    return s.toStdString();
}

void GameFileDialog::accept() {
    // The game's dialogs let a name of a file that does not exist yet through
    // only once the player has agreed to create it.
    const QStringList chosen = selectedFiles();
    if (!chosen.isEmpty() && !QFileInfo(chosen.first()).exists() && confirmCreate &&
        !confirmCreate(chosen.first()))
        return; // the dialog stays open for another name
    QFileDialog::accept();
}

std::unique_ptr<GameFileDialog> makeFileDialog(QWidget* parent, const std::string& title, const std::string& folder,
                                               const std::string& proposedName, const std::string& filter,
                                               bool save) {
    auto dlg = std::make_unique<GameFileDialog>(parent, q(title), q(folder), qtFilter(filter));
    // Qt's own dialog, so the create question above runs on every desktop.
    dlg->setOption(QFileDialog::DontUseNativeDialog);
    dlg->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg->setFileMode(QFileDialog::AnyFile);
    // Without a name of its own, the name field starts with the extension
    // of the game's files (".qvl"), as the load dialog does.
    QString pattern = q(filter).section('|', 1, 1).trimmed();
    dlg->selectFile(!proposedName.empty() || !pattern.startsWith("*.") ? q(proposedName) : pattern.mid(1));
    dlg->confirmCreate = [d = dlg.get()](const QString& path) {
        return QMessageBox::question(d, d->windowTitle(),
                                     QFileInfo(path).fileName() + "\nThis file does not exist.\nDo you want to create it?",
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    return dlg;
}

namespace {
std::optional<std::string> runFileDialog(GameFileDialog& dlg) {
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    return dlg.selectedFiles().first().toStdString();
}
} // namespace

std::optional<std::string> QtUi::openFile(const std::string& title, const std::string& folder, const std::string& filter) {
    if (beforeBlock_) beforeBlock_();
    return runFileDialog(*makeFileDialog(parent_ ? parent_() : nullptr, title, folder, "", filter, false));
}

std::optional<std::string> QtUi::saveFile(const std::string& title, const std::string& folder,
                                          const std::string& proposedName, const std::string& filter) {
    if (beforeBlock_) beforeBlock_();
    // Qt's question before replacing an existing file stays: it guards the player's earlier save.
    return runFileDialog(*makeFileDialog(parent_ ? parent_() : nullptr, title, folder, proposedName, filter, true));
}

void QtUi::endProgram() {
    // Ends at once: no closing step runs and nothing is saved. Queued, so it
    // also works before the event loop has started (a damaged data file at start).
    QMetaObject::invokeMethod(qApp, "quit", Qt::QueuedConnection);
}

QtSound::QtSound() = default;
QtSound::~QtSound() = default;

void QtSound::play(const std::string& path) {
    if (playing_) playing_->stop();
    playing_ = nullptr;
    QFileInfo fi(q(path));
    if (!fi.isFile() || !fi.isReadable()) return; // a missing file is silence
    auto& effect = effects_[fi.absoluteFilePath()];
    // Created at the sound's first cue, so start-up does not wait for the
    // audio device; it loads asynchronously and plays once loaded.
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(fi.absoluteFilePath()));
    }
    playing_ = effect.get();
    effect->play();
}

std::vector<const QSoundEffect*> QtSound::effects() const {
    std::vector<const QSoundEffect*> all;
    for (const auto& [path, effect] : effects_) all.push_back(effect.get());
    return all;
}

} // namespace ks::gui
