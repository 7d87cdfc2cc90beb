// Every menu item, tool bar button, popup item and command of another window ends in
// MenuClick; the Trends items in MenuTrendsClick.
#include "atomara/main/main_commands.h"

#include "atomara/controls/element_tile.h"
#include "atomara/core/trends.h"
#include "atomara/core/version.h"
#include "atomara/main/frm_about.h"
#include "atomara/main/frm_atomara.h"
#include "atomara/session/atomara_session.h"
#include "atomara/tools/frm_element_info.h"
#include "atomara/tools/frm_find_element.h"
#include "atomara/tools/frm_graph.h"
#include "atomara/tools/frm_options.h"
#include "atomara/tools/frm_set_temperature.h"
#include "platform/core/decimal_separator.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/guard.h"
#include "platform/gui/menu_commands.h"

#include <QActionGroup>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

namespace atomara {

// The window is the QObject parent, so the commands are deleted with it. The menus are built
// before the session signals are connected because every handler looks its action up in actions_,
// and Action returns nullptr until CreateMenus has filled that list.
MainCommands::MainCommands(TfrmAtomara& window, AtomaraSession& session)
    : QObject(&window)
    , window_(window)
    , session_(session)
{
    CreateMenus();
    CreatePopupMenu();
    // Commands from the other windows arrive through the session and run through the same
    // MenuClick switch as the menu items.
    connect(&session_, &AtomaraSession::commandRequested, this, [this](Command command) { MenuClick(command); });
    // Naming items share an exclusive QActionGroup, so checking the session's current scheme
    // unchecks the previous one.
    connect(&session_, &AtomaraSession::namesChanged, this,
            [this] { Action(CommandOfScheme(session_.Naming()))->setChecked(true); });
    // New tiles take the trend shown, and tiles coming back lose an old one.
    connect(&session_, &AtomaraSession::tableChanged, this, platform::Guarded([this] {
                // Both check marks are read back from the session, and the trend held in
                // checkedTrend_ is recomputed for the current tiles.
                CheckTableOptions();
                ApplyTrend(checkedTrend_);
            }));
    connect(&window_, &TfrmAtomara::minimizedChanged, this, platform::Guarded([this] { FollowMinimize(); }));
}

void MainCommands::CreateMenus()
{
    // Every action made here is recorded in actions_ with its command, which is the only list
    // Action searches. The action is returned so that callers can add it to an exclusive group.
    const auto add = [this](QMenu* menu, Command command, const QString& caption, const QKeySequence& shortcut = {},
                            bool checkable = false, bool checked = false) {
        QAction* action = menu->addAction(caption);
        action->setShortcut(shortcut);
        action->setCheckable(checkable);
        action->setChecked(checked);
        platform::OnTriggered(action, this, [this, command] { MenuClick(command); });
        actions_.emplace_back(command, action);
        return action;
    };

    QMenu* file = window_.menuBar()->addMenu(QStringLiteral("&File"));
    add(file, Command::SaveConfigNow, QStringLiteral("&Save Config &Now"));
    // Starts checked; ApplySettings later sets it from the saved record.
    add(file, Command::SaveConfigOnExit, QStringLiteral("Save Config On &Exit"), {}, true, true);
    file->addSeparator();
    add(file, Command::Exit, QStringLiteral("E&xit"));

    QMenu* view = window_.menuBar()->addMenu(QStringLiteral("&View"));
    add(view, Command::Toolbar, QStringLiteral("&Toolbar"), {}, true, true);
    add(view, Command::StatusBar, QStringLiteral("Status &Bar"), {}, true, true);
    view->addSeparator();
    add(view, Command::ElementOnTop, QStringLiteral("&Element Info On Top"), {}, true);
    add(view, Command::TrendsOnTop, QStringLiteral("&Trends Graph On Top"), {}, true);
    view->addSeparator();
    add(view, Command::CompleteTable, QStringLiteral("&Complete Table (118 Elements)"), {}, true);
    QMenu* naming = view->addMenu(QStringLiteral("&Naming Scheme"));
    auto* namingGroup = new QActionGroup(this);
    // IupacProvisional is checked until the session's scheme arrives through namesChanged.
    for (const NamingCommand& entry : kNamingCommands)
        namingGroup->addAction(add(naming, entry.command, QString::fromLatin1(NamingSchemeCaption(entry.scheme)), {},
                                    true, entry.scheme == NamingScheme::IupacProvisional));
    QMenu* groupLabels = view->addMenu(QStringLiteral("&Group Labels"));
    auto* groupLabelGroup = new QActionGroup(this);
    // Roman labels are checked until CheckTableOptions reads the session.
    groupLabelGroup->addAction(add(groupLabels, Command::RomanGroupLabels, QStringLiteral("&Roman (IA ... VIII)"), {},
                                    true, true));
    groupLabelGroup->addAction(
        add(groupLabels, Command::NumberedGroupLabels, QStringLiteral("&Numbers (1 ... 18)"), {}, true));
    view->addSeparator();
    add(view, Command::Options, QStringLiteral("&Options..."));

    QMenu* element = window_.menuBar()->addMenu(QStringLiteral("&Element"));
    add(element, Command::FindElement, QStringLiteral("&Find Element..."), QKeySequence(Qt::CTRL | Qt::Key_F));
    add(element, Command::SetTemperature, QStringLiteral("Set &Temperature..."), QKeySequence(Qt::CTRL | Qt::Key_T));
    element->addSeparator();
    // Checkable because this item toggles the window, unlike the popup's ElementInfoShow item.
    add(element, Command::ElementInfoMenu, QStringLiteral("Element &Information"), QKeySequence(Qt::CTRL | Qt::Key_I),
        true);

    QMenu* trends = window_.menuBar()->addMenu(QStringLiteral("&Trends"));
    auto* trendGroup = new QActionGroup(this);
    // The bound is inclusive: item 0 is None and item k shows kElementProperties[k-1], so each
    // item has its own slot in trendActions_ by index. These items go to MenuTrendsClick and are
    // not in actions_.
    for (int item = 0; item <= static_cast<int>(kElementProperties.size()); ++item) {
        const QString caption = item == 0 ? QStringLiteral("&None")
                                          : QString::fromLatin1(kElementProperties[static_cast<std::size_t>(item - 1)].caption);
        QAction* action = trends->addAction(caption);
        action->setCheckable(true);
        action->setChecked(item == 0);
        trendGroup->addAction(action);
        platform::OnTriggered(action, this, [this, item] { MenuTrendsClick(item); });
        trendActions_[static_cast<std::size_t>(item)] = action;
    }
    trends->addSeparator();
    add(trends, Command::Graph, QStringLiteral("&Graph Trends"));

    QMenu* help = window_.menuBar()->addMenu(QStringLiteral("&Help"));
    add(help, Command::HelpContents, QStringLiteral("Help &Contents"), QKeySequence(Qt::Key_F1));
    add(help, Command::About, QStringLiteral("&About Atomara..."));

    // Tool bar buttons run the same commands.
    for (std::size_t i = 0; i < kToolBarButtons.size(); ++i)
        connect(window_.ToolButtonAt(static_cast<int>(i)), &QToolButton::clicked, this,
                platform::Guarded([this, command = kToolBarButtons[i].command] { MenuClick(command); }));
}

void MainCommands::CreatePopupMenu()
{
    // The popup is parented to the window. Its actions are kept out of actions_, so
    // Action(Command::FindElement) returns the Element menu's item.
    popupMenu_ = new QMenu(&window_);
    const auto add = [this](const QString& caption, Command command) {
        QAction* action = popupMenu_->addAction(caption);
        platform::OnTriggered(action, this, [this, command] { MenuClick(command); });
        return action;
    };
    // The item and its separator are kept so that ShowPopup can hide both away from a tile.
    mnuElementInfoPop_ = add(QStringLiteral("&Element Information"), Command::ElementInfoShow);
    elementInfoPopSeparator_ = popupMenu_->addSeparator();
    add(QStringLiteral("&Find Element..."), Command::FindElement);
    add(QStringLiteral("Change &Temperature..."), Command::SetTemperature);
    add(QStringLiteral("Setup &Colours..."), Command::Options);
}

void MainCommands::ShowPopup(bool overTile)
{
    // When overTile is false, the separator is hidden along with the item, so the popup does not
    // open with a separator.
    mnuElementInfoPop_->setVisible(overTile);
    elementInfoPopSeparator_->setVisible(overTile);
    platform::CurrentDialogs().PopupMenu(*popupMenu_, QCursor::pos());
}

QAction* MainCommands::Action(Command command) const
{
    // Linear search that returns the first match. Commands never added through CreateMenus's
    // lambda, such as ElementInfoShow and TableToFront, give nullptr.
    for (const auto& [c, action] : actions_)
        if (c == command)
            return action;
    return nullptr;
}

// at() throws std::out_of_range for an item outside the array.
QAction* MainCommands::TrendAction(int item) const { return trendActions_.at(static_cast<std::size_t>(item)); }

void MainCommands::SetToolWindows(const ToolWindows& windows)
{
    // Stored even without an information window. Nothing is wired in that case.
    tools_ = windows;
    if (!tools_.elementInfo)
        return;
    // When the window hides itself, the menu item loses its check and so keeps showing whether the
    // window is open.
    connect(tools_.elementInfo, &TfrmElementInfo::hidden, this,
            [this] { Action(Command::ElementInfoMenu)->setChecked(false); });
    // The value is optional: an absent or false value leaves the window closed.
    const std::optional<bool> open = session_.Settings().elementInfo.visible;
    if (open && *open) {
        Action(Command::ElementInfoMenu)->setChecked(true);
        tools_.elementInfo->show();
        window_.activateWindow(); // the user goes on in the table
    }
}

void MainCommands::ShowElementInfo()
{
    // The item is checked first, even when there is no window to show.
    Action(Command::ElementInfoMenu)->setChecked(true);
    if (!tools_.elementInfo)
        return;
    if (tools_.elementInfo->isVisible())
        tools_.elementInfo->UpdateInfo(session_.SelectedElement());
    else
        tools_.elementInfo->show(); // showing fills it
}

void MainCommands::SetOnTop(QWidget* window, bool onTop)
{
    // Null or hidden windows are left untouched.
    if (!window || !window->isVisible())
        return;
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    window->show(); // changing the flags hides the window
}

void MainCommands::MenuClick(Command command)
{
    auto& dialogs = platform::CurrentDialogs();
    // Check-mark commands write straight into the session's record, and the next save takes them
    // from there.
    AtomaraSettings& settings = session_.SettingsToUpdate();
    switch (command) {
    case Command::SaveConfigNow:
        emit saveRequested();
        break;
    case Command::ElementInfoMenu:
        // The menu item toggles the window; the button, the popup and the tiles only show it.
        if (!Action(Command::ElementInfoMenu)->isChecked()) { // Qt has already toggled the check
            Action(Command::ElementInfoMenu)->setChecked(false);
            if (tools_.elementInfo)
                tools_.elementInfo->close();
            break;
        }
        ShowElementInfo();
        break;
    case Command::ElementInfoShow:
        ShowElementInfo();
        break;
    case Command::SaveConfigOnExit: // the action toggles its own check mark
        // Qt has already toggled the check, so isChecked gives the new state.
        settings.general.saveIni = Action(command)->isChecked();
        break;
    case Command::IupacProvisional:
    case Command::IupacRecommended:
    case Command::AcsRecommended:
    case Command::IupacCurrent:
        // The four naming commands map to their scheme through SchemeOfCommand.
        session_.SetNaming(*SchemeOfCommand(command));
        break;
    case Command::CompleteTable:
        // The check is already toggled; SwitchCompleteTable resets it from the session before
        // switching.
        SwitchCompleteTable(Action(command)->isChecked());
        break;
    case Command::RomanGroupLabels:
    case Command::NumberedGroupLabels:
        // Only NumberedGroupLabels passes true.
        session_.SetGroupNumbers(command == Command::NumberedGroupLabels);
        break;
    case Command::Options:
        if (tools_.options)
            dialogs.ShowModal(*tools_.options);
        break;
    case Command::TrendsOnTop:
        settings.general.trendsOnTop = Action(command)->isChecked();
        // Pending events are handled before the window flag changes.
        platform::ProcessMessages();
        SetOnTop(tools_.graph, Action(Command::TrendsOnTop)->isChecked());
        break;
    case Command::ElementOnTop:
        settings.general.elementOnTop = Action(command)->isChecked();
        platform::ProcessMessages();
        SetOnTop(tools_.elementInfo, Action(Command::ElementOnTop)->isChecked());
        break;
    case Command::Exit:
        window_.close();
        break;
    case Command::Toolbar:
        window_.ToolBar()->setVisible(Action(Command::Toolbar)->isChecked());
        // The client area is laid out again after the bar appears or disappears.
        window_.LayoutClientArea();
        break;
    case Command::StatusBar:
        window_.StatusBar()->setVisible(Action(Command::StatusBar)->isChecked());
        window_.LayoutClientArea();
        break;
    case Command::SetTemperature:
        if (tools_.setTemperature)
            dialogs.ShowModal(*tools_.setTemperature);
        break;
    case Command::FindElement:
        // The find window is made on first use through makeFindElement and then kept in tools_ for
        // later opens.
        if (!tools_.findElement && tools_.makeFindElement)
            tools_.findElement = tools_.makeFindElement();
        if (tools_.findElement)
            dialogs.ShowModal(*tools_.findElement);
        break;
    case Command::Graph:
        if (tools_.graph) {
            tools_.graph->show();
            // show() alone leaves a minimised graph window minimised, so showNormal restores it.
            if (tools_.graph->isMinimized())
                tools_.graph->showNormal();
        }
        break;
    case Command::HelpContents:
        dialogs.ShowHelp(session_.HelpFile(), help::MainWindow);
        break;
    case Command::About:
        if (tools_.about)
            dialogs.ShowModal(*tools_.about);
        break;
    case Command::TableToFront:
        TableToFront();
        break;
    }
}

void MainCommands::TableToFront()
{
    // The table is activated first. A visible information window that is not kept on top is then
    // activated again, so it stays above the table.
    window_.activateWindow();
    const QWidget* info = tools_.elementInfo;
    if (info && info->isVisible() && !info->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        tools_.elementInfo->activateWindow();
}

void MainCommands::MenuTrendsClick(int item)
{
    if (item == checkedTrend_)
        return;
    // A value that does not convert raises before anything changes; the menu goes back.
    TrendAction(checkedTrend_)->setChecked(true);
    // ApplyTrend stores the new item and checks it only after the depths are computed, so an
    // exception leaves both on the old trend.
    ApplyTrend(item);
}

void MainCommands::ApplyTrend(int item)
{
    // Item 0 gives flat tiles. Any other item computes depths from the session's data for that
    // property's numeric field, up to tile 1's MaxDepth, using the current decimal separator.
    const TileDepths depths =
        item == 0 ? FlatDepths()
                  : TrendDepths(session_.Data(), kElementProperties[static_cast<std::size_t>(item - 1)].numericField,
                                window_.ElementTile(1)->MaxDepth(), platform::DecimalSeparator());
    // The state changes only after TrendDepths has returned.
    checkedTrend_ = item;
    TrendAction(item)->setChecked(true);
    window_.SetTileDepths(depths);
}

// Today's table comes with today's names; a file that cannot be read leaves the
// classic table as it was, the check mark too.
void MainCommands::SwitchCompleteTable(bool on)
{
    CheckTableOptions(); // until the switch has succeeded
    // If the session cannot switch, the check marks keep the values CheckTableOptions just read.
    // The tableChanged signal re-reads them after a switch.
    session_.SetCompleteTable(on);
    // Switching off leaves the naming scheme as it is.
    if (on)
        session_.SetNaming(NamingScheme::IupacCurrent);
}

void MainCommands::CheckTableOptions()
{
    // Both marks come from the session, not from the menu, so a failed change cannot leave a wrong
    // check.
    Action(Command::CompleteTable)->setChecked(session_.CompleteTable());
    Action(session_.GroupNumbers() ? Command::NumberedGroupLabels : Command::RomanGroupLabels)->setChecked(true);
}

// The information window follows the main window into and out of the taskbar.
void MainCommands::FollowMinimize()
{
    QAction* info = Action(Command::ElementInfoMenu);
    // Nothing is done unless the user wants the window open, which the checked menu item shows.
    if (!tools_.elementInfo || !info->isChecked())
        return;
    if (window_.isMinimized() && tools_.elementInfo->isVisible()) {
        tools_.elementInfo->hide();
        info->setChecked(true); // hiding unchecked it
    } else if (!window_.isMinimized() && !tools_.elementInfo->isVisible()) {
        // Only a window this method hid is shown again, because the check survived the hiding.
        tools_.elementInfo->show();
    }
}

void MainCommands::ApplySettings()
{
    // The naming scheme is not set here; it follows the session through namesChanged.
    const GeneralSettings& general = session_.Settings().general;
    Action(Command::SaveConfigOnExit)->setChecked(general.saveIni);
    Action(Command::TrendsOnTop)->setChecked(general.trendsOnTop);
    Action(Command::ElementOnTop)->setChecked(general.elementOnTop);
    CheckTableOptions();
}

void MainCommands::StoreSettings(AtomaraSettings& settings) const
{
    // Only the menu check is stored, as the information window's visibility.
    settings.elementInfo.visible = Action(Command::ElementInfoMenu)->isChecked();
}

void MainCommands::HideToolWindows()
{
    // Only the two non-modal windows are hidden; the others are modal and already closed.
    for (QWidget* window : std::initializer_list<QWidget*>{tools_.elementInfo, tools_.graph})
        if (window)
            window->hide();
}

} // namespace atomara
