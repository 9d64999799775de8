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

std::optional<std::string> QtUi::openFile(const std::string& title, const std::string& folder, const std::string& filter) {
    if (beforeBlock_) beforeBlock_();
    QString f = QFileDialog::getOpenFileName(parent_ ? parent_() : nullptr, q(title), q(folder), qtFilter(filter));
    if (f.isEmpty()) return std::nullopt;
    return f.toStdString();
}

std::optional<std::string> QtUi::saveFile(const std::string& title, const std::string& folder,
                                          const std::string& proposedName, const std::string& filter) {
    if (beforeBlock_) beforeBlock_();
    QString start = q(folder) + "/" + q(proposedName);
    QString f = QFileDialog::getSaveFileName(parent_ ? parent_() : nullptr, q(title), start, qtFilter(filter));
    if (f.isEmpty()) return std::nullopt;
    return f.toStdString();
}

void QtUi::endProgram() {
    // Ends at once: no closing step runs and nothing is saved. Queued, so it
    // also works before the event loop has started (a damaged data file at start).
    QMetaObject::invokeMethod(qApp, "quit", Qt::QueuedConnection);
}

QtSound::QtSound() = default;
QtSound::~QtSound() = default;

void QtSound::play(const std::string& path) {
    // Created at the first sound so start-up does not wait for the audio device.
    if (!effect_) effect_ = std::make_unique<QSoundEffect>();
    effect_->stop();
    QFileInfo fi(q(path));
    if (!fi.isFile() || !fi.isReadable()) return; // a missing file is silence
    effect_->setSource(QUrl::fromLocalFile(fi.absoluteFilePath()));
    effect_->play();
}

} // namespace ks::gui
