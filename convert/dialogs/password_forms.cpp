/*
 * Two dialogs for the database password. PassWEnt_Form reads the settings at each OK and sets the
 * context's accessGranted from PasswordMatches, closing only on a match or on Cancel.
 * PassWDef_Form takes the new password twice, using entryRound_ and firstEntry_ to tell the rounds
 * apart, and refuses forbidden characters and over-long entries. It then writes the enciphered,
 * blank-padded value against the settings snapshot taken in its constructor, while a label inside
 * the field counts characters as the user types.
 */
#include "convert/dialogs/password_forms.h"

#include "convert/core/dialog_texts.h"
#include "convert/core/file_messages.h"
#include "convert/core/password.h"
#include "convert/core/settings.h"
#include "convert/dialogs/converter_context.h"
#include "platform/core/file_errors.h"
#include "platform/gui/application.h"
#include "platform/gui/guard.h"
#include "platform/gui/help_key.h"
#include "platform/gui/scaling.h"
#include "platform/gui/text.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace convert {

using platform::TwipsPx;
using platform::TwipsRect;

namespace {

// Auto-default is off, so a focused button does not take Enter for itself.
QPushButton* Button(QDialog* dialog, const QString& caption, const QRect& geometry)
{
    auto* b = new QPushButton(caption, dialog);
    b->setGeometry(geometry);
    b->setAutoDefault(false);
    return b;
}

} // namespace

PassWEnt_Form::PassWEnt_Form(ConverterContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , context_(context)
{
    const auto text = [&context](DialogText key) { return context.TextOf(key); };
    setWindowTitle(text(DialogText::PasswordEntryTitle));
    setFont(platform::WindowFont(13));
    setFixedSize(TwipsPx(5415), TwipsPx(1080));
    auto* label = new QLabel(text(DialogText::PasswordEntryPrompt), this);
    label->setWordWrap(true);
    label->setGeometry(TwipsRect(120, 120, 2535, 495));
    PassField_ = new QLineEdit(this);
    PassField_->setEchoMode(QLineEdit::Password);
    PassField_->setGeometry(TwipsRect(2880, 120, 2415, 285));
    QPushButton* ok = Button(this, text(DialogText::PasswordOK), TwipsRect(2880, 600, 1095, 375));
    QPushButton* abort = Button(this, text(DialogText::PasswordCancel), TwipsRect(4200, 600, 1095, 375));
    connect(ok, &QPushButton::clicked, this, platform::Guarded([this] { OKClick(); }));
    // Enter in the field submits, just as OK does.
    connect(PassField_, &QLineEdit::returnPressed, this, platform::Guarded([this] { OKClick(); }));
    connect(abort, &QPushButton::clicked, this, &QDialog::reject); // also Esc
    // Topic 0 opens the help contents.
    context_.InstallHelpKey(this, 0);
    platform::CenterOnScreen(*this);
}

// Tried as often as the user likes; only the right one lets the command go on.
void PassWEnt_Form::OKClick()
{
    const SettingsRecord record = ReadSettings(context_.WorkFolder());
    // Set on every try, so a wrong entry leaves it false and a later Cancel cannot grant access.
    context_.accessGranted = PasswordMatches(record, platform::ToAnsi(PassField_->text()));
    if (context_.accessGranted) {
        accept();
        return;
    }
    context_.ShowMessage(this, Message(DialogMessage::PasswordWrong, context_.language));
    // The dialog stays open; the cleared field is ready for the next try.
    PassField_->clear();
    PassField_->setFocus();
}

PassWDef_Form::PassWDef_Form(ConverterContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
    , context_(context)
{
    const auto text = [&context](DialogText key) { return context.TextOf(key); };
    setWindowTitle(text(DialogText::PasswordDefineTitle));
    setFont(platform::WindowFont(13));
    setFixedSize(TwipsPx(5805), TwipsPx(1110));
    Label1_ = new QLabel(text(DialogText::PasswordFirstPrompt), this);
    Label1_->setWordWrap(true);
    Label1_->setGeometry(TwipsRect(120, 120, 2895, 855));
    PassWordField_ = new QLineEdit(this);
    PassWordField_->setEchoMode(QLineEdit::Password);
    PassWordField_->setGeometry(TwipsRect(3240, 120, 2415, 285));
    // "7/20" at the field's right end, red beyond the limit.
    Length_ = new QLabel(PassWordField_);
    Length_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Clicks pass through the counter to the field beneath it.
    Length_->setAttribute(Qt::WA_TransparentForMouseEvents);
    Length_->setForegroundRole(QPalette::WindowText); // not the field's Text
    // Room for "00/00" plus 6 pixels, placed inside the field's right edge; the text margin keeps
    // typed characters from running under the counter.
    const int lengthWidth = Length_->fontMetrics().horizontalAdvance(QStringLiteral("00/00")) + 6;
    Length_->setGeometry(PassWordField_->width() - lengthWidth - 2, 0, lengthWidth, PassWordField_->height());
    PassWordField_->setTextMargins(0, 0, lengthWidth, 0);
    connect(PassWordField_, &QLineEdit::textChanged, this, [this] { ShowLength(); });
    // Shows the count before any typing, 0 against the limit.
    ShowLength();
    QPushButton* ok = Button(this, text(DialogText::PasswordOK), TwipsRect(3240, 600, 1095, 375));
    QPushButton* abort = Button(this, text(DialogText::PasswordCancel), TwipsRect(4560, 600, 1095, 375));
    // Unlike the entry dialog, this one has a default button, so Enter in any control presses OK.
    ok->setDefault(true); // Enter anywhere presses OK once
    connect(ok, &QPushButton::clicked, this, platform::Guarded([this] { OKClick(); }));
    connect(abort, &QPushButton::clicked, this, &QDialog::reject);
    context_.InstallHelpKey(this, 0);
    platform::CenterOnScreen(*this);
    // The snapshot the password write is checked against, taken when the dialog opens.
    ReadSettings(context_.WorkFolder(), settingsOnDisk_);
}

QString PassWDef_Form::Prompt() const { return Label1_->text(); }

QString PassWDef_Form::LengthShown() const { return Length_->text(); }

void PassWDef_Form::ShowLength()
{
    // Counted in QString characters, as typed, before any conversion.
    const int length = static_cast<int>(PassWordField_->text().size());
    Length_->setText(QStringLiteral("%1/%2").arg(length).arg(kPasswordWidth));
    QPalette palette = Length_->palette();
    // Red only past the limit: 21/20 is red, 20/20 gray.
    palette.setColor(QPalette::WindowText, length > static_cast<int>(kPasswordWidth) ? Qt::red : Qt::darkGray);
    Length_->setPalette(palette);
}

void PassWDef_Form::OKClick()
{
    const QString entry = PassWordField_->text();
    const std::string ansi = platform::ToAnsi(entry);
    const auto again = [this](DialogText prompt) {
        Label1_->setText(context_.TextOf(prompt));
        PassWordField_->clear();
        PassWordField_->setFocus();
    };
    // A character that does not map one-to-one into the ANSI text changes the length, and is
    // refused just like a forbidden character.
    if (FirstForbiddenCharacter(ansi) != std::string::npos || ansi.size() != static_cast<std::size_t>(entry.size())) {
        context_.ShowMessage(this, Message(DialogMessage::PasswordCharacters, context_.language));
        PassWordField_->setFocus(); // the entry stays for correcting
        return;
    }
    // The entry stays in the field so it can be shortened.
    if (ansi.size() > kPasswordWidth) {
        context_.ShowMessage(this, Message(DialogMessage::PasswordTooLong, context_.language));
        PassWordField_->setFocus();
        return;
    }
    // The first round only stores the entry and asks for it again.
    if (entryRound_ == 0) {
        firstEntry_ = entry;
        entryRound_ = 1;
        again(DialogText::PasswordRepeatPrompt);
        return;
    }
    // A mismatch starts over from the first prompt, discarding the stored entry.
    if (entry != firstEntry_) {
        context_.ShowMessage(this, Message(DialogMessage::PasswordMismatch, context_.language));
        entryRound_ = 0;
        again(DialogText::PasswordFirstPrompt);
        return;
    }
    // Given empty twice, the protection goes. Not over a password another copy has set
    // since this one's access check: then nothing is written, and the user is told.
    platform::FileSnapshot onDisk = settingsOnDisk_;
    SettingsRecord record = ReadSettings(context_.WorkFolder());
    record.Password = EncipheredPassword(ansi);
    // The enciphered value is padded with blanks to the field's fixed width.
    record.Password.resize(kPasswordWidth, ' ');
    const auto error = WriteSettings(record, context_.WorkFolder(), onDisk);
    if (error == platform::FileError::ChangedOnDisk)
        context_.ShowMessage(this, FileChangedMessage(context_.language, kSettingsFileName));
    else if (error)
        context_.ShowWriteError(this, error);
    // The dialog closes whether the write succeeded or not; any failure has already been shown.
    accept();
}

} // namespace convert
