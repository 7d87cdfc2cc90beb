#pragma once
// A grid of text cells in the manner the converter's lists expect: a cell matrix, an
// active cell with a selection end that may lie above or left of it, a settable top
// row, and column widths in twips.
#include <QTableWidget>

namespace platform {

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    FlexGrid(int rows, int cols, QWidget* parent = nullptr);

    int Rows() const { return rowCount(); }
    void SetRows(int rows);
    int Cols() const { return columnCount(); }
    void SetCols(int cols);

    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);

    // The cell where the selection started, and where it ends.
    int Row() const { return row_; }
    int Col() const { return col_; }
    int RowSel() const { return rowSel_; }
    int ColSel() const { return colSel_; }
    void SetSelection(int row, int col, int rowSel, int colSel);

    int TopRow() const;
    // How many whole rows the grid shows at its present height.
    int RowsThatFit() const;
    // False when the grid cannot scroll that far.
    bool SetTopRow(int row);

    void SetColWidthTwips(int col, int twips);
    // What a column needs beyond its text: the margins the style keeps on either side
    // of a cell's text and the grid line.
    int CellTextMargins() const;
    // The first `rows` rows and `cols` columns are labels, shaded as buttons.
    void SetFixed(int rows, int cols);
    // Repainting off while many cells change, on again at the end.
    void SetRedraw(bool on);
    void SetColAlignment(int col, Qt::Alignment alignment);

    void selectAll() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int row_ = 0;
    int col_ = 0;
    int rowSel_ = 0;
    int colSel_ = 0;
    void ShadeFixed(QTableWidgetItem* cell, int row, int col) const;

    std::vector<Qt::Alignment> alignments_;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
};

} // namespace platform
