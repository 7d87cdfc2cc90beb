/*
 * A read-only table view over a text matrix whose first row and first column may be fixed labels,
 * addressed throughout in grid coordinates that include the labels. FlexGridModel holds every text
 * row-major and serves body cells through model indexes and label texts through header data. The
 * top-left corner is drawn on the view's corner button, which FlexGrid paints itself. IndexOf and
 * the offsets in the signal handlers translate between grid and model coordinates. FlexGrid tracks
 * an active cell and a selection end beside Qt's selection, fits columns from cached text widths,
 * and can hold change signals while many texts are set.
 */
#include "platform/gui/flex_grid.h"

#include "platform/gui/scaling.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QAbstractTableModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <array>
#include <map>
#include <cmath>

namespace platform {

// Text widths from the advances of the single characters, summed without rounding: what
// shaping gives but for kerning and ligatures, a pixel or so, which the margin a column
// keeps beyond its widest text covers. Far cheaper than shaping every text of a large grid.
class TextWidths {
public:
    explicit TextWidths(const QFont& font)
        : metrics_(font)
    {
        // -1 marks an advance not yet measured, so each of the 256 code units is asked of the font
        // at most once.
        advances_.fill(-1);
    }

    int Width(const QString& text)
    {
        qreal width = 0;
        for (const QChar ch : text) {
            // A character beyond the table, including either half of a surrogate pair, makes the
            // whole text be shaped instead.
            if (ch.unicode() >= advances_.size())
                return static_cast<int>(std::ceil(metrics_.horizontalAdvance(text))); // shaped
            qreal& advance = advances_[ch.unicode()];
            if (advance < 0)
                advance = metrics_.horizontalAdvance(ch);
            width += advance;
        }
        // Rounded up once at the end: two advances of 6.4 give ceil(12.8), that is 13.
        return static_cast<int>(std::ceil(width));
    }

private:
    QFontMetricsF metrics_;
    std::array<qreal, 256> advances_;
};

// The grid's texts, labels included, row by row. The view sees the cells below and
// right of the labels; the labels are the headers' texts. Each text keeps its measured
// width, so that fitting a column measures only what changed.
class FlexGridModel : public QAbstractTableModel {
public:
    // Negative sizes become 0, and every column starts left-aligned and vertically centred.
    FlexGridModel(int rows, int cols, QObject* parent)
        : QAbstractTableModel(parent)
        , rows_(std::max(rows, 0))
        , cols_(std::max(cols, 0))
        , cells_(static_cast<std::size_t>(rows_ * cols_))
        , alignments_(static_cast<std::size_t>(cols_), Qt::AlignLeft | Qt::AlignVCenter)
    {
    }

    // Only body rows are counted, and an index with a valid parent has no children, as in any flat
    // table.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_ - fixedRows_; }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : cols_ - fixedCols_;
    }
    Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsEnabled | Qt::ItemIsSelectable; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        // Model indexes leave out the labels, so the fixed counts are added back before the grid
        // is read.
        const int col = index.column() + fixedCols_;
        if (role == Qt::DisplayRole)
            return Cell(index.row() + fixedRows_, col).text;
        if (role == Qt::TextAlignmentRole)
            return alignments_[static_cast<std::size_t>(col)].toInt();
        if (role == Qt::BackgroundRole || role == Qt::ForegroundRole || role == Qt::ToolTipRole) {
            const auto mark = marks_.find({index.row() + fixedRows_, col});
            if (mark == marks_.end())
                return {};
            if (role == Qt::ToolTipRole)
                return mark->second;
            // Marks show only in body cells this way: headerData answers no colour or tooltip
            // role, so marked labels look unmarked.
            return role == Qt::BackgroundRole ? FlexGrid::MarkBackground() : FlexGrid::MarkText();
        }
        return {};
    }

    const QString* Mark(int row, int col) const
    {
        const auto mark = marks_.find({row, col});
        return mark == marks_.end() ? nullptr : &mark->second;
    }
    void SetMark(int row, int col, const QString& note)
    {
        // Marking a cell again replaces its note.
        marks_[{row, col}] = note;
        Announce(row, col, {Qt::BackgroundRole, Qt::ForegroundRole, Qt::ToolTipRole});
    }
    void ClearMarks()
    {
        // The marks are moved out and the member emptied before announcing, so a view that asks
        // again sees no mark. Marks left outside a grid that has shrunk are dropped without a
        // signal.
        const auto marks = std::move(marks_);
        marks_.clear();
        for (const auto& [cell, note] : marks)
            if (cell.first < rows_ && cell.second < cols_)
                Announce(cell.first, cell.second, {Qt::BackgroundRole, Qt::ForegroundRole, Qt::ToolTipRole});
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // The horizontal header has texts only with a fixed row and shows row 0; the vertical one
        // only with a fixed column and shows column 0.
        const bool labels = orientation == Qt::Horizontal ? fixedRows_ > 0 : fixedCols_ > 0;
        if (!labels)
            return {};
        if (role == Qt::DisplayRole)
            return orientation == Qt::Horizontal ? Cell(0, section + fixedCols_).text
                                                 : Cell(section + fixedRows_, 0).text;
        if (role == Qt::TextAlignmentRole)
            return (Qt::AlignLeft | Qt::AlignVCenter).toInt();
        return {};
    }

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    const QString& Text(int row, int col) const { return Cell(row, col).text; }

    // The width of a text, measured once until it changes.
    int TextWidth(int row, int col, TextWidths& widths) const
    {
        const Entry& cell = Cell(row, col);
        // width is mutable, so this const reader can fill the cache; SetText and ForgetWidths
        // reset it to -1.
        if (cell.width < 0)
            cell.width = widths.Width(cell.text);
        return cell.width;
    }
    void ForgetWidths()
    {
        for (Entry& cell : cells_)
            cell.width = -1;
    }

    // False when the cell held that text already.
    bool SetText(int row, int col, const QString& text)
    {
        Entry& cell = Cell(row, col);
        if (cell.text == text)
            return false;
        cell.text = text;
        cell.width = -1;
        // With redrawing off, up to 1000 changed cells are remembered; the next change after that
        // gives up the list and marks everything changed.
        if (redraw_)
            Announce(row, col);
        else if (!allChanged_ && changed_.size() < kMostCellsAnnounced)
            changed_.emplace_back(row, col);
        else
            allChanged_ = true;
        return true;
    }

    // What changed with redrawing off is announced when it comes on again: cell by
    // cell, so that only those cells are painted again, or as a whole when most did.
    void SetRedraw(bool on)
    {
        redraw_ = on;
        if (!on)
            return;
        if (allChanged_) {
            const int rows = rowCount();
            const int cols = columnCount();
            // One signal each for the body and the two headers takes the place of thousands of
            // single-cell signals.
            if (rows > 0 && cols > 0)
                emit dataChanged(index(0, 0), index(rows - 1, cols - 1), {Qt::DisplayRole});
            if (cols > 0)
                emit headerDataChanged(Qt::Horizontal, 0, cols - 1);
            if (rows > 0)
                emit headerDataChanged(Qt::Vertical, 0, rows - 1);
        } else {
            // Cells outside a grid that shrank while redrawing was off are skipped.
            for (const auto& [row, col] : changed_)
                if (row < rows_ && col < cols_)
                    Announce(row, col);
        }
        changed_.clear();
        allChanged_ = false;
    }

    void SetRows(int rows)
    {
        // Never fewer rows than the fixed ones. Rows are added or removed at the end of the
        // row-major store, so resize keeps every text in place. With 1 fixed row, going from 3 to
        // 5 rows inserts model rows 2 and 3.
        rows = std::max(rows, fixedRows_);
        if (rows == rows_)
            return;
        const int before = rows_ - fixedRows_;
        const int after = rows - fixedRows_;
        if (after > before)
            beginInsertRows({}, before, after - 1);
        else
            beginRemoveRows({}, after, before - 1);
        rows_ = rows;
        cells_.resize(static_cast<std::size_t>(rows_ * cols_));
        if (after > before)
            endInsertRows();
        else
            endRemoveRows();
    }

    void SetCols(int cols)
    {
        cols = std::max(cols, fixedCols_);
        if (cols == cols_)
            return;
        const int before = cols_ - fixedCols_;
        const int after = cols - fixedCols_;
        if (after > before)
            beginInsertColumns({}, before, after - 1);
        else
            beginRemoveColumns({}, after, before - 1);
        // A new column count moves every flat index, so Reshape copies the texts to their new
        // places between the begin and end calls.
        Reshape(rows_, cols);
        if (after > before)
            endInsertColumns();
        else
            endRemoveColumns();
    }

    void SetFixed(int rows, int cols)
    {
        beginResetModel();
        // At most one fixed row and one fixed column. Every model index shifts, so the model is
        // reset, and the grid grows if needed to hold the labels.
        fixedRows_ = std::clamp(rows, 0, 1);
        fixedCols_ = std::clamp(cols, 0, 1);
        Reshape(std::max(rows_, fixedRows_), std::max(cols_, fixedCols_));
        endResetModel();
    }

    Qt::Alignment Alignment(int col) const { return alignments_.at(static_cast<std::size_t>(col)); }
    void SetAlignment(int col, Qt::Alignment alignment)
    {
        // at() throws std::out_of_range for a column outside the grid.
        alignments_.at(static_cast<std::size_t>(col)) = alignment;
        // A label column has no body cells to repaint, and headerData always answers left
        // alignment.
        if (col >= fixedCols_ && rowCount() > 0)
            emit dataChanged(index(0, col - fixedCols_), index(rowCount() - 1, col - fixedCols_),
                             {Qt::TextAlignmentRole});
    }

private:
    static constexpr std::size_t kMostCellsAnnounced = 1000;

    void Announce(int row, int col, const QList<int>& roles = {Qt::DisplayRole})
    {
        // The corner has neither a model index nor a header section; FlexGrid repaints the corner
        // button itself.
        if (row < fixedRows_ && col < fixedCols_)
            return; // the corner belongs to the view
        if (row < fixedRows_)
            emit headerDataChanged(Qt::Horizontal, col - fixedCols_, col - fixedCols_);
        else if (col < fixedCols_)
            emit headerDataChanged(Qt::Vertical, row - fixedRows_, row - fixedRows_);
        else
            emit dataChanged(index(row - fixedRows_, col - fixedCols_), index(row - fixedRows_, col - fixedCols_),
                             roles);
    }

    struct Entry {
        QString text;
        mutable int width = -1; // pixels; -1 until measured
    };

    // Cell (r, c) sits at r * cols_ + c, and at() throws when that flat index is past the end.
    Entry& Cell(int row, int col) { return cells_.at(static_cast<std::size_t>(row * cols_ + col)); }
    const Entry& Cell(int row, int col) const { return cells_.at(static_cast<std::size_t>(row * cols_ + col)); }

    // Keeps every text that still has its place.
    void Reshape(int rows, int cols)
    {
        std::vector<Entry> cells(static_cast<std::size_t>(rows * cols));
        // Only the overlap of the old and new sizes is kept, measured widths included: going from
        // 2×3 to 2×2 drops column 2.
        for (int r = 0; r < std::min(rows, rows_); ++r)
            for (int c = 0; c < std::min(cols, cols_); ++c)
                cells[static_cast<std::size_t>(r * cols + c)] = std::move(Cell(r, c));
        cells_ = std::move(cells);
        rows_ = rows;
        cols_ = cols;
        alignments_.resize(static_cast<std::size_t>(cols_), Qt::AlignLeft | Qt::AlignVCenter);
    }

    // rows_ and cols_ count the labels too; fixedRows_ and fixedCols_ are 0 or 1.
    int rows_;
    int cols_;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    std::vector<Entry> cells_;
    std::vector<Qt::Alignment> alignments_;
    std::map<std::pair<int, int>, QString> marks_; // notes of marked cells by row and column
    bool redraw_ = true;
    std::vector<std::pair<int, int>> changed_; // while redrawing is off
    bool allChanged_ = false;
};

FlexGrid::FlexGrid(int rows, int cols, QWidget* parent)
    : QTableView(parent)
    , model_(new FlexGridModel(rows, cols, this))
{
    setModel(model_);
    // The headers stay hidden until SetFixed gives the grid labels.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    // The default row height is TwipsPx(255); the one-pixel minimum lets rows be set as short as
    // one pixel.
    verticalHeader()->setDefaultSectionSize(TwipsPx(255));
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()})
        header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The grid is read-only, and a selection is always one rectangle.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Scrolling by whole rows makes the vertical scroll bar's value the first visible body row,
    // which TopRow and SetTopRow rely on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // The corner shows the corner text and reports its clicks instead of selecting all.
    corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (corner_)
        corner_->installEventFilter(this);

    // The keyboard moves the active cell, or with Shift the selection's other end.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        // Shift is read from the keyboard state at the moment the current index moves.
        if (current.isValid())
            SelectionEndAt(current, QGuiApplication::keyboardModifiers() & Qt::ShiftModifier);
    });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // Model coordinates are turned back into grid coordinates before the signal.
        emit CellClicked(index.row() + model_->FixedRows(), index.column() + model_->FixedCols());
    });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { emit CellClicked(0, section + model_->FixedCols()); });
    connect(verticalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { emit CellClicked(section + model_->FixedRows(), 0); });
}

FlexGrid::~FlexGrid() = default;

int FlexGrid::Rows() const { return model_->Rows(); }
int FlexGrid::Cols() const { return model_->Cols(); }

void FlexGrid::SetRows(int rows)
{
    model_->SetRows(rows);
    // The active cell and the selection end are kept inside the new count.
    row_ = std::min(row_, rows - 1);
    rowSel_ = std::min(rowSel_, rows - 1);
}

void FlexGrid::SetCols(int cols)
{
    model_->SetCols(cols);
    col_ = std::min(col_, cols - 1);
    colSel_ = std::min(colSel_, cols - 1);
}

QString FlexGrid::TextMatrix(int row, int col) const { return model_->Text(row, col); }

void FlexGrid::SetTextMatrix(int row, int col, const QString& text)
{
    // No model signal reaches the corner, so the corner button is asked to repaint when its text
    // changed.
    if (model_->SetText(row, col, text) && corner_ && row < model_->FixedRows() && col < model_->FixedCols())
        corner_->update();
}

void FlexGrid::MarkCell(int row, int col, const QString& note) { model_->SetMark(row, col, note); }

void FlexGrid::ClearMarks() { model_->ClearMarks(); }

bool FlexGrid::IsMarked(int row, int col) const { return model_->Mark(row, col) != nullptr; }

QString FlexGrid::MarkNote(int row, int col) const
{
    const QString* note = model_->Mark(row, col);
    return note ? *note : QString();
}

QModelIndex FlexGrid::IndexOf(int row, int col) const
{
    // Label cells give negative model coordinates, and so an invalid index.
    return model_->index(row - model_->FixedRows(), col - model_->FixedCols());
}

void FlexGrid::SetFixed(int rows, int cols)
{
    model_->SetFixed(rows, cols);
    horizontalHeader()->setVisible(model_->FixedRows() > 0);
    verticalHeader()->setVisible(model_->FixedCols() > 0);
}

// Nothing is painted before the event loop runs again; what matters is to announce
// each change once and to paint again only the cells that changed.
void FlexGrid::SetRedraw(bool on) { model_->SetRedraw(on); }

void FlexGrid::SelectionEndAt(const QModelIndex& index, bool extend)
{
    rowSel_ = index.row() + model_->FixedRows();
    colSel_ = index.column() + model_->FixedCols();
    if (!extend) {
        // Without extension, the active cell moves with the selection end and the tracked
        // selection becomes one cell.
        row_ = rowSel_;
        col_ = colSel_;
    }
}

void FlexGrid::SetSelection(int row, int col, int rowSel, int colSel)
{
    const QModelIndex active = IndexOf(row, col);
    if (active.isValid())
        selectionModel()->setCurrentIndex(active, QItemSelectionModel::NoUpdate);
    const QModelIndex from = IndexOf(std::min(row, rowSel), std::min(col, colSel));
    const QModelIndex to = IndexOf(std::max(row, rowSel), std::max(col, colSel));
    // A corner in the label area has no index, so the view's selection is cleared while the
    // requested cells are still recorded.
    if (from.isValid() && to.isValid())
        selectionModel()->select(QItemSelection(from, to), QItemSelectionModel::ClearAndSelect);
    else
        clearSelection();
    row_ = row;
    col_ = col;
    rowSel_ = rowSel;
    colSel_ = colSel;
}

int FlexGrid::RowsThatFit() const
{
    // Whole rows at the default height, at least one: a 400-pixel viewport with 17-pixel rows
    // gives 23.
    return std::max(1, viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()));
}

int FlexGrid::TopRow() const { return verticalScrollBar()->value() + model_->FixedRows(); }

bool FlexGrid::SetTopRow(int row)
{
    updateGeometries(); // rows added since the last layout count too
    const int first = row - model_->FixedRows();
    // A row beyond the scroll range is refused, and nothing scrolls.
    if (first < 0 || first > verticalScrollBar()->maximum())
        return false;
    verticalScrollBar()->setValue(first);
    return true;
}

void FlexGrid::SetColWidthTwips(int col, int twips) { SetColWidth(col, TwipsPx(twips)); }

void FlexGrid::SetColWidth(int col, int pixels)
{
    // The fixed column's width is the vertical header's. setFixedWidth sets both minimum and
    // maximum, so both are compared to skip a needless relayout.
    if (col < model_->FixedCols()) {
        if (verticalHeader()->width() != pixels || verticalHeader()->minimumWidth() != pixels)
            verticalHeader()->setFixedWidth(pixels);
        return;
    }
    // Setting only on change avoids a relayout when a column is fitted again to the same width.
    if (columnWidth(col - model_->FixedCols()) != pixels)
        setColumnWidth(col - model_->FixedCols(), pixels);
}

int FlexGrid::WidestText(int col) const
{
    // Item views draw a cell's text this far inside its edges; labels keep the
    // header margin on either side and have a border line.
    const int cellMargins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1)
                            + (showGrid() ? 1 : 0);
    const int labelMargins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader()) + 2;
    // The measurers are made on first use and dropped by changeEvent when the font or style
    // changes.
    if (!cellWidths_) {
        cellWidths_ = std::make_unique<TextWidths>(font());
        QFont labelFont = horizontalHeader()->font();
        labelFont.setBold(true); // the labels of the active cell are drawn bold
        labelWidths_ = std::make_unique<TextWidths>(labelFont);
    }
    int widest = 0;
    // Every row counts, the label row included. A text is measured as a label when its row or
    // column is fixed, and a grid with no rows gives 0.
    for (int r = 0; r < model_->Rows(); ++r) {
        const bool label = r < model_->FixedRows() || col < model_->FixedCols();
        widest = std::max(widest, label ? model_->TextWidth(r, col, *labelWidths_) + labelMargins
                                        : model_->TextWidth(r, col, *cellWidths_) + cellMargins);
    }
    return widest;
}

void FlexGrid::SetColAlignment(int col, Qt::Alignment alignment) { model_->SetAlignment(col, alignment); }

QRect FlexGrid::CellRect(int row, int col) const
{
    const int fixedRows = model_->FixedRows();
    const int fixedCols = model_->FixedCols();
    // The rectangles returned are in FlexGrid's own coordinates, so header and body rectangles are
    // moved out of their viewports.
    if (row < fixedRows && col < fixedCols)
        return corner_ ? corner_->geometry() : QRect();
    if (row < fixedRows) {
        const QHeaderView* header = horizontalHeader();
        const QRect section(header->sectionViewportPosition(col - fixedCols), 0, header->sectionSize(col - fixedCols),
                            header->height());
        return section.translated(header->viewport()->mapTo(this, QPoint(0, 0)));
    }
    if (col < fixedCols) {
        const QHeaderView* header = verticalHeader();
        const QRect section(0, header->sectionViewportPosition(row - fixedRows), header->width(),
                            header->sectionSize(row - fixedRows));
        return section.translated(header->viewport()->mapTo(this, QPoint(0, 0)));
    }
    return visualRect(IndexOf(row, col)).translated(viewport()->mapTo(this, QPoint(0, 0)));
}

void FlexGrid::selectAll()
{
    // The active cell goes to the first body cell, and the selection end to the last cell.
    QTableView::selectAll();
    row_ = model_->FixedRows();
    col_ = model_->FixedCols();
    rowSel_ = Rows() - 1;
    colSel_ = Cols() - 1;
}

void FlexGrid::mousePressEvent(QMouseEvent* event)
{
    // The base class handles the press first; a press outside every body cell leaves the active
    // cell and the selection end as they were.
    QTableView::mousePressEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    if (at.isValid())
        SelectionEndAt(at, event->modifiers() & Qt::ShiftModifier); // Shift+click extends from the active cell
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    // Dragging with the left button moves only the selection end.
    if ((event->buttons() & Qt::LeftButton) && at.isValid())
        SelectionEndAt(at, true);
}

void FlexGrid::PaintCorner(QWidget* corner) const
{
    QStyleOptionHeader option;
    option.initFrom(corner);
    // Drawn as a raised, enabled, lone header section carrying the text of cell (0, 0).
    option.state |= QStyle::State_Enabled | QStyle::State_Raised;
    option.rect = corner->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = model_->Text(0, 0);
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QPainter painter(corner);
    corner->style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Without both a fixed row and a fixed column, the corner keeps the view's own button
    // behaviour.
    if (watched != corner_ || model_->FixedRows() == 0 || model_->FixedCols() == 0)
        return QTableView::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint:
        PaintCorner(corner_);
        return true;
    // Presses are swallowed so the button does not select the whole table; a release inside the
    // button counts as a click on cell (0, 0).
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::MouseButtonRelease:
        if (corner_->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
            emit CellClicked(0, 0);
        return true;
    default:
        return QTableView::eventFilter(watched, event);
    }
}

void FlexGrid::changeEvent(QEvent* event)
{
    // Measured widths belong to the old font, so the cell widths and measurers are dropped and
    // rebuilt on the next WidestText.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        model_->ForgetWidths();
        cellWidths_.reset();
        labelWidths_.reset();
    }
    QTableView::changeEvent(event);
}

} // namespace platform
