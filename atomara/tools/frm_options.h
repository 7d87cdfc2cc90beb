#pragma once
#include "atomara/tools/tool_window.h"

#include <QDialog>

namespace atomara {

class TfrmAtomara;

// Colours of the table and the tool windows, and the wallpaper; modal.
class TfrmOptions : public QDialog, public ToolWindow {
    Q_OBJECT
public:
    explicit TfrmOptions(TfrmAtomara* mainWindow);

    // Set on the copy made during the main window's first show, while the element
    // information and graph windows do not exist yet.
    bool StartupFlag = false;

    void StoreSettings(AtomaraSettings& settings) const override;

private:
    TfrmAtomara* main_;
};

} // namespace atomara
