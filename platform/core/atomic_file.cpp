#include "platform/core/atomic_file.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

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

} // namespace

void FailReplaceAtStepForTest(std::optional<ReplaceStep> step) { g_failingStep = step; }

std::error_code ReplaceFileAtomically(const std::filesystem::path& link, std::string_view contents)
{
    // A settings file kept as a link elsewhere stays a link: its target is replaced.
    std::error_code error;
    std::error_code notALink; // a missing file is no link either
    const bool isLink = std::filesystem::is_symlink(link, notALink);
    const std::filesystem::path path = isLink ? std::filesystem::weakly_canonical(link, error) : link;
    if (error)
        return error;

    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists && S_ISREG(existing.st_mode) && IsReadOnly(path, existing))
        return std::make_error_code(std::errc::permission_denied);

    std::string temporary = path.string() + ".XXXXXX";
    const int fd = g_failingStep == ReplaceStep::Open ? -1 : ::mkstemp(temporary.data());
    if (fd < 0)
        return Check(ReplaceStep::Open, true);

    // Keep the permissions of the file being replaced; a new file gets the usual ones.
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

} // namespace platform
