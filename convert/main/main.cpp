#include "convert/core/command_line.h"
#include "convert/core/file_messages.h"
#include "convert/core/messages.h"
#include "convert/core/settings.h"
#include "convert/core/working_folder.h"
#include "convert/main/app_icon.h"
#include "convert/main/main_window.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/help_viewer.h"
#include "platform/gui/program_start.h"
#include "platform/gui/scaling.h"
#include "platform/gui/termination.h"
#include "platform/gui/text.h"

#include <QApplication>
#include <QFont>
#include <cstdlib>
#include <filesystem>

namespace {

void ShowStartError(const std::string& text)
{
    platform::CurrentDialogs().MessageBox(nullptr, platform::ApplicationTitle(), QString::fromStdString(text),
                                          platform::MessageIcon::Error, platform::MessageButtons::Ok);
}

} // namespace

int main(int argc, char* argv[])
{
    // --help, --version and a wrong option answer without a display and create nothing.
    const platform::FolderCommandLine commandLine = convert::ReadCommandLine(platform::ArgumentsOf(argc, argv));
    if (commandLine.exit)
        return platform::Finish(*commandLine.exit);
    QApplication app(argc, argv);
    platform::BeginProgram(QStringLiteral("org.sciencedesk.mensuro"));
    platform::SetApplicationTitle(QStringLiteral("Mensuro"));

    // The help and the standard unit files are shipped; a broken installation says
    // what is missing and where it was looked for.
    const auto shipped = platform::FindShippedFiles("mensuro", std::filesystem::path("data") / "Length.VAL",
                                                    platform::ApplicationTitle());
    if (!shipped)
        return 1;
    // Until a language is stored, the desktop's is used.
    convert::SetLanguageWhenNoneStored(static_cast<std::int16_t>(
        convert::DesktopLanguage(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"))));
    // The unit data files and CONVERT.INI live in the working folder.
    const std::filesystem::path work = convert::WorkingFolder(commandLine.folder);
    const auto prepared = convert::PrepareWorkingFolder(work, *shipped / "data");
    if (prepared.failure == convert::SeedResult::Failure::CreateFolder) {
        ShowStartError("Cannot create the working folder " + work.string() + ": " + prepared.error.message());
        return 1;
    }
    // A standard file that could not be copied is missed, not fatal: the next start
    // copies it.
    if (prepared.failure != convert::SeedResult::Failure::None) {
        const auto language = convert::LanguageFromCode(convert::ReadSettings(work).Language);
        const auto message = convert::SeedingMessage(language, prepared, work);
        platform::CurrentDialogs().MessageBox(nullptr, platform::FromAnsi(message.title),
                                              platform::FromAnsi(message.text), platform::MessageIcon::Warning,
                                              platform::MessageButtons::Ok);
    }

    platform::KeepHelpViewerPlaceIn(work / "help.ini"); // the help viewer's size and place
    // The windows' typeface for the boxes too: one face to load at the start, not two.
    QFont font = QApplication::font();
    font.setFamilies(platform::WindowFont(13).families());
    QApplication::setFont(font);
    convert::MainWindow window(work, *shipped);
    // The main window's close ends the program, also while a help window is open.
    QObject::connect(&window, &convert::MainWindow::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    platform::CloseOnTermination([&window] { window.close(); });
    window.show();
    window.Activate();
    // The icon is drawn once the window is on the screen rather than on the way there.
    platform::ProcessMessages();
    QApplication::setWindowIcon(convert::AppIcon());
    if (platform::TerminationRequested())
        return 0; // closed during the start-up
    return QApplication::exec();
}
