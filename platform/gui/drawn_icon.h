#pragma once
// Icons the programs draw themselves instead of shipping pictures. They are painted
// when first shown, at the size asked for, so they cost nothing at start-up and stay
// sharp at any resolution.
#include <QIcon>
#include <functional>

class QPainter;

namespace platform {

// `paint` draws into a square `size` × `size` area at the origin.
QIcon DrawnIcon(std::function<void(QPainter& painter, int size)> paint);

} // namespace platform
