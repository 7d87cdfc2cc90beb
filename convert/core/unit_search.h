#pragma once
// Finding a unit or a category by what was typed into its box: a unit by its symbol or
// by its long name, a category by its name, the typed text anywhere in them. Case and
// accents do not count ("metre" finds "mètre", "PSI" finds "psi"). Texts are ANSI, as
// the unit files and the window's lists hold them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace convert {

// How well `typed` finds a unit; nullopt when it does not, else lower is better: the
// symbol itself, then as written but for case, symbols beginning with it, long names
// with a word beginning with it, symbols holding it, long names holding it. Blanks
// around `typed` do not count; an empty text finds every unit.
std::optional<int> UnitSearchRank(std::string_view symbol, std::string_view longName, std::string_view typed);

// The first of `names` that `typed` finds: a name beginning with it before one holding
// it further on, in list order among equals; -1 when none does.
int FirstNameFound(const std::vector<std::string>& names, std::string_view typed);

// `text` as the search compares it: small letters without accents ("Ä" and "ä" are
// "a", "ß" stays).
std::string SearchKey(std::string_view text);

} // namespace convert
