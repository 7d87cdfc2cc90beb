#pragma once
// The tables that tie commands to the naming schemes and the tool bar.
#include "atomara/core/naming_scheme.h"
#include "atomara/main/tool_bar_icons.h"
#include "atomara/session/command.h"

#include <array>
#include <optional>

namespace atomara {

// The View > Naming Scheme items and the schemes they choose.
struct NamingCommand {
    NamingScheme scheme;
    Command command;
};
constexpr std::array<NamingCommand, kNamingSchemeCount> kNamingCommands = {{
    {NamingScheme::IupacProvisional, Command::IupacProvisional},
    {NamingScheme::IupacRecommended, Command::IupacRecommended},
    {NamingScheme::AcsRecommended, Command::AcsRecommended},
    {NamingScheme::IupacCurrent, Command::IupacCurrent},
}};

constexpr Command CommandOfScheme(NamingScheme scheme)
{
    for (const NamingCommand& entry : kNamingCommands)
        if (entry.scheme == scheme)
            return entry.command;
    return Command::IupacProvisional;
}

// The scheme a naming item chooses; nullopt for every other command.
constexpr std::optional<NamingScheme> SchemeOfCommand(Command command)
{
    for (const NamingCommand& entry : kNamingCommands)
        if (entry.command == command)
            return entry.scheme;
    return std::nullopt;
}

// The tool bar from left to right: what each button does, its picture, its hint, the
// status text while the mouse rests on it, and whether a gap sets it off from the
// button before.
struct ToolBarEntry {
    Command command;
    ToolButton icon;
    const char* hint;
    const char* status;
    bool gapBefore;
};
constexpr std::array<ToolBarEntry, 7> kToolBarButtons = {{
    {Command::Options, ToolButton::Options, "Options", "Setup element and table colors", false},
    {Command::ElementInfoShow, ToolButton::ElementInfo, "Element Info", "Element Information Window", true},
    {Command::FindElement, ToolButton::Find, "Find Element", "Find an element in terms of weight, size, and others",
     false},
    {Command::SetTemperature, ToolButton::Temperature, "Set Temperature",
     "Set the current temperature in Kelvin, Celcius or Farenheit", false},
    {Command::Graph, ToolButton::Graph, "Graph Trends", "Graph periodic trends", true},
    {Command::HelpContents, ToolButton::Help, "Help", "Help on Atomara", true},
    {Command::About, ToolButton::About, "About", "About Atomara", false},
}};

} // namespace atomara
