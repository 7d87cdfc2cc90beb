#pragma once
// CONVERT.INI: one binary record of 142 bytes; text is ANSI, padded with blanks.
//
//   offset  0   2 bytes   Language, 16-bit little-endian: 0 German, 1 English, 2 French
//   offset  2  20 bytes   Password, enciphered; only blanks or zero bytes: none set
//   offset 22 120 bytes   CustomFiles: 10 slots of 12 characters, stems of data files
//
// A fresh file is empty and reads as 142 zero bytes. Bytes after the record are kept.
#include "platform/core/atomic_file.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

namespace convert {

constexpr const char* kSettingsFileName = "CONVERT.INI";
constexpr std::size_t kSettingsRecordSize = 142;   // bytes
constexpr std::size_t kPasswordWidth = 20;         // characters
constexpr std::size_t kCustomFileSlots = 10;
constexpr std::size_t kCustomFileWidth = 12;       // characters

struct SettingsRecord {
    std::int16_t Language = 0;
    std::string Password = std::string(kPasswordWidth, '\0');
    std::array<std::string, kCustomFileSlots> CustomFiles; // a blank slot is free
    SettingsRecord() { CustomFiles.fill(std::string(kCustomFileWidth, ' ')); }
};

// Reads the record from CONVERT.INI in `folder` (the name's case ignored). A missing
// file or a short record reads as zero bytes; reading never creates the file. Every
// slot that starts with a zero byte becomes 12 blanks. A file too short to hold a
// language reads with the language given below, so that the first write stores it.
// `onDisk` receives what the file held, for a later WriteSettings.
SettingsRecord ReadSettings(const std::filesystem::path& folder);
SettingsRecord ReadSettings(const std::filesystem::path& folder, platform::FileSnapshot& onDisk);

// The language code of a CONVERT.INI that holds none yet: the desktop's, given once at
// start-up; 0 (German) until then.
void SetLanguageWhenNoneStored(std::int16_t code);

// Creates an empty CONVERT.INI when there is none, as the first start leaves it; one
// that another copy of the program has created meanwhile stays as it is.
std::error_code EnsureSettingsFile(const std::filesystem::path& folder);

// Writes the whole record in one step, fields padded with blanks or cut to their
// width, but only while the file still holds what `onDisk` says it held when the
// record was read: another program's change since then gives FileError::ChangedOnDisk
// and nothing is written. Afterwards `onDisk` describes the new contents. On failure
// the old file is untouched and the error says why; the caller shows WriteErrorMessage.
std::error_code WriteSettings(const SettingsRecord& record, const std::filesystem::path& folder,
                              platform::FileSnapshot& onDisk);

// Reads the record as it is now, lets `change` set the fields it is about and writes
// it back, with no other write in between: for changes that do not depend on what the
// user saw of the other fields (the language).
std::error_code UpdateSettings(const std::filesystem::path& folder, const std::function<void(SettingsRecord&)>& change);

// The same without the file: the record in `bytes` (short ones padded with zeros), and
// `bytes` with the record written over its start.
SettingsRecord SettingsFromBytes(std::string bytes);
std::string SettingsBytes(const SettingsRecord& record, std::string bytes);

// The stem in slot `slot` without its surrounding blanks and zero bytes; empty for a
// free slot and for one that is no usable file name (IsUsableCustomStem), so that a
// hand-edited "../out" never makes the program write outside its folder.
std::string CustomFileStem(const SettingsRecord& record, std::size_t slot);
// The slot's text as stored, without its surrounding blanks and zero bytes.
std::string StoredCustomFileStem(const SettingsRecord& record, std::size_t slot);

} // namespace convert
