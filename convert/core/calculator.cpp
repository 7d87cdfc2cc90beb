/*
 * A four-function pocket calculator kept as plain state. ButtonOfKey maps a key to a button, Press
 * runs it, and the methods edit the display text, the accumulator and the operator waiting for its
 * second operand. Each operator press folds the displayed number into the accumulator with the
 * pending operator, so results build left to right without precedence.
 */
#include "convert/core/calculator.h"

#include "convert/core/number_text.h"
#include "convert/core/unit_table.h"

#include <cmath>

namespace convert {
namespace {

// The plain notation of the data files without the blank in front of positives.
std::string Plain(double value)
{
    std::string text = FormatFactor(value);
    if (!text.empty() && text[0] == ' ')
        text.erase(0, 1);
    return text;
}

} // namespace

std::optional<CalcButton> ButtonOfKey(char key)
{
    // Digit0 to Digit9 are the first ten enumerators, so '7' - '0' gives 7, which is Digit7.
    if (key >= '0' && key <= '9')
        return static_cast<CalcButton>(key - '0');
    switch (key) {
    case '+': return CalcButton::Add;
    case '-': return CalcButton::Subtract;
    case '*': return CalcButton::Multiply;
    case '/': return CalcButton::Divide;
    case '=': return CalcButton::Equals;
    case ',':
    case '.': return CalcButton::Point;
    case 'C':
    case 'c': return CalcButton::ClearAll;
    case 'E':
    case 'e': return CalcButton::ClearEntry;
    case '%': return CalcButton::Percent;
    case 'R':
    case 'r': return CalcButton::Round;
    case 'U':
    case 'u': return CalcButton::TakeOver;
    case '>': return CalcButton::Copy;
    case 'A':
    case 'a': return CalcButton::Quit;
    default: return std::nullopt;
    }
}

CalculatorState::CalculatorState(std::string handedOver)
    : handedOver_(std::move(handedOver))
{
    Open();
}

void CalculatorState::Open()
{
    decimalEntered_ = false;
    operandCount_ = 0;
    lastInput_ = CalcInput::None;
    pendingOperator_ = CalcOperator::None;
    if (!handedOver_.empty()) {
        readout_ = CommaToPoint(handedOver_);
        // Marking the handed-over number as typed input lets the next digit extend it and lets an
        // operator take it as the first operand.
        lastInput_ = CalcInput::Number;
    }
}

void CalculatorState::Digit(int digit)
{
    // The first digit after anything but a digit replaces the display: from "0.", pressing 5 then
    // 2 shows "52".
    if (lastInput_ != CalcInput::Number) {
        readout_.clear();
        decimalEntered_ = false;
    }
    readout_ += static_cast<char>('0' + digit);
    lastInput_ = CalcInput::Number;
}

void CalculatorState::Point()
{
    // After an operator or a clear, a point starts the new number "0."; a second point in the same
    // number adds nothing.
    if (lastInput_ != CalcInput::Number)
        readout_ = "0.";
    else if (!decimalEntered_)
        readout_ += '.';
    decimalEntered_ = true;
    lastInput_ = CalcInput::Number;
}

bool CalculatorState::Operator(CalcOperator op)
{
    bool divided = true;
    // Only a number typed since the last operator counts, so two operators in a row just replace
    // the pending one.
    if (lastInput_ == CalcInput::Number)
        ++operandCount_;
    // For 7 + 3 *: "+" makes the count 1 and the accumulator 7; "*" makes it 2, applies Add to get
    // 10, shows "10" and sets the count back to 1 with Multiply pending.
    if (operandCount_ == 1) {
        accumulator_ = TextToNumber(readout_);
    } else if (operandCount_ == 2) {
        operand_ = TextToNumber(readout_);
        switch (pendingOperator_) {
        case CalcOperator::Add: accumulator_ += operand_; break;
        case CalcOperator::Subtract: accumulator_ -= operand_; break;
        case CalcOperator::Multiply: accumulator_ *= operand_; break;
        case CalcOperator::Divide:
            if (operand_ == 0)
                divided = false;
            else
                accumulator_ /= operand_;
            break;
        // With Equals pending, a number typed after "=" becomes the new accumulator, which starts
        // a fresh calculation.
        case CalcOperator::Equals: accumulator_ = operand_; break;
        case CalcOperator::None: break;
        }
        // Also runs after a division by zero, which shows the kept accumulator.
        readout_ = Plain(accumulator_);
        operandCount_ = 1;
    }
    lastInput_ = CalcInput::Operator;
    pendingOperator_ = op;
    return divided;
}

// The percentage is taken of the accumulator: 200 + 15 % shows "30", and because the last input is
// still a number, a following = gives 230.
void CalculatorState::Percent() { readout_ = Plain(accumulator_ * TextToNumber(readout_) / 100); }

void CalculatorState::ClearEntry()
{
    readout_ = "0.";
    decimalEntered_ = false;
    lastInput_ = CalcInput::ClearEntry;
}

void CalculatorState::ClearAll()
{
    readout_ = "0.";
    Open();
}

// Two decimals, halves up; the blank in front of a positive result stays.
void CalculatorState::Round()
{
    // Adding 0.005 before scaling gives floor(100x + 0.5): 1.236 gives 124.1, floored to 124 and
    // shown as 1.24, while -1.234 gives -1.23.
    readout_ = FormatFactor(std::floor(100 * (TextToNumber(readout_) + 0.005)) / 100);
}

std::string CalculatorState::CopyText() const { return CommaToPoint(readout_); }

bool CalculatorState::Press(CalcButton button)
{
    // False comes from the press that resolves a pending division, so 5 / 0 = returns false on
    // "=", not on "/".
    switch (button) {
    case CalcButton::Point: Point(); break;
    case CalcButton::Add: return Operator(CalcOperator::Add);
    case CalcButton::Subtract: return Operator(CalcOperator::Subtract);
    case CalcButton::Multiply: return Operator(CalcOperator::Multiply);
    case CalcButton::Divide: return Operator(CalcOperator::Divide);
    case CalcButton::Equals: return Operator(CalcOperator::Equals);
    case CalcButton::Percent: Percent(); break;
    case CalcButton::ClearAll: ClearAll(); break;
    case CalcButton::ClearEntry: ClearEntry(); break;
    case CalcButton::Round: Round(); break;
    case CalcButton::TakeOver:
    case CalcButton::Copy:
    case CalcButton::Quit: break;
    // Any button not matched above is a digit, whose enum value is the digit itself.
    default: Digit(static_cast<int>(button)); break;
    }
    return true;
}

} // namespace convert
