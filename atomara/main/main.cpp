#include "atomara/core/command_line.h"
#include "atomara/core/element_data.h"
#include "atomara/main/frm_atomara.h"
#include "atomara/main/startup.h"
#include "platform/core/data_folders.h"
#include "platform/gui/program_start.h"
#include "platform/gui/termination.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // --help, --version and a wrong option answer without a display and create nothing.
    const platform::FolderCommandLine commandLine = atomara::ReadCommandLine(platform::ArgumentsOf(argc, argv));
    if (commandLine.exit)
        return platform::Finish(*commandLine.exit);
    QApplication app(argc, argv);
    platform::BeginProgram(QStringLiteral("org.sciencedesk.atomara"));
    QApplication::setQuitOnLastWindowClosed(false); // the main window's close ends the program

    // The element data, wallpaper and help are shipped; a broken installation says
    // what is missing and where it was looked for.
    const auto shipped = platform::FindShippedFiles("atomara", atomara::kElementDataFileName, QStringLiteral("Atomara"));
    if (!shipped)
        return 1;

    atomara::StartupOptions options;
    options.location.programFolder = *shipped;
    // A folder named on the command line holds the settings; else the user's own.
    options.location.settingsArgument =
        commandLine.folder.value_or((platform::UserConfigFolder() / "atomara").string());

    const auto windows = atomara::StartAtomara(options);
    if (platform::TerminationRequested())
        return 0; // ended during the start-up, settings saved once the main window existed
    if (!windows)
        return 1;
    atomara::TfrmAtomara* main = windows->frmAtomara.get();
    QObject::connect(main, &atomara::TfrmAtomara::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    return QApplication::exec();
}
