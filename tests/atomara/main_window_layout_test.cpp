// The main window's table layout at the designed size and when narrow or minimized.
#include "atomara/controls/element_tile.h"
#include "atomara/main/frm_atomara.h"
#include "atomara/session/atomara_session.h"
#include "platform/core/decimal_separator.h"
#include "platform/gui/paint_box.h"
#include "platform/gui/scaling.h"
#include "platform/gui/scripted_dialogs.h"
#include "tests/support/qt_gtest.h"
#include "tests/support/temp_folder.h"

#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace atomara;

namespace {

// Builds a session and a main window directly instead of going through startup, so there are no
// tool windows and no splash; only the data file and the wallpaper are copied.
class MainWindowLayoutTest : public ::testing::Test {
protected:
    MainWindowLayoutTest()
    {
        platform::SetScreenDpi(120); // design pixels are device pixels
        for (const char* file : {"atomara.bkp", "atomback.bmp"})
            std::filesystem::copy_file(std::filesystem::path(ATOMARA_DATA) / file, programFolder.Path() / file);
        settingsFolder.Write("atomara.ini", "[About]\r\nRead=1\r\n[Colors]\r\nBackground=Gray\r\n");
        // The window is built on the session after Open(), and FormCreate runs before show(), so
        // each test starts with a window already laid out.
        session = std::make_unique<AtomaraSession>(ProgramLocation{programFolder.Path(), settingsFolder.Path().string()});
        session->Open();
        window = std::make_unique<TfrmAtomara>(*session);
        window->FormCreate();
        window->show();
    }
    // This undoes the constructor's screen setting so that later tests do not inherit it.
    ~MainWindowLayoutTest() override { platform::SetScreenDpi(0); }

    // The designed sizes are those of the client area, below the menu bar.
    void ResizeClient(int width, int height)
    {
        // The menu bar height is added to the height, so ResizeClient(538, 339) leaves exactly 339
        // pixels below the menu bar.
        window->resize(width, height + window->menuBar()->height());
        QCoreApplication::processEvents();
    }

    testsupport::TempFolder programFolder;
    testsupport::TempFolder settingsFolder;
    platform::ScopedDecimalSeparator separator{'.'};
    platform::ScriptedDialogs dialogs;
    platform::ScopedDialogs installed{dialogs};
    std::unique_ptr<AtomaraSession> session;
    std::unique_ptr<TfrmAtomara> window;
};

} // namespace

TEST_F(MainWindowLayoutTest, DesignedSizeGivesTheDesignedTable)
{
    // At 538 by 339, the 34-pixel tool bar, the 282-pixel background and the 23-pixel status bar
    // add up to 339.
    ResizeClient(538, 339);
    EXPECT_EQ(window->ToolBar()->height(), 34);
    EXPECT_EQ(window->Background()->geometry(), QRect(0, 34, 538, 282));
    // The table's top is whichever is larger: 57, or the tool bar plus the height of group label 7
    // plus 5 pixels.
    const int labelRoom = 34 + window->GroupLabel(7)->height() + 5;
    EXPECT_EQ(window->PeriodicTable()->geometry(), QRect(103, std::max(57, labelRoom), 332, 236));
    EXPECT_EQ(window->ElementTile(1)->size(), QSize(18, 24));
    // Tiles step 18 across and 12 down from an offset of 3, so tile 57 at column 3 and step 15
    // sits at (57, 183).
    EXPECT_EQ(window->ElementTile(57)->pos(), QPoint(3 * 18 + 3, 15 * 12 + 3));
    EXPECT_TRUE(window->PeriodicTable()->isVisible());

    // The slider ends as far from the right edge as the first button starts from the left.
    const QScrollBar* slider = window->TempSlider();
    // right() is inclusive, so adding 1 gives the slider's outer edge, which is 8 pixels in from
    // the width of 538.
    EXPECT_EQ(slider->geometry().right() + 1, 538 - 8);
    EXPECT_EQ(window->StatusBar()->height(), 23);
}

TEST_F(MainWindowLayoutTest, WideWindowShowsGroupLabelsCentredOverTheirColumns)
{
    ResizeClient(1100, 800);
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(window->GroupLabel(i)->isVisible()) << i;
    const QRect fe = window->ElementTile(27)->geometry();
    const QRect label = window->GroupLabel(7)->geometry();
    // Label 7 is centred on tile 27's column: its left edge is the tile's left plus half the tile
    // width minus half the label width.
    EXPECT_EQ(label.left(), fe.left() + fe.width() / 2 - label.width() / 2);
    EXPECT_EQ(window->GroupLabel(7)->text(), "VIIIA");
    // "IA" stands on the window just above tile 1.
    const QPoint hydrogen = window->ElementTile(1)->mapTo(window->centralWidget(), QPoint(0, 0));
    // The labels end one pixel above the table's top edge.
    EXPECT_EQ(window->GroupLabel(0)->geometry().bottom() + 1, window->PeriodicTable()->y() - 1);
    EXPECT_EQ(window->GroupLabel(0)->x(), hydrogen.x() + 18 * 0 + window->ElementTile(1)->width() / 2
                                              - window->GroupLabel(0)->width() / 2);
    EXPECT_TRUE(window->Legend()->isVisible());
}

TEST_F(MainWindowLayoutTest, NarrowWindowHidesTheGroupLabels)
{
    // At 300 pixels wide there is no room for the group labels, so all 16 are hidden.
    ResizeClient(300, 500);
    for (int i = 0; i < 16; ++i)
        EXPECT_FALSE(window->GroupLabel(i)->isVisible()) << i;
}

TEST_F(MainWindowLayoutTest, FontShrinksWithTheTable)
{
    // The font is read at a large size and then at the designed size, so the table's font must
    // shrink with it.
    ResizeClient(1400, 900);
    const int large = window->PeriodicTable()->font().pointSize();
    ResizeClient(538, 339);
    const int small = window->PeriodicTable()->font().pointSize();
    EXPECT_GT(large, small);
    EXPECT_EQ(window->ElementTile(26)->font().pointSize(), small);
    const QFontMetrics metrics(window->PeriodicTable()->font());
    // The width check runs only above 8 points, where a three-letter symbol must fit with 2 pixels
    // to spare on each side.
    if (small > 8) {
        EXPECT_LE(metrics.horizontalAdvance("Une"), window->ElementTile(1)->width() - 4);
    }
}

TEST_F(MainWindowLayoutTest, MinimizingDoesNotRelayoutAndRestoringDoes)
{
    ResizeClient(538, 339);
    const QRect before = window->PeriodicTable()->geometry();
    window->showMinimized();
    QCoreApplication::processEvents();
    // A resize while minimized must leave the table where it was; showNormal() then lays it out
    // again for 900 by 700.
    window->resize(900, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->PeriodicTable()->geometry(), before);
    window->showNormal();
    QCoreApplication::processEvents();
    EXPECT_NE(window->PeriodicTable()->geometry(), before);
}
