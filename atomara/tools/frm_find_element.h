#pragma once
// The find element window: an element by the beginning of its name or symbol, or by
// a range of one of fourteen properties; OK selects it. Modal, made when first opened.
#include "atomara/core/element_search.h"
#include "atomara/session/settings_owner.h"

#include <QDialog>
#include <array>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace atomara {

class AtomaraSession;

class TfrmFindElement : public QDialog, public SettingsOwner {
    Q_OBJECT
public:
    // Centred over `mainWindow` the first time.
    TfrmFindElement(AtomaraSession& session, const QWidget& mainWindow);

    enum Page { tabName = 0, tabSymbol = 1, tabProperty = 2 };
    int ActivePage() const;
    void SetActivePage(int page);

    // Handlers, for the controls and the tests.
    void txtChange(QLineEdit* sender);
    void lstClick(QListWidget* sender);
    void cmbPropertyChange();
    void butRefreshClick();
    void butResetClick();
    void butOKClick();

    QLineEdit* NameEdit() const { return txtName_; }
    QLineEdit* SymbolEdit() const { return txtSymbol_; }
    QListWidget* NameList() const { return lstName_; }
    QListWidget* SymbolList() const { return lstSymbol_; }
    QComboBox* PropertyBox() const { return cmbProperty_; }
    QListWidget* PropertyListBox() const { return lstProperty_; }
    QLineEdit* LowerLimit() const { return txtLowerLimit_; }
    QLineEdit* UpperLimit() const { return txtUpperLimit_; }
    QPushButton* OKButton() const { return butOK_; }

    void StoreSettings(AtomaraSettings& settings) const override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Only a double click or Enter in the list is OK: a desktop set to open items on a
    // single click would otherwise close the window on every click.
    void OkOnDoubleClickOrEnter(QListWidget* list);
    QWidget* CreateSearchPage(const char* text, QLineEdit*& edit, QListWidget*& list);
    QWidget* CreatePropertyPage();
    void CreateButtons();
    void FillNameLists();
    void SetBusy(bool busy);
    void ShowEntries(const std::vector<std::string>& entries);
    void PlaceOnShow(QLineEdit* edit, QListWidget* list, const std::string& word);

    AtomaraSession& session_;
    QTabWidget* pageFind_ = nullptr;
    QLineEdit* txtName_ = nullptr;
    QListWidget* lstName_ = nullptr;
    QLineEdit* txtSymbol_ = nullptr;
    QListWidget* lstSymbol_ = nullptr;
    QComboBox* cmbProperty_ = nullptr;
    QListWidget* lstProperty_ = nullptr;
    QLineEdit* txtLowerLimit_ = nullptr;
    QLineEdit* txtUpperLimit_ = nullptr;
    QPushButton* butRefresh_ = nullptr;
    QPushButton* butReset_ = nullptr;
    QPushButton* butHelp_ = nullptr;
    QPushButton* butCancel_ = nullptr;
    QPushButton* butOK_ = nullptr;
    PropertyList property_; // the full list of the chosen property
};

} // namespace atomara
