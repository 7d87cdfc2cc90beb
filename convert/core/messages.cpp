/*
 * Supplies language handling and the short message texts, picking the German, English or French
 * literal by Language and converting it to ANSI. LanguageFromCode and DesktopLanguage map stored
 * codes and locale variables to a Language, with German as the fallback for anything unknown.
 */
#include "convert/core/messages.h"

#include "platform/core/ansi_text.h"

#include <array>
#include <string_view>

namespace convert {
namespace {

// German, English, French; UTF-8 here, ANSI when handed out.
using Texts = std::array<const char*, 3>;

MessageText Message(const Texts& titles, const Texts& texts, Language language)
{
    const auto i = static_cast<std::size_t>(language);
    // at() throws for a language outside 0..2.
    return {platform::Utf8ToAnsi(titles.at(i)), platform::Utf8ToAnsi(texts.at(i))};
}

} // namespace

Language LanguageFromCode(int code)
{
    // Any other code, including negatives, becomes German, so the result can always index the text
    // arrays.
    return code == 1 ? Language::English : code == 2 ? Language::French : Language::German;
}

Language DesktopLanguage(const char* lcAll, const char* lcMessages, const char* lang)
{
    std::string_view locale;
    // The first variable that is set and non-empty decides, even if it names a language not
    // handled here; "C" therefore gives German, not the next variable.
    for (const char* variable : {lcAll, lcMessages, lang})
        if (variable && *variable) {
            locale = variable;
            break;
        }
    // The tag ends at the first of "_", "." or "@": "fr_CA.UTF-8" gives "fr", and "en" on its own
    // stays "en".
    const std::string_view tag = locale.substr(0, locale.find_first_of("_.@"));
    if (tag == "en")
        return Language::English;
    if (tag == "fr")
        return Language::French;
    return Language::German;
}

const char* LanguageTag(Language language)
{
    switch (language) {
    case Language::English: return "en";
    case Language::French: return "fr";
    case Language::German: break;
    }
    // German and any value outside the enumeration both give "de".
    return "de";
}

MessageText WriteErrorMessage(Language language)
{
    return Message({"Fehler", "Fehler", "Fehler"},
                   {"Kann nicht auf Disk schreiben", "Cannot write to disk", "Erreur d’écriture sur disque"},
                   language);
}

MessageText WithReason(MessageText message, std::error_code reason)
{
    // A zero error_code adds nothing, so callers can pass along whatever code they hold.
    if (reason)
        message.text += "\n\n(" + platform::Utf8ToAnsi(reason.message()) + ")";
    return message;
}

MessageText DosNameMessage(DosNameCheck fault, Language language)
{
    const Texts titles = {"Fehler!", "Error!", "Erreur!"};
    if (fault == DosNameCheck::ContainsPeriod)
        return Message(titles,
                       {"Name darf keinen Punkt enthalten!", "The file name must not contain a period!",
                        "Le nom du fichier ne doit pas contenir un point!"},
                       language);
    return Message(titles,
                   {"Pfad oder Name nicht DOS-konform!", "Path or file name not conforming to DOS rules!",
                    "Le chemin d’accès n'est pas conforme aux règles DOS!"},
                   language);
}

MessageText NotAUnitFileMessage(Language language)
{
    return Message({"Fehler", "Error", "Erreur"},
                   {"Keine Mensuro-Datei", "Not a Mensuro file", "Ce fichier n'est pas conforme à Mensuro"},
                   language);
}

MessageText CalculationErrorMessage(Language language)
{
    return Message({"Fehler in Datenbank", "Error in data base", "Erreur en base des donnes"},
                   {"Division durch Null", "Can't divide by zero", "Division par zero"}, language);
}

} // namespace convert
