#pragma once
// A grid of text cells in the manner the converter's lists expect: a cell matrix, an
// active cell with a selection end that may lie above or left of it, a settable top
// row, column widths in twips, and optionally a first row and first column of labels
// that stay in view while the rest scrolls.
//
// Rows and columns are counted as the grid shows them, labels included: with labels,
// row 0 is the label row, column 0 the label column and (0, 0) the corner.
#include <QColor>
#include <QTableView>
#include <memory>

namespace platform {

class FlexGridModel;
class TextWidths;

class FlexGrid : public QTableView {
    Q_OBJECT
public:
    FlexGrid(int rows, int cols, QWidget* parent = nullptr);
    ~FlexGrid() override;

    int Rows() const;
    void SetRows(int rows);
    int Cols() const;
    void SetCols(int cols);

    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);

    // The cell where the selection started, and where it ends.
    int Row() const { return row_; }
    int Col() const { return col_; }
    int RowSel() const { return rowSel_; }
    int ColSel() const { return colSel_; }
    // Selects the range and makes (row, col) the active cell, scrolled into view.
    void SetSelection(int row, int col, int rowSel, int colSel);

    // The first row shown below the label row.
    int TopRow() const;
    // How many whole rows the grid shows at its present height.
    int RowsThatFit() const;
    // False when the grid cannot scroll that far.
    bool SetTopRow(int row);

    void SetColWidthTwips(int col, int twips);
    void SetColWidth(int col, int pixels);
    // The width column `col` needs to show its widest text whole, in pixels: the text
    // and the margins the style keeps around it in a cell or a label.
    int WidestText(int col) const;

    // 0 or 1 label rows and label columns; the grid keeps its texts.
    void SetFixed(int rows, int cols);
    // Repainting off while many cells change, on again at the end.
    void SetRedraw(bool on);
    void SetColAlignment(int col, Qt::Alignment alignment);

    // A cell set apart from the rest: drawn in the mark colours, `note` as its tool tip.
    // Marks stay where they are until cleared, whatever the cells' texts.
    void MarkCell(int row, int col, const QString& note);
    void ClearMarks();
    bool IsMarked(int row, int col) const;
    QString MarkNote(int row, int col) const;
    // Dark text on a light amber, readable whatever the palette.
    static QColor MarkBackground() { return QColor(255, 214, 120); }
    static QColor MarkText() { return QColor(Qt::black); }

    // Where cell (row, col) is drawn, in the grid's own coordinates.
    QRect CellRect(int row, int col) const;

    void selectAll() override;

signals:
    // A click on a cell, a label or the corner, in the grid's counting.
    void CellClicked(int row, int col);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QModelIndex IndexOf(int row, int col) const;
    void PaintCorner(QWidget* corner) const;
    void SelectionEndAt(const QModelIndex& index, bool extend);

    FlexGridModel* model_;
    mutable std::unique_ptr<TextWidths> cellWidths_;
    mutable std::unique_ptr<TextWidths> labelWidths_;
    QWidget* corner_ = nullptr;
    int row_ = 0;
    int col_ = 0;
    int rowSel_ = 0;
    int colSel_ = 0;
};

} // namespace platform
