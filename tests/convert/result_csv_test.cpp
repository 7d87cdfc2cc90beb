/*
 * Checks the CSV text of the result list. CsvField quotes a field only when it holds the
 * separator, a quote or a line break, and doubles inner quotes. ResultListCsv ends every row with
 * CRLF and uses a comma beside a decimal point and a semicolon beside a decimal comma.
 */
#include "convert/core/result_csv.h"

#include <gtest/gtest.h>

using namespace convert;

TEST(ResultCsv, FieldsQuotedOnlyWhereNeeded)
{
    struct Case {
        const char* text;
        char separator;
        const char* field;
    };
    const Case cases[] = {
        {"km/h", ',', "km/h"},
        {"1,5", ',', "\"1,5\""},
        {"1,5", ';', "1,5"},
        {"a;b", ';', "\"a;b\""},
        {"in\"", ',', "\"in\"\"\""},
        {"two\nlines", ',', "\"two\nlines\""},
        {"cr\r", ';', "\"cr\r\""},
        {"", ',', ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CsvField(c.text, c.separator), c.field) << c.text;
}

TEST(ResultCsv, RowsInOrderWithTheSeparatorTheDecimalSeparatorLeaves)
{
    const std::vector<ResultListRow> rows = {
        {"100", "\xB0" "C", "212", "\xB0" "F"},
        {"1.5", "\xB5m", "0.0015", "mm"},
        {"2", "ft\"", "24", "in"},
    };
    // The rows hold single bytes for ° and µ while the expected text spells the symbols directly,
    // so the fields are recoded on the way out.
    EXPECT_EQ(ResultListCsv(rows, '.'), "100,°C,212,°F\r\n"
                                        "1.5,µm,0.0015,mm\r\n"
                                        "2,\"ft\"\"\",24,in\r\n");
    const std::vector<ResultListRow> comma = {{"1,5", "km/h", "0,416666666666667", "m/s"}};
    EXPECT_EQ(ResultListCsv(comma, ','), "1,5;km/h;0,416666666666667;m/s\r\n");
    // An empty list gives empty text, not a lone line ending.
    EXPECT_EQ(ResultListCsv({}, '.'), "");
}
