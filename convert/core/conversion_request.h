#pragma once
// A conversion as a script or a user types it: a value, the units it is in, the units
// wanted. In words: "36 km/h" "m/s", or "36" "km/h" "m/s"; the value may stand
// against its unit ("36km/h"). On a line: the same words separated by blanks, where
// a unit with blanks of its own stands in double quotes (1 "fl oz (US)" ml), or
// separated by tabs, which leave blanks alone. Text is UTF-8 or ANSI alike.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace convert {

struct ConversionRequest {
    std::string value; // as typed; ReadPlainNumber reads it
    std::string from;
    std::string to;
};

// Either the request or a one-line message saying what is wrong.
struct RequestOutcome {
    std::optional<ConversionRequest> request;
    std::string error;
};

RequestOutcome RequestFromWords(const std::vector<std::string>& words);
// The line ends at its first line break.
RequestOutcome RequestFromLine(std::string_view line);

} // namespace convert
