/*
 * Implements Dialogs with real Qt windows. Each method shows a modal Qt dialog and converts
 * between the program's enums and Qt's, and a cancelled dialog becomes nullopt. Help requests go
 * to the single help viewer.
 */
#include "platform/gui/qt_dialogs.h"

#include "platform/gui/help_viewer.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>

namespace platform {
namespace {

// Error is Qt's Critical; None and out-of-range values fall through to NoIcon.
QMessageBox::Icon ToQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// Ok and out-of-range values give a single Ok button.
QMessageBox::StandardButtons ToQtButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

// Every button not listed, Ok among them, maps to Ok.
MessageResult FromQtButton(int button)
{
    switch (button) {
    case QMessageBox::Cancel: return MessageResult::Cancel;
    case QMessageBox::Yes: return MessageResult::Yes;
    case QMessageBox::No: return MessageResult::No;
    default: return MessageResult::Ok;
    }
}

} // namespace

MessageResult QtDialogs::MessageBox(QWidget* parent, const QString& title, const QString& text, MessageIcon icon,
                                    MessageButtons buttons)
{
    QMessageBox box(ToQtIcon(icon), title, MessageBoxText(text), ToQtButtons(buttons), parent);
    // exec blocks in a nested event loop and returns the pressed standard button, which
    // FromQtButton maps back.
    return FromQtButton(box.exec());
}

int QtDialogs::ShowModal(QDialog& dialog) { return dialog.exec(); }

void QtDialogs::PopupMenu(QMenu& menu, const QPoint& at) { menu.exec(at); }

std::optional<QString> QtDialogs::OpenFileName(QWidget* parent, const QString& title, const QString& folder,
                                               const QString& filter)
{
    // An empty name means the user cancelled.
    const QString file = QFileDialog::getOpenFileName(parent, title, folder, filter);
    if (file.isEmpty())
        return std::nullopt;
    return file;
}

std::optional<QString> QtDialogs::SaveFileName(QWidget* parent, const QString& title, const QString& suggested,
                                               const QString& filter, const QString& defaultSuffix)
{
    // A dialog object rather than the static helper, because the default suffix can only be set on
    // an instance; with it, a name typed without an extension gets defaultSuffix appended.
    QFileDialog dialog(parent, title, suggested, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    // An accepted dialog with no selection is treated like a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QColor> QtDialogs::ChooseColor(QWidget* parent, const QColor& initial)
{
    const QColor color = QColorDialog::getColor(initial, parent);
    // QColorDialog returns an invalid colour on cancel.
    if (!color.isValid())
        return std::nullopt;
    return color;
}

std::optional<QString> QtDialogs::InputBox(QWidget* parent, const QString& title, const QString& prompt,
                                           const QString& initial)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, initial, &ok);
    // ok separates a cancel from an accepted empty text, which is returned as an empty string.
    if (!ok)
        return std::nullopt;
    return text;
}

void QtDialogs::ShowHelp(const QString& helpFile, int topic) { HelpViewer::Instance().ShowTopic(helpFile, topic); }

} // namespace platform
