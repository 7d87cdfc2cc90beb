#include "atomara/main/frm_atomara.h"

#include "atomara/controls/element_tile.h"
#include "atomara/core/settings_folder.h"
#include "atomara/core/table_layout.h"
#include "atomara/controls/app_icon.h"
#include "atomara/main/frm_about.h"
#include "atomara/main/frm_splash.h"
#include "atomara/main/table_panel.h"
#include "atomara/core/version.h"
#include "atomara/tools/frm_element_info.h"
#include "atomara/tools/frm_options.h"
#include "platform/core/decimal_separator.h"
#include "platform/core/atomic_file.h"
#include "platform/core/errors.h"
#include "platform/core/ini_file.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/guard.h"
#include "platform/gui/help_viewer.h"
#include "platform/gui/paint_box.h"
#include "platform/gui/picture_file.h"
#include "platform/gui/scaling.h"
#include "platform/gui/text.h"

#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QToolTip>

namespace atomara {

TfrmAtomara::TfrmAtomara(ProgramLocation location)
    : location_(std::move(location))
{
    setMinimumSize(platform::DesignSize(kMinimumTrackingSize.width, kMinimumTrackingSize.height));
    setFont(platform::WindowFont(13));

    client_ = new ClientArea(this);
    setCentralWidget(client_);
    CreateToolBar();
    CreateStatusBar();
    CreateTable();
    CreateMenus();
    CreatePopupMenu();
    client_->OnResize = [this] { platform::RunGuarded([this] { LayoutClientArea(); }); };
    resize(platform::DesignSize(538, 339) + QSize(0, menuBar()->sizeHint().height()));
}

TfrmAtomara::~TfrmAtomara() = default;

std::filesystem::path TfrmAtomara::SettingsFile() const
{
    return std::filesystem::path(settingsFolder_) / kSettingsFileName;
}

QWidget* TfrmAtomara::PeriodicTable() const { return PeriodicTable_; }

void TfrmAtomara::SetTableColor(platform::TColor color)
{
    tableColor_ = color;
    PeriodicTable_->SetColor(color);
    ColorLegendLabels(); // they are read over the table
    for (TElement* tile : ElementTiles)
        if (tile)
            tile->SetColor(color);
    PeriodicTable_->update();
}

void TfrmAtomara::AdoptSplash(std::unique_ptr<TfrmSplash> splash) { splash_ = std::move(splash); }

void TfrmAtomara::FormCreate()
{
    setWindowTitle(QString::fromLatin1(kMainCaption));
    settingsFolder_ = SettingsFolderFromArgument(location_.settingsArgument, location_.programFolder.string(), '/');
    // A folder named on the command line is made, as the default one is.
    std::error_code ignored;
    std::filesystem::create_directories(settingsFolder_, ignored);
    // A save that was killed midway leaves "atomara.ini.XXXXXX" behind.
    platform::RemoveStaleTemporaries(settingsFolder_, [](std::string_view name) { return name == kSettingsFileName; });
    // Read once; LoadSettings applies the main window's part, every tool window its own.
    settings_ = ReadAtomaraSettings(platform::IniSnapshot(SettingsFile()), platform::DecimalSeparator());
    savedSettings_ = settings_;
    legendColors_ = settings_.legend;
    ColorLegendLabels();
    helpFile_ = QString::fromStdString((location_.programFolder / kHelpFileName).string());
    platform::KeepHelpViewerPlaceIn(std::filesystem::path(settingsFolder_) / kHelpPlaceFileName);
    savedHintColor_ = QToolTip::palette().color(QPalette::ToolTipBase);

    elementData_ = ElementData::Load(location_.programFolder / kElementDataFileName, platform::DecimalSeparator());
    CreateTiles();
    CreateGroupLabels();
    LayoutLegend();
    WireMouse();
    platform::RunGuarded([this] { LoadSettings(); });
}

const QPixmap& TfrmAtomara::Wallpaper()
{
    platform::RunGuarded([this] { ShowPendingWallpaper(); });
    return imgWallpaper_;
}

// A picture that cannot be read is reported, and its name kept for the next start.
void TfrmAtomara::ShowPendingWallpaper()
{
    const auto file = std::exchange(pendingWallpaper_, std::nullopt);
    if (!file)
        return;
    const auto picture = platform::ReadPicture(*file);
    if (!picture)
        throw platform::EFOpenError(file->string());
    SetWallpaper(*picture, *file);
}

void TfrmAtomara::SetWallpaper(const QPixmap& picture, const std::filesystem::path& file)
{
    pendingWallpaper_.reset();
    imgWallpaper_ = picture;
    settings_.general.background = file.string();
    pntBackGround_->update();
}

void TfrmAtomara::ApplyNamingScheme(bool updateInfo)
{
    for (int n = kFirstSchemeElement; n <= kLastSchemeElement; ++n) {
        const auto scheme = NameUnderScheme(namingScheme_, n);
        ElementTile(n)->SetSymbol(scheme->symbol);
        ElementTile(n)->SetHint(scheme->name);
    }
    // Before the first show the show lays the table out anyway.
    if (isVisible()) {
        PeriodicTableResize();
        update();
    }
    if (updateInfo && tools_.elementInfo)
        tools_.elementInfo->UpdateInfo(SelectedElement);
}

void TfrmAtomara::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    platform::RunGuarded([this] { FormShow(); });
}

void TfrmAtomara::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Minimizing leaves the layout alone; coming back from it lays the table out again.
    if (wasMinimized_ && !isMinimized())
        platform::RunGuarded([this] { FormResize(); });
    wasMinimized_ = isMinimized();
    platform::RunGuarded([this] { FollowMinimize(); });
}

void TfrmAtomara::FormShow()
{
    splash_.reset();
    platform::IniFile ini(SettingsFile());
    if (!ini.ReadBool(section::About, "Read", false))
        ShowFirstRunNotice();

    CheckTableColors();
}

void TfrmAtomara::ShowFirstRunNotice()
{
    TfrmAbout notice(this);
    notice.CenterOnScreen();
    notice.setWindowTitle(QStringLiteral("Please Read Carefully"));
    platform::CurrentDialogs().ShowModal(notice);
    platform::IniFile(SettingsFile()).WriteBool(section::About, "Read", true);
}

// The temporary options window of this check is made only when it is shown.
void TfrmAtomara::CheckTableColors()
{
    if (settings_.tableBackground) { // the key is there: not the first start
        SetTableColor(platform::clBtnFace);
    } else if (platform::ColorToRGB(platform::clBtnFace) == platform::clSilver) {
        SetTableColor(platform::clBtnFace);
    } else {
        platform::CurrentDialogs().MessageBox(
            this, QStringLiteral("Colors - Atomara"),
            QStringLiteral("Because you are not using the standard 3D color, you should adjust the color setup to "
                           "make sure that all application text will appear readable)"),
            platform::MessageIcon::Warning, platform::MessageButtons::Ok);
        TfrmOptions startupOptions(this);
        startupOptions.StartupFlag = true;
        platform::CenterOnScreen(startupOptions);
        platform::CurrentDialogs().ShowModal(startupOptions);
    }
    // Written only when it changes: a start-up that writes nothing is quicker, and a
    // read-only file is not reported at every start.
    const std::string background = TableBackgroundSetting(tableColor_);
    if (settings_.tableBackground != background)
        platform::IniFile(SettingsFile()).WriteString(section::Colors, "Background", background);
    settings_.tableBackground = background;
}

} // namespace atomara
