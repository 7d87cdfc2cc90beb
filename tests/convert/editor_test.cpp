// The unit database editor, its unit input dialog and the calculator, driven as a user would.
#include "convert/core/unit_table.h"
#include "convert/dialogs/calculator.h"
#include "convert/dialogs/converter_context.h"
#include "convert/dialogs/dialog_hooks.h"
#include "convert/dialogs/unit_database_editor.h"
#include "convert/dialogs/unit_input_form.h"
#include "platform/core/decimal_separator.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/flex_grid.h"
#include "platform/gui/scripted_dialogs.h"
#include "tests/support/qt_gtest.h"
#include "tests/support/temp_folder.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace convert;

namespace {

// Runs the editor against a fresh temporary folder with the category Myunits and scripted dialogs,
// so each modal dialog and message is answered by the test instead of a user. Members are
// initialised in declaration order: work exists before context is built from its path, and the
// dialog script exists before it is installed.
class EditorTest : public ::testing::Test {
protected:
    EditorTest()
        : context(work.Path(), work.Path())
    {
        context.language = Language::English;
        context.category = "Myunits";
        // The main window's hook for refreshing its unit lists becomes a counter the tests read.
        context.resetInputs = [this] { ++resets; };
    }

    // Opens the editor on the category's file, as the main window does.
    UnitDatabaseEditor& Open()
    {
        // A new editor replaces any earlier one. Showing it and processing events lets the grid
        // lay itself out before cells are measured or clicked.
        editor = std::make_unique<UnitDatabaseEditor>(context);
        editor->show();
        QCoreApplication::processEvents();
        return *editor;
    }

    // The next unit input dialog gets `text` (and `longName`) and OK, or Cancel.
    void Answer(const QString& text, bool ok = true, const QString& longName = {})
    {
        // The handler treats the next modal dialog as a UnitInputForm. Cancel returns Rejected
        // without confirming. OK confirms and returns the result Confirm left, which falls short
        // of Accepted when the input is refused.
        dialogs.OnModal([=](QDialog& dialog) {
            auto& input = static_cast<UnitInputForm&>(dialog);
            EXPECT_TRUE(input.isEnabled()); // a disabled dialog takes no keys or clicks
            input.TextBox()->setText(text);
            input.LongNameBox()->setText(longName);
            if (!ok)
                return int(QDialog::Rejected);
            input.Confirm();
            return input.result();
        });
    }

    // Reads Myunits.VAL afresh, so checks see what the editor wrote to disk, not what the grid
    // shows.
    UnitTable FileTable()
    {
        UnitTable table;
        std::string stem = "Myunits";
        ReadUnitFile(table, stem, work.Path());
        return table;
    }

    // Row 0 and column 0 hold the labels, so unit i has row i and column i.
    QString Cell(int row, int col) { return editor->Grid()->TextMatrix(row, col); }

    // A table of 101 units u1001 ... u1101 where one unit i is j units j.
    void WriteFullTable()
    {
        // kMaxUnits is the file's limit of 101 units, as the refusal message below states. Every
        // factor in column j is j, so a cell's text shows which cell a click opened.
        UnitTable full;
        full.UnitCount = kMaxUnits;
        ColumnWidthList widths{};
        for (int i = 1; i <= kMaxUnits; ++i) {
            full.UnitNames[i] = full.ColumnNames[i] = "u" + std::to_string(1000 + i);
            for (int j = 1; j <= kMaxUnits; ++j)
                full.Factors[i][j] = j;
            widths[i] = 600;
        }
        work.Write("Myunits.VAL", UnitFileText(full, widths));
    }

    // A mouse click on the middle of a cell, a label or the corner, where it is drawn.
    void Click(int row, int col)
    {
        // The point is taken on the grid. The child drawn there, a header or the viewport, gets
        // the click in its own coordinates, and finding nothing there fails the test.
        platform::FlexGrid* grid = editor->Grid();
        const QPoint at = grid->CellRect(row, col).center();
        QWidget* target = grid->childAt(at);
        ASSERT_NE(target, nullptr) << row << ", " << col;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(grid, at));
    }

    testsupport::TempFolder work;
    platform::ScopedDecimalSeparator separator{'.'};
    platform::ScriptedDialogs dialogs;
    platform::ScopedDialogs installed{dialogs};
    ConverterContext context;
    std::unique_ptr<UnitDatabaseEditor> editor;
    int resets = 0;
};

} // namespace

TEST_F(EditorTest, AMissingFileOpensEmptyAndTheFirstUnitAsksForNoFactor)
{
    // With no data file the grid has only the label row and one more, and only Add is enabled.
    UnitDatabaseEditor& form = Open();
    EXPECT_EQ(form.windowTitle(), "Myunits database");
    EXPECT_EQ(form.Grid()->Rows(), 2);
    EXPECT_EQ(Cell(0, 0), "UNIT");
    EXPECT_TRUE(form.AddUnitButton()->isEnabled());
    EXPECT_FALSE(form.EditUnitButton()->isEnabled());
    EXPECT_FALSE(form.DeleteUnitButton()->isEnabled());

    // The first unit needs no factor because its only cell is its factor to itself, 1. Adding it
    // writes the file with the long name and resets the main window's lists once.
    Answer("m", true, "metre");
    form.AddUnitButton()->click();
    EXPECT_EQ(resets, 1); // the main window's unit lists are reset
    EXPECT_EQ(Cell(1, 0), "1 m =");
    EXPECT_EQ(Cell(1, 1), "1");
    const UnitTable file = FileTable();
    EXPECT_EQ(file.UnitCount, 1);
    EXPECT_EQ(file.LongNames[1], "metre");
    EXPECT_TRUE(form.AddUnitButton()->isEnabled());
}

TEST_F(EditorTest, ASecondUnitWaitsForItsFactorInItsOwnRow)
{
    UnitDatabaseEditor& form = Open();
    Answer("m");
    form.AddUnitButton()->click();
    Answer("cm");
    // Messages shown after ExpectMessages are collected in dialogs.messages. Add stays disabled
    // until the new unit's factor is entered.
    dialogs.ExpectMessages(); // please enter a factor
    form.AddUnitButton()->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Please enter now a conversion factor (not equal to 1) in the row of the newly added unit.");
    EXPECT_FALSE(form.AddUnitButton()->isEnabled());
    // Units are sorted by name, so cm takes row 1 and m moves to row 2; NewUnitIndex is the row
    // still waiting for its factor.
    EXPECT_EQ(Cell(1, 0), "1 cm ="); // sorted: cm before m
    EXPECT_EQ(form.NewUnitIndex(), 1);

    dialogs.ExpectMessages(); // the wrong row
    // A click in another unit's row is refused with an Error message. Only the two name dialogs
    // have opened.
    form.GridClick(2, 1);
    EXPECT_EQ(dialogs.messages.back().title, "Error");
    EXPECT_TRUE(dialogs.modalTitles.size() == 2u); // no factor dialog

    // Cell (1, 1) is cm to itself and keeps its 1 whatever is typed.
    Answer("5");             // typed into cm's own column: completes nothing
    form.GridClick(1, 1);
    EXPECT_EQ(Cell(1, 1), "1");
    EXPECT_EQ(Cell(1, 2), "");

    // Entering 0,01 in cm's row under m completes the unit. The reciprocal 100 fills m's row under
    // cm, Add is enabled again, and the file holds both factors.
    Answer("0,01");          // one cm is 0.01 m
    form.GridClick(1, 2);
    EXPECT_EQ(Cell(1, 2), "1.e-002");
    EXPECT_EQ(Cell(2, 1), "100");
    EXPECT_TRUE(form.AddUnitButton()->isEnabled());
    EXPECT_EQ(FileTable().Factors[2][1], 100);
}

TEST_F(EditorTest, ACancelledAddStillSortsAndWrites)
{
    // The file holds the unit count, then each unit's quoted name and long name followed by its
    // factor to every unit, then one column width per unit. Here m comes before km.
    work.Write("Myunits.VAL", " 2 \r\n\"m\",\"\"\r\n 1 \r\n 1000 \r\n\"km\",\"\"\r\n .001 \r\n 1 \r\n 600 \r\n 600 \r\n");
    UnitDatabaseEditor& form = Open();
    // Cancel adds nothing and leaves the lists alone. The editor still sorts km before m and
    // writes the sorted table back with both units.
    Answer("x", false);
    form.AddUnitButton()->click();
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(Cell(1, 0), "1 km =");
    EXPECT_EQ(FileTable().UnitNames[1], "km");
    EXPECT_EQ(FileTable().UnitCount, 2);
}

TEST_F(EditorTest, DeletingByRowOrColumnLabelAndAResizeCancelsIt)
{
    // Three units a, b and c, where a to b and b to c are both 2.
    work.Write("Myunits.VAL", " 3 \r\n\"a\",\"\"\r\n 1 \r\n 2 \r\n 4 \r\n\"b\",\"\"\r\n .5 \r\n 1 \r\n 2 \r\n"
                              "\"c\",\"\"\r\n .25 \r\n .5 \r\n 1 \r\n 600 \r\n 600 \r\n 600 \r\n");
    UnitDatabaseEditor& form = Open();
    // DeleteUnitClick shows two messages, both answered OK, before delete mode starts. One Cancel
    // leaves it off, as the end of the test shows.
    dialogs.AnswerMessages({platform::MessageResult::Ok, platform::MessageResult::Ok});
    form.DeleteUnitClick();
    EXPECT_TRUE(form.DeleteMode());
    // Resizing leaves delete mode, so the row-label click that follows opens the edit dialog and
    // renames b.
    form.resize(form.width() - 10, form.height());
    EXPECT_FALSE(form.DeleteMode()); // the next label click edits instead
    Answer("b2");
    form.GridClick(2, 0);
    EXPECT_EQ(Cell(2, 0), "1 b2 =");
    EXPECT_EQ(FileTable().UnitNames[2], "b2");

    dialogs.AnswerMessages({platform::MessageResult::Ok, platform::MessageResult::Ok});
    form.DeleteUnitClick();
    // Column 1's label is unit a. Deleting it keeps b2 and c with their factor 2, now at indexes 1
    // and 2, and delete mode ends after one deletion.
    form.GridClick(0, 1); // the column label of a
    EXPECT_EQ(FileTable().UnitCount, 2);
    EXPECT_EQ(FileTable().Factors[1][2], 2); // b2 and c still related
    EXPECT_FALSE(form.DeleteMode());

    dialogs.AnswerMessages({platform::MessageResult::Cancel});
    form.DeleteUnitClick();
    EXPECT_FALSE(form.DeleteMode());
}

// The widest text of every column is shown whole, not cut to "…", labels included.
TEST_F(EditorTest, ColumnsFitTheirWidestText)
{
    // Two units whose factors print long. Every cell's text must fit its column once the style's
    // margins are taken off.
    UnitTable table;
    table.UnitCount = 2;
    table.UnitNames[1] = table.ColumnNames[1] = "pm";
    table.UnitNames[2] = table.ColumnNames[2] = "\xB5in";
    table.Factors[1][1] = table.Factors[2][2] = 1;
    table.Factors[1][2] = 3.93700787401575e-05;
    table.Factors[2][1] = 25400.0000000001;
    work.Write("Myunits.VAL", UnitFileText(table, ColumnWidthList{}));
    UnitDatabaseEditor& form = Open();
    const platform::FlexGrid& grid = *form.Grid();
    QFont labelFont = grid.font();
    labelFont.setBold(true);
    // Cells lose the focus-frame margin plus one pixel on each side. Labels are drawn in bold and
    // lose the header margin on each side.
    const int cellMargins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    const int labelMargins = 2 * grid.style()->pixelMetric(QStyle::PM_HeaderMargin);
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c) {
            const bool label = r == 0 || c == 0;
            const QString text = grid.TextMatrix(r, c);
            EXPECT_GE(grid.CellRect(r, c).width() - (label ? labelMargins : cellMargins),
                      QFontMetrics(label ? labelFont : grid.font()).horizontalAdvance(text))
                << text.toStdString();
        }
}

TEST_F(EditorTest, NamesTheFileCannotHoldAreRefused)
{
    UnitDatabaseEditor& form = Open();
    // The same dialog is tried twice. Confirm refuses the name with a double quote and reports it,
    // then accepts "in, US".
    dialogs.OnModal([&](QDialog& dialog) {
        auto& input = static_cast<UnitInputForm&>(dialog);
        input.TextBox()->setText("in\"");
        dialogs.ExpectMessages();
        input.Confirm(); // refused: stays open
        EXPECT_EQ(dialogs.messages.back().text, "A name must not contain a double quote (\").");
        input.TextBox()->setText("in, US");
        input.Confirm();
        return input.result();
    });
    form.AddUnitButton()->click();
    EXPECT_EQ(FileTable().UnitNames[1], "in, US"); // a comma inside quotes reads back
}

TEST_F(EditorTest, AFullTableIsRefused)
{
    // With 101 units already stored, Add shows its refusal before any input dialog opens.
    WriteFullTable();
    UnitDatabaseEditor& form = Open();
    dialogs.ExpectMessages();
    form.AddUnitButton()->click();
    EXPECT_EQ(dialogs.messages.back().text, "The table is full: a data file holds at most 101 units. Delete a unit first.");
    EXPECT_TRUE(dialogs.modalTitles.isEmpty());
}

// A file the editor cannot read whole is reported, not opened: Add and Cancel on the
// empty grid it showed once wrote " 0 " over a whole file. The file stays byte for byte.
TEST_F(EditorTest, AFileThatCannotBeReadWholeIsNotOpened)
{
    const std::string good = " 2 \r\n\"m\",\"\"\r\n 1 \r\n 1000 \r\n\"km\",\"\"\r\n .001 \r\n 1 \r\n 600 \r\n 600 \r\n";
    const auto with = [&good](const char* from, const char* to) {
        return std::string(good).replace(good.find(from), std::string_view(from).size(), to);
    };
    std::string units102 = " 102 \r\n";
    for (int i = 1; i <= 102; ++i) {
        units102 += "\"u" + std::to_string(i) + "\",\"\"\r\n";
        for (int j = 1; j <= 102; ++j)
            units102 += " 1\r\n";
    }
    struct Case { std::string bytes; const char* problem; };
    const Case cases[] = {
        {units102, "Line 1: 102 units, but a file holds at most 101"},
        {"\xEF\xBB\xBF" + good, "It begins with a Unicode byte order mark"},
        {with(" 1000 ", " 1000,5 "), "Line 4: \"1000,5\" is written with a decimal comma"},
        {with(" 1000 ", " NaN "), "Line 4: \"NaN\" is not a valid number"},
        {with(" 1000 ", " INF "), "Line 4: \"INF\" is not a valid number"},
        {good.substr(0, good.size() - 7), "It ends early, entries are missing after line 8"},
        {"", "It is empty"},
        {" 2.x \r\n", "Line 1: \"2.x\" is no number of units (0 to 101)"},
    };
    for (const Case& c : cases) {
        work.Write("Myunits.VAL", c.bytes);
        dialogs.ExpectMessages();
        // The file is read before any editor is made. A failure is reported with the file name and
        // the problem, and no editor dialog opens.
        OpenUnitDatabaseEditor(context, nullptr);
        ASSERT_FALSE(dialogs.messages.empty());
        EXPECT_TRUE(dialogs.messages.back().text.startsWith(QStringLiteral("The unit data file Myunits.VAL cannot be read:\n")
                                                            + QString::fromLatin1(c.problem)))
            << dialogs.messages.back().text.toStdString();
        EXPECT_TRUE(dialogs.modalTitles.isEmpty());
        // Whatever the failure, the bytes on disk stay as they were.
        EXPECT_EQ(work.Read("Myunits.VAL"), c.bytes);
    }

    // A FIFO in the file's place is refused at once instead of blocking for good.
    std::filesystem::remove(work.Path() / "Myunits.VAL");
    ASSERT_EQ(::mkfifo((work.Path() / "Myunits.VAL").c_str(), 0600), 0);
    dialogs.ExpectMessages();
    OpenUnitDatabaseEditor(context, nullptr);
    EXPECT_TRUE(dialogs.messages.back().text.contains("It is not a regular file"));
    EXPECT_TRUE(dialogs.modalTitles.isEmpty());
    // The pipe is still a pipe afterwards, so opening neither replaced nor removed it.
    EXPECT_TRUE(std::filesystem::is_fifo(work.Path() / "Myunits.VAL"));
}

// Two copies of the program edit one file: the second save does not undo the first;
// its editor says so and shows the file as it is, and the next change keeps both.
TEST_F(EditorTest, TwoCopiesEditingOneFileLoseNothing)
{
    // A second context on the same folder acts as another running copy. Both editors are shown
    // before either writes.
    ConverterContext otherCopy(work.Path(), work.Path());
    otherCopy.language = Language::English;
    otherCopy.category = "Myunits";
    UnitDatabaseEditor& mine = Open();
    UnitDatabaseEditor theirs(otherCopy);
    theirs.show();

    // Mine writes a1 first, while theirs still holds the empty table it opened with.
    Answer("a1");
    mine.AddUnitButton()->click();
    Answer("b1");
    dialogs.ExpectMessages();
    // Theirs finds the file changed since it read it. It warns, writes nothing and reloads, so the
    // file keeps only a1 and theirs now shows it.
    theirs.AddUnitButton()->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "Warning");
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("The file Myunits.VAL was changed by another program"));
    EXPECT_EQ(FileTable().UnitCount, 1);
    EXPECT_EQ(FileTable().UnitNames[1], "a1");
    EXPECT_EQ(theirs.Grid()->TextMatrix(1, 0), "1 a1 =");

    // Tried again, b1 is now a second unit, so the factor request follows and the file ends with
    // both names.
    Answer("b1");
    dialogs.ExpectMessages(); // now a factor is asked for
    theirs.AddUnitButton()->click();
    const UnitTable file = FileTable();
    ASSERT_EQ(file.UnitCount, 2);
    EXPECT_EQ(file.UnitNames[1], "a1");
    EXPECT_EQ(file.UnitNames[2], "b1");
}

// 4.9E-324 is a double, but its reciprocal is not: stored, it would empty its row and
// column. Such factors are refused where they are typed.
TEST_F(EditorTest, FactorsWhoseReciprocalIsNoNumberAreRefused)
{
    // 4.9E-324 and 1E-310 are subnormal doubles whose reciprocals overflow, and 1E400 and -1E309
    // do not fit a double at all. Return confirms each one, and each must be refused.
    for (const char* text : {"4.9E-324", "4,9E-324", "1E-310", "1E400", "-1E309"}) {
        UnitInputForm input(context, UnitInputJob::Factor, 0, QString::fromLatin1(text));
        input.show();
        dialogs.ExpectMessages();
        QTest::keyClick(input.TextBox(), Qt::Key_Return);
        ASSERT_FALSE(dialogs.messages.empty()) << text;
        EXPECT_TRUE(dialogs.messages.back().text.startsWith("This factor is too large or too small")) << text;
        EXPECT_NE(input.result(), QDialog::Accepted) << text;
        dialogs.messages.clear();
    }
    // 1E-300 has the finite reciprocal 1E300, and a decimal comma is accepted.
    for (const char* text : {"1E-300", "2,54", "abc"}) {
        UnitInputForm input(context, UnitInputJob::Factor, 0, QString::fromLatin1(text));
        input.show();
        QTest::keyClick(input.TextBox(), Qt::Key_Return);
        EXPECT_EQ(input.result(), QDialog::Accepted) << text;
    }
}

// Names stop where the file would refuse them when it is read again.
TEST_F(EditorTest, NamesStopAtTheLengthTheFileTakes)
{
    // Forty characters typed as the name and ninety as the long name are cut at the lengths the
    // file reader takes.
    UnitInputForm input(context, UnitInputJob::EditFromRow, 0, {});
    input.show();
    QTest::keyClicks(input.TextBox(), QString(40, QLatin1Char('n')));
    QTest::keyClicks(input.LongNameBox(), QString(90, QLatin1Char('l')));
    EXPECT_EQ(input.InputText().size(), static_cast<int>(kMaxUnitNameLength));
    EXPECT_EQ(input.LongNameBox()->text().size(), static_cast<int>(kMaxLongNameLength));
    // The factor field has no such limit, so all 40 digits stay.
    UnitInputForm factor(context, UnitInputJob::Factor, 0, {});
    QTest::keyClicks(factor.TextBox(), QString(40, QLatin1Char('1')));
    EXPECT_EQ(factor.InputText().size(), 40);
}

// Scrolled to the far corner of the largest table, the unit names are still there and
// still take the clicks that edit a unit; the corner does nothing.
TEST_F(EditorTest, UnitNamesStayInViewAndTakeClicksAtTheFarCorner)
{
    WriteFullTable();
    UnitDatabaseEditor& form = Open();
    platform::FlexGrid* grid = form.Grid();
    // With both scroll bars at their ends, the last row and column are in view. The label row and
    // column stay level with the corner.
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    ASSERT_GT(grid->horizontalScrollBar()->maximum(), 0);
    EXPECT_TRUE(grid->rect().contains(grid->CellRect(0, kMaxUnits))) << "the last column's name";
    EXPECT_TRUE(grid->rect().contains(grid->CellRect(kMaxUnits, 0))) << "the last row's name";
    EXPECT_EQ(grid->CellRect(kMaxUnits, 0).left(), grid->CellRect(0, 0).left());
    EXPECT_EQ(grid->CellRect(0, kMaxUnits).top(), grid->CellRect(0, 0).top());

    struct Case { int row, col; const char* title; const char* text; };
    // Cell (100, 101) shows 101 because every factor in column j is j.
    const Case cases[] = {
        {kMaxUnits, 0, "Edit unit", "u1101"},     // a row label
        {0, kMaxUnits - 1, "Edit unit", "u1100"}, // a column label
        {kMaxUnits - 1, kMaxUnits, "Factor input", "101"},
        {0, 0, nullptr, nullptr},                 // the corner
    };
    for (const Case& c : cases) {
        dialogs.modalTitles.clear();
        QString shown;
        // A handler is queued only where a dialog is expected, so the corner click leaves no
        // handler behind for later cases.
        if (c.title)
            dialogs.OnModal([&shown](QDialog& dialog) {
                shown = static_cast<UnitInputForm&>(dialog).InputText();
                return int(QDialog::Rejected);
            });
        Click(c.row, c.col);
        EXPECT_EQ(dialogs.modalTitles, c.title ? QStringList{c.title} : QStringList{}) << c.row << ", " << c.col;
        EXPECT_EQ(shown, QString::fromLatin1(c.text ? c.text : "")) << c.row << ", " << c.col;
    }
}

// The buttons take the focus when clicked; what was selected in the name is replaced
// all the same, and with nothing selected the character goes to the end.
TEST_F(EditorTest, CharacterButtonsReplaceTheSelectionWhenClicked)
{
    // The dialog is made active so that the name box can hold focus while the buttons are clicked.
    UnitInputForm input(context, UnitInputJob::NewUnit, 0, {});
    input.show();
    QApplication::setActiveWindow(&input);
    struct Case { const char* text; int start, length; QPushButton* button; const char* result; };
    // Each case gives the text, the selection start and length, the button and the result. With no
    // selection the character is appended, even with the caret at the start.
    const Case cases[] = {
        {"kg", 1, 1, input.Hoch2Button(), "k²"},
        {"kg", 0, 0, input.Hoch2Button(), "kg²"}, // the caret at the start
        {"cm", 0, 2, input.Hoch3Button(), "³"},
        {"mm", 0, 1, input.MicroButton(), "µm"},
        {"m", 1, 0, input.Hoch3Button(), "m³"},
    };
    for (const Case& c : cases) {
        input.TextBox()->setFocus();
        input.TextBox()->setText(QString::fromUtf8(c.text));
        input.TextBox()->setCursorPosition(c.start);
        if (c.length > 0)
            input.TextBox()->setSelection(c.start, c.length);
        ASSERT_TRUE(input.TextBox()->hasFocus());
        // The click moves focus to the button. The form must still act on the name box's selection
        // and then hand focus back with the caret at the end.
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ(input.InputText(), QString::fromUtf8(c.result)) << c.text;
        EXPECT_TRUE(input.TextBox()->hasFocus()); // back in the field, the caret at the end
        EXPECT_EQ(input.TextBox()->cursorPosition(), input.InputText().size());
    }
}

TEST_F(EditorTest, UnitInputTakesTheCalculatorAndTheClipboard)
{
    // The factor dialog hands its text "1,5" to the calculator, which shows it with a point.
    UnitInputForm factor(context, UnitInputJob::Factor, 0, QStringLiteral("1,5"));
    dialogs.OnModal([](QDialog& dialog) {
        auto& calculator = static_cast<Calculator&>(dialog);
        EXPECT_EQ(calculator.Readout(), "1.5");
        // The typed keys give 1.5 × 2 = 3. TakeOver closes the calculator and puts 3 into the
        // factor field.
        QTest::keyClicks(&calculator, "*2=");
        calculator.Press(CalcButton::TakeOver);
        return calculator.result();
    });
    factor.OpenCalculator();
    EXPECT_EQ(factor.InputText(), "3");
    platform::SetClipboardText("2.54");
    // FromClipboard replaces the field's text with the clipboard's.
    factor.FromClipboard();
    EXPECT_EQ(factor.InputText(), "2.54");
}

TEST_F(EditorTest, CalculatorKeysHelpAndDivision)
{
    Calculator calculator(context, {});
    calculator.show();
    // The keys go to the Digit7 button widget and still enter 7/0.
    QTest::keyClicks(calculator.Button(CalcButton::Digit7), "7/0");
    dialogs.ExpectMessages();
    // "=" refuses the division by zero with a message titled Calculator and keeps 7 on show.
    QTest::keyClick(&calculator, Qt::Key_Equal);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "Calculator");
    EXPECT_EQ(calculator.Readout(), "7");
    QApplication::setActiveWindow(&calculator);
    // F1 asks for help topic 32 once the calculator is the active window.
    QTest::keyClick(&calculator, Qt::Key_F1);
    ASSERT_EQ(dialogs.helpRequests.size(), 1u);
    EXPECT_EQ(dialogs.helpRequests[0].topic, 32);
    calculator.Press(CalcButton::Copy);
    EXPECT_EQ(platform::ClipboardText(), "7");
    // Escape rejects the dialog, so nothing is taken over.
    QTest::keyClick(&calculator, Qt::Key_Escape);
    EXPECT_EQ(calculator.result(), QDialog::Rejected);
    EXPECT_TRUE(calculator.TakenOver().isEmpty());
}

// A factor the others contradict is marked with what it should be, until it is mended.
TEST_F(EditorTest, AFactorThatDisagreesIsMarkedUntilMended)
{
    UnitTable table;
    table.UnitCount = 3;
    const char* names[] = {"", "cm", "m", "mm"};
    // Row i holds unit i's factors. 1 m = 100 cm and 1 cm = 10 mm imply 1000 mm, so the stored
    // 1001 in m's row under mm is the only cell marked.
    const double factors[4][4] = {{}, {0, 1, 0.01, 10}, {0, 100, 1, 1001}, {0, 0.1, 0.001, 1}};
    ColumnWidthList widths{};
    for (int i = 1; i <= 3; ++i) {
        table.UnitNames[i] = table.ColumnNames[i] = names[i];
        for (int j = 1; j <= 3; ++j)
            table.Factors[i][j] = factors[i][j];
        widths[i] = 600;
    }
    work.Write("Myunits.VAL", UnitFileText(table, widths));
    UnitDatabaseEditor& form = Open();
    const auto marked = [&form] {
        std::vector<std::pair<int, int>> cells;
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c)
                if (form.Grid()->IsMarked(r, c))
                    cells.emplace_back(r, c);
        return cells;
    };
    EXPECT_EQ(marked(), (std::vector<std::pair<int, int>>{{2, 3}}));
    EXPECT_EQ(form.Grid()->MarkNote(2, 3), "1 m = 1001 mm, expected 1000 mm");
    // The model has no label row or column, so grid cell (2, 3) is model index (1, 2). Its tooltip
    // carries the note and its background the mark colour.
    const QModelIndex cell = form.Grid()->model()->index(1, 2);
    EXPECT_EQ(cell.data(Qt::ToolTipRole).toString(), "1 m = 1001 mm, expected 1000 mm");
    EXPECT_EQ(cell.data(Qt::BackgroundRole).value<QColor>(), platform::FlexGrid::MarkBackground());

    // Entering the expected 1000 in that cell clears the mark, and the same index loses its
    // tooltip.
    Answer("1000");
    Click(2, 3);
    EXPECT_EQ(Cell(2, 3), "1000");
    EXPECT_TRUE(marked().empty());
    EXPECT_FALSE(cell.data(Qt::ToolTipRole).isValid());
}

// The standard files agree with themselves: no cell of theirs is marked.
TEST_F(EditorTest, TheStandardFilesShowNoMark)
{
    // Each standard .VAL file is copied in and opened under its own category name, and each of its
    // factor cells must be unmarked.
    for (const auto& entry : std::filesystem::directory_iterator(CONVERT_DATA_DIR)) {
        if (entry.path().extension() != ".VAL")
            continue;
        std::filesystem::copy_file(entry.path(), work.Path() / entry.path().filename());
        context.category = entry.path().stem().string();
        // Each time round, Open replaces the editor of the previous file.
        UnitDatabaseEditor& form = Open();
        ASSERT_GT(form.Grid()->Rows(), 2) << context.category;
        for (int r = 1; r < form.Grid()->Rows(); ++r)
            for (int c = 1; c < form.Grid()->Cols(); ++c)
                EXPECT_FALSE(form.Grid()->IsMarked(r, c)) << context.category << " " << r << "," << c;
    }
}
