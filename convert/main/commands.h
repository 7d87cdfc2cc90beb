#pragma once
// What a tool bar button or menu item asks the main window to do, and the tables that
// build the tool bar and the Language menu.
#include "convert/core/captions.h"
#include "convert/main/tool_bar_pictures.h"

#include <array>

namespace convert {

enum class Command { TemperatureConverter, HelpContents, SaveResultList, Exit };

// The tool bar from left to right: what each button does, its picture and its hint.
struct ToolBarCommand {
    Command command;
    ToolBarButton picture;
    Caption hint;
};
constexpr std::array<ToolBarCommand, 3> kToolBarCommands = {{
    {Command::TemperatureConverter, ToolBarButton::TemperatureConverter, Caption::TipTemperature},
    {Command::HelpContents, ToolBarButton::Help, Caption::TipHelp},
    {Command::Exit, ToolBarButton::Exit, Caption::TipExit},
}};

// The Options > Language items from top to bottom and the language each chooses.
struct LanguageCommand {
    Language language;
    Caption text;
};
constexpr std::array<LanguageCommand, 3> kLanguageCommands = {{
    {Language::English, Caption::LanguageEnglish},
    {Language::German, Caption::LanguageGerman},
    {Language::French, Caption::LanguageFrench},
}};

} // namespace convert
