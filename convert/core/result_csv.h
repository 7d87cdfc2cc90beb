#pragma once
// The result list as a CSV file a spreadsheet opens: UTF-8, one line per result with
// the fields value, units, result, units, each line ended by CR LF. With a decimal
// comma the fields are separated by semicolons, so that "1,5" stays one cell:
//
//   1.5,km/h,0.416666666666667,m/s          (decimal point)
//   1,5;km/h;0,416666666666667;m/s          (decimal comma)
//
// A field holding the separator, a quote, CR or LF is quoted, its quotes doubled.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace convert {

// Value, its units, result, its units: ANSI, as the list shows them.
using ResultListRow = std::array<std::string, 4>;

char CsvFieldSeparator(char decimalSeparator);

// One field as it stands in a line: quoted where `separator`, a quote or a line break
// would end it.
std::string CsvField(std::string_view text, char separator);

// The file's bytes.
std::string ResultListCsv(const std::vector<ResultListRow>& rows, char decimalSeparator);

} // namespace convert
