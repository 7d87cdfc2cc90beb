#pragma once
// Messages about the converter's files, per language, as ANSI text: what is wrong with
// a unit data file.
#include "convert/core/messages.h"
#include "convert/core/unit_file_read.h"

#include <string>

namespace convert {

// What is wrong, as a clause: `line 7: "ten" is not a valid number`.
std::string UnitFileProblemText(const UnitFileRead& read, Language language);

// "The unit data file Length.VAL is missing." or "… cannot be read: <problem>."
MessageText UnitFileMessage(Language language, const std::string& fileName, const UnitFileRead& read);

} // namespace convert
