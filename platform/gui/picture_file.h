#pragma once
// Pictures from files the user names (a wallpaper), read only from regular files and
// without blocking: a FIFO in a picture's place is refused rather than waited on.
#include <QPixmap>
#include <filesystem>
#include <optional>

namespace platform {

// nullopt when the file cannot be read or holds no picture Qt can decode.
std::optional<QPixmap> ReadPicture(const std::filesystem::path& file);

} // namespace platform
