// The main window's menus and commands: every menu item, tool bar button, popup item
// and tile double click ends in MenuClick; the Trends items in MenuTrendsClick.
#include "atomara/controls/element_tile.h"
#include "atomara/core/trends.h"
#include "atomara/main/frm_about.h"
#include "atomara/main/frm_atomara.h"
#include "atomara/core/version.h"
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
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

namespace atomara {

void TfrmAtomara::CreateMenus()
{
    // Makes one plain or checkable action, sends its trigger to MenuClick with its command, and
    // records the pair in actions_ for Action() to find; the & in a caption marks its Alt-key
    // letter.
    const auto add = [this](QMenu* menu, Command command, const QString& caption, const QKeySequence& shortcut = {},
                            bool checkable = false, bool checked = false) {
        QAction* action = menu->addAction(caption);
        action->setShortcut(shortcut);
        action->setCheckable(checkable);
        action->setChecked(checked);
        platform::OnTriggered(action, this, [this, command] { MenuClick(command); });
        // Action() searches this list from the front, so a command added twice is found only at
        // its first entry.
        actions_.emplace_back(command, action);
        return action;
    };

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    add(file, Command::SaveConfigNow, QStringLiteral("&Save Config &Now"));
    add(file, Command::SaveConfigOnExit, QStringLiteral("Save Config On &Exit"), {}, true, true);
    file->addSeparator();
    add(file, Command::Exit, QStringLiteral("E&xit"));

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    add(view, Command::Toolbar, QStringLiteral("&Toolbar"), {}, true, true);
    add(view, Command::StatusBar, QStringLiteral("Status &Bar"), {}, true, true);
    view->addSeparator();
    add(view, Command::ElementOnTop, QStringLiteral("&Element Info On Top"), {}, true);
    add(view, Command::TrendsOnTop, QStringLiteral("&Trends Graph On Top"), {}, true);
    view->addSeparator();
    QMenu* naming = view->addMenu(QStringLiteral("&Naming Scheme"));
    // The action group makes the naming items exclusive: checking one unchecks the rest. The
    // IupacProvisional item starts checked.
    namingGroup_ = new QActionGroup(this);
    for (const NamingCommand& entry : kNamingCommands)
        namingGroup_->addAction(add(naming, entry.command, QString::fromLatin1(NamingSchemeCaption(entry.scheme)), {},
                                    true, entry.scheme == NamingScheme::IupacProvisional));
    view->addSeparator();
    add(view, Command::Options, QStringLiteral("&Options..."));

    QMenu* element = menuBar()->addMenu(QStringLiteral("&Element"));
    add(element, Command::FindElement, QStringLiteral("&Find Element..."), QKeySequence(Qt::CTRL | Qt::Key_F));
    add(element, Command::SetTemperature, QStringLiteral("Set &Temperature..."), QKeySequence(Qt::CTRL | Qt::Key_T));
    element->addSeparator();
    add(element, Command::ElementInfoMenu, QStringLiteral("Element &Information"), QKeySequence(Qt::CTRL | Qt::Key_I),
        true);

    QMenu* trends = menuBar()->addMenu(QStringLiteral("&Trends"));
    trendGroup_ = new QActionGroup(this);
    // Item 0 is None and item k is kElementProperties[k − 1], so the loop runs one past the
    // property count; with 10 properties it makes 11 actions, stored at indices 0 to 10 of
    // trendActions_.
    for (int item = 0; item <= static_cast<int>(kElementProperties.size()); ++item) {
        const QString caption = item == 0 ? QStringLiteral("&None")
                                          : QString::fromLatin1(kElementProperties[static_cast<std::size_t>(item - 1)].caption);
        QAction* action = trends->addAction(caption);
        action->setCheckable(true);
        action->setChecked(item == 0);
        trendGroup_->addAction(action);
        // Trend items skip add: each carries a property index rather than a Command, and goes to
        // MenuTrendsClick.
        platform::OnTriggered(action, this, [this, item] { MenuTrendsClick(item); });
        trendActions_[static_cast<std::size_t>(item)] = action;
    }
    trends->addSeparator();
    add(trends, Command::Graph, QStringLiteral("&Graph Trends"));

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    add(help, Command::HelpContents, QStringLiteral("Help &Contents"), QKeySequence(Qt::Key_F1));
    add(help, Command::About, QStringLiteral("&About Atomara..."));

    // Tool bar buttons run the same commands.
    for (std::size_t i = 0; i < kToolBarButtons.size(); ++i)
        connect(toolButtons_[i], &QToolButton::clicked, this,
                platform::Guarded([this, command = kToolBarButtons[i].command] { MenuClick(command); }));
}

void TfrmAtomara::CreatePopupMenu()
{
    // The information item and the separator after it are kept in members; the other three items
    // are not.
    PopupMenu_ = new QMenu(this);
    const auto add = [this](const QString& caption, Command command) {
        QAction* action = PopupMenu_->addAction(caption);
        platform::OnTriggered(action, this, [this, command] { MenuClick(command); });
        return action;
    };
    mnuElementInfoPop_ = add(QStringLiteral("&Element Information"), Command::ElementInfoShow);
    N6_ = PopupMenu_->addSeparator();
    add(QStringLiteral("&Find Element..."), Command::FindElement);
    add(QStringLiteral("Change &Temperature..."), Command::SetTemperature);
    add(QStringLiteral("Setup &Colours..."), Command::Options);
}

QAction* TfrmAtomara::Action(Command command) const
{
    // Returns the first action recorded for the command, or nullptr if none was added; the callers
    // below use the result at once, so each command they pass must be one that CreateMenus added.
    for (const auto& [c, action] : actions_)
        if (c == command)
            return action;
    return nullptr;
}

QAction* TfrmAtomara::TrendAction(int item) const { return trendActions_.at(static_cast<std::size_t>(item)); }

void TfrmAtomara::SetToolWindows(const ToolWindows& windows)
{
    // Whenever the information window emits hidden, its menu item is unchecked, so the check
    // follows the window.
    tools_ = windows;
    if (tools_.elementInfo)
        connect(tools_.elementInfo, &TfrmElementInfo::hidden, this,
                [this] { Action(Command::ElementInfoMenu)->setChecked(false); });
}

void TfrmAtomara::ShowElementInfo()
{
    // The item is checked even when no information window was supplied.
    Action(Command::ElementInfoMenu)->setChecked(true);
    if (!tools_.elementInfo)
        return;
    // A window already open is refreshed with SelectedElement; a hidden one is only shown.
    if (tools_.elementInfo->isVisible())
        tools_.elementInfo->UpdateInfo(SelectedElement);
    else
        tools_.elementInfo->show(); // showing fills it

}

void TfrmAtomara::SetOnTop(QWidget* window, bool onTop)
{
    // A missing or hidden window is left untouched.
    if (!window || !window->isVisible())
        return;
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    window->show(); // changing the flags hides the window
}

void TfrmAtomara::MenuClick(Command command)
{
    auto& dialogs = platform::CurrentDialogs();
    switch (command) {
    case Command::File:
        break;
    case Command::SaveConfigNow:
        SaveSettings();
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
        settings_.general.saveIni = Action(command)->isChecked();
        break;
    case Command::IupacProvisional:
    case Command::IupacRecommended:
    case Command::AcsRecommended:
        // The dereference holds because these three cases are naming commands, for which
        // SchemeOfCommand never returns nullopt. The scheme is kept in the window and, as its int
        // value, in the settings before it is applied.
        namingScheme_ = *SchemeOfCommand(command);
        settings_.general.namingScheme = static_cast<int>(namingScheme_);
        Action(command)->setChecked(true);
        ApplyNamingScheme(true);
        break;
    case Command::Options:
        if (tools_.options)
            dialogs.ShowModal(*tools_.options);
        break;
    case Command::TrendsOnTop:
        // Qt has already toggled the action, so its check is the new setting.
        settings_.general.trendsOnTop = Action(command)->isChecked();
        platform::ProcessMessages();
        SetOnTop(tools_.graph, Action(Command::TrendsOnTop)->isChecked());
        break;
    case Command::ElementOnTop:
        settings_.general.elementOnTop = Action(command)->isChecked();
        platform::ProcessMessages();
        SetOnTop(tools_.elementInfo, Action(Command::ElementOnTop)->isChecked());
        break;
    case Command::Exit:
        // close() runs closeEvent, which emits closing and then closed.
        close();
        break;
    case Command::Toolbar:
        // Showing or hiding a bar changes the room left for the table, so the client area is laid
        // out again.
        ToolBar_->setVisible(Action(Command::Toolbar)->isChecked());
        LayoutClientArea();
        break;
    case Command::StatusBar:
        StatusBar_->setVisible(Action(Command::StatusBar)->isChecked());
        LayoutClientArea();
        break;
    case Command::SetTemperature:
        if (tools_.setTemperature)
            dialogs.ShowModal(*tools_.setTemperature);
        break;
    case Command::FindElement:
        // The find window is made by the factory on first use and kept for later calls; without a
        // window or a factory the command does nothing.
        if (!tools_.findElement && tools_.makeFindElement)
            tools_.findElement = tools_.makeFindElement();
        if (tools_.findElement)
            dialogs.ShowModal(*tools_.findElement);
        break;
    case Command::Graph:
        if (tools_.graph) {
            // show() makes the graph visible, and a graph that is minimized is also restored to
            // its normal size.
            tools_.graph->show();
            if (tools_.graph->isMinimized())
                tools_.graph->showNormal();
        }
        break;
    case Command::HelpContents:
        // Opens the main window's topic, help::MainWindow, in helpFile_.
        dialogs.ShowHelp(helpFile_, help::MainWindow);
        break;
    case Command::About:
        if (tools_.about)
            dialogs.ShowModal(*tools_.about);
        break;
    }
}

void TfrmAtomara::MenuTrendsClick(int item)
{
    // Choosing the trend that is already checked does nothing.
    if (item == checkedTrend_)
        return;
    // A value that does not convert raises before anything changes; the menu goes back.
    TrendAction(checkedTrend_)->setChecked(true);
    // With MaxDepth 10 and values from 0 to 100, an element at 50 gets 50 × 9 / 100 = 4.5, rounded
    // half-even to 4, plus 1, so depth 5.
    const TileDepths depths =
        item == 0 ? FlatDepths()
                  : TrendDepths(elementData_, kElementProperties[static_cast<std::size_t>(item - 1)].numericField,
                                ElementTile(1)->MaxDepth(), platform::DecimalSeparator());
    // The state changes only after the depths are ready, so a failed conversion leaves
    // checkedTrend_ and the tiles as they were.
    checkedTrend_ = item;
    TrendAction(item)->setChecked(true);
    // Each tile up to kElementCount takes its depth, followed by one new layout of the table.
    for (int n = 1; n <= kElementCount; ++n)
        ElementTile(n)->SetDepth(depths[static_cast<std::size_t>(n)]);
    PeriodicTableResize();
}

// The information window follows the main window into and out of the taskbar.
void TfrmAtomara::FollowMinimize()
{
    QAction* info = Action(Command::ElementInfoMenu);
    // There is nothing to follow if there is no information window or its menu item is off.
    if (!tools_.elementInfo || !info->isChecked())
        return;
    if (isMinimized() && tools_.elementInfo->isVisible()) {
        tools_.elementInfo->hide();
        info->setChecked(true); // hiding unchecked it
    } else if (!isMinimized() && !tools_.elementInfo->isVisible()) {
        // On restore the window comes back; its item stayed checked while it was hidden, which is
        // what lets this branch run.
        tools_.elementInfo->show();
    }
}

} // namespace atomara
