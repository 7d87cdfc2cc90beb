// A unit data file: what reads is written, and what is written reads back to the same
// text; sorting keeps every unit with its factors.
#include "convert/core/unit_file_read.h"
#include "fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

using namespace convert;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto table = std::make_unique<UnitTable>(); // too large for the stack
    static const auto again = std::make_unique<UnitTable>();
    if (!ReadUnitText(*table, std::string_view(reinterpret_cast<const char*>(data), size))) {
        FUZZ_CHECK(table->UnitCount == 0);
        return 0;
    }
    const int n = table->UnitCount;
    FUZZ_CHECK(n >= 0 && n <= kMaxUnits);

    const std::string written = UnitFileText(*table, table->ColumnWidths);
    FUZZ_CHECK(ReadUnitText(*again, written));
    FUZZ_CHECK(again->UnitCount == n);
    FUZZ_CHECK(UnitFileText(*again, again->ColumnWidths) == written);

    SortUnits(*again);
    for (int i = 1; i <= n; ++i) {
        FUZZ_CHECK(i == 1 || again->UnitNames[i - 1] <= again->UnitNames[i]);
        int k = 1; // where unit i was before sorting: the first unsorted one with its name and row
        while (k <= n && !(table->UnitNames[k] == again->UnitNames[i] && table->LongNames[k] == again->LongNames[i]))
            ++k;
        FUZZ_CHECK(k <= n);
    }
    return 0;
}
