// The element information window and the find element window, driven as a user would.
#include "tests/atomara/main_window_fixture.h"

#include "atomara/tools/frm_element_info.h"
#include "atomara/tools/frm_find_element.h"
#include "atomara/tools/frm_options.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/text.h"

#include <QComboBox>
#include <QImage>
#include <QTabWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace atomara;

namespace {

// Adds a shortcut to the information window and a reader for the WindowText colour of a label-like
// widget. Selected gives the text of a list's current item, or an empty string when no item is
// current, so a comparison fails instead of dereferencing null.
class ToolWindowsTest : public testsupport::MainWindowFixture {
protected:
    TfrmElementInfo& Info() { return *windows->frmElementInfo; }
    QColor TextColor(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

    QString Selected(const QListWidget* list) { return list->currentItem() ? list->currentItem()->text() : QString(); }
};

} // namespace

// The window opens on the selected element, which is hydrogen at start, and shows each value with
// its unit. It follows later selections and naming changes whether it is visible or not.
TEST_F(ToolWindowsTest, InformationFollowsTheSelectionWithUnitsAndCaptions)
{
    Start();
    Trigger(Commands().Action(Command::ElementInfoMenu));
    ASSERT_TRUE(Info().isVisible());
    EXPECT_EQ(Info().windowTitle(), "Hydrogen - Element Information");
    EXPECT_EQ(Info().SymbolLabel()->text(), "H");
    EXPECT_EQ(Info().NumberLabel()->text(), "1");
    EXPECT_EQ(Info().RowCaption(0)->text(), "Atomic Weight:");
    // Values carry their units after a space. Hydrogen's row 4 is a note and is shown without one,
    // while iron's row 4 below gets g/cm³.
    EXPECT_EQ(Info().RowText(0), "1.008 g/mol");
    EXPECT_EQ(Info().RowText(4), "0.08988 g/L (Gas 273K)"); // a note: no unit
    EXPECT_TRUE(Info().RowValue(0)->isReadOnly());

    Select(26);
    EXPECT_EQ(Info().windowTitle(), "Iron - Element Information");
    EXPECT_EQ(Info().RowText(2), "3134 K");
    EXPECT_EQ(Info().RowText(4), QString::fromUtf8("7.874 g/cm³"));
    EXPECT_EQ(Info().RowText(7), "Cubic, body centered");
    EXPECT_EQ(Info().RowText(18), "No");

    // Copy puts a header line and one line per row on the clipboard, joined by CRLF: 1 + 19 = 20
    // lines. Each row line holds the caption and then the value, and the last line is row 18.
    Info().CopyButton()->click();
    const QStringList lines = platform::ClipboardText().split("\r\n");
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines[0], "26 - Fe - Iron");
    EXPECT_EQ(lines[1], "Atomic Weight: 55.845 g/mol");
    EXPECT_EQ(lines[19], "Synthetic: No");

    // Help asks for topic 3, and the fixture's dialogs object records each help request.
    Info().HelpButton()->click();
    ASSERT_EQ(dialogs.helpRequests.size(), 1u);
    EXPECT_EQ(dialogs.helpRequests[0].topic, 3);

    // processEvents lets the close finish before visibility and the menu check are read. Hiding
    // the window must uncheck its menu command.
    Info().CloseButton()->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Info().isVisible());
    EXPECT_FALSE(Commands().Action(Command::ElementInfoMenu)->isChecked());

    // A naming scheme change reaches it while hidden.
    Select(104);
    // Under this naming scheme 104 is Dubnium, and the title changes even though the window is
    // hidden.
    Trigger(Commands().Action(Command::IupacRecommended));
    EXPECT_EQ(Info().windowTitle(), "Dubnium - Element Information");
}

// With a button focused, Return or Enter presses that button and keeps the window open. From a
// value box, Enter closes the window.
TEST_F(ToolWindowsTest, EnterPressesTheFocusedButtonElseClose)
{
    Start();
    Select(26);
    Trigger(Commands().Action(Command::ElementInfoMenu));
    ASSERT_TRUE(Info().isVisible());
    // Makes the information window active so the key clicks reach its focused widgets.
    QApplication::setActiveWindow(&Info());
    // Clears the clipboard so the check below proves that Copy ran.
    platform::SetClipboardText(QString());

    Info().CopyButton()->setFocus();
    QTest::keyClick(Info().CopyButton(), Qt::Key_Return);
    EXPECT_TRUE(platform::ClipboardText().startsWith("26 - Fe - Iron"));
    EXPECT_TRUE(Info().isVisible());

    Info().HelpButton()->setFocus();
    // Keypad Enter acts like Return: one help request is recorded and the window stays up.
    QTest::keyClick(Info().HelpButton(), Qt::Key_Enter);
    EXPECT_EQ(dialogs.helpRequests.size(), 1u);
    EXPECT_TRUE(Info().isVisible());

    // From a value box Enter closes the window, as the default button does.
    Info().RowValue(0)->setFocus();
    QTest::keyClick(Info().RowValue(0), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Info().isVisible());
}

TEST_F(ToolWindowsTest, InformationColoursComeFromTheSettingsOrTheDesktop)
{
    // Written before Start so it is read at start. Property1=255 comes back as red on the odd
    // captions, rows 0 and 2. Value2=32768 comes back as (0, 128, 0) on row 1's value. Property2
    // is absent, so the even captions fall back to black.
    settingsFolder.Write("atomara.ini", "[About]\r\nRead=1\r\n[Colors]\r\nBackground=Gray\r\n"
                                        "[Element Info Window]\r\nDefaultColours=0\r\nProperty1=255\r\nValue2=32768\r\n"
                                        "Visible=1\r\nLeft=100\r\nTop=120\r\n");
    Start();
    EXPECT_TRUE(Info().isVisible()); // visible at start, as it was saved
    EXPECT_TRUE(Commands().Action(Command::ElementInfoMenu)->isChecked());
    EXPECT_EQ(Info().pos(), QPoint(100, 120));
    EXPECT_EQ(TextColor(Info().RowCaption(0)), QColor(Qt::red));   // odd captions
    EXPECT_EQ(TextColor(Info().RowCaption(2)), QColor(Qt::red));
    EXPECT_EQ(TextColor(Info().RowCaption(1)), QColor(Qt::black)); // even captions: saved as missing
    EXPECT_EQ(Info().RowValue(1)->palette().color(QPalette::Text), QColor(0, 128, 0));
    EXPECT_EQ(TextColor(Info().SymbolLabel()), QColor(Qt::black));

    // The defaults: navy and maroon captions, values in the desktop's text colour.
    auto dark = platform::ClassicSystemPalette();
    dark[static_cast<std::size_t>(platform::SystemColor::WindowText)] = platform::clWhite;
    platform::SetSystemPalette(dark);
    Session().SetElementInfoColors(true, {});
    platform::SetSystemPalette(platform::ClassicSystemPalette());
    EXPECT_EQ(TextColor(Info().RowCaption(0)), QColor(0, 0, 128));
    EXPECT_EQ(TextColor(Info().RowCaption(1)), QColor(128, 0, 0));
    EXPECT_EQ(Info().RowValue(0)->palette().color(QPalette::Text), QColor(Qt::white));
    EXPECT_EQ(TextColor(Info().NameLabel()), QColor(Qt::white));
    // Under the defaults the symbol is red whatever the desktop's text colour is.
    EXPECT_EQ(TextColor(Info().SymbolLabel()), QColor(Qt::red));
}

// Every text in a fixed colour, over the desktop's background where it is drawn, with
// a dark desktop: the table's tiles and legend, the information window, the options'
// previews.
TEST_F(ToolWindowsTest, EveryFixedTextColourReadsOnADarkDesktop)
{
    // Button face, window and window text become dark grey, near black and white before Start, so
    // every window is built under the dark desktop.
    auto dark = platform::ClassicSystemPalette();
    const auto set = [&dark](platform::SystemColor index, platform::TColor rgb) {
        dark[static_cast<std::size_t>(index)] = rgb;
    };
    set(platform::SystemColor::BtnFace, platform::MakeRgb(0x35, 0x35, 0x35));
    set(platform::SystemColor::Window, platform::MakeRgb(0x1E, 0x1E, 0x1E));
    set(platform::SystemColor::WindowText, platform::clWhite);
    platform::SetSystemPalette(dark);
    // The destructor puts the classic palette back when the test ends, including when an ASSERT
    // returns early, so later tests see the usual colours.
    struct Restore {
        ~Restore() { platform::SetSystemPalette(platform::ClassicSystemPalette()); }
    } restore;
    // The button face as an RGB value, the background every checked text is measured against.
    const platform::TColor face = platform::ColorToRGB(platform::clBtnFace);
    // Each text colour needs at least kReadableContrast against the background, and the widget's
    // text labels a failure.
    const auto expectReadable = [](const QString& what, const QColor& text, platform::TColor background) {
        EXPECT_GE(platform::ContrastRatio(platform::FromQColor(text), background), platform::kReadableContrast)
            << what.toStdString();
    };

    Start();
    ASSERT_EQ(Session().TableColor(), platform::clBtnFace);
    for (QLabel* label : Main().Legend()->findChildren<QLabel*>())
        expectReadable(label->text(), TextColor(label), face);
    // A tile's strongest pixel in its number and its symbol: the text colour itself.
    for (const int n : {1, 5, 6, 26, 35, 80, 104}) {
        TElement* tile = Tile(n);
        QImage image(tile->size(), QImage::Format_RGB32);
        image.fill(platform::ToQColor(face));
        tile->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        for (const QRect& box : {tile->NumberRect(), tile->SymbolRect()}) {
            double strongest = 1;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    strongest = std::max(strongest, platform::ContrastRatio(platform::FromQColor(image.pixelColor(x, y)), face));
            EXPECT_GE(strongest, platform::kReadableContrast) << "tile " << n;
        }
    }

    Trigger(Commands().Action(Command::ElementInfoMenu));
    ASSERT_TRUE(Info().isVisible());
    for (QLabel* label : {Info().SymbolLabel(), Info().NameLabel(), Info().NumberLabel()})
        expectReadable(label->text(), TextColor(label), face);
    // Every row of the information window is checked: the caption by its WindowText colour and the
    // value by the Text role of its edit.
    for (std::size_t r = 0; r < kInfoRowCount; ++r) {
        expectReadable(Info().RowCaption(r)->text(), TextColor(Info().RowCaption(r)), face);
        expectReadable(Info().RowText(r), Info().RowValue(r)->palette().color(QPalette::Text), face);
    }

    WithOpen<TfrmOptions>(Command::Options, [&](TfrmOptions& options) {
        for (const InfoColor part : {InfoColor::Symbol, InfoColor::ElementName, InfoColor::Number,
                                     InfoColor::Property1, InfoColor::Property2, InfoColor::Value1, InfoColor::Value2})
            expectReadable(options.InfoPart(part)->text(), TextColor(options.InfoPart(part)), face);
        // Checks every label on the main options page except the wallpaper preview, which shows a
        // picture rather than text.
        for (QLabel* label : options.Pages()->widget(TfrmOptions::TabMain)->findChildren<QLabel*>())
            if (label != options.WallpaperPreview())
                expectReadable(label->text(), TextColor(label), face);
        options.reject();
    });
}

// Typing in either edit selects a list item that starts with the text, ignoring case. A text that
// starts no item leaves the selection as it was. OK selects the item from the active page's list.
TEST_F(ToolWindowsTest, FindByNameAndSymbolAsTyped)
{
    Start();
    Select(26);
    WithOpen<TfrmFindElement>(Command::FindElement, [&](TfrmFindElement& find) {
        EXPECT_EQ(Selected(find.NameList()), "Iron - Fe"); // opens on the selected element
        EXPECT_EQ(find.NameEdit()->text(), "Iron");
        EXPECT_EQ(Selected(find.SymbolList()), "Fe - Iron");
        find.NameEdit()->setText("he");
        EXPECT_EQ(Selected(find.NameList()), "Helium - He");
        find.NameEdit()->setText("hezz"); // starts no name: the selection stays
        EXPECT_EQ(Selected(find.NameList()), "Helium - He");
        find.SymbolEdit()->setText("c");
        EXPECT_EQ(Selected(find.SymbolList()), "C - Carbon");
        // On the symbol page OK takes Carbon, element 6, even though the name list still holds
        // Helium.
        find.SetActivePage(TfrmFindElement::tabSymbol);
        find.OKButton()->click();
    });
    EXPECT_EQ(Session().SelectedElement(), 6);

    WithOpen<TfrmFindElement>(Command::FindElement, [&](TfrmFindElement& find) {
        QListWidget* names = find.NameList();
        const int row = names->row(names->findItems("Neon - Ne", Qt::MatchExactly).value(0));
        // A single click on Neon's row fills the name edit. The double click on the name page then
        // selects element 10 and closes the window.
        QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, names->visualItemRect(names->item(row)).center());
        EXPECT_EQ(find.NameEdit()->text(), "Neon");
        EXPECT_EQ(Selected(names), "Neon - Ne");
        find.SetActivePage(TfrmFindElement::tabName);
        QTest::mouseDClick(names->viewport(), Qt::LeftButton, {}, names->visualItemRect(names->item(row)).center());
    });
    EXPECT_EQ(Session().SelectedElement(), 10);
}

// Property 5, Density, lists more than 80 elements sorted from the smallest, and the lower limit
// starts at that smallest value. Refresh filters with both limits included, Reset restores only
// the limits, and an unreadable limit brings back the whole list and range.
TEST_F(ToolWindowsTest, FindByAPropertyRange)
{
    Start();
    WithOpen<TfrmFindElement>(Command::FindElement, [&](TfrmFindElement& find) {
        find.SetActivePage(TfrmFindElement::tabProperty);
        find.PropertyBox()->setCurrentIndex(5); // Density
        find.cmbPropertyChange();
        QListWidget* list = find.PropertyListBox();
        ASSERT_GT(list->count(), 80);
        EXPECT_TRUE(list->item(0)->text().startsWith("H - ")); // the smallest density first
        EXPECT_EQ(find.LowerLimit()->text(), "0.00008988");
        EXPECT_TRUE(find.PropertyBox()->isEnabled());

        // Equal limits of 7.874 keep iron alone, which shows that both ends are inclusive.
        find.LowerLimit()->setText("7.874"); // iron's, both limits included
        find.UpperLimit()->setText("7.874");
        find.butRefreshClick();
        ASSERT_EQ(list->count(), 1);
        EXPECT_EQ(list->item(0)->text(), "Fe - 7.874");

        find.butResetClick(); // the limits only; the list stays filtered
        EXPECT_EQ(list->count(), 1);
        EXPECT_EQ(find.LowerLimit()->text(), "0.00008988");

        find.LowerLimit()->setText("abc");
        find.butRefreshClick(); // silently the whole list and range again
        EXPECT_GT(list->count(), 80);
        EXPECT_EQ(find.LowerLimit()->text(), "0.00008988");

        // A lower limit above every density empties the list. OK then closes without changing the
        // selection, which stays at 1 from the start.
        find.LowerLimit()->setText("100000");
        find.butRefreshClick();
        EXPECT_EQ(list->count(), 0);
        find.OKButton()->click(); // closes and selects nothing
        EXPECT_FALSE(find.isVisible());
    });
    EXPECT_EQ(Session().SelectedElement(), 1);
}

// The first opening is centred horizontally on the main window's frame. The active page and the
// position are saved with the settings and used on the next start.
TEST_F(ToolWindowsTest, FindOpensCentredFirstThenWhereItWas)
{
    Start();
    const QRect main = Main().frameGeometry();
    WithOpen<TfrmFindElement>(Command::FindElement, [&](TfrmFindElement& find) {
        // Main frame left plus half its width, minus half the dialog's width, all in integer
        // division.
        EXPECT_EQ(find.x(), main.x() + main.width() / 2 - find.width() / 2);
        QTest::keyClick(&find, Qt::Key_P, Qt::AltModifier);
        EXPECT_EQ(find.ActivePage(), TfrmFindElement::tabProperty);
        QTest::keyClick(&find, Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(find.ActivePage(), TfrmFindElement::tabSymbol);
        find.move(40, 50);
        find.reject();
    });
    // Saves the settings now, then destroys the windows and starts again. The second opening
    // therefore reads the saved tabSymbol page and position (40, 50).
    Trigger(Commands().Action(Command::SaveConfigNow));
    windows.reset();
    Start();
    WithOpen<TfrmFindElement>(Command::FindElement, [&](TfrmFindElement& find) {
        EXPECT_EQ(find.ActivePage(), TfrmFindElement::tabSymbol);
        EXPECT_EQ(find.pos(), QPoint(40, 50));
    });
}
