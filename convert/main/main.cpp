#include "convert/core/command_line.h"
#include "convert/core/working_folder.h"
#include "convert/main/app_icon.h"
#include "convert/main/main_menu.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/help_viewer.h"
#include "platform/gui/program_start.h"
#include "platform/gui/termination.h"

#include <QApplication>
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
    // The unit data files and CONVERT.INI live in the working folder.
    const std::filesystem::path work = convert::WorkingFolder(commandLine.folder);
    if (const auto seeded = convert::SeedWorkingFolder(work, *shipped / "data"); seeded.error) {
        ShowStartError("Cannot prepare the working folder " + work.string() + ":\n" + seeded.file.string() + ": "
                       + seeded.error.message());
        return 1;
    }

    platform::KeepHelpViewerPlaceIn(work / "help.ini"); // the help viewer's size and place
    convert::MainMenu window(work, *shipped);
    // The main window's close ends the program, also while a help window is open.
    QObject::connect(&window, &convert::MainMenu::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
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
