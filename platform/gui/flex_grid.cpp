#include "platform/gui/flex_grid.h"

#include "platform/gui/scaling.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

namespace platform {

FlexGrid::FlexGrid(int rows, int cols, QWidget* parent)
    : QTableWidget(rows, cols, parent)
    , alignments_(static_cast<std::size_t>(cols), Qt::AlignLeft | Qt::AlignVCenter)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(TwipsPx(255));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // The keyboard moves the active cell, or with Shift the selection's other end.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
        if (row < 0 || col < 0)
            return;
        rowSel_ = row;
        colSel_ = col;
        if (!(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier)) {
            row_ = row;
            col_ = col;
        }
    });
}

void FlexGrid::SetRows(int rows)
{
    setRowCount(rows);
    row_ = std::min(row_, rows - 1);
    rowSel_ = std::min(rowSel_, rows - 1);
}

void FlexGrid::SetCols(int cols)
{
    setColumnCount(cols);
    alignments_.resize(static_cast<std::size_t>(cols), Qt::AlignLeft | Qt::AlignVCenter);
    col_ = std::min(col_, cols - 1);
    colSel_ = std::min(colSel_, cols - 1);
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->text() : QString();
}

void FlexGrid::SetTextMatrix(int row, int col, const QString& text)
{
    QTableWidgetItem* cell = item(row, col);
    if (!cell) {
        cell = new QTableWidgetItem;
        cell->setTextAlignment(alignments_.at(static_cast<std::size_t>(col)));
        ShadeFixed(cell, row, col);
        setItem(row, col, cell);
    }
    cell->setText(text);
}

void FlexGrid::ShadeFixed(QTableWidgetItem* cell, int row, int col) const
{
    if (row >= fixedRows_ && col >= fixedCols_)
        return;
    cell->setBackground(palette().color(QPalette::Button));
    cell->setForeground(palette().color(QPalette::ButtonText));
}

void FlexGrid::SetFixed(int rows, int cols)
{
    fixedRows_ = rows;
    fixedCols_ = cols;
}

void FlexGrid::SetRedraw(bool on)
{
    setUpdatesEnabled(on);
    if (on)
        viewport()->update();
}

void FlexGrid::SetSelection(int row, int col, int rowSel, int colSel)
{
    row_ = row;
    col_ = col;
    rowSel_ = rowSel;
    colSel_ = colSel;
    clearSelection();
    setRangeSelected(QTableWidgetSelectionRange(std::min(row, rowSel), std::min(col, colSel), std::max(row, rowSel),
                                                std::max(col, colSel)),
                     true);
}

int FlexGrid::RowsThatFit() const
{
    return std::max(1, viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()));
}

int FlexGrid::TopRow() const { return verticalScrollBar()->value(); }

bool FlexGrid::SetTopRow(int row)
{
    updateGeometries(); // rows added since the last layout count too
    if (row < 0 || row > verticalScrollBar()->maximum())
        return false;
    verticalScrollBar()->setValue(row);
    return true;
}

void FlexGrid::SetColWidthTwips(int col, int twips) { setColumnWidth(col, TwipsPx(twips)); }

int FlexGrid::CellTextMargins() const
{
    // Item views draw a cell's text this far inside its left and right edges.
    const int textMargin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return 2 * textMargin + (showGrid() ? 1 : 0);
}

void FlexGrid::SetColAlignment(int col, Qt::Alignment alignment)
{
    alignments_.at(static_cast<std::size_t>(col)) = alignment;
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* cell = item(r, col))
            cell->setTextAlignment(alignment);
}

void FlexGrid::selectAll()
{
    QTableWidget::selectAll();
    row_ = col_ = 0;
    rowSel_ = rowCount() - 1;
    colSel_ = columnCount() - 1;
}

void FlexGrid::mousePressEvent(QMouseEvent* event)
{
    QTableWidget::mousePressEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    if (!at.isValid())
        return;
    rowSel_ = at.row();
    colSel_ = at.column();
    if (!(event->modifiers() & Qt::ShiftModifier)) { // Shift+click extends from the active cell
        row_ = at.row();
        col_ = at.column();
    }
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event)
{
    QTableWidget::mouseMoveEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    if ((event->buttons() & Qt::LeftButton) && at.isValid()) {
        rowSel_ = at.row();
        colSel_ = at.column();
    }
}

} // namespace platform
