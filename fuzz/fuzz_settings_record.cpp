// CONVERT.INI: any bytes read as a record; written back, the record reads the same and
// the bytes after it stay; the password and custom-file functions take any record.
#include "convert/core/custom_files.h"
#include "convert/core/password.h"
#include "convert/core/settings.h"
#include "fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace convert;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    SettingsRecord record = SettingsFromBytes(bytes);
    const std::string written = SettingsBytes(record, bytes);
    FUZZ_CHECK(written.size() >= kSettingsRecordSize);
    if (bytes.size() > kSettingsRecordSize)
        FUZZ_CHECK(written.substr(kSettingsRecordSize) == bytes.substr(kSettingsRecordSize));
    const SettingsRecord reread = SettingsFromBytes(written);
    FUZZ_CHECK(reread.Language == record.Language);
    FUZZ_CHECK(reread.Password == record.Password);
    FUZZ_CHECK(reread.CustomFiles == record.CustomFiles);

    HasPassword(record);
    PasswordMatches(record, "Sesame1");
    const std::string stem = bytes.substr(0, std::min<std::size_t>(bytes.size(), 12));
    CheckNewCustomName(record, stem);
    for (std::size_t slot = 0; slot < kCustomFileSlots; ++slot)
        CustomFileStem(record, slot);
    if (AddCustomFile(record, "Fuzzed")) {
        RenameCustomFile(record, "Fuzzed", "Renamed");
        RemoveCustomFile(record, "Renamed");
    }
    StemOfChosenFile(bytes);
    return 0;
}
