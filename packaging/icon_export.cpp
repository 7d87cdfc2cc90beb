// Writes both programs' icons as PNG files into a hicolor icon theme tree, drawn by
// the same code that draws them in the running programs.
#include "atomara/controls/app_icon.h"
#include "convert/main/app_icon.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPixmap>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: icon_export OUTPUT-FOLDER\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const std::pair<const char*, QIcon> icons[] = {{"org.sciencedesk.atomara", atomara::AppIcon()},
                                                   {"org.sciencedesk.mensuro", convert::AppIcon()}};
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(root).arg(size);
        if (!QDir().mkpath(folder))
            return 1;
        for (const auto& [id, icon] : icons) {
            const QPixmap pixmap = icon.pixmap(size, size);
            if (pixmap.width() != size || !pixmap.save(QStringLiteral("%1/%2.png").arg(folder, QLatin1String(id))))
                return 1;
        }
    }
    return 0;
}
