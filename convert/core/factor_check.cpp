/*
 * Finds factors in a unit table that contradict the others, words each finding as one line of
 * text, and lists the unit files of a folder. CheckFactors reads the table through FactorMatrix,
 * which treats 0 and non-finite entries as not entered. For each entered factor it gathers the
 * values Derivations offers, reports the factor when most of them disagree, and uses their median
 * as the expected value. A second pass catches reciprocal pairs that the first pass left
 * unreported. DisagreementText reads the unit names and the reciprocal factor from the same table.
 */
#include "convert/core/factor_check.h"

#include "convert/core/file_names.h"
#include "convert/core/plain_number.h"

#include <algorithm>
#include <cmath>

namespace convert {
namespace {

// Tolerance is relative to the larger magnitude, so 1000 and 1001 disagree while values differing
// only in their 15th digit agree; two zeros always agree.
bool Agree(double a, double b) { return std::fabs(a - b) <= kFactorTolerance * std::max(std::fabs(a), std::fabs(b)); }

class FactorMatrix {
public:
    explicit FactorMatrix(const UnitTable& table) : table_(table) {}
    double operator()(int i, int j) const
    {
        return table_.Factors[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    }
    // Zero and non-finite entries are skipped, both as a factor under test and as a step inside
    // any derivation.
    bool Known(int i, int j) const { return (*this)(i, j) != 0 && std::isfinite((*this)(i, j)); }

private:
    const UnitTable& table_;
};

// Factors(i, j) as the other factors give it: 1 / Factors(j, i) and each
// Factors(i, k) × Factors(k, j).
std::vector<double> Derivations(const FactorMatrix& f, int n, int i, int j)
{
    std::vector<double> derived;
    if (f.Known(j, i))
        derived.push_back(1 / f(j, i));
    // Units are numbered 1 to n; k must differ from i and j, because those would only multiply
    // f(i, j) by a diagonal factor.
    for (int k = 1; k <= n; ++k)
        if (k != i && k != j && f.Known(i, k) && f.Known(k, j))
            derived.push_back(f(i, k) * f(k, j));
    return derived;
}

// Taken by value because nth_element reorders it; with an even count it returns the upper of the
// two middle values. Only called when the vector is non-empty.
double Median(std::vector<double> values)
{
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

} // namespace

std::vector<FactorDisagreement> CheckFactors(const UnitTable& table)
{
    // A negative or oversized UnitCount cannot drive the loops below 1 or past kMaxUnits.
    const int n = std::clamp<int>(table.UnitCount, 0, kMaxUnits);
    const FactorMatrix f(table);
    std::vector<FactorDisagreement> found;
    // Indexed by unit number 1..n, so row and column 0 stay unused; marks factors already reported
    // so the reciprocal pass does not report the same contradiction twice.
    std::vector<std::vector<bool>> named(static_cast<std::size_t>(n) + 1, std::vector<bool>(static_cast<std::size_t>(n) + 1));

    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            if (!f.Known(i, j))
                continue;
            if (i == j) {
                if (!Agree(f(i, i), 1))
                    found.push_back({i, i, f(i, i), 1});
                continue;
            }
            const std::vector<double> derived = Derivations(f, n, i, j);
            const auto against = std::ranges::count_if(derived, [&](double d) { return !Agree(f(i, j), d); });
            // A strict majority is needed, and a factor with no derivations is never reported.
            // Example: km=1, m=2, cm=3 with f(1,2)=1001, f(2,1)=0.001, f(1,3)=100000, f(3,2)=0.01
            // gives derivations 1000 and 1000, both against, so 1001 is reported with 1000
            // expected. For f(2,1) only 1/1001 disagrees, which is one of two, so f(2,1) is not
            // reported.
            if (2 * static_cast<std::size_t>(against) > derived.size()) {
                found.push_back({i, j, f(i, j), Median(derived)});
                named[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = true;
            }
        }
    }
    for (int i = 1; i <= n; ++i) {
        // j > i visits each pair once; the pair is reported as (i, j), with the expectation taken
        // from f(j, i).
        for (int j = i + 1; j <= n; ++j) {
            const auto ui = static_cast<std::size_t>(i);
            const auto uj = static_cast<std::size_t>(j);
            if (f.Known(i, j) && f.Known(j, i) && !Agree(f(i, j), 1 / f(j, i)) && !named[ui][uj] && !named[uj][ui])
                found.push_back({i, j, f(i, j), 1 / f(j, i), true});
        }
    }
    // The keys (from, to) are unique across both passes, so the unstable sort still gives one
    // fixed order.
    std::ranges::sort(found, {}, [](const FactorDisagreement& d) { return std::pair{d.from, d.to}; });
    return found;
}

std::string DisagreementText(const UnitTable& table, const FactorDisagreement& disagreement)
{
    const auto i = static_cast<std::size_t>(disagreement.from);
    const auto j = static_cast<std::size_t>(disagreement.to);
    const std::string& from = table.UnitNames[i];
    const std::string& to = table.UnitNames[j];
    std::string text = "1 " + from + " = " + FormatPlainNumber(disagreement.found) + " " + to + ", expected "
                       + FormatPlainNumber(disagreement.expected) + " " + to;
    // The expectation came from the reverse factor, so that factor is quoted for the reader to
    // check.
    if (disagreement.onlyReciprocal)
        text += " from 1 " + to + " = " + FormatPlainNumber(table.Factors[j][i]) + " " + from;
    return text;
}

std::vector<std::filesystem::path> UnitFilesIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error_code overload a folder that cannot be opened gives an empty list instead of
    // throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        std::error_code notRegular;
        // A name must have more than its extension, so a file called just ".VAL" is left out; an
        // entry whose status cannot be read counts as not regular.
        if (name.size() > 4 && HasUnitFileExtension(name)
            && entry.is_regular_file(notRegular))
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

} // namespace convert
