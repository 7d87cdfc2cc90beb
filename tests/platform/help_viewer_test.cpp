/*
 * Tests the help viewer against a temporary folder that holds three German HTML pages in
 * help/demo, next to the path of a demo.hlp file. Every fixture test uses the one shared
 * HelpViewer::Instance(). It opens a topic with ShowTopic, then reads back the shown page, the
 * search results, the history buttons, the geometry, the focus and the modality. Settings that
 * last for the whole process, such as KeepHelpViewerPlaceIn, are pointed at a file in the
 * temporary folder and reset before the test ends. HelpTopicPage maps a help file and a topic
 * number to a page in a folder named after the file.
 */
#include "platform/core/ini_file.h"
#include "platform/gui/help_viewer.h"
#include "tests/support/qt_gtest.h"
#include "tests/support/temp_folder.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A help file "demo.hlp" of three German pages.
class HelpViewerTest : public ::testing::Test {
protected:
    // Only the page folder is created here; the .hlp file itself is not written, because the
    // viewer finds its pages beside that path.
    HelpViewerTest()
    {
        std::filesystem::create_directories(folder.Path() / "help" / "demo");
        // The index links to both other pages by relative href, so the navigation test can follow
        // one of them.
        Page("index.html", "Inhalt", R"(<a href="5.html">Umrechnen</a> <a href="3.html">Editor</a>)");
        // The body holds "Temperatur" three times and "Differenzen" once, four hits in all; page 3
        // holds each word once, two hits. The ranking test depends on this difference.
        Page("5.html", "Umrechnen", "Temperatur-Zeilen rechnen Differenzen um. Temperatur, Temperatur.");
        Page("3.html", "Editor", "Faktoren der Temperatur eingeben; Differenzen bleiben.");
        helpFile = QString::fromStdString((folder.Path() / "demo.hlp").string());
    }

    // The title goes into both <title> and <h2>, and the search list shows it as the item text.
    // The lang attribute is what the tests' German interface strings follow. The help argument
    // picks the subfolder, so a second help file can be built.
    void Page(const std::string& name, const std::string& title, const std::string& body,
              const std::string& help = "demo")
    {
        folder.Write("help/" + help + "/" + name, "<!DOCTYPE html><html lang=\"de\"><head><meta charset=\"utf-8\"><title>" + title
                                              + "</title></head><body><h2>" + title + "</h2><p>" + body
                                              + "</p></body></html>");
    }

    // Only the file name is compared, so checks don't depend on where the temporary folder lies.
    QString Shown() const { return QFileInfo(viewer.Browser()->source().toLocalFile()).fileName(); }

    testsupport::TempFolder folder;
    QString helpFile;
    // One viewer serves every test, so its history, window and settings carry over; each test
    // starts by calling ShowTopic.
    HelpViewer& viewer = HelpViewer::Instance();
};

} // namespace

TEST(HelpTopics, AreHtmlPagesBesideTheHelpFile)
{
    // Topic 3 of atomara.hlp becomes help/atomara/3.html in the same folder as the help file.
    EXPECT_EQ(HelpTopicPage("/opt/atomara/atomara.hlp", 3), "/opt/atomara/help/atomara/3.html");
    // The upper-case name CONVENG.HLP gives the lower-case folder conveng, and topic 0 gives
    // index.html.
    EXPECT_EQ(HelpTopicPage("/opt/convert/CONVENG.HLP", 0), "/opt/convert/help/conveng/index.html");
}

TEST_F(HelpViewerTest, LinksBackAndForward)
{
    viewer.ShowTopic(helpFile, 0);
    EXPECT_EQ(Shown(), "index.html");
    EXPECT_EQ(viewer.SearchBox()->placeholderText(), "Alle Seiten durchsuchen (Strg+F)"); // the page's language
    // Right after ShowTopic there is nothing to go back to.
    EXPECT_FALSE(viewer.BackButton()->isEnabled());
    // Following a link is done by resolving its relative href against the current page and setting
    // that as the source, as a click in the browser would.
    viewer.Browser()->setSource(viewer.Browser()->source().resolved(QUrl(QStringLiteral("5.html")))); // a link
    EXPECT_EQ(Shown(), "5.html");
    ASSERT_TRUE(viewer.BackButton()->isEnabled());
    viewer.BackButton()->click();
    EXPECT_EQ(Shown(), "index.html");
    ASSERT_TRUE(viewer.ForwardButton()->isEnabled());
    viewer.ForwardButton()->click();
    EXPECT_EQ(Shown(), "5.html");
    EXPECT_EQ(viewer.BackButton()->toolTip(), QString::fromUtf8("Zurück (Alt+Links)")); // the page's language
}

TEST_F(HelpViewerTest, SearchFindsPagesHoldingEveryWordMostHitsFirst)
{
    viewer.ShowTopic(helpFile, 3);
    // Mixed case and a double blank show that search ignores case and runs of blanks.
    viewer.SearchBox()->setText(QStringLiteral("temperatur  DIFFERENZEN"));
    // Setting the text alone starts no search, so Search is called with the box's text.
    viewer.Search(viewer.SearchBox()->text());
    ASSERT_EQ(viewer.Results()->count(), 2);
    EXPECT_EQ(viewer.Results()->item(0)->text(), "Umrechnen"); // four hits against two
    EXPECT_EQ(viewer.Results()->item(1)->text(), "Editor");
    EXPECT_EQ(Shown(), "5.html"); // the best page opens, the word marked
    // The selection is lower-cased before the compare, because the page's first hit, "Temperatur",
    // keeps its own capital.
    EXPECT_EQ(viewer.Browser()->textCursor().selectedText().toLower(), "temperatur");

    // The index holds Umrechnen and Editor but not Faktoren, page 3 lacks Umrechnen, and page 5
    // lacks Editor. No page holds all three words.
    viewer.Search(QStringLiteral("Umrechnen Editor Faktoren"));
    EXPECT_EQ(viewer.Results()->count(), 1); // only the item that says so
    // The only item has no flags, so it cannot be chosen like a page would.
    EXPECT_EQ(viewer.Results()->item(0)->flags(), Qt::NoItemFlags);
    // A query of blanks only yields no items at all.
    viewer.Search(QStringLiteral("   "));
    EXPECT_EQ(viewer.Results()->count(), 0);
}

TEST_F(HelpViewerTest, SearchCoversTheSharedHelpFilesAndMarksThePagesSpelling)
{
    std::filesystem::create_directories(folder.Path() / "help" / "tables");
    Page("index.html", "Konstanten", "Avogadro-Konstante, Boltzmann-Konstante", "tables");
    const QString tables = QString::fromStdString((folder.Path() / "tables.hlp").string());
    // The tables help file is registered as shared, so searches started from demo pages also look
    // through its pages.
    SearchHelpAlso(tables);
    viewer.ShowTopic(helpFile, 5);
    viewer.Search(QStringLiteral("avogadro"));
    ASSERT_EQ(viewer.Results()->count(), 1);
    EXPECT_EQ(viewer.Results()->item(0)->text(), "Konstanten");
    // The query is lower case, but the marked text keeps the page's spelling.
    EXPECT_EQ(viewer.Browser()->textCursor().selectedText(), "Avogadro");
    // From the shared pages, the language's own pages are searched too.
    viewer.ShowTopic(tables, 0);
    // "Differenzen" appears on pages 5 and 3, so both demo pages are found despite the missing
    // letter.
    viewer.Search(QStringLiteral("Differnzen")); // a letter left out
    ASSERT_EQ(viewer.Results()->count(), 2);
    EXPECT_EQ(viewer.Browser()->textCursor().selectedText(), "Differenzen");
}

TEST_F(HelpViewerTest, OpensAtAReadableSizeKeepsItsPlaceAndTakesTheKeyboard)
{
    const auto settings = folder.Path() / "help.ini";
    // The viewer stores its window place in this ini file.
    KeepHelpViewerPlaceIn(settings);
    viewer.ShowTopic(helpFile, 5);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
    EXPECT_EQ(QApplication::focusWidget(), viewer.Browser());
    const QFontMetrics metrics(viewer.Browser()->font());
    // The minimum size is measured in the browser's own font: 100 average characters wide and 30
    // lines high.
    EXPECT_GE(viewer.Browser()->width(), 100 * metrics.averageCharWidth());
    EXPECT_GE(viewer.Browser()->height(), 30 * metrics.lineSpacing());
    viewer.setGeometry(40, 30, 520, 410);
    viewer.SearchBox()->setFocus(); // where a search left it
    // Hiding the viewer writes its geometry, so Width 520 is already in the file under [Help
    // Window].
    viewer.hide();
    EXPECT_EQ(IniSnapshot(settings).ReadInteger("Help Window", "Width", 0), 520);

    // Another start with the same settings: the viewer opens where it was left.
    const auto other = folder.Path() / "other.ini";
    // A copy of the settings stands for a later run that reads the saved place back.
    std::filesystem::copy_file(settings, other);
    KeepHelpViewerPlaceIn(other);
    viewer.ShowTopic(helpFile, 3);
    EXPECT_EQ(viewer.geometry(), QRect(40, 30, 520, 410));
    // Focus was left in the search box, yet showing a topic again gives the keyboard to the page.
    EXPECT_EQ(viewer.focusWidget(), viewer.Browser()); // F1 again: the page takes the keys
    viewer.hide();
    // An empty path stops later tests from writing into this test's folder.
    KeepHelpViewerPlaceIn({});
}

TEST_F(HelpViewerTest, OverAModalWindowTheViewerIsModalAndAbove)
{
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    viewer.ShowTopic(helpFile, 5);
    // With a modal dialog shown, the viewer becomes application-modal and sits on top of that
    // dialog.
    EXPECT_EQ(viewer.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(viewer.windowHandle()->transientParent(), dialog.windowHandle());
    viewer.hide();
    dialog.hide();
    viewer.ShowTopic(helpFile, 5);
    // Modality is chosen on each ShowTopic call, so once the dialog is gone the viewer is
    // non-modal again.
    EXPECT_EQ(viewer.windowModality(), Qt::NonModal);
}

TEST_F(HelpViewerTest, AMissingTopicSaysWhichPageIsMissing)
{
    // No 99.html exists, so the browser shows text that names the missing page.
    viewer.ShowTopic(helpFile, 99);
    EXPECT_TRUE(viewer.Browser()->toPlainText().contains("99.html"));
}
