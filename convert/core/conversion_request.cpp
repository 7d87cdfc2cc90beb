/*
 * Turns a conversion typed as words or as one line into a value, a source unit and a target unit,
 * or into a one-line error. RequestFromLine splits a line into words and hands them to
 * RequestFromWords. RequestFromWords finds the number at the start of the first word, treats the
 * rest of that word as the source unit, and checks that the word count fits.
 */
#include "convert/core/conversion_request.h"

#include "convert/core/plain_number.h"
#include "platform/core/text_trim.h"

namespace convert {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view text) { return platform::Trim(text, " \t\r\n"); }

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A unit written in quotes on the command line ('1 "fl oz (US)"') loses them; no unit
// name holds one, as the unit files cannot store it.
std::string Unquoted(std::string_view text)
{
    text = Trimmed(text);
    // Strips the quotes only when they close both ends. The inner text is trimmed again, so '" ml
    // "' gives "ml".
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = Trimmed(text.substr(1, text.size() - 2));
    return std::string(text);
}

// The length of the number at the start of `word`: sign, digits with one "." or ",",
// an exponent only when digits follow its "e" ("5eV" is 5 eV). 0 when the word does
// not start with a number, or when the number runs on ("1.000,5").
std::size_t LeadingNumberLength(std::string_view word)
{
    // Traces: "36km/h" gives 2, "-1.5e3m" gives 6, ".5" gives 2, "5eV" gives 1, and "1.000,5"
    // gives 0.
    std::size_t i = 0;
    if (i < word.size() && (word[i] == '+' || word[i] == '-'))
        ++i;
    std::size_t digits = 0;
    for (; i < word.size() && IsDigit(word[i]); ++i)
        ++digits;
    if (i < word.size() && (word[i] == '.' || word[i] == ',')) {
        ++i;
        for (; i < word.size() && IsDigit(word[i]); ++i)
            ++digits;
    }
    // A sign or a separator alone, such as "-" or ".", is no number.
    if (digits == 0)
        return 0;
    if (i < word.size() && (word[i] == 'e' || word[i] == 'E')) {
        std::size_t k = i + 1;
        if (k < word.size() && (word[k] == '+' || word[k] == '-'))
            ++k;
        if (k < word.size() && IsDigit(word[k])) {
            while (k < word.size() && IsDigit(word[k]))
                ++k;
            i = k;
        }
    }
    // Rejects a second separator or digits after the number, so "1.000,5" is not read as 1.000.
    if (i < word.size() && (IsDigit(word[i]) || word[i] == '.' || word[i] == ','))
        return 0;
    return i;
}

RequestOutcome Failure(std::string message) { return {std::nullopt, std::move(message)}; }

} // namespace

RequestOutcome RequestFromWords(const std::vector<std::string>& words)
{
    if (words.empty())
        return Failure("nothing to convert: give a value, its unit and the unit wanted");
    const std::string_view first = Trimmed(words[0]);
    const std::size_t length = LeadingNumberLength(first);
    // ReadPlainNumber must accept the digits too. The error quotes the first word only up to its
    // first blank or tab.
    if (length == 0 || !ReadPlainNumber(first.substr(0, length)))
        return Failure(Quoted(first.substr(0, first.find_first_of(" \t"))) + " is not a number");
    const std::string_view value = first.substr(0, length);
    const std::string attachedUnit = Unquoted(first.substr(length));

    // With the unit attached ("36km/h" "m/s"), one more word is needed. Otherwise two are needed
    // ("36" "km/h" "m/s").
    const std::size_t unitWords = attachedUnit.empty() ? 2 : 1; // after the first word
    const std::size_t given = words.size() - 1;
    // True only for a lone number such as ["36"].
    if (given + (attachedUnit.empty() ? 0 : 1) == 0)
        return Failure("the unit of " + std::string(value) + " is missing");
    // For example, ["36", "km/h"] gives given 1, which is less than 2, so the message quotes
    // "km/h".
    if (given < unitWords)
        return Failure("the unit to convert " + Quoted(Trimmed(words.back())) + " into is missing");
    if (given > unitWords)
        return Failure("too many words after " + Quoted(words[0]) + ": a unit with blanks goes in quotes");
    ConversionRequest request{std::string(value), attachedUnit, {}};
    if (attachedUnit.empty())
        request.from = Unquoted(words[1]);
    request.to = Unquoted(words.back());
    return {request, {}};
}

RequestOutcome RequestFromLine(std::string_view line)
{
    line = line.substr(0, line.find_first_of("\r\n"));
    std::vector<std::string> words;
    // In tab mode, each tab ends a word and empty fields stay as empty words. "36\t\tm/s"
    // therefore gives three words, the middle one empty.
    if (line.find('\t') != std::string_view::npos) {
        for (std::size_t start = 0;;) {
            const std::size_t tab = line.find('\t', start);
            words.emplace_back(Trimmed(line.substr(start, tab == std::string_view::npos ? tab : tab - start)));
            if (tab == std::string_view::npos)
                break;
            start = tab + 1;
        }
        return RequestFromWords(words);
    }
    bool quoted = false;
    bool inWord = false;
    for (const char c : line) {
        // Quotes toggle blank-splitting and are not kept. An opening quote starts a word even when
        // nothing follows, so "" gives an empty word, and ab"c d" gives the single word "abc d".
        if (c == '"') {
            quoted = !quoted;
            if (!inWord)
                words.emplace_back();
            inWord = true;
        } else if (c == ' ' && !quoted) {
            inWord = false;
        } else {
            if (!inWord)
                words.emplace_back();
            inWord = true;
            words.back() += c;
        }
    }
    // An odd number of quotes.
    if (quoted)
        return Failure("a quote is not closed");
    return RequestFromWords(words);
}

} // namespace convert
