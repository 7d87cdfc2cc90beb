/*
 * Builds the main window and keeps it in step with the session. The constructor makes the tool
 * bar, status bar and table, sizes the window and connects each session signal to one Show method;
 * FormCreate, called afterwards, adds the tiles, group labels and legend from the session's data.
 * Each Show method pushes one kind of session state into the tiles or labels and calls
 * PeriodicTableResize where the layout depends on it. The window events track the first show,
 * which frees the splash, and the return from minimized, which lays the window out again;
 * PlaceAsSaved and StoreSettings exchange the frame with the settings.
 */
#include "atomara/main/frm_atomara.h"

#include "atomara/controls/element_tile.h"
#include "atomara/controls/window_geometry.h"
#include "atomara/core/status_text.h"
#include "atomara/core/table_layout.h"
#include "atomara/core/version.h"
#include "atomara/core/window_placement.h"
#include "atomara/main/frm_splash.h"
#include "atomara/main/table_panel.h"
#include "atomara/session/atomara_session.h"
#include "platform/core/decimal_separator.h"
#include "platform/core/float_format.h"
#include "platform/gui/application.h"
#include "platform/gui/guard.h"
#include "platform/gui/paint_box.h"
#include "platform/gui/scaling.h"
#include "platform/gui/text.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalBlocker>

namespace atomara {

TfrmAtomara::TfrmAtomara(AtomaraSession& session)
    : session_(session)
{
    setMinimumSize(platform::DesignSize(kMinimumTrackingSize.width, kMinimumTrackingSize.height));
    setFont(platform::WindowFont(13));

    client_ = new ClientArea(this);
    setCentralWidget(client_);
    CreateToolBar();
    CreateStatusBar();
    CreateTable();
    client_->OnResize = [this] { platform::RunGuarded([this] { LayoutClientArea(); }); };
    // The design size covers only the client area, so the menu bar's own height is added to it.
    resize(platform::DesignSize(538, 339) + QSize(0, menuBar()->sizeHint().height()));

    connect(&session_, &AtomaraSession::elementSelected, this, [this](int n) { ShowSelection(n); });
    connect(&session_, &AtomaraSession::temperatureChanged, this, [this](float kelvin) { ShowTemperature(kelvin); });
    connect(&session_, &AtomaraSession::namesChanged, this, [this] { ShowNames(); });
    connect(&session_, &AtomaraSession::tableChanged, this, [this] { ShowTable(); });
    connect(&session_, &AtomaraSession::groupLabelsChanged, this, [this] { ShowGroupLabels(); });
    connect(&session_, &AtomaraSession::tableColorChanged, this, [this] { ShowTableColor(); });
    connect(&session_, &AtomaraSession::tableColorsChanged, this, [this] { ShowTableColors(); });
    // A new wallpaper needs only a repaint of the background box, not a new layout.
    connect(&session_, &AtomaraSession::wallpaperChanged, pntBackGround_, qOverload<>(&QWidget::update));
    // The slider writes only to the session; the tiles and the status bar are updated from
    // temperatureChanged, not here.
    connect(tempSlider_, &QScrollBar::valueChanged, this,
            platform::Guarded([this](int kelvin) { session_.SetTemperature(static_cast<float>(kelvin)); }));
}

TfrmAtomara::~TfrmAtomara() = default;

QWidget* TfrmAtomara::PeriodicTable() const { return periodicTable_; }

QWidget* TfrmAtomara::TableClient() const { return periodicTable_->Client(); }

void TfrmAtomara::AdoptSplash(std::unique_ptr<TfrmSplash> splash) { splash_ = std::move(splash); }

void TfrmAtomara::FormCreate()
{
    setWindowTitle(QString::fromLatin1(kMainCaption));
    ColorLegendLabels();
    CreateTiles();
    CreateGroupLabels();
    LayoutLegend();
}

bool TfrmAtomara::IsElementTile(const QObject* object) const
{
    // The search starts at index 1 because slot 0 never holds a tile; slots of tiles not yet made
    // are null, so a null object would match one of them.
    return std::find(elementTiles_.begin() + 1, elementTiles_.end(), object) != elementTiles_.end();
}

// A selection by any way gives the arrows back to the table.
void TfrmAtomara::ShowSelection(int n)
{
    if (tempSlider_->hasFocus())
        tempSlider_->clearFocus();
    // Selecting the current tile again changes no edge; otherwise the old tile, if there is one (0
    // means none), loses its edge before tile n gets it, so tile n must already exist.
    if (n != selectedTile_) {
        if (selectedTile_ >= 1)
            ElementTile(selectedTile_)->SetSelected(false);
        selectedTile_ = n;
        ElementTile(n)->SetSelected(true);
    }
    platform::ProcessMessages();
}

// The slider takes the whole kelvins, the tiles and the status bar the exact value.
void TfrmAtomara::ShowTemperature(float kelvin)
{
    {
        // The blocker stops setValue from emitting valueChanged, which would send the rounded
        // value back to the session and overwrite the exact one; at 273.15 K the slider shows 273
        // while the tiles keep 273.15.
        const QSignalBlocker quiet(tempSlider_);
        // Half-even rounding: 272.5 gives 272 and 273.5 gives 274.
        tempSlider_->setValue(static_cast<int>(platform::RoundHalfEven(kelvin)));
    }
    platform::ProcessMessages();
    // Only tiles up to the session's element count get the temperature; ShowTable brings the
    // others up to date when they come back.
    for (int n = 1; n <= session_.ElementCount(); ++n)
        ElementTile(n)->SetTemperature(kelvin);
    SetStatusText(1, platform::FromAnsi(TemperatureStatusText(kelvin, platform::DecimalSeparator())));
}

void TfrmAtomara::ShowNames()
{
    // Only elements from kFirstSchemeElement on are renamed; those below it keep their symbols and
    // hints.
    for (int n = kFirstSchemeElement; n <= session_.ElementCount(); ++n)
        ShowNameOf(n);
    // Before the first show the show lays the table out anyway.
    if (isVisible()) {
        PeriodicTableResize();
        update();
    }
}

void TfrmAtomara::ShowNameOf(int n)
{
    ElementTile(n)->SetSymbol(session_.Symbol(n));
    ElementTile(n)->SetHint(session_.Name(n));
}

// Tiles of 110..118 are made when the complete table first shows, and only hidden when
// it goes: the trends and the temperature reach the shown tiles only, so those coming
// back are brought up to date here.
void TfrmAtomara::ShowTable()
{
    periodicTable_->hide(); // one repaint, not one per tile
    for (int n = kClassicElementCount + 1; n <= kCompleteElementCount; ++n) {
        const bool shown = n <= session_.ElementCount();
        // A tile is made the first time the complete table needs it, and from then on it is only
        // hidden or shown.
        if (shown && !ElementTile(n)) {
            CreateTile(n);
            pntGroupLines_->raise(); // the roof line stays over the tiles
        }
        if (!ElementTile(n))
            continue;
        if (shown) {
            ShowNameOf(n);
            ElementTile(n)->SetTemperature(session_.Temperature());
        }
        ElementTile(n)->setVisible(shown);
    }
    // A selection beyond the new element count would point at a hidden tile, so it is reset to 0,
    // which means none.
    if (selectedTile_ > session_.ElementCount())
        selectedTile_ = 0;
    PeriodicTableResize(); // shows the table again
}

void TfrmAtomara::ShowGroupLabels()
{
    // Each caption depends on the label's index and on the session's choice of group numbering.
    for (std::size_t i = 0; i < groupLabels_.size(); ++i)
        groupLabels_[i]->setText(QString::fromLatin1(GroupLabelCaption(i, session_.GroupNumbers())));
    if (isVisible()) {
        PeriodicTableResize();
        FormResize(); // the outer labels took new widths
    }
}

void TfrmAtomara::SetTileDepths(const TileDepths& depths)
{
    // Only tiles up to the session's element count take a depth; entries past it in depths are
    // ignored.
    for (int n = 1; n <= session_.ElementCount(); ++n)
        ElementTile(n)->SetDepth(depths[static_cast<std::size_t>(n)]);
    PeriodicTableResize();
}

void TfrmAtomara::PlaceAsSaved(const SavedBounds& saved)
{
    // Missing keys take MainWindowBounds' defaults; maximizing comes after the normal bounds are
    // set, so restoring the window returns to them.
    PlaceWindow(*this, MainWindowBounds(saved, ScreenSize(*this)));
    if (saved.maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

// While maximized the bounds stay those the file had.
void TfrmAtomara::StoreSettings(AtomaraSettings& settings) const
{
    // While maximized only the flag is written, and the saved left, top, width and height keep
    // their earlier values.
    settings.mainWindow.maximized = isMaximized();
    if (!isMaximized()) {
        const Rect frame = FrameBounds(*this);
        // Writing the whole record also sets maximized to false, which agrees with the
        // isMaximized() just read.
        settings.mainWindow = {false, frame.left, frame.top, frame.width, frame.height};
    }
}

void TfrmAtomara::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A show event comes with every reshow, for instance after a restore; only the first one frees
    // the splash and emits firstShown.
    if (shown_)
        return;
    shown_ = true;
    splash_.reset();
    emit firstShown();
}

void TfrmAtomara::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Minimizing leaves the layout alone; coming back from it lays the table out again.
    if (wasMinimized_ && !isMinimized())
        platform::RunGuarded([this] { FormResize(); });
    // Recorded after every state change so the next change can tell a restore from other
    // transitions; minimizedChanged lets other code react.
    wasMinimized_ = isMinimized();
    emit minimizedChanged();
}

void TfrmAtomara::closeEvent(QCloseEvent* event)
{
    // closing comes before the event is accepted and closed after it; nothing in this handler
    // refuses the close.
    emit closing();
    event->accept();
    emit closed();
}

} // namespace atomara
