/*
 * Tests the settings record as it round-trips through atomara.ini in a temporary folder.
 * ReadAtomaraSettings reads from a snapshot of the file, while WriteAtomaraSettings and
 * WriteChangedSettings write into an IniUpdate whose changes land on disk only at Commit. Each
 * helper opens the file afresh, so every read sees only what an earlier Commit stored. The file
 * also covers TemperatureFromSetting parsing, and the window placement helpers that clamp saved
 * bounds and derive default bounds from the screen size.
 */
#include "atomara/core/settings_record.h"
#include "atomara/core/window_placement.h"
#include "platform/core/errors.h"
#include "platform/core/ini_file.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <limits>

using namespace atomara;

namespace {

// The separator is the decimal separator used for the temperature text, both for the default and
// when reading back.
AtomaraSettings ReadFrom(const testsupport::TempFolder& folder, char separator)
{
    return ReadAtomaraSettings(platform::IniSnapshot(folder.Path() / "atomara.ini"), separator);
}

void WriteTo(const testsupport::TempFolder& folder, const AtomaraSettings& settings)
{
    // The update only reaches the file at Commit, which the later reads in each test depend on.
    platform::IniUpdate ini(folder.Path() / "atomara.ini");
    WriteAtomaraSettings(ini, settings);
    ini.Commit();
}

} // namespace

TEST(SettingsRecord, MissingFileGivesEveryDefault)
{
    testsupport::TempFolder folder;
    // With no file, the optional fields stay empty. The default temperature text is written with
    // the separator passed in, so ',' gives "298,15".
    const AtomaraSettings s = ReadFrom(folder, ',');
    EXPECT_FALSE(s.mainWindow.maximized);
    EXPECT_FALSE(s.mainWindow.left.has_value());
    EXPECT_EQ(s.general.selectedElement, 1);
    EXPECT_EQ(s.general.temperature, "298,15");
    EXPECT_TRUE(s.general.saveIni);
    EXPECT_EQ(s.general.namingScheme, 1);
    EXPECT_TRUE(s.graph.defaultColours);
    EXPECT_EQ(s.graph.colors, kDefaultGraphColors);
    EXPECT_FALSE(s.elementInfo.visible.has_value());
    EXPECT_EQ(s.elementInfo.left, 50);
    EXPECT_FALSE(s.temperatureWindow.tab.has_value());
    EXPECT_EQ(s.legend[0], platform::clRed);
    EXPECT_FALSE(s.tableBackground.has_value());
    EXPECT_FALSE(s.general.completeTable.has_value());
    EXPECT_FALSE(s.general.groupNumbers.has_value());
}

// The options of the complete table are written once set, and a file that never had
// them is saved without them, as before they existed.
TEST(SettingsRecord, CompleteTableAndGroupNumbersAreWrittenOnceSet)
{
    testsupport::TempFolder folder;
    AtomaraSettings s = ReadFrom(folder, '.');
    // Saving an untouched record must leave out both keys, so a file that never had them keeps its
    // earlier form.
    WriteTo(folder, s);
    const std::string classic = folder.Read("atomara.ini");
    EXPECT_EQ(classic.find("Complete Table"), std::string::npos);
    EXPECT_EQ(classic.find("Group Numbers"), std::string::npos);

    s.general.completeTable = true;
    // Setting groupNumbers to false still writes the key, because it reads back as an engaged
    // false rather than as empty.
    s.general.groupNumbers = false;
    WriteTo(folder, s);
    const AtomaraSettings r = ReadFrom(folder, '.');
    EXPECT_EQ(r.general.completeTable, true);
    EXPECT_EQ(r.general.groupNumbers, false);
    EXPECT_NE(folder.Read("atomara.ini").find("Complete Table=1"), std::string::npos);
}

TEST(SettingsRecord, RoundTripWithEitherSeparator)
{
    // Each separator gets its own folder. The temperature text is kept verbatim, and
    // TemperatureFromSetting then parses it with that same separator.
    for (const char separator : {'.', ','}) {
        testsupport::TempFolder folder;
        AtomaraSettings s = ReadFrom(folder, separator);
        // The fields are maximized, left, top, width and height, as the checks of left 40 and
        // height 500 below show.
        s.mainWindow = {false, 40, 60, 700, 500};
        // A maximized window stores only its flag, so the left edge reads back empty.
        s.graph.bounds = {true, 1, 2, 3, 4};
        s.graph.property = 7;
        s.graph.defaultColours = false;
        // clBtnFace is a system colour and reads back as its RGB value, whereas clMaroon and
        // clAqua read back as themselves.
        s.graph.colors[2] = platform::clBtnFace; // stored as its RGB value
        s.general.selectedElement = 26;
        s.general.temperature = separator == '.' ? "310.50" : "310,50";
        s.general.saveIni = false;
        s.general.background = "/home/u/paper.bmp";
        s.general.namingScheme = 3;
        s.findWindow = {2, 100, 120};
        s.elementInfo.visible = true;
        s.elementInfo.colors[4] = platform::clMaroon;
        s.legend[5] = platform::clAqua;
        s.tableBackground = "Default";
        // A negative left edge is kept rather than clamped.
        s.colorWindowLeft = -3;
        WriteTo(folder, s);

        const AtomaraSettings r = ReadFrom(folder, separator);
        EXPECT_EQ(r.mainWindow.left, 40);
        EXPECT_EQ(r.mainWindow.height, 500);
        EXPECT_TRUE(r.graph.bounds.maximized);
        EXPECT_FALSE(r.graph.bounds.left.has_value()); // a maximized window writes only that
        EXPECT_EQ(r.graph.property, 7);
        EXPECT_EQ(r.graph.colors[2], platform::ColorToRGB(platform::clBtnFace));
        EXPECT_EQ(r.general.selectedElement, 26);
        EXPECT_EQ(r.general.temperature, s.general.temperature);
        EXPECT_EQ(TemperatureFromSetting(r.general.temperature, separator), 310.5f);
        EXPECT_FALSE(r.general.saveIni);
        EXPECT_EQ(r.general.background, "/home/u/paper.bmp");
        EXPECT_EQ(r.general.namingScheme, 3);
        EXPECT_EQ(r.findWindow.tab, 2);
        EXPECT_EQ(r.findWindow.top, 120);
        EXPECT_EQ(r.elementInfo.visible, true);
        EXPECT_EQ(r.elementInfo.colors[4], platform::clMaroon);
        EXPECT_EQ(r.legend[5], platform::clAqua);
        EXPECT_EQ(r.tableBackground, "Default");
        EXPECT_EQ(r.colorWindowLeft, -3);
    }
}

// Two copies on one settings file: each save writes what that copy changed over what
// the file holds then, so neither undoes the other.
TEST(SettingsRecord, TwoCopiesKeepEachOthersChanges)
{
    testsupport::TempFolder folder;
    // The file starts with only two keys, so both saves below run against a partial file.
    folder.Write("atomara.ini", "[Settings]\r\nSelected Element=1\r\nNaming Scheme=1\r\n");
    // WriteChangedSettings writes only the fields where current differs from base. It writes them
    // over the file as it stands when this update opens it.
    const auto save = [&](const AtomaraSettings& base, const AtomaraSettings& current) {
        platform::IniUpdate ini(folder.Path() / "atomara.ini");
        WriteChangedSettings(ini, base, current);
        ini.Commit();
    };
    const AtomaraSettings readByA = ReadFrom(folder, '.');
    const AtomaraSettings readByB = ReadFrom(folder, '.');
    AtomaraSettings a = readByA;
    a.general.namingScheme = 2;
    AtomaraSettings b = readByB;
    b.general.selectedElement = 26;
    b.legend[0] = platform::clBlue;
    // Both snapshots were read before either save. B's save therefore carries only selectedElement
    // and legend[0], and leaves A's naming scheme in place.
    save(readByA, a);
    save(readByB, b);

    const AtomaraSettings r = ReadFrom(folder, '.');
    EXPECT_EQ(r.general.namingScheme, 2);
    EXPECT_EQ(r.general.selectedElement, 26);
    EXPECT_EQ(r.legend[0], platform::clBlue);
    // Keys neither changed are written where the file lacked them.
    const platform::IniFile ini(folder.Path() / "atomara.ini");
    EXPECT_EQ(ini.ReadString("Settings", "Temperature", ""), "298.15");
    EXPECT_EQ(ini.ReadString("Colors", "Gases", ""), "65535");

    // A later change of A goes over B's file, and B's changes stay.
    AtomaraSettings later = a;
    // The base is what A last saved, so only namingScheme differs, and B's selectedElement of 26
    // is left untouched.
    later.general.namingScheme = 3;
    save(a, later);
    const AtomaraSettings r2 = ReadFrom(folder, '.');
    EXPECT_EQ(r2.general.namingScheme, 3);
    EXPECT_EQ(r2.general.selectedElement, 26);
}

TEST(SettingsRecord, TemperatureMustBeAKelvinValueTheSliderCanShow)
{
    // The error text is the input in single quotes, followed by one of these two suffixes.
    const std::string notANumber = "' is not a valid floating point value";
    const std::string outOfRange = "' is not a temperature from 0 to 6000 K";
    struct Case { const char* text; std::optional<float> kelvin; const std::string* message; };
    // Leading and trailing spaces are accepted, and 0 and 6000 are both inside the range. A comma
    // fails because the parse uses '.'. "1E300" counts as a number, so it gets the range message
    // rather than the parse message.
    const Case cases[] = {
        {"298.15", 298.15f, nullptr}, {"0", 0.0f, nullptr}, {"6000", 6000.0f, nullptr}, {" 310.5 ", 310.5f, nullptr},
        {"abc", std::nullopt, &notANumber}, {"310,50", std::nullopt, &notANumber}, {"", std::nullopt, &notANumber},
        {"inf", std::nullopt, &notANumber}, {"nan", std::nullopt, &notANumber},
        // Numbers, but not ones the slider holds: the message names the range.
        {"1E300", std::nullopt, &outOfRange}, {"7000", std::nullopt, &outOfRange},
        {"-0.01", std::nullopt, &outOfRange}, {"6000.01", std::nullopt, &outOfRange},
    };
    for (const auto& c : cases) {
        if (c.kelvin) {
            EXPECT_EQ(TemperatureFromSetting(c.text, '.'), *c.kelvin) << c.text;
            continue;
        }
        // A case that returns instead of throwing is recorded as a failure. A throw must carry
        // exactly the expected text.
        try {
            TemperatureFromSetting(c.text, '.');
            ADD_FAILURE() << c.text << " was taken";
        } catch (const platform::EConvertError& error) {
            EXPECT_EQ(std::string(error.what()), "'" + std::string(c.text) + *c.message);
        }
    }
}

TEST(WindowPlacement, SavedBoundsStayOnTheScreen)
{
    // The screen is 1280 by 1000, and the smallest allowed window is 278 by 326.
    const Rect screen{0, 0, 1280, 1000};
    const Size minimum{278, 326};
    struct Case { const char* name; Rect wanted; Rect placed; };
    // Off the bottom right: the right edge 2000+900 exceeds 1280, so left becomes 1280-900=380,
    // and top becomes 1000-640=360. An oversized window shrinks to the screen at its origin, and a
    // size of zero or below becomes the minimum.
    const Case cases[] = {
        {"fits", {5, 5, 900, 640}, {5, 5, 900, 640}},
        {"huge", {5, 5, 100000, 100000}, {0, 0, 1280, 1000}},
        {"far left", {-5000, 10, 900, 640}, {0, 10, 900, 640}},
        {"off the bottom right", {2000, 900, 900, 640}, {380, 360, 900, 640}},
        {"negative size", {5, 5, -50, 0}, {5, 5, 278, 326}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceOnScreen(c.wanted, screen, minimum), c.placed) << c.name;
    // A screen smaller than the minimum wins over it.
    EXPECT_EQ(PlaceOnScreen({0, 0, 10, 10}, {0, 0, 200, 300}, minimum), (Rect{0, 0, 200, 300}));
    // Missing keys: (5, 5), 80% of the screen width, the screen height less 40.
    EXPECT_EQ(MainWindowBounds(SavedBounds{}, {1280, 1024}), (Rect{5, 5, 1024, 984}));
}

TEST(WindowPlacement, GraphDefaultsFollowTheSavedSize)
{
    // The default left edge is the screen width less the width less 5: 1280-1024-5=251 and
    // 1280-300-5=975. For the extreme widths it is held at 1275 and -5. A saved left or top is
    // kept as it stands, even at the int limits.
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    const Size screen{1280, 1024};
    struct Case { const char* name; SavedBounds saved; Rect bounds; };
    const Case cases[] = {
        {"missing", {}, {251, 5, 1024, 984}},
        {"narrow", {false, std::nullopt, std::nullopt, 300, 200}, {975, 5, 300, 200}},
        // Sizes no screen has: the default left edge stays within the screen.
        {"smallest width", {false, std::nullopt, std::nullopt, kMin, 200}, {1275, 5, kMin, 200}},
        {"largest width", {false, std::nullopt, std::nullopt, kMax, 200}, {-5, 5, kMax, 200}},
        {"saved left", {false, kMin, kMax, kMin, kMax}, {kMin, kMax, kMin, kMax}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GraphWindowBounds(c.saved, screen), c.bounds) << c.name;
}
