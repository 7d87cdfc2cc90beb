#pragma once
// The small dialog through which the unit database editor asks for one text: the name
// of a new unit, a unit's new name, or a factor. For names it changes the unit table
// itself when the user confirms; a factor it hands back.
#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace convert {

class ConverterContext;

// The editor's jobs, as its pending action counts them.
enum class UnitInputJob { NewUnit = 1, EditFromRow = 2, EditFromColumn = 3, Factor = 4 };

class UnitInputForm : public QDialog {
    Q_OBJECT
public:
    // `unit` is the unit being edited (its name and long name fill the fields); the
    // factor job starts with `factorText`.
    UnitInputForm(ConverterContext& context, UnitInputJob job, int unit, const QString& factorText,
                  QWidget* parent = nullptr);

    // The name or the factor as typed: what the editor reads when the dialog closes.
    QString InputText() const;
    QLineEdit* TextBox() const { return InputBox_; }
    QLineEdit* LongNameBox() const { return LongNameBox_; }
    QPushButton* OKButton() const { return OKButton_; }
    // The character buttons of the name jobs; null for a factor.
    QPushButton* Hoch2Button() const { return Hoch2Button_; }
    QPushButton* Hoch3Button() const { return Hoch3Button_; }
    QPushButton* MicroButton() const { return MicroButton_; }

    // The dialog's actions, for its buttons and the tests.
    void InsertCharacter(QChar character);
    void FromClipboard();
    void OpenCalculator();
    void Confirm();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool NameCanBeStored(const QString& name);
    bool FactorCanBeStored(const QString& text);
    void AddaUnit();
    void EditaUnit();

    ConverterContext& context_;
    UnitInputJob job_;
    int unit_;
    QLineEdit* InputBox_ = nullptr;
    QLineEdit* LongNameBox_ = nullptr;
    QPushButton* OKButton_ = nullptr;
    QPushButton* Hoch2Button_ = nullptr;
    QPushButton* Hoch3Button_ = nullptr;
    QPushButton* MicroButton_ = nullptr;
    // The selection of the name field when it lost the focus, for the character buttons
    // that took it; start -1: none.
    int keptSelectionStart_ = -1;
    int keptSelectionLength_ = 0;
};

} // namespace convert
