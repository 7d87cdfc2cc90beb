/*
 * Installs a proxy over the desktop style that answers the tooltip wake-up delay from HintPause
 * and draws the toolbar extension icon instead of loading it; every other hint and icon passes
 * through unchanged.
 */
#include "platform/gui/program_style.h"

#include "platform/gui/drawn_icon.h"
#include "platform/gui/hints.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>

namespace platform {
namespace {

// "»": more items than the bar can show.
QIcon OverflowIcon(bool vertical)
{
    return DrawnIcon([vertical](QPainter& p, int size) {
        if (vertical) {
            // For the vertical bar, shifting by size and then rotating 90 degrees keeps the
            // drawing inside the square.
            p.translate(size, 0);
            p.rotate(90);
        }
        p.setPen(QPen(QApplication::palette().color(QPalette::ButtonText), std::max(1.0, size / 10.0)));
        // Two chevrons whose left ends sit at 30% and 55% of the width, each reaching 15% further
        // right at mid-height.
        for (const double x : {0.3, 0.55}) {
            p.drawLine(QPointF(size * x, size * 0.3), QPointF(size * (x + 0.15), size * 0.5));
            p.drawLine(QPointF(size * (x + 0.15), size * 0.5), QPointF(size * x, size * 0.7));
        }
    });
}

class ProgramStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // Read on each query, so SetHintPause takes effect without reinstalling the style.
        if (hint == SH_ToolTip_WakeUpDelay)
            return HintPause();
        if (hint == SH_ToolTip_FallAsleepDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
            return OverflowIcon(icon == SP_ToolBarVerticalExtensionButton);
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

} // namespace

void InstallProgramStyle() { QApplication::setStyle(new ProgramStyle); }

} // namespace platform
