/*
 * Builds the result list's CSV text: each field converted from ANSI to UTF-8 and quoted where
 * needed, fields joined by a separator chosen from the decimal separator, lines ended by CR LF.
 */
#include "convert/core/result_csv.h"

#include "platform/core/ansi_text.h"

namespace convert {

char CsvFieldSeparator(char decimalSeparator) { return decimalSeparator == ',' ? ';' : ','; }

std::string CsvField(std::string_view text, char separator)
{
    // Searches for any of the four characters at once.
    if (text.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string_view::npos)
        return std::string(text);
    std::string field = "\"";
    for (const char c : text) {
        // Quotes are doubled: a"b becomes "a""b".
        if (c == '"')
            field += '"';
        field += c;
    }
    return field + '"';
}

std::string ResultListCsv(const std::vector<ResultListRow>& rows, char decimalSeparator)
{
    const char separator = CsvFieldSeparator(decimalSeparator);
    std::string text;
    for (const ResultListRow& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                text += separator;
            text += CsvField(platform::AnsiToUtf8(row[i]), separator);
        }
        text += "\r\n";
    }
    return text;
}

} // namespace convert
