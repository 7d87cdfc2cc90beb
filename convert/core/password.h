#pragma once
// The database password: stored only enciphered in CONVERT.INI, and checked by
// enciphering the entry the same way. It keeps casual hands off the data files; it is
// no protection against anyone who reads the file.
#include "convert/core/settings.h"

#include <string>
#include <string_view>

namespace convert {

constexpr const char* kPasswordKey = "KORVENT";

enum class CipherMode { Add = 0, Subtract = 1 };

// Shifts each character with a code from 48 to 239 by the key character it is paired
// with (the first text character with the second key character, and so on), the key
// code rounded up to even and divided by 16. Other codes stay; the length stays.
std::string PasswordCipher(CipherMode mode, std::string_view text, std::string_view key);

// Letters and digits only, at most 20 of them.
bool IsPasswordCharacter(char c);
// The position of the first character that is not allowed; npos when there is none.
std::size_t FirstForbiddenCharacter(std::string_view entry);

// What the file stores for an entry: enciphered in small letters.
std::string EncipheredPassword(std::string_view entry);

// No password: a field of blanks and zero characters only.
bool HasPassword(const SettingsRecord& record);

// What the stored field holds: no password, one that an entry can match, or bytes
// that no allowed password enciphers to (a damaged file), which no entry would match.
enum class StoredPassword { None, Set, Damaged };
StoredPassword StoredPasswordState(const SettingsRecord& record);
// The entry, in any case, against the stored field.
bool PasswordMatches(const SettingsRecord& record, std::string_view entry);

} // namespace convert
