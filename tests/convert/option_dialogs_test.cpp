// The password dialogs, the custom file list and the temperature converter, driven as a
// user would, alone and from the main window's menus.
#include "convert/core/custom_files.h"
#include "convert/core/password.h"
#include "convert/core/settings.h"
#include "convert/core/unit_file_read.h"
#include "convert/core/unit_table.h"
#include "convert/dialogs/calculator.h"
#include "convert/dialogs/converter_context.h"
#include "convert/dialogs/custom_name_form.h"
#include "convert/dialogs/unit_database_editor.h"
#include "convert/dialogs/password_forms.h"
#include "convert/dialogs/temp_calc_form.h"
#include "convert/dialogs/unit_input_form.h"
#include "convert/main/main_window.h"
#include "platform/core/decimal_separator.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/scripted_dialogs.h"
#include "platform/gui/text.h"
#include "tests/convert/main_window_support.h"
#include "tests/support/qt_gtest.h"
#include "tests/support/temp_folder.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace convert;
using convert_test::Trigger;
using platform::MessageResult;

namespace {

// Each test gets a fresh temporary folder, a point as the decimal separator and scripted dialogs
// that are installed for the test's lifetime. The tests queue answers to input, message and
// open-file boxes in `dialogs` before acting, then read back the messages, prompts and help
// requests it recorded.
class OptionDialogsTest : public ::testing::Test {
protected:
    // The context uses the temporary folder for both of its paths. This relies on `work` being
    // declared before `context`, since members are built in declaration order.
    OptionDialogsTest()
        : context(work.Path(), work.Path())
    {
        // English is set so that the prompts and messages the tests compare come out in English.
        context.language = Language::English;
    }

    // Added to the list as another copy of the program would do it.
    void ListInSettings(std::initializer_list<const char*> names)
    {
        // Every listed name gets a data file with the same fixed contents, so later reads, renames
        // and deletions find a real file.
        for (const char* name : names)
            work.Write(std::string(name) + ".VAL", " 1 \r\n\"u\",\"\"\r\n 1 \r\n 600 \r\n");
        // The slots are written straight into the settings rather than through a form. A
        // CustomNameForm that is already open therefore still holds the older list, which the
        // concurrency test relies on.
        ASSERT_FALSE(UpdateSettings(work.Path(), [names](SettingsRecord& record) {
            for (const char* name : names)
                AddCustomFile(record, name);
        }));
    }

    // Reads the settings afresh and returns one stem per slot, kCustomFileSlots in all, with
    // unused slots as empty strings. The result compares directly with Stems() and kBlank.
    std::vector<std::string> SlotsInSettings() const
    {
        const SettingsRecord record = ReadSettings(work.Path());
        std::vector<std::string> stems;
        for (std::size_t slot = 0; slot < kCustomFileSlots; ++slot)
            stems.push_back(CustomFileStem(record, slot));
        return stems;
    }

    // Collects each row's visible text in order, for comparison with a QStringList.
    static QStringList Items(const QListWidget& list)
    {
        QStringList items;
        for (int row = 0; row < list.count(); ++row)
            items << list.item(row)->text();
        return items;
    }

    // The form is kept in customNames so it stays open after the call while the test drives it.
    // Opening again replaces the previous form.
    CustomNameForm& OpenCustomNames()
    {
        customNames = std::make_unique<CustomNameForm>(context);
        return *customNames;
    }

    // Calls NameListClick after moving the selection, so the form reacts as it does to a click on
    // that row, enabling the edit and delete buttons.
    void Select(CustomNameForm& form, int row)
    {
        form.List()->setCurrentRow(row);
        form.NameListClick();
    }

    // Gives an empty string when no message box has been recorded, so a test can check the text
    // without first checking the count.
    QString LastMessage() const { return dialogs.messages.empty() ? QString() : dialogs.messages.back().text; }

    testsupport::TempFolder work;
    // Fixed to a point, so expected results such as "97.88" do not depend on the machine's
    // setting.
    platform::ScopedDecimalSeparator separator{'.'};
    platform::ScriptedDialogs dialogs;
    // Declared after `dialogs`, so it is built after the object it installs and destroyed before
    // it.
    platform::ScopedDialogs installed{dialogs};
    ConverterContext context;
    std::unique_ptr<CustomNameForm> customNames;
};

// The expected slots when nothing is listed: kCustomFileSlots empty stems.
const std::vector<std::string> kBlank(kCustomFileSlots);

// Pads the given stems with empty strings up to kCustomFileSlots. Stems({"A"}) therefore matches
// SlotsInSettings() when only the first slot is used.
std::vector<std::string> Stems(std::initializer_list<std::string> names)
{
    std::vector<std::string> stems(names);
    stems.resize(kCustomFileSlots);
    return stems;
}

} // namespace

// The add button is enabled only once New or Exist is chosen. A new name then creates a data file
// that reads back with no units, and it takes the first slot.
TEST_F(OptionDialogsTest, AddingANewFileListsItAndWritesAnEmptyDataFile)
{
    CustomNameForm& form = OpenCustomNames();
    EXPECT_FALSE(form.AddNameButton()->isEnabled()); // until an option is chosen
    form.OptionNew()->click();
    // Answers are queued before the click, because the form asks for the name while it handles the
    // click.
    dialogs.AnswerInput(QStringLiteral("Myunits"));
    form.AddNameButton()->click();

    EXPECT_EQ(Items(*form.List()), QStringList{"Myunits"});
    EXPECT_EQ(SlotsInSettings(), Stems({"Myunits"}));
    UnitTable table;
    std::string stem = "Myunits";
    ASSERT_NO_THROW(ReadUnitFile(table, stem, work.Path()));
    EXPECT_EQ(table.UnitCount, 0);
    EXPECT_EQ(dialogs.inputPrompts, QStringList{"Enter a DOS-compatible file name without extension"});
}

// A name with a space is refused and the user is asked again. A name whose file exists needs
// consent to overwrite. A cancelled input ends the add with nothing listed and the old file
// untouched.
TEST_F(OptionDialogsTest, NewNamesThatAreNoDosNamesOrNameAFileAreAskedAgain)
{
    const std::string old = " 1 \r\n\"u\",\"\"\r\n 1 \r\n 600 \r\n";
    work.Write("Old.VAL", old);
    CustomNameForm& form = OpenCustomNames();
    form.OptionNew()->click();

    dialogs.AnswerInput(QStringLiteral("my units"));
    dialogs.ExpectMessages();
    // This is the second answer: "my units" has produced the first message, and "Old" produces the
    // overwrite question, which No declines.
    dialogs.AnswerInput(QStringLiteral("Old"));
    dialogs.AnswerMessages({MessageResult::No}); // do not overwrite
    // nullopt answers the next input box as cancelled, which ends the add.
    dialogs.AnswerInput(std::nullopt);
    form.AddNameButton()->click();
    EXPECT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].text, "File already exists. Overwrite?");
    EXPECT_EQ(form.List()->count(), 0);
    EXPECT_EQ(SlotsInSettings(), kBlank);
    EXPECT_EQ(work.Read("Old.VAL"), old);

    dialogs.AnswerInput(QStringLiteral("Old"));
    dialogs.AnswerMessages({MessageResult::Yes});
    form.AddNameButton()->click();
    EXPECT_EQ(SlotsInSettings(), Stems({"Old"}));
    // Agreeing to overwrite replaces the old file with a new empty data file, so its contents
    // differ.
    EXPECT_NE(work.Read("Old.VAL"), old);
}

// The stem is taken from the chosen path whatever its folder or separator style, and it is written
// with a capital first letter and the rest lower case, so "flows.val" becomes "Flows". A .TXT file
// is refused, and so is an already listed stem compared without regard to case (MYUNITS against
// Myunits). Each refusal leads to another open-file box.
TEST_F(OptionDialogsTest, AddingAnExistingFileListsItsStem)
{
    ListInSettings({"Myunits"});
    CustomNameForm& form = OpenCustomNames();
    form.OptionExist()->click();

    dialogs.AnswerOpenFile(QStringLiteral("C:\\DATA\\NOTES.TXT"));
    dialogs.ExpectMessages(); // not a unit data file: asked again
    dialogs.AnswerOpenFile(QStringLiteral("C:\\DATA\\MYUNITS.VAL"));
    dialogs.ExpectMessages(); // listed already: asked again
    dialogs.AnswerOpenFile(QStringLiteral("/home/user/data/flows.val"));
    form.AddNameButton()->click();

    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].text, "File name already in use");
    EXPECT_EQ(Items(*form.List()), (QStringList{"Myunits", "Flows"}));
    EXPECT_EQ(SlotsInSettings(), Stems({"Myunits", "Flows"}));
    EXPECT_FALSE(std::filesystem::exists(work.Path() / "Flows.VAL")); // an existing file is not replaced
}

// With all ten slots full, the duplicate check comes before the limit check. "a3" is therefore
// reported as in use, and only the next name, "Extra", meets the limit.
TEST_F(OptionDialogsTest, AFullListRefusesAnEleventhButNamesADuplicateFirst)
{
    ListInSettings({"A0", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9"});
    CustomNameForm& form = OpenCustomNames();
    form.OptionNew()->click();

    dialogs.AnswerInput(QStringLiteral("a3"));
    dialogs.ExpectMessages();
    dialogs.AnswerInput(QStringLiteral("Extra"));
    dialogs.ExpectMessages();
    form.AddNameButton()->click();

    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].text, "File name already in use");
    EXPECT_EQ(dialogs.messages[1].text, "Maximum 10 files!");
    EXPECT_EQ(form.List()->count(), 10);
    // The tenth slot still holds A9, so the refused name pushed nothing out.
    EXPECT_EQ(SlotsInSettings()[9], "A9");
    EXPECT_FALSE(std::filesystem::exists(work.Path() / "Extra.VAL"));
}

// Removing the third entry moves D and E up with no gap, while C.VAL stays on disk. Both buttons
// turn off again because nothing is selected.
TEST_F(OptionDialogsTest, DeletingTheThirdOfFiveClosesUpTheListAndKeepsTheFile)
{
    ListInSettings({"A", "B", "C", "D", "E"});
    CustomNameForm& form = OpenCustomNames();
    EXPECT_FALSE(form.DeleteNameButton()->isEnabled());
    Select(form, 2);
    form.DeleteNameButton()->click();

    EXPECT_EQ(Items(*form.List()), (QStringList{"A", "B", "D", "E"}));
    EXPECT_EQ(SlotsInSettings(), Stems({"A", "B", "D", "E"}));
    EXPECT_TRUE(std::filesystem::exists(work.Path() / "C.VAL"));
    EXPECT_FALSE(form.DeleteNameButton()->isEnabled());
    EXPECT_FALSE(form.EditNameButton()->isEnabled());
}

TEST_F(OptionDialogsTest, RenamingChangesTheFileFirstAndTheListOnlyWhenThatWorked)
{
    ListInSettings({"A", "B", "C"});
    const std::string contents = work.Read("B.VAL");
    CustomNameForm& form = OpenCustomNames();
    Select(form, 1);

    dialogs.AnswerInput(QStringLiteral("C")); // its file is there: not renamed
    dialogs.ExpectMessages();
    // Cancelling the repeated prompt leaves B, its file and the list as they were.
    dialogs.AnswerInput(std::nullopt);
    form.EditNameButton()->click();
    EXPECT_EQ(LastMessage(), "File already exists");
    EXPECT_EQ(SlotsInSettings(), Stems({"A", "B", "C"}));
    EXPECT_EQ(Items(*form.List()), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(work.Read("B.VAL"), contents);

    dialogs.AnswerInput(QStringLiteral("Bee"));
    form.EditNameButton()->click();
    // The rename prompt differs from the new-file prompt, which asks for a DOS-compatible name.
    EXPECT_EQ(dialogs.inputPrompts.back(), "Enter a file name without extension");
    EXPECT_EQ(SlotsInSettings(), Stems({"A", "Bee", "C"}));
    EXPECT_EQ(Items(*form.List()), (QStringList{"A", "Bee", "C"}));
    // The file is moved, not copied: B.VAL is gone and Bee.VAL has its old contents.
    EXPECT_FALSE(std::filesystem::exists(work.Path() / "B.VAL"));
    EXPECT_EQ(work.Read("Bee.VAL"), contents);

    // An entry whose file has gone cannot be renamed either.
    std::filesystem::remove(work.Path() / "A.VAL");
    Select(form, 0);
    dialogs.AnswerInput(QStringLiteral("Ant"));
    dialogs.ExpectMessages();
    dialogs.AnswerInput(std::nullopt);
    form.EditNameButton()->click();
    // With A.VAL gone the rename fails and the slots are unchanged, so the list follows the file
    // only when the file step succeeds.
    EXPECT_EQ(SlotsInSettings(), Stems({"A", "Bee", "C"}));
}

// Another copy of the program changed the list after this dialog showed it: a removal
// or a renaming is not written over it; the user is told and sees the list as it is.
TEST_F(OptionDialogsTest, AListChangedByAnotherCopyIsReadAgainNotWrittenOver)
{
    ListInSettings({"A", "B"});
    CustomNameForm& form = OpenCustomNames();
    // The form has already read A and B. C is then added underneath it, as another copy of the
    // program would.
    ListInSettings({"C"});

    Select(form, 0);
    // The deletion is refused with a warning. The settings keep all three stems, and the form is
    // refilled to show C.
    dialogs.ExpectMessages();
    form.DeleteNameButton()->click();
    EXPECT_TRUE(LastMessage().startsWith("The file CONVERT.INI was changed by another program")) << LastMessage().toStdString();
    EXPECT_EQ(dialogs.messages.back().title, "Warning");
    EXPECT_EQ(SlotsInSettings(), Stems({"A", "B", "C"}));
    EXPECT_EQ(Items(*form.List()), (QStringList{"A", "B", "C"}));

    // A second outside change, made after the form reread the list, blocks the rename in the same
    // way: B.VAL stays and D is kept.
    ListInSettings({"D"});
    Select(form, 1);
    dialogs.AnswerInput(QStringLiteral("Bee"));
    dialogs.ExpectMessages();
    form.EditNameButton()->click();
    EXPECT_TRUE(std::filesystem::exists(work.Path() / "B.VAL")); // not renamed
    EXPECT_EQ(SlotsInSettings(), Stems({"A", "B", "C", "D"}));

    // The failed rename made the form read the list with D, so deleting A now succeeds and the
    // remaining stems move up.
    Select(form, 0); // read again, it works
    form.DeleteNameButton()->click();
    EXPECT_EQ(SlotsInSettings(), Stems({"B", "C", "D"}));
}

// The field takes no more than it can store silently: it counts as the user types, and
// a longer entry is refused, so the password kept is the one typed.
TEST_F(OptionDialogsTest, PasswordLongerThanTwentyIsRefusedNotCut)
{
    // Keys go to a shown, active window, so the length count updates as it would while a user
    // types.
    PassWDef_Form form(context);
    form.show();
    QApplication::setActiveWindow(&form);
    const QString tooLong = QStringLiteral("abcdefghijklmnopqrstuvwxy");
    QTest::keyClicks(form.PassWordField(), tooLong);
    // All 25 characters are in the field; only the count shows that they exceed the limit of 20.
    EXPECT_EQ(form.LengthShown(), "25/20");
    dialogs.ExpectMessages();
    QTest::keyClick(form.PassWordField(), Qt::Key_Return);
    EXPECT_EQ(LastMessage(), "A password has at most 20 characters. Please shorten it.");
    EXPECT_EQ(form.PassWordField()->text(), tooLong); // kept for shortening
    EXPECT_EQ(form.Prompt(), "Please enter your password (letters and numbers only, please):");

    // Five backspaces from the end bring 25 characters down to 20, the limit.
    QTest::keyClick(form.PassWordField(), Qt::Key_End);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(form.PassWordField(), Qt::Key_Backspace);
    EXPECT_EQ(form.LengthShown(), "20/20");
    // This Return takes the 20 characters as the first entry, and the identical second entry that
    // follows confirms it.
    QTest::keyClick(form.PassWordField(), Qt::Key_Return);
    QTest::keyClicks(form.PassWordField(), tooLong.left(20));
    QTest::keyClick(form.PassWordField(), Qt::Key_Return);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // The stored password is checked against the ANSI form of the 20 characters typed.
    EXPECT_TRUE(PasswordMatches(ReadSettings(work.Path()), platform::ToAnsi(tooLong.left(20))));
}

// A password set by another copy since this dialog let the user in is not replaced.
TEST_F(OptionDialogsTest, APasswordSetMeanwhileByAnotherCopyStays)
{
    PassWDef_Form form(context);
    // Another copy's password is written straight into the settings after the form has opened and
    // before either entry is confirmed.
    ASSERT_FALSE(UpdateSettings(work.Path(), [](SettingsRecord& record) {
        record.Password = EncipheredPassword("theirs") + std::string(14, ' ');
    }));
    dialogs.ExpectMessages();
    // The two rounds give the entry and its confirmation. The outside change is found when the
    // password would be written, so "theirs" stays.
    for (int round = 0; round < 2; ++round) {
        form.PassWordField()->setText(QStringLiteral("mine"));
        form.OKClick();
    }
    EXPECT_TRUE(LastMessage().startsWith("The file CONVERT.INI was changed by another program"));
    EXPECT_TRUE(PasswordMatches(ReadSettings(work.Path()), "theirs"));
}

// Focusing the list by Tab selects nothing. Two Down keys then choose a row, and that row is
// deleted with a real mouse click. The row is read from the selection rather than assumed.
TEST_F(OptionDialogsTest, TheArrowKeysChooseAnEntryAsAClickDoes)
{
    ListInSettings({"A", "B", "C"});
    CustomNameForm& form = OpenCustomNames();
    form.show();
    QApplication::setActiveWindow(&form);
    form.List()->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(form.EditNameButton()->isEnabled()); // entering the list chooses nothing

    QTest::keyClick(form.List(), Qt::Key_Down);
    QTest::keyClick(form.List(), Qt::Key_Down);
    ASSERT_EQ(form.List()->selectedItems().size(), 1);
    const QString chosen = form.List()->selectedItems().first()->text();
    EXPECT_TRUE(form.EditNameButton()->isEnabled());
    EXPECT_TRUE(form.DeleteNameButton()->isEnabled());
    QTest::mouseClick(form.DeleteNameButton(), Qt::LeftButton);
    EXPECT_FALSE(Items(*form.List()).contains(chosen));
    const std::vector<std::string> stems = SlotsInSettings();
    // No slot keeps the deleted stem. This is checked by count because the test does not fix which
    // row was chosen.
    EXPECT_EQ(std::count(stems.begin(), stems.end(), platform::ToAnsi(chosen)), 0);
    EXPECT_FALSE(form.EditNameButton()->isEnabled());
    EXPECT_FALSE(form.DeleteNameButton()->isEnabled());
}

// A rename that differs only in case does not clash with the file's own name: both the file and
// the slot change to ABC.
TEST_F(OptionDialogsTest, RenamingThatChangesOnlyCapitalsRenamesTheFile)
{
    ListInSettings({"Abc"});
    const std::string contents = work.Read("Abc.VAL");
    CustomNameForm& form = OpenCustomNames();
    Select(form, 0);
    dialogs.AnswerInput(QStringLiteral("ABC"));
    form.EditNameButton()->click();
    EXPECT_EQ(SlotsInSettings(), Stems({"ABC"}));
    EXPECT_EQ(Items(*form.List()), QStringList{"ABC"});
    EXPECT_EQ(work.Read("ABC.VAL"), contents);
    EXPECT_FALSE(std::filesystem::exists(work.Path() / "Abc.VAL"));
}

TEST_F(OptionDialogsTest, PasswordDefinitionTakesLettersAndDigitsTwice)
{
    PassWDef_Form form(context);
    EXPECT_EQ(form.Prompt(), "Please enter your password (letters and numbers only, please):");

    // A space makes the entry invalid, and it stays in the field for correcting. After a valid
    // first entry the prompt asks for it again.
    dialogs.ExpectMessages();
    form.PassWordField()->setText(QStringLiteral("open sesame"));
    form.OKClick();
    EXPECT_EQ(LastMessage(), "Please letters and numbers only!");
    EXPECT_EQ(form.PassWordField()->text(), "open sesame"); // kept for correcting

    form.PassWordField()->setText(QStringLiteral("Sesame1"));
    form.OKClick();
    EXPECT_EQ(form.Prompt(), "Please re-enter your password:");
    dialogs.ExpectMessages();
    form.PassWordField()->setText(QStringLiteral("Sesame2"));
    form.OKClick();
    // A mismatched confirmation sends the dialog back to the first prompt and stores nothing.
    EXPECT_EQ(LastMessage(), "The two entries do not match. Please re-enter your password.");
    EXPECT_EQ(form.Prompt(), "Please enter your password (letters and numbers only, please):");
    EXPECT_FALSE(HasPassword(ReadSettings(work.Path())));

    for (int round = 0; round < 2; ++round) {
        form.PassWordField()->setText(QStringLiteral("Sesame1"));
        form.OKClick();
    }
    EXPECT_EQ(form.result(), QDialog::Accepted);
    const SettingsRecord record = ReadSettings(work.Path());
    // The stored field starts with the enciphered entry. Matching ignores case, so "SESAME1"
    // matches, while the shorter "Sesame" does not.
    EXPECT_EQ(record.Password.substr(0, 7), EncipheredPassword("Sesame1"));
    EXPECT_TRUE(PasswordMatches(record, "SESAME1"));
    EXPECT_FALSE(PasswordMatches(record, "Sesame"));
}

TEST_F(OptionDialogsTest, TemperatureConverterConvertsOnEnterAndEmptiesOnAScaleChange)
{
    TempCalcForm form(context);
    form.show();
    // The comma is accepted although the separator is a point: 36.6 °C × 9/5 + 32 = 97.88 °F,
    // which Return computes.
    form.InputTextBox()->setText(QStringLiteral("36,6"));
    form.UnitCombo(1)->setCurrentIndex(1); // Fahrenheit
    QTest::keyClick(form.InputTextBox(), Qt::Key_Return);
    EXPECT_EQ(form.Output(), "97.88");
    form.CopyClick();
    EXPECT_EQ(platform::ClipboardText(), "97.88");

    // A Down key on the combo moves from Fahrenheit to Kelvin and empties the result, so an old
    // value never shows against a new scale.
    QTest::keyClick(form.UnitCombo(1), Qt::Key_Down); // Kelvin, chosen as a user would
    EXPECT_EQ(form.UnitCombo(1)->currentIndex(), 2);
    EXPECT_TRUE(form.Output().isEmpty());

    struct Case {
        const char* input;
        int from, to;
        const char* output;
    };
    // 100 °C gives 212, shown with the separator kept as "212.". A zero result shows as a lone
    // point. Index 4 to Celsius turns 80 into 100. Text that is not a number reads as 0, so 0 °C
    // gives 273.15 K.
    for (const Case& c : {Case{"100", 0, 1, "212."}, Case{"0", 0, 0, "."}, Case{"80", 4, 0, "100."},
                          Case{"abc", 0, 2, "273.15"}}) {
        form.InputTextBox()->setText(QString::fromLatin1(c.input));
        form.UnitCombo(0)->setCurrentIndex(c.from);
        form.UnitCombo(1)->setCurrentIndex(c.to);
        form.CalculateClick();
        EXPECT_EQ(form.Output(), c.output) << c.input;
    }

    // F1 on the active form asks for help topic 0.
    QApplication::setActiveWindow(&form);
    QTest::keyClick(&form, Qt::Key_F1);
    ASSERT_EQ(dialogs.helpRequests.size(), 1u);
    EXPECT_EQ(dialogs.helpRequests[0].topic, 0);
}

// Results too long for the field's design width, and those in exponent form, show whole.
TEST_F(OptionDialogsTest, TemperatureResultsShowWhole)
{
    TempCalcForm form(context);
    form.show();
    struct Case { const char* input; int from, to; const char* output; };
    // Results take up to 15 significant digits with an E exponent. A tiny value converted to its
    // own scale shows as a lone point, as zero does.
    for (const Case& c : {Case{"1E20", 0, 1, "1.79999995231628E20"}, Case{"-1E20", 0, 1, "-1.79999995231628E20"},
                          Case{"-1.23456789012345E-300", 2, 2, "."},
                          Case{"-1.23456789012345E300", 2, 2, "-1.23456789012345E300"}}) {
        form.InputTextBox()->setText(QString::fromLatin1(c.input));
        form.UnitCombo(0)->setCurrentIndex(c.from);
        form.UnitCombo(1)->setCurrentIndex(c.to);
        QTest::keyClick(form.InputTextBox(), Qt::Key_Return);
        EXPECT_EQ(form.Output(), c.output) << c.input;
        const QLabel& field = *form.OutputLabel();
        // The label's content width, less its indent, must hold the text's pixel width, and the
        // label must lie inside the form, so the whole result is visible.
        EXPECT_GE(field.contentsRect().width() - field.indent(), field.fontMetrics().horizontalAdvance(form.Output()))
            << c.input;
        EXPECT_TRUE(form.rect().contains(field.geometry()));
        form.CopyClick();
        EXPECT_EQ(platform::ClipboardText(), c.output);
    }
}

// F1 opens the help wherever the focus is, in every dialog.
TEST_F(OptionDialogsTest, F1OpensTheHelpInEveryDialog)
{
    context.category = "Myunits";
    struct Case { const char* name; std::function<std::unique_ptr<QDialog>()> open; int topic; };
    const Case cases[] = {
        {"unit input", [this] { return std::make_unique<UnitInputForm>(context, UnitInputJob::NewUnit, 0, QString()); }, 3},
        {"factor input", [this] { return std::make_unique<UnitInputForm>(context, UnitInputJob::Factor, 0, QString()); }, 3},
        {"password entry", [this] { return std::make_unique<PassWEnt_Form>(context); }, 0},
        {"password definition", [this] { return std::make_unique<PassWDef_Form>(context); }, 0},
        {"custom files", [this] { return std::make_unique<CustomNameForm>(context); }, 4},
        {"temperature", [this] { return std::make_unique<TempCalcForm>(context); }, 0},
        {"calculator", [this] { return std::make_unique<Calculator>(context, QString()); }, 32},
        {"editor", [this] { return std::make_unique<UnitDatabaseEditor>(context); }, 3},
    };
    for (const Case& c : cases) {
        // Each dialog is shown and made active so a focus widget exists. F1 goes to that widget,
        // or to the dialog when nothing has focus, and the topic and help file are checked for
        // each dialog.
        const std::unique_ptr<QDialog> dialog = c.open();
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        // Cleared for each dialog, so only this dialog's request is counted.
        dialogs.helpRequests.clear();
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : dialog.get(), Qt::Key_F1);
        ASSERT_EQ(dialogs.helpRequests.size(), 1u) << c.name;
        EXPECT_EQ(dialogs.helpRequests[0].topic, c.topic) << c.name;
        EXPECT_TRUE(dialogs.helpRequests[0].helpFile.endsWith("conveng.hlp")) << c.name;
    }
}

namespace {

// The same dialogs reached through the main window's menus.
class OptionMenusTest : public OptionDialogsTest {
protected:
    // The standard files are copied before the window starts. English is then chosen through the
    // menu action, so captions and messages compare in English.
    OptionMenusTest()
    {
        convert_test::CopyStandardFiles(work.Path());
        window = convert_test::StartMainWindow(work.Path());
        Trigger(window->LanguageAction(Language::English));
    }

    // The next modal windows: the definition dialog given `entry` twice.
    void DefinePassword(const QString& entry)
    {
        // The handler is queued for the next modal dialog and must be queued before the action
        // that opens it.
        dialogs.OnModal([entry](QDialog& dialog) {
            // The cast assumes the next modal dialog is the definition form, so the order of
            // queued handlers has to match the order in which the window opens dialogs.
            auto& define = static_cast<PassWDef_Form&>(dialog);
            for (int round = 0; round < 2; ++round) {
                define.PassWordField()->setText(entry);
                define.OKClick();
            }
            return define.result();
        });
    }
    void EnterPassword(const QStringList& entries)
    {
        dialogs.OnModal([entries](QDialog& dialog) {
            auto& entry = static_cast<PassWEnt_Form&>(dialog);
            for (const QString& text : entries) {
                entry.PassField()->setText(text);
                entry.OKClick();
            }
            // A run of entries that did not end in acceptance is rejected, so the dialog closes as
            // cancelled. An empty list of entries therefore just cancels.
            if (entry.result() != QDialog::Accepted)
                entry.reject();
            return entry.result();
        });
    }
    // Closes the next modal dialog without acting on it and returns whatever result it already
    // holds.
    void CloseUnread() { dialogs.OnModal([](QDialog& dialog) { return dialog.result(); }); }

    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(OptionMenusTest, PasswordSetRequiredRefusedCancelledAndRemoved)
{
    DefinePassword(QStringLiteral("Sesame1"));
    Trigger(window->PasswordAction());
    EXPECT_TRUE(HasPassword(ReadSettings(work.Path())));

    dialogs.modalTitles.clear();
    // The entry dialog accepts only after the right password in another case, and the category
    // dialog then opens. The "Wrong password!" message comes from the first try.
    EnterPassword({"wrong", "sesame1"}); // any number of tries, any case
    dialogs.ExpectMessages();
    CloseUnread();
    Trigger(window->CategoryAction(0));
    EXPECT_EQ(LastMessage(), "Wrong password!");
    EXPECT_EQ(dialogs.modalTitles, (QStringList{"Password entry", "Length database"}));

    dialogs.modalTitles.clear();
    // Cancelled entries keep both the custom-files dialog and the password definition closed, and
    // the password stays set.
    EnterPassword({});
    Trigger(window->CustomNamesAction());
    EnterPassword({});
    Trigger(window->PasswordAction());
    EXPECT_EQ(dialogs.modalTitles, (QStringList{"Password entry", "Password entry"}));
    EXPECT_TRUE(HasPassword(ReadSettings(work.Path())));

    dialogs.modalTitles.clear();
    EnterPassword({"Sesame1"});
    // Defining an empty password twice removes it, so the custom-files dialog that follows opens
    // without an entry prompt.
    DefinePassword(QString()); // empty twice: no password
    Trigger(window->PasswordAction());
    EXPECT_FALSE(HasPassword(ReadSettings(work.Path())));
    CloseUnread();
    Trigger(window->CustomNamesAction());
    EXPECT_EQ(dialogs.modalTitles, (QStringList{"Password entry", "Define password", "Add/edit/delete custom file names"}));
}

// With a password set, the temperature converter opens alone, with no entry dialog before it.
TEST_F(OptionMenusTest, TheTemperatureConverterNeedsNoPassword)
{
    DefinePassword(QStringLiteral("Sesame1"));
    Trigger(window->PasswordAction());
    dialogs.modalTitles.clear();
    CloseUnread();
    Trigger(window->TemperatureAction());
    EXPECT_EQ(dialogs.modalTitles, QStringList{"Temperature converter"});
}

TEST_F(OptionMenusTest, AfterTheCustomDialogMenusAndTypeListsShowTheNewFile)
{
    // Length is chosen in the second type list first, to check that the choice survives the list
    // being rebuilt.
    QComboBox* type = window->TypeIn(1);
    type->setCurrentIndex(type->findText("Length"));
    window->TypeInClick(1);
    dialogs.OnModal([this](QDialog& dialog) {
        auto& form = static_cast<CustomNameForm&>(dialog);
        form.OptionNew()->click();
        dialogs.AnswerInput(QStringLiteral("Flows"));
        form.AddNameButton()->click();
        return int(QDialog::Accepted);
    });
    Trigger(window->CustomNamesAction());

    // The chosen type is kept, and the new file is added at the end of the type list. Of the
    // custom-file menu entries, the first becomes visible and is named after the file, while the
    // second stays hidden.
    EXPECT_EQ(type->currentText(), "Length");
    EXPECT_EQ(type->itemText(type->count() - 1), "Flows");
    EXPECT_TRUE(window->CustomFileAction(0)->isVisible());
    EXPECT_EQ(window->CustomFileAction(0)->text(), "Flows");
    EXPECT_FALSE(window->CustomFileAction(1)->isVisible());
}
