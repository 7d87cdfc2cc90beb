#include "atomara/main/startup.h"

#include "atomara/controls/app_icon.h"
#include "atomara/core/version.h"
#include "atomara/main/frm_about.h"
#include "atomara/main/frm_atomara.h"
#include "atomara/main/frm_splash.h"
#include "atomara/main/main_commands.h"
#include "atomara/main/settings_keeper.h"
#include "atomara/main/table_selection.h"
#include "atomara/tools/frm_element_info.h"
#include "atomara/tools/frm_find_element.h"
#include "atomara/tools/frm_graph.h"
#include "atomara/tools/frm_options.h"
#include "atomara/tools/frm_set_temperature.h"
#include "platform/core/ini_file.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/guard.h"
#include "platform/gui/scaling.h"
#include "platform/gui/termination.h"

#include <QApplication>
#include <QEventLoop>

namespace atomara {

AtomaraWindows::AtomaraWindows() = default;
AtomaraWindows::~AtomaraWindows() = default;

namespace {

void ShowFirstRunNotice(const AtomaraSession& session, const QWidget& main)
{
    TfrmAbout notice(session, main);
    notice.CenterOnScreen();
    notice.setWindowTitle(QStringLiteral("Please Read Carefully"));
    platform::CurrentDialogs().ShowModal(notice);
    platform::IniFile(session.SettingsFile()).WriteBool(section::About, "Read", true);
}

// The temporary options window of this check is made only when it is shown.
void CheckTableColors(AtomaraSession& session, QWidget& main)
{
    AtomaraSettings& settings = session.SettingsToUpdate();
    if (settings.tableBackground) { // the key is there: not the first start
        session.SetTableColor(platform::clBtnFace);
    } else if (platform::ColorToRGB(platform::clBtnFace) == platform::clSilver) {
        session.SetTableColor(platform::clBtnFace);
    } else {
        platform::CurrentDialogs().MessageBox(
            &main, QStringLiteral("Colors - Atomara"),
            QStringLiteral("Because you are not using the standard 3D color, you should adjust the color setup to "
                           "make sure that all application text will appear readable)"),
            platform::MessageIcon::Warning, platform::MessageButtons::Ok);
        TfrmOptions startupOptions(session, main);
        startupOptions.StartupFlag = true;
        platform::CenterOnScreen(startupOptions);
        platform::CurrentDialogs().ShowModal(startupOptions);
    }
    // Written only when it changes: a start-up that writes nothing is quicker, and a
    // read-only file is not reported at every start.
    const std::string background = TableBackgroundSetting(session.TableColor());
    if (settings.tableBackground != background)
        platform::IniFile(session.SettingsFile()).WriteString(section::Colors, "Background", background);
    settings.tableBackground = background;
}

// The questions of a first start, when the main window first shows.
void FirstShow(AtomaraSession& session, QWidget& main)
{
    if (!platform::IniFile(session.SettingsFile()).ReadBool(section::About, "Read", false))
        ShowFirstRunNotice(session, main);
    CheckTableColors(session, main);
}

} // namespace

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
    windows->session = std::make_unique<AtomaraSession>(options.location);
    AtomaraSession& session = *windows->session;
    windows->frmAtomara = std::make_unique<TfrmAtomara>(session);
    TfrmAtomara* main = windows->frmAtomara.get();
    main->AdoptSplash(std::move(splash));
    windows->commands = new MainCommands(*main, session);
    windows->selection = new TableSelection(*main, session, *windows->commands);
    windows->settings = std::make_unique<SettingsKeeper>(session, *main, *windows->commands);
    SettingsKeeper* settings = windows->settings.get();
    MainCommands* commands = windows->commands;
    QObject::connect(commands, &MainCommands::saveRequested, main, platform::Guarded([settings] { settings->Save(); }));
    QObject::connect(main, &TfrmAtomara::firstShown, main,
                     platform::Guarded([&session, main] { FirstShow(session, *main); }));
    // A settings file that cannot be written is reported, but never keeps the user in.
    QObject::connect(main, &TfrmAtomara::closing, main, [settings, commands] {
        platform::RunGuarded([settings] { settings->SaveOnClose(); });
        commands->HideToolWindows();
    });
    // From here a termination signal closes the program as Exit does, also while a
    // start-up box is open.
    platform::CloseOnTermination([main] { main->close(); });
    TableSelection* selection = windows->selection;
    if (!platform::RunGuarded([&session, main, selection] {
            session.Open();
            main->FormCreate();
            selection->Wire();
        }))
        return nullptr; // reported; a half-built table is never shown
    platform::RunGuarded([settings] { settings->Load(); });
    main->show();
    // Every window's icon, drawn at the sizes the desktop asks for once the main window
    // is on the screen rather than on the way there.
    platform::ProcessMessages();
    QApplication::setWindowIcon(AppIcon());
    platform::RunGuarded([&session] { session.ReadPendingWallpaper(); });

    windows->frmElementInfo = std::make_unique<TfrmElementInfo>(session);
    windows->frmGraph = std::make_unique<TfrmGraph>(session, *main);
    windows->frmSetTemperature = std::make_unique<TfrmSetTemperature>(session, *main);
    windows->frmAbout = std::make_unique<TfrmAbout>(session, *main);
    windows->frmOptions = std::make_unique<TfrmOptions>(session, *main);
    AtomaraWindows* made = windows.get();
    for (const SettingsOwner* owner : std::initializer_list<const SettingsOwner*>{
             made->frmElementInfo.get(), made->frmGraph.get(), made->frmSetTemperature.get(), made->frmOptions.get()})
        settings->AddOwner(owner);
    commands->SetToolWindows({made->frmElementInfo.get(), made->frmGraph.get(), made->frmSetTemperature.get(), nullptr,
                              made->frmAbout.get(), made->frmOptions.get(), [made, main, settings] {
                                  made->frmFindElement = std::make_unique<TfrmFindElement>(*made->session, *main);
                                  settings->AddOwner(made->frmFindElement.get());
                                  return made->frmFindElement.get();
                              }});
    return windows;
}

} // namespace atomara
