/*
 * Tests ReadFileBytes, which returns a file's bytes as an optional and reports through an
 * error_code. A plain file's bytes come back unchanged, CRLF included. A FIFO or a folder gives
 * FileError::NotRegularFile, and a missing path gives the standard no_such_file_or_directory.
 */
#include "platform/core/file_errors.h"
#include "platform/core/text_file.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace platform;

// Only regular files are read; a FIFO in a data file's place must not hang the reader.
TEST(TextFile, ReadsOnlyRegularFiles)
{
    testsupport::TempFolder folder;
    folder.Write("plain", "bytes\r\n");
    ASSERT_EQ(::mkfifo((folder.Path() / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(folder.Path() / "folder");

    struct Case {
        const char* name;
        std::optional<std::string> bytes;
        std::error_code error;
    };
    const Case cases[] = {
        {"plain", "bytes\r\n", {}},
        {"fifo", std::nullopt, FileError::NotRegularFile},
        {"folder", std::nullopt, FileError::NotRegularFile},
        {"missing", std::nullopt, std::make_error_code(std::errc::no_such_file_or_directory)},
    };
    for (const Case& c : cases) {
        // Each failing check is labeled with the case's name.
        SCOPED_TRACE(c.name);
        std::error_code error;
        // The expected nullopt for the FIFO also shows that the call returned rather than waiting
        // for a writer.
        EXPECT_EQ(ReadFileBytes(folder.Path() / c.name, error), c.bytes);
        EXPECT_EQ(error, c.error);
    }
}
