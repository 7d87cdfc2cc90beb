// The complete table of 118 elements and the group numbers, through the windows.
#include "tests/atomara/main_window_fixture.h"

#include "atomara/tools/frm_element_info.h"
#include "atomara/tools/frm_find_element.h"
#include "atomara/tools/frm_graph.h"
#include "platform/gui/paint_box.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <map>

using namespace atomara;

namespace {

class CompleteTableTest : public testsupport::MainWindowFixture {
protected:
    void Key(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow(), key);
    }
    std::map<int, QRect> TileGeometries(int count)
    {
        std::map<int, QRect> rects;
        for (int n = 1; n <= count; ++n)
            rects[n] = Tile(n)->geometry();
        return rects;
    }
    void SwitchCompleteTable() { Trigger(Commands().Action(Command::CompleteTable)); }
};

} // namespace

TEST_F(CompleteTableTest, PeriodSevenRunsToOganessonAndTheClassicTableComesBack)
{
    Start();
    Main().resize(900, 650);
    QCoreApplication::processEvents();
    const auto classic = TileGeometries(109);
    EXPECT_EQ(Session().ElementCount(), 109);
    EXPECT_FALSE(Commands().Action(Command::CompleteTable)->isChecked());

    SwitchCompleteTable();
    EXPECT_TRUE(Commands().Action(Command::CompleteTable)->isChecked());
    EXPECT_EQ(Session().ElementCount(), 118);
    EXPECT_EQ(TileGeometries(109), classic); // the scaling rules do not move the others
    for (const auto& [n, under] : {std::pair{110, 28}, std::pair{113, 31}, std::pair{118, 36}}) {
        ASSERT_TRUE(Tile(n)->isVisible()) << n;
        EXPECT_EQ(Tile(n)->x(), Tile(under)->x()) << n;
        EXPECT_EQ(Tile(n)->y(), Tile(104)->y()) << n;
        EXPECT_EQ(Tile(n)->size(), Tile(104)->size()) << n;
    }
    // Today's names come with today's table; unknown states look like other synthetics.
    EXPECT_EQ(Session().Naming(), NamingScheme::IupacCurrent);
    EXPECT_TRUE(Commands().Action(Command::IupacCurrent)->isChecked());
    EXPECT_EQ(Tile(104)->Symbol(), "Rf");
    EXPECT_EQ(Tile(118)->Symbol(), "Og");
    EXPECT_EQ(Tile(118)->Hint(), "Oganesson");
    EXPECT_TRUE(Tile(118)->Synthetic());
    EXPECT_EQ(Tile(118)->StateColor(), Tile(109)->StateColor());

    // The mouse and the keys reach the new tiles.
    QTest::mouseMove(Tile(118), Tile(118)->rect().center());
    QCoreApplication::processEvents();
    EXPECT_TRUE(Main().StatusText(0).startsWith("118: Oganesson,  Og,  ")) << Main().StatusText(0).toStdString();
    Select(109);
    Key(Qt::Key_Right);
    EXPECT_EQ(Session().SelectedElement(), 110);
    Select(118);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Session().SelectedElement(), 1);
    Key(Qt::Key_Backtab);
    EXPECT_EQ(Session().SelectedElement(), 118);
    Select(78);
    Key(Qt::Key_Down);
    EXPECT_EQ(Session().SelectedElement(), 110);

    // Back to the classic table: an element past 109 gives way to hydrogen.
    Select(116);
    SwitchCompleteTable();
    EXPECT_EQ(Session().ElementCount(), 109);
    EXPECT_EQ(Session().SelectedElement(), 1);
    EXPECT_TRUE(Tile(1)->Selected());
    EXPECT_FALSE(Tile(118)->isVisible());
    EXPECT_EQ(TileGeometries(109), classic);
    Select(109);
    Key(Qt::Key_Right);
    EXPECT_EQ(Session().SelectedElement(), 87);
    EXPECT_EQ(Tile(104)->Symbol(), "Rf"); // the names stay until another scheme is chosen
}

// A trend ranks the new elements where they have a value and greys them where not,
// also when the table changes under a trend shown.
TEST_F(CompleteTableTest, TrendsRankTheNewElementsOrGreyThem)
{
    Start();
    const int atomicWeight = 3;
    const int electronegativity = 8;
    Trigger(Commands().TrendAction(atomicWeight));
    SwitchCompleteTable();
    EXPECT_EQ(Tile(118)->Depth(), Tile(118)->MaxDepth()); // the heaviest
    Trigger(Commands().TrendAction(electronegativity));
    EXPECT_EQ(Tile(110)->Depth(), -1);
    Trigger(Commands().TrendAction(0));
    SwitchCompleteTable();
    SwitchCompleteTable(); // tiles coming back lose the trend they were hidden with
    for (int n = 110; n <= 118; ++n)
        EXPECT_EQ(Tile(n)->Depth(), 0) << n;
}

TEST_F(CompleteTableTest, ToolWindowsFollowTheTable)
{
    Start();
    // The find window made in the classic table refills for the complete one.
    WithOpen<TfrmFindElement>(Command::FindElement, [](TfrmFindElement& find) {
        EXPECT_TRUE(find.NameList()->findItems("Oganesson - Og", Qt::MatchExactly).isEmpty());
        find.reject();
    });
    SwitchCompleteTable();
    WithOpen<TfrmFindElement>(Command::FindElement, [](TfrmFindElement& find) {
        find.SetActivePage(TfrmFindElement::tabName);
        find.NameEdit()->setText("ogan");
        EXPECT_EQ(find.NameList()->currentItem()->text(), "Oganesson - Og");
        find.SetActivePage(TfrmFindElement::tabProperty);
        find.PropertyBox()->setCurrentIndex(2); // Atomic Weight
        find.cmbPropertyChange();
        EXPECT_EQ(find.PropertyListBox()->item(find.PropertyListBox()->count() - 1)->text().left(4), "Og -");
        find.SetActivePage(TfrmFindElement::tabName);
        find.OKButton()->click();
    });
    EXPECT_EQ(Session().SelectedElement(), 118);

    Trigger(Commands().Action(Command::ElementInfoMenu));
    EXPECT_EQ(windows->frmElementInfo->windowTitle(), "Oganesson - Element Information");
    EXPECT_NE(windows->frmElementInfo->CopyAllText().find("Oganesson"), std::string::npos);

    // The graph's axis runs to the last element with a value, and its hover reaches it.
    TfrmGraph& graph = *windows->frmGraph;
    Trigger(Commands().Action(Command::Graph));
    Trigger(graph.PropertyAction(2, false)); // Atomic Weight
    QCoreApplication::processEvents();
    EXPECT_EQ(graph.Plot().lastElement, 118);
    QWidget* plot = graph.PlotArea();
    QTest::mouseMove(plot, QPoint(graph.Plot().points.back().x, plot->height() / 2));
    QCoreApplication::processEvents();
    EXPECT_TRUE(graph.StatusText(1).startsWith("118: Oganesson, Og, ")) << graph.StatusText(1).toStdString();
    graph.hide();
}

TEST_F(CompleteTableTest, GroupNumbersLabelEveryColumn)
{
    Start();
    Main().resize(900, 650);
    QCoreApplication::processEvents();
    ASSERT_TRUE(Main().GroupLabel(7)->isVisible());
    EXPECT_FALSE(Main().GroupLabel(16)->isVisible());

    Trigger(Commands().Action(Command::NumberedGroupLabels));
    EXPECT_TRUE(Session().GroupNumbers());
    for (const auto& [label, text, tile] : {std::tuple{0, "1", 1}, std::tuple{16, "8", 26}, std::tuple{7, "9", 27},
                                            std::tuple{17, "10", 28}, std::tuple{15, "18", 2}}) {
        QLabel* groupLabel = Main().GroupLabel(label);
        EXPECT_EQ(groupLabel->text(), text);
        EXPECT_TRUE(groupLabel->isVisible()) << text;
        // Centred over its column, in the window's coordinates.
        const QPoint centre = Tile(tile)->mapTo(&Main(), Tile(tile)->rect().center());
        EXPECT_NEAR(groupLabel->mapTo(&Main(), groupLabel->rect().center()).x(), centre.x(), 2) << text;
    }
    EXPECT_FALSE(Main().GroupLines()->isVisible());

    Trigger(Commands().Action(Command::RomanGroupLabels));
    EXPECT_EQ(Main().GroupLabel(7)->text(), "VIIIA");
    EXPECT_EQ(Main().GroupLabel(15)->text(), "VIII");
    EXPECT_FALSE(Main().GroupLabel(16)->isVisible());
    EXPECT_TRUE(Main().GroupLines()->isVisible());
}

// Both choices are kept in [Settings] and applied at the next start; a file without
// them is saved without them.
TEST_F(CompleteTableTest, TheChoicesAreSavedAndAppliedAtStart)
{
    Start();
    Trigger(Commands().Action(Command::SaveConfigNow));
    EXPECT_FALSE(Ini().ValueExists("Settings", "Complete Table"));
    EXPECT_FALSE(Ini().ValueExists("Settings", "Group Numbers"));
    SwitchCompleteTable();
    Trigger(Commands().Action(Command::NumberedGroupLabels));
    Trigger(Commands().Action(Command::SaveConfigNow));
    EXPECT_EQ(Ini().ReadString("Settings", "Complete Table", ""), "1");
    EXPECT_EQ(Ini().ReadString("Settings", "Group Numbers", ""), "1");
    EXPECT_EQ(Ini().ReadString("Settings", "Naming Scheme", ""), "4");
    windows.reset();

    Start();
    EXPECT_EQ(Session().ElementCount(), 118);
    EXPECT_TRUE(Commands().Action(Command::CompleteTable)->isChecked());
    EXPECT_TRUE(Commands().Action(Command::NumberedGroupLabels)->isChecked());
    EXPECT_EQ(Tile(118)->Symbol(), "Og");
    EXPECT_EQ(Main().GroupLabel(0)->text(), "1");
}

// Without the file of 110..118 the option says why and the classic table stays.
TEST_F(CompleteTableTest, AMissingFileOfTheNewElementsLeavesTheClassicTable)
{
    std::filesystem::remove(programFolder.Path() / kAddedElementsFileName);
    Start();
    dialogs.ExpectMessages();
    SwitchCompleteTable();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.contains(kAddedElementsFileName)) << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(Session().ElementCount(), 109);
    EXPECT_FALSE(Commands().Action(Command::CompleteTable)->isChecked());
    EXPECT_EQ(Session().Naming(), NamingScheme::IupacProvisional);

    // Asked for by the settings: reported at the start, which goes on with 109.
    windows.reset();
    dialogs.messages.clear();
    Ini().WriteString("Settings", "Complete Table", "1");
    dialogs.ExpectMessages();
    Start();
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(Session().ElementCount(), 109);
    EXPECT_FALSE(Commands().Action(Command::CompleteTable)->isChecked());
}
