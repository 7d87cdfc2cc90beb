#pragma once
// The search of the help viewer over the HTML pages of one or more help files. It finds
// what people type: case and accents are ignored ("editeur" finds "Éditeur"), word
// forms match ("temperature" finds "Temperaturen" and "températures"), a word of five
// letters or more may be off by one letter ("temprature", "color" for "colours"), and
// the start of a word finds the word. Pages must hold every word of the query; pages
// whose titles hold them come first. Text is UTF-8.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

struct HelpPage {
    std::filesystem::path path;
    std::string title; // the page's <title>, else its file name
    std::string text;  // what a reader sees, without markup
};

// The title and text of an HTML page.
HelpPage HelpPageFromHtml(const std::filesystem::path& path, std::string_view html);
// Every .html page of `folder`, by file name; a missing folder has none.
std::vector<HelpPage> ReadHelpFolder(const std::filesystem::path& folder);

// The words of a text as the search compares them: lower case, accents taken off
// ("Größe" -> "grosse"), split at everything but letters and digits.
std::vector<std::string> SearchWords(std::string_view text);

struct HelpMatch {
    std::filesystem::path path;
    std::string title;
    std::string marker; // the page's own spelling of the first word of the query, to mark it
};

class HelpIndex {
public:
    explicit HelpIndex(const std::vector<HelpPage>& pages);
    // The pages holding every word of `query`, best first; none for an empty query.
    std::vector<HelpMatch> Search(std::string_view query) const;

private:
    struct Word {
        std::string stem;
        std::string spelling; // as first seen on the page
        int count = 0;
    };
    using Words = std::unordered_map<std::string, Word>; // by folded word
    struct IndexedPage {
        std::filesystem::path path;
        std::string title;
        std::string sortKey; // the folded title
        Words titleWords;
        Words textWords;
    };
    std::vector<IndexedPage> pages_;
};

} // namespace platform
