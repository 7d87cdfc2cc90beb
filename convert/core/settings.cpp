/*
 * Converts the settings record to and from its fixed byte layout, and reads and writes the file.
 * ReadSettings finds the file without regard to case and fills a FileSnapshot of what it read;
 * WriteSettings compares that snapshot inside UpdateFileAtomically so that a file changed
 * meanwhile is not overwritten, while UpdateSettings re-reads and changes the current record
 * within one update. The language set by SetLanguageWhenNoneStored is shared state that every
 * later read of a missing or short file uses.
 */
#include "convert/core/settings.h"

#include "convert/core/file_names.h"
#include "platform/core/atomic_file.h"
#include "platform/core/file_errors.h"
#include "platform/core/file_lookup.h"
#include "platform/core/text_file.h"
#include "platform/core/text_trim.h"

#include <algorithm>

namespace convert {
namespace {

constexpr std::size_t kPasswordOffset = 2;
// 2 + 20: the custom slots start at byte 22.
constexpr std::size_t kCustomFilesOffset = kPasswordOffset + kPasswordWidth;

// Cuts or pads with blanks to exactly `width`: "abc" at width 5 is "abc  ".
std::string Field(const std::string& text, std::size_t width)
{
    std::string field = text.substr(0, width);
    field.resize(width, ' ');
    return field;
}

std::int16_t g_languageWhenNoneStored = 0;

// The record of what the file holds (nullopt: no file); one too short to hold a
// language reads with the desktop's, so that the first write stores that.
SettingsRecord RecordOf(const std::optional<std::string>& bytes)
{
    SettingsRecord record = SettingsFromBytes(bytes.value_or(""));
    if (!bytes || bytes->size() < sizeof(std::int16_t))
        record.Language = g_languageWhenNoneStored;
    return record;
}

} // namespace

void SetLanguageWhenNoneStored(std::int16_t code) { g_languageWhenNoneStored = code; }

SettingsRecord ReadSettings(const std::filesystem::path& folder)
{
    platform::FileSnapshot ignored;
    return ReadSettings(folder, ignored);
}

SettingsRecord ReadSettings(const std::filesystem::path& folder, platform::FileSnapshot& onDisk)
{
    std::optional<std::string> bytes;
    if (const auto path = platform::FindFileNoCase(folder, kSettingsFileName))
        bytes = platform::ReadFileBytes(*path);
    // The snapshot is built from what was read, no file included.
    onDisk = platform::FileSnapshot::FromRead(bytes);
    return RecordOf(bytes);
}

SettingsRecord SettingsFromBytes(std::string bytes)
{
    SettingsRecord record;
    // The fixed offsets then always fall inside; a longer input is cut to the record.
    bytes.resize(kSettingsRecordSize, '\0');

    const auto low = static_cast<unsigned char>(bytes[0]);
    const auto high = static_cast<unsigned char>(bytes[1]);
    // Little-endian: bytes 01 00 give 1.
    record.Language = static_cast<std::int16_t>(low | high << 8);
    record.Password = bytes.substr(kPasswordOffset, kPasswordWidth);
    for (std::size_t slot = 0; slot < kCustomFileSlots; ++slot) {
        record.CustomFiles[slot] = bytes.substr(kCustomFilesOffset + slot * kCustomFileWidth, kCustomFileWidth);
        if (record.CustomFiles[slot][0] == '\0')
            record.CustomFiles[slot].assign(kCustomFileWidth, ' ');
    }
    return record;
}

std::error_code EnsureSettingsFile(const std::filesystem::path& folder)
{
    if (platform::FindFileNoCase(folder, kSettingsFileName))
        return {};
    // The Missing snapshot lets the empty file be written only while none exists; ChangedOnDisk
    // then means another copy created it, which counts as success.
    const auto error = platform::ReplaceFileIfUnchanged(folder / kSettingsFileName, platform::FileSnapshot::Missing(), "");
    return error == platform::FileError::ChangedOnDisk ? std::error_code() : error;
}

std::error_code WriteSettings(const SettingsRecord& record, const std::filesystem::path& folder,
                              platform::FileSnapshot& onDisk)
{
    const auto path = platform::ResolveFileNoCase(folder, kSettingsFileName);
    std::string written;
    bool changed = false;
    const auto error = platform::UpdateFileAtomically(path, [&](const std::optional<std::string>& current) {
        // The check runs on the contents UpdateFileAtomically hands over; the flag carries its
        // outcome out of the callback to become ChangedOnDisk.
        changed = !onDisk.Matches(current);
        if (changed)
            return std::optional<std::string>();
        // The current bytes are passed so that anything after the record survives.
        written = SettingsBytes(record, current.value_or(""));
        return std::optional(written);
    });
    if (error)
        return error;
    if (changed)
        return platform::FileError::ChangedOnDisk;
    // The snapshot now describes what was written, so the next WriteSettings with it passes the
    // check.
    onDisk = platform::FileSnapshot::Of(written);
    return {};
}

std::error_code UpdateSettings(const std::filesystem::path& folder, const std::function<void(SettingsRecord&)>& change)
{
    const auto path = platform::ResolveFileNoCase(folder, kSettingsFileName);
    return platform::UpdateFileAtomically(path, [&](const std::optional<std::string>& current) {
        SettingsRecord record = RecordOf(current);
        change(record);
        return std::optional(SettingsBytes(record, current.value_or("")));
    });
}

std::string SettingsBytes(const SettingsRecord& record, std::string bytes)
{
    // Grows to the record size but never shrinks.
    bytes.resize(std::max(bytes.size(), kSettingsRecordSize), '\0');

    // Goes through unsigned, so −1 is stored as FF FF.
    const auto language = static_cast<std::uint16_t>(record.Language);
    bytes[0] = static_cast<char>(language & 0xFF);
    bytes[1] = static_cast<char>(language >> 8);
    bytes.replace(kPasswordOffset, kPasswordWidth, Field(record.Password, kPasswordWidth));
    for (std::size_t slot = 0; slot < kCustomFileSlots; ++slot)
        bytes.replace(kCustomFilesOffset + slot * kCustomFileWidth, kCustomFileWidth,
                      Field(record.CustomFiles[slot], kCustomFileWidth));
    return bytes;
}

std::string StoredCustomFileStem(const SettingsRecord& record, std::size_t slot)
{
    // at() throws std::out_of_range for a slot from 10 on.
    return std::string(platform::Trim(record.CustomFiles.at(slot), std::string_view(" \0", 2)));
}

std::string CustomFileStem(const SettingsRecord& record, std::size_t slot)
{
    std::string stem = StoredCustomFileStem(record, slot);
    if (!IsUsableCustomStem(stem))
        stem.clear();
    return stem;
}

} // namespace convert
