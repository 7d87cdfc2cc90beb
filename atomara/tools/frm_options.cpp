/*
 * Runs the Options dialog, whose three tabs cover the table's background, legend colours and
 * wallpaper, the Element Information colours, and the trend graph colours. Each showing copies the
 * session's live values into working copies, the controls edit only those copies, and only OKClick
 * writes them back, so Cancel changes nothing. Colour picks go through ChooseColor; clicks on the
 * info labels arrive through eventFilter, and clicks on the miniature graph through
 * GraphPreview::PartAt. While StartupFlag is set, the two colour tabs are disabled, and only the
 * main page's values are loaded and saved.
 */
#include "atomara/tools/frm_options.h"

#include "atomara/controls/win_bevel.h"
#include "atomara/controls/window_geometry.h"
#include "atomara/core/version.h"
#include "atomara/session/atomara_session.h"
#include "platform/core/ini_file.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/guard.h"
#include "platform/gui/help_key.h"
#include "platform/gui/picture_file.h"
#include "platform/gui/scaling.h"
#include "platform/gui/text.h"
#include "platform/gui/widget_colors.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace atomara {

using platform::DesignPx;
using platform::DesignRect;

// The graph page's miniature graph; a click on one of its parts chooses that colour.
class GraphPreview : public QWidget {
public:
    explicit GraphPreview(QWidget* parent)
        : QWidget(parent)
    {
    }

    // Set by the dialog; a release does nothing while it is empty.
    std::function<void(GraphColor)> OnClick;
    // The colours painted; the dialog replaces them and calls update() after every change.
    GraphColors colors = kDefaultGraphColors;

    // Which part lies under a point, in design pixels of the panel.
    static GraphColor PartAt(QPoint design)
    {
        // The rectangles are in design pixels and include their edges. For example, (35, 100) lies
        // in the vertical axis rectangle, x 33..37 by y 16..192, so it picks Axis.
        const auto inside = [design](int l, int t, int w, int h) { return QRect(l, t, w, h).contains(design); };
        if (inside(16, 13, 20, 16) || inside(24, 195, 10, 16) || inside(336, 200, 24, 16))
            return GraphColor::Value;
        // The tests run in order, so where rectangles overlap the first match wins. Point (106,
        // 82) lies in both a circle and the plot line, and the Element test comes first.
        if (inside(33, 16, 5, 177) || inside(33, 192, 312, 5))
            return GraphColor::Axis;
        for (const int left : {104, 152, 216})
            if (inside(left, 78, 9, 9))
                return GraphColor::Element;
        if (inside(96, 80, 169, 5))
            return GraphColor::Plot;
        // Any point outside the other parts is background.
        return GraphColor::Background;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const auto color = [this](GraphColor c) { return platform::ToQColor(colors[static_cast<std::size_t>(c)]); };
        p.fillRect(rect(), color(GraphColor::Background));
        p.setPen(Qt::black);
        // The outline is shrunk by one pixel so its right and bottom edges fall inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        // The same rectangles that PartAt tests, scaled from design pixels, so what is clicked
        // matches what is seen.
        p.fillRect(DesignRect(33, 16, 5, 177), color(GraphColor::Axis));
        p.fillRect(DesignRect(33, 192, 312, 5), color(GraphColor::Axis));
        p.fillRect(DesignRect(96, 80, 169, 5), color(GraphColor::Plot));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(color(GraphColor::Element), DesignPx(2)));
        p.setBrush(color(GraphColor::Element));
        for (const int left : {104, 152, 216})
            p.drawEllipse(DesignRect(left, 78, 9, 9));
        p.setPen(platform::ToQColor(platform::ReadableTextColor(colors[static_cast<std::size_t>(GraphColor::Value)],
                                                                colors[static_cast<std::size_t>(GraphColor::Background)])));
        const QFontMetrics metrics = p.fontMetrics();
        // Sample labels placed at the Value rectangles of PartAt.
        for (const auto& [x, y, text] : {std::tuple{16, 13, "42"}, std::tuple{24, 195, "0"}, std::tuple{336, 200, "109"}})
            p.drawText(DesignPx(x), DesignPx(y) + metrics.ascent(), QString::fromLatin1(text));
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const QPoint at = event->position().toPoint();
        if (OnClick)
            OnClick(PartAt({platform::ToDesignPx(at.x()), platform::ToDesignPx(at.y())}));
    }
};

namespace {

// Index i is the caption for Legend(i), the order that CreateMainPage relies on when it casts the
// index.
constexpr std::array<const char*, kLegendCount> kColorButtons = {"&Metals",  "&Nonmetals", "S&emimetals", "Sol&ids",
                                                                 "&Liquids", "&Gases",     "&Undefined"};
// Preview labels and colour buttons, in the legend's order (design pixels).
constexpr std::array<QPoint, kLegendCount> kPreviewAt = {
    QPoint(11, 14), QPoint(11, 30), QPoint(11, 46), QPoint(97, 14), QPoint(97, 30), QPoint(97, 46), QPoint(43, 61)};
constexpr std::array<QPoint, kLegendCount> kButtonAt = {
    QPoint(12, 28), QPoint(12, 60), QPoint(12, 92), QPoint(140, 28), QPoint(140, 60), QPoint(140, 92), QPoint(268, 60)};

using platform::SetBackground;
using platform::SetTextColor;

QLabel* Label(const QString& text, QWidget* parent, const QRect& geometry, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    // Vertical centring is always added to the alignment given.
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

// The explanation at the top of a colour page.
void PageIntro(const QString& text, QWidget* page)
{
    Label(text, page, DesignRect(8, 8, 401, 65))->setWordWrap(true);
}

// A checked "&Use default colours" box at the page's left edge.
QCheckBox* UseDefaultBox(QWidget* page, int top)
{
    auto* box = new QCheckBox(QStringLiteral("&Use default colours"), page);
    box->move(platform::DesignPoint(24, top));
    // Starts ticked; showEvent sets the real state from the session.
    box->setChecked(true);
    return box;
}

} // namespace

// A dialog with no parent that stays above other windows and has a fixed size in design pixels.
TfrmOptions::TfrmOptions(AtomaraSession& session, const QWidget& mainWindow)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint)
    , session_(session)
{
    setWindowTitle(QStringLiteral("Options"));
    setFont(platform::WindowFont(13));
    setFixedSize(platform::DesignSize(441, 517));
    PageControl_ = new QTabWidget(this);
    PageControl_->setGeometry(DesignRect(8, 8, 425, 465));
    PageControl_->setFocusPolicy(Qt::NoFocus);
    // showEvent refers to these tabs as TabMain, TabInfo and TabGraph.
    PageControl_->addTab(CreateMainPage(), QStringLiteral("Main Window"));
    PageControl_->addTab(CreateInfoPage(), QStringLiteral("Element Info"));
    PageControl_->addTab(CreateGraphPage(), QStringLiteral("Graph Trends"));
    CreateButtons();
    platform::InstallHelpKey(this, [this] { return session_.HelpFile(); }, help::Options);

    const AtomaraSettings& saved = session_.Settings();
    // Placed at the position StoreSettings saved, relative to the main window.
    PlaceOverMain(*this, mainWindow, saved.colorWindowLeft, saved.colorWindowTop);
}

QWidget* TfrmOptions::CreateMainPage()
{
    auto* page = new QWidget(PageControl_);
    auto* back = new QGroupBox(QStringLiteral("&Background Colour"), page);
    back->setGeometry(DesignRect(8, 8, 241, 89));
    const std::array<const char*, 2> items = {"Use the current &Windows setting", "Use the &silver (grey) colour"};
    for (int i = 0; i < 2; ++i) {
        grpBackColor_[i] = new QRadioButton(QString::fromLatin1(items[i]), back);
        grpBackColor_[i]->setGeometry(DesignRect(12, 24 + 28 * i, 220, 24));
        // Button 1 stands for silver and button 0 for the system button face; BackColorClick maps
        // the index.
        connect(grpBackColor_[i], &QRadioButton::clicked, this, platform::Guarded([this, i] { BackColorClick(i); }));
    }

    auto* preview = new QGroupBox(QStringLiteral("Preview"), page);
    preview->setGeometry(DesignRect(256, 8, 153, 89));
    grpPreview_ = preview;
    for (std::size_t i = 0; i < kLegendCount; ++i) {
        // The preview shows each legend caption in its working colour on the chosen background.
        previewLabels_[i] = new QLabel(QString::fromLatin1(kLegendCaptions[i]), preview);
        previewLabels_[i]->move(platform::DesignPoint(kPreviewAt[i].x(), kPreviewAt[i].y()));
        previewLabels_[i]->adjustSize();
    }

    auto* fore = new QGroupBox(QStringLiteral("&Click on one of the below to choose its colour"), page);
    fore->setGeometry(DesignRect(8, 104, 401, 137));
    for (std::size_t i = 0; i < kLegendCount; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(kColorButtons[i]), fore);
        button->setGeometry(DesignRect(kButtonAt[i].x(), kButtonAt[i].y(), 117, 29));
        button->setAutoDefault(false);
        const auto legend = static_cast<Legend>(i);
        // The cast depends on kColorButtons and kButtonAt being in Legend order.
        connect(button, &QPushButton::clicked, this, platform::Guarded([this, legend] { ColorButtonClick(legend); }));
    }

    auto* image = new QGroupBox(QStringLiteral("Background Image"), page);
    image->setGeometry(DesignRect(8, 248, 401, 177));
    auto* browse = new QPushButton(QStringLiteral("&Browse..."), image);
    browse->setGeometry(DesignRect(16, 128, 81, 28));
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, platform::Guarded([this] { BrowseClick(); }));
    imgBackground_ = new QLabel(image);
    imgBackground_->setFrameStyle(QFrame::Box | QFrame::Plain);
    imgBackground_->setGeometry(DesignRect(112, 24, 273, 137));
    imgBackground_->setAlignment(Qt::AlignCenter); // centred, not scaled
    return page;
}

QWidget* TfrmOptions::CreateInfoPage()
{
    auto* page = new QWidget(PageControl_);
    PageIntro(QStringLiteral("Click on the desired section below (symbol, name, number, property, value) to "
                             "change its display colour in the Element Information window:"),
              page);
    auto* bevel = new TWinBevel(page);
    bevel->setGeometry(DesignRect(29, 109, 349, 37));
    QFont header = platform::WindowFont(23);
    header.setBold(true);
    const auto part = [&](InfoColor which, const char* caption, const QRect& geometry, Qt::Alignment alignment) {
        QLabel* label = Label(QString::fromLatin1(caption), page, geometry, alignment);
        // The event filter sends a release on these labels to InfoClick.
        label->installEventFilter(this);
        // Stored by InfoColor index, so eventFilter can turn the label's position back into its
        // part.
        infoParts_[static_cast<std::size_t>(which)] = label;
        return label;
    };
    // The name label spans the whole header and is centred in it.
    part(InfoColor::ElementName, "Hydrogen", DesignRect(25, 112, 359, 29), Qt::AlignHCenter)->setFont(header);
    part(InfoColor::Symbol, "H", DesignRect(36, 112, 49, 29), Qt::AlignLeft)->setFont(header);
    part(InfoColor::Number, "1", DesignRect(321, 112, 50, 29), Qt::AlignRight)->setFont(header);
    part(InfoColor::Property1, "Atomic Weight:", DesignRect(26, 152, 170, 16), Qt::AlignRight);
    part(InfoColor::Property2, "Oxidation States:", DesignRect(26, 168, 170, 16), Qt::AlignRight);
    part(InfoColor::Value1, "1.00794 g/mol", DesignRect(200, 152, 177, 16), Qt::AlignLeft);
    part(InfoColor::Value2, "1", DesignRect(200, 168, 177, 16), Qt::AlignLeft);
    // The name spans the header: the symbol and number lie on top of it.
    InfoPart(InfoColor::Symbol)->raise();
    InfoPart(InfoColor::Number)->raise();

    chkUseDefault_ = UseDefaultBox(page, 240);
    // clicked fires only for user clicks, not for setChecked, so showEvent's setChecked does not
    // reset the colours.
    connect(chkUseDefault_, &QCheckBox::clicked, this, platform::Guarded([this](bool on) { UseDefaultClick(on); }));
    return page;
}

QWidget* TfrmOptions::CreateGraphPage()
{
    auto* page = new QWidget(PageControl_);
    PageIntro(QStringLiteral("Click on the desired section below (value, axis, plot, element position) to "
                             "change its display colour in the Trends Graph window:"),
              page);
    graphPreview_ = new GraphPreview(page);
    graphPreview_->setGeometry(DesignRect(24, 80, 369, 225));
    // Wrapped like the other handlers, since GraphPreview calls OnClick straight from its event.
    graphPreview_->OnClick = [this](GraphColor part) { platform::RunGuarded([this, part] { GraphClick(part); }); };
    chkUseDefaultGraph_ = UseDefaultBox(page, 344);
    connect(chkUseDefaultGraph_, &QCheckBox::clicked, this,
            platform::Guarded([this](bool on) { UseDefaultGraphClick(on); }));
    return page;
}

void TfrmOptions::CreateButtons()
{
    const auto button = [this](const char* caption, int left) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setGeometry(DesignRect(left, 480, 97, 29));
        // No button takes Enter automatically, so only OK, which is set as the default, answers
        // Enter.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* help = button("&Help", 128);
    QPushButton* cancel = button("&Cancel", 232);
    butOK_ = button("&OK", 336);
    butOK_->setDefault(true);
    connect(help, &QPushButton::clicked, this,
            platform::Guarded([this] { platform::CurrentDialogs().ShowHelp(session_.HelpFile(), help::Options); }));
    // Rejecting leaves the session untouched, since only OKClick writes to it.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(butOK_, &QPushButton::clicked, this, platform::Guarded([this] { OKClick(); }));
}

// Every showing starts from the live colours, so Cancel discards everything.
void TfrmOptions::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // At startup the info and graph tabs are disabled, and the main tab is forced to the front.
    PageControl_->setTabEnabled(TabInfo, !StartupFlag);
    PageControl_->setTabEnabled(TabGraph, !StartupFlag);
    if (StartupFlag)
        PageControl_->setCurrentIndex(TabMain);

    // The table counts as silver only when its colour's RGB equals clSilver; any other colour
    // selects button 0.
    const bool silver = platform::ColorToRGB(session_.TableColor()) == platform::clSilver;
    grpBackColor_[silver ? 1 : 0]->setChecked(true);
    tableBackground_ = silver ? platform::clSilver : platform::clBtnFace;
    tableColors_ = session_.TableLegendColors();
    ShowTableColors();
    wallpaper_ = session_.Wallpaper();
    wallpaperFile_ = session_.WallpaperPath();
    imgBackground_->setPixmap(wallpaper_);
    // At startup the info and graph copies keep whatever an earlier showing left, and OKClick does
    // not write them.
    if (StartupFlag)
        return;
    chkUseDefault_->setChecked(session_.ElementInfoDefaultColours());
    infoColors_ = session_.ElementInfoColors();
    ShowInfoColors();
    chkUseDefaultGraph_->setChecked(session_.TrendGraphDefaultColours());
    graphColors_ = session_.TrendGraphColors();
    graphPreview_->colors = graphColors_;
    graphPreview_->update();
}

void TfrmOptions::ShowTableColors()
{
    SetBackground(grpPreview_, tableBackground_);
    for (std::size_t i = 0; i < kLegendCount; ++i)
        SetTextColor(previewLabels_[i], tableColors_[i], tableBackground_);
}

void TfrmOptions::ShowInfoColors()
{
    for (std::size_t i = 0; i < kInfoColorCount; ++i)
        SetTextColor(infoParts_[i], infoColors_[i], platform::clBtnFace);
}

std::optional<platform::TColor> TfrmOptions::ChooseColor(platform::TColor initial)
{
    // An empty result means the dialog was cancelled, which ChooseColor passes on as nullopt.
    const auto chosen = platform::CurrentDialogs().ChooseColor(this, platform::ToQColor(initial));
    if (!chosen)
        return std::nullopt;
    return platform::FromQColor(*chosen);
}

void TfrmOptions::ColorButtonClick(Legend legend)
{
    platform::TColor& color = tableColors_[static_cast<std::size_t>(legend)];
    // A cancelled pick leaves the working colour unchanged.
    if (const auto chosen = ChooseColor(color)) {
        color = *chosen;
        ShowTableColors();
    }
}

void TfrmOptions::BackColorClick(int item)
{
    const platform::TColor color = item == 1 ? platform::clSilver : platform::clBtnFace;
    // Choosing the background already in use causes no repaint.
    if (color != tableBackground_) {
        tableBackground_ = color;
        ShowTableColors();
    }
}

// Any picture Qt reads will do; one it cannot read leaves the preview as it was.
void TfrmOptions::BrowseClick()
{
    // Browsing starts in the folder of the current wallpaper file.
    const auto file = platform::CurrentDialogs().OpenFileName(
        this, QStringLiteral("Background Image"), QString::fromStdString(wallpaperFile_.parent_path().string()),
        QStringLiteral("Image Files (*.bmp *.png *.jpg *.jpeg);;Bitmap Files (*.bmp);;All Files (*)"));
    if (!file)
        return;
    // The name is checked before the picture is read, so a name the settings file cannot store is
    // refused without touching the current choice.
    if (!platform::IniCanHold(file->toStdString())) {
        platform::ShowMessage(QStringLiteral("The settings cannot keep this picture's name: it holds a line break or "
                                             "begins or ends with a blank. Please rename the file and choose it again."),
                              platform::MessageIcon::Error);
        return;
    }
    const auto picture = platform::ReadPicture(file->toStdString());
    if (!picture) {
        platform::ShowMessage(QStringLiteral("Bitmap image is not valid"), platform::MessageIcon::Error);
        return;
    }
    // The picture and its path are replaced together, and only after both checks pass.
    wallpaper_ = *picture;
    wallpaperFile_ = file->toStdString();
    imgBackground_->setPixmap(wallpaper_);
}

void TfrmOptions::InfoClick(InfoColor part)
{
    platform::TColor& color = infoColors_[static_cast<std::size_t>(part)];
    if (const auto chosen = ChooseColor(color)) {
        // A custom colour means the defaults no longer apply, so the box is unticked. A cancelled
        // pick leaves the box as it was.
        chkUseDefault_->setChecked(false);
        color = *chosen;
        ShowInfoColors();
    }
}

void TfrmOptions::UseDefaultClick(bool ticked)
{
    if (!ticked)
        return; // clearing the box keeps the colours
    // Ticking the box resets every info colour to the defaults at once.
    infoColors_ = kDefaultInfoColors;
    ShowInfoColors();
}

void TfrmOptions::GraphClick(GraphColor part)
{
    platform::TColor& color = graphColors_[static_cast<std::size_t>(part)];
    if (const auto chosen = ChooseColor(color)) {
        // As on the info page, a custom pick unticks the box.
        chkUseDefaultGraph_->setChecked(false);
        color = *chosen; // a part stands for all its like: both axes, every circle and label
        graphPreview_->colors = graphColors_;
        graphPreview_->update();
    }
}

void TfrmOptions::UseDefaultGraphClick(bool ticked)
{
    if (!ticked)
        return;
    // Ticking the box resets all graph colours and repaints the preview.
    graphColors_ = kDefaultGraphColors;
    graphPreview_->colors = graphColors_;
    graphPreview_->update();
}

void TfrmOptions::OKClick()
{
    // The table colours and the wallpaper are always saved. The info and graph colours are saved
    // only outside startup, together with their default flags.
    session_.SetTableColors(tableColors_, tableBackground_);
    session_.SetWallpaper(wallpaper_, wallpaperFile_);
    if (!StartupFlag) {
        session_.SetElementInfoColors(chkUseDefault_->isChecked(), infoColors_);
        session_.SetTrendGraphColors(chkUseDefaultGraph_->isChecked(), graphColors_);
    }
    accept();
}

bool TfrmOptions::eventFilter(QObject* watched, QEvent* event)
{
    // A release on one of the info labels is handled here and consumed by returning true. Every
    // other event goes to the base filter.
    if (event->type() == QEvent::MouseButtonRelease) {
        for (std::size_t i = 0; i < infoParts_.size(); ++i)
            if (watched == infoParts_[i]) {
                platform::RunGuarded([this, i] { InfoClick(static_cast<InfoColor>(i)); });
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmOptions::StoreSettings(AtomaraSettings& settings) const
{
    // The dialog's position is stored for PlaceOverMain at the next construction.
    settings.colorWindowLeft = x();
    settings.colorWindowTop = y();
}

} // namespace atomara
