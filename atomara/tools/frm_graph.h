#pragma once
// The trend graph: one property drawn over atomic number into an off-screen picture,
// which painting only copies. Not modal, with its own menu bar, popup menu and status
// bar; shown and hidden for the whole run.
#include "atomara/core/graph_plot.h"
#include "atomara/core/window_colors.h"
#include "atomara/session/settings_owner.h"

#include <QMainWindow>
#include <QPixmap>
#include <array>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;

namespace atomara {

class AtomaraSession;
class GraphArea;

class TfrmGraph : public QMainWindow, public SettingsOwner {
    Q_OBJECT
public:
    // Kept on the screen of `mainWindow`.
    TfrmGraph(AtomaraSession& session, const QWidget& mainWindow);

    // Draws the whole picture for the checked property into the off-screen bitmap.
    void PlotGraph();
    // Whether the picture is out of date: a new size, property, marks or colours.
    bool NeedsPlot() const;
    const QPixmap& Bitmap() const { return GraphBitmap_; }
    const GraphPlot& Plot() const { return plot_; }
    int PlotCount() const { return plotCount_; } // drawings so far

    // The property items of the menu bar and the popup, 0..13; -1 when none is checked.
    int CheckedProperty() const;
    void PropertyClick(int index, bool fromPopup);
    bool ShowSymbolPos() const;
    void ShowSymbolPosClick(bool fromPopup);
    QAction* PropertyAction(int index, bool popup) const;
    QMenu* Popup() const { return GraphPopup_; }

    // The mouse over the plot, and the element information command of the popup and
    // of a double click.
    void pntGraphMouseMove(int x);
    void ElementInfoClick();
    int HoverElement() const { return hoverElement_; }
    QString StatusText(int panel) const;
    QWidget* PlotArea() const;

    void StoreSettings(AtomaraSettings& settings) const override;
    void setVisible(bool visible) override;

private:
    void CreateMenus();
    void CreatePopup();
    void CreateStatusBar();
    void SetStatusText(int panel, const QString& text);
    void Redraw();
    void ApplyColors(); // redraws when shown

    AtomaraSession& session_;
    GraphArea* pntGraph_ = nullptr;
    QWidget* panBack_ = nullptr;
    std::array<QLabel*, 2> statusPanels_{};
    QMenu* GraphPopup_ = nullptr;
    std::array<QAction*, 14> menuProperties_{};
    std::array<QAction*, 14> popupProperties_{};
    QAction* mnuShowSymbolPos_ = nullptr;
    QAction* mnuShowSymbolPosPopup_ = nullptr;

    QPixmap GraphBitmap_;
    GraphPlot plot_;
    int displayField_ = field::AtomicRadiusText;
    int hoverElement_ = 0;
    int property_ = -1; // the checked item of both property menus; -1 for none
    int plotCount_ = 0;
    bool stale_ = true; // something changed while the window was hidden
    SavedBounds savedBounds_; // the file's bounds, kept while the window is maximized
};

} // namespace atomara
