/*
 * Reads and writes the whole settings record through IniReader and IniWriter. Most keys get their
 * defaults at the read, while optional members let the writer leave some keys out.
 * WriteChangedSettings runs WriteAtomaraSettings for a base record and a current record into a
 * recording writer and compares the two key by key. A key therefore takes part in that comparison
 * only if WriteAtomaraSettings writes it. TemperatureFromSetting turns the stored text into kelvin
 * within the allowed range.
 */
#include "atomara/core/settings_record.h"

#include "platform/core/ansi_text.h"
#include "platform/core/errors.h"
#include "platform/core/number_conversion.h"

#include <algorithm>
#include <vector>

namespace atomara {
namespace {

using platform::IniReader;
using platform::IniWriter;

// Position and size come back as optionals, so unlike Maximized they take no default here.
SavedBounds ReadBounds(const IniReader& ini, const char* name)
{
    SavedBounds bounds;
    bounds.maximized = ini.ReadBool(name, "Maximized", false);
    bounds.left = ini.ReadOptionalInteger(name, "Left");
    bounds.top = ini.ReadOptionalInteger(name, "Top");
    bounds.width = ini.ReadOptionalInteger(name, "Width");
    bounds.height = ini.ReadOptionalInteger(name, "Height");
    return bounds;
}

// A maximized window writes only that; the bounds of the file stay for the next
// restore. `topFirst` keeps the order the graph window has always used.
void WriteBounds(IniWriter& ini, const char* name, const SavedBounds& bounds, bool topFirst)
{
    ini.WriteBool(name, "Maximized", bounds.maximized);
    if (bounds.maximized)
        return;
    // An empty value writes nothing for its key.
    const auto write = [&](const char* key, const std::optional<int>& value) {
        if (value)
            ini.WriteInteger(name, key, *value);
    };
    if (topFirst) {
        write("Top", bounds.top);
        write("Left", bounds.left);
    } else {
        write("Left", bounds.left);
        write("Top", bounds.top);
    }
    write("Width", bounds.width);
    write("Height", bounds.height);
}

SavedPageWindow ReadPageWindow(const IniReader& ini, const char* name)
{
    // Tab, Left and Top come back as optionals; Left and Top become 5 only when WritePageWindow
    // writes them.
    return {ini.ReadOptionalInteger(name, "Tab"), ini.ReadOptionalInteger(name, "Left"),
            ini.ReadOptionalInteger(name, "Top")};
}

void WritePageWindow(IniWriter& ini, const char* name, const SavedPageWindow& window)
{
    if (window.tab)
        ini.WriteInteger(name, "Tab", *window.tab);
    // The tab is optional, but a position is written every time, 5 when unknown.
    ini.WriteInteger(name, "Left", window.left.value_or(5));
    ini.WriteInteger(name, "Top", window.top.value_or(5));
}

platform::TColor ReadColor(const IniReader& ini, const char* name, const char* key, platform::TColor fallback)
{
    // Colours are stored as plain integers, and the fallback goes through the same int32
    // conversion.
    return static_cast<platform::TColor>(ini.ReadInteger(name, key, static_cast<std::int32_t>(fallback)));
}

// Every colour is written as the result of ColorToRGB, not as the raw TColor.
std::int64_t AsRgb(platform::TColor color) { return platform::ColorToRGB(color); }

struct KeyValue {
    std::string section, key, value;
};

// What a record writes, key by key.
class RecordedWrites : public IniWriter {
public:
    void WriteString(std::string_view section, std::string_view key, std::string_view value) override
    {
        // Copies are needed because the views need not outlive the call. Entries keep the order of
        // the calls.
        writes.push_back({std::string(section), std::string(key), std::string(value)});
    }
    std::vector<KeyValue> writes;
};

// The full list of writes a record makes, obtained by running the real writer against the
// recorder.
std::vector<KeyValue> WritesOf(const AtomaraSettings& settings)
{
    RecordedWrites recorded;
    WriteAtomaraSettings(recorded, settings);
    return recorded.writes;
}

} // namespace

AtomaraSettings ReadAtomaraSettings(const platform::IniReader& ini, char decimalSeparator)
{
    AtomaraSettings s;
    s.mainWindow = ReadBounds(ini, section::MainWindow);

    GraphSettings& graph = s.graph;
    graph.bounds = ReadBounds(ini, section::GraphWindow);
    graph.showSymbolPos = ini.ReadBool(section::GraphWindow, "ShowSymbolPos", false);
    graph.property = ini.ReadInteger(section::GraphWindow, "Property", 0);
    graph.defaultColours = ini.ReadBool(section::GraphWindow, "DefaultColours", true);
    for (std::size_t i = 0; i < kGraphColorCount; ++i)
        graph.colors[i] = ReadColor(ini, section::GraphWindow, kGraphColorKeys[i], kDefaultGraphColors[i]);

    GeneralSettings& general = s.general;
    general.selectedElement = ini.ReadInteger(section::Settings, "Selected Element", 1);
    // The default is 298 and 15 joined by the caller's decimal separator: 298.15 with '.'.
    general.temperature =
        ini.ReadString(section::Settings, "Temperature", std::string("298") + decimalSeparator + "15");
    general.saveIni = ini.ReadBool(section::Settings, "SaveINI", true);
    general.trendsOnTop = ini.ReadBool(section::Settings, "TrendsOnTop", false);
    general.elementOnTop = ini.ReadBool(section::Settings, "ElementOnTop", false);
    general.background = ini.ReadString(section::Settings, "Background", "");
    general.namingScheme = ini.ReadInteger(section::Settings, "Naming Scheme", 1);
    // Read only when ValueExists reports the key; otherwise the optional keeps its default, and
    // the writer writes the key only when the optional holds a value.
    if (ini.ValueExists(section::Settings, "Complete Table"))
        general.completeTable = ini.ReadBool(section::Settings, "Complete Table", false);
    if (ini.ValueExists(section::Settings, "Group Numbers"))
        general.groupNumbers = ini.ReadBool(section::Settings, "Group Numbers", false);

    s.temperatureWindow = ReadPageWindow(ini, section::TemperatureWindow);
    s.findWindow = ReadPageWindow(ini, section::FindWindow);

    ElementInfoSettings& info = s.elementInfo;
    info.left = ini.ReadInteger(section::ElementInfoWindow, "Left", 50);
    info.top = ini.ReadInteger(section::ElementInfoWindow, "Top", 50);
    // Same rule as above, but the writer still writes an empty Visible, as false.
    if (ini.ValueExists(section::ElementInfoWindow, "Visible"))
        info.visible = ini.ReadBool(section::ElementInfoWindow, "Visible", false);
    info.defaultColours = ini.ReadBool(section::ElementInfoWindow, "DefaultColours", true);
    for (std::size_t i = 0; i < kInfoColorCount; ++i)
        info.colors[i] = ReadColor(ini, section::ElementInfoWindow, kInfoColorKeys[i], platform::clBlack);

    for (std::size_t i = 0; i < kLegendCount; ++i)
        s.legend[i] = ReadColor(ini, section::Colors, kLegendCaptions[i], platform::ColorToRGB(kDefaultLegendColors[i]));
    s.tableBackground = ini.Lookup(section::Colors, "Background");
    s.colorWindowLeft = ini.ReadOptionalInteger(section::ColorWindow, "Left");
    s.colorWindowTop = ini.ReadOptionalInteger(section::ColorWindow, "Top");
    return s;
}

void WriteAtomaraSettings(platform::IniWriter& ini, const AtomaraSettings& s)
{
    // The main window writes Left before Top; the graph window writes Top before Left.
    WriteBounds(ini, section::MainWindow, s.mainWindow, false);

    const GraphSettings& graph = s.graph;
    WriteBounds(ini, section::GraphWindow, graph.bounds, true);
    ini.WriteBool(section::GraphWindow, "ShowSymbolPos", graph.showSymbolPos);
    ini.WriteInteger(section::GraphWindow, "Property", graph.property);
    ini.WriteBool(section::GraphWindow, "DefaultColours", graph.defaultColours);
    for (std::size_t i = 0; i < kGraphColorCount; ++i)
        ini.WriteInteger(section::GraphWindow, kGraphColorKeys[i], AsRgb(graph.colors[i]));

    const GeneralSettings& general = s.general;
    ini.WriteInteger(section::Settings, "Selected Element", general.selectedElement);
    ini.WriteString(section::Settings, "Temperature", general.temperature);
    ini.WriteBool(section::Settings, "SaveINI", general.saveIni);

    WritePageWindow(ini, section::TemperatureWindow, s.temperatureWindow);
    WritePageWindow(ini, section::FindWindow, s.findWindow);

    const ElementInfoSettings& info = s.elementInfo;
    ini.WriteInteger(section::ElementInfoWindow, "Left", info.left);
    ini.WriteInteger(section::ElementInfoWindow, "Top", info.top);
    ini.WriteBool(section::ElementInfoWindow, "Visible", info.visible.value_or(false));
    ini.WriteBool(section::ElementInfoWindow, "DefaultColours", info.defaultColours);
    for (std::size_t i = 0; i < kInfoColorCount; ++i)
        ini.WriteInteger(section::ElementInfoWindow, kInfoColorKeys[i], AsRgb(info.colors[i]));

    for (std::size_t i = 0; i < kLegendCount; ++i)
        ini.WriteInteger(section::Colors, kLegendCaptions[i], AsRgb(s.legend[i]));
    if (s.tableBackground)
        ini.WriteString(section::Colors, "Background", *s.tableBackground);
    // The colour window's position falls back to 5, like the page windows.
    ini.WriteInteger(section::ColorWindow, "Left", s.colorWindowLeft.value_or(5));
    ini.WriteInteger(section::ColorWindow, "Top", s.colorWindowTop.value_or(5));

    // These Settings keys come after the Colors and ColorWindow writes, and WriteChangedSettings
    // replays the writes in this same order.
    ini.WriteBool(section::Settings, "TrendsOnTop", general.trendsOnTop);
    ini.WriteBool(section::Settings, "ElementOnTop", general.elementOnTop);
    ini.WriteString(section::Settings, "Background", general.background);
    ini.WriteInteger(section::Settings, "Naming Scheme", general.namingScheme);
    if (general.completeTable)
        ini.WriteBool(section::Settings, "Complete Table", *general.completeTable);
    if (general.groupNumbers)
        ini.WriteBool(section::Settings, "Group Numbers", *general.groupNumbers);
}

void WriteChangedSettings(platform::IniUpdate& ini, const AtomaraSettings& base, const AtomaraSettings& current)
{
    // Each current write is looked up among the base's writes as an exact section, key and value
    // triple. Unchanged ones go to WriteStringIfMissing and changed ones to WriteString. Example:
    // if only Selected Element moves from 1 to 26, only that key goes to WriteString. Keys the
    // current record no longer writes, such as the bounds of a window now maximized, reach neither
    // call.
    const std::vector<KeyValue> before = WritesOf(base);
    for (const KeyValue& write : WritesOf(current)) {
        const bool unchanged = std::ranges::any_of(before, [&](const KeyValue& old) {
            return old.section == write.section && old.key == write.key && old.value == write.value;
        });
        if (unchanged)
            ini.WriteStringIfMissing(write.section, write.key, write.value);
        else
            ini.WriteString(write.section, write.key, write.value);
    }
}

float TemperatureFromSetting(const std::string& text, char decimalSeparator)
{
    // StrToFloat raises EConvertError for text that is not a number, and the range check below
    // raises the same type.
    const double kelvin = platform::StrToFloat(text, decimalSeparator);
    // The test is written negated so that a NaN, which fails both comparisons, is rejected too.
    if (!(kelvin >= kMinTemperature && kelvin <= kMaxTemperature))
        throw platform::EConvertError("'" + platform::AnsiToUtf8(text) + "' is not a temperature from "
                                      + std::to_string(kMinTemperature) + " to " + std::to_string(kMaxTemperature)
                                      + " K");
    // The value is narrowed to float only after the range check.
    return static_cast<float>(kelvin);
}

} // namespace atomara
