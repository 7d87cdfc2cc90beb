#pragma once
// The one seam for everything modal: message boxes, input boxes, the file-open and
// colour choosers, modal windows of the programs and the help viewer. Programs use QtDialogs; tests install ScriptedDialogs, which
// records what would have been shown and answers at once, so no test waits on a window.
#include <QColor>
#include <QString>
#include <optional>

class QDialog;
class QMenu;
class QPoint;
class QWidget;

namespace platform {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageResult { Ok, Cancel, Yes, No };

class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual MessageResult MessageBox(QWidget* parent, const QString& title, const QString& text,
                                     MessageIcon icon, MessageButtons buttons) = 0;
    // Shows one of the program's own windows modally; returns QDialog's result code.
    virtual int ShowModal(QDialog& dialog) = 0;
    // Opens topic `topic` of the help file `helpFile` (a path ending in ".hlp");
    // topic 0 is the contents page.
    virtual void ShowHelp(const QString& helpFile, int topic) = 0;
    // Opens a popup menu at a screen position and runs the chosen item.
    virtual void PopupMenu(QMenu& menu, const QPoint& at) = 0;
    // An existing file chosen by the user; nullopt when cancelled. `filter` as Qt
    // writes it: "Unit data files (*.VAL)".
    virtual std::optional<QString> OpenFileName(QWidget* parent, const QString& title, const QString& folder,
                                                const QString& filter) = 0;
    // A file name to save to, chosen by the user, starting from `suggested`; a name
    // typed without an extension gets `defaultSuffix`. nullopt when cancelled.
    virtual std::optional<QString> SaveFileName(QWidget* parent, const QString& title, const QString& suggested,
                                                const QString& filter, const QString& defaultSuffix) = 0;
    // A colour chosen by the user, starting from `initial`; nullopt when cancelled.
    virtual std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial) = 0;
    // One line of text; nullopt when cancelled.
    virtual std::optional<QString> InputBox(QWidget* parent, const QString& title, const QString& prompt,
                                            const QString& initial) = 0;
};

// The implementation in use; QtDialogs until another is installed.
Dialogs& CurrentDialogs();
// Installs `dialogs` (not owned) until the returned guard's scope ends.
class ScopedDialogs {
public:
    explicit ScopedDialogs(Dialogs& dialogs);
    ~ScopedDialogs();
    ScopedDialogs(const ScopedDialogs&) = delete;
    ScopedDialogs& operator=(const ScopedDialogs&) = delete;

private:
    Dialogs* previous_;
};

// An OK box with the application title as caption.
void ShowMessage(const QString& text, MessageIcon icon = MessageIcon::Error);

// A message's text as a box shows it: a line too long for a box on the screen (a long
// path has no blank to break at) keeps its start and its end around an ellipsis.
constexpr int kMaxMessageLine = 120; // characters
QString MessageBoxText(const QString& text);

} // namespace platform
