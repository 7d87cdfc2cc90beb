/*
 * Answers each dialog call from per-kind queues filled by the Answer, Expect and OnModal calls,
 * and first appends every request to the public record lists. An empty queue means the test did
 * not announce the call, so the failure reporter is told and a fallback answer is returned.
 * Message boxes queue optional answers, where nullopt stands for the box's first button.
 */
#include "platform/gui/scripted_dialogs.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <cstdio>

namespace platform {
namespace {

MessageResult FirstButton(MessageButtons buttons)
{
    // Yes for boxes that offer it, Ok for the rest.
    return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? MessageResult::Yes
                                                                                       : MessageResult::Ok;
}

std::function<void(const QString&)>& Reporter()
{
    // Without a test framework's reporter, failures go to standard error.
    static std::function<void(const QString&)> report = [](const QString& what) {
        std::fprintf(stderr, "%s\n", qPrintable(what));
    };
    return report;
}

// The next announced answer, or nullopt (and a failure) when none was announced.
template <typename T>
std::optional<T> Take(std::deque<T>& queue)
{
    // An empty result distinguishes no announcement from an announced nullopt answer, since T may
    // itself be optional.
    std::optional<T> answer;
    if (!queue.empty()) {
        answer.emplace(std::move(queue.front()));
        queue.pop_front();
    }
    return answer;
}

} // namespace

void ScriptedDialogs::SetFailureReporter(std::function<void(const QString&)> report) { Reporter() = std::move(report); }

void ScriptedDialogs::Unexpected(const QString& what) const
{
    Reporter()(QStringLiteral("Unexpected %1").arg(what));
}

MessageResult ScriptedDialogs::MessageBox(QWidget*, const QString& title, const QString& text, MessageIcon icon,
                                          MessageButtons buttons)
{
    // Recorded before the answer is taken, so even an unannounced box appears in messages.
    messages.push_back({title, text, icon, buttons});
    const auto announced = Take(answers_);
    if (!announced) {
        Unexpected(QStringLiteral("message box \"%1\": %2").arg(title, text));
        return FirstButton(buttons);
    }
    // An announcement from ExpectMessages holds nullopt and so takes the first button.
    return announced->value_or(FirstButton(buttons));
}

int ScriptedDialogs::ShowModal(QDialog& dialog)
{
    modalTitles << dialog.windowTitle();
    auto handler = Take(modalHandlers_);
    if (!handler) {
        Unexpected(QStringLiteral("modal window \"%1\"").arg(dialog.windowTitle()));
        // An unannounced modal window counts as rejected, as if the user cancelled.
        return QDialog::Rejected;
    }
    return (*handler)(dialog);
}

void ScriptedDialogs::PopupMenu(QMenu& menu, const QPoint&)
{
    QStringList items;
    for (const QAction* action : menu.actions())
        if (action->isVisible())
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    popupMenus.push_back(items);
}

// Help is only recorded; it needs no announcement and never reports a failure.
void ScriptedDialogs::ShowHelp(const QString& helpFile, int topic) { helpRequests.push_back({helpFile, topic}); }

std::optional<QString> ScriptedDialogs::OpenFileName(QWidget*, const QString& title, const QString&, const QString&)
{
    // Open and save requests share one title list, in call order.
    fileRequests << title;
    auto answer = Take(openFileAnswers_);
    if (!answer)
        Unexpected(QStringLiteral("file-open dialog \"%1\"").arg(title));
    // value_or(nullopt) flattens the nested optional, so an unannounced request and an announced
    // cancel both return nullopt, though only the first reports a failure.
    return answer.value_or(std::nullopt);
}

std::optional<QString> ScriptedDialogs::SaveFileName(QWidget*, const QString& title, const QString&, const QString&,
                                                     const QString&)
{
    fileRequests << title;
    auto answer = Take(saveFileAnswers_);
    if (!answer)
        Unexpected(QStringLiteral("file-save dialog \"%1\"").arg(title));
    return answer.value_or(std::nullopt);
}

std::optional<QColor> ScriptedDialogs::ChooseColor(QWidget*, const QColor&)
{
    auto answer = Take(colorAnswers_);
    if (!answer)
        Unexpected(QStringLiteral("colour dialog"));
    return answer.value_or(std::nullopt);
}

std::optional<QString> ScriptedDialogs::InputBox(QWidget*, const QString& title, const QString& prompt, const QString&)
{
    inputPrompts << prompt;
    auto answer = Take(inputAnswers_);
    if (!answer)
        Unexpected(QStringLiteral("input box \"%1\": %2").arg(title, prompt));
    return answer.value_or(std::nullopt);
}

void ScriptedDialogs::AnswerMessages(std::initializer_list<MessageResult> answers)
{
    // Each answer is appended after any still queued, so several calls accumulate in call order.
    for (const MessageResult answer : answers)
        answers_.emplace_back(answer);
}

void ScriptedDialogs::ExpectMessages(int count)
{
    // A non-positive count announces nothing.
    for (int i = 0; i < count; ++i)
        answers_.emplace_back(std::nullopt);
}

void ScriptedDialogs::OnModal(std::function<int(QDialog&)> handler) { modalHandlers_.push_back(std::move(handler)); }
void ScriptedDialogs::AnswerOpenFile(std::optional<QString> file) { openFileAnswers_.push_back(std::move(file)); }
void ScriptedDialogs::AnswerSaveFile(std::optional<QString> file) { saveFileAnswers_.push_back(std::move(file)); }
void ScriptedDialogs::AnswerColor(std::optional<QColor> color) { colorAnswers_.push_back(std::move(color)); }
void ScriptedDialogs::AnswerInput(std::optional<QString> text) { inputAnswers_.push_back(std::move(text)); }

} // namespace platform
