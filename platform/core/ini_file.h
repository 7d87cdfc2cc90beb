#pragma once
// Private-profile (INI) files, read and written key by key:
//
//   [Section]
//   Key=Value
//
// Section and key names match without regard to case; blanks around names and values
// are ignored and one pair of enclosing quotes is taken off a value. Nothing stays
// open between calls and a missing file reads as all keys missing. A write replaces
// the whole file through a temporary file, so a failure never leaves half a file.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {

// Values are cut to this many characters, as a 1024-byte read buffer would.
constexpr std::size_t kMaxProfileValueLength = 1023;

// Whether the format can hold `value`: a line break would start a new line, and the
// blanks at either end and quotes around the whole are lost on reading.
bool IniCanHold(std::string_view value);

// A value the format cannot hold is refused (invalid_argument) and nothing written.
std::error_code WritePrivateProfileString(const std::filesystem::path& file, std::string_view section,
                                          std::string_view key, std::string_view value);

// Typed reads on top of one lookup.
class IniReader {
public:
    virtual ~IniReader() = default;
    // The value of the key, nullopt when the file, the section or the key is missing.
    virtual std::optional<std::string> Lookup(std::string_view section, std::string_view key) const = 0;

    std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;
    // Decimal, "$FF" or "0xFF"; text that does not convert gives the fallback.
    std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t fallback) const;
    // nullopt when the key is missing or does not convert.
    std::optional<std::int32_t> ReadOptionalInteger(std::string_view section, std::string_view key) const;
    // An integer; anything but 0 is true.
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;
    bool ValueExists(std::string_view section, std::string_view key) const;
};

// Typed writes on top of WriteString.
class IniWriter {
public:
    virtual ~IniWriter() = default;
    virtual void WriteString(std::string_view section, std::string_view key, std::string_view value) = 0;
    void WriteInteger(std::string_view section, std::string_view key, std::int64_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value);
};

// Typed access in the manner the settings code expects, each write going to the file
// at once. Writes raise EIniFileException ("Unable to write to %s") when the file
// cannot be written.
class IniFile : public IniReader, public IniWriter {
public:
    explicit IniFile(std::filesystem::path file);

    const std::filesystem::path& FileName() const { return file_; }

    std::optional<std::string> Lookup(std::string_view section, std::string_view key) const override;
    void WriteString(std::string_view section, std::string_view key, std::string_view value) override;
    using IniWriter::WriteBool;
    using IniWriter::WriteInteger;

private:
    std::filesystem::path file_;
};

// The file as it was when read, once, for reading many keys at start-up.
class IniSnapshot : public IniReader {
public:
    explicit IniSnapshot(const std::filesystem::path& file);
    std::optional<std::string> Lookup(std::string_view section, std::string_view key) const override;

private:
    std::vector<std::string> lines_;
};

// Many keys written as one replacement of the file. The writes are applied at Commit
// to the file as it is then, with no other replacement in between, so keys this
// update does not write keep whatever the file holds at that moment, also what
// another program wrote since this one read it.
class IniUpdate : public IniWriter {
public:
    explicit IniUpdate(std::filesystem::path file);
    void WriteString(std::string_view section, std::string_view key, std::string_view value) override;
    // Written only when the file has no such key at Commit: a value that must not
    // replace one another program saved.
    void WriteStringIfMissing(std::string_view section, std::string_view key, std::string_view value);
    // Raises EIniFileException when the file exists but cannot be read, or cannot be
    // written. A file the writes leave as it is, is not written.
    void Commit();

private:
    struct Write {
        std::string section, key, value;
        bool onlyIfMissing;
    };
    void Add(std::string_view section, std::string_view key, std::string_view value, bool onlyIfMissing);

    std::filesystem::path file_;
    std::vector<Write> writes_;
};

} // namespace platform
