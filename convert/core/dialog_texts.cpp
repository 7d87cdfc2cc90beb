/*
 * Holds every dialog caption and message in German, English and French as UTF-8 literals and hands
 * them out in ANSI. Text and Message index a table first by the key's enum value and then by the
 * language's value. Each table's rows must therefore follow the enum's order, and each row must be
 * ordered German, English, French. The file also builds the unit editor's title and the note for a
 * factor the consistency check disputes, writing numbers with the grid's decimal separator.
 */
#include "convert/core/dialog_texts.h"

#include "convert/core/plain_number.h"
#include "platform/core/ansi_text.h"

#include <algorithm>

#include <array>

namespace convert {
namespace {

// German, English, French; UTF-8 here, ANSI when handed out.
using Texts = std::array<const char*, 3>;

// Rows match DialogText keys by position only: row 0 is EditorCorner, and the blank lines mark the
// enum's groups. A row too many fails to compile because the array is sized by Count.
constexpr std::array<Texts, static_cast<std::size_t>(DialogText::Count)> kTexts = {{
    {"EINHEIT", "UNIT", "UNITE"},
    {"&Einheit hinzufügen", "&Add a unit", "&Ajouter une unité"},
    {"Einheit än&dern", "&Edit a unit", "&Editer une unité"},
    {"Einheit e&ntfernen", "&Delete a unit", "S&upprimer une unité"},
    {"&Schliessen", "&Close", "&Fermer"},
    {"Hilfe", "Help", "Aide"},

    {"Einheit hinzufügen", "Add unit", "Ajouter une unité"},
    {"Einheit ändern", "Edit unit", "Edition unité"},
    {"Faktor-Eingabe", "Factor input", "Entrée du facteur"},
    {"Einheit:", "Unit:", "Unité:"},
    {"Faktor:", "Factor:", "Facteur:"},
    {"Hoch 2", "To the power of 2", "A la puissance de 2"},
    {"Hoch 3", "To the power of 3", "A la puissance de 3"},
    {"Abbrechen", "Cancel", "Annuler"},
    {"Rechner", "Calculator", "Calculatrice"},
    {"Von Zwischenablage", "From clipboard", "Du presse livre"},
    {"Long unit name (optional):", "Long unit name (optional):", "Long unit name (optional):"},

    {"Taschenrechner", "Calculator", "Calculatrice"},
    {"Resultat:", "Result:", "Résultat:"},
    {"&uebernehmen", "take over", "&transfert"},
    {"&runden", "round", "&arrondir"},
    {"&> Zwischenablage", "&> Clipboard", "&> Presse livre"},
    {"Abbrechen", "Cancel", "Annuler"},

    {"Wertedateien hinzufügen/ändern/löschen", "Add/edit/delete custom file names",
     "Adjonction/édition/suppression de fichiers utilisateur"},
    {"Dateiname &hinzufügen", "&Add file name", "A&jouter nom de ficher"},
    {"Dateiname ä&ndern", "&Edit file name", "&Edition nom de fichier"},
    {"Dateiname &entfernen", "&Delete file name", "&Supprimer nom de fichier"},
    {"&Hilfe", "&Help", "&Aide"},
    {"&Schliessen", "&Close", "&Fermer"},
    {"Ne&ue Datei", "&New data file", "Fichier &nouveau"},
    {"&Bestehende Datei", "E&xisting data file", "Fichier e&xistant"},
    {"Dateiname hinzufügen", "Add file name", "Ajouter nom de ficher"},
    {"Geben Sie einen DOS-kompatiblen Dateinamen ohne Erweiterung ein",
     "Enter a DOS-compatible file name without extension", "Entrez un nom compatible avec DOS sans extension)"},
    {"Neue Datei", "New file", "Fichier nouveau"},
    {"Enter a file name without extension", "Enter a file name without extension",
     "Enter a file name without extension"},
    {"Edit file name", "Edit file name", "Edit file name"},

    {"Temperatur-Umrechner", "Temperature converter", "Conversions de températures"},
    {"Grad", "degrees", "degrés"},
    {"Berechnen", "Calculate", "Calculer"},
    {"Resultat in Zwischenablage", "Copy result to clipboard", "Copier le résultat"},
    {"Schliessen", "Close", "Fermer"},

    {"Passwort definieren", "Define password", "Définition du mot de passe"},
    {"Bitte geben Sie Ihr Passwort ein: (Nur Buchstaben und Zahlen. Keine Umlaute.)",
     "Please enter your password (letters and numbers only, please):",
     "S'il vous plaît, entrez votre mot de passe (seulement des lettres sans accent et des chiffres):"},
    {"Bitte geben Sie Ihr Passwort nochmals ein:", "Please re-enter your password:",
     "S'il vous plaît, re-entrez votre mot de passe:"},
    {"Passworteingabe", "Password entry", "Mot de passe"},
    {"Bitte geben Sie Ihr Passwort ein:", "Please enter your password:",
     "S'il vous plaît, entrez votre mot de passe:"},
    {"Abbrechen", "Cancel", "Annuler"},
    {"OK", "OK", "OK"},
}};

// A title and a text, each in all three languages.
struct MessageTexts {
    Texts titles;
    Texts texts;
};

// Shared titles used by several messages. Some messages carry their own title triple instead, such
// as "Fehler!".
constexpr Texts kQuestion = {"Frage", "Question", "Question"};
constexpr Texts kInstruction = {"Anweisung", "Instruction", "Instruction"};
constexpr Texts kError = {"Fehler", "Error", "Erreur"};

// Rows match DialogMessage keys by position, from DeleteQuestion to FactorOutOfRange.
constexpr std::array<MessageTexts, static_cast<std::size_t>(DialogMessage::Count)> kMessages = {{
    {kQuestion, {"Eine Einheit entfernen?", "Delete a unit?", "Supprimer une unité?"}},
    {kInstruction,
     {"Klicken Sie die zu entfernende Einheit mit der Maus an", "Click on the unit to be deleted with the mouse",
      "Cliquez sur l'unité à supprimer avec la souris"}},
    {kInstruction,
     {"Klicken Sie die zu ändernde Einheit mit der Maus an", "Click on the unit to be edited with the mouse",
      "Cliquez sur l'unité à éditer avec la souris"}},
    {kInstruction,
     {"Bitte geben Sie in der Zeile der neu hinzugefügten Einheit nun einen Umrechnungsfaktor (ungleich 1) ein.",
      "Please enter now a conversion factor (not equal to 1) in the row of the newly added unit.",
      "S.v.p, entrez maintenant un facteur de conversion (inégal à 1) sur la ligne qui vient d'être ajoutée."}},
    {kError,
     {"Falsche Zeile gewählt. Die Eingabe muss in der  Z e i l e  der neu hinzugefügten Einheit erfolgen",
      "Rong row selected. Please enter the factor in the  r o w  of the newly added unit.",
      "Mauvaise lingne séléctionnée. S.v.p, entrez le facteur sur la ligne qui correspond à la novelle unité."}},
    {kError,
     {"Die Tabelle ist voll: eine Datei fasst höchstens 101 Einheiten. Entfernen Sie zuerst eine Einheit.",
      "The table is full: a data file holds at most 101 units. Delete a unit first.",
      "Le tableau est plein : un fichier contient au plus 101 unités. Supprimez d'abord une unité."}},
    {kError,
     {"Ein Name darf kein Anführungszeichen (\") enthalten.", "A name must not contain a double quote (\").",
      "Un nom ne doit pas contenir de guillemet (\")."}},
    {kError,
     {"Ein Name darf keinen Zeilenumbruch enthalten.", "A name must not contain a line break.",
      "Un nom ne doit pas contenir de saut de ligne."}},
    {{"Calculator", "Calculator", "Calculator"}, {"Can't divide by zero", "Can't divide by zero", "Can't divide by zero"}},
    {kError, {"Dateiname schon benutzt", "File name already in use", "Nom du fichier déja en utilisation"}},
    {kError, {"Maximal 10 Dateien!", "Maximum 10 files!", "10 fichiers au maximum!"}},
    {{"Warnung", "Warning", "Avis"},
     {"Datei existiert schon. Ueberschreiben?", "File already exists. Overwrite?",
      "Ce fichier existe déja. Voulez vous le remplacer?"}},
    {kError, {"Die Datei existiert bereits", "File already exists", "Ce fichier existe déja"}},
    {{"Fehler!", "Error!", "Error!"},
     {"Bitte nur Buchstaben und Zahlen!\nBitte keine Umlaute !", "Please letters and numbers only!",
      "Seulement des lettres sans accent et des chiffres, s’il vous plaît!"}},
    {{"Fehler!", "Error!", "Erreur!"},
     {"Die beiden Passwörter stimmen nicht überein. Bitte das Passwort nochmals eingeben.",
      "The two entries do not match. Please re-enter your password.",
      "Les deux entrées ne sont pas identiques. S'il vous plaît, entrez votre mot de passe de nouveau."}},
    {{"Fehler!", "Error!", "Erreur!"}, {"Falsches Passwort!", "Wrong password!", "Mot de passe mauvais!"}},
    {{"Fehler!", "Error!", "Erreur!"},
     {"Ein Passwort hat höchstens 20 Zeichen. Bitte kürzen Sie es.",
      "A password has at most 20 characters. Please shorten it.",
      "Un mot de passe a au plus 20 caractères. Veuillez le raccourcir."}},
    {kError,
     {"Dieser Faktor ist zu groß oder zu klein: sein Kehrwert wäre keine darstellbare Zahl. Faktoren liegen "
      "zwischen etwa 1E-308 und 1E+308.",
      "This factor is too large or too small: its reciprocal would be no number a file can hold. Factors lie "
      "between about 1E-308 and 1E+308.",
      "Ce facteur est trop grand ou trop petit : son inverse ne serait pas un nombre représentable. Les "
      "facteurs se situent entre environ 1E-308 et 1E+308."}},
}};

// The language's value picks the column: 0 is German, 1 English, 2 French.
std::size_t Index(Language language) { return static_cast<std::size_t>(language); }

} // namespace

std::string Text(DialogText text, Language language)
{
    // .at() throws std::out_of_range for Count or for a language past the third column, instead of
    // reading past the table. Each call converts afresh and returns a new string.
    return platform::Utf8ToAnsi(kTexts.at(static_cast<std::size_t>(text)).at(Index(language)));
}

MessageText Message(DialogMessage message, Language language)
{
    const MessageTexts& m = kMessages.at(static_cast<std::size_t>(message));
    // The title and the text are converted separately, since shared titles are stored once in
    // UTF-8.
    return {platform::Utf8ToAnsi(m.titles.at(Index(language))), platform::Utf8ToAnsi(m.texts.at(Index(language)))};
}

// German and French put a prefix before the name, and English puts a suffix after it. The name
// itself is appended without conversion.
std::string EditorTitle(const std::string& name, Language language)
{
    switch (language) {
    case Language::German: return "Datenbank: " + name;
    // Only this prefix holds a non-ASCII letter, so it alone is converted.
    case Language::French: return platform::Utf8ToAnsi("Base des données: ") + name;
    case Language::English: break;
    }
    // English, and any language value outside the three cases, gives "<name> database".
    return name + " database";
}

std::string DisagreementNote(const UnitTable& table, const FactorDisagreement& disagreement, char decimalSeparator,
                             Language language)
{
    static constexpr Texts expected = {"erwartet", "expected", "attendu"};
    static constexpr Texts from = {"nach", "from", "d'après"};
    // Every "." that FormatPlainNumber writes becomes the grid's separator, so the note matches
    // the cells around it.
    const auto number = [decimalSeparator](double value) {
        std::string text = FormatPlainNumber(value);
        std::ranges::replace(text, '.', decimalSeparator);
        return text;
    };
    // The two unit indices of the disputed entry, used as slots in UnitNames and Factors.
    const auto i = static_cast<std::size_t>(disagreement.from);
    const auto j = static_cast<std::size_t>(disagreement.to);
    const std::string& unit = table.UnitNames[i];
    const std::string& other = table.UnitNames[j];
    // Gives, for example, "1 km = 1001 m, expected 1000 m".
    std::string text = "1 " + unit + " = " + number(disagreement.found) + " " + other + ", "
                       + platform::Utf8ToAnsi(expected.at(Index(language))) + " " + number(disagreement.expected) + " "
                       + other;
    // Adds what the reverse entry Factors[j][i] says, so the reader sees which entry the expected
    // value came from.
    if (disagreement.onlyReciprocal)
        text += " " + platform::Utf8ToAnsi(from.at(Index(language))) + " 1 " + other + " = "
                + number(table.Factors[j][i]) + " " + unit;
    return text;
}

} // namespace convert
