#pragma once
// The set temperature window: an exact temperature typed in kelvin, Celsius or
// Fahrenheit; OK hands it to the main window's slider, status bar and tiles. Modal,
// built once at start-up.
#include "atomara/core/temperature_entry.h"
#include "atomara/tools/tool_window.h"

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace atomara {

class TfrmAtomara;

class TfrmSetTemperature : public QDialog, public ToolWindow {
    Q_OBJECT
public:
    explicit TfrmSetTemperature(TfrmAtomara* mainWindow);

    enum Page { tabKelvin = 0, tabCelsius = 1, tabFarenheit = 2 };
    int ActivePage() const;
    void SetActivePage(int page);
    // Runs before the page changes: every page takes the temperature of the one left.
    void PageChange();
    void butOKClick();

    QLineEdit* Edit(int page) const { return edits_.at(static_cast<std::size_t>(page)); }
    QPushButton* OKButton() const { return butOK_; }

    void StoreSettings(AtomaraSettings& settings) const override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    float ReadActivePage() const;
    void PageShown(int page);
    void SelectEntry();

    TfrmAtomara* main_;
    QTabWidget* pageTemp_ = nullptr;
    std::array<QLineEdit*, 3> edits_{};
    QPushButton* butOK_ = nullptr;
    int shownPage_ = tabKelvin; // the page whose entry a page change reads
};

} // namespace atomara
