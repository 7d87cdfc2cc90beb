/*
 * A Qt dialog around CalculatorState. The constructor lays out a readout label and buttons from a
 * twips table. Clicks and keys go through Press, which handles TakeOver, Copy and Quit itself and
 * passes every other button to the state, then redraws the readout. After accept, TakenOver gives
 * the readout text to the caller.
 */
#include "convert/dialogs/calculator.h"

#include "convert/core/dialog_texts.h"
#include "convert/dialogs/converter_context.h"
#include "platform/gui/application.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/guard.h"
#include "platform/gui/help_key.h"
#include "platform/gui/scaling.h"
#include "platform/gui/text.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace convert {

using platform::TwipsRect;

namespace {

constexpr int kCalculatorHelpTopic = 32;

struct Key {
    CalcButton button;
    const char* caption;
    // Key positions are in twips; TwipsRect converts them when the buttons are placed.
    int left, top, width; // twips; every key is 480 high
};

// The keypad: rows at 600, 1200, 1800 and 2400 twips.
constexpr std::array<Key, 20> kKeypad = {{
    {CalcButton::Digit7, "7", 120, 600, 480},   {CalcButton::Digit8, "8", 720, 600, 480},
    {CalcButton::Digit9, "9", 1320, 600, 480},  {CalcButton::ClearAll, "C", 1920, 600, 480},
    {CalcButton::ClearEntry, "E", 2520, 600, 480},
    {CalcButton::Digit4, "4", 120, 1200, 480},  {CalcButton::Digit5, "5", 720, 1200, 480},
    {CalcButton::Digit6, "6", 1320, 1200, 480}, {CalcButton::Add, "+", 1920, 1200, 480},
    {CalcButton::Subtract, "-", 2520, 1200, 480},
    {CalcButton::Digit1, "1", 120, 1800, 480},  {CalcButton::Digit2, "2", 720, 1800, 480},
    {CalcButton::Digit3, "3", 1320, 1800, 480}, {CalcButton::Multiply, "*", 1920, 1800, 480},
    {CalcButton::Divide, "/", 2520, 1800, 480},
    {CalcButton::Digit0, "0", 120, 2400, 1080}, {CalcButton::Point, ".", 1320, 2400, 480},
    {CalcButton::Equals, "=", 1920, 2400, 480}, {CalcButton::Percent, "%", 2520, 2400, 480},
}};

} // namespace

// Customize plus title hint shows a title bar without the default window buttons. The state starts
// from the handed-over text converted to ANSI.
Calculator::Calculator(ConverterContext& context, const QString& handedOver, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , context_(context)
    , state_(platform::ToAnsi(handedOver))
{
    const auto text = [&context](DialogText key) { return context.TextOf(key); };
    setWindowTitle(text(DialogText::CalculatorTitle));
    setFont(platform::WindowFont(13));
    setFixedSize(platform::TwipsPx(3465), platform::TwipsPx(5160));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(grey);
    setAutoFillBackground(true);

    // The readout is a white label with a sunken frame and a larger font than the grey dialog.
    Readout_ = new QLabel(this);
    Readout_->setGeometry(TwipsRect(120, 120, 3225, 375));
    Readout_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Readout_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Readout_->setAutoFillBackground(true);
    QPalette white = Readout_->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    Readout_->setPalette(white);
    QFont big = platform::WindowFont(22);
    Readout_->setFont(big);

    // setAutoDefault(false) stops Return from pressing a focused button as the dialog default.
    // Each click runs Press through platform::Guarded, and buttons_ records the button so Button()
    // can return it.
    const auto add = [this](CalcButton button, const QString& caption, const QRect& geometry) {
        auto* b = new QPushButton(caption, this);
        b->setGeometry(geometry);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, platform::Guarded([this, button] { Press(button); }));
        buttons_[button] = b;
    };
    for (const Key& key : kKeypad)
        add(key.button, QString::fromLatin1(key.caption), TwipsRect(key.left, key.top, key.width, 480));
    // No pointer to this caption is kept; the dialog owns it as a child.
    auto* result = new QLabel(text(DialogText::CalculatorResult), this);
    result->setGeometry(TwipsRect(120, 3000, 3225, 255));
    add(CalcButton::TakeOver, text(DialogText::CalculatorTakeOver), TwipsRect(120, 3300, 1560, 375));
    add(CalcButton::Round, text(DialogText::CalculatorRound), TwipsRect(1800, 3300, 1545, 375));
    add(CalcButton::Copy, text(DialogText::CalculatorClipboard), TwipsRect(120, 3780, 3225, 375));
    add(CalcButton::Quit, text(DialogText::CalculatorQuit), TwipsRect(1800, 4560, 1545, 375));

    context_.InstallHelpKey(this, kCalculatorHelpTopic);
    platform::CenterOnScreen(*this);
    // Shows the handed-over value before any key is pressed.
    ShowReadout();
}

void Calculator::Press(CalcButton button)
{
    switch (button) {
    case CalcButton::TakeOver:
        // The label's text is taken as shown, then accept closes the dialog with success.
        takenOver_ = Readout();
        accept();
        return;
    case CalcButton::Copy:
        platform::SetClipboardText(platform::FromAnsi(state_.CopyText()));
        return;
    case CalcButton::Quit:
        reject();
        return;
    default:
        break;
    }
    // A false return from the state shows the division message. The readout is redrawn in either
    // case.
    if (!state_.Press(button))
        context_.ShowMessage(this, Message(DialogMessage::CalculatorDivision, context_.language));
    ShowReadout();
}

QString Calculator::Readout() const { return Readout_->text(); }

void Calculator::ShowReadout() { Readout_->setText(platform::FromAnsi(state_.Readout())); }

// Keys press the buttons, whichever has the focus; Esc leaves.
void Calculator::keyPressEvent(QKeyEvent* event)
{
    // Esc runs Quit, so it rejects just as the Quit button does.
    if (event->key() == Qt::Key_Escape) {
        Press(CalcButton::Quit);
        return;
    }
    const QString text = event->text();
    // Only a single ASCII character is mapped, so toLatin1 cannot lose it. Other keys, and
    // characters with no button, go to QDialog.
    if (text.size() == 1 && text[0].unicode() < 0x80)
        if (const auto button = ButtonOfKey(text[0].toLatin1())) {
            platform::RunGuarded([this, b = *button] { Press(b); });
            return;
        }
    QDialog::keyPressEvent(event);
}

} // namespace convert
