#pragma once
// Texts of the message boxes the core's failures lead to, per language, as ANSI
// bytes. The core shows nothing; the windows show these with a warning icon and OK.
#include "convert/core/file_names.h"

#include <cstdint>
#include <string>
#include <system_error>

namespace convert {

enum class Language : std::int16_t { German = 0, English = 1, French = 2 };

// The language of a stored code; anything but 0, 1 or 2 is German.
Language LanguageFromCode(int code);

// The desktop's language from the locale variables as the C library ranks them
// (LC_ALL, then LC_MESSAGES, then LANG; null or empty for unset): "de_AT.UTF-8" is
// German, "en..." English, "fr..." French, anything else German.
Language DesktopLanguage(const char* lcAll, const char* lcMessages, const char* lang);

// "de", "en" or "fr".
const char* LanguageTag(Language language);

struct MessageText {
    std::string title;
    std::string text;
};

// A unit data file or CONVERT.INI could not be written.
MessageText WriteErrorMessage(Language language);

// `message` followed by the system's reason for the failure, on a line of its own.
MessageText WithReason(MessageText message, std::error_code reason);

// What is wrong with a name CheckDosName does not accept.
MessageText DosNameMessage(DosNameCheck fault, Language language);

// A chosen file whose name does not end in ".VAL".
MessageText NotAUnitFileMessage(Language language);

// Every failure of a calculation: a divisor of 0, a unit not in its table, a result
// out of range.
MessageText CalculationErrorMessage(Language language);

} // namespace convert
