/*
 * Checks the calculator's state machine through key sequences. Type turns each character into a
 * button with ButtonOfKey, presses it, and counts the presses the calculator refuses. A number
 * handed over at construction becomes the first operand. The state after each kind of input and
 * the key map are checked as well.
 */
#include "convert/core/calculator.h"

#include <gtest/gtest.h>

using namespace convert;

namespace {

// Presses the keys as typed: digits, ".", "+-*/=", "%", "C", "E", "R".
CalculatorState Type(const std::string& keys, std::string handedOver = {}, int* refusals = nullptr)
{
    CalculatorState calculator(std::move(handedOver));
    for (const char key : keys) {
        const auto button = ButtonOfKey(key);
        // Keys with no button are skipped, and a press counts as refused when Press returns false.
        if (button && !calculator.Press(*button) && refusals)
            ++*refusals;
    }
    return calculator;
}

} // namespace

TEST(Calculator, KeySequences)
{
    struct Case { const char* name; const char* keys; const char* handedOver; const char* readout; };
    // "200+10%" takes 10 percent of the accumulator, 20, which "=" then adds. After "5+3=C", 50%
    // of the kept 8 is 4.
    const Case cases[] = {
        {"sum", "5+3=", "", "8"},
        {"operator right after an operator", "5+3=*2=", "", "16"},
        {"percent of the accumulator", "200+10%=", "", "220"},
        {"leading zero stays on show", "05", "", "05"},
        {"point first", ".", "", "0."},
        {"second point ignored", "1.2.3", "", "1.23"},
        {"entry cleared then replaced", "5+9E3=", "", "8"},
        {"cleared entry loses the first operand", "5+E-1=", "", "-1"},
        {"C keeps the accumulator", "5+3=C50%", "", "4"},
        {"handed over with a comma", "", "1,5", "1.5"},
        {"handed over number is the first operand", "+1=", "1,5", "2.5"},
        {"C shows the handed over number again", "9C", "1,5", "1.5"},
        {"round", "3.14159R", "", " 3.14"},
        {"round half up", "2.675R", "", " 2.68"},
        {"round a negative", "3.14159*1=R", "", " 3.14"},
        {"round keeps the blank", ".5R", "", " .5"},
        {"small result in exponent form", "1/1000000000=", "", "1E-09"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Type(c.keys, c.handedOver).Readout(), c.readout) << c.name;

    // Each operator first applies the pending one, so 3.14159 × 0 is worked out at "-" and 0 - 1
    // gives -1.
    CalculatorState negative;
    for (const char* key : {"3", ".", "1", "4", "1", "5", "9"})
        negative.Press(*ButtonOfKey(key[0]));
    negative.Press(CalcButton::Multiply);
    negative.Press(CalcButton::Digit0);
    negative.Press(CalcButton::Subtract);
    negative.Press(CalcButton::Digit1);
    negative.Press(CalcButton::Equals);
    EXPECT_EQ(negative.Readout(), "-1");
}

TEST(Calculator, DivisionByZeroKeepsTheAccumulator)
{
    int refusals = 0;
    // Exactly one press is refused; the digits and the operator are all taken.
    const CalculatorState calculator = Type("7/0=", {}, &refusals);
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(calculator.Readout(), "7");
    EXPECT_EQ(calculator.Accumulator(), 7);
}

TEST(Calculator, StateAfterEachKind)
{
    CalculatorState calculator;
    EXPECT_EQ(calculator.Readout(), "0.");
    EXPECT_EQ(calculator.LastInput(), CalcInput::None);
    calculator.Press(CalcButton::Digit5);
    calculator.Press(CalcButton::Add);
    EXPECT_EQ(calculator.OperandCount(), 1);
    EXPECT_EQ(calculator.PendingOperator(), CalcOperator::Add);
    EXPECT_EQ(calculator.LastInput(), CalcInput::Operator);
    // A point right after an operator starts a new entry and marks it decimal.
    calculator.Press(CalcButton::Point);
    EXPECT_TRUE(calculator.DecimalEntered());
    // A typed comma acts as the point, and the copied text uses a point.
    EXPECT_EQ(Type("1,5").CopyText(), "1.5");
    EXPECT_EQ(ButtonOfKey('u'), CalcButton::TakeOver);
    EXPECT_EQ(ButtonOfKey('>'), CalcButton::Copy);
    EXPECT_EQ(ButtonOfKey('A'), CalcButton::Quit);
    EXPECT_EQ(ButtonOfKey('x'), std::nullopt);
}
