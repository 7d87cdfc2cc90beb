// Selection by mouse and keyboard, hover texts in the status bar and hint modes, the
// application-wide keys, and the temperature slider.
#include "atomara/controls/element_tile.h"
#include "atomara/core/keyboard_navigation.h"
#include "atomara/core/status_text.h"
#include "atomara/main/frm_atomara.h"
#include "atomara/main/table_panel.h"
#include "atomara/tools/frm_element_info.h"
#include "atomara/tools/frm_find_element.h"
#include "atomara/tools/frm_options.h"
#include "atomara/tools/frm_set_temperature.h"
#include "platform/core/decimal_separator.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/guard.h"
#include "platform/gui/hints.h"
#include "platform/gui/paint_box.h"
#include "platform/gui/text.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QToolButton>

namespace atomara {
namespace {

// Status and ClearStatus compare the current pause with this value to tell whether the instant
// tile-hint mode is active.
constexpr int kNormalHintPause = 800; // milliseconds

} // namespace

bool TfrmAtomara::IsElementTile(const QObject* object) const
{
    // The search starts at begin()+1 to skip the empty slot 0; it is a plain pointer comparison.
    return std::find(ElementTiles.begin() + 1, ElementTiles.end(), object) != ElementTiles.end();
}

void TfrmAtomara::ElementClick(TElement* tile, Qt::MouseButton button)
{
    // A click into the table gives the arrows back to the table.
    if (TempSlider_->hasFocus())
        TempSlider_->clearFocus();
    // The number is parsed from the tile's text; std::stoi throws if that text is not numeric.
    const int n = std::stoi(tile->Number());
    // A value of 0 means nothing is selected. Clicking the tile that is already selected changes
    // nothing; clicking another tile deselects the old one first.
    if (SelectedElement == 0) {
        SelectedElement = n;
        tile->SetSelected(true);
    } else if (n != SelectedElement) {
        ElementTile(SelectedElement)->SetSelected(false);
        SelectedElement = n;
        tile->SetSelected(true);
    }
    // Pending events are processed so the new selection paints before the info window updates.
    platform::ProcessMessages();
    if (tools_.elementInfo && tools_.elementInfo->isVisible())
        tools_.elementInfo->UpdateInfo(SelectedElement);
    if (button == Qt::RightButton) {
        // A right-click on a tile shows the element-info entry and N6_, which TableMouseDown hides
        // for clicks outside the tiles.
        mnuElementInfoPop_->setVisible(true);
        N6_->setVisible(true);
        platform::CurrentDialogs().PopupMenu(*PopupMenu_, QCursor::pos());
    }
}

void TfrmAtomara::TableMouseDown(Qt::MouseButton button)
{
    if (button != Qt::RightButton)
        return;
    mnuElementInfoPop_->setVisible(false);
    N6_->setVisible(false);
    platform::CurrentDialogs().PopupMenu(*PopupMenu_, QCursor::pos());
}

void TfrmAtomara::Status(QObject* sender)
{
    const bool tile = IsElementTile(sender);
    // Leaving the tiles restores the saved hint colour and the normal pause; the check avoids
    // resetting them on every move.
    if (!tile && platform::HintPause() != kNormalHintPause) {
        platform::SetHintColor(savedHintColor_);
        platform::SetHintPause(kNormalHintPause);
    }
    QString text;
    if (tile) {
        const auto* t = static_cast<const TElement*>(sender);
        text = platform::FromAnsi(TileStatusText(t->Number(), t->Hint(), t->Symbol(), t->ElectronConfig()));
        // Over the tiles hints show at once, in light cyan.
        if (platform::HintPause() != 0) {
            platform::SetHintColor(platform::ToQColor(TileHintColor));
            platform::SetHintPause(0);
        }
    } else if (const auto button = std::find(toolButtons_.begin(), toolButtons_.end(), sender);
               button != toolButtons_.end()) {
        // A button's index in toolButtons_ equals its index in kToolBarButtons.
        text = QString::fromLatin1(kToolBarButtons[static_cast<std::size_t>(button - toolButtons_.begin())].status);
    } else {
        // Any other sender gets this text; in the event filter, these are the legend and its
        // labels.
        text = QStringLiteral("Double-click here to setup colors");
    }
    // The text is written only when it changes, because this runs on every mouse move.
    if (StatusText(0) != text)
        SetStatusText(0, text);
}

void TfrmAtomara::ClearStatus()
{
    if (platform::HintPause() != kNormalHintPause) {
        platform::SetHintColor(savedHintColor_);
        platform::SetHintPause(kNormalHintPause);
    }
    if (!StatusText(0).isEmpty())
        SetStatusText(0, QString());
}

void TfrmAtomara::LegendDblClick()
{
    if (tools_.options)
        platform::CurrentDialogs().ShowModal(*tools_.options);
}

void TfrmAtomara::FormKeyDown(int key)
{
    // Keys are ignored until a tile has been selected.
    if (SelectedElement < 1)
        return;
    const auto move = [this](ArrowKey arrow) {
        // The move goes through ElementClick, so keyboard moves update the selection and the info
        // window the same way clicks do.
        const int target = Neighbour(SelectedElement, arrow, PeriodicTable_->width(), PeriodicTable_->height());
        ElementClick(ElementTile(target), Qt::LeftButton);
    };
    switch (key) {
    case Qt::Key_Right: move(ArrowKey::Right); break;
    case Qt::Key_Left: move(ArrowKey::Left); break;
    case Qt::Key_Down: move(ArrowKey::Down); break;
    case Qt::Key_Up: move(ArrowKey::Up); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    // Return, Enter and Space open the info for the selected element.
    case Qt::Key_Space: MenuClick(Command::ElementInfoShow); break;
    default: break;
    }
}

// Sees every key before any control does. Returns true for a key it consumes.
bool TfrmAtomara::AppMessage(QObject* receiver, QEvent* event)
{
    // Keys in an open menu belong to the menu.
    if (event->type() != QEvent::KeyPress || !receiver->isWidgetType() || QApplication::activePopupWidget())
        return false;
    // A key travels from the focused control up to its window; act on its first stop only.
    QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    // Later stops of the same key event return here without acting, so each key is handled once.
    if (receiver != first)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);

    // Keys meant for other windows, such as the tool dialogs, pass through untouched.
    if (QApplication::activeWindow() != this)
        return false;
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        const bool shift = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
        // Tab and Shift+Tab step through the tiles, starting from element 1 when nothing is
        // selected (max with 1). Returning true keeps Qt's focus navigation from also moving.
        ElementClick(ElementTile(NextByTab(std::max(SelectedElement, 1), shift)), Qt::LeftButton);
        return true;
    }
    // The window sees keys before its controls and lets them pass; the slider keeps its
    // arrows to itself while it has the focus.
    if (QApplication::focusWidget() != TempSlider_)
        FormKeyDown(key->key());
    // Arrow and Enter keys are not consumed: FormKeyDown acts on them, and the key still reaches
    // the focused control.
    return false;
}

void TfrmAtomara::UpdateTempStatus(const QObject* sender)
{
    if (sender == TempSlider_) {
        // The slider's value becomes the temperature, and pending events are processed before
        // every tile is recoloured.
        CurrentTemperature = static_cast<float>(TempSlider_->value());
        platform::ProcessMessages();
        ApplyTemperature();
    }
    // The status text is refreshed for any sender; callers other than the slider set
    // CurrentTemperature themselves first.
    SetStatusText(1, platform::FromAnsi(TemperatureStatusText(CurrentTemperature, platform::DecimalSeparator())));
}

void TfrmAtomara::ApplyTemperature()
{
    // Every tile from 1 to kElementCount gets the new temperature, which selects its state colour.
    for (int n = 1; n <= kElementCount; ++n)
        ElementTile(n)->SetTemperature(CurrentTemperature);
}

// Mouse wiring of the parts that have no signals of their own.
void TfrmAtomara::WireMouse()
{
    // With mouse tracking on, MouseMove events arrive without a button held, and the event filter
    // turns them into status text.
    for (QWidget* widget : std::initializer_list<QWidget*>{ToolBar_, pntBackGround_, PeriodicTable_,
                                                           PeriodicTable_->Client(), pntGroupLines_, pntElementLines_,
                                                           panLegend_})
        widget->setMouseTracking(true);
    for (QWidget* widget : toolButtons_)
        widget->setMouseTracking(true);
    for (QWidget* widget : groupLabels_)
        widget->setMouseTracking(true);
    for (QWidget* widget : legendLabels_)
        widget->setMouseTracking(true);
    for (TElement* tile : ElementTiles) {
        if (!tile)
            continue;
        // Tiles report through their own signals: a hover calls Status and a double-click opens
        // the element info, each wrapped by Guarded.
        connect(tile, &TElement::mouseMoved, this, platform::Guarded([this](TElement* t) { Status(t); }));
        connect(tile, &TElement::doubleClicked, this,
                platform::Guarded([this](TElement*) { MenuClick(Command::ElementInfoShow); }));
    }
    connect(TempSlider_, &QScrollBar::valueChanged, this, platform::Guarded([this](int) { UpdateTempStatus(TempSlider_); }));
    // The filter is installed on the whole application, so AppMessage sees every key event before
    // any control does.
    qApp->installEventFilter(this);
}

bool TfrmAtomara::eventFilter(QObject* watched, QEvent* event)
{
    bool consumed = false;
    platform::RunGuarded([&] {
        if (AppMessage(watched, event)) {
            consumed = true;
            return;
        }
        // Each check compares the watched object's pointer against the stored widgets.
        const bool isLegend = watched == panLegend_
            || std::find(legendLabels_.begin(), legendLabels_.end(), watched) != legendLabels_.end();
        const bool isGroupLabel = std::find(groupLabels_.begin(), groupLabels_.end(), watched) != groupLabels_.end();
        const bool isToolButton = std::find(toolButtons_.begin(), toolButtons_.end(), watched) != toolButtons_.end();
        switch (event->type()) {
        case QEvent::MouseMove: {
            // A move a child did not take travels on to its parent; only a move over the
            // parent itself clears what the child wrote.
            const bool clears = isGroupLabel || watched == ToolBar_ || watched == pntBackGround_
                || watched == PeriodicTable_ || watched == PeriodicTable_->Client() || watched == pntGroupLines_
                || watched == pntElementLines_;
            // Tool buttons and the legend write their text, while container widgets clear it only
            // when childAt finds no child under the pointer.
            if (isToolButton || isLegend)
                Status(watched);
            else if (clears
                     && !static_cast<QWidget*>(watched)->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
                ClearStatus();
            break;
        }
        case QEvent::MouseButtonPress: {
            // The outer labels sit on client_ outside the table, so a press on them does not open
            // the table menu.
            const bool outerLabel = watched == groupLabels_[0] || watched == groupLabels_[15];
            if (isLegend || (isGroupLabel && !outerLabel) || watched == PeriodicTable_->Client()
                || watched == pntGroupLines_ || watched == pntElementLines_) {
                // The press is consumed, so the widget itself does not also handle it.
                TableMouseDown(static_cast<QMouseEvent*>(event)->button());
                consumed = true;
            }
            break;
        }
        case QEvent::MouseButtonDblClick:
            if (isLegend) {
                LegendDblClick();
                consumed = true;
            }
            break;
        default:
            break;
        }
    });
    // Events that were not consumed go on to the base class filter.
    return consumed || QMainWindow::eventFilter(watched, event);
}

} // namespace atomara
