/*
 * Keeps the user's list of custom category names in the settings file of the work folder, letting
 * the user add, rename and remove entries, each change written to disk at once. The constructor
 * builds the widgets and fills the list through ReloadList, which also records a snapshot of the
 * settings file in settingsOnDisk_. Every later write is checked against that snapshot, and
 * SettingsWritten turns a change by another copy into a message and a fresh reload. A selection
 * sets oldName_, the name Edit and Delete act on. Add repeats TryToAdd until it no longer asks
 * again.
 */
#include "convert/dialogs/custom_name_form.h"

#include "convert/core/custom_files.h"
#include "convert/core/dialog_texts.h"
#include "convert/core/file_messages.h"
#include "convert/core/file_names.h"
#include "convert/core/unit_file_read.h"
#include "convert/core/unit_table.h"
#include "convert/dialogs/converter_context.h"
#include "platform/core/file_errors.h"
#include "platform/core/file_lookup.h"
#include "platform/core/text_trim.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/guard.h"
#include "platform/gui/help_key.h"
#include "platform/gui/scaling.h"
#include "platform/gui/text.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace convert {

using platform::TwipsRect;

namespace {

// Shared by the Help button and by F1, so both open the same page.
constexpr int kCustomFilesHelpTopic = 4;

} // namespace

CustomNameForm::CustomNameForm(ConverterContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , context_(context)
{
    const auto text = [&context](DialogText key) { return context.TextOf(key); };
    setWindowTitle(text(DialogText::CustomTitle));
    setFont(platform::WindowFont(13));
    setFixedSize(platform::TwipsPx(7080), platform::TwipsPx(2280));

    NameList_ = new QListWidget(this);
    NameList_->setGeometry(TwipsRect(120, 120, 1575, 2010));
    // Chosen by a click or by the arrow keys.
    connect(NameList_, &QListWidget::itemSelectionChanged, this, platform::Guarded([this] { NameListClick(); }));
    auto* frame = new QGroupBox(text(DialogText::CustomFrame), this);
    frame->setGeometry(TwipsRect(1800, 0, 5175, 855));
    OptionNew_ = new QRadioButton(text(DialogText::CustomNew), frame);
    OptionNew_->setGeometry(TwipsRect(120, 300, 2000, 255));
    OptionExist_ = new QRadioButton(text(DialogText::CustomExisting), frame);
    OptionExist_->setGeometry(TwipsRect(120, 560, 2400, 255));
    const auto button = [this](const QString& caption, QWidget* parent, const QRect& geometry) {
        auto* b = new QPushButton(caption, parent);
        b->setGeometry(geometry);
        b->setAutoDefault(false);
        return b;
    };
    // The Add button sits inside the frame, so its position is frame-relative: 4560 - 1800 = 2760
    // twips, the frame's left edge taken off the form position.
    AddName_ = button(text(DialogText::CustomAdd), frame, TwipsRect(4560 - 1800, 360, 2295, 375));
    EditName_ = button(text(DialogText::CustomEdit), this, TwipsRect(1920, 1170, 2295, 375));
    DeleteName_ = button(text(DialogText::CustomDelete), this, TwipsRect(1905, 1785, 2295, 375));
    QPushButton* help = button(text(DialogText::CustomHelp), this, TwipsRect(5880, 1200, 975, 375));
    QPushButton* close = button(text(DialogText::CustomClose), this, TwipsRect(5520, 1800, 1335, 375));
    // Either option enables Add; nothing here disables it again, so after the first choice it
    // stays usable.
    for (QRadioButton* option : {OptionNew_, OptionExist_})
        connect(option, &QRadioButton::clicked, AddName_, [this] { AddName_->setEnabled(true); });
    connect(AddName_, &QPushButton::clicked, this, platform::Guarded([this] { AddNameClick(); }));
    connect(EditName_, &QPushButton::clicked, this, platform::Guarded([this] { EditNameClick(); }));
    connect(DeleteName_, &QPushButton::clicked, this, platform::Guarded([this] { DeleteNameClick(); }));
    connect(help, &QPushButton::clicked, this, platform::Guarded([this] { context_.ShowHelp(kCustomFilesHelpTopic); }));
    // Changes are written as each is made, so closing has nothing left to save.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    context_.InstallHelpKey(this, kCustomFilesHelpTopic);

    // Must run before any action: it takes the snapshot that every later write is compared
    // against.
    ReloadList();
    AddName_->setEnabled(false); // until an option is chosen
    platform::CenterOnScreen(*this);
}

void CustomNameForm::ReloadList()
{
    NameList_->clear();
    // Reading with settingsOnDisk_ refreshes the snapshot to the file as now read. Empty slots are
    // skipped, so the list shows only used slots, in slot order.
    const SettingsRecord record = ReadSettings(context_.WorkFolder(), settingsOnDisk_);
    for (std::size_t slot = 0; slot < kCustomFileSlots; ++slot)
        if (const std::string stem = CustomFileStem(record, slot); !stem.empty())
            NameList_->addItem(platform::FromAnsi(stem));
    // After a reload nothing is selected, so Edit and Delete are disabled and oldName_ is emptied.
    SelectOldName({});
}

// Another copy of the program may have changed the list since this one showed it: the
// user is told, nothing is written, and the list shows what is there now.
bool CustomNameForm::ListUnchangedOnDisk()
{
    // A fresh snapshot, compared with the one the list was built from; a difference is handled
    // exactly as a failed write that found the file changed.
    platform::FileSnapshot now;
    ReadSettings(context_.WorkFolder(), now);
    return SettingsWritten(now == settingsOnDisk_ ? std::error_code() : platform::FileError::ChangedOnDisk);
}

// After a write of CONVERT.INI: false, the failure reported, unless it was written.
bool CustomNameForm::SettingsWritten(std::error_code error)
{
    // Only this case reloads the list, which also drops the selection; after other errors the list
    // stays as shown.
    if (error == platform::FileError::ChangedOnDisk) {
        context_.ShowMessage(this, FileChangedMessage(context_.language, kSettingsFileName));
        ReloadList();
    } else if (error) {
        context_.ShowWriteError(this, error);
    }
    return !error;
}

void CustomNameForm::SelectOldName(const std::string& name)
{
    // Trailing blanks are dropped, so "ABC  " selects "ABC"; a name of blanks only counts as no
    // selection.
    oldName_ = std::string(platform::TrimRight(name));
    EditName_->setEnabled(!oldName_.empty());
    DeleteName_->setEnabled(!oldName_.empty());
}

void CustomNameForm::NameListClick()
{
    const QList<QListWidgetItem*> selected = NameList_->selectedItems();
    // An emptied selection gives an empty name, which disables Edit and Delete.
    SelectOldName(selected.isEmpty() ? std::string() : platform::ToAnsi(selected.first()->text()));
}

bool CustomNameForm::NameConformsToDos(const std::string& name)
{
    // Any result other than Acceptable shows the message for that reason; the caller decides
    // whether to ask again.
    const DosNameCheck check = CheckDosName(name);
    if (check != DosNameCheck::Acceptable)
        context_.ShowMessage(this, DosNameMessage(check, context_.language));
    return check == DosNameCheck::Acceptable;
}

void CustomNameForm::AddNameClick()
{
    // AskAgain reopens the prompt or file dialog; Stop and Added both end the loop.
    while (TryToAdd() == Step::AskAgain) {
    }
}

CustomNameForm::Step CustomNameForm::TryToAdd()
{
    auto& dialogs = platform::CurrentDialogs();
    const Language language = context_.language;
    const bool existing = OptionExist_->isChecked();
    std::string name;
    if (existing) {
        // Starts in the work folder; the filter lists three spellings of the extension.
        const auto file = dialogs.OpenFileName(this, QString(), QString::fromStdString(context_.WorkFolder().string()),
                                               QStringLiteral("*.VAL (*.VAL *.val *.Val)"));
        if (!file)
            return Step::Stop;
        const std::string path = platform::ToAnsi(*file);
        // A file with another extension is refused and the file dialog opens again.
        if (!HasUnitFileExtension(path)) {
            context_.ShowMessage(this, NotAUnitFileMessage(language));
            return Step::AskAgain;
        }
        name = StemOfChosenFile(path);
        // Neither an empty stem nor "*" becomes an entry; the add ends without a change.
        if (name.empty() || name == "*")
            return Step::Stop;
    } else {
        const auto answer = dialogs.InputBox(this, context_.TextOf(DialogText::CustomNewPromptTitle),
                                             context_.TextOf(DialogText::CustomNewPrompt), QString());
        // Cancelling the prompt gives an empty name, which stops at the next check.
        name = answer ? platform::ToAnsi(*answer) : std::string();
    }
    if (name.empty())
        return Step::Stop;
    if (!NameConformsToDos(name))
        return Step::AskAgain;
    context_.category = name;

    // Read fresh without a snapshot; the write below still compares against settingsOnDisk_, so a
    // change by another copy since the list was shown is caught there.
    SettingsRecord record = ReadSettings(context_.WorkFolder());
    switch (CheckNewCustomName(record, name)) {
    case CustomNameCheck::InUse:
        context_.ShowMessage(this, Message(DialogMessage::CustomInUse, language));
        return Step::AskAgain;
    // A full list stops outright, since no other name would fit either.
    case CustomNameCheck::ListFull:
        context_.ShowMessage(this, Message(DialogMessage::CustomListFull, language));
        return Step::Stop;
    case CustomNameCheck::Free:
        break;
    }
    // The file replaced is the one the user was asked about, or none.
    platform::FileSnapshot dataOnDisk = UnitFileSnapshot(name, context_.WorkFolder());
    // Only a new file can replace one on disk; an existing file chosen from disk is listed without
    // being touched. Answering No returns to the name prompt.
    if (!existing && FileExists(context_.WorkFolder(), name + kUnitFileExtension)) {
        const MessageText question = Message(DialogMessage::CustomOverwrite, language);
        if (dialogs.MessageBox(this, platform::FromAnsi(question.title), platform::FromAnsi(question.text),
                               platform::MessageIcon::Warning, platform::MessageButtons::YesNo)
            == platform::MessageResult::No)
            return Step::AskAgain;
    }
    AddCustomFile(record, name);
    // On a failed write the add ends before the list or any data file is changed.
    if (!SettingsWritten(WriteSettings(record, context_.WorkFolder(), settingsOnDisk_)))
        return Step::Stop;
    NameList_->addItem(platform::FromAnsi(name));
    if (!existing) {
        UnitTable& table = context_.Table();
        // The context's one shared table is emptied here and then written as the new file's
        // content, so it no longer reports the units it held before.
        table.UnitCount = 0; // a new file that holds no units
        // dataOnDisk was taken before the overwrite question, so a file created or changed by
        // another copy after the answer is reported instead of replaced. The entry stays listed
        // even if this write fails.
        const auto error = WriteUnitFile(table, name, context_.WorkFolder(), table.ColumnWidths, dataOnDisk);
        if (error == platform::FileError::ChangedOnDisk)
            context_.ShowMessage(this, FileChangedMessage(language, name + kUnitFileExtension));
        else if (error)
            context_.ShowWriteError(this, error);
    }
    return Step::Added;
}

// The file is renamed first and the list only when that worked, so that a failure
// never leaves an entry naming a file that is not there.
void CustomNameForm::EditNameClick()
{
    auto& dialogs = platform::CurrentDialogs();
    const Language language = context_.language;
    for (;;) {
        const auto answer = dialogs.InputBox(this, context_.TextOf(DialogText::CustomEditPromptTitle),
                                             context_.TextOf(DialogText::CustomEditPrompt),
                                             platform::FromAnsi(oldName_));
        const std::string name = answer ? platform::ToAnsi(*answer) : std::string();
        if (name.empty())
            return;
        if (!NameConformsToDos(name))
            continue;
        // Checked before anything is renamed; if the list changed on disk, the user is told, the
        // list reloads and the edit ends.
        if (!ListUnchangedOnDisk())
            return;
        const auto from = platform::FindFileNoCase(context_.WorkFolder(), oldName_ + kUnitFileExtension);
        const auto to = context_.WorkFolder() / (name + kUnitFileExtension);
        // A new name that differs only in capitals finds the file itself, which is no
        // other file in the way.
        const auto taken = platform::FindFileNoCase(context_.WorkFolder(), name + kUnitFileExtension);
        std::error_code error;
        // A missing old file and another file already holding the new name are both turned into an
        // error, shown as the cannot-rename message, and the prompt opens again.
        if (!from || (taken && *taken != *from))
            error = std::make_error_code(std::errc::file_exists);
        else
            std::filesystem::rename(*from, to, error);
        if (error) {
            context_.ShowMessage(this, Message(DialogMessage::CustomCannotRename, language));
            continue;
        }
        context_.category = name;
        SettingsRecord record = ReadSettings(context_.WorkFolder());
        // The entry is replaced in a freshly read record; the write is still checked against
        // settingsOnDisk_.
        RenameCustomFile(record, oldName_, name);
        if (!SettingsWritten(WriteSettings(record, context_.WorkFolder(), settingsOnDisk_))) {
            std::filesystem::rename(to, *from, error); // the list still names the old file
            return;
        }
        // The current item is the one whose selection set oldName_.
        if (QListWidgetItem* item = NameList_->currentItem())
            item->setText(platform::FromAnsi(name));
        oldName_ = name; // a second change starts from the new name
        return;
    }
}

// The data file stays; only its entry goes, and the list closes up.
void CustomNameForm::DeleteNameClick()
{
    // Both buttons stay disabled even if the write fails, until a new selection enables them.
    DeleteName_->setEnabled(false);
    EditName_->setEnabled(false);
    SettingsRecord record = ReadSettings(context_.WorkFolder());
    RemoveCustomFile(record, oldName_);
    if (!SettingsWritten(WriteSettings(record, context_.WorkFolder(), settingsOnDisk_)))
        return;
    // takeItem hands the item over, so it is deleted here.
    delete NameList_->takeItem(NameList_->currentRow());
    NameList_->clearSelection(); // the next entry is not chosen by this
    // Cleared so that nothing acts on the removed name.
    oldName_.clear();
}

} // namespace convert
