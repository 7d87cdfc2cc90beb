/*
 * ElementData keeps the data file as a flat vector of lines. Load reads the bytes, and Parse
 * splits them and rewrites decimal points. Field turns an element and field pair into one line
 * index. WithAddedElements joins the first 109 classic blocks with nine blocks from a second file.
 */
#include "atomara/core/element_data.h"

#include "platform/core/errors.h"
#include "platform/core/text_file.h"

#include <array>

namespace atomara {

ElementData::ElementData(std::vector<std::string> lines)
    : lines_(std::move(lines))
{
}

ElementData ElementData::Load(const std::filesystem::path& path, char decimalSeparator)
{
    const auto bytes = platform::ReadFileBytes(path);
    if (!bytes)
        throw platform::EFOpenError(path.string());
    return Parse(*bytes, decimalSeparator);
}

ElementData ElementData::Parse(std::string_view bytes, char decimalSeparator)
{
    auto lines = platform::SplitLines(bytes);
    // With '.' as the separator the rewrite would change nothing, so the loop is skipped.
    if (decimalSeparator != '.')
        for (auto& line : lines)
            RewriteDecimalSeparator(line, decimalSeparator);
    return ElementData(std::move(lines));
}

const std::string& ElementData::Field(int n, int f) const
{
    // The arithmetic is done in long; for element 26, field 1 the index is 25 * 35 + 1 = 876, and
    // n = 0 gives a negative index that throws.
    const long index = static_cast<long>(n - 1) * kFieldsPerElement + f;
    if (index < 0 || index >= static_cast<long>(lines_.size()))
        throw platform::EListError();
    return lines_[static_cast<std::size_t>(index)];
}

ElementData ElementData::WithAddedElements(const ElementData& added, const std::string& addedFile) const
{
    // (118 - 109) * 35 = 315 lines are taken from `added`, and 109 * 35 = 3815 lines from this
    // file.
    constexpr auto kAddedLines = static_cast<std::size_t>((kCompleteElementCount - kClassicElementCount) * kFieldsPerElement);
    constexpr auto kClassicLines = static_cast<std::size_t>(kClassicElementCount * kFieldsPerElement);
    // Lines past the last element are ignored, as in the classic file; fewer is a damaged file.
    if (added.lines_.size() < kAddedLines)
        throw platform::EConvertError(addedFile + " holds " + std::to_string(added.lines_.size()) + " lines; "
                                      + std::to_string(kAddedLines) + " are needed for elements "
                                      + std::to_string(kClassicElementCount + 1) + " to "
                                      + std::to_string(kCompleteElementCount));
    if (lines_.size() < kClassicLines)
        throw platform::EListError(); // as reading the missing element would
    // Lines beyond the classic blocks are dropped, so the added elements follow directly after
    // element 109.
    std::vector<std::string> lines(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(kClassicLines));
    lines.insert(lines.end(), added.lines_.begin(), added.lines_.begin() + static_cast<std::ptrdiff_t>(kAddedLines));
    ElementData complete(std::move(lines));
    // The constructor starts the count at 109, so the complete data has to be marked as 118 here.
    complete.elementCount_ = kCompleteElementCount;
    return complete;
}

void RewriteDecimalSeparator(std::string& line, char decimalSeparator)
{
    // Only the first '.' changes; with ',' the line "1.00794" becomes "1,00794".
    const auto point = line.find('.');
    if (point != std::string::npos)
        line[point] = decimalSeparator;
}

std::string CrystalStructureText(const std::string& code)
{
    static const std::array<const char*, 8> names = {
        "Cubic, face centered", "Cubic, body centered", "Cubic", "Hexagonal",
        "Rhombohedral",         "Tetragonal",           "Orthorhombic", "Monoclinic"};
    // Only the single characters '1' to '8' map to names, so "4" gives Hexagonal while "--", "0"
    // or "10" fall through to kUnknownValue.
    if (code.size() == 1 && code[0] >= '1' && code[0] <= '8')
        return names[static_cast<std::size_t>(code[0] - '1')];
    return kUnknownValue;
}

std::string AcidBaseText(const std::string& code)
{
    if (code == "1")
        return "Acidic";
    if (code == "2")
        return "Basic";
    if (code == "3")
        return "Amphoteric";
    return kUnknownValue;
}

} // namespace atomara
