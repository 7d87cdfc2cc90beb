/*
 * Builds the fixed-size About dialog by hand: an icon, a bold version line, a rich-text
 * description and an OK button that closes it, all placed in design units through DesignPx and
 * DesignRect. The constructor ends by calling FormCreate, which fills the version label and
 * centres the dialog on the main window's frame as it stands at that moment, so the main window
 * should already have its final geometry. F1 opens the About topic of the session's help file.
 * CenterOnScreen is a second placement that callers can apply after construction.
 */
#include "atomara/main/frm_about.h"

#include "atomara/controls/app_icon.h"
#include "atomara/core/version.h"
#include "atomara/session/atomara_session.h"
#include "platform/gui/application.h"
#include "platform/gui/guard.h"
#include "platform/gui/help_key.h"
#include "platform/gui/scaling.h"

#include <QLabel>
#include <QPushButton>

namespace atomara {

using platform::DesignPx;
using platform::DesignRect;

TfrmAbout::TfrmAbout(const AtomaraSession& session, const QWidget& mainWindow)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                           | Qt::WindowStaysOnTopHint)
    , lblVer_(new QLabel(this))
{
    setWindowTitle(QStringLiteral("About Atomara"));
    setFixedSize(platform::DesignSize(455, 392));

    auto* imgIcon = new QLabel(this);
    imgIcon->setPixmap(AppIcon().pixmap(DesignPx(32), DesignPx(32)));
    imgIcon->setGeometry(DesignRect(16, 16, 32, 32));

    QFont versionFont = font();
    versionFont.setBold(true);
    lblVer_->setFont(versionFont);
    lblVer_->move(DesignPx(64), DesignPx(24));

    auto* text = new QLabel(this);
    text->setWordWrap(true);
    text->setTextFormat(Qt::RichText);
    text->setOpenExternalLinks(false);
    text->setGeometry(DesignRect(16, 64, 423, 260));
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setText(QStringLiteral(
        "<p>An interactive periodic table of the elements 1 to 109, or today's complete table of 118.</p>"
        "<p>The colour of a tile's number shows the element's category, the colour of its symbol "
        "its state of matter at the chosen temperature.</p>"
        "<p><b>Please note:</b> the data come from openly licensed reference tables and are meant "
        "for learning. Values of synthetic and rare elements are often estimates; check critical "
        "values against a primary source.</p>"
        "<p>Free software under the GNU General Public License, version 3 or later.</p>"));

    auto* butOK = new QPushButton(QStringLiteral("OK"), this);
    butOK->setGeometry(DesignRect(188, 344, 80, 30));
    butOK->setDefault(true);
    connect(butOK, &QPushButton::clicked, this, platform::Guarded([this] { butOKClick(); }));

    // The lambda reads the help file from the session when it is called, not now, and holds the
    // session by reference, so the session must outlive the dialog.
    platform::InstallHelpKey(this, [&session] { return session.HelpFile(); }, help::About);
    FormCreate(mainWindow);
}

void TfrmAbout::FormCreate(const QWidget& mainWindow)
{
    lblVer_->setText(QString::fromLatin1(kVersionText));
    // The label was only moved and never given a width, so adjustSize fits it to the bold text.
    lblVer_->adjustSize();
    const QRect main = mainWindow.frameGeometry();
    // Half the dialog's size is taken from the main frame's centre; at a scale of one, a frame at
    // left 100 and 800 wide puts the 455-wide dialog at 100 + 400 − 227 = 273.
    move(main.left() + main.width() / 2 - width() / 2, main.top() + main.height() / 2 - height() / 2);
}

void TfrmAbout::CenterOnScreen() { platform::CenterOnScreen(*this); }

} // namespace atomara
