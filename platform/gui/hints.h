#pragma once
// The application's hint (tooltip) colour and the pause before a hint shows, which the
// main window switches between a quick mode over the tiles and the normal one.
#include <QColor>

namespace platform {

// The style installed by InstallProgramStyle (program_style.h) honours the pause.
int HintPause(); // milliseconds
void SetHintPause(int milliseconds);
QColor HintColor();
void SetHintColor(const QColor& color);

} // namespace platform
