#pragma once
// Every text of the converter's dialogs, in German, English and French, looked up by
// key: captions, and the messages with their titles. ANSI.
#include "convert/core/factor_check.h"
#include "convert/core/messages.h"

#include <string>

namespace convert {

enum class DialogText {
    // Unit database editor; its title is EditorTitle(name).
    EditorCorner, EditorAddUnit, EditorEditUnit, EditorDeleteUnit, EditorClose, EditorHelp,
    // Unit input dialog.
    InputTitleNew, InputTitleEdit, InputTitleFactor, InputUnitLabel, InputFactorLabel, InputPower2, InputPower3,
    InputCancel, InputCalculator, InputFromClipboard, InputLongName,
    // Calculator.
    CalculatorTitle, CalculatorResult, CalculatorTakeOver, CalculatorRound, CalculatorClipboard, CalculatorQuit,
    // Custom file management.
    CustomTitle, CustomAdd, CustomEdit, CustomDelete, CustomHelp, CustomClose, CustomNew, CustomExisting,
    CustomFrame, CustomNewPrompt, CustomNewPromptTitle, CustomEditPrompt, CustomEditPromptTitle,
    // Temperature converter.
    TempTitle, TempDegrees, TempCalculate, TempCopy, TempClose,
    // Password dialogs.
    PasswordDefineTitle, PasswordFirstPrompt, PasswordRepeatPrompt, PasswordEntryTitle, PasswordEntryPrompt,
    PasswordCancel, PasswordOK,
    Count
};

enum class DialogMessage {
    DeleteQuestion, DeleteInstruction, EditInstruction, UnitAdded, WrongRow, TableFull, NameWithQuote,
    NameWithLineBreak, CalculatorDivision, CustomInUse, CustomListFull, CustomOverwrite, CustomCannotRename,
    PasswordCharacters, PasswordMismatch, PasswordWrong, PasswordTooLong, FactorOutOfRange,
    Count
};

std::string Text(DialogText text, Language language);
MessageText Message(DialogMessage message, Language language);

// "Datenbank: Länge", "Length database", "Base des données: Longueur".
std::string EditorTitle(const std::string& name, Language language);

// What a marked cell of the editor says: "1 km = 1001 m, expected 1000 m", with the
// factor the reciprocal gives where only that one disagrees, the decimal separator
// as the grid shows numbers.
std::string DisagreementNote(const UnitTable& table, const FactorDisagreement& disagreement, char decimalSeparator,
                             Language language);

} // namespace convert
