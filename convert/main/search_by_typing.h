#pragma once
// Finding by typing in the boxes of the conversion area. A unit box lists the units its
// text finds (unit_search.h), best first, with their long names; Enter takes the first,
// or the one marked with the arrow keys, and a click any: the box then chooses it as if
// it were picked from its own list, so that everything picking does follows. Typing on
// a category box chooses the first category the typed letters find.
class QComboBox;

namespace convert {

// The box's items carry their long names as data.
void AddSearchByTyping(QComboBox* unitBox);

void AddCategorySearchByTyping(QComboBox* categoryBox);

} // namespace convert
