#pragma once
// The find window's lists worked out without a window: the name and symbol lists in
// list-box order, the incremental search, and the property list built by ordered
// insertion and narrowed to a range.
#include "atomara/core/element_data.h"
#include "atomara/core/properties.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace atomara {

// The order of a sorted list box: character by character without regard to ASCII
// case; equal texts keep their order.
void SortAsListBox(std::vector<std::string>& entries);

// The first entry whose first length(text) characters (at most 50) equal `text`
// without regard to ASCII case; nullopt when none does.
std::optional<std::size_t> IncrementalMatch(const std::vector<std::string>& entries, std::string_view text);

// The first entry that starts with `word` followed by a blank, case counting.
std::optional<std::size_t> EntryOfWord(const std::vector<std::string>& entries, std::string_view word);

// The text before its first blank; empty when it holds no blank.
std::string FirstWord(std::string_view text);

// The elements that have a value of a property, smallest value first; equal values
// keep the order of their atomic numbers. values[i] is the numeric field text of
// entries[i] ("Fe - 7.874").
struct PropertyList {
    std::vector<std::string> values;
    std::vector<std::string> entries;
};

// `symbols` by atomic number (index 1..data.ElementCount()). `afterFirst` runs once
// the first entry is in, so a window can show that it is busy. Raises EConvertError
// for a value that is neither "--" nor a number.
PropertyList BuildPropertyList(const ElementData& data, const std::vector<std::string>& symbols,
                               const ElementProperty& property, char decimalSeparator,
                               const std::function<void()>& afterFirst = {});

// The indices of the entries whose values lie from `lower` to `upper`, both included;
// nullopt when a limit (or a value) does not convert.
std::optional<std::vector<std::size_t>> EntriesInRange(const PropertyList& list, const std::string& lower,
                                                       const std::string& upper, char decimalSeparator);

} // namespace atomara
