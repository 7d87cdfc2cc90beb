/*
 * Converts a temperature between five scales. The constructor lays out the input field, two scale
 * combos and a result label, widening the label to fit the longest result and shifting the
 * controls to its right. CalculateClick reads the input, accepting a comma as the decimal point,
 * and converts it by the two combo indices. It shows the result with the system's decimal
 * separator, and Copy puts exactly what is shown on the clipboard. Enter anywhere in the dialog
 * runs the calculation.
 */
#include "convert/dialogs/temp_calc_form.h"

#include "convert/core/dialog_texts.h"
#include "convert/core/number_text.h"
#include "convert/core/temperature_scales.h"
#include "convert/dialogs/converter_context.h"
#include "platform/core/decimal_separator.h"
#include "platform/gui/application.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/guard.h"
#include "platform/gui/help_key.h"
#include "platform/gui/scaling.h"
#include "platform/gui/text.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace convert {

using platform::TwipsPx;
using platform::TwipsRect;

namespace {

// The combo index is cast straight to TemperatureScale, so the position here decides which scale a
// choice means.
constexpr std::array<const char*, kTemperatureScales> kScales = {"Celsius", "Fahrenheit", "Kelvin", "Rankine",
                                                                 "Réaumur"};

} // namespace

TempCalcForm::TempCalcForm(ConverterContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , context_(context)
{
    const auto text = [&context](DialogText key) { return context.TextOf(key); };
    setWindowTitle(text(DialogText::TempTitle));
    setFont(platform::WindowFont(13));
    // The result field is widened, and what stands right of it moved along, until the
    // longest result fits: 15 digits, sign, separator and a three-digit exponent.
    const int widest = QFontMetrics(font()).horizontalAdvance(QStringLiteral("-8.88888888888888E-888"));
    // The amount by which the widest result plus a 120-twip margin exceeds the 1335-twip field. If
    // these come to 110 and 89 pixels, extra is 21; a narrower result gives 0.
    const int extra = std::max(0, widest + TwipsPx(120) - TwipsPx(1335));
    const auto right = [extra](const QRect& r) { return r.translated(extra, 0); };
    setFixedSize(TwipsPx(8040) + extra, TwipsPx(1305));

    InputTextBox_ = new QLineEdit(this);
    InputTextBox_->setGeometry(TwipsRect(120, 240, 1335, 285));
    for (int i = 0; i < 2; ++i) {
        auto* degrees = new QLabel(text(DialogText::TempDegrees), this);
        // The first label and combo stay in place; the second pair, right of the result, moves
        // over by extra.
        degrees->setGeometry(i == 0 ? TwipsRect(1560, 240, 735, 255) : right(TwipsRect(5640, 240, 735, 255)));
        auto* combo = new QComboBox(this);
        combo->setGeometry(i == 0 ? TwipsRect(2400, 240, 1455, 315) : right(TwipsRect(6480, 240, 1455, 315)));
        for (const char* scale : kScales)
            combo->addItem(QString::fromUtf8(scale));
        combo->setCurrentIndex(0);
        // activated fires only on the user's choice, not on the setCurrentIndex above, so a stale
        // result is cleared only when the scale really changes.
        connect(combo, &QComboBox::activated, this, [this] { OutputLabel_->clear(); }); // a new scale: no result
        UnitCombo_[static_cast<std::size_t>(i)] = combo;
    }
    auto* equals = new QLabel(QStringLiteral("="), this);
    equals->setGeometry(TwipsRect(3960, 240, 135, 255));
    OutputLabel_ = new QLabel(this);
    // Only the right edge grows, so the label keeps its left position next to "=".
    OutputLabel_->setGeometry(TwipsRect(4200, 240, 1335, 255).adjusted(0, 0, extra, 0));
    OutputLabel_->setFrameStyle(QFrame::Box | QFrame::Plain);
    OutputLabel_->setIndent(TwipsPx(45));
    // Selectable, so a result can also be copied by mouse.
    OutputLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    OutputLabel_->setAutoFillBackground(true);
    QPalette light = OutputLabel_->palette();
    light.setColor(QPalette::Window, QColor(192, 192, 192));
    light.setColor(QPalette::WindowText, Qt::black);
    OutputLabel_->setPalette(light);

    const auto button = [this](const QString& caption, const QRect& geometry) {
        auto* b = new QPushButton(caption, this);
        b->setGeometry(geometry);
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* calculate = button(text(DialogText::TempCalculate), TwipsRect(1560, 840, 1335, 375));
    QPushButton* copy = button(text(DialogText::TempCopy), TwipsRect(3480, 840, 2655, 375));
    QPushButton* close = button(text(DialogText::TempClose), right(TwipsRect(6720, 840, 1215, 375)));
    connect(calculate, &QPushButton::clicked, this, platform::Guarded([this] { CalculateClick(); }));
    connect(copy, &QPushButton::clicked, this, platform::Guarded([this] { CopyClick(); }));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    context_.InstallHelpKey(this, 0);
    platform::CenterOnScreen(*this);
}

QString TempCalcForm::Output() const { return OutputLabel_->text(); }

// A text that is no number converts as 0, silently.
void TempCalcForm::CalculateClick()
{
    // CommaToPoint lets "12,5" read as 12.5.
    const double x = TextToNumber(CommaToPoint(platform::ToAnsi(InputTextBox_->text())));
    OutputLabel_->clear();
    const int from = UnitCombo_[0]->currentIndex();
    const int to = UnitCombo_[1]->currentIndex();
    // A combo with no current item gives index -1; the result is then 0 rather than an invalid
    // scale.
    const double y = from < 0 || to < 0 ? 0
                                        : ConvertTemperature(x, static_cast<TemperatureScale>(from),
                                                             static_cast<TemperatureScale>(to));
    // The system's decimal separator is used, so the clipboard receives the same text as shown.
    OutputLabel_->setText(platform::FromAnsi(FormatTemperature(y, platform::DecimalSeparator())));
}

// Copies the label as it stands, which is empty if nothing was calculated or a scale changed
// since.
void TempCalcForm::CopyClick() { platform::SetClipboardText(OutputLabel_->text()); }

// Enter converts, wherever the focus is.
void TempCalcForm::keyPressEvent(QKeyEvent* event)
{
    // Both the main Return key and the keypad Enter are caught.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        platform::RunGuarded([this] { CalculateClick(); });
        return;
    }
    // Every other key, Esc included, gets the dialog's usual handling.
    QDialog::keyPressEvent(event);
}

} // namespace convert
