#pragma once
// Whether a unit file's factors agree with each other: Factors(i, j) × Factors(j, i) = 1
// and Factors(i, j) × Factors(j, k) = Factors(i, k), to the precision the file stores.
#include "convert/core/unit_table.h"

#include <filesystem>
#include <string>
#include <vector>

namespace convert {

// Factors that agree within this relative difference are equal. The file stores 15
// significant digits, so each factor may be off by half a unit of its 15th digit,
// 5e-15 of its value; a product of two compared with a third gathers three such
// errors (1.5e-14) and a few roundings of the double arithmetic. The editor's own
// completions in double add a little more. A factor off by one unit of its 13th
// significant digit, or by more, is found.
constexpr double kFactorTolerance = 5e-14;

// One unit `from` is `found` units `to`, where the other factors say `expected`: most
// ways of deriving it, or only its reciprocal, 1 / Factors(to, from).
struct FactorDisagreement {
    int from = 0;
    int to = 0;
    double found = 0;
    double expected = 0;
    bool onlyReciprocal = false;
};

// Every factor that most of the ways to derive it (its reciprocal's inverse and each
// product through a third unit) contradict, with the value most of them give; then
// every reciprocal pair that disagrees where neither of its factors was named, such as
// a unit whose whole row is off. So one mistyped factor is one disagreement, not the
// dozens of equations it spoils. Factors of 0 (none entered yet) are left out.
std::vector<FactorDisagreement> CheckFactors(const UnitTable& table);

// "1 km = 1001 m, expected 1000 m", and where only the reciprocal disagrees, the
// factor it comes from: "..., expected 500 mm from 1 mm = 0.002 m" (ANSI).
std::string DisagreementText(const UnitTable& table, const FactorDisagreement& disagreement);

// The unit files of a folder by name: every regular file whose name ends in ".VAL",
// the case ignored, in name order.
std::vector<std::filesystem::path> UnitFilesIn(const std::filesystem::path& folder);

} // namespace convert
