#pragma once
#include <QIcon>

namespace convert {

// The program's icon, drawn rather than shipped: two opposed arrows over a ruler on a
// blue tile. It is drawn at each size when first asked for.
QIcon AppIcon();

} // namespace convert
