#include "atomara/tools/frm_element_info.h"

#include "atomara/controls/element_tile.h"
#include "atomara/main/frm_atomara.h"
#include "atomara/main/version.h"
#include "platform/gui/help_key.h"
#include "platform/gui/scaling.h"
#include "platform/gui/text.h"

#include <QAction>

namespace atomara {

TfrmElementInfo::TfrmElementInfo(TfrmAtomara* mainWindow)
    : QWidget(nullptr, Qt::Tool)
    , main_(mainWindow)
{
    setWindowTitle(QStringLiteral("Hydrogen - Element Information"));
    resize(platform::DesignSize(359, 397));
    // Red symbol, blue number, black name, navy and maroon captions, window-text values.
    textColors_ = {platform::clRed,    platform::clBlack,      platform::clBlue,       platform::clNavy,
                   platform::clMaroon, platform::clWindowText, platform::clWindowText};
    const ElementInfoSettings& saved = main_->Settings().elementInfo;
    defaultColours_ = saved.defaultColours;
    if (!defaultColours_)
        textColors_ = saved.colors;
    platform::InstallHelpKey(this, [this] { return main_->HelpFile(); }, help::ElementInfo);
}

void TfrmElementInfo::UpdateInfo(int n)
{
    setWindowTitle(platform::FromAnsi(main_->ElementTile(n)->Hint()) + QStringLiteral(" - Element Information"));
}

void TfrmElementInfo::StoreSettings(AtomaraSettings& settings) const
{
    ElementInfoSettings& info = settings.elementInfo;
    info.left = x();
    info.top = y();
    info.visible = main_->Action(Command::ElementInfoMenu)->isChecked();
    info.defaultColours = defaultColours_;
    info.colors = textColors_;
}

void TfrmElementInfo::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit hidden();
}

} // namespace atomara
