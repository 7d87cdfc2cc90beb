/*
 * Reads and writes INI files as lists of lines. A lookup finds the first section with the name,
 * ignoring case, then the first matching key in it, and strips one pair of matching quotes from
 * the value. Writes go through UpdateLines, which takes the current contents, edits the lines with
 * SetValue and hands the result to UpdateFileAtomically. IniUpdate queues writes and applies them
 * in one replacement at Commit, IniFile reads the file on every lookup and writes each value at
 * once, and IniSnapshot reads the file once when it is built. Values that quotes, blanks or line
 * breaks would change on reading are refused before anything is written.
 */
#include "platform/core/ini_file.h"

#include "platform/core/ascii_case.h"
#include "platform/core/atomic_file.h"
#include "platform/core/errors.h"
#include "platform/core/number_conversion.h"
#include "platform/core/text_file.h"
#include "platform/core/text_trim.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace platform {
namespace {

std::string_view Trim(std::string_view s) { return platform::Trim(s, " \t"); }

// The section name of a "[name]" line.
std::optional<std::string_view> SectionOf(std::string_view line)
{
    // Leading blanks are allowed and text after "]" is ignored, so "  [Units] ; x" names "Units".
    line = Trim(line);
    if (line.size() < 2 || line.front() != '[')
        return std::nullopt;
    const auto close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> KeyOf(std::string_view line)
{
    // The split is at the first "=", so "a=b=c" gives key "a" and value "b=c"; lines without "="
    // are not keys.
    const auto equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return KeyLine{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

std::string Unquote(std::string_view value)
{
    // Only a pair of the same quote is removed; the result is cut to kMaxProfileValueLength
    // characters.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value.substr(0, kMaxProfileValueLength));
}

// Line positions of one section: its header and the end of its last non-blank line.
struct SectionSpan {
    std::size_t header = 0;
    std::size_t end = 0; // one past the last non-blank line
};

std::optional<SectionSpan> FindSection(const std::vector<std::string>& lines, std::string_view section)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = SectionOf(lines[i]);
        if (!name || !EqualIgnoringAsciiCase(*name, section))
            continue;
        // end starts just after the header, so an empty section takes new keys right after its
        // header.
        SectionSpan span{i, i + 1};
        // The scan stops at the next header. A later section with the same name is never found.
        for (std::size_t j = i + 1; j < lines.size() && !SectionOf(lines[j]); ++j)
            if (!Trim(lines[j]).empty())
                span.end = j + 1;
        return span;
    }
    return std::nullopt;
}

std::optional<std::size_t> FindKey(const std::vector<std::string>& lines, const SectionSpan& span,
                                   std::string_view key)
{
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        const auto entry = KeyOf(lines[i]);
        if (entry && EqualIgnoringAsciiCase(entry->key, key))
            return i;
    }
    return std::nullopt;
}

std::optional<std::string> LookupInLines(const std::vector<std::string>& lines, std::string_view section,
                                         std::string_view key)
{
    const auto span = FindSection(lines, section);
    if (!span)
        return std::nullopt;
    const auto line = FindKey(lines, *span, key);
    if (!line)
        return std::nullopt;
    return Unquote(KeyOf(lines[*line])->value);
}

std::optional<std::string> Lookup(const std::filesystem::path& file, std::string_view section, std::string_view key)
{
    const auto bytes = ReadFileBytes(file);
    if (!bytes)
        return std::nullopt;
    return LookupInLines(SplitLines(*bytes), section, key);
}

void SetValue(std::vector<std::string>& lines, std::string_view section, std::string_view key, std::string_view value)
{
    // The key is written as passed, with no blanks around "=".
    const std::string entry = std::string(key) + "=" + std::string(value);
    if (const auto span = FindSection(lines, section)) {
        if (const auto line = FindKey(lines, *span, key))
            lines[*line] = entry;
        else
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(span->end), entry);
    } else {
        // A new section is added at the end, after one blank line unless the file already ends
        // with one.
        if (!lines.empty() && !Trim(lines.back()).empty())
            lines.emplace_back();
        lines.push_back("[" + std::string(section) + "]");
        lines.push_back(entry);
    }
}

// Changes the file as it is now, with no other replacement in between. A file that
// exists but cannot be read is never replaced by one holding only the new keys, and a
// file the change leaves as it is, is not written.
std::error_code UpdateLines(const std::filesystem::path& file,
                            const std::function<void(std::vector<std::string>&)>& change)
{
    return UpdateFileAtomically(file, [&](const std::optional<std::string>& current) -> std::optional<std::string> {
        // A missing file starts as no lines.
        std::vector<std::string> lines = current ? SplitLines(*current) : std::vector<std::string>{};
        change(lines);
        std::string contents;
        // Every line, the last included, ends in CRLF.
        for (const auto& line : lines)
            contents += line + "\r\n";
        // An unchanged result returns nullopt, which tells UpdateFileAtomically to leave the file
        // alone.
        if (contents == current.value_or(std::string()))
            return std::nullopt;
        return contents;
    });
}

} // namespace

bool IniCanHold(std::string_view value)
{
    // These are exactly the forms that Trim and Unquote would change on reading, so any value that
    // passes reads back unchanged: "a'b" passes, while "'a'" and " a" fail.
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
    return !quoted && value.find_first_of("\r\n") == std::string_view::npos
        && platform::Trim(value, " \t").size() == value.size();
}

std::error_code WritePrivateProfileString(const std::filesystem::path& file, std::string_view section,
                                          std::string_view key, std::string_view value)
{
    // The refusal returns invalid_argument and leaves the file untouched.
    if (!IniCanHold(value))
        return std::make_error_code(std::errc::invalid_argument);
    return UpdateLines(file, [&](std::vector<std::string>& lines) { SetValue(lines, section, key, value); });
}

void IniWriter::WriteInteger(std::string_view section, std::string_view key, std::int64_t value)
{
    WriteString(section, key, std::to_string(value));
}

void IniWriter::WriteBool(std::string_view section, std::string_view key, bool value)
{
    // "1" and "0" read back through ReadBool, which treats any non-zero integer as true.
    WriteString(section, key, value ? "1" : "0");
}

IniUpdate::IniUpdate(std::filesystem::path file)
    : file_(std::move(file))
{
}

void IniUpdate::Add(std::string_view section, std::string_view key, std::string_view value, bool onlyIfMissing)
{
    // Checked when the write is queued, so a refused value throws before Commit and none of the
    // batch reaches the file.
    if (!IniCanHold(value))
        throw EIniValueError(file_.string(), section, key);
    writes_.push_back({std::string(section), std::string(key), std::string(value), onlyIfMissing});
}

void IniUpdate::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    Add(section, key, value, false);
}

void IniUpdate::WriteStringIfMissing(std::string_view section, std::string_view key, std::string_view value)
{
    Add(section, key, value, true);
}

void IniUpdate::Commit()
{
    const std::error_code error = UpdateLines(file_, [this](std::vector<std::string>& lines) {
        for (const Write& write : writes_)
            if (!write.onlyIfMissing || !LookupInLines(lines, write.section, write.key))
                SetValue(lines, write.section, write.key, write.value);
    });
    if (error)
        throw EIniFileException(file_.string());
}

std::string IniReader::ReadString(std::string_view section, std::string_view key, std::string_view fallback) const
{
    return Lookup(section, key).value_or(std::string(fallback));
}

std::int32_t IniReader::ReadInteger(std::string_view section, std::string_view key, std::int32_t fallback) const
{
    return ReadOptionalInteger(section, key).value_or(fallback);
}

std::optional<std::int32_t> IniReader::ReadOptionalInteger(std::string_view section, std::string_view key) const
{
    const auto text = Lookup(section, key);
    // A value that is present but not a number gives nullopt, and ReadInteger then uses its
    // fallback.
    return text ? TryStrToInt(*text) : std::nullopt;
}

bool IniReader::ReadBool(std::string_view section, std::string_view key, bool fallback) const
{
    // The fallback goes in as 1 or 0, so a missing or non-numeric value returns the bool fallback.
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

bool IniReader::ValueExists(std::string_view section, std::string_view key) const
{
    return Lookup(section, key).has_value();
}

IniFile::IniFile(std::filesystem::path file)
    : file_(std::move(file))
{
}

std::optional<std::string> IniFile::Lookup(std::string_view section, std::string_view key) const
{
    // The file is read again on every call, so changes made by other programs are seen.
    return platform::Lookup(file_, section, key);
}

IniSnapshot::IniSnapshot(const std::filesystem::path& file)
{
    // A missing or unreadable file leaves no lines, and every lookup misses.
    if (const auto bytes = ReadFileBytes(file))
        lines_ = SplitLines(*bytes);
}

std::optional<std::string> IniSnapshot::Lookup(std::string_view section, std::string_view key) const
{
    return LookupInLines(lines_, section, key);
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    if (!IniCanHold(value))
        throw EIniValueError(file_.string(), section, key);
    // A non-zero error_code converts to true.
    if (WritePrivateProfileString(file_, section, key, value))
        throw EIniFileException(file_.string());
}

} // namespace platform
