/*
 * Turns the two typed sides of a conversion into a plan of up to four rows, or into a one-line
 * error. ReadSide tries every way a side's "*" and "/" can be cut into catalogue symbols,
 * recursing through CollectReadings into ReadWithCuts. PlanConversion pairs each reading of one
 * side with each same-shaped reading of the other, and for each position intersects the files that
 * hold both symbols. The matching pairings with the fewest pieces win, and a tie or a symbol left
 * in several files yields an ambiguity message. A Pairing points into the reading vectors, so
 * those must outlive it.
 */
#include "convert/core/unit_expression.h"

#include "convert/core/categories.h"
#include "platform/core/text_trim.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace convert {
namespace {

// A side of kConversionRows pieces needs one cut fewer than it has pieces, which bounds how deep
// CollectReadings recurses.
constexpr std::size_t kMostCuts = kConversionRows - 1;
constexpr int kMostPerLine = 2;            // units multiplied above or below the line
// With 40 operators and at most three cuts there are 1 + 40 + 780 + 9880 = 10701 cut sets to try.
constexpr std::size_t kMostOperators = 40; // more can be no expression of four units

struct Piece {
    std::string text; // as typed, without the blanks around it
    // files lists the catalogue indices holding the symbol in ascending order, which Common relies
    // on.
    UnitCatalogue::Match match;
};

// One way to cut a side into symbols: the pieces above the line, then those below.
struct Reading {
    std::vector<Piece> pieces;
    // Counts the pieces before the first "/"; every later piece is below the line, even one after
    // "*".
    int numerator = 0;
    int Denominator() const { return static_cast<int>(pieces.size()) - numerator; }
    // Pair matches pieces by index, so both readings must split the same way above and below.
    bool SameShape(const Reading& other) const
    {
        return numerator == other.numerator && pieces.size() == other.pieces.size();
    }
};

std::string_view Trimmed(std::string_view text) { return platform::Trim(text, " \t\r\n"); }

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Collects every operator, including those inside symbols such as "kg/m³"; ReadWithCuts decides
// which ones are real cuts.
std::vector<std::size_t> OperatorPositions(std::string_view text)
{
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '*' || text[i] == '/')
            positions.push_back(i);
    return positions;
}

// The side cut at `cuts` (operator positions, ascending), if every piece is a known
// symbol and the pieces fit the rows.
std::optional<Reading> ReadWithCuts(const UnitCatalogue& catalogue, std::string_view text,
                                    const std::vector<std::size_t>& cuts)
{
    Reading reading;
    bool below = false;
    std::size_t start = 0;
    // k runs one past the last cut so the final piece reaches the end. For "t*km/h" with cuts
    // {1,4}, the pieces are "t", "km" and "h", giving a numerator of 2 and a denominator of 1.
    for (std::size_t k = 0; k <= cuts.size(); ++k) {
        const std::size_t end = k < cuts.size() ? cuts[k] : text.size();
        const std::string_view piece = Trimmed(text.substr(start, end - start));
        // A leading operator or one like "km//h" leaves an empty piece and rejects this cut set.
        if (piece.empty())
            return std::nullopt;
        UnitCatalogue::Match match = catalogue.Find(piece);
        if (match.files.empty())
            return std::nullopt;
        reading.pieces.push_back({std::string(piece), std::move(match)});
        if (!below)
            ++reading.numerator;
        if (k < cuts.size()) {
            // Once a "/" has been passed, below stays set, so the "d" in "t*km/h/d" goes below
            // just as it does in "t*km/h*d".
            below = below || text[cuts[k]] == '/';
            start = cuts[k] + 1;
        }
    }
    if (reading.numerator > kMostPerLine || reading.Denominator() > kMostPerLine)
        return std::nullopt;
    return reading;
}

// Walks depth first through every ascending subset of the operators with at most kMostCuts
// members. It tries the current set first, so the empty set reads the whole side as one symbol.
void CollectReadings(const UnitCatalogue& catalogue, std::string_view text, const std::vector<std::size_t>& operators,
                     std::size_t next, std::vector<std::size_t>& cuts, std::vector<Reading>& readings)
{
    if (auto reading = ReadWithCuts(catalogue, text, cuts))
        readings.push_back(std::move(*reading));
    if (cuts.size() == kMostCuts)
        return;
    for (std::size_t i = next; i < operators.size(); ++i) {
        cuts.push_back(operators[i]);
        // Continuing from i + 1 keeps the cuts ascending and visits each subset once.
        CollectReadings(catalogue, text, operators, i + 1, cuts, readings);
        cuts.pop_back();
    }
}

std::vector<Reading> ReadSide(const UnitCatalogue& catalogue, std::string_view text)
{
    std::vector<Reading> readings;
    const auto operators = OperatorPositions(text);
    // An empty result makes PlanConversion report the side as unreadable.
    if (operators.size() > kMostOperators)
        return readings;
    std::vector<std::size_t> cuts;
    CollectReadings(catalogue, text, operators, 0, cuts, readings);
    return readings;
}

// Why a side has no reading: the first piece that is no symbol when the side is cut
// into the longest symbols from the left, else too many pieces.
std::string WhyUnreadable(const UnitCatalogue& catalogue, std::string_view text)
{
    if (Trimmed(text).empty())
        return "a unit is missing";
    const auto operators = OperatorPositions(text);
    std::size_t start = 0;
    // With too many operators the loop never runs, and the side is reported as having too many
    // units.
    while (operators.size() <= kMostOperators) {
        // The end of the text comes first, then the operators at or after start from right to
        // left, so find_if tries the longest piece first.
        std::vector<std::size_t> ends{text.size()};
        for (auto op = operators.rbegin(); op != operators.rend() && *op >= start; ++op)
            ends.push_back(*op);
        const auto known = std::ranges::find_if(ends, [&](std::size_t end) {
            const std::string_view piece = Trimmed(text.substr(start, end - start));
            return !piece.empty() && !catalogue.Find(piece).files.empty();
        });
        // ends.back() is then the nearest operator, or the end of the text if none is left. With
        // "*km" that operator is at 0, giving the empty piece that is reported as incomplete.
        if (known == ends.end()) {
            const std::size_t end = ends.back();
            const std::string_view piece = Trimmed(text.substr(start, end - start));
            if (piece.empty())
                return "incomplete unit expression " + Quoted(Trimmed(text));
            std::string message = "unknown unit " + Quoted(piece);
            if (const std::string unreadable = catalogue.UnreadableFileNames(); !unreadable.empty())
                message += " (cannot read " + unreadable + ")";
            return message;
        }
        // The pieces reached the end and every one is a symbol, so only their number can have
        // failed.
        if (*known == text.size())
            break;
        start = *known + 1;
    }
    return "too many units in " + Quoted(Trimmed(text)) + ": at most two multiplied over two multiplied";
}

// For {"a","b","c"} with " or ", the result is "a, b or c"; one item gets no separator, and no
// items give an empty string.
std::string JoinedAsList(const std::vector<std::string>& items, const std::string& lastSeparator)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? lastSeparator : ", ";
        text += items[i];
    }
    return text;
}

std::string CategoriesOf(const UnitCatalogue& catalogue, const std::vector<int>& files)
{
    std::vector<std::string> names;
    for (const int f : files)
        names.push_back(CategoryDisplayName(catalogue.Files()[static_cast<std::size_t>(f)].stem, Language::English));
    return JoinedAsList(names, " or ");
}

std::string ShapeOf(const Reading& reading)
{
    // Correct only because ReadWithCuts admits at most two pieces per line.
    std::string shape = reading.numerator == 2 ? "unit*unit" : "unit";
    if (reading.Denominator() > 0)
        shape += reading.Denominator() == 2 ? "/unit*unit" : "/unit";
    return shape;
}

// "/" goes before the first piece below the line and "*" elsewhere, so "t*km/h/d" shows as
// "[t]*[km]/[h]*[d]".
std::string Bracketed(const Reading& reading)
{
    std::string text;
    for (std::size_t p = 0; p < reading.pieces.size(); ++p) {
        if (p > 0)
            text += static_cast<int>(p) == reading.numerator ? "/" : "*";
        text += "[" + reading.pieces[p].text + "]";
    }
    return text;
}

std::vector<int> Common(const std::vector<int>& a, const std::vector<int>& b)
{
    std::vector<int> common; // both ascending: files are indexed in catalogue order
    // set_intersection needs both inputs sorted and yields a sorted result, so front() later picks
    // the lowest file index.
    std::ranges::set_intersection(a, b, std::back_inserter(common));
    return common;
}

// A pair of readings, one per side, of the same shape, and per position the files
// that hold both symbols.
struct Pairing {
    const Reading* from;
    const Reading* to;
    std::vector<std::vector<int>> files;
    bool Matches() const
    {
        return std::ranges::none_of(files, [](const std::vector<int>& f) { return f.empty(); });
    }
};

Pairing Pair(const Reading& from, const Reading& to)
{
    // Pair assumes the two readings have the same shape, so that piece p of one side lines up with
    // piece p of the other.
    Pairing pairing{&from, &to, {}};
    for (std::size_t p = 0; p < from.pieces.size(); ++p)
        pairing.files.push_back(Common(from.pieces[p].match.files, to.pieces[p].match.files));
    return pairing;
}

const Reading& Fewest(const std::vector<Reading>& readings)
{
    // Returns the first reading with the fewest pieces; the vector must not be empty, which
    // PlanConversion checks beforehand.
    return *std::ranges::min_element(readings, {}, [](const Reading& r) { return r.pieces.size(); });
}

// Reports the first position where the two symbols share no file, naming each symbol's categories.
// It is called only for a pairing that does not match, so the empty return is never used.
std::string MismatchMessage(const UnitCatalogue& catalogue, const Pairing& pairing)
{
    for (std::size_t p = 0; p < pairing.files.size(); ++p) {
        if (!pairing.files[p].empty())
            continue;
        const Piece& from = pairing.from->pieces[p];
        const Piece& to = pairing.to->pieces[p];
        return "cannot convert " + from.text + " (" + CategoriesOf(catalogue, from.match.files) + ") to " + to.text
               + " (" + CategoriesOf(catalogue, to.match.files) + ")";
    }
    return {};
}

// Looks for the first position whose symbols share two or more files, and offers a qualified form
// of the from-side symbol for each of them.
std::string AmbiguityMessage(const UnitCatalogue& catalogue, const Pairing& pairing)
{
    for (std::size_t p = 0; p < pairing.files.size(); ++p) {
        if (pairing.files[p].size() < 2)
            continue;
        const std::string& symbol = pairing.from->pieces[p].match.symbol;
        std::vector<std::string> stems;
        std::vector<std::string> qualified;
        for (const int f : pairing.files[p]) {
            stems.push_back(catalogue.Files()[static_cast<std::size_t>(f)].stem);
            qualified.push_back(stems.back() + ":" + symbol);
        }
        return Quoted(symbol) + " is in " + JoinedAsList(stems, " and ") + ": write " + JoinedAsList(qualified, " or ");
    }
    return {};
}

ConversionPlan PlanOf(const Pairing& pairing)
{
    ConversionPlan plan;
    const Reading& from = *pairing.from;
    for (std::size_t p = 0; p < from.pieces.size(); ++p) {
        // Pieces above the line take rows 0 and 1, and pieces below take rows 2 and 3. With one
        // piece above, the first piece below lands in row 2, leaving row 1 empty.
        const int row = static_cast<int>(p) < from.numerator ? static_cast<int>(p)
                                                             : 2 + static_cast<int>(p) - from.numerator;
        // front() is the only file here, since AmbiguityMessage found no position with two.
        plan[static_cast<std::size_t>(row)] =
            PlannedRow{pairing.files[p].front(), from.pieces[p].match.symbol, pairing.to->pieces[p].match.symbol};
    }
    return plan;
}

} // namespace

PlanOutcome PlanConversion(const UnitCatalogue& catalogue, std::string_view from, std::string_view to)
{
    // The from side is read and checked first, so its error wins when both sides are unreadable.
    const std::vector<Reading> fromReadings = ReadSide(catalogue, from);
    if (fromReadings.empty())
        return {std::nullopt, WhyUnreadable(catalogue, from)};
    const std::vector<Reading> toReadings = ReadSide(catalogue, to);
    if (toReadings.empty())
        return {std::nullopt, WhyUnreadable(catalogue, to)};

    std::vector<Pairing> best;             // the matching pairings with the fewest symbols
    std::optional<Pairing> closestMismatch; // else the same-shaped pairing with the fewest
    for (const Reading& f : fromReadings) {
        for (const Reading& t : toReadings) {
            // Readings of different shapes cannot pair position by position.
            if (!f.SameShape(t))
                continue;
            Pairing pairing = Pair(f, t);
            const std::size_t size = f.pieces.size();
            if (!pairing.Matches()) {
                // The strict comparison keeps the first mismatch found among those of equal size.
                if (!closestMismatch || size < closestMismatch->from->pieces.size())
                    closestMismatch = std::move(pairing);
                continue;
            }
            // Only pairings with the smallest piece count survive; a smaller one discards all
            // earlier ones.
            if (!best.empty() && size > best.front().from->pieces.size())
                continue;
            if (!best.empty() && size < best.front().from->pieces.size())
                best.clear();
            best.push_back(std::move(pairing));
        }
    }

    if (best.empty() && closestMismatch)
        return {std::nullopt, MismatchMessage(catalogue, *closestMismatch)};
    // No reading of one side shares a shape with any reading of the other. The message shows the
    // shape of each side's fewest-piece reading.
    if (best.empty())
        return {std::nullopt, "cannot convert " + std::string(Trimmed(from)) + " to " + std::string(Trimmed(to))
                                  + ": units pair position by position, and the sides differ in shape ("
                                  + ShapeOf(Fewest(fromReadings)) + " against " + ShapeOf(Fewest(toReadings)) + ")"};
    // Two different cuttings tie for fewest pieces; only the first two are quoted.
    if (best.size() > 1)
        return {std::nullopt, "ambiguous: " + Quoted(Trimmed(from)) + " to " + Quoted(Trimmed(to)) + " reads as "
                                  + Bracketed(*best[0].from) + " to " + Bracketed(*best[0].to) + " or as "
                                  + Bracketed(*best[1].from) + " to " + Bracketed(*best[1].to)
                                  + "; qualify a unit by its file's stem"};
    // Even a single best pairing may leave one position in several files.
    if (std::string ambiguity = AmbiguityMessage(catalogue, best.front()); !ambiguity.empty())
        return {std::nullopt, "ambiguous: " + ambiguity};
    return {PlanOf(best.front()), {}};
}

} // namespace convert
