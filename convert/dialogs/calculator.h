#pragma once
// The pocket calculator that helps to work out a factor: opened from the unit input
// dialog with the number typed there; "take over" hands its result back.
#include "convert/core/calculator.h"

#include <QDialog>
#include <map>

class QLabel;
class QPushButton;

namespace convert {

class ConverterContext;

class Calculator : public QDialog {
    Q_OBJECT
public:
    // `handedOver` is the caller's text, shown to start with.
    Calculator(ConverterContext& context, const QString& handedOver, QWidget* parent = nullptr);

    // Runs a button as its click would.
    void Press(CalcButton button);
    QString Readout() const;
    // The display when the user took it over; empty when the calculator was left.
    const QString& TakenOver() const { return takenOver_; }
    QPushButton* Button(CalcButton button) const { return buttons_.at(button); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowReadout();

    ConverterContext& context_;
    CalculatorState state_;
    QLabel* Readout_ = nullptr;
    std::map<CalcButton, QPushButton*> buttons_;
    QString takenOver_;
};

} // namespace convert
