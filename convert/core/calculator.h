#pragma once
// The pocket calculator behind the calculator window: the display text, the running
// result and the operator waiting for its second operand. Keys are values, not
// button captions.
#include <optional>
#include <string>

namespace convert {

enum class CalcOperator { None, Add, Subtract, Multiply, Divide, Equals };
enum class CalcInput { None, Number, Operator, ClearEntry };

// The buttons a key presses; Quit, TakeOver and Copy act on the window.
enum class CalcButton {
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Point, Add, Subtract, Multiply, Divide, Equals, Percent, ClearAll, ClearEntry, Round, TakeOver, Copy, Quit,
};

// The same letters in every language: "+" Add, "," or "." Point, "C" ClearAll, "E"
// ClearEntry, "R" Round, "U" TakeOver, ">" Copy, "A" Quit.
std::optional<CalcButton> ButtonOfKey(char key);

class CalculatorState {
public:
    // The opening steps, run again by C: a number handed over by the unit input
    // dialog (its first comma a point) becomes the display.
    explicit CalculatorState(std::string handedOver = {});

    const std::string& Readout() const { return readout_; }
    double Accumulator() const { return accumulator_; }
    bool DecimalEntered() const { return decimalEntered_; }
    int OperandCount() const { return operandCount_; }
    CalcInput LastInput() const { return lastInput_; }
    CalcOperator PendingOperator() const { return pendingOperator_; }

    void Digit(int digit);
    void Point();
    // False when the operator met a division by zero; the accumulator is kept.
    bool Operator(CalcOperator op);
    void Percent();
    void ClearEntry();
    void ClearAll();
    void Round();
    // What Copy puts on the clipboard: the display, its first comma a point.
    std::string CopyText() const;

    // Runs a button; false only for a division by zero. TakeOver, Copy and Quit
    // change nothing here.
    bool Press(CalcButton button);

private:
    void Open();

    std::string handedOver_;
    std::string readout_ = "0.";
    double accumulator_ = 0;
    double operand_ = 0;
    bool decimalEntered_ = false;
    int operandCount_ = 0;
    CalcInput lastInput_ = CalcInput::None;
    CalcOperator pendingOperator_ = CalcOperator::None;
};

} // namespace convert
