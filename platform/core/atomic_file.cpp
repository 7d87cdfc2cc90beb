#include "platform/core/atomic_file.h"

#include "platform/core/file_errors.h"
#include "platform/core/text_file.h"

#include <cerrno>
#include <chrono>
#include <functional>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::size_t kTemporarySuffixLength = 7; // ".XXXXXX" of mkstemp
constexpr auto kStaleAfter = std::chrono::minutes(1);

std::optional<ReplaceStep> g_failingStep;

std::error_code LastError() { return {errno, std::generic_category()}; }

// The step's own error, or the injected one of a test.
std::error_code Check(ReplaceStep step, bool failed)
{
    if (g_failingStep == step)
        return std::make_error_code(std::errc::io_error);
    return failed ? LastError() : std::error_code();
}

std::error_code WriteAll(int fd, std::string_view contents)
{
    if (auto injected = Check(ReplaceStep::Write, false))
        return injected;
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return LastError();
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

// Root may write anything; a file without any write bit still counts as read-only.
bool IsReadOnly(const std::filesystem::path& path, const struct stat& info)
{
    return (info.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

// A settings file kept as a link elsewhere stays a link: its target is replaced.
std::filesystem::path ResolveLink(const std::filesystem::path& link, std::error_code& error)
{
    std::error_code notALink; // a missing file is no link either
    if (!std::filesystem::is_symlink(link, notALink))
        return link;
    return std::filesystem::weakly_canonical(link, error);
}

// An exclusive lock on the folder of a file while this lives. It waits a few seconds at
// most: a copy that holds it longer has hung, and saving beats hanging with it. Where
// the folder cannot be locked (no read permission, a file system without locks) the
// replacement goes ahead unlocked, as it would without a second copy.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& file)
    {
        const std::filesystem::path folder = file.parent_path();
        fd_ = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0)
            return;
        for (int attempt = 0; attempt < 500; ++attempt) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0)
                return;
            if (errno != EWOULDBLOCK && errno != EINTR)
                return;
            ::usleep(10'000);
        }
    }
    ~FolderLock()
    {
        if (fd_ >= 0)
            ::close(fd_); // closing releases the lock
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_ = -1;
};

// The replacement itself; the caller holds the folder's lock.
std::error_code Replace(const std::filesystem::path& path, std::string_view contents)
{
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists && S_ISREG(existing.st_mode) && IsReadOnly(path, existing))
        return std::make_error_code(std::errc::permission_denied);

    std::string temporary = path.string() + ".XXXXXX";
    const int fd = g_failingStep == ReplaceStep::Open ? -1 : ::mkstemp(temporary.data());
    if (fd < 0)
        return Check(ReplaceStep::Open, true);

    // Keep the permissions of the file being replaced; a new file gets the usual ones.
    std::error_code error;
    const mode_t mode = exists ? existing.st_mode & 07777 : 0644;
    if (::fchmod(fd, mode) != 0)
        error = LastError();
    if (!error)
        error = WriteAll(fd, contents);
    if (!error)
        error = Check(ReplaceStep::Sync, ::fsync(fd) != 0);
    if (::close(fd) != 0 && !error)
        error = LastError();
    if (!error)
        error = Check(ReplaceStep::Rename, g_failingStep != ReplaceStep::Rename
                                               && ::rename(temporary.c_str(), path.c_str()) != 0);
    if (error)
        ::unlink(temporary.c_str());
    return error;
}

// The file as it is now: nullopt with no error when it is missing.
std::optional<std::string> CurrentBytes(const std::filesystem::path& path, std::error_code& error)
{
    auto bytes = ReadFileBytes(path, error);
    if (error == std::errc::no_such_file_or_directory)
        error.clear();
    return bytes;
}

// Snapshots are only compared within one process, so the library's hash serves. It
// takes eight bytes a step; a byte-wise hash took a third of the time to read a
// large unit file.
std::uint64_t Digest(std::string_view bytes) { return std::hash<std::string_view>{}(bytes); }

// mkstemp's six random letters and digits. A user's "Length.VAL.backup" has the same
// shape; six random characters of one kind only are rare, such words are not, so
// those are left alone.
bool IsTemporarySuffix(std::string_view suffix)
{
    if (suffix.size() != kTemporarySuffixLength || suffix.front() != '.')
        return false;
    bool lower = false, upper = false, digit = false;
    for (const char c : suffix.substr(1)) {
        const bool isLower = c >= 'a' && c <= 'z', isUpper = c >= 'A' && c <= 'Z', isDigit = c >= '0' && c <= '9';
        if (!isLower && !isUpper && !isDigit)
            return false;
        lower = lower || isLower;
        upper = upper || isUpper;
        digit = digit || isDigit;
    }
    return lower + upper + digit >= 2;
}

} // namespace

void FailReplaceAtStepForTest(std::optional<ReplaceStep> step) { g_failingStep = step; }

std::error_code ReplaceFileAtomically(const std::filesystem::path& link, std::string_view contents)
{
    std::error_code error;
    const std::filesystem::path path = ResolveLink(link, error);
    if (error)
        return error;
    const FolderLock lock(path);
    return Replace(path, contents);
}

FileSnapshot FileSnapshot::Of(std::string_view bytes)
{
    FileSnapshot snapshot;
    snapshot.exists_ = true;
    snapshot.size_ = bytes.size();
    snapshot.digest_ = Digest(bytes);
    return snapshot;
}

FileSnapshot FileSnapshot::FromRead(const std::optional<std::string>& bytes)
{
    return bytes ? Of(std::string_view(*bytes)) : Missing();
}

bool FileSnapshot::Matches(const std::optional<std::string>& current) const { return FromRead(current) == *this; }

std::error_code UpdateFileAtomically(const std::filesystem::path& link, const FileUpdate& update)
{
    std::error_code error;
    const std::filesystem::path path = ResolveLink(link, error);
    if (error)
        return error;
    const FolderLock lock(path);
    const auto current = CurrentBytes(path, error);
    if (error)
        return error;
    const auto contents = update(current);
    return contents ? Replace(path, *contents) : std::error_code();
}

std::error_code ReplaceFileIfUnchanged(const std::filesystem::path& path, const FileSnapshot& expected,
                                       std::string_view contents)
{
    bool changed = false;
    const std::error_code error = UpdateFileAtomically(path, [&](const std::optional<std::string>& current) {
        changed = !expected.Matches(current);
        return changed ? std::nullopt : std::optional<std::string>(contents);
    });
    if (error)
        return error;
    return changed ? make_error_code(FileError::ChangedOnDisk) : std::error_code();
}

void RemoveStaleTemporaries(const std::filesystem::path& folder, const std::function<bool(std::string_view)>& isOurs)
{
    std::error_code error;
    const auto staleBefore = std::filesystem::file_time_type::clock::now() - kStaleAfter;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() <= kTemporarySuffixLength)
            continue;
        const std::string_view target = std::string_view(name).substr(0, name.size() - kTemporarySuffixLength);
        if (!IsTemporarySuffix(std::string_view(name).substr(target.size())) || !isOurs(target))
            continue;
        std::error_code ignored;
        if (entry.is_regular_file(ignored) && !entry.is_symlink(ignored)
            && entry.last_write_time(ignored) < staleBefore)
            std::filesystem::remove(entry.path(), ignored);
    }
}

} // namespace platform
