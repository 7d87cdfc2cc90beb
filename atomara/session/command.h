#pragma once
// What a menu item, tool bar button, popup item, key or tool window asks the program
// to do. The session passes each on to the one place that carries commands out.

namespace atomara {

enum class Command {
    SaveConfigNow, SaveConfigOnExit, Exit,
    Toolbar, StatusBar, ElementOnTop, TrendsOnTop,
    IupacProvisional, IupacRecommended, AcsRecommended, IupacCurrent, Options,
    CompleteTable, RomanGroupLabels, NumberedGroupLabels,
    FindElement, SetTemperature, ElementInfoMenu, ElementInfoShow, Graph,
    HelpContents, About,
    // No menu item: the table's window comes forward, with the information window over
    // it unless that stays on top anyway (after the trend graph opened the information).
    TableToFront,
};

} // namespace atomara
