#pragma once
#include "atomara/tools/tool_window.h"
#include "platform/core/colors.h"

#include <QWidget>
#include <array>

namespace atomara {

class TfrmAtomara;

// Shows every value of the selected element; non-modal. Its rows come with the
// element information work; until then it carries its caption and colour settings.
class TfrmElementInfo : public QWidget, public ToolWindow {
    Q_OBJECT
public:
    explicit TfrmElementInfo(TfrmAtomara* mainWindow);

    // Refills the window for element n (also while hidden).
    void UpdateInfo(int n);

    void StoreSettings(AtomaraSettings& settings) const override;

signals:
    void hidden(); // every way of hiding the window

protected:
    void hideEvent(QHideEvent* event) override;

private:
    TfrmAtomara* main_;
    // Text colours of symbol, name, number, odd and even captions, odd and even values.
    bool defaultColours_ = true;
    std::array<platform::TColor, kInfoColorCount> textColors_{};
};

} // namespace atomara
