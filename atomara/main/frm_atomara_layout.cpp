// Layout and painting of the main window: the table keeps the proportions of an
// 18 × 19 grid and grows and shrinks with the window. The arithmetic is in
// table_layout; this file applies it to the controls.
#include "atomara/controls/element_tile.h"
#include "atomara/core/table_layout.h"
#include "atomara/controls/window_geometry.h"
#include "atomara/main/frm_atomara.h"
#include "atomara/main/table_panel.h"
#include "atomara/session/atomara_session.h"
#include "platform/gui/canvas.h"
#include "platform/gui/paint_box.h"
#include "platform/gui/text.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>

namespace atomara {

// The tool bar on top, the status bar at the bottom, the background between them.
void TfrmAtomara::LayoutClientArea()
{
    // A hidden bar takes up zero height, so the background grows into its space.
    const int width = client_->width();
    const int top = toolBar_->isHidden() ? 0 : toolBar_->height();
    const int bottom = statusBar_->isHidden() ? 0 : statusBar_->height();
    // Both widths are compared before setGeometry changes them, so ToolsResize runs only when a
    // bar's width really changes.
    const bool toolBarWidthChanged = toolBar_->width() != width;
    const bool statusBarWidthChanged = statusBar_->width() != width;
    toolBar_->setGeometry(0, 0, width, toolBar_->height());
    statusBar_->setGeometry(0, client_->height() - statusBar_->height(), width, statusBar_->height());
    pntBackGround_->setGeometry(0, top, width, client_->height() - top - bottom);
    if (toolBarWidthChanged || statusBarWidthChanged)
        ToolsResize();
    // FormResize runs every time, because the background's height can change while the widths stay
    // the same.
    FormResize();
}

void TfrmAtomara::ToolsResize()
{
    // The first button's x marks where the options start, and SliderWidth stretches the slider
    // from its own left edge towards that point.
    const int optionsLeft = toolButtons_[0]->x();
    tempSlider_->resize(SliderWidth(toolBar_->width(), tempSlider_->x(), optionsLeft), tempSlider_->height());
    const int panel0 = StatusPanelWidth(statusBar_->width());
    // The panels start 2 pixels down and have a 2-pixel gap between them. For example, if
    // StatusPanelWidth gives 200 for a 600-pixel bar, panel 1 starts at 202 and is 398 wide.
    statusPanels_[0]->setGeometry(0, 2, panel0, statusBar_->height() - 2);
    statusPanels_[1]->setGeometry(panel0 + 2, 2, statusBar_->width() - panel0 - 2, statusBar_->height() - 2);
}

void TfrmAtomara::FormResize()
{
    // Nothing is done while the window is minimized, or while slot 1 is empty because CreateTiles
    // has not run.
    if (isMinimized() || !elementTiles_[1])
        return;
    // PlaceTable fits the table into the background rectangle and reserves room for label 7's
    // height.
    const Rect table = PlaceTable(ToRect(pntBackGround_->geometry()), groupLabels_[7]->height());
    const bool sizeChanged = periodicTable_->width() != table.width || periodicTable_->height() != table.height;
    periodicTable_->setGeometry(ToQRect(table));
    // A full relayout runs only when the size changes or the table is still hidden after
    // CreateTable; a plain move only sets the geometry.
    if (sizeChanged || !periodicTable_->isVisible())
        PeriodicTableResize();

    // The outer labels belong to client_, so each is placed in window coordinates from the table
    // rectangle, the panel border and the tile's rectangle inside the table.
    const auto placeOver = [&](QLabel* label, int n) {
        label->setGeometry(ToQRect(PlaceOuterLabel(table, TablePanel::kBorder, ToRect(ElementTile(n)->geometry()),
                                                   {label->width(), label->height()})));
    };
    placeOver(groupLabels_[0], 1);
    placeOver(groupLabels_[15], 2);
}

void TfrmAtomara::PeriodicTableResize()
{
    if (!elementTiles_[1])
        return;
    // The table stays hidden through the whole relayout, so the tiles repaint once at show()
    // instead of after each change.
    periodicTable_->hide();
    const int tableWidth = periodicTable_->width();
    const int tableHeight = periodicTable_->height();

    // Sizes are tried in the background's font face.
    QFont tableFont = pntBackGround_->font();
    // The room for a symbol comes from the table width and tile 1's depths; ChooseTableFontSize
    // calls the lambda for candidate sizes, and the lambda returns the width of "Une" at that
    // size.
    const int room = SymbolRoom(tableWidth, ElementTile(1)->Depth(), ElementTile(1)->MaxDepth());
    tableFont.setPointSize(ChooseTableFontSize(room, [&tableFont](int size) {
        QFont candidate = tableFont;
        candidate.setPointSize(size);
        return QFontMetrics(candidate).horizontalAdvance(QStringLiteral("Une"));
    }));
    // The inner group labels and the legend labels have no font of their own, so they inherit this
    // one.
    periodicTable_->setFont(tableFont);

    TableLayoutInput input;
    input.tableWidth = tableWidth;
    input.tableHeight = tableHeight;
    input.elementCount = session_.ElementCount();
    input.groupNumbers = session_.GroupNumbers();
    for (std::size_t i = 0; i < groupLabels_.size(); ++i) {
        // Labels are measured again after the font change, so ComputeTableLayout works with their
        // new sizes.
        groupLabels_[i]->adjustSize();
        input.groupLabelSizes[i] = {groupLabels_[i]->width(), groupLabels_[i]->height()};
    }
    LayoutLegend();
    input.legendSize = {panLegend_->width(), panLegend_->height()};
    const TableLayout layout = ComputeTableLayout(input);

    for (int n = 1; n <= session_.ElementCount(); ++n)
        ElementTile(n)->setGeometry(ToQRect(layout.tiles[static_cast<std::size_t>(n)]));
    pntElementLines_->setGeometry(ToQRect(layout.elementLines));
    for (std::size_t i = 0; i < groupLabels_.size(); ++i) {
        const bool outer = i == 0 || i == 15; // placed by FormResize
        if (!outer)
            groupLabels_[i]->setGeometry(ToQRect(layout.groupLabels[i]));
        // A label is shown only when the layout allows group labels and its caption is not empty,
        // so empty captions stay hidden.
        groupLabels_[i]->setVisible(layout.groupLabelsVisible && !groupLabels_[i]->text().isEmpty());
    }
    pntGroupLines_->setGeometry(ToQRect(layout.groupLines));
    pntGroupLines_->setVisible(layout.groupLinesVisible);
    panLegend_->setGeometry(ToQRect(layout.legend));
    panLegend_->setVisible(layout.legendVisible);
    periodicTable_->show();
}

void TfrmAtomara::BackgroundPaint(QPainter& painter)
{
    const QPixmap& wallpaper = session_.WallpaperAsRead(); // a pending picture shows once read
    if (!wallpaper.isNull()) {
        // Tiled over the window's whole outer size, so that it always covers the box.
        for (int y = 0; y <= height(); y += wallpaper.height())
            for (int x = 0; x <= width(); x += wallpaper.width())
                painter.drawPixmap(x, y, wallpaper);
    }
    // The frame is drawn after the wallpaper, so the wallpaper never covers it.
    platform::DrawSunkenFrame(painter, pntBackGround_->width(), pntBackGround_->height());
}

void TfrmAtomara::GroupLinesPaint(QPainter& painter)
{
    const int w = pntGroupLines_->width();
    const int h = pntGroupLines_->height();
    platform::Canvas canvas(painter);
    canvas.SetPen(platform::ToQColor(platform::clBlue), platform::DottedPen());
    // Draws a dotted peak from the bottom-left corner up to the top middle and down to the
    // bottom-right corner.
    canvas.MoveTo(0, h - 1);
    canvas.LineTo(w / 2, 0);
    canvas.LineTo(w - 1, h - 1);
}

void TfrmAtomara::ElementLinesPaint(QPainter& painter)
{
    const int w = pntElementLines_->width();
    const int h = pntElementLines_->height();
    // Tiles and this box share the table's client area as parent, so subtracting top turns a
    // tile's y into the box's own coordinates.
    const int top = pntElementLines_->y();
    // Mask mode: each pixel becomes pen colour AND screen colour.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    const QColor maroon = platform::ToQColor(platform::clMaroon);
    const auto& pen = platform::DashDotDotPen();
    // Three dashed lines start one tile row apart on the left edge (the row height is taken from
    // tile 57) and end at the tops of tiles 58 and 90 and at the bottom-right corner.
    const int rowHeight = ElementTile(57)->height();
    platform::StrokeLine(painter, {0, 0}, {w - 1, ElementTile(58)->y() - top}, maroon, pen);
    platform::StrokeLine(painter, {0, rowHeight}, {w - 1, ElementTile(90)->y() - top}, maroon, pen);
    platform::StrokeLine(painter, {0, 2 * rowHeight}, {w - 1, h - 1}, maroon, pen);
}

} // namespace atomara
