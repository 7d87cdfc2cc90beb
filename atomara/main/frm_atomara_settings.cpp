// atomara.ini: the main window applies its part of the settings record at start-up and
// writes the record of every window when asked to and when it closes.
#include "atomara/controls/element_tile.h"
#include "atomara/main/frm_atomara.h"
#include "atomara/core/window_placement.h"
#include "atomara/controls/window_geometry.h"
#include "atomara/core/version.h"
#include "atomara/tools/frm_element_info.h"
#include "atomara/tools/frm_find_element.h"
#include "atomara/tools/frm_graph.h"
#include "atomara/tools/frm_options.h"
#include "atomara/tools/frm_set_temperature.h"
#include "platform/core/decimal_separator.h"
#include "atomara/core/status_text.h"
#include "platform/core/float_format.h"
#include "platform/core/ini_file.h"
#include "platform/gui/guard.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

namespace atomara {

namespace {

// The saved temperature, or the default for a bad text. The bad text is reported, and
// only once: the next save writes the temperature in use over it.
float SavedTemperature(const std::string& text)
{
    float kelvin = kDefaultTemperature;
    platform::RunGuarded([&] { kelvin = TemperatureFromSetting(text, platform::DecimalSeparator()); });
    return kelvin;
}

} // namespace

// Applies the settings read at creation, in the order the program always took them. A
// bad value costs only its own setting.
void TfrmAtomara::LoadSettings()
{
    PlaceWindow(*this, MainWindowBounds(settings_.mainWindow, ScreenSize(*this)));
    if (settings_.mainWindow.maximized)
        setWindowState(windowState() | Qt::WindowMaximized);

    // Only 1 to 109 name an element; anything else selects hydrogen.
    int selected = settings_.general.selectedElement;
    if (selected < 1 || selected > kElementCount)
        selected = 1;
    if (SelectedElement >= 1)
        ElementTile(SelectedElement)->SetSelected(false);
    SelectedElement = selected;
    ElementTile(selected)->SetSelected(true);

    // The slider takes the rounded value and applies it, then the exact value wins.
    const float kelvin = SavedTemperature(settings_.general.temperature);
    CurrentTemperature = kelvin;
    TempSlider_->setValue(static_cast<int>(platform::RoundHalfEven(kelvin)));
    CurrentTemperature = kelvin;
    UpdateTempStatus(this);
    ApplyTemperature();

    Action(Command::SaveConfigOnExit)->setChecked(settings_.general.saveIni);
    Action(Command::TrendsOnTop)->setChecked(settings_.general.trendsOnTop);
    Action(Command::ElementOnTop)->setChecked(settings_.general.elementOnTop);

    const std::string& chosen = settings_.general.background;
    pendingWallpaper_ = chosen.empty() ? DefaultWallpaper() : std::filesystem::path(chosen);

    namingScheme_ = NamingSchemeFromSetting(settings_.general.namingScheme);
    settings_.general.namingScheme = static_cast<int>(namingScheme_);
    Action(CommandOfScheme(namingScheme_))->setChecked(true);
    ApplyNamingScheme(false);
    settingsApplied_ = true;
}

std::array<ToolWindow*, 5> ToolWindows::SettingsOwners() const
{
    return {elementInfo, graph, setTemperature, findElement, options};
}

std::filesystem::path TfrmAtomara::DefaultWallpaper() const { return location_.programFolder / kWallpaperFileName; }

// One replacement of the file, so that a failure keeps the old file whole. Only what
// this copy changed goes over the file as it is now: another copy's changes stay.
void TfrmAtomara::SaveSettings()
{
    if (!settingsApplied_)
        return;
    settings_.mainWindow.maximized = isMaximized();
    if (!isMaximized()) {
        const Rect frame = FrameBounds(*this);
        settings_.mainWindow = {false, frame.left, frame.top, frame.width, frame.height};
    }
    settings_.general.selectedElement = SelectedElement;
    settings_.general.temperature = TemperatureSettingText(CurrentTemperature, platform::DecimalSeparator());
    settings_.legend = legendColors_;
    settings_.tableBackground = TableBackgroundSetting(tableColor_);
    for (ToolWindow* window : tools_.SettingsOwners())
        if (window)
            window->StoreSettings(settings_);

    platform::IniUpdate ini(SettingsFile());
    WriteChangedSettings(ini, savedSettings_, settings_);
    ini.Commit();
    savedSettings_ = settings_;
}

void TfrmAtomara::closeEvent(QCloseEvent* event)
{
    // A settings file that cannot be written is reported, but never keeps the user in.
    platform::RunGuarded([this] {
        if (Action(Command::SaveConfigOnExit)->isChecked())
            SaveSettings();
        else
            platform::IniFile(SettingsFile()).WriteBool(section::Settings, "SaveINI", false);
    });
    for (QWidget* window : std::initializer_list<QWidget*>{tools_.elementInfo, tools_.graph})
        if (window)
            window->hide();
    event->accept();
    emit closed();
}

} // namespace atomara
