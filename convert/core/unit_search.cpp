#include "convert/core/unit_search.h"

#include "platform/core/text_trim.h"

#include <array>
#include <cctype>

namespace convert {
namespace {

// Windows-1252 letters folded to small letters without their accents.
constexpr std::array<char, 256> MakeFoldTable()
{
    std::array<char, 256> fold{};
    for (int c = 0; c < 256; ++c)
        fold[static_cast<std::size_t>(c)] = static_cast<char>(c);
    for (int c = 'A'; c <= 'Z'; ++c)
        fold[static_cast<std::size_t>(c)] = static_cast<char>(c - 'A' + 'a');
    // The small letters from 0xE0 (à á â ã ä å æ ç è é ê ë ì í î ï ð ñ ò ó ô õ ö ÷ ø ù ú û ü
    // ý þ ÿ); the capitals from 0xC0 fold alike, but for × and ß.
    constexpr const char* bases = "aaaaaa" "\xE6" "ceeeeiiii" "\xF0" "nooooo" "\xF7" "ouuuuy" "\xFE" "y";
    for (std::size_t i = 0; i < 32; ++i) {
        fold[0xE0 + i] = bases[i];
        if (i != 0x17 && i != 0x1F)
            fold[0xC0 + i] = bases[i];
    }
    fold[0x8A] = fold[0x9A] = 's'; // Š š
    fold[0x8C] = fold[0x9C] = '\x9C'; // Œ œ
    fold[0x8E] = fold[0x9E] = 'z'; // Ž ž
    fold[0x9F] = 'y';              // Ÿ
    return fold;
}

constexpr std::array<char, 256> kFold = MakeFoldTable();

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0xC0; }

// Whether `key` holds `typed` at the start of a word.
bool HasWordStartingWith(const std::string& key, const std::string& typed)
{
    for (auto at = key.find(typed); at != std::string::npos; at = key.find(typed, at + 1))
        if (at == 0 || !IsWordCharacter(key[at - 1]))
            return true;
    return false;
}

std::string TrimmedKey(std::string_view typed) { return SearchKey(platform::Trim(typed)); }

} // namespace

std::string SearchKey(std::string_view text)
{
    std::string key(text);
    for (char& c : key)
        c = kFold[static_cast<unsigned char>(c)];
    return key;
}

std::optional<int> UnitSearchRank(std::string_view symbol, std::string_view longName, std::string_view typed)
{
    const std::string wanted = TrimmedKey(typed);
    if (wanted.empty())
        return 0;
    const std::string symbolKey = SearchKey(symbol);
    const std::string nameKey = SearchKey(longName);
    if (platform::Trim(typed) == symbol)
        return 0;
    if (symbolKey == wanted)
        return 1;
    if (symbolKey.starts_with(wanted))
        return 2;
    if (HasWordStartingWith(nameKey, wanted))
        return 3;
    if (symbolKey.find(wanted) != std::string::npos)
        return 4;
    if (nameKey.find(wanted) != std::string::npos)
        return 5;
    return std::nullopt;
}

int FirstNameFound(const std::vector<std::string>& names, std::string_view typed)
{
    const std::string wanted = TrimmedKey(typed);
    if (wanted.empty())
        return -1;
    int holding = -1;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string key = SearchKey(names[i]);
        if (key.starts_with(wanted))
            return static_cast<int>(i);
        if (holding < 0 && key.find(wanted) != std::string::npos)
            holding = static_cast<int>(i);
    }
    return holding;
}

} // namespace convert
