#pragma once
// The custom data file list: up to ten categories of the user's own, each a unit data
// file in the working folder, added new or from an existing file, renamed, removed.
// CONVERT.INI is written after every change.
#include "platform/core/atomic_file.h"

#include <QDialog>
#include <string>
#include <system_error>

class QListWidget;
class QPushButton;
class QRadioButton;

namespace convert {

class ConverterContext;

class CustomNameForm : public QDialog {
    Q_OBJECT
public:
    CustomNameForm(ConverterContext& context, QWidget* parent = nullptr);

    void NameListClick();
    void AddNameClick();
    void EditNameClick();
    void DeleteNameClick();

    QListWidget* List() const { return NameList_; }
    QRadioButton* OptionNew() const { return OptionNew_; }
    QRadioButton* OptionExist() const { return OptionExist_; }
    QPushButton* AddNameButton() const { return AddName_; }
    QPushButton* EditNameButton() const { return EditName_; }
    QPushButton* DeleteNameButton() const { return DeleteName_; }

private:
    enum class Step { Stop, AskAgain, Added };
    Step TryToAdd();
    bool NameConformsToDos(const std::string& name);
    void SelectOldName(const std::string& name);
    void ReloadList();
    bool ListUnchangedOnDisk();
    bool SettingsWritten(std::error_code error);

    ConverterContext& context_;
    QListWidget* NameList_ = nullptr;
    QRadioButton* OptionNew_ = nullptr;
    QRadioButton* OptionExist_ = nullptr;
    QPushButton* AddName_ = nullptr;
    QPushButton* EditName_ = nullptr;
    QPushButton* DeleteName_ = nullptr;
    std::string oldName_;
    platform::FileSnapshot settingsOnDisk_; // CONVERT.INI as the list shows it
};

} // namespace convert
