#pragma once
// The main window: the table of 109 tiles (118 in the complete table) with its group
// labels and legend, the tool bar with the temperature slider, the status bar, and
// their layout and painting. It shows what the session holds; selection, commands and
// settings are units of their own that drive it.
#include "atomara/core/element_data.h"
#include "atomara/core/legend_colors.h"
#include "atomara/core/table_layout.h"
#include "atomara/core/trends.h"
#include "atomara/session/settings_owner.h"

#include <QMainWindow>
#include <array>
#include <memory>

class QLabel;
class QScrollBar;
class QToolButton;

namespace platform {
class PaintBox;
}

namespace atomara {

class AtomaraSession;
class ClientArea;
class TElement;
class TablePanel;
class TfrmSplash;
struct SavedBounds;

class TfrmAtomara : public QMainWindow, public SettingsOwner {
    Q_OBJECT
public:
    explicit TfrmAtomara(AtomaraSession& session);
    ~TfrmAtomara() override;

    // The tiles, group labels and legend, from the session's data. Raises on a faulty
    // data file; the window is then unusable.
    void FormCreate();
    // Freed at the first show.
    void AdoptSplash(std::unique_ptr<TfrmSplash> splash);

    static constexpr platform::TColor TileHintColor = 0x00FFFFBF;

    // The tiles by atomic number; those of 110..118 exist once the complete table was
    // first shown, and are hidden in the classic table.
    TElement* ElementTile(int n) const { return elementTiles_.at(static_cast<std::size_t>(n)); }
    bool IsElementTile(const QObject* object) const;
    // New depths for every tile, index 0 unused; the table is laid out again.
    void SetTileDepths(const TileDepths& depths);

    // Layout of the table and its surroundings; run by the resize events.
    void FormResize();
    void PeriodicTableResize();
    void ToolsResize();
    void LayoutClientArea();

    // The parts that the selection, the commands and the tests reach.
    QWidget* ToolBar() const { return toolBar_; }
    QWidget* StatusBar() const { return statusBar_; }
    QWidget* PeriodicTable() const;
    QWidget* TableClient() const;
    platform::PaintBox* Background() const { return pntBackGround_; }
    platform::PaintBox* GroupLines() const { return pntGroupLines_; }
    platform::PaintBox* ElementLines() const { return pntElementLines_; }
    QLabel* GroupLabel(int index) const { return groupLabels_.at(static_cast<std::size_t>(index)); }
    const std::array<QLabel*, kGroupLabelCount>& GroupLabels() const { return groupLabels_; }
    QWidget* Legend() const { return panLegend_; }
    const std::array<QLabel*, kLegendCount>& LegendLabels() const { return legendLabels_; }
    QScrollBar* TempSlider() const { return tempSlider_; }
    QToolButton* ToolButtonAt(int index) const { return toolButtons_.at(static_cast<std::size_t>(index)); }
    const std::array<QToolButton*, 7>& ToolButtons() const { return toolButtons_; }
    void SetStatusText(int panel, const QString& text);
    QString StatusText(int panel) const;

    // Where and how large the window stands as the settings say; the frame it stands in.
    void PlaceAsSaved(const SavedBounds& saved);
    void StoreSettings(AtomaraSettings& settings) const override;

signals:
    void firstShown();
    void minimizedChanged();
    void closing(); // before the window goes
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Creation of the window's parts (frm_atomara_controls.cpp).
    void CreateToolBar();
    void CreateStatusBar();
    void CreateTable();
    void CreateTiles();
    void CreateTile(int n);
    void CreateGroupLabels();
    void CreateLegend();
    void LayoutLegend();
    void ColorLegendLabels();
    void ColorTile(TElement& tile, int n) const;

    // What the session announces.
    void ShowSelection(int n);
    void ShowTemperature(float kelvin);
    void ShowNames();
    void ShowNameOf(int n);
    void ShowTable();
    void ShowGroupLabels();
    void ShowTableColor();
    void ShowTableColors();

    // Painting (frm_atomara_layout.cpp).
    void BackgroundPaint(QPainter& painter);
    void GroupLinesPaint(QPainter& painter);
    void ElementLinesPaint(QPainter& painter);

    AtomaraSession& session_;
    std::unique_ptr<TfrmSplash> splash_;
    bool shown_ = false;
    bool wasMinimized_ = false;
    int selectedTile_ = 0; // the tile with the selection edge; 0 for none

    ClientArea* client_ = nullptr;
    QWidget* toolBar_ = nullptr;
    std::array<QToolButton*, 7> toolButtons_{};
    QScrollBar* tempSlider_ = nullptr;
    QWidget* statusBar_ = nullptr;
    std::array<QLabel*, 2> statusPanels_{};
    platform::PaintBox* pntBackGround_ = nullptr;
    TablePanel* periodicTable_ = nullptr;
    std::array<TElement*, kCompleteElementCount + 1> elementTiles_{}; // index 0 unused
    std::array<QLabel*, kGroupLabelCount> groupLabels_{};
    platform::PaintBox* pntGroupLines_ = nullptr;
    platform::PaintBox* pntElementLines_ = nullptr;
    QWidget* panLegend_ = nullptr;
    std::array<QLabel*, kLegendCount> legendLabels_{};
};

} // namespace atomara
