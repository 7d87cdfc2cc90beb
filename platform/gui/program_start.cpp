/*
 * Start-up helpers shared by both programs. BeginProgram runs its steps in a fixed order, and
 * FindShippedFiles searches the shipped-data folders for a marker file and reports a miss in a
 * single error box.
 */
#include "platform/gui/program_start.h"

#include "platform/core/data_folders.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/program_style.h"
#include "platform/gui/termination.h"

#include <QGuiApplication>

namespace platform {

void BeginProgram(const QString& desktopFileName)
{
    InstallTerminationSignals(); // first, so that no signal during the start-up goes unheard
    InitPlatformFromDesktop();
    InstallProgramStyle();
    QGuiApplication::setDesktopFileName(desktopFileName);
}

std::optional<std::filesystem::path> FindShippedFiles(std::string_view program, const std::filesystem::path& marker,
                                                      const QString& title)
{
    const auto folders = ShippedDataFolders(ExecutableFolder(), program);
    const auto found = FolderHolding(folders, marker);
    // No parent window, since this can run before any window exists; the box lists the marker and
    // every folder searched.
    if (!found)
        CurrentDialogs().MessageBox(nullptr, title, QString::fromStdString(MissingDataMessage(marker, folders)),
                                    MessageIcon::Error, MessageButtons::Ok);
    return found;
}

} // namespace platform
