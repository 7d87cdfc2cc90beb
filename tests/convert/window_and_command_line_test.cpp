// The window's Calculate and the command line give the same result for the same
// conversion: the rows set up in the window, their unit expressions typed.
#include "convert/core/expression_conversion.h"
#include "convert/core/number_text.h"
#include "convert/core/plain_number.h"
#include "convert/core/working_area.h"
#include "platform/core/ansi_text.h"
#include "platform/core/decimal_separator.h"
#include "platform/gui/scripted_dialogs.h"
#include "tests/convert/main_window_support.h"
#include "tests/support/temp_folder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace convert;

namespace {

// One of the window's four unit rows: the category caption, the input unit and the output unit.
struct Row {
    const char* category = nullptr; // English caption; null: the row stays empty
    const char* input = "";         // UTF-8
    const char* output = "";
};

// A value typed into the window and the four rows it is converted through.
struct Case {
    const char* value;
    std::array<Row, 4> rows;
};

// The member pointer chooses a side: &Row::input builds the "from" expression and &Row::output the
// "to" expression. Empty rows give empty boxes, which UnitExpression leaves out. Each text is
// converted from UTF-8 to ANSI before the boxes are joined.
std::string Expression(const std::array<Row, 4>& rows, const char* Row::*unit)
{
    std::array<std::string, 4> boxes;
    for (std::size_t j = 0; j < rows.size(); ++j)
        boxes[j] = platform::Utf8ToAnsi(rows[j].*unit);
    return UnitExpression(boxes);
}

} // namespace

TEST(WindowAndCommandLine, AgreeOnEveryConversion)
{
    testsupport::TempFolder work;
    convert_test::CopyStandardFiles(work.Path());
    // The separator is fixed to '.' so values such as "0.5" and "1e-3" read as intended and the
    // output label can be compared with FormatNumber using '.'.
    platform::ScopedDecimalSeparator separator{'.'};
    // Message boxes are collected instead of shown; any that appears fails the case below.
    platform::ScriptedDialogs dialogs;
    platform::ScopedDialogs installed{dialogs};
    auto window = convert_test::StartMainWindow(work.Path());
    convert_test::Trigger(window->LanguageAction(Language::English));
    const UnitCatalogue catalogue = UnitCatalogue::Load(work.Path());

    const Case cases[] = {
        {"36", {{{"Length", "km", "m"}, {}, {"Time", "h", "s"}, {}}}},
        {"1", {{{"Pressure", "psi", "kPa"}, {}, {}, {}}}},
        {"2,5", {{{"Mass", "t", "kg"}, {"Length", "km", "m"}, {"Time", "h", "s"}, {}}}},
        {"7", {{{"Mass", "lb", "kg"}, {"Length", "ft", "m"}, {"Time", "s", "s"}, {"Time", "min", "s"}}}},
        {"1000", {{{"Density", "kg/m³", "lb/ft³"}, {}, {}, {}}}},
        {"3", {{{"Dynamic viscosity", "N·s/m²", "cP"}, {}, {}, {}}}},
        {"0.5", {{{"Volume", "gal (US)", "l"}, {}, {"Area", "ft²", "m²"}, {}}}},
        // The window's rows convert a temperature difference, as --difference does.
        {"100", {{{"Temperature", "°C", "°F"}, {}, {}, {}}}},
        {"1e-3", {{{"Energy", "kWh", "BTU"}, {}, {"Time", "a", "d"}, {}}}},
    };
    for (const Case& c : cases) {
        // Clears the rows and values left by the previous case.
        window->ResetButton()->click();
        for (int j = 1; j <= 4; ++j) {
            const Row& row = c.rows[static_cast<std::size_t>(j - 1)];
            if (row.category)
                convert_test::ChooseRow(*window, j, row.category, QString::fromUtf8(row.input),
                                        QString::fromUtf8(row.output));
        }
        window->ValueInBox()->setText(c.value);
        window->CalculateButton()->click();
        ASSERT_TRUE(dialogs.messages.empty()) << c.value;

        const std::string from = Expression(c.rows, &Row::input);
        const std::string to = Expression(c.rows, &Row::output);
        // The command-line path; it reads temperatures as a difference to match the window's rows.
        const auto typed = ConvertExpression(catalogue, *ReadPlainNumber(c.value), from, to, TemperatureReading::Difference);
        ASSERT_TRUE(typed.result) << from << " to " << to << ": " << typed.error;
        // Both paths must give the same text, formatted with the same separator.
        EXPECT_EQ(window->ValueOutLabel()->text().toStdString(), FormatNumber(*typed.result, '.')) << from << " to " << to;
    }
}
