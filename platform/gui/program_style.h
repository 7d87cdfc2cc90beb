#pragma once
// The style both programs run with: the desktop's own, with the hint pause the main
// windows switch (hints.h) and a drawn picture for the menu bar's overflow button,
// which the style would otherwise load from a file by trying every image plugin.
namespace platform {

// Call once, after the QApplication exists and before the first window.
void InstallProgramStyle();

} // namespace platform
