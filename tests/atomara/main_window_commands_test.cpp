// Selection, keys, popup menu, commands, slider and trends of the main window.
#include "tests/atomara/main_window_fixture.h"

#include "atomara/tools/frm_element_info.h"
#include "atomara/tools/frm_set_temperature.h"
#include "platform/gui/hints.h"
#include "platform/gui/paint_box.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <optional>

using namespace atomara;

namespace {

// Adds keyboard and mouse-move helpers to the shared main window fixture; each test calls Start()
// first, because Main(), Session(), Tile() and Commands() all dereference the windows that Start()
// creates.
class MainWindowCommandsTest : public testsupport::MainWindowFixture {
protected:
    // Sends one key press and release to whichever widget has focus, or to the active window when
    // none has, so the key reaches what a user's key would reach rather than a fixed widget.
    void Key(int key, Qt::KeyboardModifiers modifiers = {})
    {
        // The int is cast because QTest::keyClick takes the Qt::Key enum; keys such as Key_Backtab
        // pass through unchanged with their modifiers.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow(),
                        static_cast<Qt::Key>(key), modifiers);
    }
    // A real move of the mouse, to the middle of `widget` unless `at` says where.
    static void MouseOver(QWidget* widget, std::optional<QPoint> at = std::nullopt)
    {
        // value_or picks the widget's centre only when no point was given; for example,
        // MouseOver(Background(), QPoint(3, 3)) moves to (3, 3) instead.
        QTest::mouseMove(widget, at.value_or(widget->rect().center()));
        // Processing events lets the hover handlers run and write the status text before the
        // caller reads it.
        QCoreApplication::processEvents();
    }
};

} // namespace

// Each case clicks `from` to select it, presses one key, and expects the selection to land on
// `to`; Tab from 109 wrapping to 1 and Shift+Tab from 1 wrapping to 109 check both ends of the
// range.
TEST_F(MainWindowCommandsTest, ArrowsTabAndShiftTabMoveTheSelection)
{
    Start();
    // Key() sends to the focus widget or the active window, so the main window must be active or
    // the arrows would go elsewhere.
    ASSERT_EQ(QApplication::activeWindow(), &Main());
    struct Case { int from; int key; Qt::KeyboardModifiers modifiers; int to; };
    const Case cases[] = {
        {2, Qt::Key_Right, {}, 1},     {57, Qt::Key_Left, {}, 71},   {56, Qt::Key_Right, {}, 72},
        {103, Qt::Key_Down, {}, 2},    {21, Qt::Key_Up, {}, 39},     {72, Qt::Key_Down, {}, 104},
        {78, Qt::Key_Down, {}, 63},    {109, Qt::Key_Tab, {}, 1},    {1, Qt::Key_Tab, Qt::ShiftModifier, 109},
        {26, Qt::Key_Backtab, Qt::ShiftModifier, 25},
    };
    for (const auto& c : cases) {
        Select(c.from);
        Key(c.key, c.modifiers);
        // The streamed values name the failing case, because the loop otherwise reports every case
        // the same way.
        EXPECT_EQ(Session().SelectedElement(), c.to) << c.from << " key " << c.key;
        EXPECT_TRUE(Tile(c.to)->Selected());
        // This is written as one combined condition so that a case whose key left the selection in
        // place would not fail because the old tile is still selected.
        EXPECT_FALSE(c.from != c.to && Tile(c.from)->Selected());
    }
}

TEST_F(MainWindowCommandsTest, RightClicksOpenThePopupWithOrWithoutElementInformation)
{
    Start();
    // `dialogs` records each popup as its list of captions instead of showing it, with "-" for a
    // separator; a right click on a tile both selects the tile and puts the element entry first.
    QTest::mouseClick(Tile(26), Qt::RightButton);
    EXPECT_EQ(Session().SelectedElement(), 26);
    ASSERT_EQ(dialogs.popupMenus.size(), 1u);
    EXPECT_EQ(dialogs.popupMenus[0], (QStringList{"&Element Information", "-", "&Find Element...",
                                                   "Change &Temperature...", "Setup &Colours..."}));
    // Point (1, 1) of the table's paint box lies on no tile, so the popup gets only the three
    // general entries.
    QTest::mouseClick(Main().PeriodicTable()->findChild<platform::PaintBox*>(), Qt::RightButton, {}, QPoint(1, 1));
    ASSERT_EQ(dialogs.popupMenus.size(), 2u);
    EXPECT_EQ(dialogs.popupMenus[1], (QStringList{"&Find Element...", "Change &Temperature...", "Setup &Colours..."}));
    // A left click must select without opening a popup, which is why the count stays at 2.
    QTest::mouseClick(Tile(27), Qt::LeftButton);
    EXPECT_EQ(dialogs.popupMenus.size(), 2u);
    EXPECT_EQ(Session().SelectedElement(), 27);
}

TEST_F(MainWindowCommandsTest, HoverTextsAndHintModes)
{
    Start();
    MouseOver(Tile(26));
    // The configuration is read from the tile itself, so only the "number: name, symbol" part is
    // fixed in the test.
    EXPECT_EQ(Main().StatusText(0), QString::fromUtf8("26: Iron,  Fe,  ") + QString::fromStdString(Tile(26)->ElectronConfig()));
    // Over a tile, hints show with no pause and in this colour; over a tool button, the pause goes
    // back to 800 ms.
    EXPECT_EQ(platform::HintPause(), 0);
    EXPECT_EQ(platform::HintColor(), QColor(191, 255, 255));
    MouseOver(Main().ToolButtonAt(2));
    EXPECT_EQ(Main().StatusText(0), "Find an element in terms of weight, size, and others");
    EXPECT_EQ(platform::HintPause(), 800);
    MouseOver(Tile(26));
    MouseOver(Main().Background(), QPoint(3, 3)); // the hints go back to normal with the text
    // Moving from a tile straight to the background must clear the text while leaving the 800 ms
    // pause in place.
    EXPECT_EQ(Main().StatusText(0), "");
    EXPECT_EQ(platform::HintPause(), 800);
}

TEST_F(MainWindowCommandsTest, SliderSetsTheTemperatureAndRepaintsOnlyChangedTiles)
{
    Start();
    QScrollBar* slider = Main().TempSlider();
    // singleStep 1 and pageStep 100 are the steps the keyboard test relies on: Right adds 1 and
    // PageUp adds 100.
    EXPECT_EQ(slider->maximum(), 6000);
    EXPECT_EQ(slider->singleStep(), 1);
    EXPECT_EQ(slider->pageStep(), 100);
    // The default 298.15 K reads as 25.00 °C and 77.00 °F in the second status panel.
    EXPECT_EQ(Main().StatusText(1), QString::fromUtf8("298.15 K, 25.00°C, 77.00°F"));

    // The arrays have 110 entries so they can be indexed by element number 1..109 directly; entry
    // 0 stays unused.
    std::array<int, 110> before{};
    for (int n = 1; n <= 109; ++n)
        before[n] = Tile(n)->PaintCount();
    std::array<platform::TColor, 110> oldColor{};
    for (int n = 1; n <= 109; ++n)
        oldColor[n] = Tile(n)->StateColor();
    // Moving from 298 to 400 changes the state colour of only some tiles; each changed tile must
    // be painted exactly once, and every other tile not at all.
    slider->setValue(400);
    int repainted = 0;
    for (int n = 1; n <= 109; ++n) {
        const bool changed = Tile(n)->StateColor() != oldColor[n];
        EXPECT_EQ(Tile(n)->PaintCount() - before[n], changed ? 1 : 0) << n;
        // The bool adds as 0 or 1, so this counts the tiles whose colour changed.
        repainted += changed;
    }
    EXPECT_GT(repainted, 3); // caesium, gallium, rubidium, potassium, sodium, ...
    // Together with the lower bound, this shows the change was neither missed nor applied to the
    // whole table.
    EXPECT_LT(repainted, 20);

    slider->setValue(0);
    // At slider value 0 the temperature is exactly 0 K: the status shows -273.15 °C and -459.67
    // °F, and the four sampled tiles turn black.
    EXPECT_EQ(Session().Temperature(), 0.0f);
    EXPECT_EQ(Main().StatusText(1), QString::fromUtf8("0.00 K, -273.15°C, -459.67°F"));
    for (int n : {1, 2, 26, 80})
        EXPECT_EQ(Tile(n)->StateColor(), platform::clBlack) << n;
}

TEST_F(MainWindowCommandsTest, TrendsGiveDepthsAndNoneFlattens)
{
    Start();
    // TrendAction takes an index into the list of trend commands, where index 0 is no trend, as
    // used at the end of the test.
    const int electronegativity = 8; // "Electro&negativity"
    Trigger(Commands().TrendAction(electronegativity));
    EXPECT_EQ(Commands().CheckedTrend(), electronegativity);
    // The trend value is scaled to depths 1..20, with the largest value at 20 and the smallest at
    // 1; -1 marks an element without a value, and 0 is left for no trend.
    EXPECT_EQ(Tile(9)->Depth(), 20);  // fluorine, the largest value
    EXPECT_EQ(Tile(87)->Depth(), 1);  // francium, the smallest
    EXPECT_EQ(Tile(2)->Depth(), -1);  // helium has no value
    // Iron passes if its symbol is centred or if it has a nonzero depth.
    EXPECT_TRUE(Tile(26)->CentredSymbol() || Tile(26)->Depth() != 0);

    // Pending paints are flushed first, so the count taken next can change only if the second
    // trigger repaints.
    QCoreApplication::processEvents();
    const int paints = Tile(1)->PaintCount();
    Trigger(Commands().TrendAction(electronegativity)); // already checked: nothing happens
    QCoreApplication::processEvents();
    EXPECT_EQ(Tile(1)->PaintCount(), paints);

    // Index 0 flattens every tile to depth 0; ASSERT stops at the first tile that is still raised.
    Trigger(Commands().TrendAction(0));
    for (int n = 1; n <= 109; ++n)
        ASSERT_EQ(Tile(n)->Depth(), 0) << n;
}

TEST_F(MainWindowCommandsTest, CommandsOpenTheirWindows)
{
    Start();
    // Four handlers are queued, one for each of the four modal windows that the next four commands
    // open; each handler closes its dialog at once with result 0.
    for (int i = 0; i < 4; ++i)
        dialogs.OnModal([](QDialog&) { return 0; });
    Main().ToolButtonAt(0)->click();
    Trigger(Commands().Action(Command::FindElement));
    Trigger(Commands().Action(Command::SetTemperature));
    Trigger(Commands().Action(Command::About));
    // The titles follow the order the commands ran, so the first tool button is the one that opens
    // Options.
    EXPECT_EQ(dialogs.modalTitles, (QStringList{"Options", "Find Element", "Set Temperature", "About Atomara"}));
    // Help is not shown in a window; it is recorded as a request that carries a topic number and a
    // help file path.
    Trigger(Commands().Action(Command::HelpContents));
    ASSERT_EQ(dialogs.helpRequests.size(), 1u);
    EXPECT_EQ(dialogs.helpRequests[0].topic, 1);
    EXPECT_TRUE(dialogs.helpRequests[0].helpFile.endsWith("atomara.hlp"));

    // The menu item toggles the information window; the button only shows it.
    QAction* info = Commands().Action(Command::ElementInfoMenu);
    Trigger(info);
    EXPECT_TRUE(windows->frmElementInfo->isVisible());
    EXPECT_TRUE(info->isChecked());
    Trigger(info);
    EXPECT_FALSE(windows->frmElementInfo->isVisible());
    EXPECT_FALSE(info->isChecked());
    Main().ToolButtonAt(1)->click();
    // Two clicks leave the window visible, because the button only shows the window and never
    // hides it.
    Main().ToolButtonAt(1)->click();
    EXPECT_TRUE(windows->frmElementInfo->isVisible());
    windows->frmElementInfo->close(); // its own close box unchecks the item
    EXPECT_FALSE(info->isChecked());
}

TEST_F(MainWindowCommandsTest, ToolBarAndStatusBarCanBeSwitchedOff)
{
    Start();
    // The height is taken with both bars shown, so it can be compared after both are hidden.
    const int backgroundHeight = Main().Background()->height();
    Trigger(Commands().Action(Command::StatusBar));
    EXPECT_FALSE(Main().StatusBar()->isVisible());
    Trigger(Commands().Action(Command::Toolbar));
    EXPECT_FALSE(Main().ToolBar()->isVisible());
    EXPECT_EQ(Main().Background()->y(), 0);
    // Hiding the 34-pixel tool bar and the 23-pixel status bar gives their room to the background,
    // which then starts at y 0.
    EXPECT_EQ(Main().Background()->height(), backgroundHeight + 34 + 23);
}

TEST_F(MainWindowCommandsTest, NamingSchemeRenamesElements104To109)
{
    Start();
    // Under the default provisional scheme, tile 104 shows "Unq"; the two recommended schemes
    // rename it differently.
    EXPECT_EQ(Tile(104)->Symbol(), "Unq");
    Trigger(Commands().Action(Command::IupacRecommended));
    EXPECT_EQ(Tile(104)->Symbol(), "Db");
    EXPECT_EQ(Tile(106)->Symbol(), "Rf");
    EXPECT_EQ(Tile(106)->Hint(), "Rutherfordium");
    MouseOver(Tile(104));
    // The hover text picks up the new name as well as the new symbol.
    EXPECT_TRUE(Main().StatusText(0).startsWith("104: Dubnium,  Db,  "));
    Trigger(Commands().Action(Command::AcsRecommended));
    EXPECT_EQ(Tile(104)->Symbol(), "Rf");
    // The information window's title follows the selected element's hint, so it is renamed along
    // with the tiles.
    EXPECT_EQ(windows->frmElementInfo->windowTitle(), QString("%1 - Element Information").arg(
        QString::fromStdString(Tile(Session().SelectedElement())->Hint())));
}

TEST_F(MainWindowCommandsTest, AltKeysSwitchThePagesOfTheTemperatureWindow)
{
    Start();
    windows->frmSetTemperature->show(); // as while it is open modally
    // Key() sends to the focus widget or the active window, so the temperature window must be
    // active for Alt+C and Alt+F to reach its pages.
    QApplication::setActiveWindow(windows->frmSetTemperature.get());
    Key(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(windows->frmSetTemperature->ActivePage(), TfrmSetTemperature::tabCelsius);
    Key(Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(windows->frmSetTemperature->ActivePage(), TfrmSetTemperature::tabFahrenheit);
    // Hiding the window puts it back the way it was before the test.
    windows->frmSetTemperature->hide();
}

TEST_F(MainWindowCommandsTest, KeysInAnOpenMenuStayInTheMenu)
{
    Start();
    QMenu menu;
    menu.addAction(QStringLiteral("Item"));
    // popup() returns without blocking, so the test can send keys while the menu is the active
    // popup.
    menu.popup(QPoint(10, 10));
    ASSERT_EQ(QApplication::activePopupWidget(), &menu);
    // Return goes to the menu's item and must not reach the main window's key handling, so the
    // information window stays hidden and element 1 stays selected.
    QTest::keyClick(&menu, Qt::Key_Return);
    EXPECT_FALSE(windows->frmElementInfo->isVisible());
    EXPECT_EQ(Session().SelectedElement(), 1);
}

TEST_F(MainWindowCommandsTest, InformationWindowFollowsMinimizing)
{
    Start();
    Trigger(Commands().Action(Command::ElementInfoMenu));
    ASSERT_TRUE(windows->frmElementInfo->isVisible());
    // Minimizing hides the information window but leaves its menu item checked, which is what lets
    // restoring the main window show it again.
    Main().showMinimized();
    QCoreApplication::processEvents();
    EXPECT_FALSE(windows->frmElementInfo->isVisible());
    EXPECT_TRUE(Commands().Action(Command::ElementInfoMenu)->isChecked());
    Main().showNormal();
    QCoreApplication::processEvents();
    EXPECT_TRUE(windows->frmElementInfo->isVisible());
}

// Real mouse moves: a tool bar button or a legend label writes its text, and the move
// passed on to the parent does not wipe it.
TEST_F(MainWindowCommandsTest, HoverTextsOfTheToolBarAndTheLegendStay)
{
    Start();
    // The larger size gives room for the legend, which must be visible for the label check below.
    Main().resize(900, 650);
    QCoreApplication::processEvents();
    // Tool button 0 writes the colour setup text and button 6 writes the about text.
    QToolButton* options = Main().ToolButtonAt(0);
    QTest::mouseMove(options, options->rect().center());
    QCoreApplication::processEvents();
    EXPECT_EQ(Main().StatusText(0), "Setup element and table colors");
    QToolButton* about = Main().ToolButtonAt(6);
    QTest::mouseMove(about, about->rect().center());
    QCoreApplication::processEvents();
    EXPECT_EQ(Main().StatusText(0), "About Atomara");

    QWidget* legend = Main().Legend();
    ASSERT_TRUE(legend->isVisible());
    // The label is looked up by its object name; the ASSERT stops the test instead of
    // dereferencing a null pointer.
    auto* metals = legend->findChild<QLabel*>(QStringLiteral("lblMetals"));
    ASSERT_TRUE(metals);
    QTest::mouseMove(metals, metals->rect().center());
    QCoreApplication::processEvents();
    EXPECT_EQ(Main().StatusText(0), "Double-click here to setup colors");

    // Over the background itself the text goes.
    QTest::mouseMove(Main().Background(), QPoint(3, 3));
    QCoreApplication::processEvents();
    EXPECT_EQ(Main().StatusText(0), "");
}

TEST_F(MainWindowCommandsTest, TheSliderTakesTheKeyboardAsASliderDoes)
{
    Start();
    QScrollBar* slider = Main().TempSlider();
    // The check passes whenever TabFocus is not in the policy, so Tab can never move focus onto
    // the slider.
    EXPECT_NE(slider->focusPolicy() & Qt::TabFocus, Qt::TabFocus); // never reached by Tab
    slider->setFocus();
    QCoreApplication::processEvents();
    // This is saved to show later that the slider's keys never move the table selection.
    const int selected = Session().SelectedElement();
    struct Case { Qt::Key key; int value; };
    // Starting from 298: Right gives 299, Left 298, PageUp adds 100 for 398, PageDown gives 298
    // again, End gives the maximum 6000, and Home gives 0; each value is also the session
    // temperature in kelvin.
    const Case cases[] = {{Qt::Key_Right, 299}, {Qt::Key_Left, 298}, {Qt::Key_PageUp, 398},
                          {Qt::Key_PageDown, 298}, {Qt::Key_End, 6000}, {Qt::Key_Home, 0}};
    for (const auto& c : cases) {
        QTest::keyClick(slider, c.key);
        EXPECT_EQ(slider->value(), c.value) << c.key;
        EXPECT_EQ(Session().Temperature(), static_cast<float>(c.value)) << c.key;
    }
    EXPECT_EQ(Session().SelectedElement(), selected); // the arrows moved the slider, not the selection

    QTest::mouseClick(Tile(26), Qt::LeftButton); // a click into the table takes the arrows back
    EXPECT_FALSE(slider->hasFocus());
    // With the slider unfocused, Right goes to the table again and moves from the just-clicked 26
    // to 27, while the slider stays at 0.
    QTest::keyClick(&Main(), Qt::Key_Right);
    EXPECT_EQ(Session().SelectedElement(), 27);
    EXPECT_EQ(slider->value(), 0);
}
