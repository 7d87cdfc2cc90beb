#pragma once
// Replacing a file so that a failure never leaves it half-written: the new contents go
// to a temporary file in the same folder, which is then renamed over the old one.
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace platform {

// Returns the first error met; on error the old file is untouched and no temporary
// file is left behind. A file that is read-only (no write permission bit, or one the
// user may not write) is not replaced: permission_denied.
std::error_code ReplaceFileAtomically(const std::filesystem::path& path, std::string_view contents);

// The steps of a replacement, for tests that make one of them fail.
enum class ReplaceStep { Open, Write, Sync, Rename };
// Makes every replacement fail at `step` (EIO) until reset with nullopt.
void FailReplaceAtStepForTest(std::optional<ReplaceStep> step);

} // namespace platform
