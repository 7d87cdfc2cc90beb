/*
 * Turns the main window's keyboard and mouse events into selection, status bar text, hint mode and
 * the popup menu. Wire installs this object as an event filter on the window and each existing
 * child, turns on mouse tracking where hover must be reported, and connects the tiles' signals;
 * tableChanged runs the tile wiring again so tiles added later are connected once. eventFilter
 * passes key presses to KeyPress and mouse events to MouseEvent, while tile clicks, moves and
 * double-clicks arrive through the tiles' signals. Selections go to the session, whose signals
 * then refresh the windows.
 */
#include "atomara/main/table_selection.h"

#include "atomara/controls/element_tile.h"
#include "atomara/core/keyboard_navigation.h"
#include "atomara/core/status_text.h"
#include "atomara/main/commands.h"
#include "atomara/main/frm_atomara.h"
#include "atomara/main/main_commands.h"
#include "atomara/session/atomara_session.h"
#include "platform/gui/guard.h"
#include "platform/gui/hints.h"
#include "platform/gui/paint_box.h"
#include "platform/gui/text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <QToolTip>
#include <vector>

namespace atomara {
namespace {

// The hint pause outside the tiles; RestoreNormalHints compares against it to tell whether the
// tiles' immediate mode, pause 0, is in force.
constexpr int kNormalHintPause = 800; // milliseconds

template <typename Widgets>
bool Contains(const Widgets& widgets, const QObject* object)
{
    return std::find(widgets.begin(), widgets.end(), object) != widgets.end();
}

} // namespace

TableSelection::TableSelection(TfrmAtomara& window, AtomaraSession& session, MainCommands& commands)
    : QObject(&window)
    , window_(window)
    , session_(session)
    , commands_(commands)
    , savedHintColor_(QToolTip::palette().color(QPalette::ToolTipBase))
{
}

void TableSelection::Wire()
{
    // Keys reach the control that has the focus, else the window; the mouse reaches the
    // parts that have no signals of their own.
    window_.installEventFilter(this);
    // Only the children that exist now are filtered; tiles made later get their filter in
    // WireNewTiles.
    for (QWidget* child : window_.findChildren<QWidget*>())
        child->installEventFilter(this);
    // Without mouse tracking these widgets get move events only while a button is held, so the
    // hover status would not follow the pointer.
    std::vector<QWidget*> tracked = {window_.ToolBar(),     window_.Background(), window_.PeriodicTable(),
                                     window_.TableClient(), window_.GroupLines(), window_.ElementLines(),
                                     window_.Legend()};
    tracked.insert(tracked.end(), window_.ToolButtons().begin(), window_.ToolButtons().end());
    tracked.insert(tracked.end(), window_.GroupLabels().begin(), window_.GroupLabels().end());
    tracked.insert(tracked.end(), window_.LegendLabels().begin(), window_.LegendLabels().end());
    for (QWidget* widget : tracked)
        widget->setMouseTracking(true);
    WireNewTiles();
    connect(&session_, &AtomaraSession::tableChanged, this, [this] { WireNewTiles(); });
}

// The tiles of the complete table are made when it first shows.
void TableSelection::WireNewTiles()
{
    // wiredTiles_ counts tiles already connected, and tiles are numbered from 1, so index i wires
    // tile i + 1. Going back to the classic table leaves the counter at its higher value, so
    // switching the complete table on again connects nothing twice.
    for (; wiredTiles_ < session_.ElementCount(); ++wiredTiles_) {
        TElement* tile = window_.ElementTile(wiredTiles_ + 1);
        tile->installEventFilter(this); // again for the first ones: Qt keeps one
        connect(tile, &TElement::mousePressed, this,
                platform::Guarded([this](TElement* t, Qt::MouseButton button) { ElementClick(t, button); }));
        connect(tile, &TElement::mouseMoved, this, platform::Guarded([this](TElement* t) { Status(t); }));
        connect(tile, &TElement::doubleClicked, this,
                platform::Guarded([this](TElement*) { session_.RunCommand(Command::ElementInfoShow); }));
    }
}

void TableSelection::ElementClick(TElement* tile, Qt::MouseButton button)
{
    // The tile's number is text; std::stoi turns it into the element number, so "26" selects
    // element 26. The popup of a right click opens only after the selection is made.
    session_.Select(std::stoi(tile->Number()));
    if (button == Qt::RightButton)
        commands_.ShowPopup(true);
}

void TableSelection::RestoreNormalHints()
{
    // Acts only when the tile mode changed the pause, so every move off the tiles does not reset
    // the hint colour again.
    if (platform::HintPause() != kNormalHintPause) {
        platform::SetHintColor(savedHintColor_);
        platform::SetHintPause(kNormalHintPause);
    }
}

void TableSelection::Status(QObject* sender)
{
    // Only senders other than tiles restore the normal hints; a tile switches to the immediate
    // mode further down instead.
    const bool tile = window_.IsElementTile(sender);
    if (!tile)
        RestoreNormalHints();
    QString text;
    if (tile) {
        const auto* t = static_cast<const TElement*>(sender);
        text = platform::FromAnsi(TileStatusText(t->Number(), t->Hint(), t->Symbol(), t->ElectronConfig()));
        // Over the tiles hints show at once, in light cyan.
        if (platform::HintPause() != 0) {
            platform::SetHintColor(platform::ToQColor(TfrmAtomara::TileHintColor));
            platform::SetHintPause(0);
        }
    } else if (const auto& buttons = window_.ToolButtons(); Contains(buttons, sender)) {
        // Contains has just found the sender, so find cannot return end; its position in
        // ToolButtons indexes kToolBarButtons, which therefore has to list the buttons in the same
        // order.
        const auto index = static_cast<std::size_t>(std::find(buttons.begin(), buttons.end(), sender) - buttons.begin());
        text = QString::fromLatin1(kToolBarButtons[index].status);
    } else {
        // From MouseEvent this branch is reached by the legend and its labels, whose double-click
        // opens the colour options.
        text = QStringLiteral("Double-click here to setup colors");
    }
    // Every mouse move lands here, so the status bar is written only when its text actually
    // changes.
    if (window_.StatusText(0) != text)
        window_.SetStatusText(0, text);
}

void TableSelection::ClearStatus()
{
    RestoreNormalHints();
    if (!window_.StatusText(0).isEmpty())
        window_.SetStatusText(0, QString());
}

void TableSelection::FormKeyDown(int key)
{
    const int selected = session_.SelectedElement();
    // 0 means no element is selected yet, so arrows, Enter and Space do nothing until one is.
    if (selected < 1)
        return;
    const auto move = [this, selected](ArrowKey arrow) {
        const QWidget* table = window_.PeriodicTable();
        // Neighbour gets the table's current pixel size and the element count; the move is made as
        // a left click, so it selects without opening the popup.
        ElementClick(window_.ElementTile(
                         Neighbour(selected, arrow, table->width(), table->height(), session_.ElementCount())),
                     Qt::LeftButton);
    };
    switch (key) {
    case Qt::Key_Right: move(ArrowKey::Right); break;
    case Qt::Key_Left: move(ArrowKey::Left); break;
    case Qt::Key_Down: move(ArrowKey::Down); break;
    case Qt::Key_Up: move(ArrowKey::Up); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: session_.RunCommand(Command::ElementInfoShow); break;
    default: break;
    }
}

// Sees a key before the control it is meant for. Returns true for a key it consumes.
bool TableSelection::KeyPress(QObject* receiver, const QKeyEvent& key)
{
    // Keys in an open menu belong to the menu.
    if (QApplication::activePopupWidget() || QApplication::activeWindow() != &window_)
        return false;
    // A key travels from the focused control up to its window; act on its first stop only.
    QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (receiver != first)
        return false;
    // Tab and Shift+Tab are consumed, so focus does not leave for another control; they walk the
    // tiles instead. Backtab counts as Shift even without the modifier.
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
        const bool shift = key.key() == Qt::Key_Backtab || (key.modifiers() & Qt::ShiftModifier);
        // With nothing selected, max with 1 makes the walk start from element 1.
        ElementClick(window_.ElementTile(NextByTab(std::max(session_.SelectedElement(), 1), shift, session_.ElementCount())),
                     Qt::LeftButton);
        return true;
    }
    // The window sees keys before its controls and lets them pass; the slider keeps its
    // arrows to itself while it has the focus.
    if (QApplication::focusWidget() != window_.TempSlider())
        FormKeyDown(key.key());
    // Arrow and Enter keys are acted on and still passed on, so the focused control sees them as
    // well.
    return false;
}

bool TableSelection::MouseEvent(QObject* watched, QEvent::Type type, const QMouseEvent& mouse)
{
    // The widget's role decides how each mouse event is treated below; one widget can fall in only
    // the groups it was added to.
    const bool isLegend = watched == window_.Legend() || Contains(window_.LegendLabels(), watched);
    const bool isGroupLabel = Contains(window_.GroupLabels(), watched);
    const bool isToolButton = Contains(window_.ToolButtons(), watched);
    const bool isTableSurface = watched == window_.TableClient() || watched == window_.GroupLines()
        || watched == window_.ElementLines();
    switch (type) {
    case QEvent::MouseMove: {
        // A move a child did not take travels on to its parent; only a move over the
        // parent itself clears what the child wrote.
        const bool clears = isGroupLabel || isTableSurface || watched == window_.ToolBar()
            || watched == window_.Background() || watched == window_.PeriodicTable();
        if (isToolButton || isLegend)
            Status(watched);
        else if (clears && !static_cast<QWidget*>(watched)->childAt(mouse.position().toPoint()))
            ClearStatus();
        return false;
    }
    case QEvent::MouseButtonPress: {
        // Group labels 0 and 15 are left out of the consumed presses, so their presses reach the
        // labels themselves.
        const bool outerLabel = watched == window_.GroupLabel(0) || watched == window_.GroupLabel(15);
        // Presses elsewhere return false and reach their widget normally; presses on the legend,
        // the other group labels and the table surface are consumed, left ones included.
        if (!isLegend && !(isGroupLabel && !outerLabel) && !isTableSurface)
            return false;
        if (mouse.button() == Qt::RightButton)
            commands_.ShowPopup(false);
        return true;
    }
    case QEvent::MouseButtonDblClick:
        if (!isLegend)
            return false;
        // The legend's double-click opens the options, as its status text invites.
        session_.RunCommand(Command::Options);
        return true;
    default:
        return false;
    }
}

bool TableSelection::eventFilter(QObject* watched, QEvent* event)
{
    bool consumed = false;
    // The handlers run under platform::RunGuarded; consumed is set only when a handler returns, so
    // it stays false otherwise.
    platform::RunGuarded([&] {
        switch (event->type()) {
        case QEvent::KeyPress:
            consumed = KeyPress(watched, static_cast<const QKeyEvent&>(*event));
            break;
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            consumed = MouseEvent(watched, event->type(), static_cast<const QMouseEvent&>(*event));
            break;
        default:
            break;
        }
    });
    // Events not consumed go on to the base filter and then to their widget.
    return consumed || QObject::eventFilter(watched, event);
}

} // namespace atomara
