/*
 * Extracts the folder of atomara.ini from a raw command line or from a first argument. It trims
 * blanks and one leading and one trailing quote, and falls back to the executable's folder when
 * nothing remains. Every result ends in the path separator.
 */
#include "atomara/core/settings_folder.h"

#include "platform/core/ascii_case.h"
#include "platform/core/text_trim.h"

#include <algorithm>

namespace atomara {
namespace {

std::string WithSeparator(std::string folder, char pathSeparator)
{
    // An empty folder becomes the separator alone.
    if (folder.empty() || folder.back() != pathSeparator)
        folder += pathSeparator;
    return folder;
}

// Blanks trimmed, one leading and one trailing quote taken off, separator appended.
std::string FolderFromText(std::string text, const std::string& executableFolder, char pathSeparator)
{
    // Trimming comes first so that quotes behind blanks are still found.
    text = std::string(platform::Trim(text));
    if (!text.empty() && text.front() == '"')
        text.erase(0, 1);
    if (!text.empty() && text.back() == '"')
        text.pop_back();
    return WithSeparator(text.empty() ? executableFolder : text, pathSeparator);
}

} // namespace

std::string SettingsFolderFromCommandLine(const std::string& commandLine, const std::string& executableFolder,
                                          char pathSeparator)
{
    // Lowercasing keeps every length, so offsets found in the copy hold in the original.
    const std::string lower = platform::AsciiLowercase(commandLine);
    const auto exe = lower.find(".exe");
    if (exe == std::string::npos)
        return WithSeparator(executableFolder, pathSeparator);
    // Drops the program path, its ".exe" and the closing quote or blank after it.
    const std::size_t cut = std::min(commandLine.size(), exe + 5);
    // Example: "\"prog.exe\" data" leaves " data", which becomes "data" plus the separator.
    return FolderFromText(commandLine.substr(cut), executableFolder, pathSeparator);
}

std::string SettingsFolderFromArgument(const std::optional<std::string>& argument,
                                       const std::string& executableFolder, char pathSeparator)
{
    return FolderFromText(argument.value_or(std::string()), executableFolder, pathSeparator);
}

} // namespace atomara
