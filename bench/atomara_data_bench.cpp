// Start-up cost of the element data: reading atomara.bkp, and converting every field
// the program turns into a number (tile data and the fourteen numeric fields).
#include "atomara/core/element_data.h"
#include "atomara/core/tile_data.h"
#include "platform/core/number_conversion.h"

#include <benchmark/benchmark.h>

namespace {

void BM_LoadElementData(benchmark::State& state)
{
    // The argument is the decimal separator passed to Load; the benchmark is registered once with
    // '.' and once with ','.
    const char separator = static_cast<char>(state.range(0));
    for (auto _ : state) {
        auto data = atomara::ElementData::Load(SHIPPED_DATA_FILE, separator);
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(BM_LoadElementData)->Arg('.')->Arg(',');

void BM_BuildAllFieldValues(benchmark::State& state)
{
    // Loading happens outside the loop, so only the conversions are timed.
    const auto data = atomara::ElementData::Load(SHIPPED_DATA_FILE, '.');
    for (auto _ : state) {
        double sum = 0;
        for (int n = 1; n <= atomara::kClassicElementCount; ++n) {
            const auto tile = atomara::TileDataFor(data, n, '.');
            sum += tile.boilingPoint;
            for (int f = atomara::field::FirstNumeric; f <= atomara::field::LastNumeric; ++f)
                if (const auto& text = data.Field(n, f); text != atomara::kUnknownValue)
                    sum += platform::StrToFloat(text, '.');
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BuildAllFieldValues);

void BM_LoadAndBuild(benchmark::State& state)
{
    // Each pass loads the file and builds every tile, but converts none of the other numeric
    // fields.
    for (auto _ : state) {
        const auto data = atomara::ElementData::Load(SHIPPED_DATA_FILE, '.');
        for (int n = 1; n <= atomara::kClassicElementCount; ++n)
            benchmark::DoNotOptimize(atomara::TileDataFor(data, n, '.'));
    }
}
BENCHMARK(BM_LoadAndBuild);

} // namespace
