#pragma once
// What the converter's dialogs need of the program, handed to them in one piece: the
// language, the category being worked on, the one unit table, the folders, the access
// state of the password check, help, and the main window's Reset.
#include "convert/core/dialog_texts.h"
#include "convert/core/messages.h"
#include "convert/core/unit_table.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

class QString;
class QWidget;

namespace convert {

class ConverterContext {
public:
    // `workFolder` holds the unit data files and CONVERT.INI; `programFolder` the help.
    ConverterContext(std::filesystem::path workFolder, std::filesystem::path programFolder);

    const std::filesystem::path& WorkFolder() const { return workFolder_; }
    UnitTable& Table() { return *table_; }

    Language language = Language::German;
    // The stem of the category chosen last, standard or custom; its data file is
    // "<stem>.VAL" in the work folder.
    std::string category;
    // The outcome of the last password check.
    bool accessGranted = false;
    // Presses the main window's Reset (unit names may have changed).
    std::function<void()> resetInputs;

    // The help file of the current language, without folder: "conveng.hlp".
    std::string HelpFile() const;
    // Topic `topic` (0: contents) of the current language's help, or of another file.
    void ShowHelp(int topic) const;
    void ShowHelp(const std::string& helpFile, int topic) const;
    // F1 in `window` opens `topic` of the help of the language current then.
    void InstallHelpKey(QWidget* window, int topic) const;
    // Every search of the help also covers the pages of `helpFile`.
    void SearchHelpAlso(const std::string& helpFile) const;

    // A dialog's text in the current language.
    QString TextOf(DialogText text) const;

    // A message box with the core's texts, OK only.
    void ShowMessage(QWidget* parent, const MessageText& message, bool information = false) const;
    // A question with Yes and No; true for Yes.
    bool AskYesNo(QWidget* parent, const MessageText& question) const;
    // "Cannot write to disk" in the current language, with the system's reason.
    void ShowWriteError(QWidget* parent, std::error_code reason) const;

private:
    QString HelpPath(const std::string& helpFile) const;

    std::filesystem::path workFolder_;
    std::filesystem::path programFolder_;
    std::unique_ptr<UnitTable> table_; // about 90 KB: kept off the stack
};

} // namespace convert
