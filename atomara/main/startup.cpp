#include "atomara/main/startup.h"

#include "atomara/controls/app_icon.h"
#include "atomara/main/frm_about.h"
#include "atomara/main/frm_splash.h"
#include "atomara/core/version.h"
#include "atomara/tools/frm_element_info.h"
#include "atomara/tools/frm_find_element.h"
#include "atomara/tools/frm_graph.h"
#include "atomara/tools/frm_options.h"
#include "atomara/tools/frm_set_temperature.h"
#include "platform/gui/application.h"
#include "platform/gui/guard.h"
#include "platform/gui/scaling.h"
#include "platform/gui/termination.h"

#include <QApplication>
#include <QEventLoop>

namespace atomara {

AtomaraWindows::AtomaraWindows() = default;
AtomaraWindows::~AtomaraWindows() = default;

std::unique_ptr<AtomaraWindows> StartAtomara(const StartupOptions& options)
{
    platform::SetApplicationTitle(QString::fromLatin1(kApplicationTitle));
    // Every window in the main window's font, which the splash thereby loads.
    QApplication::setFont(platform::WindowFont(13));

    auto splash = std::make_unique<TfrmSplash>(options.splashIntervalMs);
    splash->show();
    platform::ProcessMessages(); // sends the window to the screen before it paints
    splash->repaint();
    // Waits for timer ticks or a click; blocking on the next event instead of spinning.
    while (!splash->WaitIsOver() && !platform::TerminationRequested())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    if (platform::TerminationRequested())
        return nullptr; // nothing to save yet

    auto windows = std::make_unique<AtomaraWindows>();
    windows->frmAtomara = std::make_unique<TfrmAtomara>(options.location);
    TfrmAtomara* main = windows->frmAtomara.get();
    main->AdoptSplash(std::move(splash));
    // From here a termination signal closes the program as Exit does, also while a
    // start-up box is open.
    platform::CloseOnTermination([main] { main->close(); });
    if (!platform::RunGuarded([main] { main->FormCreate(); }))
        return nullptr; // reported; a half-built table is never shown
    main->show();
    // Every window's icon, drawn at the sizes the desktop asks for once the main window
    // is on the screen rather than on the way there.
    platform::ProcessMessages();
    QApplication::setWindowIcon(AppIcon());
    platform::RunGuarded([main] { main->ShowPendingWallpaper(); });

    windows->frmElementInfo = std::make_unique<TfrmElementInfo>(main);
    windows->frmGraph = std::make_unique<TfrmGraph>(main);
    windows->frmSetTemperature = std::make_unique<TfrmSetTemperature>(main);
    windows->frmAbout = std::make_unique<TfrmAbout>(main);
    windows->frmOptions = std::make_unique<TfrmOptions>(main);
    AtomaraWindows* made = windows.get();
    main->SetToolWindows({windows->frmElementInfo.get(), windows->frmGraph.get(), windows->frmSetTemperature.get(),
                          nullptr, windows->frmAbout.get(), windows->frmOptions.get(), [made, main] {
                              made->frmFindElement = std::make_unique<TfrmFindElement>(main);
                              return made->frmFindElement.get();
                          }});
    windows->frmOptions->StartupFlag = false;
    return windows;
}

} // namespace atomara
