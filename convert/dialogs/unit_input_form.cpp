/*
 * Builds the dialog through which the unit database editor asks for one text: a new unit's name, a
 * new name for an existing unit, or a factor. The constructor lays out the widgets for the job and
 * fills the fields from the unit table when editing. Confirm checks the text first, then for the
 * name jobs changes the table through AddaUnit or EditaUnit before accepting. A factor is only
 * left in the field for the caller to read through InputText. The event filter and InsertCharacter
 * share the kept selection, so a character button can replace text that was selected before the
 * button took the focus.
 */
#include "convert/dialogs/unit_input_form.h"

#include "convert/core/dialog_texts.h"
#include "convert/core/number_text.h"
#include "convert/core/unit_matrix.h"
#include "convert/dialogs/calculator.h"
#include "convert/dialogs/converter_context.h"
#include "platform/gui/application.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/guard.h"
#include "platform/gui/scaling.h"
#include "platform/gui/text.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace convert {

using platform::TwipsPx;
using platform::TwipsRect;

namespace {

constexpr int kClientWidth = 3840;   // twips
// The name field ends at 2640 + 285 = 2925 twips, so the short height of 3045 hides the long-name
// label and box. They still exist, just outside the fixed client area.
constexpr int kFullHeight = 3870;    // twips, the long-name row included
constexpr int kShortHeight = 3045;   // twips, cut off above the long-name row
constexpr QChar kSquared(0xB2);
constexpr QChar kCubed(0xB3);
constexpr QChar kMicro(0xB5);
constexpr int kEditorHelpTopic = 3; // the dialog is part of the editor

} // namespace

UnitInputForm::UnitInputForm(ConverterContext& context, UnitInputJob job, int unit, const QString& factorText,
                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , context_(context)
    , job_(job)
    , unit_(unit)
{
    const Language language = context.language;
    const auto text = [&context](DialogText key) { return context.TextOf(key); };
    // The title depends on the job: the factor job, either edit job, or otherwise the new-unit
    // job.
    const bool factor = job == UnitInputJob::Factor;
    const bool edit = job == UnitInputJob::EditFromRow || job == UnitInputJob::EditFromColumn;
    setWindowTitle(text(factor ? DialogText::InputTitleFactor
                               : edit ? DialogText::InputTitleEdit : DialogText::InputTitleNew));
    setFont(platform::WindowFont(13));

    auto* label = new QLabel(text(factor ? DialogText::InputFactorLabel : DialogText::InputUnitLabel), this);
    label->setGeometry(TwipsRect(240, 240, 1335, 480));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const auto button = [this](const QString& caption, const QRect& geometry) {
        auto* b = new QPushButton(caption, this);
        b->setGeometry(geometry);
        b->setAutoDefault(false);
        return b;
    };
    OKButton_ = button(QStringLiteral("OK"), TwipsRect(2640, 120, 975, 375));
    QPushButton* cancel = button(text(DialogText::InputCancel), TwipsRect(2400, 600, 1215, 375));
    // OK goes through Confirm, which can refuse and keep the dialog open; Cancel rejects at once
    // and changes nothing.
    connect(OKButton_, &QPushButton::clicked, this, platform::Guarded([this] { Confirm(); }));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    InputBox_ = new QLineEdit(this);
    InputBox_->setGeometry(TwipsRect(240, 2640, 3375, 285));
    auto* longLabel = new QLabel(text(DialogText::InputLongName), this);
    longLabel->setGeometry(TwipsRect(240, 3240, 2295, 255));
    LongNameBox_ = new QLineEdit(this);
    LongNameBox_->setGeometry(TwipsRect(240, 3480, 3375, 285));
    // Only the name field is watched, so only its selection is kept; the character buttons always
    // write into this field.
    InputBox_->installEventFilter(this);
    // Enter in either field confirms.
    connect(InputBox_, &QLineEdit::returnPressed, OKButton_, &QPushButton::click);
    // The buttons are not auto-default, so without these connections Enter would do nothing. Enter
    // runs the same checks as OK.
    connect(LongNameBox_, &QLineEdit::returnPressed, OKButton_, &QPushButton::click);

    // Names no longer than the file takes back; typing stops at the limit.
    if (!factor)
        InputBox_->setMaxLength(static_cast<int>(kMaxUnitNameLength));
    // The long-name limit is set for every job, the factor job included, where the row is cut off.
    LongNameBox_->setMaxLength(static_cast<int>(kMaxLongNameLength));
    // Only the factor job gets the calculator and clipboard buttons and starts with factorText;
    // the character buttons stay null.
    if (factor) {
        QPushButton* calculator = button(text(DialogText::InputCalculator), TwipsRect(2040, 1320, 1575, 375));
        QPushButton* clipboard = button(text(DialogText::InputFromClipboard), TwipsRect(1440, 2040, 2175, 375));
        connect(calculator, &QPushButton::clicked, this, platform::Guarded([this] { OpenCalculator(); }));
        connect(clipboard, &QPushButton::clicked, this, platform::Guarded([this] { FromClipboard(); }));
        InputBox_->setText(factorText);
    } else {
        Hoch3Button_ = button(text(DialogText::InputPower3), TwipsRect(240, 1560, 1935, 375));
        Hoch2Button_ = button(text(DialogText::InputPower2), TwipsRect(240, 2040, 1935, 375));
        MicroButton_ = button(QString(kMicro), TwipsRect(2400, 2040, 615, 375));
        connect(Hoch2Button_, &QPushButton::clicked, this, platform::Guarded([this] { InsertCharacter(kSquared); }));
        connect(Hoch3Button_, &QPushButton::clicked, this, platform::Guarded([this] { InsertCharacter(kCubed); }));
        connect(MicroButton_, &QPushButton::clicked, this, platform::Guarded([this] { InsertCharacter(kMicro); }));
    }
    if (edit) {
        const UnitTable& table = context.Table();
        // `unit` indexes UnitNames and LongNames directly, so it must be a valid index into the
        // table when editing.
        InputBox_->setText(platform::FromAnsi(table.UnitNames[static_cast<std::size_t>(unit)]));
        LongNameBox_->setText(platform::FromAnsi(table.LongNames[static_cast<std::size_t>(unit)]));
    }
    // The long-name row: when editing, and for a new unit in English only.
    const bool longName = edit || (job == UnitInputJob::NewUnit && language == Language::English);
    setFixedSize(TwipsPx(kClientWidth), TwipsPx(longName ? kFullHeight : kShortHeight));
    context_.InstallHelpKey(this, kEditorHelpTopic);
    platform::CenterOnScreen(*this);
    InputBox_->setFocus();
}

QString UnitInputForm::InputText() const { return InputBox_->text(); }

// A button that takes the focus takes the field's selection with it; it is kept here.
bool UnitInputForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == InputBox_ && event->type() == QEvent::FocusOut) {
        // The length is recorded even without a selection, but start -1 makes InsertCharacter
        // ignore it.
        keptSelectionStart_ = InputBox_->hasSelectedText() ? InputBox_->selectionStart() : -1;
        keptSelectionLength_ = static_cast<int>(InputBox_->selectedText().size());
    } else if (watched == InputBox_ && event->type() == QEvent::FocusIn) {
        // Once the field has the focus back, its own selection is live again and the kept one must
        // not be used.
        keptSelectionStart_ = -1;
    }
    return QDialog::eventFilter(watched, event);
}

// Over the selection if there is one, else at the end, never at the caret.
void UnitInputForm::InsertCharacter(QChar character)
{
    QString text = InputBox_->text();
    // Example: in "km2" with "2" selected (start 2, length 1), pressing the squared button takes
    // the focus. The range kept on focus-out is then replaced, giving "km²".
    const int start = InputBox_->hasSelectedText() ? InputBox_->selectionStart() : keptSelectionStart_;
    const int length = InputBox_->hasSelectedText() ? static_cast<int>(InputBox_->selectedText().size()) : keptSelectionLength_;
    // A kept range that no longer fits the text, or start -1, falls back to appending.
    if (start >= 0 && start + length <= text.size())
        text.replace(start, length, character);
    else
        text.append(character);
    // The kept range is reset so the same range is not replaced a second time.
    keptSelectionStart_ = -1;
    InputBox_->setText(text);
    InputBox_->setCursorPosition(text.size());
    InputBox_->setFocus();
}

// The clipboard replaces the whole field unchecked; the check waits for Confirm.
void UnitInputForm::FromClipboard() { InputBox_->setText(platform::ClipboardText()); }

void UnitInputForm::OpenCalculator()
{
    // The calculator starts from the field's text and writes back only when it is accepted.
    Calculator calculator(context_, InputBox_->text(), this);
    if (platform::CurrentDialogs().ShowModal(calculator) == QDialog::Accepted)
        InputBox_->setText(calculator.TakenOver());
}

// A name the data file could not give back is refused here, with the reason.
bool UnitInputForm::NameCanBeStored(const QString& name)
{
    // The name and the long name are checked in turn. The first problem shows its message and
    // stops: a quote gets one message, any other problem the line-break message.
    for (const std::string& text : {platform::ToAnsi(name), platform::ToAnsi(LongNameBox_->text())}) {
        const UnitNameProblem problem = CheckUnitName(text);
        if (problem == UnitNameProblem::None)
            continue;
        context_.ShowMessage(this, Message(problem == UnitNameProblem::Quote ? DialogMessage::NameWithQuote
                                                                              : DialogMessage::NameWithLineBreak,
                                           context_.language));
        return false;
    }
    return true;
}

// A factor whose reciprocal is no finite number would empty its row and column: the
// editor stores the reciprocal too.
bool UnitInputForm::FactorCanBeStored(const QString& text)
{
    // The text goes through CommaToPoint and TextToNumber, the same path the editor's FinishFactor
    // uses to store it, so the value checked is the value that gets stored.
    if (IsStorableFactor(TextToNumber(CommaToPoint(platform::ToAnsi(text)))))
        return true;
    context_.ShowMessage(this, Message(DialogMessage::FactorOutOfRange, context_.language));
    // The focus goes back to the field so the factor can be corrected at once.
    InputBox_->setFocus();
    return false;
}

void UnitInputForm::Confirm()
{
    if (job_ != UnitInputJob::Factor && !NameCanBeStored(InputBox_->text()))
        return;
    if (job_ == UnitInputJob::Factor && !FactorCanBeStored(InputBox_->text()))
        return;
    // The dialog is accepted even when AddaUnit or EditaUnit returns early on an empty name. The
    // editor then receives empty text and ends an add as it does after a cancel.
    if (job_ == UnitInputJob::NewUnit)
        AddaUnit();
    else if (job_ != UnitInputJob::Factor)
        EditaUnit();
    accept();
}

// An empty name changes nothing.
void UnitInputForm::AddaUnit()
{
    const std::string name = platform::ToAnsi(InputBox_->text());
    if (name.empty())
        return;
    // resetInputs is an optional callback, called only when set and before the table changes.
    if (context_.resetInputs)
        context_.resetInputs(); // the main window's unit lists no longer match
    // When AppendUnit reports no room, the full-table message is shown, yet Confirm still accepts
    // the dialog.
    if (!AppendUnit(context_.Table(), name, platform::ToAnsi(LongNameBox_->text())))
        context_.ShowMessage(this, Message(DialogMessage::TableFull, context_.language));
}

void UnitInputForm::EditaUnit()
{
    const std::string name = platform::ToAnsi(InputBox_->text());
    if (name.empty())
        return;
    if (context_.resetInputs)
        context_.resetInputs();
    // The long name is taken as typed and may be empty; the unit to rename is the one given to the
    // constructor.
    RenameUnit(context_.Table(), unit_, name, platform::ToAnsi(LongNameBox_->text()));
}

} // namespace convert
