/*
 * Runs the trend graph window: a framed paint area, a menu bar and a matching popup menu that each
 * pick one element property and toggle point squares, and a two-panel status row. A change of
 * property, marks, colours or table only marks the picture stale and asks for a repaint. The next
 * paint of the area calls PlotGraph, which lays out the values through PlotGraphValues and draws
 * the axes, labels, line and optional squares into GraphBitmap_; painting then copies that pixmap.
 * Mouse movement maps an x position to an element through the stored plot to fill the status text,
 * and a double click or the popup item opens that element's information. StoreSettings writes the
 * bounds, the mark and the property back.
 */
#include "atomara/tools/frm_graph.h"

#include "atomara/controls/window_geometry.h"
#include "atomara/core/version.h"
#include "atomara/core/window_placement.h"
#include "atomara/session/atomara_session.h"
#include "platform/core/decimal_separator.h"
#include "platform/gui/application.h"
#include "platform/gui/canvas.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/guard.h"
#include "platform/gui/menu_commands.h"
#include "platform/gui/scaling.h"
#include "platform/gui/text.h"
#include "platform/gui/widget_colors.h"

#include <QActionGroup>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace atomara {

// The paint box of the graph: painting copies the finished picture, nothing else.
class GraphArea : public QWidget {
public:
    // Keeps a plain pointer to its window; the area is a child of the window's frame, so Qt
    // destroys it with the window.
    GraphArea(TfrmGraph* graph, QWidget* parent)
        : QWidget(parent)
        , graph_(graph)
    {
        // Mouse tracking delivers move events without a pressed button, so the status panel
        // follows the pointer.
        setMouseTracking(true);
        // The copied pixmap always covers the whole widget, because NeedsPlot forces a drawing at
        // the widget's size, so Qt need not clear the background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    // A picture that is out of date (a new size, property, marks or colours) is drawn
    // anew first; otherwise painting only copies it.
    void paintEvent(QPaintEvent*) override
    {
        if (graph_->NeedsPlot())
            platform::RunGuarded([this] { graph_->PlotGraph(); });
        QPainter painter(this);
        painter.drawPixmap(0, 0, graph_->Bitmap());
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // Only the horizontal position is passed: the hovered element is found from x alone.
        platform::RunGuarded([&] { graph_->pntGraphMouseMove(event->position().toPoint().x()); });
    }
    void mouseDoubleClickEvent(QMouseEvent*) override
    {
        // Acts on the element last found by mouse movement, not on the double click's own
        // position.
        platform::RunGuarded([this] { graph_->ElementInfoClick(); });
    }
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        // The popup built by CreatePopup, opened at the screen position of the request.
        platform::CurrentDialogs().PopupMenu(*graph_->Popup(), event->globalPos());
    }

private:
    TfrmGraph* graph_;
};

namespace {

constexpr int kSymbolHalf = 2; // pixels around a point's square

// The popup's heat-of-fusion item has always read so.
QString PopupCaption(std::size_t index)
{
    if (kElementProperties[index].numericField == field::HeatOfFusion)
        return QStringLiteral("&Heat of Fustion");
    // Every other item shares the menu bar's caption.
    return QString::fromLatin1(kElementProperties[index].caption);
}

// Removes only the first '&' mnemonic marker: "Sho&w" becomes "Show", a second '&' would stay, and
// a caption without one comes back unchanged.
QString WithoutFirstAmpersand(QString caption)
{
    if (const int at = caption.indexOf(QLatin1Char('&')); at >= 0)
        caption.remove(at, 1);
    return caption;
}

} // namespace

// The widgets and menus are built before the settings are read, because PropertyClick and the mark
// setters work on menu actions that must already exist. With no parent, the window stands apart
// from the main window.
TfrmGraph::TfrmGraph(AtomaraSession& session, const QWidget& mainWindow)
    : QMainWindow(nullptr, Qt::Window)
    , session_(session)
{
    setWindowTitle(QStringLiteral("Trend Graph - Atomara"));
    setFont(platform::WindowFont(13));
    setMinimumSize(platform::DesignSize(287, 257));
    // A framed box with a one-pixel margin around the plot, so the background colour set by
    // ApplyColors shows as a border.
    panBack_ = new QFrame(this);
    static_cast<QFrame*>(panBack_)->setFrameStyle(QFrame::Box | QFrame::Plain);
    pntGraph_ = new GraphArea(this, panBack_);
    auto* layout = new QVBoxLayout(panBack_);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(pntGraph_);
    // CreateStatusBar must run after panBack_ exists, since it puts the frame into the central
    // column.
    CreateMenus();
    CreatePopup();
    CreateStatusBar();

    const GraphSettings& saved = session_.Settings().graph;
    // Kept so that a window saved as maximized still has normal bounds to write back in
    // StoreSettings.
    savedBounds_ = saved.bounds;
    ApplyColors();
    connect(&session_, &AtomaraSession::trendGraphColorsChanged, this, [this] { ApplyColors(); });
    connect(&session_, &AtomaraSession::tableChanged, this, [this] { Redraw(); }); // the axis runs to 109 or 118
    // Both copies of the mark are set; ShowSymbolPos reads the menu bar's copy.
    mnuShowSymbolPos_->setChecked(saved.showSymbolPos);
    mnuShowSymbolPosPopup_->setChecked(saved.showSymbolPos);
    // An index outside the table leaves nothing checked. PlotGraph then lays out with entry 0 but
    // keeps displayField_ at its initial value.
    if (saved.property >= 0 && saved.property < static_cast<int>(kElementProperties.size()))
        PropertyClick(saved.property, false);
    // GraphWindowBounds fits the saved rectangle to the main window's screen before the window is
    // placed.
    PlaceWindow(*this, GraphWindowBounds(saved.bounds, ScreenSize(mainWindow)));
    // Maximizing comes after placing, so the normal geometry is already set when the window is
    // later restored.
    if (saved.bounds.maximized)
        setWindowState(Qt::WindowMaximized);
}

// Each property gets one checkable action in an exclusive group, so checking one clears the
// others. Actions are stored by index in menuProperties_, which PropertyClick and PropertyAction
// read.
void TfrmGraph::CreateMenus()
{
    QMenu* property = menuBar()->addMenu(QStringLiteral("&Property"));
    auto* group = new QActionGroup(this);
    for (std::size_t i = 0; i < kElementProperties.size(); ++i) {
        QAction* action = property->addAction(QString::fromLatin1(kElementProperties[i].caption));
        action->setCheckable(true);
        group->addAction(action);
        // i is captured by value, so each action passes its own index, with fromPopup false.
        platform::OnTriggered(action, this, [this, i] { PropertyClick(static_cast<int>(i), false); });
        menuProperties_[i] = action;
    }
    property->addSeparator();
    mnuShowSymbolPos_ = property->addAction(QStringLiteral("Sho&w Symbol Positions"));
    mnuShowSymbolPos_->setCheckable(true);
    platform::OnTriggered(mnuShowSymbolPos_, this, [this] { ShowSymbolPosClick(false); });
    property->addSeparator();
    platform::OnTriggered(property->addAction(QStringLiteral("C&lose")), this, [this] { close(); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    QAction* trendsHelp = help->addAction(QStringLiteral("&Help On Trends"));
    trendsHelp->setShortcut(QKeySequence(Qt::Key_F1));
    platform::OnTriggered(trendsHelp, this, [this] {
        platform::CurrentDialogs().ShowHelp(session_.HelpFile(), help::TrendGraph);
    });
    platform::OnTriggered(help->addAction(QStringLiteral("&About Atomara...")), this,
                          [this] { session_.RunCommand(Command::About); });
}

// Mirrors the menu bar with its own exclusive group. The two groups do not know each other, so
// PropertyClick checks both by hand.
void TfrmGraph::CreatePopup()
{
    GraphPopup_ = new QMenu(this);
    QMenu* property = GraphPopup_->addMenu(QStringLiteral("&Property"));
    auto* group = new QActionGroup(this);
    for (std::size_t i = 0; i < kElementProperties.size(); ++i) {
        // The caption can differ from the menu bar's, and PropertyClick shows whichever menu was
        // used.
        QAction* action = property->addAction(PopupCaption(i));
        action->setCheckable(true);
        group->addAction(action);
        platform::OnTriggered(action, this, [this, i] { PropertyClick(static_cast<int>(i), true); });
        popupProperties_[i] = action;
    }
    mnuShowSymbolPosPopup_ = GraphPopup_->addAction(QStringLiteral("&Show Symbol Positions"));
    mnuShowSymbolPosPopup_->setCheckable(true);
    platform::OnTriggered(mnuShowSymbolPosPopup_, this, [this] { ShowSymbolPosClick(true); });
    GraphPopup_->addSeparator();
    platform::OnTriggered(GraphPopup_->addAction(QStringLiteral("&Element Information")), this,
                          [this] { ElementInfoClick(); });
    GraphPopup_->addSeparator();
    platform::OnTriggered(GraphPopup_->addAction(QStringLiteral("&Close")), this, [this] { close(); });
}

// Builds its own status row and removes QMainWindow's status bar with setStatusBar(nullptr). The
// frame and the row are stacked in one column that becomes the central widget.
void TfrmGraph::CreateStatusBar()
{
    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(2);
    for (std::size_t i = 0; i < statusPanels_.size(); ++i) {
        statusPanels_[i] = new QLabel(bar);
        statusPanels_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        statusPanels_[i]->setIndent(platform::DesignPx(2));
        layout->addWidget(statusPanels_[i], i == 0 ? 6 : 4); // panel 0 takes 6/10 of the bar
    }
    // A fixed height keeps the row from taking space from the plot when the window grows.
    bar->setFixedHeight(platform::DesignPx(23));
    setStatusBar(nullptr);
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(panBack_);
    column->addWidget(bar);
    setCentralWidget(central);
}

QWidget* TfrmGraph::PlotArea() const { return pntGraph_; }

int TfrmGraph::CheckedProperty() const { return property_; }

QAction* TfrmGraph::PropertyAction(int index, bool popup) const
{
    // at() throws std::out_of_range for an index outside 0..13 instead of reading past the array.
    return (popup ? popupProperties_ : menuProperties_).at(static_cast<std::size_t>(index));
}

bool TfrmGraph::ShowSymbolPos() const { return mnuShowSymbolPos_->isChecked(); }

QString TfrmGraph::StatusText(int panel) const { return statusPanels_.at(static_cast<std::size_t>(panel))->text(); }

void TfrmGraph::SetStatusText(int panel, const QString& text)
{
    statusPanels_.at(static_cast<std::size_t>(panel))->setText(text);
}

// Both property menus move in step; choosing the property shown changes nothing.
void TfrmGraph::PropertyClick(int index, bool fromPopup)
{
    const auto i = static_cast<std::size_t>(index);
    // Returning early skips the redraw and leaves the status text as it was.
    if (index == property_)
        return;
    property_ = index;
    // Setting one action checked makes its group clear the other items.
    menuProperties_[i]->setChecked(true);
    popupProperties_[i]->setChecked(true);
    // The caller must pass an index within 0..13. Panel 0 shows the property's name taken from the
    // menu that was used, with the mnemonic marker removed.
    SetStatusText(0, WithoutFirstAmpersand((fromPopup ? popupProperties_ : menuProperties_)[i]->text()));
    Redraw();
}

void TfrmGraph::ShowSymbolPosClick(bool fromPopup)
{
    // The item clicked has flipped its own mark; the other follows it.
    const bool on = (fromPopup ? mnuShowSymbolPosPopup_ : mnuShowSymbolPos_)->isChecked();
    mnuShowSymbolPos_->setChecked(on);
    mnuShowSymbolPosPopup_->setChecked(on);
    // Only the squares change, yet the whole picture is drawn again.
    Redraw();
}

void TfrmGraph::ApplyColors()
{
    // Only the background colour goes to the frame; PlotGraph reads every other colour from the
    // session when it draws.
    platform::SetBackground(panBack_, session_.TrendGraphColors()[static_cast<std::size_t>(GraphColor::Background)]);
    Redraw();
}

// The next paint draws anew; a hidden window draws nothing until it shows.
void TfrmGraph::Redraw()
{
    // The flag records changes that keep the size. update() only queues a paint, and Qt merges
    // queued paints, so several changes in a row cost one drawing.
    stale_ = true;
    pntGraph_->update();
}

// A resize alone also forces a drawing: if the area grows from 300×200 to 400×200, the sizes
// differ and the next paint redraws.
bool TfrmGraph::NeedsPlot() const { return stale_ || GraphBitmap_.size() != pntGraph_->size(); }

void TfrmGraph::PlotGraph()
{
    ++plotCount_;
    // The flag is cleared here, so any change made later marks the picture stale again.
    stale_ = false;
    const int checked = CheckedProperty();
    // With nothing checked, entry 0 supplies the layout while displayField_ keeps its last value.
    const ElementProperty& property = kElementProperties[checked >= 0 ? static_cast<std::size_t>(checked) : 0];
    if (checked >= 0)
        displayField_ = property.displayField;

    // At least 1×1, so the pixmap never gets a zero size while the area is collapsed.
    const int width = std::max(1, pntGraph_->width());
    const int height = std::max(1, pntGraph_->height());
    GraphBitmap_ = QPixmap(width, height);
    QPainter painter(&GraphBitmap_);
    painter.setFont(platform::WindowFont(13));
    const QFontMetrics metrics = painter.fontMetrics();
    const int th = metrics.height();
    // tw is the pixel width of the element count written out, which is the widest x-axis label.
    const int tw = metrics.horizontalAdvance(QString::number(session_.ElementCount()));
    const char separator = platform::DecimalSeparator();
    // PlotGraphValues receives the data, the property, the size and a measuring function that uses
    // this font. It returns the margins, the three value labels, the element range and the screen
    // points, and the hover and drawing steps below read them.
    plot_ = PlotGraphValues(session_.Data(), property, width, height, th, tw,
                            [&metrics](const std::string& text) { return metrics.horizontalAdvance(platform::FromAnsi(text)); },
                            separator);

    const GraphColors& colors = session_.TrendGraphColors();
    const auto color = [&colors](GraphColor which) { return platform::ToQColor(colors[static_cast<std::size_t>(which)]); };
    const QColor background = color(GraphColor::Background);
    painter.fillRect(0, 0, width, height, background);

    platform::Canvas canvas(painter);
    canvas.SetPen(color(GraphColor::Axis));
    const int bm = plot_.bottomMargin;
    // An L-shaped axis 3 pixels outside the plotting area. It ends 5 plus half a label width short
    // of the right edge, so the last element number can be centred there: with width 400 and tw 24
    // it ends at x = 383.
    canvas.MoveTo(plot_.leftMargin - 3, th);
    canvas.LineTo(plot_.leftMargin - 3, height - bm + 3);
    canvas.LineTo(width - 5 - tw / 2, height - bm + 3);

    painter.setPen(platform::ToQColor(platform::ReadableTextColor(colors[static_cast<std::size_t>(GraphColor::Value)],
                                                                  colors[static_cast<std::size_t>(GraphColor::Background)])));
    const auto text = [&](int left, int top, const std::string& value) {
        // drawText places text by its baseline, so the ascent is added to make top the top of the
        // text.
        painter.drawText(left, top + metrics.ascent(), platform::FromAnsi(value));
    };
    const auto centred = [&](int centre, int top, const std::string& value) {
        text(centre - metrics.horizontalAdvance(platform::FromAnsi(value)) / 2, top, value);
    };
    // With height 200, bm 30 and th 16, the maximum label's top is at 8, the minimum's at 162, and
    // the middle one's at (170 − 16) / 2 + 8 = 85.
    text(2, th / 2, plot_.maxLabel);
    text(2, height - bm - th / 2, plot_.minLabel);
    text(2, (height - bm - 2 * (th / 2)) / 2 + th / 2, plot_.midLabel);
    if (plot_.firstElement != 0) {
        // The first and last element numbers are centred under the two ends of the horizontal
        // axis.
        centred(plot_.leftMargin, height - bm + 5, std::to_string(plot_.firstElement));
        centred(width - 5 - tw / 2, height - bm + 5, std::to_string(plot_.lastElement));
    }

    const bool squares = ShowSymbolPos();
    const QColor element = color(GraphColor::Element);
    canvas.SetPen(color(GraphColor::Plot));
    // A single polyline through the points: the first point is only moved to, and each later one
    // is joined to the one before.
    for (std::size_t i = 0; i < plot_.points.size(); ++i) {
        const GraphPoint& p = plot_.points[i];
        if (i == 0)
            canvas.MoveTo(p.x, p.y);
        else
            canvas.LineTo(p.x, p.y);
        // Each square is drawn as its point is reached, so the segment to the next point starts
        // from the square's centre.
        if (squares) {
            // A 4-pixel square: outline in the element colour, filled with the background.
            painter.fillRect(p.x - kSymbolHalf, p.y - kSymbolHalf, 2 * kSymbolHalf, 2 * kSymbolHalf, background);
            painter.save();
            painter.translate(p.x - kSymbolHalf, p.y - kSymbolHalf);
            platform::DrawEdge(painter, 2 * kSymbolHalf, 2 * kSymbolHalf, 0, element, element);
            painter.restore();
        }
    }
}

void TfrmGraph::pntGraphMouseMove(int x)
{
    QString text;
    // HoverElement maps x to an element through the last plot. hoverElement_ keeps that number
    // even when it is out of range, and stays unchanged when no element is found.
    if (const auto hover = atomara::HoverElement(plot_, x, pntGraph_->width())) {
        hoverElement_ = *hover;
        // An element outside 1..ElementCount, or no element at all, leaves the text empty, which
        // clears panel 1.
        if (hoverElement_ >= 1 && hoverElement_ <= session_.ElementCount()) {
            text = platform::FromAnsi(GraphHoverText(plot_, hoverElement_, session_.Name(hoverElement_),
                                                     session_.Symbol(hoverElement_),
                                                     session_.Data().Field(hoverElement_, displayField_)));
        }
    }
    if (StatusText(1) != text) // no flicker
        SetStatusText(1, text);
}

void TfrmGraph::ElementInfoClick()
{
    // Does nothing until the mouse has found a valid element.
    if (hoverElement_ < 1 || hoverElement_ > session_.ElementCount())
        return;
    session_.Select(hoverElement_);
    session_.RunCommand(Command::ElementInfoShow);
    // A window that stays on top would cover the information window, so it is minimized first.
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        showMinimized(); // out of the information window's way
    session_.RunCommand(Command::TableToFront);
}

// It stays on top as the main window's "Trends Graph On Top" says.
void TfrmGraph::setVisible(bool visible)
{
    const bool onTop = session_.Settings().general.trendsOnTop;
    // Changing a window flag hides a Qt window. The flag is therefore changed only when it differs
    // and only on the way to being shown, and the base setVisible then shows the window.
    if (visible && onTop != windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    QMainWindow::setVisible(visible);
}

void TfrmGraph::StoreSettings(AtomaraSettings& settings) const
{
    GraphSettings& graph = settings.graph;
    // Starts from the bounds read at start, so a maximized window writes those normal bounds back.
    graph.bounds = savedBounds_;
    graph.bounds.maximized = isMaximized();
    // Otherwise the current frame rectangle replaces them.
    if (!isMaximized()) {
        const Rect frame = FrameBounds(*this);
        graph.bounds = {false, frame.left, frame.top, frame.width, frame.height};
    }
    graph.showSymbolPos = ShowSymbolPos();
    const int checked = CheckedProperty();
    // No checked property is written as kNoGraphProperty.
    graph.property = checked >= 0 ? checked : kNoGraphProperty;
}

} // namespace atomara
