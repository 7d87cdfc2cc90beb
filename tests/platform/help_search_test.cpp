/*
 * Tests the help search against the real help pages under SOURCE_ROOT: how pages are ranked, and
 * how the search copes with slips, case and accents. It also tests how HTML pages become titles
 * and words. IndexOf builds a HelpIndex for one help file. Each ranking case checks only the first
 * match, by its folder and file name.
 */
#include "platform/core/help_search.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// SOURCE_ROOT must be defined by the build as the path of the source tree, because the pages are
// read from it.
const std::filesystem::path kSource = SOURCE_ROOT;

// The pages a search covers: the help file's own and, for the converter, the constant
// tables and geometry formulas, which the viewer opens from every language.
HelpIndex IndexOf(const std::string& help)
{
    std::vector<std::filesystem::path> folders;
    // The atomara help stands alone; any other name is a converter language folder, searched
    // together with the shared constant and geometry folders.
    if (help == "atomara") {
        folders = {kSource / "atomara/help/atomara"};
    } else {
        for (const char* name : {help.c_str(), "constant", "geometry"})
            folders.push_back(kSource / "convert/help" / name);
    }
    std::vector<HelpPage> pages;
    for (const auto& folder : folders)
        for (HelpPage& page : ReadHelpFolder(folder))
            pages.push_back(std::move(page));
    // pages holds the pages of all the folders, in folder order.
    return HelpIndex(pages);
}

} // namespace

TEST(HelpSearch, FindsWhatPeopleTypeBestPageFirst)
{
    struct Case {
        const char* help;
        const char* query;
        const char* first; // folder/page expected first
    };
    const Case cases[] = {
        {"conveng", "temperature", "conveng/temperature.html"}, // the title, above pages that say it more often
        {"conveng", "temprature", "conveng/temperature.html"},  // a letter left out
        {"conveng", "TEMPERATURES", "conveng/temperature.html"},
        {"conveng", "calculater", "conveng/32.html"},
        {"conveng", "database editor", "conveng/3.html"},
        {"conveng", "custom files", "conveng/4.html"},
        {"conveng", "passw", "conveng/password.html"}, // the start of a word
        {"conveng", "Faraday", "constant/physchem.html"},
        {"conveng", "rydberg", "constant/atomic.html"},
        {"conveng", "sphere volume", "geometry/solids.html"},
        {"convger", "Temperatur", "convger/temperature.html"},
        {"convger", "temperaturen", "convger/temperature.html"},
        {"convger", "taschenrechner", "convger/32.html"},
        {"convger", "Passwort", "convger/password.html"},
        {"convger", "Benutzerdatei", "convger/4.html"},
        {"convfra", "temperature", "convfra/temperature.html"}, // without its accent
        {"convfra", "editeur", "convfra/3.html"},
        {"convfra", "Éditeur", "convfra/3.html"},
        {"convfra", "calculatrice", "convfra/32.html"},
        {"convfra", "mot de passe", "convfra/password.html"},
        {"atomara", "color", "atomara/2.html"}, // the pages say "colour"
        {"atomara", "temperature", "atomara/5.html"},
        {"atomara", "find", "atomara/4.html"},
        {"atomara", "graph", "atomara/6.html"},
    };
    for (const Case& c : cases) {
        // The index is rebuilt for each case, so the folders are read again every time.
        const std::vector<HelpMatch> matches = IndexOf(c.help).Search(c.query);
        ASSERT_FALSE(matches.empty()) << c.help << ": " << c.query;
        const std::filesystem::path first = matches.front().path;
        // Only the parent folder and the file name are compared, for example
        // "conveng/temperature.html", so the source location does not matter.
        EXPECT_EQ((first.parent_path().filename() / first.filename()).string(), c.first)
            << c.help << ": " << c.query << " found first " << matches.front().title;
    }
}

TEST(HelpSearch, EveryWordMustBeThereShortWordsMustBeExact)
{
    const HelpIndex index = IndexOf("conveng");
    // Every query word must match, so one unknown word empties the results, and so does a query
    // with no word characters.
    EXPECT_TRUE(index.Search("temperature zebra").empty());
    EXPECT_TRUE(index.Search(" -- ").empty());
    // "unis" is one letter away from "units", but a four-letter word allows no slips.
    EXPECT_TRUE(index.Search("unis").empty()); // four letters: no slips
    EXPECT_FALSE(index.Search("units").empty());
    // The page's own spelling marks the place of the first word.
    EXPECT_EQ(IndexOf("convfra").Search("editeur").front().marker, "éditeur");
}

TEST(HelpSearch, PagesReadAsTheReaderSeesThem)
{
    // Decimal and hex entities, the no-break space and the thin space are decoded, while the style
    // block and the comment are dropped and the title is trimmed.
    const HelpPage page = HelpPageFromHtml(
        "x/7.html", "<html><head><title> Größe &amp; Maß </title><style>p { color: red }</style></head>"
                    "<body><h2>Gr&#246;&#xDF;e</h2><!-- hidden --><p>1&nbsp;m &gt; 2&#160;cm&#x2009;&lt;</p></body></html>");
    EXPECT_EQ(page.title, "Größe & Maß");
    // Words are lowercased with accents removed, ß folded to "ss" and Œ to "oe", and split on
    // spaces and punctuation, so the "<", ">" and "&" signs are not words.
    EXPECT_EQ(SearchWords(page.text), (std::vector<std::string>{"grosse", "1", "m", "2", "cm"}));
    EXPECT_EQ(SearchWords("L'Éditeur, Œuvre: Größe-Maß"),
              (std::vector<std::string>{"l", "editeur", "oeuvre", "grosse", "mass"}));
    // A page without a title element takes its file name as its title.
    EXPECT_EQ(HelpPageFromHtml("x/index.html", "<p>no title</p>").title, "index.html");
}
