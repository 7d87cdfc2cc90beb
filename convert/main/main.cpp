#include "convert/main/main_menu.h"
#include "platform/gui/application.h"
#include "platform/gui/program_style.h"

#include <QApplication>
#include <filesystem>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    platform::InitPlatformFromDesktop();
    platform::InstallProgramStyle();
    platform::SetApplicationTitle(QStringLiteral("Mensuro"));

    // The unit data files and CONVERT.INI are in the current folder.
    convert::MainMenu window(std::filesystem::current_path(), platform::ExecutableFolder());
    // The main window's close ends the program, also while a help window is open.
    QObject::connect(&window, &convert::MainMenu::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    window.show();
    window.Activate();
    return QApplication::exec();
}
