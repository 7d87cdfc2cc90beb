/*
 * Works out the find window's lists without any window. Name and symbol lists are sorted the way a
 * sorted list box orders them, then searched by typed prefix or by a whole first word.
 * BuildPropertyList walks the elements by atomic number and inserts each known value into two
 * parallel vectors kept in ascending order. EntriesInRange returns indices into that list,
 * converting its value texts again, so both calls need the same decimal separator.
 */
#include "atomara/core/element_search.h"

#include "platform/core/ascii_case.h"
#include "platform/core/errors.h"
#include "platform/core/number_conversion.h"

#include <algorithm>

namespace atomara {
namespace {

// Caps how many characters of each entry are cut off for the prefix comparison.
constexpr std::size_t kCompareLength = 50; // characters

} // namespace

void SortAsListBox(std::vector<std::string>& entries)
{
    // Stable, so texts that differ only in case keep their incoming order. Bytes compare as
    // unsigned, so characters above 127 sort after ASCII letters instead of before them.
    std::ranges::stable_sort(entries, [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            using platform::AsciiLower;
            return static_cast<unsigned char>(AsciiLower(x)) < static_cast<unsigned char>(AsciiLower(y));
        });
    });
}

std::optional<std::size_t> IncrementalMatch(const std::vector<std::string>& entries, std::string_view text)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // An entry shorter than the text gives a shorter view, which cannot equal the text. Empty
        // text matches entry 0. Example: "fe" matches "Fe - Iron" through the view "Fe".
        const std::string_view start = std::string_view(entries[i]).substr(0, std::min(text.size(), kCompareLength));
        if (platform::EqualIgnoringAsciiCase(start, text))
            return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> EntryOfWord(const std::vector<std::string>& entries, std::string_view word)
{
    // The trailing blank demands the whole word: "F" finds no "Fe - ..." entry, while "Fe" does.
    const std::string wanted = std::string(word) + " ";
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (std::string_view(entries[i]).substr(0, wanted.size()) == wanted)
            return i;
    return std::nullopt;
}

std::string FirstWord(std::string_view text)
{
    const auto blank = text.find(' ');
    return blank == std::string_view::npos ? std::string() : std::string(text.substr(0, blank));
}

PropertyList BuildPropertyList(const ElementData& data, const std::vector<std::string>& symbols,
                               const ElementProperty& property, char decimalSeparator,
                               const std::function<void()>& afterFirst)
{
    PropertyList list;
    const auto entry = [&](int n) { return symbols.at(static_cast<std::size_t>(n)) + " - " + data.Field(n, property.displayField); };
    const auto number = [decimalSeparator](const std::string& text) { return platform::StrToFloat(text, decimalSeparator); };

    int n = 1;
    // Leading elements without a value are skipped, and the first known one seeds the list without
    // any comparison. When no element has a value the list stays empty and afterFirst never runs.
    while (n <= data.ElementCount() && data.Field(n, property.numericField) == kUnknownValue)
        ++n;
    if (n > data.ElementCount())
        return list;
    list.entries.push_back(entry(n));
    list.values.push_back(data.Field(n, property.numericField));
    if (afterFirst)
        afterFirst();

    for (int m = n + 1; m <= data.ElementCount(); ++m) {
        const std::string& text = data.Field(m, property.numericField);
        if (text == kUnknownValue)
            continue;
        const double x = number(text);
        std::size_t at = list.values.size();
        // A value greater than the current last one is appended at once; otherwise a scan runs
        // from the front. Example: with values 1, 3, 3, x = 2 stops at index 1, while x = 3 passes
        // both 3s and lands at index 3.
        if (x <= number(list.values.back())) {
            // Before the first value that is strictly greater; equal values stay in
            // the order of their atomic numbers.
            at = 0;
            while (at < list.values.size() && number(list.values[at]) <= x)
                ++at;
        }
        // Inserting at the same index in both vectors keeps values[i] paired with entries[i].
        list.entries.insert(list.entries.begin() + static_cast<std::ptrdiff_t>(at), entry(m));
        list.values.insert(list.values.begin() + static_cast<std::ptrdiff_t>(at), text);
    }
    return list;
}

std::optional<std::vector<std::size_t>> EntriesInRange(const PropertyList& list, const std::string& lower,
                                                       const std::string& upper, char decimalSeparator)
{
    try {
        std::vector<std::size_t> shown;
        for (std::size_t i = 0; i < list.values.size(); ++i) {
            const double value = platform::StrToFloat(list.values[i], decimalSeparator);
            // The limits are converted inside the loop. An empty list therefore returns an empty
            // vector even when the limits do not convert, and lower above upper also gives an
            // empty one.
            if (value < platform::StrToFloat(lower, decimalSeparator))
                continue;
            if (value > platform::StrToFloat(upper, decimalSeparator))
                continue;
            shown.push_back(i);
        }
        return shown;
    } catch (const platform::EConvertError&) {
        return std::nullopt;
    }
}

} // namespace atomara
