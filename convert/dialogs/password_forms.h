#pragma once
// The database password: the entry dialog the access check shows, and the dialog that
// defines (or, given empty twice, removes) the password.
#include "platform/core/atomic_file.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace convert {

class ConverterContext;

// Asks until the right password is given or the user cancels.
class PassWEnt_Form : public QDialog {
    Q_OBJECT
public:
    PassWEnt_Form(ConverterContext& context, QWidget* parent = nullptr);
    QLineEdit* PassField() const { return PassField_; }
    void OKClick();

private:
    ConverterContext& context_;
    QLineEdit* PassField_ = nullptr;
};

// Takes the password twice; only letters and digits, at most 20 of them: the field
// counts as the user types, and a longer entry is refused rather than cut.
class PassWDef_Form : public QDialog {
    Q_OBJECT
public:
    PassWDef_Form(ConverterContext& context, QWidget* parent = nullptr);
    QLineEdit* PassWordField() const { return PassWordField_; }
    QString Prompt() const;
    QString LengthShown() const;
    void OKClick();

private:
    void ShowLength();

    ConverterContext& context_;
    QLabel* Label1_ = nullptr;
    QLineEdit* PassWordField_ = nullptr;
    QLabel* Length_ = nullptr;
    int entryRound_ = 0;
    QString firstEntry_;
    platform::FileSnapshot settingsOnDisk_; // CONVERT.INI as the access check let the user in
};

} // namespace convert
