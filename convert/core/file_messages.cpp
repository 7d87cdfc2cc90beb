/*
 * Builds the message boxes about unit data files, changed files, standard files that were not
 * copied, and a damaged CONVERT.INI, in German, English or French. Every text is kept as three
 * UTF-8 literals and converted to ANSI when it is picked by language. Placeholders such as %f, %l,
 * %t, %p, %r, %d and %n are filled by Fill after conversion, so the filled-in values must already
 * be ANSI. UnitFileProblemText supplies the problem clause that CannotRead builds into the
 * sentences shared by UnitFileMessage and EditorRefusesMessage.
 */
#include "convert/core/file_messages.h"

#include "platform/core/ansi_text.h"

#include <array>
#include <cerrno>

namespace convert {
namespace {

// German, English, French; UTF-8 here, ANSI when handed out.
using Texts = std::array<const char*, 3>;

// Every Texts array is indexed by the Language value, so its order must stay German, English,
// French.
constexpr Texts kErrorTitles = {"Fehler", "Error", "Erreur"};
constexpr Texts kWarningTitles = {"Warnung", "Warning", "Avis"};
constexpr Texts kQuestionTitles = {"Frage", "Question", "Question"};
// Counted in bytes of the ANSI text; longer items are cut and marked with a trailing byte.
constexpr std::size_t kShownItemLength = 24; // characters of an offending item

// at() throws for a language value outside 0..2 instead of reading past the array.
std::string Ansi(const Texts& texts, Language language)
{
    return platform::Utf8ToAnsi(texts.at(static_cast<std::size_t>(language)));
}

// Every `marker` in `text` replaced by `value` (ANSI already).
std::string Fill(std::string text, std::string_view marker, const std::string& value)
{
    // The search resumes after the inserted value, so a value that itself contains the marker is
    // not expanded again; an empty text or a marker that does not occur leaves the text unchanged.
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
    return text;
}

// An item as found in a file, short enough for a message and without control characters.
std::string Shown(std::string text)
{
    // Cutting happens before the control-character pass, so the appended byte (0x85, at or above
    // 32) is never turned into "?".
    if (text.size() > kShownItemLength)
        text = text.substr(0, kShownItemLength) + "\x85"; // "…"
    // Bytes below 32, such as tabs and line breaks taken from a damaged file, would break the
    // one-line layout of the message, so each becomes "?".
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 32)
            c = '?';
    return text;
}

const Texts& ProblemTexts(UnitFileProblem problem)
{
    // Rows are indexed by the UnitFileProblem value, so their order must follow the enumeration's
    // order; row 0 is empty.
    static const std::array<Texts, 15> texts = {{
        {"", "", ""},
        {"Sie fehlt", "It is missing", "Il est absent"},
        {"Sie ist keine gewöhnliche Datei, sondern etwa ein Ordner oder eine Pipe",
         "It is not a regular file but, for instance, a folder or a pipe",
         "Ce n'est pas un fichier ordinaire mais, par exemple, un dossier ou un tube"},
        {"Das System verweigert das Lesen (%t)", "The system refuses to read it (%t)",
         "Le système refuse de le lire (%t)"},
        {"Sie ist leer", "It is empty", "Il est vide"},
        {"Sie beginnt mit einer Unicode-Kennung (BOM); eine Einheitendatei ist ANSI-Text",
         "It begins with a Unicode byte order mark; a unit data file is ANSI text",
         "Il commence par une marque Unicode (BOM) ; un fichier d'unités est du texte ANSI"},
        {"Zeile %l: „%t“ ist keine Anzahl von Einheiten (0 bis 101)",
         "Line %l: \"%t\" is no number of units (0 to 101)",
         "Ligne %l : « %t » n'est pas un nombre d'unités (0 à 101)"},
        {"Zeile %l: %t Einheiten, eine Datei fasst aber höchstens 101",
         "Line %l: %t units, but a file holds at most 101",
         "Ligne %l : %t unités, mais un fichier en contient au plus 101"},
        {"Zeile %l: „%t“ ist keine gültige Zahl", "Line %l: \"%t\" is not a valid number",
         "Ligne %l : « %t » n'est pas un nombre valide"},
        {"Zeile %l: „%t“ ist mit Dezimalkomma geschrieben; Einheitendateien schreiben Zahlen mit Punkt (1.5)",
         "Line %l: \"%t\" is written with a decimal comma; unit data files write numbers with a point (1.5)",
         "Ligne %l : « %t » est écrit avec une virgule décimale ; les fichiers d'unités écrivent les nombres "
         "avec un point (1.5)"},
        {"Zeile %l: „%t“ ist keine gültige Spaltenbreite", "Line %l: \"%t\" is not a valid column width",
         "Ligne %l : « %t » n'est pas une largeur de colonne valide"},
        {"Zeile %l: ein Anführungszeichen steht in einem Namen oder wird nicht geschlossen",
         "Line %l: a double quote stands inside a name or is never closed",
         "Ligne %l : un guillemet se trouve dans un nom ou n'est jamais fermé"},
        {"Zeile %l: ein Name ist länger als %t Zeichen", "Line %l: a name is longer than %t characters",
         "Ligne %l : un nom dépasse %t caractères"},
        {"Sie endet vorzeitig, nach Zeile %l fehlen noch Einträge", "It ends early, entries are missing after line %l",
         "Il se termine trop tôt, des entrées manquent après la ligne %l"},
    }};
    // at() throws for a problem value beyond the array instead of reading outside it.
    return texts.at(static_cast<std::size_t>(problem));
}

std::string CannotRead(Language language, const std::string& fileName, const UnitFileRead& read)
{
    // A missing file gets a sentence of its own instead of the generic "cannot be read" clause.
    if (read.problem == UnitFileProblem::Missing)
        return Fill(Ansi({"Die Einheitendatei %f fehlt.", "The unit data file %f is missing.",
                          "Le fichier d'unités %f est absent."},
                         language),
                    "%f", fileName);
    // The problem clause stands on a second line and ends with the sentence's period.
    const std::string sentence = Ansi({"Die Einheitendatei %f kann nicht gelesen werden:\n%p.",
                                       "The unit data file %f cannot be read:\n%p.",
                                       "Le fichier d'unités %f ne peut pas être lu :\n%p."},
                                      language);
    // %f is filled before %p, so the file name is in place before the problem clause is inserted.
    return Fill(Fill(sentence, "%f", fileName), "%p", UnitFileProblemText(read, language));
}

// The system's words for a failure, or ours where they would blame the wrong thing.
std::string Reason(std::error_code error, Language language)
{
    // Comparing with errc matches the portable condition whatever category the error came from; a
    // quota limit is worded like a full disk, because both mean the working folder cannot take the
    // file.
    if (error == std::errc::no_space_on_device || error.value() == EDQUOT)
        return Ansi({"im Arbeitsordner ist kein Platz mehr", "there is no space left in the working folder",
                     "il n'y a plus de place dans le dossier de travail"},
                    language);
    // The system's message is UTF-8 and is converted like the built-in texts.
    return platform::Utf8ToAnsi(error.message());
}

} // namespace

std::string UnitFileProblemText(const UnitFileRead& read, Language language)
{
    // %l is filled before %t, so a "%l" inside an item quoted from the file stays literal.
    std::string text = Ansi(ProblemTexts(read.problem), language);
    text = Fill(text, "%l", std::to_string(read.line));
    // For an unreadable file %t is the system's reason; for every other problem it is the
    // offending text from the file, shortened and cleaned by Shown.
    const std::string item = read.problem == UnitFileProblem::Unreadable ? platform::Utf8ToAnsi(read.error.message())
                                                                         : Shown(read.text);
    return Fill(text, "%t", item);
}

MessageText UnitFileMessage(Language language, const std::string& fileName, const UnitFileRead& read)
{
    return {Ansi(kErrorTitles, language), CannotRead(language, fileName, read)};
}

MessageText EditorRefusesMessage(Language language, const std::string& fileName, const UnitFileRead& read)
{
    const std::string advice = Ansi(
        {"Der Editor öffnet sie nicht, damit nichts darüber geschrieben wird; die Datei bleibt, wie sie ist. "
         "Berichtigen Sie sie mit einem Texteditor, oder löschen Sie eine beschädigte Standarddatei: Mensuro "
         "kopiert beim nächsten Start die mitgelieferte.",
         "The editor does not open it, so that nothing is written over it; the file stays as it is. Correct it "
         "with a text editor, or remove a damaged standard file: Mensuro copies the shipped one at its next start.",
         "L'éditeur ne l'ouvre pas, afin que rien ne soit écrit par-dessus ; le fichier reste tel quel. "
         "Corrigez-le avec un éditeur de texte, ou supprimez un fichier standard endommagé : Mensuro recopie "
         "celui qui est livré au prochain démarrage."},
        language);
    // Same wording as UnitFileMessage, followed by a blank line and the advice about repairing or
    // removing the file.
    return {Ansi(kErrorTitles, language), CannotRead(language, fileName, read) + "\n\n" + advice};
}

MessageText FileChangedMessage(Language language, const std::string& fileName)
{
    const std::string text = Ansi(
        {"Die Datei %f wurde von einem anderen Programm geändert (vielleicht einem zweiten Mensuro), seit sie "
         "hier gelesen wurde. Ihre Änderung wurde nicht gespeichert, damit jene nicht verloren geht. Mensuro "
         "hat die Datei neu gelesen; bitte wiederholen Sie Ihre Änderung.",
         "The file %f was changed by another program (perhaps a second Mensuro) since it was read here. Your "
         "change was not saved, so that the other one is not lost. Mensuro has read the file again; please make "
         "your change again.",
         "Le fichier %f a été modifié par un autre programme (peut-être un second Mensuro) depuis sa lecture ici. "
         "Votre modification n'a pas été enregistrée, afin que l'autre ne soit pas perdue. Mensuro a relu le "
         "fichier ; veuillez refaire votre modification."},
        language);
    // A warning, not an error, because the other program's change is kept and the file has been
    // read again.
    return {Ansi(kWarningTitles, language), Fill(text, "%f", fileName)};
}

MessageText SeedingMessage(Language language, const SeedResult& result, const std::filesystem::path& work)
{
    // A failure to read the shipped file and a failure to copy it get different sentences; only
    // the copy sentence uses %d.
    const std::string text =
        result.failure == SeedResult::Failure::ReadShipped
            ? Ansi({"Die mitgelieferte Einheitendatei %f ist nicht lesbar: %r.",
                    "The shipped unit data file %f cannot be read: %r.",
                    "Le fichier d'unités livré %f est illisible : %r."},
                   language)
            : Ansi({"Die mitgelieferte Einheitendatei %f konnte nicht in den Arbeitsordner %d kopiert werden: %r.",
                    "The shipped unit data file %f could not be copied into the working folder %d: %r.",
                    "Le fichier d'unités livré %f n'a pas pu être copié dans le dossier de travail %d : %r."},
                   language);
    const std::string later = Ansi({"Mensuro arbeitet ohne sie und kopiert sie beim nächsten Start.",
                                    "Mensuro works without it and copies it at its next start.",
                                    "Mensuro fonctionne sans lui et le copiera au prochain démarrage."},
                                   language);
    // The shipped file is named by its full path, converted from UTF-8, while a copy failure uses
    // result.fileName unchanged.
    const std::string file = result.failure == SeedResult::Failure::ReadShipped
                                 ? platform::Utf8ToAnsi(result.shippedFile.string())
                                 : result.fileName;
    std::string filled = Fill(Fill(text, "%f", file), "%d", platform::Utf8ToAnsi(work.string()));
    // %r is filled last, after the file name and folder are in place; the closing sentence follows
    // after a blank line.
    return {Ansi(kWarningTitles, language), Fill(filled, "%r", Reason(result.error, language)) + "\n\n" + later};
}

MessageText SettingsDamageQuestion(Language language, const SettingsDamage& damage)
{
    std::string text = Ansi({"Die Einstellungsdatei CONVERT.INI ist beschädigt:", "The settings file CONVERT.INI is damaged:",
                             "Le fichier de configuration CONVERT.INI est endommagé :"},
                            language);
    // Each damage found goes on a line of its own, starting with the same lead byte.
    if (damage.password)
        text += "\n\x96 " + Ansi({"Das Passwortfeld enthält Zeichen, die kein Passwort ergibt; kein Passwort würde passen.",
                                  "The password field holds characters no password gives, so no password would fit.",
                                  "Le champ du mot de passe contient des caractères qu'aucun mot de passe ne donne ; "
                                  "aucun mot de passe ne conviendrait."},
                                 language);
    // Slots are shown numbered from 1, and the entry's text passes through Shown, because it comes
    // from the damaged file.
    for (const SettingsDamage::Slot& slot : damage.entries)
        text += "\n\x96 " + Fill(Fill(Ansi({"Der Benutzerdatei-Eintrag %n „%t“ ist kein gültiger Dateiname und wird übergangen.",
                                            "Custom file entry %n \"%t\" is no valid file name and is skipped.",
                                            "L'entrée de fichier utilisateur %n « %t » n'est pas un nom de fichier "
                                            "valide et est ignorée."},
                                           language),
                                      "%n", std::to_string(slot.slot + 1)),
                                 "%t", Shown(slot.text));
    // The repair question comes last, after a blank line; the caller offers Yes and No.
    text += "\n\n" + Ansi({"Soll die Datei jetzt repariert werden? Die lesbaren Benutzerdateien und die Sprache "
                           "bleiben erhalten; unbrauchbare Einträge und ein unbrauchbares Passwort werden entfernt. "
                           "Ein neues Passwort legen Sie unter Optionen fest.",
                           "Repair the file now? The readable custom files and the language are kept; unusable "
                           "entries and an unusable password are removed. A new password can be set under Options.",
                           "Réparer le fichier maintenant ? Les fichiers utilisateur lisibles et la langue sont "
                           "conservés ; les entrées et le mot de passe inutilisables sont supprimés. Un nouveau mot de "
                           "passe se définit sous Options."},
                          language);
    // A question title, unlike the error and warning titles of the other messages.
    return {Ansi(kQuestionTitles, language), text};
}

MessageText DamagedPasswordQuestion(Language language)
{
    // Used when only the password field is damaged; the question offers to remove the protection,
    // not to repair the whole file.
    return {Ansi(kQuestionTitles, language),
            Ansi({"Das Passwortfeld der Einstellungsdatei CONVERT.INI ist beschädigt: kein Passwort würde passen. "
                  "Den Passwortschutz entfernen, um fortzufahren? Benutzerdateien und Sprache bleiben erhalten; "
                  "ein neues Passwort legen Sie danach unter Optionen fest.",
                  "The password field of the settings file CONVERT.INI is damaged: no password would fit. Remove "
                  "the password protection to go on? Custom files and language are kept; a new password can then "
                  "be set under Options.",
                  "Le champ du mot de passe du fichier de configuration CONVERT.INI est endommagé : aucun mot de "
                  "passe ne conviendrait. Supprimer la protection par mot de passe pour continuer ? Les fichiers "
                  "utilisateur et la langue sont conservés ; un nouveau mot de passe se définit ensuite sous Options."},
                 language)};
}

} // namespace convert
