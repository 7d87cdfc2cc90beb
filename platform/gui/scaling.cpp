/*
 * Converts design pixels and twips to device pixels and back through one resolution: a fixed value
 * if set, else the primary screen's logical DPI, else 96.
 */
#include "platform/gui/scaling.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace platform {
namespace {

double g_fixedDpi = 0;

int Scale(double value, double unitsPerInch)
{
    // Rounds to the nearest pixel: at 96 dpi, 10 design pixels give 10*96/120 = 8.
    return static_cast<int>(std::lround(value * ScreenDpi() / unitsPerInch));
}

} // namespace

double ScreenDpi()
{
    if (g_fixedDpi > 0)
        return g_fixedDpi;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->logicalDotsPerInch();
    // Used when there is no primary screen.
    return 96.0;
}

void SetScreenDpi(double dpi) { g_fixedDpi = dpi; }

int DesignPx(int designPixels) { return Scale(designPixels, kDesignDpi); }
QPoint DesignPoint(int x, int y) { return {DesignPx(x), DesignPx(y)}; }
QSize DesignSize(int width, int height) { return {DesignPx(width), DesignPx(height)}; }
QRect DesignRect(int left, int top, int width, int height)
{
    return {DesignPx(left), DesignPx(top), DesignPx(width), DesignPx(height)};
}

int ToDesignPx(int devicePixels)
{
    // Rounding both ways can drift: at 96 dpi, 2 design pixels become 2 device pixels (1.6
    // rounded), which convert back to 3 because 2.5 rounds away from zero.
    return static_cast<int>(std::lround(devicePixels * kDesignDpi / ScreenDpi()));
}

int TwipsPx(int twips) { return Scale(twips, kTwipsPerInch); }
int PxTwips(int devicePixels)
{
    return static_cast<int>(std::lround(devicePixels * kTwipsPerInch / ScreenDpi()));
}
QRect TwipsRect(int left, int top, int width, int height)
{
    return {TwipsPx(left), TwipsPx(top), TwipsPx(width), TwipsPx(height)};
}

} // namespace platform

namespace platform {

QFont WindowFont(int designPixels)
{
    QFont font;
    // The current family stays last as a fallback when none of the named ones is installed.
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica"),
                      font.family()});
    font.setPixelSize(DesignPx(designPixels));
    return font;
}

} // namespace platform
