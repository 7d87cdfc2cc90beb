/*
 * Holds the main window's captions, message texts and file names in three languages as UTF-8
 * tables and hands them out in ANSI. Every table keeps German, English and French in that order,
 * and the language's numeric value picks the column. A message box pairs a title with a text.
 * Markers such as "%u" are filled in after the sentence is converted, so values that are already
 * ANSI are not converted twice.
 */
#include "convert/core/captions.h"

#include "platform/core/ansi_text.h"

#include <algorithm>

namespace convert {
namespace {

// German, English, French; UTF-8 here, ANSI when handed out.
using Texts = std::array<const char*, 3>;

// Sized by Caption::Count, with one row for each Caption enumerator in the enum's order; lookups
// go by position alone, so a misplaced row would give one key another key's text.
constexpr std::array<Texts, static_cast<std::size_t>(Caption::Count)> kCaptions = {{
    {"Temperatur-Umrechner", "Temperature converter", "Converteur de températures"},
    {"Hilfe-Themen", "Help topics", "Aide"},
    {"Beenden", "Exit", "Quitter"},
    {"Berechnen", "Calculate", "Calculer"},
    {"Resultat in Zwischenablage", "Copy result to clipboard", "Copier le résultat"},
    {"Markierte Zellen in Zwischenablage", "Copy marked cells to clipboard", "Copier les cellules marquées"},
    {"Liste löschen", "Clear list", "Effacer la liste"},
    {"", "Explain abbreviation", ""},
    {"Zurücksetzen", "Reset", "Anuller"},
    {"1.: Klicken Sie zuerst hier, um die Einheitsart zu wählen", "1.: Click here first to choose the unit type",
     "1.: Cliquez d'abord ici pour choisir le type d'unité"},
    {"2.: Klicken Sie nachher hier, um die Einheit zu wählen", "2.: Click here subsequently to choose the unit",
     "2.: Cliquez ensuite ici pour choisir l'unité"},
    {"&Datei", "&File", "&Fichiers"},
    {"Da&tenbank", "&Database", "&Base des données"},
    {"&Andere/Benutzerdefiniert", "&Other/Custom", "&Autres/Définition par l'utilisateur"},
    {"Ergebnisliste &speichern...", "&Save result list...", "&Enregistrer la liste des résultats..."},
    {"&Beenden", "&Exit", "&Quitter"},
    {"&Optionen", "&Options", "&Options"},
    {"&Verwaltung von Benutzerdateinamen", "&Custom file name management", "&Gérance des noms des fichiers utilisateur"},
    {"&Temperatur-Umrechner", "&Temperature converter", "&Conversion de températures"},
    {"&Passwortschutz für Datenbank", "&Password-protect database",
     "&Protection de la base des donnés par mot de passe"},
    {"&Sprache", "&Language", "&Langue"},
    {"&Englisch", "&English", "A&nglais"},
    {"&Deutsch", "&German", "&Allemand"},
    {"&Französisch", "&French", "&Français"},
    {"Konstanten-Tabellen", "Constant tables", "Tables de constantes"},
    {"Geometrie-Formeln", "Geometry formulas", "Formules de géomètrie"},
    {"&Hilfe", "&Help", "&Aide"},
    {"&Inhalt", "&Contents", "&Index"},
    {"&Ueber Mensuro", "&About Mensuro", "&A propos de Mensuro"},
    {"Einheitsart und Einheit je Zeile wählen, Wert eingeben, Berechnen drücken. F1: Hilfe",
     "Choose a unit type and a unit in each row, type a value, press Calculate. F1: help",
     "Choisissez type et unité par ligne, entrez une valeur, cliquez Calculer. F1 : aide"},
}};

// The column is the enum's numeric value; .at throws std::out_of_range for a value past the third
// column.
std::size_t Index(Language language) { return static_cast<std::size_t>(language); }

MessageText Message(const Texts& titles, const std::string& text, Language language)
{
    // Only the title is converted here, so the text must already be ANSI.
    return {platform::Utf8ToAnsi(titles.at(Index(language))), text};
}

std::string Replace(std::string text, const std::string& marker, const std::string& value)
{
    // Only the first occurrence is replaced, and a missing marker leaves the text unchanged.
    if (const auto at = text.find(marker); at != std::string::npos)
        text.replace(at, marker.size(), value);
    return text;
}

const Texts kErrorTitles = {"Fehler", "Error", "Erreur"};

} // namespace

std::string CaptionText(Caption caption, Language language)
{
    // Both .at calls throw for a value out of range, Caption::Count included.
    return platform::Utf8ToAnsi(kCaptions.at(static_cast<std::size_t>(caption)).at(Index(language)));
}

std::string HelpFileName(Language language)
{
    static constexpr Texts files = {"convger.hlp", "conveng.hlp", "convfra.hlp"};
    // These names are ASCII and are returned without conversion.
    return files.at(Index(language));
}

MessageText NoCustomFilesMessage(Language language)
{
    static constexpr Texts texts = {
        "Keine benutzerdefinierten Daten vorhanden. Wählen Sie 'Optionen'/'Verwaltung von Benutzerdateinamen' aus "
        "dem Hauptmenü um eigene Daten hinzuzufügen.",
        "No custom files found. Select 'Options'/'Custom file name management' from the main menu to add "
        "user-defined data.",
        "Aucuns fichiers utilisateur présents. Choisissez 'Gérance des noms des fichiers utilisateur' du menu "
        "principal pour entrer vos propres données."};
    // This notice has its own titles rather than the error titles.
    return Message({"Mitteilung", "Message", "Message"}, platform::Utf8ToAnsi(texts.at(Index(language))), language);
}

// Unit and category are ANSI already; only the sentence around them is converted.
MessageText UnknownUnitMessage(Language language, const std::string& unit, const std::string& category)
{
    static constexpr Texts texts = {"Die Einheit \"%u\" gibt es in \"%c\" nicht.",
                                    "There is no unit \"%u\" in \"%c\".",
                                    "L'unité \"%u\" n'existe pas dans \"%c\"."};
    // The sentence is converted before "%u" and then "%c" are filled, so unit and category are
    // inserted unchanged.
    return Message(kErrorTitles,
                   Replace(Replace(platform::Utf8ToAnsi(texts.at(Index(language))), "%u", unit), "%c", category),
                   language);
}

MessageText MissingOutputUnitMessage(Language language, int row)
{
    static constexpr Texts texts = {"Bitte wählen Sie die Ausgabe-Einheit in Zeile %r.",
                                    "Please choose the output unit of row %r.",
                                    "Veuillez choisir l'unité de sortie de la ligne %r."};
    // The row is written as a plain decimal, so row 3 ends the English text with "row 3.".
    return Message(kErrorTitles, Replace(platform::Utf8ToAnsi(texts.at(Index(language))), "%r", std::to_string(row)),
                   language);
}

std::string SaveResultListTitle(Language language)
{
    static constexpr Texts texts = {"Ergebnisliste speichern", "Save result list", "Enregistrer la liste des résultats"};
    return platform::Utf8ToAnsi(texts.at(Index(language)));
}

std::string CsvFileFilter(Language language)
{
    static constexpr Texts texts = {"CSV-Dateien (*.csv)", "CSV files (*.csv)", "Fichiers CSV (*.csv)"};
    // Unlike the title, the filter is returned without conversion; all three texts are ASCII.
    return texts.at(Index(language));
}

} // namespace convert
