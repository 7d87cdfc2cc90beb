/*
 * A tool window, laid out in design pixels, that shows one element: a bevelled header with three
 * bold labels, a caption and a read-only value box for each info row, and Copy, Help and Close
 * buttons. The session drives it. A change of selection refills it only while it is visible, a
 * change of names refills it always, and a change of colours recolours it. Each show refills it
 * from the session's selected element, and setVisible first matches the stay-on-top flag to the
 * setting. The position is restored from the settings in the constructor and written back by
 * StoreSettings, and each hide emits hidden.
 */
#include "atomara/tools/frm_element_info.h"

#include "atomara/controls/win_bevel.h"
#include "atomara/controls/window_geometry.h"
#include "atomara/core/version.h"
#include "atomara/session/atomara_session.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/guard.h"
#include "platform/gui/help_key.h"
#include "platform/gui/scaling.h"
#include "platform/gui/text.h"
#include "platform/gui/widget_colors.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace atomara {

using platform::DesignPx;
using platform::DesignRect;

namespace {

// Row r's top is kFirstRowTop + kRowStep * r, so row 0 sits at 48 and row 3 at 48 + 3 * 16 = 96.
constexpr int kFirstRowTop = 48; // design pixels
constexpr int kRowStep = 16;     // design pixels

// Builds a header label in the bold 23-pixel window font, always centred vertically, with the
// horizontal alignment the caller passes.
QLabel* HeaderLabel(QWidget* parent, const QRect& geometry, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    QFont font = platform::WindowFont(23);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setGeometry(geometry);
    label->setAttribute(Qt::WA_TranslucentBackground); // the bevel shows through
    return label;
}

using platform::SetTextColor;

} // namespace

// The title names Hydrogen only until the first UpdateInfo replaces it. The widgets must exist
// before ApplyColors and the connections, because both use them.
TfrmElementInfo::TfrmElementInfo(AtomaraSession& session)
    : QWidget(nullptr, Qt::Tool)
    , session_(session)
{
    setWindowTitle(QStringLiteral("Hydrogen - Element Information"));
    setFont(platform::WindowFont(13));
    setFixedSize(platform::DesignSize(359, 397));
    CreateHeader();
    CreateRows();
    CreateButtons();
    // The help file is fetched through the lambda each time the help key is pressed, not once
    // here.
    platform::InstallHelpKey(this, [this] { return session_.HelpFile(); }, help::ElementInfo);

    ApplyColors();
    const ElementInfoSettings& saved = session_.Settings().elementInfo;
    // The saved position is used only when the window was saved as visible; otherwise the window
    // system places it.
    if (saved.visible)
        MoveWindow(*this, saved.left, saved.top);
    // A selection made while the window is hidden is skipped here; showEvent catches up when the
    // window next appears.
    connect(&session_, &AtomaraSession::elementSelected, this, platform::Guarded([this](int n) {
                if (isVisible())
                    UpdateInfo(n);
            }));
    connect(&session_, &AtomaraSession::namesChanged, this,
            platform::Guarded([this] { UpdateInfo(session_.SelectedElement()); }));
    connect(&session_, &AtomaraSession::elementInfoColorsChanged, this, [this] { ApplyColors(); });
}

void TfrmElementInfo::CreateHeader()
{
    headerBevel_ = new TWinBevel(this);
    headerBevel_->setGeometry(DesignRect(5, 5, 349, 37));
    // The name label spans the full width so that its text is centred in the window. The symbol
    // and number labels overlap its ends and are created after it, so they lie above it.
    Symbol_ = HeaderLabel(this, DesignRect(12, 8, 49, 29), Qt::AlignLeft);
    ElementName_ = HeaderLabel(this, DesignRect(1, 8, 359, 29), Qt::AlignHCenter);
    Number_ = HeaderLabel(this, DesignRect(297, 8, 50, 29), Qt::AlignRight);
}

void TfrmElementInfo::CreateRows()
{
    for (std::size_t r = 0; r < kInfoRowCount; ++r) {
        const int top = kFirstRowTop + kRowStep * static_cast<int>(r);
        auto* caption = new QLabel(QString::fromLatin1(kInfoRows[r].caption), this);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setGeometry(DesignRect(2, top, 170, 16));
        auto* value = new QLineEdit(this);
        value->setFrame(false);
        value->setReadOnly(true);
        // The value boxes are left out of the Tab order, but a click still focuses one so its text
        // can be selected and copied.
        value->setFocusPolicy(Qt::ClickFocus);
        value->setGeometry(DesignRect(177, top, 180, 17));
        value->setTextMargins(0, 0, 0, 0);
        captions_[r] = caption;
        values_[r] = value;
    }
}

void TfrmElementInfo::CreateButtons()
{
    const auto button = [this](const char* caption, const QRect& geometry) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setGeometry(geometry);
        // With auto-default off, focusing a button does not make it the default; Enter is handled
        // in keyPressEvent instead.
        b->setAutoDefault(false);
        // All three buttons lead to butClick, which works out which one was pressed from the
        // pointer it receives.
        connect(b, &QPushButton::clicked, this, platform::Guarded([this, b] { butClick(b); }));
        return b;
    };
    butCopy_ = button("Copy &All Info", DesignRect(4, 364, 110, 29));
    butHelp_ = button("&Help", DesignRect(161, 364, 93, 29));
    butClose_ = button("&Close", DesignRect(261, 364, 93, 29));
    butClose_->setDefault(true);
    // Close is also the cancel button; Enter is in keyPressEvent.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, butClose_, &QPushButton::click);
}

// Enter presses the button that has the focus, and Close, the default button, from
// anywhere else.
void TfrmElementInfo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    // If the focus is on something other than a push button, such as a value box, Enter presses
    // Close.
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    (focused ? focused : butClose_)->click();
}

void TfrmElementInfo::butClick(QPushButton* sender)
{
    if (sender == butCopy_)
        platform::SetClipboardText(platform::FromAnsi(CopyAllText()));
    else if (sender == butHelp_)
        platform::CurrentDialogs().ShowHelp(session_.HelpFile(), help::ElementInfo);
    else if (sender == butClose_)
        close(); // the main window's menu item follows
}

void TfrmElementInfo::UpdateInfo(int n)
{
    // The name is fetched once and used for both the title and the header.
    const QString name = platform::FromAnsi(session_.Name(n));
    setWindowTitle(name + QStringLiteral(" - Element Information"));
    Symbol_->setText(platform::FromAnsi(session_.Symbol(n)));
    ElementName_->setText(name);
    Number_->setText(QString::number(n));
    for (std::size_t r = 0; r < kInfoRowCount; ++r) {
        values_[r]->setText(platform::FromAnsi(InfoRowText(session_.Data(), n, kInfoRows[r])));
        // Moving the cursor to 0 shows long values from their start rather than their end.
        values_[r]->setCursorPosition(0);
    }
}

// at() throws std::out_of_range for a row at or past kInfoRowCount.
QString TfrmElementInfo::RowText(std::size_t row) const { return values_.at(row)->text(); }

std::string TfrmElementInfo::CopyAllText() const
{
    // The text is read back from the widgets, so the copy holds exactly what the window shows,
    // even if that is stale.
    std::vector<std::string> values;
    for (const QLineEdit* value : values_)
        values.push_back(platform::ToAnsi(value->text()));
    return CopyAllInfoText(platform::ToAnsi(Number_->text()), platform::ToAnsi(Symbol_->text()),
                           platform::ToAnsi(ElementName_->text()), values);
}

// System colours are resolved now, so they follow the desktop's palette; the window's
// background is the desktop's button face.
void TfrmElementInfo::ApplyColors()
{
    const auto color = [this](InfoColor which) {
        // The enum value is the index into the session's colour array.
        return session_.ElementInfoColors()[static_cast<std::size_t>(which)];
    };
    SetTextColor(Symbol_, color(InfoColor::Symbol), platform::clBtnFace);
    SetTextColor(ElementName_, color(InfoColor::ElementName), platform::clBtnFace);
    SetTextColor(Number_, color(InfoColor::Number), platform::clBtnFace);
    for (std::size_t r = 0; r < kInfoRowCount; ++r) {
        // Rows alternate between the Property1/Value1 pair and the Property2/Value2 pair.
        const bool odd = IsOddInfoRow(r);
        SetTextColor(captions_[r], color(odd ? InfoColor::Property1 : InfoColor::Property2), platform::clBtnFace);
        SetTextColor(values_[r], color(odd ? InfoColor::Value1 : InfoColor::Value2), platform::clBtnFace);
        // The value boxes take the window's background: text to select, not to edit.
        QPalette palette = values_[r]->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        values_[r]->setPalette(palette);
    }
}

// Every way to show the window refills it; it stays on top as the main window's
// "Element Info On Top" says.
void TfrmElementInfo::setVisible(bool visible)
{
    const bool onTop = session_.Settings().general.elementOnTop;
    // Changing window flags hides a Qt widget. So the flag is changed before QWidget::setVisible,
    // and only when it differs from the setting; this avoids a needless hide and re-create on
    // every show.
    if (visible && onTop != windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    QWidget::setVisible(visible);
}

void TfrmElementInfo::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // With the focus on Close, both Enter and Escape close the window straight after it opens.
    butClose_->setFocus();
    platform::RunGuarded([this] { UpdateInfo(session_.SelectedElement()); });
}

void TfrmElementInfo::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit hidden();
}

void TfrmElementInfo::StoreSettings(AtomaraSettings& settings) const
{
    ElementInfoSettings& info = settings.elementInfo;
    // Only the position is written here; the visible flag in the same record is not touched.
    info.left = x();
    info.top = y();
}

} // namespace atomara
