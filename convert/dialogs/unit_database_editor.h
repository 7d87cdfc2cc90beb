#pragma once
// The unit database editor: one unit data file as a grid of factors, where units are
// added, renamed and deleted and factors typed. Every change completes the matrix and
// is written to the file at once; there is no undo. Factors that disagree with the
// others are marked, with the factor they should be.
#include "convert/core/unit_file_read.h"
#include "convert/dialogs/unit_input_form.h"

#include <QDialog>
#include <string>

class QPushButton;

namespace platform {
class FlexGrid;
}

namespace convert {

class ConverterContext;

class UnitDatabaseEditor : public QDialog {
    Q_OBJECT
public:
    // Reads the data file of context.category. A file it cannot read whole must not be
    // edited (CanEdit), since the first save would write over what it did not show; a
    // missing one starts empty, as a new custom file does.
    UnitDatabaseEditor(ConverterContext& context, QWidget* parent = nullptr);
    bool CanEdit() const;
    const UnitFileRead& FileRead() const { return fileRead_; }
    std::string FileName() const;

    // Handlers of the buttons and the grid.
    void AddUnitClick();
    void EditUnitClick();
    void DeleteUnitClick();
    void CloseClick();
    void GridClick(int row, int col);
    void RedrawGrid();

    platform::FlexGrid* Grid() const { return grid_; }
    QPushButton* AddUnitButton() const { return AddUnit_; }
    QPushButton* EditUnitButton() const { return EditUnit_; }
    QPushButton* DeleteUnitButton() const { return DeleteUnit_; }
    bool DeleteMode() const { return deleteMode_; }
    int NewUnitIndex() const { return newUnitIndex_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RunInputDialog(UnitInputJob job, int unit, const QString& factorText = {});
    void Activate();
    bool FinishAdd();
    void FinishFactor();
    void Delete(int k);
    void ShowCell(int row, int col);
    void MarkDisagreements();
    void FitColumn(int col);
    void UpdateAddButton();
    void UpdateEditButtons();
    bool Write();
    void Reload();
    int UnitCount() const;

    ConverterContext& context_;
    std::string stem_;
    UnitFileRead fileRead_; // its snapshot: what the file holds as far as this editor knows
    platform::FlexGrid* grid_ = nullptr;
    QPushButton* AddUnit_ = nullptr;
    QPushButton* EditUnit_ = nullptr;
    QPushButton* DeleteUnit_ = nullptr;

    int pendingAction_ = 0; // 0 nothing, else the UnitInputJob the next activation finishes
    int newUnitIndex_ = 0;  // the unit added last, while it waits for its first factor
    bool deleteMode_ = false;
    int factorRow_ = 0;
    int factorColumn_ = 0;
    QString inputText_;          // what the input dialog handed over; empty after a cancel
    bool shown_ = false;
};

} // namespace convert
