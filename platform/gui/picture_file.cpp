/*
 * Reads the whole file into memory through ReadFileBytes and lets Qt pick the picture format from
 * the bytes.
 */
#include "platform/gui/picture_file.h"

#include "platform/core/text_file.h"

namespace platform {

std::optional<QPixmap> ReadPicture(const std::filesystem::path& file)
{
    const auto bytes = ReadFileBytes(file);
    QPixmap picture;
    // An unreadable file and undecodable data both give nullopt.
    if (!bytes
        || !picture.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<uint>(bytes->size())))
        return std::nullopt;
    return picture;
}

} // namespace platform
