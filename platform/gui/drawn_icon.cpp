/*
 * Wraps a paint callback in a QIconEngine, so that QIcon renders the drawing on demand at the size
 * requested.
 */
#include "platform/gui/drawn_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace platform {
namespace {

class DrawnIconEngine : public QIconEngine {
public:
    explicit DrawnIconEngine(std::function<void(QPainter&, int)> paint)
        : paint_(std::move(paint))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        // A square of the smaller side, at least one pixel: a 32×24 request paints a 24×24 icon.
        const int side = std::max(1, std::min(size.width(), size.height()));
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        {
            // This painter ends with its block, before the second painter below opens on the same
            // pixmap.
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            paint_(painter, side);
        }
        if (mode == QIcon::Disabled) {
            QPainter painter(&pixmap);
            // DestinationIn keeps the drawing but scales its alpha by 110/255, fading a disabled
            // icon to under half its opacity.
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            painter.fillRect(pixmap.rect(), QColor(0, 0, 0, 110));
        }
        return pixmap;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    // Copies the callback, so a detached copy of the icon draws the same way.
    QIconEngine* clone() const override { return new DrawnIconEngine(paint_); }
    QString key() const override { return QStringLiteral("DrawnIconEngine"); }

private:
    std::function<void(QPainter&, int)> paint_;
};

} // namespace

QIcon DrawnIcon(std::function<void(QPainter& painter, int size)> paint)
{
    return QIcon(new DrawnIconEngine(std::move(paint)));
}

} // namespace platform
