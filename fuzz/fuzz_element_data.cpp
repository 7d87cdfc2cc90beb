// The element data file as the program reads it, then everything the table derives
// from it: tile data, information rows and the depths of all fourteen trends, with
// either decimal separator. Bad values may raise the program's own errors, nothing else.
#include "atomara/core/element_data.h"
#include "atomara/core/element_info.h"
#include "atomara/core/properties.h"
#include "atomara/core/tile_data.h"
#include "atomara/core/trends.h"
#include "fuzz/fuzz_check.h"
#include "platform/core/errors.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace atomara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const char separator : {'.', ','}) {
        const ElementData elements = ElementData::Parse(bytes, separator);
        for (int n = 1; n <= kClassicElementCount; ++n) {
            try {
                TileDataFor(elements, n, separator);
                for (const InfoRow& row : kInfoRows)
                    InfoRowText(elements, n, row);
            } catch (const platform::Exception&) {
            }
        }
        for (const ElementProperty& property : kElementProperties) {
            constexpr int kMaxDepth = 20;
            try {
                const TileDepths depths = TrendDepths(elements, property.numericField, kMaxDepth, separator);
                for (int n = 1; n <= kClassicElementCount; ++n) {
                    const int depth = depths[static_cast<std::size_t>(n)];
                    FUZZ_CHECK(depth == -1 || (depth >= 1 && depth <= kMaxDepth));
                }
            } catch (const platform::Exception&) {
            }
        }
    }
    return 0;
}
