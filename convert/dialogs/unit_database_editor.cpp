#include "convert/dialogs/unit_database_editor.h"

#include "convert/core/categories.h"
#include "convert/core/dialog_texts.h"
#include "convert/core/factor_check.h"
#include "convert/core/file_messages.h"
#include "convert/core/number_text.h"
#include "convert/core/unit_matrix.h"
#include "convert/dialogs/converter_context.h"
#include "platform/core/decimal_separator.h"
#include "platform/core/file_errors.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/flex_grid.h"
#include "platform/gui/guard.h"
#include "platform/gui/help_key.h"
#include "platform/gui/scaling.h"
#include "platform/gui/text.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace convert {

using platform::TwipsPx;
using platform::TwipsRect;

namespace {

constexpr int kEditorHelpTopic = 3;
constexpr int kGridLeft = 120;        // twips
constexpr int kGridTop = 600;         // twips
constexpr int kColumnPadding = 40;    // twips beyond the widest text
constexpr int kBelowScreen = 850;     // twips the window is lower than the screen

std::size_t At(int index) { return static_cast<std::size_t>(index); }

// The hourglass for as long as a change takes.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

UnitDatabaseEditor::UnitDatabaseEditor(ConverterContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , context_(context)
    , stem_(context.category)
{
    const Language language = context.language;
    const auto text = [&context](DialogText key) { return context.TextOf(key); };
    setWindowTitle(platform::FromAnsi(EditorTitle(CategoryDisplayName(stem_, language), language)));
    QFont bold = platform::WindowFont(13);
    bold.setBold(true);
    setFont(bold);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(64, 64, 64));
    setPalette(grey);
    setAutoFillBackground(true);

    const auto button = [this](const QString& caption, int index) {
        auto* b = new QPushButton(caption, this);
        b->setGeometry(TwipsRect(120 + 2040 * index, 120, 1920, 375));
        b->setAutoDefault(false);
        return b;
    };
    AddUnit_ = button(text(DialogText::EditorAddUnit), 0);
    EditUnit_ = button(text(DialogText::EditorEditUnit), 1);
    DeleteUnit_ = button(text(DialogText::EditorDeleteUnit), 2);
    QPushButton* help = button(text(DialogText::EditorHelp), 3);
    QPushButton* close = button(text(DialogText::EditorClose), 4);
    connect(AddUnit_, &QPushButton::clicked, this, platform::Guarded([this] { AddUnitClick(); }));
    connect(EditUnit_, &QPushButton::clicked, this, platform::Guarded([this] { EditUnitClick(); }));
    connect(DeleteUnit_, &QPushButton::clicked, this, platform::Guarded([this] { DeleteUnitClick(); }));
    connect(help, &QPushButton::clicked, this, platform::Guarded([this] { context_.ShowHelp(kEditorHelpTopic); }));
    connect(close, &QPushButton::clicked, this, platform::Guarded([this] { CloseClick(); }));
    context_.InstallHelpKey(this, kEditorHelpTopic);

    grid_ = new platform::FlexGrid(2, 2, this);
    grid_->SetFixed(1, 1);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(grid_, &platform::FlexGrid::CellClicked, this, platform::Guarded([this](int r, int c) { GridClick(r, c); }));

    // As wide as the screen, somewhat lower, at its left edge, centred from top to bottom.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const int height = available.height() - TwipsPx(kBelowScreen);
    resize(available.width(), height);
    move(available.left(), available.top() + (available.height() - height) / 2);

    fileRead_ = ReadUnitFile(context_.Table(), stem_, context_.WorkFolder());
    newUnitIndex_ = 0;
}

bool UnitDatabaseEditor::CanEdit() const { return fileRead_ || fileRead_.problem == UnitFileProblem::Missing; }

std::string UnitDatabaseEditor::FileName() const { return stem_ + kUnitFileExtension; }

int UnitDatabaseEditor::UnitCount() const { return std::clamp<int>(context_.Table().UnitCount, 0, kMaxUnits); }

void UnitDatabaseEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    platform::RunGuarded([this] { Activate(); });
}

// A resize between the delete instruction and the click cancels the deletion.
void UnitDatabaseEditor::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    deleteMode_ = false;
    grid_->setGeometry(TwipsPx(kGridLeft), TwipsPx(kGridTop), width() - TwipsPx(kGridLeft) - TwipsPx(100),
                        height() - TwipsPx(kGridTop) - TwipsPx(400));
}

void UnitDatabaseEditor::ShowCell(int row, int col)
{
    grid_->SetTextMatrix(row, col,
                          platform::FromAnsi(FormatNumber(context_.Table().Factors[At(row)][At(col)],
                                                          platform::DecimalSeparator())));
}

void UnitDatabaseEditor::FitColumn(int col)
{
    const int width = grid_->WidestText(col) + TwipsPx(kColumnPadding);
    grid_->SetColWidth(col, width);
    context_.Table().ColumnWidths[At(col)] = static_cast<std::int16_t>(platform::PxTwips(width));
}

// Rebuilt whole (its cells reused), with repainting off until it is done.
void UnitDatabaseEditor::RedrawGrid()
{
    const UnitTable& table = context_.Table();
    const int n = UnitCount();
    grid_->SetRedraw(false);
    grid_->SetRows(std::max(n, 1) + 1);
    grid_->SetCols(std::max(n, 1) + 1);
    grid_->SetTextMatrix(0, 0, context_.TextOf(DialogText::EditorCorner));
    if (n == 0) // the grid keeps one empty row and column
        for (const auto& [r, c] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{1, 1}})
            grid_->SetTextMatrix(r, c, QString());
    for (int j = 1; j <= n; ++j)
        grid_->SetTextMatrix(0, j, platform::FromAnsi(table.ColumnNames[At(j)]));
    for (int i = 1; i <= n; ++i) {
        grid_->SetTextMatrix(i, 0, platform::FromAnsi("1 " + table.UnitNames[At(i)] + " ="));
        for (int j = 1; j <= n; ++j)
            ShowCell(i, j);
    }
    for (int c = 0; c <= n; ++c)
        FitColumn(c);
    grid_->SetRedraw(true);
    MarkDisagreements();
}

// Factors the others contradict, each with what it should be.
void UnitDatabaseEditor::MarkDisagreements()
{
    grid_->ClearMarks();
    const UnitTable& table = context_.Table();
    for (const FactorDisagreement& disagreement : CheckFactors(table))
        grid_->MarkCell(disagreement.from, disagreement.to,
                        platform::FromAnsi(DisagreementNote(table, disagreement, platform::DecimalSeparator(),
                                                            context_.language)));
}

// False when another program wrote the file since this editor read it: nothing was
// written, and the editor shows the file as it is now. Another failure leaves the
// editor going on with the table in memory.
bool UnitDatabaseEditor::Write()
{
    const UnitTable& table = context_.Table();
    const auto error = WriteUnitFile(table, stem_, context_.WorkFolder(), table.ColumnWidths, fileRead_.snapshot);
    if (error == platform::FileError::ChangedOnDisk) {
        context_.ShowMessage(this, FileChangedMessage(context_.language, FileName()));
        Reload();
        return false;
    }
    if (error)
        context_.ShowWriteError(this, error);
    return true;
}

void UnitDatabaseEditor::Reload()
{
    fileRead_ = ReadUnitFile(context_.Table(), stem_, context_.WorkFolder());
    newUnitIndex_ = 0;
    deleteMode_ = false;
    if (!CanEdit()) {
        context_.ShowMessage(this, EditorRefusesMessage(context_.language, FileName(), fileRead_));
        reject();
        return;
    }
    UpdateEditButtons();
    RedrawGrid();
    UpdateAddButton();
}

void UnitDatabaseEditor::UpdateAddButton() { AddUnit_->setEnabled(AllFactorsKnown(context_.Table())); }

// The input dialog does the job; the activation that follows finishes it.
void UnitDatabaseEditor::RunInputDialog(UnitInputJob job, int unit, const QString& factorText)
{
    pendingAction_ = static_cast<int>(job);
    // Being modal keeps the editor from input; disabling the editor would disable
    // the dialog too, as its child.
    UnitInputForm input(context_, job, unit, factorText, this);
    const bool confirmed = platform::CurrentDialogs().ShowModal(input) == QDialog::Accepted;
    inputText_ = confirmed && (job == UnitInputJob::NewUnit || job == UnitInputJob::Factor) ? input.InputText() : QString();
    if (confirmed)
        newUnitIndex_ = 0;
    Activate();
}

// With exactly one unit both keep their state.
void UnitDatabaseEditor::UpdateEditButtons()
{
    const int n = UnitCount();
    if (n <= 0) {
        EditUnit_->setEnabled(false);
        DeleteUnit_->setEnabled(false);
    } else if (n > 1) {
        EditUnit_->setEnabled(true);
        DeleteUnit_->setEnabled(true);
    }
}

void UnitDatabaseEditor::Activate()
{
    UpdateEditButtons();
    BusyCursor busy;
    switch (pendingAction_) {
    case 0:
        RedrawGrid();
        break;
    case static_cast<int>(UnitInputJob::NewUnit):
        if (!FinishAdd())
            return; // a cancelled add ends here, as does one the file refused
        break;
    case static_cast<int>(UnitInputJob::EditFromRow):
    case static_cast<int>(UnitInputJob::EditFromColumn):
        SortUnits(context_.Table());
        RedrawGrid();
        if (!Write())
            return;
        break;
    case static_cast<int>(UnitInputJob::Factor):
        FinishFactor();
        break;
    }
    UpdateAddButton();
}

// The table is sorted and written even after a cancel; a new unit among others then
// waits for its first factor.
bool UnitDatabaseEditor::FinishAdd()
{
    UnitTable& table = context_.Table();
    const int n = UnitCount();
    for (const int i : {1, 2, n})
        if (i >= 1 && i <= n)
            table.Factors[At(i)][At(i)] = 1;
    SortUnits(table);
    RedrawGrid();
    if (!Write() || inputText_.isEmpty())
        return false;
    if (UnitCount() >= 2) {
        context_.ShowMessage(this, Message(DialogMessage::UnitAdded, context_.language), true);
        AddUnit_->setEnabled(false);
        newUnitIndex_ = LastUnitNamed(table, platform::ToAnsi(inputText_));
    }
    return true;
}

void UnitDatabaseEditor::FinishFactor()
{
    if (inputText_.isEmpty())
        return;
    UnitTable& table = context_.Table();
    table.Factors[At(factorRow_)][At(factorColumn_)] = TextToNumber(CommaToPoint(platform::ToAnsi(inputText_)));
    FillFromFactor(table, factorRow_, factorColumn_);
    RedrawGrid();
    if (!Write())
        return;
    grid_->setFocus();
    grid_->SetSelection(factorRow_, factorColumn_, factorRow_, factorColumn_);
}

// A full table has no room: said before the dialog asks for a name.
void UnitDatabaseEditor::AddUnitClick()
{
    if (UnitCount() >= kMaxUnits) {
        context_.ShowMessage(this, Message(DialogMessage::TableFull, context_.language));
        return;
    }
    RunInputDialog(UnitInputJob::NewUnit, 0);
}

void UnitDatabaseEditor::EditUnitClick() { context_.ShowMessage(this, Message(DialogMessage::EditInstruction, context_.language), true); }

void UnitDatabaseEditor::DeleteUnitClick()
{
    const auto ask = [this](DialogMessage message, platform::MessageIcon icon) {
        const MessageText m = Message(message, context_.language);
        return platform::CurrentDialogs().MessageBox(this, platform::FromAnsi(m.title), platform::FromAnsi(m.text), icon,
                                                     platform::MessageButtons::OkCancel) == platform::MessageResult::Ok;
    };
    if (!ask(DialogMessage::DeleteQuestion, platform::MessageIcon::Question))
        return;
    if (!ask(DialogMessage::DeleteInstruction, platform::MessageIcon::Information))
        return;
    deleteMode_ = true;
}

void UnitDatabaseEditor::CloseClick()
{
    pendingAction_ = 0;
    deleteMode_ = false;
    accept();
}

void UnitDatabaseEditor::Delete(int k)
{
    BusyCursor busy;
    RemoveUnit(context_.Table(), k);
    if (!Write())
        return;
    RedrawGrid();
    newUnitIndex_ = 0;
    deleteMode_ = false;
    UpdateAddButton();
}

// The corner does nothing; a row or column label edits (or deletes) its unit; a factor
// cell asks for a factor, in the new unit's row only while one waits. With one unit its
// one cell counts as its row label.
void UnitDatabaseEditor::GridClick(int row, int col)
{
    const int n = UnitCount();
    if ((row == 0 && col == 0) || row > n || col > n)
        return;
    const bool rowLabel = col == 0 || (n == 1 && row == 1 && col == 1);
    const bool columnLabel = row == 0;
    if (rowLabel || columnLabel) {
        const int k = rowLabel ? row : col;
        if (deleteMode_)
            Delete(k);
        else
            RunInputDialog(rowLabel ? UnitInputJob::EditFromRow : UnitInputJob::EditFromColumn, k);
        return;
    }
    if (newUnitIndex_ != 0 && row != newUnitIndex_) {
        context_.ShowMessage(this, Message(DialogMessage::WrongRow, context_.language));
        return;
    }
    deleteMode_ = false;
    factorRow_ = row;
    factorColumn_ = col;
    grid_->SetSelection(row, col, row, col);
    std::string text = FormatFactor(context_.Table().Factors[At(row)][At(col)]).substr(1);
    if (text == "0")
        text.clear();
    RunInputDialog(UnitInputJob::Factor, 0, platform::FromAnsi(text));
}


} // namespace convert
