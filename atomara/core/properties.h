#pragma once
// The fourteen physical properties that the Trends menu, the find window and the trend
// graph offer, in their menu order: each with its numeric field (a bare number or
// "--") and its display field (the text shown, to which a unit belongs).
#include "atomara/core/element_data.h"

#include <array>
#include <string>

namespace atomara {

struct ElementProperty {
    const char* caption; // as in the menus, with its accelerator: "Atomic &Radius"
    int numericField;
    int displayField;
};

extern const std::array<ElementProperty, 14> kElementProperties;

// The caption without its "&": "Atomic Radius".
std::string PropertyName(const ElementProperty& property);

} // namespace atomara
