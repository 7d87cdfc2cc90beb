#pragma once
// Every text of the main window that follows the language, looked up by key. ANSI.
#include "convert/core/messages.h"

#include <array>
#include <string>

namespace convert {

enum class Caption {
    TipTemperature, TipHelp, TipExit,
    Calculate, CopyResult, CopyMarked, ClearList, Explain, Reset, ClickForType, ClickForUnit,
    File, Database,
    OtherCustom, SaveResultList, FileExit,
    Options, CustomNamesEdit, TempConvert, Password, Language, LanguageEnglish, LanguageGerman, LanguageFrench,
    Constants, Geometry,
    Help, HelpIndex, HelpAbout,
    StatusNotice,
    Count
};

std::string CaptionText(Caption caption, Language language);

// The help file of a language.
std::string HelpFileName(Language language);

// Message boxes of the main window beyond those of the core's files.
MessageText NoCustomFilesMessage(Language language);
MessageText UnknownUnitMessage(Language language, const std::string& unit, const std::string& category);
MessageText MissingOutputUnitMessage(Language language, int row);
// The save dialog's title and filter.
std::string SaveResultListTitle(Language language);
std::string CsvFileFilter(Language language);

} // namespace convert
