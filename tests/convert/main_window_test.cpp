// The converter's main window driven as a user would: categories, units, Calculate,
// the result list, the clipboard and the language switch.
#include "convert/core/password.h"
#include "convert/core/settings.h"
#include "convert/main/main_window.h"
#include "platform/core/decimal_separator.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/flex_grid.h"
#include "platform/gui/scripted_dialogs.h"
#include "tests/convert/main_window_support.h"
#include "tests/support/qt_gtest.h"
#include "tests/support/temp_folder.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace convert;
using convert_test::Trigger;

namespace {

// Each test runs in a fresh temporary folder holding the standard unit files. The decimal
// separator is fixed to '.' and the scripted dialogs are installed, so message boxes never block
// and are recorded in dialogs.messages.
class MainWindowTest : public ::testing::Test {
protected:
    // The constructor body runs after all members exist, so the folder is already there to receive
    // the copies.
    MainWindowTest() { convert_test::CopyStandardFiles(work.Path()); }

    // Start may be called again after window.reset(), to mimic a restart that reads the
    // CONVERT.INI the previous window left.
    MainWindow& Start()
    {
        window = convert_test::StartMainWindow(work.Path());
        return *window;
    }
    void English() { Trigger(window->LanguageAction(Language::English)); }

    // Whether row `row` of the result list is shown whole.
    bool RowFullyVisible(int row) const
    {
        // visualRect is invalid for a row that is not laid out. contains() requires the whole cell
        // inside the viewport, so a partly shown row counts as hidden.
        platform::FlexGrid* grid = window->ResultList();
        const QRect cell = grid->visualRect(grid->model()->index(row, 0));
        return cell.isValid() && grid->viewport()->rect().contains(cell);
    }

    void Choose(int j, const QString& category, const QString& input, const QString& output)
    {
        convert_test::ChooseRow(*window, j, category, input, output);
    }

    QStringList GridRow(int row) const
    {
        QStringList cells;
        // The five columns are input value, input unit, "=", result and output unit.
        for (int c = 0; c < 5; ++c)
            cells << window->ResultList()->TextMatrix(row, c);
        return cells;
    }

    testsupport::TempFolder work;
    // Results such as "1.5" and ".277778" would otherwise depend on the machine's locale.
    platform::ScopedDecimalSeparator separator{'.'};
    platform::ScriptedDialogs dialogs;
    platform::ScopedDialogs installed{dialogs};
    // Declared last, the window is destroyed first, while the dialogs are still installed and the
    // folder still exists.
    std::unique_ptr<MainWindow> window;
};

} // namespace

// Rows 1 and 3 give the numerator and denominator units: 36 km/h = 36 × 1000 m / 3600 s = 10 m/s,
// and the list joins the units with "/".
TEST_F(MainWindowTest, CompoundConversionAddsAListRow)
{
    Start();
    English();
    Choose(1, "Length", "km", "m");
    Choose(3, "Time", "h", "s");
    window->ValueInBox()->setText("36");
    window->CalculateButton()->click();
    EXPECT_EQ(window->ValueOutLabel()->text(), "10");
    EXPECT_EQ(GridRow(0), (QStringList{"36", "km/h", "=", "10", "m/s"}));
    EXPECT_TRUE(window->ResultList()->isVisible());
    EXPECT_TRUE(window->CopyMarkedButton()->isVisible());
    EXPECT_TRUE(dialogs.messages.empty());

    // Copy puts only the output value on the clipboard.
    window->CopyButton()->click();
    EXPECT_EQ(platform::ClipboardText(), "10");
}

TEST_F(MainWindowTest, CommaValueAndLocaleSeparator)
{
    platform::ScopedDecimalSeparator comma(',');
    Start();
    // Without English(), the window keeps the German category captions.
    Choose(1, QString::fromUtf8("Länge"), "km", "m");
    // With ',' as separator, "1,5" is read as 1.5 and shown in the list as typed.
    window->ValueInBox()->setText("1,5");
    window->CalculateButton()->click();
    EXPECT_EQ(window->ValueOutLabel()->text(), "1500");
    EXPECT_EQ(window->ResultList()->TextMatrix(0, 0), "1,5");
    Choose(1, QString::fromUtf8("Länge"), "m", "km");
    // A period is still accepted. 2.5 m is 0.0025 km, which is written with the locale's comma and
    // a three-digit exponent.
    window->ValueInBox()->setText("2.5");
    window->CalculateButton()->click();
    EXPECT_EQ(window->ValueOutLabel()->text(), "2,5e-003");
}

TEST_F(MainWindowTest, NewestResultIsAlwaysShownWhole)
{
    Start();
    Choose(1, QString::fromUtf8("Länge"), "km", "m");
    // Each Calculate adds a row, and row i - 1 holds result i. processEvents lets the scrolling
    // finish before the check.
    for (int i = 1; i <= 12; ++i) {
        window->ValueInBox()->setText(QString::number(i));
        window->CalculateButton()->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(RowFullyVisible(i - 1)) << "result " << i;
    }
    // The ninth result, 9 km, is in row 8 as 9000 m.
    EXPECT_EQ(window->ResultList()->TextMatrix(8, 3), "9000");
    // The newest row must stay whole after the window grows and after it shrinks back to its
    // minimum height.
    window->resize(window->width(), window->height() + 400);
    window->CalculateButton()->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(RowFullyVisible(12));
    window->resize(window->width(), window->minimumHeight());
    window->CalculateButton()->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(RowFullyVisible(13));

    // Clearing hides the list and the copy-marked button. The next result then starts again at one
    // row.
    window->ClearListButton()->click();
    EXPECT_FALSE(window->ResultList()->isVisible());
    EXPECT_FALSE(window->CopyMarkedButton()->isVisible());
    EXPECT_TRUE(window->ListEmpty());
    window->CalculateButton()->click();
    EXPECT_EQ(window->ResultList()->Rows(), 1);
}

TEST_F(MainWindowTest, CopyMarkedCellsTopDownAndBottomUp)
{
    Start();
    Choose(1, QString::fromUtf8("Länge"), "km", "m");
    // The value box starts at 1, so the first row is 1 km = 1000 m.
    window->CalculateButton()->click();
    window->ValueInBox()->setText("2");
    window->CalculateButton()->click();
    // SetSelection takes start row, start column, end row and end column. Marked cells are joined
    // by tabs, and each row ends with "\n".
    window->ResultList()->SetSelection(0, 0, 1, 4);
    window->CopyMarkedButton()->click();
    EXPECT_EQ(platform::ClipboardText(), "1\tkm\t=\t1000\tm\n2\tkm\t=\t2000\tm\n");
    // With the start row below the end row, the copied text is empty.
    window->ResultList()->SetSelection(1, 0, 0, 4);
    window->CopyMarkedButton()->click();
    EXPECT_EQ(platform::ClipboardText(), "");
}

TEST_F(MainWindowTest, RowsThatCannotBeResolvedAreReportedAndAddNothing)
{
    Start();
    English();
    Choose(1, "Length", "km", "m");
    // An unknown unit typed into the input box yields one message that names both the unit and the
    // category.
    window->UnitIn(1)->setEditText("kmh");
    dialogs.ExpectMessages(3);
    window->CalculateButton()->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "There is no unit \"kmh\" in \"Length\".");
    EXPECT_EQ(dialogs.messages[0].title, "Error");

    Choose(1, "Length", "km", "m");
    window->UnitOut(1)->setEditText("");
    window->CalculateButton()->click();
    EXPECT_EQ(dialogs.messages.back().text, "Please choose the output unit of row 1.");

    Choose(1, "Length", "km", "m");
    // The unit file is removed after the row was chosen, so the missing file is only found at
    // Calculate.
    std::filesystem::remove(work.Path() / "Length.VAL");
    window->CalculateButton()->click();
    EXPECT_EQ(dialogs.messages.back().text, "The unit data file Length.VAL is missing.");
    // No failed attempt adds a row or leaves an output value.
    EXPECT_TRUE(window->ListEmpty());
    EXPECT_EQ(window->ValueOutLabel()->text(), "");
}

TEST_F(MainWindowTest, FirstStartIsGermanAndLeavesAnEmptySettingsFile)
{
    // With no CONVERT.INI, the window starts in German with Explain hidden. It leaves an empty
    // settings file and lists the thirteen standard categories.
    Start();
    EXPECT_EQ(window->CalculateButton()->text(), "Berechnen");
    EXPECT_FALSE(window->ExplainButton()->isVisible());
    EXPECT_EQ(window->LanguageAction(Language::German)->isChecked(), true);
    EXPECT_EQ(std::filesystem::file_size(work.Path() / "CONVERT.INI"), 0u);
    EXPECT_EQ(window->TypeIn(1)->count(), 13);
    EXPECT_EQ(window->Context().HelpFile(), "convger.hlp");

    dialogs.ExpectMessages();
    // Opening the other-custom-files menu with no custom file stored shows a message instead of a
    // list.
    emit window->OtherCustomMenu()->aboutToShow();
    QCoreApplication::processEvents(); // the box waits until the menus have closed
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "Mitteilung");
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("Keine benutzerdefinierten Daten vorhanden."));
}

TEST_F(MainWindowTest, LanguageSwitchStoresOnlyTheLanguage)
{
    SettingsRecord record;
    // Language 0 is German. The password field is padded with spaces, and custom entry 3 is padded
    // to twelve characters.
    record.Language = 0;
    record.Password = EncipheredPassword("secret") + std::string(14, ' ');
    record.CustomFiles[3] = "Myunits     ";
    work.Write("CONVERT.INI", SettingsBytes(record, {}));
    const std::string before = work.Read("CONVERT.INI");
    Start();
    Choose(1, QString::fromUtf8("Länge"), "km", "m");
    window->CalculateButton()->click();
    English();
    const std::string after = work.Read("CONVERT.INI");
    // The file stays 142 bytes. Only the first two bytes change, which hold the language as a
    // 16-bit little-endian value (1, 0 for English).
    ASSERT_EQ(after.size(), 142u);
    EXPECT_EQ(after[0], 1);
    EXPECT_EQ(after[1], 0);
    EXPECT_EQ(after.substr(2), before.substr(2));
    EXPECT_EQ(window->CalculateButton()->text(), "Calculate");
    EXPECT_FALSE(window->ExplainButton()->isHidden());
    // The switch resets the value to "1", clears the unit choices and disables the output box, but
    // keeps the result list.
    EXPECT_EQ(window->ValueInBox()->text(), "1");
    EXPECT_EQ(window->UnitIn(1)->currentText(), "");
    EXPECT_FALSE(window->UnitOut(1)->isEnabled());
    EXPECT_EQ(window->ResultList()->Rows(), 1);           // the list stays
    EXPECT_EQ(window->TypeIn(2)->itemText(13), "Myunits"); // custom stems after the thirteen
    // Only slot 3 of the custom files is filled, so only its menu entry shows.
    EXPECT_TRUE(window->CustomFileAction(3)->isVisible());
    EXPECT_FALSE(window->CustomFileAction(0)->isVisible());
    window.reset();

    // The restart reads the stored language and picks the English help file.
    Start();
    EXPECT_EQ(window->Context().language, Language::English);
    EXPECT_EQ(window->Context().HelpFile(), "conveng.hlp");
}

TEST_F(MainWindowTest, ExplainAbbreviationInEnglish)
{
    Start();
    English();
    Choose(1, "Length", "km", "m");
    // Entering the input box arms Explain. Using Explain disarms it again until a unit box is
    // entered.
    window->UnitInClick(1);
    EXPECT_TRUE(window->ExplainButton()->isEnabled());
    dialogs.ExpectMessages();
    window->ExplainButton()->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "Message");
    EXPECT_EQ(dialogs.messages[0].text, "km stands for kilometre");
    EXPECT_FALSE(window->ExplainButton()->isEnabled());
}

// Explain follows the unit box the user is in, however the box was entered.
TEST_F(MainWindowTest, ExplainFollowsTheUnitBoxEnteredByClickTabOrList)
{
    Start();
    English();
    Choose(1, "Temperature", QString::fromUtf8("°C"), QString::fromUtf8("°F"));
    dialogs.ExpectMessages();
    window->ExplainButton()->click(); // what choosing the units left pending
    // The window is made active so that the simulated clicks and keys reach the focused widget.
    QApplication::setActiveWindow(window.get());
    QComboBox* input = window->UnitIn(1);
    QComboBox* output = window->UnitOut(1);
    struct Step { const char* name; std::function<void()> enter; const char* explained; };
    const Step steps[] = {
        {"a click into the output box", [output] { QTest::mouseClick(output->lineEdit(), Qt::LeftButton); },
         "°F stands for degree Fahrenheit (temperature difference)"},
        {"Tab from the value box, past the type box", [] {
             // Two Tabs from the value box lead past the type box into the input unit box.
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
         }, "°C stands for degree Celsius (temperature difference)"},
        {"the next entry of the output list", [output] {
             QTest::mouseClick(output->lineEdit(), Qt::LeftButton);
             // Down moves the output box to its next entry, and Explain follows that new entry.
             QTest::keyClick(output, Qt::Key_Down);
         }, "°R stands for degree Rankine (temperature difference)"},
    };
    for (const Step& step : steps) {
        // Each step starts from the value box, where Explain is off.
        window->ValueInBox()->setFocus(Qt::TabFocusReason);
        EXPECT_FALSE(window->ExplainButton()->isEnabled()) << step.name;
        step.enter();
        EXPECT_TRUE(window->ExplainButton()->isEnabled()) << step.name;
        dialogs.ExpectMessages();
        window->ExplainButton()->click();
        ASSERT_FALSE(dialogs.messages.empty()) << step.name;
        EXPECT_EQ(dialogs.messages.back().text, QString::fromUtf8(step.explained)) << step.name;
        EXPECT_FALSE(window->ExplainButton()->isEnabled()) << step.name;
    }
    // None of the steps changed the input unit.
    EXPECT_EQ(input->currentText(), QString::fromUtf8("°C"));
}

// Yes, No, Cancel and OK of every box follow the language.
TEST_F(MainWindowTest, StandardButtonsSpeakTheLanguage)
{
    Start();
    struct Case { Language language; const char* yes; const char* no; const char* cancel; };
    const Case cases[] = {
        {Language::English, "&Yes", "&No", "Cancel"},
        {Language::French, "&Oui", "&Non", "Annuler"},
        {Language::German, "&Ja", "&Nein", "Abbrechen"},
    };
    for (const Case& c : cases) {
        // The switch changes the standard buttons of any message box created later, including one
        // the window did not make. The loop ends in German.
        Trigger(window->LanguageAction(c.language));
        QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QString::fromUtf8(c.yes));
        EXPECT_EQ(box.button(QMessageBox::No)->text(), QString::fromUtf8(c.no));
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8(c.cancel));
    }
}

// Until a language is stored the desktop's is used; a stored one holds.
TEST_F(MainWindowTest, TheFirstStartSpeaksTheDesktopsLanguage)
{
    // The desktop language only fills in while nothing is stored. Starting in French writes
    // nothing, so the file stays empty.
    SetLanguageWhenNoneStored(static_cast<std::int16_t>(Language::French));
    Start();
    EXPECT_EQ(window->CalculateButton()->text(), "Calculer");
    EXPECT_EQ(window->Context().HelpFile(), "convfra.hlp");
    EXPECT_EQ(std::filesystem::file_size(work.Path() / "CONVERT.INI"), 0u);
    // Switching stores German, and the restart keeps it over the French fallback.
    Trigger(window->LanguageAction(Language::German));
    window.reset();
    Start();
    EXPECT_EQ(window->CalculateButton()->text(), "Berechnen");
    // The fallback is set back to German, the first-start language the other tests expect.
    SetLanguageWhenNoneStored(static_cast<std::int16_t>(Language::German));
}

TEST_F(MainWindowTest, ActivationAfterADialogGivesTheTypeBoxesTheirTexts)
{
    Start();
    Choose(1, QString::fromUtf8("Länge"), "km", "m");
    Choose(3, "Zeit", "h", "s");
    // SaveInputs followed by Activate is what happens around a dialog. The type boxes must get
    // back their captions and the unit choices.
    window->SaveInputs();
    window->Activate();
    EXPECT_EQ(window->TypeIn(1)->currentText(), QString::fromUtf8("Länge"));
    EXPECT_EQ(window->TypeIn(3)->currentText(), "Zeit");
    EXPECT_EQ(window->UnitIn(1)->currentText(), "km");
    window->CalculateButton()->click();
    // 1 km/h = 1000 m / 3600 s, shown with six digits and without a leading zero.
    EXPECT_EQ(window->ValueOutLabel()->text(), ".277778");
}

TEST_F(MainWindowTest, TypedUnitsAreTakenAsTyped)
{
    Start();
    Choose(1, QString::fromUtf8("Länge"), "km", "m");
    // Typing over the selected text, as after a click into the box.
    window->UnitIn(1)->lineEdit()->selectAll();
    QTest::keyClicks(window->UnitIn(1)->lineEdit(), "km");
    window->UnitOut(1)->lineEdit()->selectAll();
    QTest::keyClicks(window->UnitOut(1)->lineEdit(), "m");
    EXPECT_EQ(window->UnitIn(1)->currentText(), "km");
    EXPECT_EQ(window->UnitOut(1)->currentText(), "m");
    window->CalculateButton()->click();
    EXPECT_EQ(window->ValueOutLabel()->text(), "1000");
}

// A custom file may bear another language's caption of a standard category; it is
// still its own file, chosen from the type list and from the menu.
TEST_F(MainWindowTest, CustomFileNamedLikeACategoryOpensItsOwnFile)
{
    SettingsRecord record;
    // Custom entries are twelve characters, padded with spaces.
    record.CustomFiles[0] = "Masse       ";
    work.Write("CONVERT.INI", SettingsBytes(record, {}));
    // The file holds two units, Ztr and kg, with factor rows (1, 50) and (.02, 1). So 3 Ztr = 150
    // kg.
    work.Write("Masse.VAL", " 2 \r\n\"Ztr\",\"Zentner\"\r\n 1 \r\n 50 \r\n\"kg\",\"\"\r\n .02 \r\n 1 \r\n 600 \r\n 600 \r\n");
    Start();
    QComboBox* type = window->TypeIn(1);
    // The German caption of a standard category and the custom stem read the same, but they sit at
    // different indices.
    ASSERT_EQ(type->itemText(3), "Masse");  // the standard category, in German
    ASSERT_EQ(type->itemText(13), "Masse"); // the custom file
    type->setCurrentIndex(13);
    window->TypeInClick(1);
    EXPECT_EQ(window->UnitIn(1)->itemText(0), "Ztr");
    window->UnitOut(1)->setCurrentIndex(1);
    window->UnitOutClick(1);
    window->ValueInBox()->setText("3");
    window->CalculateButton()->click();
    EXPECT_EQ(window->ValueOutLabel()->text(), "150");

    // Picking index 3 loads the standard category's units, not the custom file's.
    type->setCurrentIndex(3);
    window->TypeInClick(1);
    EXPECT_NE(window->UnitIn(1)->itemText(0), "Ztr");

    // The editor is closed right away with its own result, so the test only records its title.
    dialogs.OnModal([](QDialog& editor) { return editor.result(); });
    Trigger(window->CustomFileAction(0));
    EXPECT_EQ(window->Context().category, "Masse");
    EXPECT_EQ(dialogs.modalTitles, QStringList{"Datenbank: Masse"});
    EXPECT_EQ(window->Context().Table().UnitNames[1], "Ztr"); // the editor read the custom file
}

TEST_F(MainWindowTest, DamagedFileIsReportedWhenItsCategoryIsChosen)
{
    // The file declares three units but ends after the first unit's lines.
    const std::string damaged = " 3 \r\n\"m\",\"metre\"\r\n 1 \r\n";
    work.Write("Length.VAL", damaged);
    Start();
    dialogs.ExpectMessages();
    window->TypeIn(1)->setCurrentIndex(0);
    window->TypeInClick(1);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8("Die Einheitendatei Length.VAL kann nicht gelesen werden:\n"
                                                          "Sie endet vorzeitig, nach Zeile 3 fehlen noch Einträge."));
    // The unit box is left empty, and the damaged file is not rewritten.
    EXPECT_EQ(window->UnitIn(1)->count(), 0);
    EXPECT_EQ(work.Read("Length.VAL"), damaged);
}

// A garbage CONVERT.INI: said once at the start; its entries that would name files
// outside the folder are never used, its password locks nobody out, and a repair
// keeps the language and the readable entries.
TEST_F(MainWindowTest, ADamagedSettingsFileIsSaidSkippedAndRepaired)
{
    // The record holds the language in bytes 0 and 1 and a 20-byte password field from byte 2.
    // Custom entries of twelve bytes each start at byte 22, at offsets 22, 34 and 46 here.
    std::string bytes(kSettingsRecordSize, '\0');
    bytes[0] = 1; // English
    bytes.replace(2, 20, "\x01\x02garbage\xFF\xFE!!!!!!!!!");
    bytes.replace(22, 5, "Flows");
    bytes.replace(34, 6, "../out");
    bytes.replace(46, 7, "/tmp/zq");
    work.Write("CONVERT.INI", bytes);
    work.Write("Flows.VAL", " 1 \r\n\"l/s\",\"\"\r\n 1 \r\n 600 \r\n");

    // The first start reports the damage once and asks about a repair; No keeps the file as it is.
    dialogs.AnswerMessages({platform::MessageResult::No});
    Start();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "Question");
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("The settings file CONVERT.INI is damaged:\n"));
    // Entries are counted from 1 in the message, so "../out" at offset 34 is entry 2.
    EXPECT_TRUE(dialogs.messages[0].text.contains("Custom file entry 2 \"../out\" is no valid file name"));
    EXPECT_EQ(window->Context().language, Language::English);
    EXPECT_EQ(window->CustomFileAction(0)->text(), "Flows");
    EXPECT_FALSE(window->CustomFileAction(1)->isVisible());
    EXPECT_FALSE(window->CustomFileAction(2)->isVisible());
    // Only "Flows" is usable, so the type list has 13 + 1 entries.
    EXPECT_EQ(window->TypeIn(1)->count(), 14);

    // No password would fit the damaged field: the user may remove it instead.
    dialogs.AnswerMessages({platform::MessageResult::No});
    // The damaged password field cannot be matched. Answering No to removing it opens no editor.
    Trigger(window->CategoryAction(0));
    EXPECT_TRUE(dialogs.modalTitles.isEmpty());
    dialogs.AnswerMessages({platform::MessageResult::Yes});
    dialogs.OnModal([](QDialog& editor) { return editor.result(); });
    Trigger(window->CategoryAction(0));
    EXPECT_EQ(dialogs.modalTitles, QStringList{"Length database"});
    // Answering Yes blanks the 20-byte password field and opens the Length editor.
    EXPECT_EQ(work.Read("CONVERT.INI").substr(2, 20), std::string(20, ' '));
    window.reset();

    // The custom entries are still damaged, so the restart asks again. Yes repairs the file.
    dialogs.AnswerMessages({platform::MessageResult::Yes}); // the entries are still damaged: repair
    Start();
    window.reset();
    const std::string repaired = work.Read("CONVERT.INI");
    // The repair keeps the language bytes. Entry 0 stays "Flows" padded to twelve, entry 1 becomes
    // blanks, and everything from byte 46 on becomes blanks, 142 bytes in all.
    EXPECT_EQ(repaired.substr(0, 2), std::string("\x01\x00", 2));
    EXPECT_EQ(repaired.substr(22, 24), "Flows" + std::string(19, ' '));
    EXPECT_EQ(repaired.substr(46), std::string(96, ' '));
    Start(); // nothing more to say
    // Four messages in all: the first report, two password questions and the second report. The
    // last start adds none.
    EXPECT_EQ(dialogs.messages.size(), 4u);
    // No entry of the damaged file led to a file written outside the work folder.
    EXPECT_FALSE(std::filesystem::exists(work.Path().parent_path() / "out.VAL"));
}

TEST_F(MainWindowTest, AWriteErrorNamesItsReason)
{
    Start();
    // A read-only settings file makes the language switch fail to save. The message gives the
    // reason in parentheses, and the file stays empty.
    std::filesystem::permissions(work.Path() / "CONVERT.INI", std::filesystem::perms::owner_read);
    dialogs.ExpectMessages();
    English();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("Cannot write to disk\n\n(")) << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(std::filesystem::file_size(work.Path() / "CONVERT.INI"), 0u);
}

TEST_F(MainWindowTest, ExitEndsTheProgram)
{
    Start();
    bool closed = false;
    // Exit emits closed and hides the window.
    QObject::connect(window.get(), &MainWindow::closed, [&closed] { closed = true; });
    Trigger(window->ExitAction());
    EXPECT_TRUE(closed);
    EXPECT_FALSE(window->isVisible());
}

namespace {

// Keys as the user types them: to the window, which hands them to an open list first.
void TypeKeys(QWidget* window, const QString& keys)
{
    // Keys go to the window's handle, so they are routed as real typing to the focused box or to
    // its open popup.
    for (const QChar key : keys)
        QTest::keyClick(window->windowHandle(), key.toLatin1());
}

// Reads column 0 of the popup's model row by row, in the order shown.
QStringList ShownItems(const QAbstractItemView* list)
{
    QStringList items;
    for (int r = 0; r < list->model()->rowCount(); ++r)
        items << list->model()->index(r, 0).data().toString();
    return items;
}

} // namespace

// The category and the units found by typing; Enter takes the first unit found as a
// pick from the list would, so that Explain and the output box follow.
TEST_F(MainWindowTest, UnitsAreFoundByTypingAndEnterTakesTheFirst)
{
    Start();
    English();
    QApplication::setActiveWindow(window.get());
    window->TypeIn(1)->setFocus(Qt::TabFocusReason);
    // Typing in the focused type box selects the first matching category.
    TypeKeys(window.get(), "pres");
    EXPECT_EQ(window->TypeIn(1)->currentText(), "Pressure");
    QComboBox* input = window->UnitIn(1);
    ASSERT_GT(input->count(), 20);

    input->setFocus(Qt::TabFocusReason);
    input->lineEdit()->selectAll(); // typed over, as after a click into the box
    const QAbstractItemView* list = input->completer()->popup();
    struct Step { const char* typed; QStringList shown; };
    const Step steps[] = {
        {"p", {}},
        {"po", {}},
        {"pound", {QString::fromUtf8("psf  —  pound-force per square foot"),
                   QString::fromUtf8("psi  —  pound-force per square inch")}},
    };
    QString typed;
    for (const Step& step : steps) {
        // Only the characters beyond those typed so far are sent, so each step extends the text.
        TypeKeys(window.get(), QString::fromLatin1(step.typed).mid(typed.size()));
        typed = QString::fromLatin1(step.typed);
        EXPECT_EQ(input->currentText(), typed);
        EXPECT_TRUE(list->isVisible()) << step.typed;
        // For "p" and "po" only the popup's presence is checked. "pound" matches unit names, each
        // shown as symbol, dash and name.
        if (!step.shown.isEmpty()) {
            EXPECT_EQ(ShownItems(list), step.shown);
        }
    }
    // Return takes the first unit found as a pick from the list would. It sets the index, enables
    // the output box and aims Explain at psf.
    QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(input->currentText(), "psf");
    EXPECT_EQ(input->currentIndex(), input->findText("psf"));
    EXPECT_TRUE(window->UnitOut(1)->isEnabled());
    dialogs.ExpectMessages();
    window->ExplainButton()->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "psf stands for pound-force per square foot");

    // Case, a later word, and the symbol itself first.
    QComboBox* output = window->UnitOut(1);
    output->setFocus(Qt::TabFocusReason);
    output->lineEdit()->selectAll();
    // The match ignores case and finds a later word of the name, yet the unit whose symbol matches
    // comes first.
    TypeKeys(window.get(), "KILO");
    EXPECT_EQ(ShownItems(output->completer()->popup()).value(0), QString::fromUtf8("kPa  —  kilopascal"));
    QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    EXPECT_EQ(output->currentText(), "kPa");
    window->CalculateButton()->click();
    EXPECT_EQ(GridRow(0), (QStringList{"1", "psf", "=", window->ValueOutLabel()->text(), "kPa"}));
    const QString typedResult = window->ValueOutLabel()->text();
    // The same units picked from the lists must give the same result as the typed ones.
    Choose(1, "Pressure", "psf", "kPa"); // the same picked from the lists
    window->CalculateButton()->click();
    EXPECT_FALSE(typedResult.isEmpty());
    EXPECT_EQ(window->ValueOutLabel()->text(), typedResult);
}

// The list as CSV: its rows in order, the "=" column left out, written only when a
// file was chosen; the command waits for a first result.
TEST_F(MainWindowTest, TheResultListIsSavedAsCsv)
{
    Start();
    English();
    // Saving stays disabled until the list holds a result.
    EXPECT_FALSE(window->SaveResultListAction()->isEnabled());
    Choose(1, "Length", "km", "m");
    window->ValueInBox()->setText("1.5");
    window->CalculateButton()->click();
    Choose(1, "Temperature", QString::fromUtf8("°C"), QString::fromUtf8("°F"));
    window->ValueInBox()->setText("10");
    window->CalculateButton()->click();
    ASSERT_TRUE(window->SaveResultListAction()->isEnabled());

    const std::filesystem::path file = work.Path() / "results.csv";
    // A cancelled file dialog writes nothing, and the dialog's title is recorded.
    dialogs.AnswerSaveFile(std::nullopt);
    Trigger(window->SaveResultListAction());
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(dialogs.fileRequests, QStringList{"Save result list"});

    dialogs.AnswerSaveFile(QString::fromStdString(file.string()));
    Trigger(window->SaveResultListAction());
    // Rows are written in order with CRLF endings and without the "=" column. 10 °C → 18 °F is a
    // temperature difference, 10 × 1.8.
    EXPECT_EQ(work.Read("results.csv"), "1.5,km,1500,m\r\n10,°C,18,°F\r\n");

    window->ClearListButton()->click();
    // Clearing the list disables saving again.
    EXPECT_FALSE(window->SaveResultListAction()->isEnabled());
}
