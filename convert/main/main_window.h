#pragma once
#include "convert/core/messages.h"
#include "convert/core/settings.h"
#include "convert/dialogs/converter_context.h"
#include "convert/main/commands.h"

#include <QMainWindow>
#include <array>
#include <filesystem>
#include <string>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

namespace platform {
class FlexGrid;
}

namespace convert {

// The converter's main window: the conversion area with its result list, the menus,
// the tool bar and the status strip, in German, English or French.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `workFolder` holds the unit data files and CONVERT.INI; `programFolder` the help.
    MainWindow(std::filesystem::path workFolder, std::filesystem::path programFolder);
    ~MainWindow() override;

    // What the dialogs share with this window: language, category, table, help.
    ConverterContext& Context() { return context_; }
    const ConverterContext& Context() const { return context_; }

    // Conversion area (main_window_conversion.cpp); rows j are 1..4.
    void TypeInClick(int j);
    void UnitInChange(int j);
    void UnitInClick(int j);
    void UnitInGotFocus(int j);
    void UnitOutClick(int j);
    void UnitOutGotFocus(int j);
    void ValueInChange();
    void CalculateClick();
    void CopyClick();
    void CopyMarkedClick();
    void SaveResultListClick();
    void ClearListClick();
    void ClearInputs();
    void ExplainClick();

    // Window frame (main_window.cpp). CONVERT.INI is read once per activation and the
    // record handed on; the first activation offers to repair a damaged one.
    void ApplyLanguage();
    void FillTypeLists(const SettingsRecord& settings);
    void AddCustomTypes(int j, const SettingsRecord& settings);
    void LoadCustomMenu(const SettingsRecord& settings);
    void SetLanguage(Language language);
    void Run(Command command); // a tool bar button or menu item
    void SaveInputs();
    void Activate();

    // Controls, for the dialogs and the tests.
    QLineEdit* ValueInBox() const { return ValueInBox_; }
    QComboBox* TypeIn(int j) const { return TypeIn_.at(static_cast<std::size_t>(j - 1)); }
    QComboBox* UnitIn(int j) const { return UnitIn_.at(static_cast<std::size_t>(j - 1)); }
    QComboBox* UnitOut(int j) const { return UnitOut_.at(static_cast<std::size_t>(j - 1)); }
    QLabel* ValueOutLabel() const { return ValueOutLabel_; }
    QPushButton* CalculateButton() const { return CalculateButton_; }
    QPushButton* ResetButton() const { return ResetButton_; }
    QPushButton* CopyButton() const { return CopyButton_; }
    QPushButton* CopyMarkedButton() const { return CopyMarkedButton_; }
    QPushButton* ClearListButton() const { return ClearListButton_; }
    QPushButton* ExplainButton() const { return ExplainButton_; }
    platform::FlexGrid* ResultList();
    bool ListEmpty() const { return listEmpty_; }
    QAction* LanguageAction(Language language) const;
    QAction* CategoryAction(int index) const { return categoryActions_.at(static_cast<std::size_t>(index)); }
    QAction* ExitAction() const { return FileExit_; }
    QAction* SaveResultListAction() const { return SaveResultList_; }
    QAction* TemperatureAction() const { return TempConvert_; }
    QAction* CustomNamesAction() const { return CustomNamesEdit_; }
    QAction* PasswordAction() const { return Passwort_; }
    QAction* CustomFileAction(int slot) const { return customFileActions_.at(static_cast<std::size_t>(slot)); }
    QMenu* OtherCustomMenu() const { return OtherCustom_; }
    QString StatusNotice() const;
    // The stem of the category chosen in type box j; empty when none is.
    std::string TypeStem(int j) const;

signals:
    void closed(); // the program ends with its main window

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateWorkingArea();
    void CreateToolBar();
    void CreateMenus();
    void ShowMessage(const MessageText& message, bool information = false);
    void OpenDatabase(const std::string& stem);
    void RunGuardedByPassword(void (*open)(ConverterContext&, QWidget*));
    void StartTemperatureConverter();
    void AfterDialog();
    void OfferSettingsRepair();
    void SetExplain(const QComboBox* box, int j);
    void DeselectUnitBoxesExcept(const QComboBox* keep);
    std::string UnitText(const QComboBox* box) const;
    void AppendResultRow();
    void ScrollToNewestResult();
    void PlaceResultList();

    ConverterContext context_;
    SettingsRecord settings_; // as read last
    bool settingsChecked_ = false;
    std::array<std::string, 4> savedTypes_; // stems of the type boxes, kept across dialogs
    bool listEmpty_ = true;
    std::string explainUnit_;
    std::string explainStem_;

    QWidget* PictureBig_ = nullptr;
    QLabel* PictureStatus_ = nullptr;
    QLineEdit* ValueInBox_ = nullptr;
    std::array<QComboBox*, 4> TypeIn_{};
    std::array<QComboBox*, 4> UnitIn_{};
    std::array<QComboBox*, 4> UnitOut_{};
    QLabel* ValueOutLabel_ = nullptr;
    QLabel* KlickforTypeLabel_ = nullptr;
    QLabel* KlickforUnitLabel_ = nullptr;
    QPushButton* ExplainButton_ = nullptr;
    QPushButton* ResetButton_ = nullptr;
    QPushButton* CalculateButton_ = nullptr;
    QPushButton* CopyButton_ = nullptr;
    QPushButton* ClearListButton_ = nullptr;
    QPushButton* CopyMarkedButton_ = nullptr;
    platform::FlexGrid* resultList_ = nullptr;
    std::array<QToolButton*, kToolBarCommands.size()> toolButtons_{};

    QMenu* File_ = nullptr;
    QMenu* Database_ = nullptr;
    QMenu* OtherCustom_ = nullptr;
    QMenu* Optionen_ = nullptr;
    QMenu* Sprache_ = nullptr;
    QMenu* Help_ = nullptr;
    std::array<QAction*, 13> categoryActions_{};
    std::array<QAction*, 10> customFileActions_{};
    QAction* SaveResultList_ = nullptr;
    QAction* FileExit_ = nullptr;
    QAction* TempConvert_ = nullptr;
    QAction* CustomNamesEdit_ = nullptr;
    QAction* Passwort_ = nullptr;
    std::array<QAction*, kLanguageCommands.size()> languageActions_{}; // in the rows of kLanguageCommands
    QAction* Constants_ = nullptr;
    QAction* Geometry_ = nullptr;
    QAction* HelpIndex_ = nullptr;
    QAction* HelpAbout_ = nullptr;
};

} // namespace convert
