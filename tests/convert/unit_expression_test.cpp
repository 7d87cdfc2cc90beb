// Conversions between typed unit expressions over the standard files and a custom one.
#include "convert/core/custom_files.h"
#include "convert/core/expression_conversion.h"
#include "convert/core/plain_number.h"
#include "convert/core/settings.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace convert;

namespace {

// The standard files and a custom Speed.VAL whose km/h is also a compound of Length
// and Time, and whose knot has no factors yet.
class ExpressionTest : public ::testing::Test {
protected:
    // Copies each .VAL file from the data folder into a fresh folder, then writes a custom
    // Speed.VAL in the loader's file format; its numbers put m/s at 0.2777 per km/h, which the
    // custom-file case expects as 36 km/h giving 9.9972 m/s.
    ExpressionTest()
    {
        for (const auto& entry : std::filesystem::directory_iterator(CONVERT_DATA_DIR))
            if (entry.path().extension() == ".VAL")
                std::filesystem::copy_file(entry.path(), work.Path() / entry.path().filename());
        work.Write("Speed.VAL", " 3 \r\n\"km/h\",\"\"\r\n 1\r\n .2777\r\n 0\r\n"
                                "\"m/s\",\"\"\r\n 3.6\r\n 1\r\n 0\r\n"
                                "\"kn\",\"knot\"\r\n 0\r\n 0\r\n 1\r\n 900 \r\n 900 \r\n 900 \r\n");
        SettingsRecord settings;
        AddCustomFile(settings, "Speed");
        auto noFileYet = platform::FileSnapshot::Missing();
        // Creating CONVERT.INI with "Speed" in a slot makes the catalogue loaded from this folder
        // list Speed.VAL as a custom file.
        EXPECT_FALSE(WriteSettings(settings, work.Path(), noFileYet));
    }

    // The catalogue is loaded again on each call, so every conversion reads the folder's files as
    // they are at that moment.
    ExpressionConversion Convert(double value, const char* from, const char* to,
                                 TemperatureReading reading = TemperatureReading::Temperature)
    {
        return ConvertExpression(UnitCatalogue::Load(work.Path()), value, from, to, reading);
    }

    testsupport::TempFolder work;
};

} // namespace

TEST_F(ExpressionTest, Results)
{
    constexpr auto difference = TemperatureReading::Difference;
    constexpr auto temperature = TemperatureReading::Temperature;
    // asTemperature records whether the conversion was done as a temperature reading. Among the
    // cases, "km / h" gives 10 through its Length and Time parts while "km/h" matches the custom
    // whole symbol and gives 9.9972. An ambiguous "a" is settled by the file the other side
    // belongs to, and 1 °C/s is read as a difference, 1.8 °F per second, hence 108 per minute.
    struct Case {
        const char* name;
        double value;
        const char* from;
        const char* to;
        const char* result;
        TemperatureReading reading = temperature;
        bool asTemperature = false;
    };
    // Symbols in ANSI: "\xB0" is "°", "\xB2" "²", "\xB3" "³", "\xB7" "·".
    const Case cases[] = {
        {"simple", 1, "km", "m", "1000"},
        {"simple, exponent form", 1, "ly", "pm", "9.4607304725808e+27"},
        {"compound over compound", 72, "km/h", "m/min", "1200"},
        {"two over two, as a*b/c*d", 3, "t*km/h*d", "kg*m/s*s", "0.00964506172839506"},
        {"two over two, as a*b/c/d", 3, "t*km/h/d", "kg*m/s*s", "0.00964506172839506"},
        {"blanks around operators", 36, "km / h", "m/s", "10"},
        {"a whole symbol before its parts", 1, "kg/m\xB3", "lb/ft\xB3", "0.0624279605761446"},
        {"parts where one side has no whole symbol", 1, "kN/m\xB2", "lbf/ft\xB2", "20.8854342331501"},
        {"a symbol with blanks and a slash", 2, "lb/gal (US)", "kg/l", "0.239652854633794"},
        {"a symbol with a middle dot", 3, "N\xB7s/m\xB2", "cP", "3000"},
        {"the custom file's whole symbol", 36, "km/h", "m/s", "9.9972"},
        {"ambiguous, settled by the other side", 1, "a", "d", "365.25"},
        {"ambiguous, settled the other way", 1, "a", "ha", "0.01"},
        {"qualified", 1, "Time:a", "Time:a", "1"},
        {"qualified, the stem in any case", 2, "mass:t", "kg", "2000"},
        {"temperatures", 100, "\xB0" "C", "\xB0" "F", "212", temperature, true},
        {"temperatures to the converter's hundredths", 36.6, "\xB0" "C", "\xB0" "F", "97.88", temperature, true},
        {"a temperature below zero", -40, "\xB0" "F", "\xB0" "C", "-40", temperature, true},
        {"a temperature difference", 100, "\xB0" "C", "\xB0" "F", "180", difference},
        {"a compound unit converts differences", 1, "\xB0" "C/s", "\xB0" "F/min", "108"},
        {"only temperatures are read as such", 1, "km", "m", "1000", difference},
    };
    // A conversion without a result stops the case and prints its error text.
    for (const auto& c : cases) {
        const ExpressionConversion converted = Convert(c.value, c.from, c.to, c.reading);
        ASSERT_TRUE(converted.result) << c.name << ": " << converted.error;
        EXPECT_EQ(FormatPlainNumber(*converted.result), c.result) << c.name;
        EXPECT_EQ(converted.temperature, c.asTemperature) << c.name;
    }
}

// Each error names the part that failed; an expression allows at most two multiplied units over
// two, and units pair position by position, so kg/s cannot meet kg.
TEST_F(ExpressionTest, Errors)
{
    struct Case { const char* from; const char* to; const char* error; };
    const Case cases[] = {
        {"km/hr", "m/s", "unknown unit \"hr\""},
        {"N\xB7s/m\xB2/x", "Pa", "unknown unit \"x\""},
        {"Area:t", "kg", "unknown unit \"Area:t\""},
        {"km/", "m", "incomplete unit expression \"km/\""},
        {"km//h", "m/s", "incomplete unit expression \"km//h\""},
        {"", "m", "a unit is missing"},
        {"m*m*m", "l", "too many units in \"m*m*m\": at most two multiplied over two multiplied"},
        {"a", "a", "ambiguous: \"a\" is in Area and Time: write Area:a or Time:a"},
        {"km", "s", "cannot convert km (Length) to s (Time)"},
        {"a", "kg", "cannot convert a (Area or Time) to kg (Mass)"},
        {"km/h", "m", "cannot convert km/h (Speed) to m (Length)"},
        {"kg/s", "kg", "cannot convert kg/s to kg: units pair position by position, and the sides differ in shape "
                       "(unit/unit against unit)"},
        {"kn", "km/h", "no factor from kn to km/h in Speed.VAL"},
    };
    for (const auto& c : cases) {
        const ExpressionConversion converted = Convert(1, c.from, c.to);
        EXPECT_FALSE(converted.result) << c.error;
        EXPECT_EQ(converted.error, c.error);
    }
}

// A working folder the window has not started in yet reads the shipped standard
// files, but a file of its own comes first, and only its own custom files count.
TEST_F(ExpressionTest, StandardFilesMissingFromTheFolderComeFromTheFallback)
{
    testsupport::TempFolder fresh;
    // The fresh folder's own length.val is found despite its lower-case name and replaces the
    // standard Length file; its m factor makes 36 km/h give 9.99 instead of 10.
    fresh.Write("length.val", " 2 \r\n\"km\",\"\"\r\n 1\r\n 999\r\n\"m\",\"\"\r\n 1.001001001001E-03\r\n 1\r\n 900 \r\n 900 \r\n");
    // The second folder supplies the standard files the first one lacks, but Speed is no standard
    // file, so km/h resolves through its Length and Time parts and kn stays unknown.
    const UnitCatalogue catalogue = UnitCatalogue::Load(fresh.Path(), work.Path());
    const auto converted = ConvertExpression(catalogue, 36, "km/h", "m/s", TemperatureReading::Temperature);
    ASSERT_TRUE(converted.result) << converted.error;
    EXPECT_EQ(FormatPlainNumber(*converted.result), "9.99");
    EXPECT_EQ(ConvertExpression(catalogue, 1, "kn", "m/s", TemperatureReading::Temperature).error,
              "unknown unit \"kn\"");

    // With no fallback folder, the error lists every standard file that could not be read.
    const UnitCatalogue alone = UnitCatalogue::Load(fresh.Path());
    EXPECT_EQ(ConvertExpression(alone, 1, "h", "s", TemperatureReading::Temperature).error,
              "unknown unit \"h\" (cannot read Area.VAL, Volume.VAL, Mass.VAL, Force.VAL, Pressure.VAL, Density.VAL, "
              "Energy.VAL, Power.VAL, Temperat.VAL, DynVisc.VAL, KinVisc.VAL, Time.VAL)");
}
