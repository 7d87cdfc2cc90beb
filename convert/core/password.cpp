/*
 * Enciphers the database password and tests entries and stored fields against it. PasswordCipher
 * shifts characters by amounts taken from the paired key characters; EncipheredPassword lowercases
 * an entry and subtracts those shifts, PasswordMatches compares that with the stored field, and
 * StoredPasswordState adds the shifts back to tell whether any allowed password could have
 * produced the stored bytes.
 */
#include "convert/core/password.h"

#include "platform/core/ascii_case.h"
#include "platform/core/text_trim.h"

namespace convert {
namespace {

constexpr unsigned char kFirstShifted = 48; // codes below stay
constexpr unsigned char kLastShifted = 239; // codes above stay

// How far a character paired with `keyCharacter` is shifted.
int KeyShift(char keyCharacter)
{
    // Odd codes round up first: 'K' (75) becomes 76, giving 4; the result lies from 0 to 16.
    int k = static_cast<unsigned char>(keyCharacter);
    if (k % 2 == 1)
        ++k;
    return k / 16;
}

} // namespace

std::string PasswordCipher(CipherMode mode, std::string_view text, std::string_view key)
{
    std::string result(text);
    if (text.empty() || key.empty())
        return result;
    const std::size_t m = key.size();
    for (std::size_t i = 1; i <= text.size(); ++i) {
        // Zero-based key index i % m: with 7 key characters, text index 6 pairs with key index 0.
        const std::size_t j = i % m + 1;
        const int t = static_cast<unsigned char>(text[i - 1]);
        const int s = KeyShift(key[j - 1]);
        // A shift of at most 16 keeps each result within a byte: 48 − 16 = 32, 239 + 16 = 255.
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

// Each stored character is an allowed one, in small letters, less the shift of the key
// character it was paired with; blanks pad the field.
StoredPassword StoredPasswordState(const SettingsRecord& record)
{
    if (!HasPassword(record))
        return StoredPassword::None;
    const std::string_view stored = platform::TrimRight(record.Password, " ");
    const std::string_view key = kPasswordKey;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        // 'a' (97) at index 0 pairs with 'O', shift 5, and is stored as 92; adding 5 restores 97.
        const int plain = static_cast<unsigned char>(stored[i]) + KeyShift(key[(i + 1) % key.size()]);
        const bool allowed = (plain >= '0' && plain <= '9') || (plain >= 'a' && plain <= 'z');
        if (!allowed)
            return StoredPassword::Damaged;
    }
    return StoredPassword::Set;
}

bool PasswordMatches(const SettingsRecord& record, std::string_view entry)
{
    return EncipheredPassword(entry) == platform::Trim(record.Password, " ");
}

} // namespace convert
