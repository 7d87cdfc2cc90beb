/*
 * A modal dialog with one tab per scale (kelvin, Celsius, Fahrenheit), each holding an
 * instruction, a line edit and a hint. On show, the active page's edit is filled from the
 * session's temperature and fully selected. When the page changes, by a tab click or its Alt
 * mnemonic, the entry of the page just left is read and written back into all three edits, each in
 * its own unit. OK reads the shown page and hands the result, through TwoDecimalTemperature, to
 * the session. shownPage_ names the page whose edit holds the user's text, so it moves only after
 * PageChange has read it.
 */
#include "atomara/tools/frm_set_temperature.h"

#include "atomara/controls/window_geometry.h"
#include "atomara/core/version.h"
#include "atomara/session/atomara_session.h"
#include "platform/core/decimal_separator.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/guard.h"
#include "platform/gui/help_key.h"
#include "platform/gui/scaling.h"
#include "platform/gui/text.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcutEvent>
#include <QTabBar>
#include <QTabWidget>

namespace atomara {

using platform::DesignRect;

namespace {

// The caption's & marks the letter that eventFilter matches through QKeySequence::mnemonic, so
// "&Kelvin" answers Alt+K.
struct PageText {
    const char* caption;
    const char* instruction;
};

// The order must match the Page enum, because the tab index doubles as the index into edits_ and
// as the TemperatureScale value in ScaleOf.
constexpr std::array<PageText, 3> kPages = {{
    {"&Kelvin", "Please type the desired temperature in Kelvin from the range of 0.00 to 6000.00. A maximum of 2 "
                "decimal places will be preserved:"},
    {"&Celsius", "Please type the desired temperature in Celsius from the range of -273.15 to 5726.85. A maximum of "
                 "2 decimal places will be preserved:"},
    {"&Farenheit", "Please type the desired temperature in Fahrenheit from the range of -459.67 to 10340.33. A "
                   "maximum of 2 decimal places will be preserved:"},
}};

// A plain cast with no range check: it relies on TemperatureScale listing its scales in tab order.
TemperatureScale ScaleOf(int page) { return static_cast<TemperatureScale>(page); }

} // namespace

// The dialog is parentless and stays on top; every size and position below is in design units,
// scaled by DesignSize and DesignRect.
TfrmSetTemperature::TfrmSetTemperature(AtomaraSession& session, const QWidget& mainWindow)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint)
    , session_(session)
{
    setWindowTitle(QStringLiteral("Set Temperature"));
    setFont(platform::WindowFont(13));
    setFixedSize(platform::DesignSize(433, 238));
    pageTemp_ = new QTabWidget(this);
    pageTemp_->setGeometry(DesignRect(8, 8, 417, 185));
    pageTemp_->setFocusPolicy(Qt::NoFocus);
    for (std::size_t i = 0; i < kPages.size(); ++i) {
        auto* page = new QWidget(pageTemp_);
        auto* instruction = new QLabel(QString::fromLatin1(kPages[i].instruction), page);
        instruction->setWordWrap(true);
        instruction->setGeometry(DesignRect(16, 8, 377, 53));
        // edits_[i] belongs to page i, which is the lookup Edit(page) relies on.
        edits_[i] = new QLineEdit(page);
        edits_[i]->setGeometry(DesignRect(40, 64, 133, 21));
        auto* hint = new QLabel(
            QStringLiteral("In order to input temperature in a different unit, click on the desired tab above."), page);
        hint->setWordWrap(true);
        hint->setGeometry(DesignRect(16, 100, 377, 37));
        pageTemp_->addTab(page, QString::fromLatin1(kPages[i].caption));
    }
    // The entry is carried across before the new page shows, whatever changed the page.
    connect(pageTemp_, &QTabWidget::currentChanged, this, platform::Guarded([this](int page) { PageShown(page); }));
    // The tab bar's Shortcut events are caught here so that the tab mnemonics also work on the
    // page already shown.
    pageTemp_->tabBar()->installEventFilter(this);

    const auto button = [this](const char* caption, int left) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setGeometry(DesignRect(left, 200, 93, 28));
        // With auto-default off, a focused Help or Cancel does not become the default, so Enter in
        // an edit still reaches OK.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* butHelp = button("&Help", 120);
    QPushButton* butCancel = button("C&ancel", 224);
    butOK_ = button("&OK", 328);
    butOK_->setDefault(true);
    connect(butHelp, &QPushButton::clicked, this, platform::Guarded([this] {
                platform::CurrentDialogs().ShowHelp(session_.HelpFile(), help::SetTemperature);
            }));
    connect(butCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(butOK_, &QPushButton::clicked, this, platform::Guarded([this] { butOKClick(); }));
    platform::InstallHelpKey(this, [this] { return session_.HelpFile(); }, help::SetTemperature);

    // If the saved page is not the current one, SetActivePage emits currentChanged, which runs
    // PageShown while the dialog is still being built.
    PlacePagedWindow(*this, mainWindow, session_.Settings().temperatureWindow, [this](int page) { SetActivePage(page); });
}

int TfrmSetTemperature::ActivePage() const { return pageTemp_->currentIndex(); }

void TfrmSetTemperature::SetActivePage(int page) { pageTemp_->setCurrentIndex(page); }

// This reads shownPage_ rather than currentIndex, because by the time currentChanged fires the
// index already names the new page, while shownPage_ still names the page left.
float TfrmSetTemperature::ReadActivePage() const
{
    return ReadTemperatureEntry(platform::ToAnsi(Edit(shownPage_)->text()), ScaleOf(shownPage_),
                                session_.Temperature(), platform::DecimalSeparator());
}

// All three edits are rewritten, including the page just left, so its text is replaced by the
// value as TemperatureEntryText formats it.
void TfrmSetTemperature::PageChange()
{
    const float t = ReadActivePage();
    for (int page = tabKelvin; page <= tabFahrenheit; ++page)
        Edit(page)->setText(platform::FromAnsi(TemperatureEntryText(t, ScaleOf(page), platform::DecimalSeparator())));
}

// Every way a page comes up shows the temperature of the page left, all of it
// selected, so that typing replaces it.
void TfrmSetTemperature::PageShown(int page)
{
    // This must come first: moving shownPage_ before it would make PageChange read the new page's
    // stale entry.
    PageChange();
    shownPage_ = page;
    SelectEntry();
}

void TfrmSetTemperature::SelectEntry()
{
    QLineEdit* edit = Edit(shownPage_);
    edit->setFocus();
    edit->selectAll();
}

// Alt+K, Alt+C and Alt+F change the page as a click on its tab would, and also carry
// the entry across when their page is already up.
bool TfrmSetTemperature::eventFilter(QObject* watched, QEvent* event)
{
    // Only shortcut events on the tab bar are handled here; everything else goes to the base
    // class.
    if (watched != pageTemp_->tabBar() || event->type() != QEvent::Shortcut)
        return QDialog::eventFilter(watched, event);
    const QKeySequence key = static_cast<QShortcutEvent*>(event)->key();
    for (int page = tabKelvin; page <= tabFahrenheit; ++page) {
        if (key != QKeySequence::mnemonic(pageTemp_->tabText(page)))
            continue;
        platform::RunGuarded([this, page] {
            // On the active page setCurrentIndex would not emit currentChanged, so PageShown is
            // called directly to carry the entry across and reselect it.
            if (page == ActivePage())
                PageShown(page);
            else
                SetActivePage(page);
        });
        // Returning true consumes the event, so the tab bar's own mnemonic handling does not run
        // as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmSetTemperature::butOKClick()
{
    session_.SetTemperature(TwoDecimalTemperature(ReadActivePage(), platform::DecimalSeparator()));
    accept();
}

// Opens on the current temperature in the page's unit, all of it selected.
void TfrmSetTemperature::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // This resets to the active page, whatever the last showing ended on. Only that page's edit is
    // filled here; the others are refilled by the first page change.
    shownPage_ = ActivePage();
    Edit(shownPage_)->setText(platform::FromAnsi(
        TemperatureEntryText(session_.Temperature(), ScaleOf(shownPage_), platform::DecimalSeparator())));
    SelectEntry();
}

void TfrmSetTemperature::StoreSettings(AtomaraSettings& settings) const
{
    // Saves the active page and the window position, the values PlacePagedWindow reads back at
    // construction.
    settings.temperatureWindow = {ActivePage(), x(), y()};
}

} // namespace atomara
