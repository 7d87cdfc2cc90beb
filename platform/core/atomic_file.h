#pragma once
// Replacing a file so that a failure never leaves it half-written: the new contents go
// to a temporary file "<name>.XXXXXX" in the same folder, which is then renamed over the
// old one. Replacements in one folder take turns through a lock on the folder, so that
// two running copies of a program can check and replace a file without interleaving.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

// Returns the first error met; on error the old file is untouched and no temporary
// file is left behind. A file that is read-only (no write permission bit, or one the
// user may not write) is not replaced: permission_denied.
std::error_code ReplaceFileAtomically(const std::filesystem::path& path, std::string_view contents);

// What a file held when it was read, to tell before replacing it whether another
// program wrote it meanwhile.
class FileSnapshot {
public:
    static FileSnapshot Missing() { return FileSnapshot(); }
    static FileSnapshot Of(std::string_view bytes);
    // nullopt stands for a missing file.
    static FileSnapshot FromRead(const std::optional<std::string>& bytes);
    bool Matches(const std::optional<std::string>& current) const;
    bool operator==(const FileSnapshot&) const = default;

private:
    bool exists_ = false;
    std::uint64_t size_ = 0;
    std::uint64_t digest_ = 0;
};

// Replaces `path` only when it still holds what `expected` describes; otherwise
// FileError::ChangedOnDisk and nothing is written.
std::error_code ReplaceFileIfUnchanged(const std::filesystem::path& path, const FileSnapshot& expected,
                                       std::string_view contents);

// Reads the file as it is now (nullopt when missing) and replaces it with what `update`
// makes of that, with no other replacement in between; `update` returning nullopt
// writes nothing. A file that exists but cannot be read is an error, never replaced.
using FileUpdate = std::function<std::optional<std::string>(const std::optional<std::string>& current)>;
std::error_code UpdateFileAtomically(const std::filesystem::path& path, const FileUpdate& update);

// Removes the temporaries of replacements that were killed midway: "<name>.XXXXXX" in
// `folder` where `isOurs(name)`. Only those older than a minute go, so that a
// replacement another copy is making right now is not disturbed.
void RemoveStaleTemporaries(const std::filesystem::path& folder, const std::function<bool(std::string_view)>& isOurs);

// The steps of a replacement, for tests that make one of them fail.
enum class ReplaceStep { Open, Write, Sync, Rename };
// Makes every replacement fail at `step` (EIO) until reset with nullopt.
void FailReplaceAtStepForTest(std::optional<ReplaceStep> step);

} // namespace platform
