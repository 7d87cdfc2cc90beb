#include "atomara/tools/frm_options.h"

#include "atomara/main/frm_atomara.h"
#include "atomara/main/version.h"
#include "platform/gui/help_key.h"
#include "platform/gui/scaling.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace atomara {

TfrmOptions::TfrmOptions(TfrmAtomara* mainWindow)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint)
    , main_(mainWindow)
{
    setWindowTitle(QStringLiteral("Options"));
    resize(platform::DesignSize(441, 517));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(buttons);
    platform::InstallHelpKey(this, [this] { return main_->HelpFile(); }, help::Options);
}

void TfrmOptions::StoreSettings(AtomaraSettings& settings) const
{
    settings.colorWindowLeft = x();
    settings.colorWindowTop = y();
}

} // namespace atomara
