#include "convert/core/password.h"

#include "platform/core/ascii_case.h"
#include "platform/core/text_trim.h"

namespace convert {
namespace {

constexpr unsigned char kFirstShifted = 48; // codes below stay
constexpr unsigned char kLastShifted = 239; // codes above stay

} // namespace

std::string PasswordCipher(CipherMode mode, std::string_view text, std::string_view key)
{
    std::string result(text);
    if (text.empty() || key.empty())
        return result;
    const std::size_t m = key.size();
    for (std::size_t i = 1; i <= text.size(); ++i) {
        const std::size_t j = i % m + 1;
        const int t = static_cast<unsigned char>(text[i - 1]);
        int k = static_cast<unsigned char>(key[j - 1]);
        if (k % 2 == 1)
            ++k;
        const int s = k / 16;
        if (t >= kFirstShifted && t <= kLastShifted)
            result[i - 1] = static_cast<char>(mode == CipherMode::Add ? t + s : t - s);
    }
    return result;
}

bool IsPasswordCharacter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

std::size_t FirstForbiddenCharacter(std::string_view entry)
{
    for (std::size_t i = 0; i < entry.size(); ++i)
        if (!IsPasswordCharacter(entry[i]))
            return i;
    return std::string_view::npos;
}

std::string EncipheredPassword(std::string_view entry)
{
    return PasswordCipher(CipherMode::Subtract, platform::AsciiLowercase(entry), kPasswordKey);
}

bool HasPassword(const SettingsRecord& record)
{
    return !platform::Trim(record.Password, std::string_view(" \0", 2)).empty();
}

bool PasswordMatches(const SettingsRecord& record, std::string_view entry)
{
    return EncipheredPassword(entry) == platform::Trim(record.Password, " ");
}

} // namespace convert
