#pragma once
// Qt's own texts (the standard buttons of message and input boxes, the file dialog, the
// edit menus of text fields) in the program's language.
#include <QString>

namespace platform {

// "de", "fr", ...: loads Qt's translation for that language in place of the one before;
// "en" (Qt's own language) or a language Qt has no translation for removes it.
void UseQtTranslations(const QString& language);

} // namespace platform
