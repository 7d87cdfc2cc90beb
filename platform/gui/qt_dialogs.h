/*
 * Declares the Dialogs implementation that shows real Qt windows; ScriptedDialogs implements the
 * same interface for tests by answering from a script. The message, modal, menu, file, colour and
 * input calls block in a nested event loop until the window closes, and a cancelled choice comes
 * back as nullopt.
 */
#pragma once
#include "platform/gui/dialogs.h"

namespace platform {

class QtDialogs : public Dialogs {
public:
    MessageResult MessageBox(QWidget* parent, const QString& title, const QString& text, MessageIcon icon,
                             MessageButtons buttons) override;
    int ShowModal(QDialog& dialog) override;
    void ShowHelp(const QString& helpFile, int topic) override;
    void PopupMenu(QMenu& menu, const QPoint& at) override;
    std::optional<QString> OpenFileName(QWidget* parent, const QString& title, const QString& folder,
                                        const QString& filter) override;
    std::optional<QString> SaveFileName(QWidget* parent, const QString& title, const QString& suggested,
                                        const QString& filter, const QString& defaultSuffix) override;
    std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial) override;
    std::optional<QString> InputBox(QWidget* parent, const QString& title, const QString& prompt,
                                    const QString& initial) override;
};

} // namespace platform
