#pragma once
// The set temperature window: an exact temperature typed in kelvin, Celsius or
// Fahrenheit; OK makes it the program's temperature. Modal, built once at start-up.
#include "atomara/core/temperature_entry.h"
#include "atomara/session/settings_owner.h"

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace atomara {

class AtomaraSession;

class TfrmSetTemperature : public QDialog, public SettingsOwner {
    Q_OBJECT
public:
    // Centred over `mainWindow` the first time.
    TfrmSetTemperature(AtomaraSession& session, const QWidget& mainWindow);

    enum Page { tabKelvin = 0, tabCelsius = 1, tabFahrenheit = 2 };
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

    AtomaraSession& session_;
    QTabWidget* pageTemp_ = nullptr;
    std::array<QLineEdit*, 3> edits_{};
    QPushButton* butOK_ = nullptr;
    int shownPage_ = tabKelvin; // the page whose entry a page change reads
};

} // namespace atomara
