// The trend graph, the set temperature window and the options window, driven as a user would.
#include "tests/atomara/main_window_fixture.h"

#include "atomara/core/element_category.h"
#include "atomara/tools/frm_element_info.h"
#include "atomara/tools/frm_graph.h"
#include "atomara/tools/frm_options.h"
#include "atomara/tools/frm_set_temperature.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QMouseEvent>

using namespace atomara;

namespace {

// Shortcuts to the graph, set temperature and options windows held by the fixture's windows
// object. Every test here calls Start() before any of them is used.
class ToolWindows2Test : public testsupport::MainWindowFixture {
protected:
    TfrmGraph& Graph() { return *windows->frmGraph; }
    TfrmSetTemperature& Temperature() { return *windows->frmSetTemperature; }
    TfrmOptions& Options() { return *windows->frmOptions; }

    // Opens the graph through its command and lets the pending paint run, so the first plot is
    // drawn before a test reads PlotCount or the bitmap.
    void ShowGraph()
    {
        Trigger(Commands().Action(Command::Graph));
        Painted();
    }
    // The graph draws when it paints next.
    static void Painted() { QCoreApplication::processEvents(); }
};

} // namespace

// PlotCount counts draws of the graph's picture into its bitmap. Events that leave the picture
// alone must not raise it, while a new property, the symbol toggle and a resize must.
TEST_F(ToolWindows2Test, GraphRedrawsOnlyWhenItsPictureChanges)
{
    Start();
    ShowGraph();
    ASSERT_TRUE(Graph().isVisible());
    EXPECT_EQ(Graph().StatusText(0), "Atomic Radius"); // the saved default, property 0
    // Taken after the first paint, because showing the window may draw more than once. Later
    // counts are measured from this value.
    const int drawn = Graph().PlotCount();
    EXPECT_GE(drawn, 1);
    // The bitmap is kept at the plot area's size, here and again after the resize below.
    EXPECT_EQ(Graph().Bitmap().size(), Graph().PlotArea()->size());

    // Covering, repainting, the slider and the selection draw nothing new.
    Graph().PlotArea()->repaint();
    Main().TempSlider()->setValue(500);
    Select(26);
    EXPECT_EQ(Graph().PlotCount(), drawn);

    // The popup's item checks the menu bar's too, and says its own caption.
    Trigger(Graph().PropertyAction(9, true));
    Painted();
    EXPECT_TRUE(Graph().PropertyAction(9, false)->isChecked());
    EXPECT_EQ(Graph().CheckedProperty(), 9);
    // Status field 0 shows the caption of the checked property's action as it stands.
    EXPECT_EQ(Graph().StatusText(0), "Heat of Fustion");
    EXPECT_EQ(Graph().PlotCount(), drawn + 1);
    Trigger(Graph().PropertyAction(9, false)); // already checked: nothing
    Painted();
    EXPECT_EQ(Graph().PlotCount(), drawn + 1);

    // Turning the symbol display off changes the picture, so there is exactly one more draw: drawn
    // + 2.
    Graph().ShowSymbolPosClick(false);
    Painted();
    EXPECT_EQ(Graph().PlotCount(), drawn + 2);
    // A wider window changes the plot area. Only a lower bound is checked because a resize may
    // paint more than once, and the bitmap must follow the new size.
    Graph().resize(Graph().width() + 40, Graph().height());
    Painted();
    EXPECT_GT(Graph().PlotCount(), drawn + 2);
    EXPECT_EQ(Graph().Bitmap().size(), Graph().PlotArea()->size());
}

// Hovering a point names its element in status field 1, and a double click selects the element and
// opens the information window. Hovering an empty spot clears the text.
TEST_F(ToolWindows2Test, GraphHoverAndDoubleClickOpenTheInformation)
{
    Start();
    ShowGraph();
    // The plot's points carry each element's pixel position in the plot area. Iron's point is
    // therefore found by element number 26, not by fixed coordinates that would shift with the
    // window size.
    const GraphPlot& plot = Graph().Plot();
    const GraphPoint iron = *std::find_if(plot.points.begin(), plot.points.end(),
                                          [](const GraphPoint& p) { return p.element == 26; });
    // The mouse goes to the window on top where it is: the graph covers the table.
    Main().hide();
    // Moving one pixel aside first makes the second move a real change of position onto iron's
    // point.
    QTest::mouseMove(Graph().PlotArea(), QPoint(iron.x + 1, iron.y));
    QTest::mouseMove(Graph().PlotArea(), QPoint(iron.x, iron.y));
    // Lets the hover handling run before the hovered element and the status text are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(Graph().HoverElement(), 26);
    EXPECT_EQ(Graph().StatusText(1), "26: Iron, Fe, 1.4"); // the display field as it stands
    // The double click must select 26 in the session, show the information window and check its
    // menu command, just as the menu would.
    QTest::mouseDClick(Graph().PlotArea(), Qt::LeftButton, {}, QPoint(iron.x, iron.y));
    QCoreApplication::processEvents();
    EXPECT_EQ(Session().SelectedElement(), 26);
    EXPECT_TRUE(windows->frmElementInfo->isVisible());
    EXPECT_TRUE(Commands().Action(Command::ElementInfoMenu)->isChecked());

    QTest::mouseMove(Graph().PlotArea(), QPoint(1, iron.y)); // left of the plot
    // Off the points the text is cleared, but HoverElement keeps 26, the last element hovered.
    EXPECT_EQ(Graph().StatusText(1), "");
    EXPECT_EQ(Graph().HoverElement(), 26);
}

// Without saved settings the graph opens at its default place. It is not at the origin, its top
// left corner lies in the primary screen's available area, and its minimum width is at least 287
// pixels.
TEST_F(ToolWindows2Test, GraphOpensWhereItsDefaultsPutIt)
{
    Start();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_NE(Graph().pos(), QPoint(0, 0));
    EXPECT_TRUE(screen.contains(Graph().geometry().topLeft()));
    EXPECT_GE(Graph().minimumWidth(), 287);
}

TEST_F(ToolWindows2Test, SetTemperatureTakesKelvinCelsiusAndFahrenheit)
{
    Start();
    // Each case gives a page, the text typed there, and the slider position and Kelvin temperature
    // expected after OK. 25 °C and 77 °F both give 298.15 K, slider 298. 1234.567 K is kept to two
    // decimals as 1234.57, and the slider rounds it to 1235. 300.5 and 301.5 round to the even
    // values 300 and 302. -300 °C is -26.85 K and is held at 0.
    struct Case { int page; const char* text; int slider; float kelvin; };
    const Case cases[] = {
        {TfrmSetTemperature::tabCelsius, "25", 298, 298.15f},
        {TfrmSetTemperature::tabFahrenheit, "77", 298, 298.15f},
        {TfrmSetTemperature::tabKelvin, "1234.567", 1235, 1234.57f},
        {TfrmSetTemperature::tabKelvin, "300.5", 300, 300.5f},
        {TfrmSetTemperature::tabKelvin, "301.5", 302, 301.5f},
        {TfrmSetTemperature::tabCelsius, "-300", 0, 0.0f},
    };
    for (const auto& c : cases) {
        // Opens the dialog through its command and runs the lambda against it. Each case starts
        // from a fresh opening.
        WithOpen<TfrmSetTemperature>(Command::SetTemperature, [&](TfrmSetTemperature& window) {
            window.SetActivePage(c.page);
            window.Edit(c.page)->setText(c.text);
            window.OKButton()->click();
        });
        // The slider shows the whole-degree Kelvin value and the session holds the exact one. The
        // typed text labels any failure.
        EXPECT_EQ(Main().TempSlider()->value(), c.slider) << c.text;
        EXPECT_FLOAT_EQ(Session().Temperature(), c.kelvin) << c.text;
    }
    // After the last case the temperature is held at 0 K, and the status field gives it in all
    // three scales: 0 - 273.15 = -273.15 °C and 0 × 9/5 - 459.67 = -459.67 °F.
    EXPECT_EQ(Main().StatusText(1), QString::fromUtf8("0.00 K, -273.15°C, -459.67°F"));
}

TEST_F(ToolWindows2Test, SetTemperaturePagesCarryTheEntryAndCancelChangesNothing)
{
    Start();
    // Switching pages converts a valid entry into the new page's edit with two decimals. 6000 K is
    // 6000 - 273.15 = 5726.85 °C and 6000 × 9/5 - 459.67 = 10340.33 °F. An unreadable entry is
    // replaced by the session's current 298.15 K, shown as 77.00 °F.
    WithOpen<TfrmSetTemperature>(Command::SetTemperature, [&](TfrmSetTemperature& window) {
        window.SetActivePage(TfrmSetTemperature::tabKelvin);
        window.Edit(0)->setText("6000");
        window.SetActivePage(TfrmSetTemperature::tabCelsius);
        EXPECT_EQ(window.Edit(1)->text(), "5726.85");
        EXPECT_EQ(window.Edit(2)->text(), "10340.33");
        window.Edit(1)->setText("abc");
        window.SetActivePage(TfrmSetTemperature::tabFahrenheit); // the current temperature instead
        EXPECT_EQ(window.Edit(0)->text(), "298.15");
        EXPECT_EQ(window.Edit(2)->text(), "77.00");
        // Cancelling applies nothing, so the session and slider keep 298.15 K and 298. The page
        // last shown is still remembered for the next opening.
        window.reject();
    });
    EXPECT_FLOAT_EQ(Session().Temperature(), 298.15f);
    EXPECT_EQ(Main().TempSlider()->value(), 298);
    EXPECT_EQ(Temperature().ActivePage(), TfrmSetTemperature::tabFahrenheit);
}

// The keys the help gives: every page that comes up, by its key or its tab, holds the
// temperature whole and selected, so that typing replaces it.
TEST_F(ToolWindows2Test, SetTemperatureKeysTypeOverTheWholeEntry)
{
    Start();
    // Alt with a page's letter brings that page up with its edit focused and its whole text
    // selected. The typed characters therefore replace the entry instead of being added to it.
    const auto typeOver = [](TfrmSetTemperature& window, Qt::Key page, const char* typed) {
        QTest::keyClick(&window, page, Qt::AltModifier);
        QTest::keyClicks(QApplication::focusWidget(), typed);
    };
    WithOpen<TfrmSetTemperature>(Command::SetTemperature, [&](TfrmSetTemperature& window) {
        // 298.15 K shown on the Celsius page is 25.00, fully selected.
        QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
        EXPECT_EQ(window.ActivePage(), TfrmSetTemperature::tabCelsius);
        EXPECT_EQ(QApplication::focusWidget(), window.Edit(TfrmSetTemperature::tabCelsius));
        EXPECT_EQ(window.Edit(TfrmSetTemperature::tabCelsius)->selectedText(), "25.00");
        // Escape closes without applying, so the temperature stays 298.15 K.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    WithOpen<TfrmSetTemperature>(Command::SetTemperature, [&](TfrmSetTemperature& window) {
        // The Kelvin page's 298.15 is replaced by 300, and Return applies it as 300 K.
        typeOver(window, Qt::Key_K, "300");
        EXPECT_EQ(window.Edit(TfrmSetTemperature::tabKelvin)->text(), "300");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_FLOAT_EQ(Session().Temperature(), 300.0f);

    WithOpen<TfrmSetTemperature>(Command::SetTemperature, [&](TfrmSetTemperature& window) {
        // The key of the page already up carries its entry across too, limited.
        QTest::keyClicks(QApplication::focusWidget(), "7000");
        QTest::keyClick(&window, Qt::Key_K, Qt::AltModifier);
        EXPECT_EQ(window.Edit(TfrmSetTemperature::tabCelsius)->text(), "5726.85");
        EXPECT_EQ(window.Edit(TfrmSetTemperature::tabKelvin)->selectedText(), "6000.00");
        // A click on a tab brings its page up the same way.
        QTabBar* tabs = window.findChild<QTabBar*>();
        // Clicks the centre of the Fahrenheit tab's rectangle. 6000 K appears there as 10340.33,
        // selected.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(TfrmSetTemperature::tabFahrenheit).center());
        EXPECT_EQ(window.Edit(TfrmSetTemperature::tabFahrenheit)->selectedText(), "10340.33");
        // 100 °C typed over the Celsius page applies as 100 + 273.15 = 373.15 K.
        typeOver(window, Qt::Key_C, "100");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_FLOAT_EQ(Session().Temperature(), 373.15f);
}

// Choosing green for the nonmetals legend must recolour the numbers of exactly the nonmetal tiles
// and nothing else. Background choice 0 must leave the table colour at clBtnFace.
TEST_F(ToolWindows2Test, OptionsRecolourExactlyWhatTheyChoose)
{
    Start();
    // Index 0 is left unused so the array can be indexed directly by element numbers 1 to
    // kClassicElementCount.
    std::array<platform::TColor, kClassicElementCount + 1> before{};
    for (int n = 1; n <= kClassicElementCount; ++n)
        before[static_cast<std::size_t>(n)] = Tile(n)->NumberColor();
    WithOpen<TfrmOptions>(Command::Options, [&](TfrmOptions& options) {
        // The fixture's dialogs object answers the next colour dialog with (0, 200, 0).
        dialogs.AnswerColor(QColor(0, 200, 0));
        options.ColorButtonClick(Legend::Nonmetals);
        options.BackColorClick(0);
        options.OKClick();
    });
    int recoloured = 0;
    for (int n = 1; n <= kClassicElementCount; ++n) {
        const bool nonmetal = CategoryOf(n) == ElementCategory::Nonmetal;
        recoloured += Tile(n)->NumberColor() != before[static_cast<std::size_t>(n)];
        // A tile's number is green exactly when CategoryOf gives Nonmetal. The element number
        // labels any failure.
        EXPECT_EQ(Tile(n)->NumberColor() == platform::MakeRgb(0, 200, 0), nonmetal) << n;
    }
    // Seventeen changed tiles, together with green falling exactly on the nonmetals, means no
    // other tile changed colour.
    EXPECT_EQ(recoloured, 17);
    EXPECT_EQ(Session().TableLegendColors()[static_cast<std::size_t>(Legend::Nonmetals)], platform::MakeRgb(0, 200, 0));
    EXPECT_EQ(Session().TableColor(), platform::clBtnFace);
}

// Picking an information colour or a graph colour must clear the matching Use default box, and OK
// applies the colour to the information rows or the graph. Cancel applies nothing, and clicking
// Use default brings back the default previews.
TEST_F(ToolWindows2Test, OptionsInformationAndGraphColours)
{
    Start();
    ShowGraph();
    const int drawn = Graph().PlotCount();
    WithOpen<TfrmOptions>(Command::Options, [&](TfrmOptions& options) {
        EXPECT_TRUE(options.UseDefault()->isChecked());
        dialogs.AnswerColor(QColor(255, 0, 255));
        // A click on the Value1 sample opens the colour dialog, which is answered here with
        // magenta.
        QTest::mouseClick(options.InfoPart(InfoColor::Value1), Qt::LeftButton);
        EXPECT_FALSE(options.UseDefault()->isChecked()); // a choice clears the box
        dialogs.AnswerColor(QColor(0, 0, 0));
        options.GraphClick(GraphColor::Axis);
        EXPECT_FALSE(options.UseDefaultGraph()->isChecked());
        options.OKClick();
    });
    Painted();
    EXPECT_FALSE(Session().ElementInfoDefaultColours());
    // Value1 colours rows 0 and 2 and leaves row 1, whose value stays black.
    EXPECT_EQ(windows->frmElementInfo->RowValue(0)->palette().color(QPalette::Text), QColor(255, 0, 255));
    EXPECT_EQ(windows->frmElementInfo->RowValue(2)->palette().color(QPalette::Text), QColor(255, 0, 255));
    EXPECT_EQ(windows->frmElementInfo->RowValue(1)->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(Session().TrendGraphColors()[static_cast<std::size_t>(GraphColor::Axis)], platform::clBlack);
    EXPECT_EQ(Graph().PlotCount(), drawn + 1); // redrawn at once, being visible

    // Cancel, then reopen: the previews show the live colours, not what was chosen.
    WithOpen<TfrmOptions>(Command::Options, [&](TfrmOptions& options) {
        dialogs.AnswerColor(QColor(1, 2, 3));
        options.ColorButtonClick(Legend::Metals);
        options.reject();
    });
    WithOpen<TfrmOptions>(Command::Options, [&](TfrmOptions& options) {
        // The first legend preview still shows red and Value1 shows the applied magenta. The
        // previews are read from the session, not from the cancelled choice.
        EXPECT_EQ(options.TableColors()[0], platform::clRed);
        EXPECT_EQ(options.InfoPreviewColors()[static_cast<std::size_t>(InfoColor::Value1)], platform::MakeRgb(255, 0, 255));
        // Clicking Use default puts the default previews back at once, with Property1 navy, and OK
        // stores the default flag. Iron's tile keeping red shows that the cancelled metals colour
        // never reached the table.
        options.UseDefault()->click(); // the defaults again
        EXPECT_EQ(options.InfoPreviewColors()[static_cast<std::size_t>(InfoColor::Property1)], platform::clNavy);
        options.OKClick();
    });
    EXPECT_TRUE(Session().ElementInfoDefaultColours());
    EXPECT_EQ(Tile(26)->NumberColor(), platform::clRed);
}

// Browse takes a file that loads as a picture, here a PNG. It refuses a file that does not load,
// and a name the settings cannot store, each with one message.
TEST_F(ToolWindows2Test, OptionsTakeAnyPictureAndRefuseWhatIsNone)
{
    Start();
    const auto picture = programFolder.Path() / "paper.png";
    // An 8×8 cyan image saved as PNG, so the final size check shows that this picture itself was
    // loaded.
    QPixmap png(8, 8);
    png.fill(Qt::cyan);
    ASSERT_TRUE(png.save(QString::fromStdString(picture.string())));
    // A text file under a .bmp name: the extension alone must not make it a picture.
    programFolder.Write("notes.bmp", "this is no picture");
    WithOpen<TfrmOptions>(Command::Options, [&](TfrmOptions& options) {
        dialogs.AnswerOpenFile(QString::fromStdString((programFolder.Path() / "notes.bmp").string()));
        // Arms the message capture before each Browse that must end in a message. Messages
        // accumulate, hence the sizes 1 and then 2.
        dialogs.ExpectMessages();
        options.BrowseClick();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, "Bitmap image is not valid");
        // A trailing space gives a name the settings cannot keep, so this Browse is refused with
        // the second message.
        dialogs.AnswerOpenFile(QString::fromStdString(picture.string()) + " "); // a name settings cannot keep
        dialogs.ExpectMessages();
        options.BrowseClick();
        ASSERT_EQ(dialogs.messages.size(), 2u);
        EXPECT_TRUE(dialogs.messages[1].text.startsWith("The settings cannot keep this picture's name"));
        dialogs.AnswerOpenFile(QString::fromStdString(picture.string()));
        options.BrowseClick();
        options.OKClick();
    });
    EXPECT_EQ(Session().WallpaperPath(), picture);
    EXPECT_EQ(Session().Wallpaper().size(), QSize(8, 8));
}

// A separate options window is built on the test's stack from the session and main window.
// StartupFlag, set before show, disables the information and graph tabs.
TEST_F(ToolWindows2Test, TheStartUpCopyKeepsToItsMainPage)
{
    Start();
    TfrmOptions startup(Session(), Main());
    startup.StartupFlag = true;
    startup.show();
    EXPECT_FALSE(startup.Pages()->isTabEnabled(TfrmOptions::TabInfo));
    EXPECT_FALSE(startup.Pages()->isTabEnabled(TfrmOptions::TabGraph));
    startup.OKClick(); // applies the main page only
    EXPECT_EQ(Session().TableColor(), platform::clSilver);
}
