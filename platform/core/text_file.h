#pragma once
// Whole-file reads and line splitting for the 8-bit text files of both programs.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {

// The file's bytes, or nullopt with the reason in `error`: a missing file gives
// no_such_file_or_directory, anything but a regular file FileError::NotRegularFile. The
// file is opened without blocking, so a FIFO in a file's place is refused, not waited on.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::error_code& error);
// The same for callers that need no reason.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// Lines ended by CR LF, a lone CR or a lone LF; a final line break adds no empty line.
std::vector<std::string> SplitLines(std::string_view text);

} // namespace platform
