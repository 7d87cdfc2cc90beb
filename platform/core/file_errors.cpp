/*
 * Registers FileError with std::error_code. The category names itself "file" and turns each enum
 * value into its text. make_error_code is found by argument-dependent lookup, so a FileError can
 * be assigned to, or compared with, a std::error_code.
 */
#include "platform/core/file_errors.h"

#include <string>

namespace platform {
namespace {

class Category : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }
    std::string message(int value) const override
    {
        switch (static_cast<FileError>(value)) {
        case FileError::NotRegularFile:
            return "Not a regular file";
        case FileError::ChangedOnDisk:
            return "Changed by another program since it was read";
        }
        // Reached by any int that is not one of the enum's values, since error codes can carry
        // arbitrary numbers.
        return "Unknown file error";
    }
};

} // namespace

const std::error_category& FileErrorCategory()
{
    // A function-local static gives one category object for the whole process; error_code
    // comparisons rely on that object's address.
    static const Category category;
    return category;
}

std::error_code make_error_code(FileError error) { return {static_cast<int>(error), FileErrorCategory()}; }

} // namespace platform
