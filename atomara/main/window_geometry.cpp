/*
 * Places windows on the screen they belong to, keeping them within its available area.
 * AvailableScreen and ScreenSize fall back to the primary screen, and to 1024 by 768 when no
 * screen is known. PlaceWindow and MoveWindow pass the wanted rectangle through PlaceOnScreen;
 * PlaceOverMain centres on the main window unless a saved position is given.
 */
#include "atomara/main/window_geometry.h"

#include "atomara/data/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace atomara {
namespace {

const QScreen* ScreenOf(const QWidget& window)
{
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

} // namespace

Rect AvailableScreen(const QWidget& window)
{
    const QScreen* screen = ScreenOf(window);
    return ToRect(screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768));
}

Size ScreenSize(const QWidget& window)
{
    const QScreen* screen = ScreenOf(window);
    const QSize size = screen ? screen->geometry().size() : QSize(1024, 768);
    return {size.width(), size.height()};
}

void PlaceWindow(QWidget& window, const Rect& wanted)
{
    const QSize minimum = window.minimumSize();
    const Rect placed = PlaceOnScreen(wanted, AvailableScreen(window), {minimum.width(), minimum.height()});
    window.move(placed.left, placed.top);
    window.resize(placed.width, placed.height);
}

void MoveWindow(QWidget& window, int left, int top)
{
    // The window's current size is passed as its minimum as well, so the placement is meant to
    // move it rather than resize it.
    const Rect placed = PlaceOnScreen({left, top, window.width(), window.height()}, AvailableScreen(window),
                                      {window.width(), window.height()});
    window.move(placed.left, placed.top);
}

void PlaceOverMain(QWidget& window, const QWidget& main, std::optional<int> left, std::optional<int> top)
{
    const QRect mainBounds = main.geometry();
    // Example: a main window at (100,100), 800 by 600, and a 200 by 100 window with no saved
    // position give (400,350).
    MoveWindow(window, left.value_or(mainBounds.x() + mainBounds.width() / 2 - window.width() / 2),
               top.value_or(mainBounds.y() + mainBounds.height() / 2 - window.height() / 2));
}

void PlacePagedWindow(QWidget& window, const QWidget& main, const SavedPageWindow& saved,
                      const std::function<void(int page)>& showPage)
{
    if (!saved.tab) {
        PlaceOverMain(window, main, saved.left, saved.top);
        return;
    }
    showPage(*saved.tab);
    // A saved page with no saved position goes to (5,5) rather than over the main window.
    MoveWindow(window, saved.left.value_or(5), saved.top.value_or(5));
}

} // namespace atomara
