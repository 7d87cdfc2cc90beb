#pragma once
// Messages about the converter's files, per language, as ANSI text: what is wrong with
// a unit data file, a file another program changed meanwhile, a standard file that
// could not be copied into the working folder, a damaged CONVERT.INI.
#include "convert/core/messages.h"
#include "convert/core/settings_check.h"
#include "convert/core/unit_file_read.h"
#include "convert/core/working_folder.h"

#include <filesystem>
#include <string>

namespace convert {

// What is wrong, as a clause: `line 7: "ten" is not a valid number`.
std::string UnitFileProblemText(const UnitFileRead& read, Language language);

// "The unit data file Length.VAL is missing." or "… cannot be read: <problem>."
MessageText UnitFileMessage(Language language, const std::string& fileName, const UnitFileRead& read);

// The same when the editor would open the file, with why it does not and what to do.
MessageText EditorRefusesMessage(Language language, const std::string& fileName, const UnitFileRead& read);

// Another program wrote the file since it was read here; nothing was written.
MessageText FileChangedMessage(Language language, const std::string& fileName);

// A standard file that was not copied into the working folder `work`, with the cause.
MessageText SeedingMessage(Language language, const SeedResult& result, const std::filesystem::path& work);

// CONVERT.INI is damaged: what is wrong, and whether to repair it (Yes, No).
MessageText SettingsDamageQuestion(Language language, const SettingsDamage& damage);

// The password field is damaged: whether to remove the protection to go on (Yes, No).
MessageText DamagedPasswordQuestion(Language language);

} // namespace convert
