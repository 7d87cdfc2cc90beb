#pragma once
// Dialogs for tests: records every request and answers from a script without showing
// anything. A message box or modal window that the test did not announce is reported
// as a failure, so that an exception turned into a box cannot pass unnoticed.
#include "platform/gui/dialogs.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

class ScriptedDialogs : public Dialogs {
public:
    struct Message {
        QString title;
        QString text;
        MessageIcon icon;
        MessageButtons buttons;
    };
    struct HelpRequest {
        QString helpFile;
        int topic;
    };

    MessageResult MessageBox(QWidget* parent, const QString& title, const QString& text, MessageIcon icon,
                             MessageButtons buttons) override;
    int ShowModal(QDialog& dialog) override;
    void ShowHelp(const QString& helpFile, int topic) override;
    // Records the visible items of the menu (separators as "-") and runs none.
    void PopupMenu(QMenu& menu, const QPoint& at) override;
    std::optional<QString> OpenFileName(QWidget* parent, const QString& title, const QString& folder,
                                        const QString& filter) override;
    std::optional<QString> SaveFileName(QWidget* parent, const QString& title, const QString& suggested,
                                        const QString& filter, const QString& defaultSuffix) override;
    std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial) override;
    std::optional<QString> InputBox(QWidget* parent, const QString& title, const QString& prompt,
                                    const QString& initial) override;

    // Announces the next message boxes and answers them, in order.
    void AnswerMessages(std::initializer_list<MessageResult> answers);
    // Announces `count` message boxes, each answered with its first button.
    void ExpectMessages(int count = 1);
    // Announces the next modal window; `handler` runs instead of showing it and its
    // return is the result.
    void OnModal(std::function<int(QDialog&)> handler);
    // Announces the next file-open, colour and input requests and their answers
    // (nullopt: the user cancelled).
    void AnswerOpenFile(std::optional<QString> file);
    void AnswerSaveFile(std::optional<QString> file);
    void AnswerColor(std::optional<QColor> color);
    void AnswerInput(std::optional<QString> text);

    // How a failure is reported; the test programs set it once to their framework's.
    static void SetFailureReporter(std::function<void(const QString&)> report);

    std::vector<Message> messages;
    QStringList modalTitles;
    std::vector<HelpRequest> helpRequests;
    std::vector<QStringList> popupMenus;
    QStringList fileRequests; // titles of the file-open and file-save dialogs asked for
    QStringList inputPrompts;

private:
    void Unexpected(const QString& what) const;

    std::deque<std::optional<MessageResult>> answers_;
    std::deque<std::function<int(QDialog&)>> modalHandlers_;
    std::deque<std::optional<QString>> openFileAnswers_;
    std::deque<std::optional<QString>> saveFileAnswers_;
    std::deque<std::optional<QColor>> colorAnswers_;
    std::deque<std::optional<QString>> inputAnswers_;
};

} // namespace platform
