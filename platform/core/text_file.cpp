/*
 * Reads a whole file into a string through POSIX calls, and splits text into lines. ReadFileBytes
 * opens the file and refuses anything fstat does not report as a regular file. It then reads in 64
 * KiB chunks until a read returns nothing. A small owner class closes the descriptor on every
 * return path.
 */
#include "platform/core/text_file.h"

#include "platform/core/file_errors.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::error_code& error)
{
    error.clear();
    // O_CLOEXEC keeps the descriptor out of child processes, and O_NOCTTY keeps a terminal device
    // from becoming the controlling terminal.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        error = LastError();
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        error = LastError();
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        error = FileError::NotRegularFile;
        return std::nullopt;
    }
    // The size is only a hint: a file that grows or shrinks meanwhile is read to its end.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size) + 1);
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got == 0)
            return bytes;
        if (got < 0) {
            // A read interrupted by a signal is retried rather than reported as an error.
            if (errno == EINTR)
                continue;
            error = LastError();
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path)
{
    std::error_code ignored;
    return ReadFileBytes(path, ignored);
}

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // CR LF counts as one break: "a\r\n\r\nb" gives "a", "" and "b", "a\n" gives only "a", and
    // empty text gives no lines.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

} // namespace platform
