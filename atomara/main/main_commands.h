#pragma once
// The main window's menus, popup menu and tool bar buttons, and what every command
// does: the one place that opens, shows and hides the tool windows. Commands come from
// the menus and buttons here and from the other windows through the session.
#include "atomara/main/commands.h"
#include "atomara/session/settings_owner.h"

#include <QObject>
#include <array>
#include <functional>
#include <utility>
#include <vector>

class QAction;
class QMenu;

namespace atomara {

class AtomaraSession;
class TfrmAtomara;
class TfrmAbout;
class TfrmElementInfo;
class TfrmFindElement;
class TfrmGraph;
class TfrmOptions;
class TfrmSetTemperature;

// The program-wide tool windows that commands open.
struct ToolWindows {
    TfrmElementInfo* elementInfo = nullptr;
    TfrmGraph* graph = nullptr;
    TfrmSetTemperature* setTemperature = nullptr;
    TfrmFindElement* findElement = nullptr; // made when first opened, by makeFindElement
    TfrmAbout* about = nullptr;
    TfrmOptions* options = nullptr;
    // The find window's lists and their classes are the largest part of the memory a
    // start-up would take for windows that may never open.
    std::function<TfrmFindElement*()> makeFindElement;
};

class MainCommands : public QObject, public SettingsOwner {
    Q_OBJECT
public:
    // Builds the menus into `window` and wires its tool bar buttons.
    MainCommands(TfrmAtomara& window, AtomaraSession& session);

    // The tool windows, once they exist; shows the information window if it was open.
    void SetToolWindows(const ToolWindows& windows);

    void MenuClick(Command command);
    void MenuTrendsClick(int item); // 0 "&None", 1..14 the properties
    int CheckedTrend() const { return checkedTrend_; }
    QAction* Action(Command command) const;
    QAction* TrendAction(int item) const;
    // The popup at the mouse, with its element information item over a tile.
    void ShowPopup(bool overTile);

    // The check marks of the settings record.
    void ApplySettings();
    void StoreSettings(AtomaraSettings& settings) const override;
    // At the close: the non-modal tool windows go with the main window.
    void HideToolWindows();

signals:
    void saveRequested(); // File > Save Config Now

private:
    void CreateMenus();
    void CreatePopupMenu();
    void ShowElementInfo();
    void FollowMinimize();
    void TableToFront();
    void SwitchCompleteTable(bool on);
    void ApplyTrend(int item);
    void CheckTableOptions();
    static void SetOnTop(QWidget* window, bool onTop);

    TfrmAtomara& window_;
    AtomaraSession& session_;
    ToolWindows tools_;
    int checkedTrend_ = 0;
    std::vector<std::pair<Command, QAction*>> actions_;
    std::array<QAction*, 15> trendActions_{};
    QMenu* popupMenu_ = nullptr;
    QAction* mnuElementInfoPop_ = nullptr;
    QAction* elementInfoPopSeparator_ = nullptr;
};

} // namespace atomara
