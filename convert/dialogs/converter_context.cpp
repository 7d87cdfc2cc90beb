/*
 * Holds the working and program folders, the language and a heap-allocated unit table. Builds help
 * paths from the program folder, and shows help and message boxes through the platform dialogs
 * after converting ANSI texts.
 */
#include "convert/dialogs/converter_context.h"

#include "convert/core/captions.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/help_key.h"
#include "platform/gui/help_viewer.h"
#include "platform/gui/text.h"

#include <QString>
#include <cstdio>

namespace convert {

ConverterContext::ConverterContext(std::filesystem::path workFolder, std::filesystem::path programFolder)
    : workFolder_(std::move(workFolder))
    , programFolder_(std::move(programFolder))
    , table_(std::make_unique<UnitTable>())
{
}

// The help file name follows `language`, so it is looked up on every call.
std::string ConverterContext::HelpFile() const { return HelpFileName(language); }

void ConverterContext::ShowHelp(int topic) const { ShowHelp(HelpFile(), topic); }

QString ConverterContext::HelpPath(const std::string& helpFile) const
{
    return QString::fromStdString((programFolder_ / helpFile).string());
}

void ConverterContext::ShowHelp(const std::string& helpFile, int topic) const
{
    platform::CurrentDialogs().ShowHelp(HelpPath(helpFile), topic);
}

void ConverterContext::InstallHelpKey(QWidget* window, int topic) const
{
    // The path is worked out when the key is pressed, so a later language change picks the new
    // help file. The lambda captures `this`, so the context has to outlive the window.
    platform::InstallHelpKey(window, [this] { return HelpPath(HelpFile()); }, topic);
}

void ConverterContext::SearchHelpAlso(const std::string& helpFile) const { platform::SearchHelpAlso(HelpPath(helpFile)); }

QString ConverterContext::TextOf(DialogText text) const { return platform::FromAnsi(Text(text, language)); }

void ConverterContext::ShowMessage(QWidget* parent, const MessageText& message, bool information) const
{
    // `information` chooses the Information icon, and otherwise Warning is used.
    platform::CurrentDialogs().MessageBox(parent, platform::FromAnsi(message.title), platform::FromAnsi(message.text),
                                          information ? platform::MessageIcon::Information
                                                      : platform::MessageIcon::Warning,
                                          platform::MessageButtons::Ok);
}

bool ConverterContext::AskYesNo(QWidget* parent, const MessageText& question) const
{
    // Only a Yes answer returns true; any other result counts as no.
    return platform::CurrentDialogs().MessageBox(parent, platform::FromAnsi(question.title),
                                                 platform::FromAnsi(question.text), platform::MessageIcon::Question,
                                                 platform::MessageButtons::YesNo)
           == platform::MessageResult::Yes;
}

void ConverterContext::ShowWriteError(QWidget* parent, std::error_code reason) const
{
    // The reason is printed to stderr and also appended to the message shown to the user.
    std::fprintf(stderr, "convert: cannot write: %s\n", reason.message().c_str());
    ShowMessage(parent, WithReason(WriteErrorMessage(language), reason));
}

} // namespace convert
