#pragma once
// The element information window: every value of the selected element with its unit,
// under a header with symbol, name and number; not modal, shown and hidden for the
// whole run. It follows the selection while it is visible, and the names and its
// colours always.
#include "atomara/core/element_info.h"
#include "atomara/core/window_colors.h"
#include "atomara/session/settings_owner.h"

#include <QWidget>
#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace atomara {

class AtomaraSession;
class TWinBevel;

class TfrmElementInfo : public QWidget, public SettingsOwner {
    Q_OBJECT
public:
    explicit TfrmElementInfo(AtomaraSession& session);

    // Fills header, caption and rows for element n. A synthetic flag that is no integer
    // raises after every other row is filled; that row keeps its old text.
    void UpdateInfo(int n);

    // The text of "Copy &All Info" for what the window shows.
    std::string CopyAllText() const;

    QString RowText(std::size_t row) const;
    QLabel* RowCaption(std::size_t row) const { return captions_.at(row); }
    QLineEdit* RowValue(std::size_t row) const { return values_.at(row); }
    QLabel* SymbolLabel() const { return Symbol_; }
    QLabel* NameLabel() const { return ElementName_; }
    QLabel* NumberLabel() const { return Number_; }
    QPushButton* CopyButton() const { return butCopy_; }
    QPushButton* HelpButton() const { return butHelp_; }
    QPushButton* CloseButton() const { return butClose_; }

    void StoreSettings(AtomaraSettings& settings) const override;
    void setVisible(bool visible) override;

signals:
    void hidden(); // every way of hiding the window

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateHeader();
    void CreateRows();
    void CreateButtons();
    void ApplyColors();
    void butClick(QPushButton* sender);

    AtomaraSession& session_;

    TWinBevel* headerBevel_ = nullptr;
    QLabel* Symbol_ = nullptr;
    QLabel* ElementName_ = nullptr;
    QLabel* Number_ = nullptr;
    std::array<QLabel*, kInfoRowCount> captions_{};
    std::array<QLineEdit*, kInfoRowCount> values_{};
    QPushButton* butCopy_ = nullptr;
    QPushButton* butHelp_ = nullptr;
    QPushButton* butClose_ = nullptr;
};

} // namespace atomara
