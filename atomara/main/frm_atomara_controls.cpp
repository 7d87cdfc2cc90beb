// Creation of the main window's parts: tool bar, status bar, table, tiles, group
// labels and legend. Sizes are design pixels, scaled once here.
#include "atomara/controls/element_tile.h"
#include "atomara/core/element_category.h"
#include "atomara/core/table_layout.h"
#include "atomara/core/tile_data.h"
#include "atomara/main/frm_atomara.h"
#include "atomara/main/commands.h"
#include "atomara/main/table_panel.h"
#include "atomara/session/atomara_session.h"
#include "atomara/main/tool_bar_icons.h"
#include "atomara/controls/window_geometry.h"
#include "platform/core/decimal_separator.h"
#include "platform/gui/application.h"
#include "platform/gui/guard.h"
#include "platform/gui/paint_box.h"
#include "platform/gui/scaling.h"
#include "platform/gui/text.h"
#include "platform/gui/widget_colors.h"

#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>

namespace atomara {

using platform::DesignPx;

namespace {

constexpr int kButtonSize = 28;     // design pixels
constexpr int kOptionsLeft = 8;     // design pixels
constexpr int kStatusBarHeight = 23; // design pixels


// Returns the widget's current size in device pixels, in the Size type that the layout functions
// take as input.
Size SizeOf(const QWidget* widget) { return {widget->width(), widget->height()}; }


} // namespace

void TfrmAtomara::CreateToolBar()
{
    // The tool bar is parented to client_, and only its height is decided here; LayoutClientArea
    // later stretches its width to the client width.
    toolBar_ = new QWidget(client_);
    auto* bevel = new platform::PaintBox(toolBar_); // the 3-pixel line along the top
    // Paints two one-pixel rows across the bevel's current width: shadow in row 0 and highlight in
    // row 1.
    bevel->OnPaint = [bevel](QPainter& p) {
        p.fillRect(0, 0, bevel->width(), 1, platform::ToQColor(platform::clBtnShadow));
        p.fillRect(0, 1, bevel->width(), 1, platform::ToQColor(platform::clBtnHighlight));
    };
    bevel->setObjectName(QStringLiteral("ToolBarBevel"));
    // Buttons are stored at the same index as their kToolBarButtons entry, so Status can find a
    // hovered button's status text from its position in toolButtons_.
    for (std::size_t i = 0; i < kToolBarButtons.size(); ++i) {
        auto* button = new QToolButton(toolBar_);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIcon(ToolBarIcon(kToolBarButtons[i].icon));
        button->setIconSize(platform::DesignSize(20, 20));
        button->setToolTip(QString::fromLatin1(kToolBarButtons[i].hint));
        // This is only a starting size; the final geometry comes from layout.buttons below.
        button->resize(platform::DesignSize(kButtonSize, kButtonSize));
        toolButtons_[i] = button;
    }
    tempSlider_ = new QScrollBar(Qt::Horizontal, toolBar_);
    // UpdateTempStatus takes value() directly as the temperature, so one single step is one unit
    // and Page Up/Down moves 100 units.
    tempSlider_->setRange(0, 6000);
    tempSlider_->setSingleStep(1);
    tempSlider_->setPageStep(100);
    tempSlider_->setFocusPolicy(Qt::ClickFocus); // takes the keyboard when clicked, never by Tab
    tempSlider_->setInvertedControls(false);      // Page Up and the right arrow warm up
    tempSlider_->setToolTip(QStringLiteral("Temperature Slider"));

    // The gapBefore flags are copied in button order into a plain array, which ComputeToolBar
    // takes to place the buttons.
    std::array<bool, kToolBarButtons.size()> gaps{};
    for (std::size_t i = 0; i < gaps.size(); ++i)
        gaps[i] = kToolBarButtons[i].gapBefore;
    // The slider's own height hint is passed in so the bar's height fits both the buttons and the
    // slider.
    const ToolBarLayout layout = ComputeToolBar({DesignPx(kButtonSize), DesignPx(kButtonSize)}, DesignPx(kOptionsLeft),
                                                tempSlider_->sizeHint().height(), gaps);
    // Only the computed height is applied; the width is left for LayoutClientArea.
    toolBar_->resize(toolBar_->width(), layout.height);
    // The bevel gets a fixed wide rectangle instead of following the bar's width, and the tool bar
    // clips it to its own width.
    bevel->setGeometry(0, 0, 4000, 3);
    for (std::size_t i = 0; i < toolButtons_.size(); ++i)
        toolButtons_[i]->setGeometry(ToQRect(layout.buttons[i]));
    // The slider is only moved here; ToolsResize sets its width from the tool bar's width.
    tempSlider_->move(layout.sliderLeft, layout.sliderTop);
}

void TfrmAtomara::CreateStatusBar()
{
    statusBar_ = new QWidget(client_);
    // The height is fixed here; the width and the panels' geometry are set later by
    // LayoutClientArea and ToolsResize.
    statusBar_->resize(statusBar_->width(), DesignPx(kStatusBarHeight));
    for (auto& panel : statusPanels_) {
        panel = new QLabel(statusBar_);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setIndent(DesignPx(2));
    }
}

void TfrmAtomara::CreateTable()
{
    // The background box sits on client_ behind the table, and LayoutClientArea sizes it to the
    // space between the tool bar and the status bar.
    pntBackGround_ = new platform::PaintBox(client_);
    pntBackGround_->OnPaint = [this](QPainter& p) { BackgroundPaint(p); };

    periodicTable_ = new TablePanel(client_);
    // FormResize calls PeriodicTableResize while the table is still hidden, and that call shows it
    // once tiles, labels and legend are placed.
    periodicTable_->hide(); // until the first layout
    periodicTable_->SetColor(session_.TableColor());
    // The line boxes and the legend are children of the table's client area, so their geometry is
    // in table coordinates and they move with the table.
    QWidget* table = periodicTable_->Client();

    pntGroupLines_ = new platform::PaintBox(table);
    pntGroupLines_->OnPaint = [this](QPainter& p) { GroupLinesPaint(p); };
    pntElementLines_ = new platform::PaintBox(table);
    pntElementLines_->OnPaint = [this](QPainter& p) { ElementLinesPaint(p); };

    auto* legend = new BorderedPanel(table);
    panLegend_ = legend;
    CreateLegend();
}

void TfrmAtomara::CreateLegend()
{
    for (std::size_t i = 0; i < kLegendCount; ++i) {
        // Each label's object name is "lbl" followed by its caption.
        auto* label = new QLabel(QString::fromLatin1(kLegendCaptions[i]), panLegend_);
        label->setObjectName(QStringLiteral("lbl%1").arg(kLegendCaptions[i]));
        legendLabels_[i] = label;
    }
    // Colours are applied at once, so the labels show the session's colours from the start.
    ColorLegendLabels();
}

void TfrmAtomara::ColorLegendLabels()
{
    for (std::size_t i = 0; i < kLegendCount; ++i)
        platform::SetTextColor(legendLabels_[i], session_.TableLegendColors()[i], session_.TableColor());
}

void TfrmAtomara::LayoutLegend()
{
    std::array<Size, kLegendCount> sizes{};
    for (std::size_t i = 0; i < kLegendCount; ++i) {
        // adjustSize comes first so each measured size matches the current font and caption;
        // ComputeLegend arranges the labels from these sizes and returns the panel size.
        legendLabels_[i]->adjustSize();
        sizes[i] = SizeOf(legendLabels_[i]);
    }
    const LegendLayout layout = ComputeLegend(sizes);
    for (std::size_t i = 0; i < kLegendCount; ++i)
        legendLabels_[i]->setGeometry(ToQRect(layout.labels[i]));
    // PeriodicTableResize reads this panel size right afterwards as input.legendSize.
    panLegend_->resize(layout.size.width, layout.size.height);
}

void TfrmAtomara::CreateTiles()
{
    // Tiles are numbered from 1 to ElementCount, and slot 0 of elementTiles_ stays empty, so
    // lookups and loops start at 1.
    for (int n = 1; n <= session_.ElementCount(); ++n) {
        platform::ProcessMessages(); // keeps the splash painted
        CreateTile(n);
    }
    // The group lines are drawn above the tiles, and the element lines below them.
    pntGroupLines_->raise();
    pntElementLines_->lower(); // beneath the tiles, like the paint box it is
}

// Raises for a faulty field before the tile joins the table.
void TfrmAtomara::CreateTile(int n)
{
    // The field data is formatted with the locale's decimal separator before any tile exists, so a
    // throw here creates no tile for n.
    const TileData data = TileDataFor(session_.Data(), n, platform::DecimalSeparator());
    auto* tile = new TElement(periodicTable_->Client());
    tile->SetHint(data.name);
    tile->SetSymbol(data.symbol);
    tile->SetNumber(data.number);
    tile->SetElectronConfig(data.electronConfig);
    tile->SetBoilingPoint(data.boilingPoint);
    tile->SetMeltingPoint(data.meltingPoint);
    tile->SetColor(session_.TableColor());
    ColorTile(*tile, n); // the synthetic colour before the flag, which shows it
    tile->SetSynthetic(data.synthetic);
    // The tile is stored at index n, so ElementTile(n) and the ElementTiles loops address tiles by
    // atomic number.
    elementTiles_[static_cast<std::size_t>(n)] = tile;
}

// The tile's colours from the legend: its number by category, its symbol by state.
void TfrmAtomara::ColorTile(TElement& tile, int n) const
{
    // For example, a Semimetal maps to Legend::Semimetals, and every category other than Nonmetal
    // and Semimetal maps to Legend::Metals.
    const atomara::Legend category = CategoryOf(n) == ElementCategory::Nonmetal    ? Legend::Nonmetals
                            : CategoryOf(n) == ElementCategory::Semimetal ? Legend::Semimetals
                                                                          : Legend::Metals;
    tile.SetNumberColor(LegendColor(session_.TableLegendColors(), category));
    // Every tile gets the same synthetic and state colours; the tile itself picks which state
    // colour shows from its temperature.
    tile.SetSyntheticColor(LegendColor(session_.TableLegendColors(), Legend::Undefined));
    tile.SetGasColor(LegendColor(session_.TableLegendColors(), Legend::Gases));
    tile.SetLiquidColor(LegendColor(session_.TableLegendColors(), Legend::Liquids));
    tile.SetSolidColor(LegendColor(session_.TableLegendColors(), Legend::Solids));
}

// The background alone.
void TfrmAtomara::ShowTableColor()
{
    // Only the background is changed here; the per-tile legend colours are set by ShowTableColors.
    const platform::TColor color = session_.TableColor();
    periodicTable_->SetColor(color);
    ColorLegendLabels(); // they are read over the table
    // The null check skips the empty slot 0 and any tile that has not been created yet.
    for (TElement* tile : elementTiles_)
        if (tile)
            tile->SetColor(color);
    periodicTable_->update();
}

void TfrmAtomara::ShowTableColors()
{
    periodicTable_->hide(); // one repaint, not one per tile
    ColorLegendLabels();
    // The legend colours go onto each tile first, and then ShowTableColor sets the background.
    for (int n = 1; n <= session_.ElementCount(); ++n)
        ColorTile(*ElementTile(n), n);
    ShowTableColor();
    for (int n = 1; n <= session_.ElementCount(); ++n)
        ElementTile(n)->SetTemperature(ElementTile(n)->Temperature()); // recomputes the state colour
    periodicTable_->show();
}

void TfrmAtomara::CreateGroupLabels()
{
    for (std::size_t i = 0; i < groupLabels_.size(); ++i) {
        // Labels 0 and 15 are parented to client_ rather than to the table, because FormResize
        // places them outside the table, over tiles 1 and 2.
        const bool onWindow = i == 0 || i == 15;
        auto* label = new QLabel(QString::fromLatin1(GroupLabelCaption(i, session_.GroupNumbers())),
                                 onWindow ? static_cast<QWidget*>(client_) : periodicTable_->Client());
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        // The navy and yellow colours are fixed and do not come from the session's colours.
        palette.setColor(QPalette::Window, platform::ToQColor(platform::clNavy));
        palette.setColor(QPalette::WindowText, platform::ToQColor(platform::clYellow));
        label->setPalette(palette);
        // The outer labels take the window's font; the inner labels inherit the table font that
        // PeriodicTableResize sets.
        if (onWindow)
            label->setFont(font());
        // The size fits the caption in the current font; PeriodicTableResize measures again after
        // each font change.
        label->adjustSize();
        groupLabels_[i] = label;
    }
}

void TfrmAtomara::SetStatusText(int panel, const QString& text)
{
    // at() throws std::out_of_range for a panel index outside the array, rather than reading past
    // it.
    statusPanels_.at(static_cast<std::size_t>(panel))->setText(text);
}

QString TfrmAtomara::StatusText(int panel) const { return statusPanels_.at(static_cast<std::size_t>(panel))->text(); }

} // namespace atomara
