/*
 * Turns HTML help pages into plain text, splits text into folded words, and ranks pages against a
 * query. HelpPageFromHtml extracts title and body through TextOfHtml, and ReadHelpFolder does this
 * for each .html file in name order. The HelpIndex constructor runs ForEachWord over each page's
 * title and text, storing for every folded word its stem, first spelling and count in two maps.
 * Search folds and stems the query the same way, scores each indexed word against each query word
 * with MatchQuality, keeps only pages where every query word matched, and sorts them.
 */
#include "platform/core/help_search.h"

#include "platform/core/ascii_case.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <tuple>

namespace platform {
namespace {

// --- HTML to text ---------------------------------------------------------------

void AppendUtf8(std::string& out, char32_t c)
{
    // Standard UTF-8 widths: one byte below U+80, two below U+800, three below U+10000, four
    // above.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The character an entity such as "&gt;" or "&#233;" stands for; `entity` runs from
// "&" to ";". Unknown entities stay as they are written.
std::string DecodeEntity(std::string_view entity)
{
    static constexpr std::pair<std::string_view, char32_t> kNamed[] = {
        {"&nbsp;", 0xA0}, {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''},
    };
    std::string out;
    for (const auto& [name, character] : kNamed)
        if (entity == name) {
            AppendUtf8(out, character);
            return out;
        }
    // A numeric entity needs at least one character between "&#" and ";", so "&#;" stays as
    // written.
    if (entity.size() > 3 && entity[1] == '#') {
        const bool hex = entity[2] == 'x' || entity[2] == 'X';
        // Strips "&#" or "&#x" in front and ";" at the end. For "&#233;", size 6, this gives
        // substr(2, 3) = "233".
        const std::string digits(entity.substr(hex ? 3 : 2, entity.size() - (hex ? 4 : 3)));
        char* end = nullptr;
        const unsigned long code = std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
        // The digits must parse to their end, and the code must be non-zero and below U+110000.
        // Anything else is kept literally.
        if (!digits.empty() && *end == '\0' && code > 0 && code < 0x110000) {
            AppendUtf8(out, static_cast<char32_t>(code));
            return out;
        }
    }
    return std::string(entity);
}

// Text with its markup taken out: each tag becomes a blank, entities their characters,
// scripts, styles and comments nothing.
std::string TextOfHtml(std::string_view html)
{
    // Tags are searched for in the lower-case copy and its positions are used on html, so
    // "<SCRIPT" and "<script" are handled alike.
    const std::string lower = AsciiLowercase(html);
    std::string text;
    std::size_t i = 0;
    while (i < html.size()) {
        const char c = html[i];
        if (c == '<') {
            std::size_t end;
            // An unterminated comment swallows the rest of the page.
            if (lower.compare(i, 4, "<!--") == 0) {
                end = lower.find("-->", i);
                end = end == std::string::npos ? html.size() : end + 3;
            } else if (lower.compare(i, 7, "<script") == 0 || lower.compare(i, 6, "<style") == 0) {
                const std::string closing = lower.compare(i, 7, "<script") == 0 ? "</script>" : "</style>";
                end = lower.find(closing, i);
                end = end == std::string::npos ? html.size() : end + closing.size();
            } else {
                end = html.find('>', i);
                end = end == std::string::npos ? html.size() : end + 1;
            }
            // Each tag leaves a blank to keep words on either side apart: "a<br>b" gives "a b".
            text += ' ';
            i = end;
        } else if (c == '&') {
            const std::size_t semicolon = html.find(';', i);
            // Only an "&" followed by ";" within ten characters is treated as an entity; the lone
            // "&" in "A & B" stays as it is.
            if (semicolon != std::string::npos && semicolon - i <= 10) {
                text += DecodeEntity(html.substr(i, semicolon - i + 1));
                i = semicolon + 1;
            } else {
                text += c;
                ++i;
            }
        } else {
            text += c;
            ++i;
        }
    }
    return text;
}

// The part of `html` between the opening tag `name` and its end, or empty.
std::string_view Element(std::string_view html, const std::string& lowerHtml, std::string_view name)
{
    // Uses the first "<name" found and returns what lies between its ">" and the next "</name", or
    // the end of the page if there is none.
    const std::size_t open = lowerHtml.find("<" + std::string(name));
    if (open == std::string::npos)
        return {};
    const std::size_t start = lowerHtml.find('>', open);
    if (start == std::string::npos)
        return {};
    std::size_t end = lowerHtml.find("</" + std::string(name), start);
    if (end == std::string::npos)
        end = html.size();
    return html.substr(start + 1, end - start - 1);
}

// --- Words ----------------------------------------------------------------------

// Decodes the UTF-8 character at text[i], advancing i; a broken sequence gives U+FFFD.
char32_t NextCharacter(std::string_view text, std::size_t& i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char first = byte(i);
    // The sequence length comes from the lead byte's high bits. A stray continuation byte or an
    // invalid lead gives 0.
    const int length = first < 0x80 ? 1 : (first >> 5) == 0x6 ? 2 : (first >> 4) == 0xE ? 3 : (first >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload bits; a two-byte lead keeps 0x7F>>2, its low five
    // bits.
    char32_t c = length == 1 ? first : first & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            // On a bad continuation only one byte is consumed, so the next byte is tried as a lead
            // of its own.
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    i += length;
    return c;
}

// How a character enters a search word: its accent-free lower-case letters, itself
// (letters of other scripts), or nullptr for everything that separates words.
const char* Folded(char32_t c, std::string& scratch)
{
    // U+00C0 to U+00DF and, lower case, U+00E0 to U+00FF.
    static constexpr const char* kLatin1[32] = {"a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e",
                                                "e", "i", "i", "i", "i", "d", "n",  "o", "o", "o", "o",
                                                "o", nullptr, "o", "u", "u", "u", "u", "y", "th", "ss"};
    if (c < 0x80) {
        // ASCII letters and digits are lower-cased; every other ASCII character ends a word.
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return nullptr;
        scratch.assign(1, static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        return scratch.c_str();
    }
    // Latin-1 punctuation below U+00C0 (including the no-break space from "&nbsp;") and the
    // replacement character from broken bytes separate words too.
    if (c < 0xC0 || c == 0xFFFD || (c >= 0x2000 && c < 0x2C00) || (c >= 0x3000 && c < 0x3040))
        return nullptr; // symbols, punctuation, arrows, operators, super- and subscripts
    if (c < 0x100)
        return c == 0xFF ? "y" : kLatin1[c & 0x1F];
    if (c == 0x152 || c == 0x153)
        return "oe";
    // Other scripts are kept as their UTF-8 bytes with no case folding, so their capitals and
    // small letters do not meet.
    scratch.clear();
    AppendUtf8(scratch, c);
    return scratch.c_str();
}

// The folded word together with the slice of the source text it came from; the slice is only valid
// while that text lives.
struct SpelledWord {
    std::string folded;
    std::string_view spelling;
};

// Reading past the end acts as a separator, so a word that ends the text is still reported.
template <typename Each>
void ForEachWord(std::string_view text, Each each)
{
    std::string word;
    std::string scratch;
    std::size_t start = 0;
    std::size_t i = 0;
    for (;;) {
        const std::size_t at = i;
        const char* folded = at < text.size() ? Folded(NextCharacter(text, i), scratch) : nullptr;
        if (folded) {
            // The byte offset of the word's first character, so that the spelling slice includes
            // any accents.
            if (word.empty())
                start = at;
            word += folded;
            continue;
        }
        if (!word.empty())
            each(SpelledWord{word, text.substr(start, at - start)});
        word.clear();
        if (at >= text.size())
            return;
    }
}

// The word without the endings of plurals and other forms in English, German and
// French, so that "temperatures", "Temperaturen" and "temperature" meet in one stem.
std::string Stem(std::string word)
{
    // Endings are stripped repeatedly, taking the first one in list order on each pass. Example:
    // "temperatures" loses "es", "Temperaturen" loses "en" and "temperature" loses "e", all giving
    // "temperatur".
    static constexpr std::pair<std::string_view, std::string_view> kEndings[] = {
        {"ies", "y"}, {"ing", ""}, {"es", ""}, {"en", ""}, {"er", ""}, {"ed", ""}, {"e", ""}, {"s", ""},
    };
    constexpr std::size_t kShortestStem = 3;
    for (bool changed = true; changed;) {
        changed = false;
        for (const auto& [ending, replacement] : kEndings) {
            // The stem never drops below three bytes.
            if (word.size() >= ending.size() + kShortestStem && word.ends_with(ending)) {
                word.resize(word.size() - ending.size());
                word += replacement;
                changed = true;
                break;
            }
        }
    }
    return word;
}

// Whether one letter left out, added, changed or two neighbours swapped turn a into b.
bool OneSlipApart(std::string_view a, std::string_view b)
{
    // After the swap, a is the shorter word and i becomes the length of the common prefix.
    if (a.size() > b.size())
        std::swap(a, b);
    if (b.size() - a.size() > 1)
        return false;
    std::size_t i = 0;
    while (i < a.size() && a[i] == b[i])
        ++i;
    // Example: "color" against "colour" first differs at i=4; skipping b[4] leaves "r" on both
    // sides.
    if (a.size() < b.size()) // one letter more in b
        return a.substr(i) == b.substr(i + 1);
    if (i == a.size())
        return false; // equal
    if (a.substr(i + 1) == b.substr(i + 1))
        return true; // one letter changed
    // Transposition: "form" against "from" differs at i=1, the swapped letters match crosswise,
    // and "m" equals "m".
    return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] && a.substr(i + 2) == b.substr(i + 2);
}

// Both lengths are measured in UTF-8 bytes, so letters outside ASCII count more than once.
constexpr std::size_t kShortestPrefix = 3;
constexpr std::size_t kShortestSlip = 5;

struct QueryWord {
    std::string folded;
    std::string stem;
};

// 3: the same word, 2: another form of it, 1: a word it begins or one slip away.
int MatchQuality(const QueryWord& query, const std::string& word, const std::string& stem)
{
    if (word == query.folded)
        return 3;
    if (stem == query.stem)
        return 2;
    // A prefix match compares with the page's folded word, not its stem.
    if (query.folded.size() >= kShortestPrefix && word.starts_with(query.folded))
        return 1;
    // Stems are compared too: "color" is two letters away from "colours", but its stem "color" is
    // one slip from the stem "colour".
    if (query.folded.size() >= kShortestSlip && (OneSlipApart(query.folded, word) || OneSlipApart(query.stem, stem)))
        return 1;
    return 0;
}

} // namespace

HelpPage HelpPageFromHtml(const std::filesystem::path& path, std::string_view html)
{
    const std::string lower = AsciiLowercase(html);
    HelpPage page{path, TextOfHtml(Element(html, lower, "title")), {}};
    const auto first = page.title.find_first_not_of(" \t\r\n");
    // Surrounding blanks are trimmed from the title; an empty or missing title falls back to the
    // file name.
    page.title = first == std::string::npos ? path.filename().string()
                                            : page.title.substr(first, page.title.find_last_not_of(" \t\r\n") - first + 1);
    const std::string_view body = Element(html, lower, "body");
    // A page without a body element is read in full.
    page.text = TextOfHtml(body.empty() ? html : body);
    return page;
}

std::vector<HelpPage> ReadHelpFolder(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // The error_code overload makes a missing folder yield no entries instead of throwing. Sorting
    // by path puts the pages in file-name order.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".html" && entry.is_regular_file(error))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<HelpPage> pages;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream html;
        html << in.rdbuf();
        // A file that does not open is left out.
        if (in)
            pages.push_back(HelpPageFromHtml(file, html.str()));
    }
    return pages;
}

std::vector<std::string> SearchWords(std::string_view text)
{
    std::vector<std::string> words;
    ForEachWord(text, [&](const SpelledWord& word) { words.push_back(word.folded); });
    return words;
}

HelpIndex::HelpIndex(const std::vector<HelpPage>& pages)
{
    const auto index = [](std::string_view text, Words& words) {
        ForEachWord(text, [&](const SpelledWord& spelled) {
            // The first occurrence fixes the word's stem and spelling; the count includes every
            // occurrence.
            auto [at, added] = words.try_emplace(spelled.folded);
            if (added)
                at->second = Word{Stem(spelled.folded), std::string(spelled.spelling), 0};
            ++at->second.count;
        });
    };
    for (const HelpPage& page : pages) {
        IndexedPage& indexed = pages_.emplace_back();
        indexed.path = page.path;
        indexed.title = page.title;
        // Each folded title word is followed by a blank; the result is the last sort key in
        // Search.
        for (const std::string& word : SearchWords(page.title))
            indexed.sortKey += word + " ";
        index(page.title, indexed.titleWords);
        index(page.text, indexed.textWords);
    }
}

std::vector<HelpMatch> HelpIndex::Search(std::string_view query) const
{
    std::vector<QueryWord> words;
    // Repeated query words are dropped, so "heat heat" searches like "heat".
    for (std::string& word : SearchWords(query))
        if (std::none_of(words.begin(), words.end(), [&](const QueryWord& known) { return known.folded == word; }))
            words.push_back({word, Stem(word)});
    if (words.empty())
        return {};

    struct Ranked {
        int wordsInTitle = 0;
        int score = 0;
        const IndexedPage* page = nullptr;
        std::string marker;
    };
    std::vector<Ranked> ranked;
    for (const IndexedPage& page : pages_) {
        Ranked candidate{0, 0, &page, {}};
        bool all = true;
        // Checking stops at the first query word that matches nothing on the page.
        for (std::size_t w = 0; w < words.size() && all; ++w) {
            // The page's best spelling of this word: the highest quality, then the most often.
            int bestQuality = 0;
            int bestCount = 0;
            const std::string* spelling = nullptr;
            bool inTitle = false;
            // Title and text words are both scored, so a word in both counts twice.
            for (const Words* list : {&page.textWords, &page.titleWords}) {
                for (const auto& [folded, word] : *list) {
                    const int quality = MatchQuality(words[w], folded, word.stem);
                    if (quality == 0)
                        continue;
                    // Every matching page word adds quality × count. Example: query "temp" against
                    // "temperature" 4 times and "temperatures" twice scores 1×4+1×2=6.
                    candidate.score += quality * word.count;
                    inTitle = inTitle || list == &page.titleWords;
                    // Quality wins over count. On a full tie the first word found is kept, and the
                    // maps' order is unspecified.
                    if (std::tie(quality, word.count) > std::tie(bestQuality, bestCount)) {
                        bestQuality = quality;
                        bestCount = word.count;
                        spelling = &word.spelling;
                    }
                }
            }
            all = spelling != nullptr;
            candidate.wordsInTitle += inTitle ? 1 : 0;
            // The marker comes only from the first query word's best spelling.
            if (w == 0 && all)
                candidate.marker = *spelling;
        }
        if (all)
            ranked.push_back(std::move(candidate));
    }
    // Pages with more query words in the title come first, then higher scores, then ascending
    // sortKey. The stable sort keeps the folder order for equal keys.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return std::tie(b.wordsInTitle, b.score, a.page->sortKey) < std::tie(a.wordsInTitle, a.score, b.page->sortKey);
    });
    std::vector<HelpMatch> matches;
    for (const Ranked& r : ranked)
        matches.push_back({r.page->path, r.page->title, r.marker});
    return matches;
}

} // namespace platform
