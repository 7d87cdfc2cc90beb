#pragma once
#include "atomara/tools/tool_window.h"
#include "platform/core/colors.h"

#include <QMainWindow>
#include <array>

namespace atomara {

class TfrmAtomara;

// Draws a property over atomic number; non-modal, with its own taskbar button. The
// drawing comes with the trend graph work; the settings it owns exist already.
class TfrmGraph : public QMainWindow, public ToolWindow {
    Q_OBJECT
public:
    explicit TfrmGraph(TfrmAtomara* mainWindow);

    void StoreSettings(AtomaraSettings& settings) const override;

private:
    TfrmAtomara* main_;
    SavedBounds savedBounds_; // kept for the file while the window is maximized
    bool showSymbolPos_ = false;
    int propertyIndex_ = 0; // 0..13, kNoGraphProperty when none is checked
    bool defaultColours_ = true;
    // Background, value, axis, plot and element colours.
    std::array<platform::TColor, kGraphColorCount> colors_ = kDefaultGraphColors;
};

} // namespace atomara
