#pragma once
// The element information window: every value of the selected element with its unit,
// under a header with symbol, name and number; not modal, shown and hidden for the
// whole run. It follows the main window's selection while it is visible.
#include "atomara/core/element_info.h"
#include "atomara/tools/tool_window.h"
#include "platform/core/colors.h"

#include <QWidget>
#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace atomara {

class TfrmAtomara;
class TWinBevel;

// The seven colour classes of the window, in the order of their settings keys.
enum class InfoColor { Symbol, ElementName, Number, Property1, Property2, Value1, Value2 };
using InfoColors = std::array<platform::TColor, kInfoColorCount>;

// Red symbol, blue number, navy and maroon captions, the rest in the window text colour.
constexpr InfoColors kDefaultInfoColors = {platform::clRed,    platform::clWindowText, platform::clBlue,
                                           platform::clNavy,   platform::clMaroon,     platform::clWindowText,
                                           platform::clWindowText};

class TfrmElementInfo : public QWidget, public ToolWindow {
    Q_OBJECT
public:
    explicit TfrmElementInfo(TfrmAtomara* mainWindow);

    // Fills header, caption and rows for element n. A synthetic flag that is no integer
    // raises after every other row is filled; that row keeps its old text.
    void UpdateInfo(int n);

    // The text of "Copy &All Info" for what the window shows.
    std::string CopyAllText() const;

    bool DefaultColours() const { return defaultColours_; }
    const InfoColors& Colors() const { return colors_; }
    // The colours in force: the defaults while `defaultColours`, else `colors`.
    void SetColors(bool defaultColours, const InfoColors& colors);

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

    TfrmAtomara* main_;
    bool defaultColours_ = true;
    InfoColors colors_ = kDefaultInfoColors;

    TWinBevel* WinBevel1_ = nullptr;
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
