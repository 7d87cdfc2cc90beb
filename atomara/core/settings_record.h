#pragma once
// atomara.ini: every section, key and default of the program's settings, read into one
// record and written back from it. The windows map the record to and from their
// controls; each tool window keeps its own section.
//
//   [Main Window]          Maximized, Left, Top, Width, Height
//   [Graph Window]         Maximized, Top, Left, Width, Height, ShowSymbolPos, Property,
//                          DefaultColours, BackgroundColor ... ElementColor
//   [Settings]             Selected Element, Temperature, SaveINI, TrendsOnTop,
//                          ElementOnTop, Background (wallpaper path), Naming Scheme,
//                          Complete Table, Group Numbers (written once set)
//   [Temperature Window]   Tab, Left, Top
//   [Find Window]          Tab, Left, Top
//   [Element Info Window]  Left, Top, Visible, DefaultColours, Symbol ... Value2
//   [Colors]               Metals ... Undefined, Background ("Gray" or "Default")
//   [Color Window]         Left, Top
//   [About]                Read
//
// Two copies of the program may share the file: a save writes the keys this copy
// changed over the file as it is then, so the other copy's changes stay.
#include "atomara/core/legend_colors.h"
#include "platform/core/colors.h"
#include "platform/core/ini_file.h"

#include <array>
#include <optional>
#include <string>

namespace atomara {

namespace section {
constexpr const char* MainWindow = "Main Window";
constexpr const char* GraphWindow = "Graph Window";
constexpr const char* Settings = "Settings";
constexpr const char* TemperatureWindow = "Temperature Window";
constexpr const char* FindWindow = "Find Window";
constexpr const char* ElementInfoWindow = "Element Info Window";
constexpr const char* Colors = "Colors";
constexpr const char* ColorWindow = "Color Window";
constexpr const char* About = "About";
} // namespace section

// Position and size as a window saved them; a missing key is nullopt and gets the
// window's own default.
struct SavedBounds {
    bool maximized = false;
    std::optional<int> left, top, width, height;
};

// A modal tool window: its active page and where it was.
struct SavedPageWindow {
    std::optional<int> tab; // missing: the window centres itself over the main window
    std::optional<int> left, top;
};

constexpr int kNoGraphProperty = 14; // "Property" when no property is checked
constexpr std::size_t kGraphColorCount = 5;  // background, value, axis, plot, element
constexpr std::size_t kInfoColorCount = 7;   // symbol, name, number, captions 1 and 2, values 1 and 2
constexpr std::array<const char*, kGraphColorCount> kGraphColorKeys = {"BackgroundColor", "ValueColor", "AxisColor",
                                                                      "PlotColor", "ElementColor"};
constexpr std::array<const char*, kInfoColorCount> kInfoColorKeys = {"Symbol",    "ElementName", "Number", "Property1",
                                                                    "Property2", "Value1",      "Value2"};
constexpr std::array<platform::TColor, kGraphColorCount> kDefaultGraphColors = {
    platform::clWindow, platform::clRed, platform::clBlue, platform::clWindowText, platform::clGreen};

struct GraphSettings {
    SavedBounds bounds;
    bool showSymbolPos = false;
    int property = 0; // 0..13, kNoGraphProperty when none
    bool defaultColours = true;
    std::array<platform::TColor, kGraphColorCount> colors = kDefaultGraphColors;
};

struct ElementInfoSettings {
    int left = 50, top = 50;     // applied only when `visible` was in the file
    std::optional<bool> visible; // "Element &Information" checked
    bool defaultColours = true;
    std::array<platform::TColor, kInfoColorCount> colors{}; // black unless saved
};

struct GeneralSettings {
    int selectedElement = 1;
    std::string temperature;  // kelvin as the file has it; "298.15" in the locale's separator
    bool saveIni = true;
    bool trendsOnTop = false;
    bool elementOnTop = false;
    std::string background;   // wallpaper path; empty means the default wallpaper
    int namingScheme = 1;     // 1..4
    // The complete table of 118 elements, and group numbers 1..18 for the labels. A file
    // without these keys keeps them out until the user sets them.
    std::optional<bool> completeTable;
    std::optional<bool> groupNumbers;
};

struct AtomaraSettings {
    SavedBounds mainWindow;
    GraphSettings graph;
    GeneralSettings general;
    SavedPageWindow temperatureWindow;
    SavedPageWindow findWindow;
    ElementInfoSettings elementInfo;
    LegendColors legend = kDefaultLegendColors;
    std::optional<std::string> tableBackground; // "Colors"/"Background"; nullopt before the first show
    std::optional<int> colorWindowLeft, colorWindowTop;
};

// Every key of the file; a missing key gives its default. `decimalSeparator` makes the
// default temperature text.
AtomaraSettings ReadAtomaraSettings(const platform::IniReader& ini, char decimalSeparator);

// Every key but "About"/"Read", in the order the program has always written them.
void WriteAtomaraSettings(platform::IniWriter& ini, const AtomaraSettings& settings);

// The keys whose values in `current` differ from those in `base` (what this copy read
// or saved last); the others only where the file lacks them at Commit, so that what
// another running copy saved meanwhile stays.
void WriteChangedSettings(platform::IniUpdate& ini, const AtomaraSettings& base, const AtomaraSettings& current);

// The temperature of a "Temperature" text: a number of kelvins from 0 to 6000. Anything
// else raises EConvertError: text that is no number with "'%s' is not a valid floating
// point value", a number outside the range with a message that names the range.
float TemperatureFromSetting(const std::string& text, char decimalSeparator);

constexpr int kMinTemperature = 0;    // kelvin
constexpr int kMaxTemperature = 6000; // kelvin
constexpr float kDefaultTemperature = 298.15f; // kelvin

} // namespace atomara
