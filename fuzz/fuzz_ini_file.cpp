// An INI file as found on a disk: every key reads; a key written reads back as written
// (or the value is refused and nothing changes), and every other key keeps its value.
#include "fuzz/fuzz_check.h"
#include "platform/core/ini_file.h"
#include "platform/core/text_file.h"
#include "platform/core/text_trim.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace platform;

namespace {

std::string Trimmed(std::string_view text) { return std::string(platform::Trim(text, " \t")); }

bool SameName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The sections and keys the file names, as a reader of it finds them.
std::vector<std::pair<std::string, std::string>> NamedKeys(const std::string& bytes)
{
    std::vector<std::pair<std::string, std::string>> keys;
    std::string section;
    for (const std::string& raw : SplitLines(bytes)) {
        if (keys.size() == 64)
            break;
        const std::string line = Trimmed(raw);
        if (line.size() >= 2 && line.front() == '[' && line.find(']') != std::string::npos)
            section = Trimmed(std::string_view(line).substr(1, line.find(']') - 1));
        else if (const auto equals = line.find('='); equals != std::string::npos && equals > 0)
            if (const std::string key = Trimmed(std::string_view(line).substr(0, equals)); !key.empty())
                keys.emplace_back(section, key);
    }
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // In memory where there is such a folder: every write is synced to its disk.
    static const std::filesystem::path folder =
        std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    static const std::filesystem::path file = folder / ("fuzz-ini-" + std::to_string(::getpid()) + ".ini");
    static const struct RemovedAtExit {
        ~RemovedAtExit()
        {
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
        }
    } removed;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

    // The value written is the input's first line; the key is one the file names, or a new one.
    const auto firstLine = bytes.substr(0, bytes.find('\n'));
    const auto keys = NamedKeys(bytes);
    // A key as the programs name theirs: a "[" would make its line a section header.
    auto [section, key] = keys.empty() ? std::pair<std::string, std::string>("Fuzz", "Key") : keys.back();
    if (key.front() == '[')
        key = "Key";
    std::vector<std::string> before;
    const IniSnapshot old(file);
    for (const auto& [s, k] : keys)
        before.push_back(old.ReadString(s, k, "<missing>"));

    const std::error_code error = WritePrivateProfileString(file, section, key, firstLine);
    const IniSnapshot now(file);
    if (error) {
        FUZZ_CHECK(!IniCanHold(firstLine));
        FUZZ_CHECK(ReadFileBytes(file).value_or("") == bytes);
        return 0;
    }
    FUZZ_CHECK(now.ReadString(section, key, "<missing>") == firstLine.substr(0, kMaxProfileValueLength));
    const IniFile ini(file);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto& [s, k] = keys[i];
        if (SameName(s, section) && SameName(k, key))
            continue;
        FUZZ_CHECK(now.ReadString(s, k, "<missing>") == before[i]);
        FUZZ_CHECK(ini.ReadString(s, k, "<missing>") == before[i]);
    }
    return 0;
}
