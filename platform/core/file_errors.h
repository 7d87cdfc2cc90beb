#pragma once
// File failures of our own that the system's error numbers have no word for.
#include <system_error>

namespace platform {

enum class FileError {
    NotRegularFile = 1, // a folder, a FIFO or a device stands where a file belongs
    ChangedOnDisk,      // another program wrote the file since it was read
};

const std::error_category& FileErrorCategory();
std::error_code make_error_code(FileError error);

} // namespace platform

template <>
struct std::is_error_code_enum<platform::FileError> : std::true_type {};
