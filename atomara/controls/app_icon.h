#pragma once
#include <QIcon>

namespace atomara {

// The program's icon, drawn rather than shipped: a raised element tile. It is drawn
// at each size when first asked for.
QIcon AppIcon();

} // namespace atomara
