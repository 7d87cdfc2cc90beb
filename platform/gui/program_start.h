#pragma once
// What both programs do first, before any window of theirs.
#include <QString>
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// Catches the termination signals, takes the desktop's settings, installs the
// programs' style and names the desktop entry. Call once, after the QApplication.
void BeginProgram(const QString& desktopFileName);

// The folder of the program's shipped files that holds `marker`: beside the
// executable, else in share/<program>. When none does, one box titled `title` names
// the file and every folder searched, and the result is nullopt.
std::optional<std::filesystem::path> FindShippedFiles(std::string_view program, const std::filesystem::path& marker,
                                                      const QString& title);

} // namespace platform
