#pragma once
// The temperature converter: one temperature between Celsius, Fahrenheit, Kelvin,
// Rankine and Réaumur, with fixed formulas; it changes nothing but the clipboard.
#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

namespace convert {

class ConverterContext;

class TempCalcForm : public QDialog {
    Q_OBJECT
public:
    TempCalcForm(ConverterContext& context, QWidget* parent = nullptr);

    void CalculateClick();
    void CopyClick();
    QLineEdit* InputTextBox() const { return InputTextBox_; }
    QComboBox* UnitCombo(int index) const { return UnitCombo_.at(static_cast<std::size_t>(index)); }
    QString Output() const;
    QLabel* OutputLabel() const { return OutputLabel_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    ConverterContext& context_;
    QLineEdit* InputTextBox_ = nullptr;
    std::array<QComboBox*, 2> UnitCombo_{};
    QLabel* OutputLabel_ = nullptr;
};

} // namespace convert
