#include "atomara/controls/window_geometry.h"

#include "atomara/core/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace atomara {
namespace {

const QScreen* ScreenOf(const QWidget& window)
{
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

// What the frame adds to the window's own area on each side; nothing until the window
// is on the screen.
QMargins FrameMargins(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

// Places a window's frame where it was asked to go, and again once the frame's size
// becomes known, which the desktop tells only after the window is on the screen.
class FramePlacement : public QObject {
public:
    // `frameSize` nullopt keeps the window's own size.
    FramePlacement(QWidget& window, QPoint framePosition, std::optional<Size> frameSize)
        : QObject(&window)
        , window_(window)
        , position_(framePosition)
        , size_(frameSize)
    {
        setObjectName(QStringLiteral("FramePlacement"));
        Apply();
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const auto type = event->type();
        if (type == QEvent::Show && window_.pos() != placedAt_) {
            deleteLater(); // placed elsewhere since, by whoever moved it
            return false;
        }
        if ((type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) && !window_.isMaximized()
            && FrameMargins(window_) != margins_) {
            Apply();
            if (!margins_.isNull())
                deleteLater(); // the frame is known; from now on the user places the window
        }
        return false;
    }

private:
    void Apply()
    {
        margins_ = FrameMargins(window_);
        const QSize extra(margins_.left() + margins_.right(), margins_.top() + margins_.bottom());
        const QSize inner = window_.size();
        const Size size = size_.value_or(Size{inner.width() + extra.width(), inner.height() + extra.height()});
        const QSize minimum = size_ ? window_.minimumSize() + extra : QSize(size.width, size.height);
        const Rect placed = PlaceOnScreen({position_.x(), position_.y(), size.width, size.height},
                                          AvailableScreen(window_), {minimum.width(), minimum.height()});
        placedAt_ = {placed.left, placed.top};
        window_.move(placedAt_); // a window's position is its frame's
        if (size_)
            window_.resize(placed.width - extra.width(), placed.height - extra.height());
    }

    QWidget& window_;
    QPoint position_;
    std::optional<Size> size_;
    QMargins margins_;
    QPoint placedAt_;
};

void Place(QWidget& window, QPoint framePosition, std::optional<Size> frameSize)
{
    delete window.findChild<FramePlacement*>(QStringLiteral("FramePlacement"), Qt::FindDirectChildrenOnly);
    new FramePlacement(window, framePosition, frameSize);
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

Rect FrameBounds(const QWidget& window) { return ToRect(window.frameGeometry()); }

void PlaceWindow(QWidget& window, const Rect& wanted)
{
    Place(window, {wanted.left, wanted.top}, Size{wanted.width, wanted.height});
}

void MoveWindow(QWidget& window, int left, int top) { Place(window, {left, top}, std::nullopt); }

void PlaceOverMain(QWidget& window, const QWidget& main, std::optional<int> left, std::optional<int> top)
{
    const QRect mainBounds = main.frameGeometry();
    const QRect own = window.frameGeometry();
    MoveWindow(window, left ? *left : mainBounds.x() + mainBounds.width() / 2 - own.width() / 2,
               top ? *top : mainBounds.y() + mainBounds.height() / 2 - own.height() / 2);
}

void PlacePagedWindow(QWidget& window, const QWidget& main, const SavedPageWindow& saved,
                      const std::function<void(int page)>& showPage)
{
    if (!saved.tab) {
        PlaceOverMain(window, main, saved.left, saved.top);
        return;
    }
    showPage(*saved.tab);
    MoveWindow(window, saved.left.value_or(5), saved.top.value_or(5));
}

} // namespace atomara
