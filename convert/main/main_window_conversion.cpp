// The conversion area: choosing categories and units, calculating compound
// conversions, and the result list with its clipboard commands.
#include "convert/core/captions.h"
#include "convert/core/categories.h"
#include "convert/core/conversion.h"
#include "convert/core/file_messages.h"
#include "convert/core/number_text.h"
#include "convert/core/result_csv.h"
#include "convert/core/working_area.h"
#include "convert/main/main_window.h"
#include "platform/core/atomic_file.h"
#include "platform/core/decimal_separator.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/flex_grid.h"
#include "platform/gui/text.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace convert {

// Reads the box's shown text rather than its chosen item, so a unit typed but not picked from the
// list still counts.
std::string MainWindow::UnitText(const QComboBox* box) const { return platform::ToAnsi(box->currentText()); }

// A file that is missing or damaged is said at once, not only at Calculate.
void MainWindow::TypeInClick(int j)
{
    // Made the current category before its table is filled from the file, since context_.Table()
    // and later reads go by it.
    context_.category = TypeStem(j);
    UnitTable& table = context_.Table();
    const UnitFileRead read = ReadUnitFile(table, context_.category, context_.WorkFolder());
    // Both boxes are emptied even when the read fails, so row j never keeps units of the category
    // chosen before.
    UnitIn(j)->clear();
    UnitOut(j)->clear();
    if (!read)
        ShowMessage(UnitFileMessage(context_.language, context_.category + kUnitFileExtension, read));
    // Table entries are 1-based and UnitCount is the last index: with UnitCount 3, names 1, 2 and
    // 3 become items 0, 1 and 2.
    for (int i = 1; i <= table.UnitCount; ++i) {
        const QString name = platform::FromAnsi(table.UnitNames[static_cast<std::size_t>(i)]);
        const QString longName = platform::FromAnsi(table.LongNames[static_cast<std::size_t>(i)]);
        // Stored as the item's Qt::UserRole data, which FoundUnits reads for ranking and for the
        // shown text.
        UnitIn(j)->addItem(name, longName); // what typing finds besides the name
        UnitOut(j)->addItem(name, longName);
    }
    // With the first unit chosen, the click handlers run as if it were picked; UnitOutClick runs
    // last, so Explain ends up on the output box.
    if (UnitIn(j)->count() > 0) {
        UnitIn(j)->setCurrentIndex(0);
        UnitOut(j)->setCurrentIndex(0);
        UnitInClick(j);
        UnitOutClick(j);
    }
    // A shown result is stale once a row's category changes.
    ValueOutLabel_->clear();
}

void MainWindow::UnitInChange(int j)
{
    // An empty input unit also clears and disables the row's output box; UnitInClick enables it
    // again.
    if (UnitIn(j)->currentText().isEmpty()) {
        UnitOut(j)->clear();
        UnitOut(j)->setEnabled(false);
    }
    // Drops the whole-text selection SetExplain made, so further typing does not replace
    // everything.
    UnitIn(j)->lineEdit()->deselect();
}

void MainWindow::SetExplain(const QComboBox* box, int j)
{
    // Remembers the unit and its row's category for ExplainClick, which uses them even if the
    // boxes change meanwhile.
    box->lineEdit()->selectAll();
    explainUnit_ = UnitText(box);
    explainStem_ = TypeStem(j);
    ExplainButton_->setEnabled(true);
}

void MainWindow::DeselectUnitBoxesExcept(const QComboBox* keep)
{
    // Only one of the eight unit boxes keeps a selection at a time.
    for (int i = 1; i <= 4; ++i)
        for (QComboBox* box : {UnitIn(i), UnitOut(i)})
            if (box != keep)
                box->lineEdit()->deselect();
}

void MainWindow::UnitInClick(int j)
{
    const bool hasUnit = !UnitIn(j)->currentText().isEmpty();
    if (hasUnit)
        UnitOut(j)->setEnabled(true);
    ValueOutLabel_->clear();
    // Explain is disabled first and enabled again by SetExplain only when the box holds text, so
    // an empty box never leaves Explain on an earlier unit.
    ExplainButton_->setEnabled(false);
    if (hasUnit)
        SetExplain(UnitIn(j), j);
    DeselectUnitBoxesExcept(UnitIn(j));
}

void MainWindow::UnitInGotFocus(int j)
{
    ExplainButton_->setEnabled(false);
    if (!UnitIn(j)->currentText().isEmpty())
        SetExplain(UnitIn(j), j);
    DeselectUnitBoxesExcept(UnitIn(j));
}

void MainWindow::UnitOutClick(int j)
{
    ValueOutLabel_->clear();
    // Differs from gaining focus only by clearing the result.
    UnitOutGotFocus(j);
}

void MainWindow::UnitOutGotFocus(int j)
{
    ExplainButton_->setEnabled(false);
    if (!UnitOut(j)->currentText().isEmpty())
        SetExplain(UnitOut(j), j);
    DeselectUnitBoxesExcept(UnitOut(j));
}

// A shown result belongs to the value it was computed from, so any edit clears it.
void MainWindow::ValueInChange() { ValueOutLabel_->clear(); }

// Each used row reads its category's file afresh. A row that cannot be resolved (no
// file, an unknown unit, no output unit) is reported and adds no row, instead of
// reading a factor from past the end of the table.
void MainWindow::CalculateClick()
{
    // Rows left out keep the value-initialized ConversionRow; only resolved rows are set to {true,
    // factor}.
    std::array<ConversionRow, kConversionRows> rows{};
    for (int j = 1; j <= 4; ++j) {
        const std::string input = UnitText(UnitIn(j));
        // A row with no input unit is skipped, not an error, whatever its output box holds.
        if (input.empty())
            continue;
        const std::string stem = TypeStem(j);
        const RowResolution row = ResolveRow(context_.Table(), context_.WorkFolder(), stem, input, UnitText(UnitOut(j)));
        // The first failing row, in order 1 to 4, stops the whole calculation with one message; no
        // result is shown and nothing is added to the list.
        switch (row.problem) {
        case RowResolution::Problem::None:
            // Row j goes to index j - 1.
            rows[static_cast<std::size_t>(j - 1)] = {true, row.factor};
            continue;
        case RowResolution::Problem::UnreadableFile:
            ShowMessage(UnitFileMessage(context_.language, row.fileName, row.read));
            return;
        case RowResolution::Problem::MissingOutputUnit:
            ShowMessage(MissingOutputUnitMessage(context_.language, j));
            return;
        case RowResolution::Problem::UnknownUnit:
            ShowMessage(UnknownUnitMessage(context_.language, row.unknownUnit,
                                           CategoryDisplayName(stem, context_.language)));
            return;
        }
    }
    const double value = TextToNumber(CommaToPoint(platform::ToAnsi(ValueInBox_->text())));
    const auto result = ConvertValue(value, rows);
    // An empty optional means the calculation failed; the result label and the list stay as they
    // are.
    if (!result) {
        ShowMessage(CalculationErrorMessage(context_.language));
        return;
    }
    ValueOutLabel_->setText(platform::FromAnsi(FormatNumber(*result, platform::DecimalSeparator())));
    // Called only after the label is set, because AppendResultRow copies the label's text into the
    // list.
    AppendResultRow();
}

void MainWindow::AppendResultRow()
{
    // Builds one side's compound unit text from its four boxes; empty boxes are passed as empty
    // strings.
    const auto expression = [this](const std::array<QComboBox*, 4>& boxes) {
        return platform::FromAnsi(UnitExpression(
            {UnitText(boxes[0]), UnitText(boxes[1]), UnitText(boxes[2]), UnitText(boxes[3])}));
    };
    // Five cells in this order; SaveResultListClick reads columns 0, 1, 3 and 4 and skips the "="
    // in column 2.
    const QStringList cells = {ValueInBox_->text(), expression(UnitIn_), QStringLiteral("="), ValueOutLabel_->text(),
                               expression(UnitOut_)};
    int row = 0;
    // The grid keeps one row while empty, so the first result fills row 0; each later one adds a
    // row, e.g. with 3 rows the next goes to row 3 and the grid grows to 4.
    if (listEmpty_) {
        listEmpty_ = false;
    } else {
        row = ResultList()->Rows();
        ResultList()->SetRows(row + 1);
    }
    for (int c = 0; c < cells.size(); ++c)
        ResultList()->SetTextMatrix(row, c, cells[c]);
    ResultList()->show();
    SaveResultList_->setEnabled(true);
    CopyMarkedButton_->show();
    ClearListButton_->show();
    ScrollToNewestResult();
}

// The grid may fit fewer rows than the list keeps in view; the newest row shows whole.
void MainWindow::ScrollToNewestResult()
{
    platform::FlexGrid* list = ResultList();
    // Steps upward from the computed top row until SetTopRow accepts one; if none down to 0 is
    // accepted, the view stays as it was.
    for (int top = ResultListTopRow(list->Rows(), list->RowsThatFit()); top >= 0; --top)
        if (list->SetTopRow(top))
            break;
}

void MainWindow::CopyClick() { platform::SetClipboardText(ValueOutLabel_->text()); }

void MainWindow::CopyMarkedClick()
{
    platform::FlexGrid* list = ResultList();
    // The marked block runs from the anchor cell (Row, Col) to (RowSel, ColSel); cells are read
    // through the callback.
    const std::string text = MarkedCellsText(list->Row(), list->Col(), list->RowSel(), list->ColSel(),
                                             [list](int r, int c) { return platform::ToAnsi(list->TextMatrix(r, c)); });
    platform::SetClipboardText(platform::FromAnsi(text));
}

// The rows as the list shows them, its "=" column left out.
void MainWindow::SaveResultListClick()
{
    // Nothing to save while the list holds only its placeholder row.
    if (listEmpty_)
        return;
    const Language language = context_.language;
    const auto file = platform::CurrentDialogs().SaveFileName(
        this, platform::FromAnsi(SaveResultListTitle(language)), QDir::home().filePath(QStringLiteral("results.csv")),
        QString::fromUtf8(CsvFileFilter(language)), QStringLiteral("csv"));
    // No file name chosen in the dialog: nothing is written.
    if (!file)
        return;
    platform::FlexGrid* list = ResultList();
    std::vector<ResultListRow> rows;
    // Every grid row is saved; with listEmpty_ false, row 0 holds a real result.
    for (int r = 0; r < list->Rows(); ++r) {
        const auto cell = [list, r](int c) { return platform::ToAnsi(list->TextMatrix(r, c)); };
        rows.push_back({cell(0), cell(1), cell(3), cell(4)});
    }
    // Built from UTF-16, not from the ANSI text used for cells, so the chosen name keeps its
    // characters.
    const std::filesystem::path path(file->toStdU16String());
    // The whole CSV replaces the file in one step; on failure the error is shown and nothing else
    // happens.
    if (const auto error = platform::ReplaceFileAtomically(path, ResultListCsv(rows, platform::DecimalSeparator())))
        context_.ShowWriteError(this, error);
}

void MainWindow::ClearListClick()
{
    // One row is kept, as AppendResultRow expects while listEmpty_ is set.
    ResultList()->SetRows(1);
    ResultList()->hide();
    CopyMarkedButton_->hide();
    ClearListButton_->hide();
    SaveResultList_->setEnabled(false);
    listEmpty_ = true;
}

void MainWindow::ClearInputs()
{
    for (int j = 1; j <= 4; ++j) {
        UnitIn(j)->setCurrentIndex(-1);
        UnitIn(j)->setEditText(QString());
        TypeIn(j)->setCurrentIndex(-1);
        UnitOut(j)->setEditText(QString());
    }
    // Every row's category and units are unchosen and the value goes back to 1.
    ValueInBox_->setText(QStringLiteral("1"));
    ValueOutLabel_->clear();
    ExplainButton_->setEnabled(false);
}

void MainWindow::ExplainClick()
{
    // Switches to the category the remembered unit came from, which may differ from the one read
    // last.
    context_.category = explainStem_;
    const std::string text = ExplainText(context_.Table(), context_.WorkFolder(), explainStem_, explainUnit_);
    platform::CurrentDialogs().MessageBox(this, QStringLiteral("Message"), platform::FromAnsi(text),
                                          platform::MessageIcon::Information, platform::MessageButtons::Ok);
    // The remembered unit is used once; Explain stays off until a unit box is clicked or focused
    // again.
    ExplainButton_->setEnabled(false);
    explainUnit_.clear();
    explainStem_.clear();
}

} // namespace convert
