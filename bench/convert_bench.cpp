// The unit data files at their largest (101 units): reading one, writing one, and a
// four-row calculation that reads the file of every used row afresh, as Calculate does.
#include "convert/core/categories.h"
#include "convert/core/conversion.h"
#include "convert/core/number_text.h"
#include "convert/core/unit_file_read.h"
#include "convert/core/unit_table.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>

namespace {

// A folder with Big.VAL (101 units u1..u101, unit i worth 1.1^i of the first),
// removed at exit.
class BigFileFolder {
public:
    BigFileFolder()
    {
        // A random number in the folder name keeps separate runs from sharing a folder.
        path_ = std::filesystem::temp_directory_path() / ("convert-bench-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(path_);
        convert::UnitTable table;
        table.UnitCount = convert::kMaxUnits;
        // Units are indexed 1..kMaxUnits. Factors[i][j] is 1.1^(i−j); for example Factors[3][1] is
        // 1.21 and Factors[1][3] is about 0.826.
        for (int i = 1; i <= convert::kMaxUnits; ++i) {
            table.UnitNames[i] = table.ColumnNames[i] = "u" + std::to_string(i);
            table.LongNames[i] = "unit number " + std::to_string(i);
            table.ColumnWidths[i] = 900;
            for (int j = 1; j <= convert::kMaxUnits; ++j)
                table.Factors[i][j] = std::pow(1.1, i - j);
        }
        // The folder was just created, so the snapshot passed is the Missing one.
        auto none = platform::FileSnapshot::Missing();
        convert::WriteUnitFile(table, "Big", path_, table.ColumnWidths, none);
    }
    ~BigFileFolder()
    {
        // The error_code overload keeps a removal failure from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

const BigFileFolder& Folder()
{
    // A function-local static: it is built on first use and removed by its destructor at program
    // exit.
    static const BigFileFolder folder;
    return folder;
}

void BM_ReadUnitFile101(benchmark::State& state)
{
    convert::UnitTable table;
    for (auto _ : state) {
        // A fresh stem each pass, so nothing a read does to it carries over into the next one.
        std::string stem = "Big";
        benchmark::DoNotOptimize(convert::ReadUnitFile(table, stem, Folder().Path()));
    }
}
BENCHMARK(BM_ReadUnitFile101)->Unit(benchmark::kMicrosecond);

void BM_WriteUnitFile101(benchmark::State& state)
{
    convert::UnitTable table;
    std::string stem = "Big";
    convert::ReadUnitFile(table, stem, Folder().Path());
    // The snapshot of Copy is taken once, before the timed loop.
    auto onDisk = convert::UnitFileSnapshot("Copy", Folder().Path());
    for (auto _ : state)
        benchmark::DoNotOptimize(convert::WriteUnitFile(table, "Copy", Folder().Path(), table.ColumnWidths, onDisk));
}
BENCHMARK(BM_WriteUnitFile101)->Unit(benchmark::kMicrosecond);

// The file text alone, without the disk.
void BM_UnitFileText101(benchmark::State& state)
{
    convert::UnitTable table;
    std::string stem = "Big";
    convert::ReadUnitFile(table, stem, Folder().Path());
    for (auto _ : state)
        benchmark::DoNotOptimize(convert::UnitFileText(table, table.ColumnWidths));
}
BENCHMARK(BM_UnitFileText101)->Unit(benchmark::kMicrosecond);

void BM_CalculateFourRows(benchmark::State& state)
{
    struct Row { const char* in; const char* out; };
    // Each pair names an input unit and an output unit.
    const Row rows[convert::kConversionRows] = {{"u1", "u101"}, {"u50", "u2"}, {"u101", "u7"}, {"u3", "u99"}};
    convert::UnitTable table;
    for (auto _ : state) {
        std::array<convert::ConversionRow, convert::kConversionRows> factors;
        for (int r = 0; r < convert::kConversionRows; ++r) {
            std::string stem = "Big";
            // The file is reread for every row on purpose, giving four reads per pass, as the
            // header describes.
            convert::ReadUnitFile(table, stem, Folder().Path());
            factors[r] = {true, convert::LookUpFactor(table, rows[r].in, rows[r].out)};
        }
        // The text goes through CommaToPoint before TextToNumber, so that step is timed too. An
        // empty result is formatted as 0.
        const auto value = convert::TextToNumber(convert::CommaToPoint("1,5"));
        const auto result = convert::ConvertValue(value, factors);
        benchmark::DoNotOptimize(convert::FormatNumber(result.value_or(0), '.'));
    }
}
BENCHMARK(BM_CalculateFourRows)->Unit(benchmark::kMicrosecond);

} // namespace
