/*
 * Constructors of the exception types that carry fixed message texts. Each one builds its whole
 * message once, at construction, from the path, section or key it is given.
 */
#include "platform/core/errors.h"

namespace platform {

EFOpenError::EFOpenError(const std::string& path)
    : Exception("Cannot open file " + path)
{
}

EListError::EListError()
    : Exception("List index out of bounds")
{
}

EIniFileException::EIniFileException(const std::string& path)
    : Exception("Unable to write to " + path)
{
}

// One text covers all three reasons IniCanHold refuses a value, because the caller only learns
// that the value was refused.
EIniValueError::EIniValueError(const std::string& path, std::string_view section, std::string_view key)
    : Exception("The value of " + std::string(key) + " in [" + std::string(section) + "] cannot be stored in " + path
                + ": it holds a line break, begins or ends with a blank, or stands between quotes. "
                  "Nothing was written.")
{
}

} // namespace platform
