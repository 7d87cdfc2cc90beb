// atomara.ini: defaults, round trips with either decimal separator, the close
// handler, and settings files that are damaged or cannot be written.
#include "tests/atomara/main_window_fixture.h"

#include "atomara/tools/frm_element_info.h"
#include "atomara/tools/frm_find_element.h"
#include "atomara/tools/frm_graph.h"
#include "atomara/tools/frm_options.h"
#include "atomara/tools/frm_set_temperature.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <sys/stat.h>

using namespace atomara;

namespace {

// Adds helpers that rewrite the settings file from a common base and that gather the texts of
// reported messages.
class MainWindowSettingsTest : public testsupport::MainWindowFixture {
protected:
    void WriteSettings(const std::string& extra)
    {
        // The base sections always come first, so the about notice is skipped and the background
        // stays Gray; `extra` is appended after them.
        settingsFolder.Write("atomara.ini", "[About]\r\nRead=1\r\n[Colors]\r\nBackground=Gray\r\n" + extra);
    }
    QStringList MessageTexts() const
    {
        QStringList texts;
        // The collected texts serve as failure output that names any unexpected messages.
        for (const auto& m : dialogs.messages)
            texts << m.text;
        return texts;
    }
};

} // namespace

TEST_F(MainWindowSettingsTest, MissingKeysGiveTheDefaults)
{
    Start();
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(Main().pos(), QPoint(5, 5));
    // The size counts the frame, which the test platform draws 2 pixels wide.
    EXPECT_EQ(Main().frameGeometry().size(), QSize(screen.width() * 8 / 10, screen.height() - 40));
    // The window's own size is the frame less 2 pixels on each side, so the width loses 4 and the
    // height of screen minus 40 becomes screen minus 44.
    EXPECT_EQ(Main().size(), QSize(screen.width() * 8 / 10 - 4, screen.height() - 44));
    EXPECT_EQ(Session().SelectedElement(), 1);
    EXPECT_TRUE(Tile(1)->Selected());
    EXPECT_FLOAT_EQ(Session().Temperature(), 298.15f);
    // The slider holds whole kelvins, so 298.15 shows as 298.
    EXPECT_EQ(Main().TempSlider()->value(), 298);
    EXPECT_TRUE(Commands().Action(Command::SaveConfigOnExit)->isChecked());
    EXPECT_EQ(Session().Naming(), NamingScheme::IupacProvisional);
    // With no Background key, the wallpaper is atomback.bmp in the program folder.
    EXPECT_EQ(Session().WallpaperPath(), programFolder.Path() / "atomback.bmp");
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(MainWindowSettingsTest, RoundTripWithEitherDecimalSeparator)
{
    // Each pass runs under one separator; the scoped guard puts back the fixture's '.' when the
    // pass ends.
    for (const char separator : {'.', ','}) {
        platform::ScopedDecimalSeparator scoped(separator);
        Start();
        Select(26);
        Session().SetTemperature(310.5f);
        Trigger(Commands().Action(Command::IupacRecommended));
        Trigger(Commands().Action(Command::TrendsOnTop));
        Main().move(40, 60);
        Main().resize(700, 500);
        Trigger(Commands().Action(Command::SaveConfigNow));
        // The temperature is written with the separator in force, so ',' gives "310,50", which the
        // next start reads back under the same separator.
        EXPECT_EQ(Ini().ReadString("Settings", "Temperature", ""), separator == '.' ? "310.50" : "310,50");
        EXPECT_EQ(Ini().ReadInteger("Settings", "Selected Element", 0), 26);
        // 2 is the value that the recommended IUPAC scheme triggered above is saved as, as the
        // read-back further down confirms.
        EXPECT_EQ(Ini().ReadInteger("Settings", "Naming Scheme", 0), 2);
        EXPECT_EQ(Ini().ReadInteger("Colors", "Metals", 0), 255);
        EXPECT_EQ(Ini().ReadString("Colors", "Background", ""), "Gray");
        EXPECT_EQ(Ini().ReadInteger("Main Window", "Left", 0), 40);
        // Destroying the windows ends this run; the next Start reads the file that was just saved.
        windows.reset();

        Start();
        EXPECT_EQ(Session().SelectedElement(), 26);
        EXPECT_FLOAT_EQ(Session().Temperature(), 310.5f);
        EXPECT_EQ(Main().TempSlider()->value(), 310); // round(310.5) to the even neighbour
        EXPECT_EQ(Session().Naming(), NamingScheme::IupacRecommended);
        EXPECT_EQ(Tile(104)->Symbol(), "Db");
        EXPECT_TRUE(Commands().Action(Command::TrendsOnTop)->isChecked());
        EXPECT_EQ(Main().pos(), QPoint(40, 60));
        EXPECT_EQ(Main().size(), QSize(700, 500));
        EXPECT_TRUE(dialogs.messages.empty()) << MessageTexts().join("; ").toStdString();
        windows.reset();
        // The file is reset so the next separator's pass starts from the same base.
        WriteSettings("");
    }
}

TEST_F(MainWindowSettingsTest, SaveWritesEverySectionInOrder)
{
    Start();
    Trigger(Commands().Action(Command::SaveConfigNow));
    const std::string file = settingsFolder.Read("atomara.ini");
    std::size_t at = 0;
    // Each section must come after the previous one; `at` holds the furthest position seen so far.
    for (const char* section : {"[Main Window]", "[Graph Window]", "[Settings]", "[Temperature Window]",
                                "[Find Window]", "[Element Info Window]", "[Colors]", "[Color Window]"}) {
        const auto found = file.find(section);
        ASSERT_NE(found, std::string::npos) << section;
        if (std::string(section) != "[Colors]") { // written first by the first start
            EXPECT_GT(found, at) << section;
        }
        // max keeps [Colors], which sits earlier in the file, from moving the mark back.
        at = std::max(at, found);
    }
    // Windows that were never opened still get their default values written, including
    // Visible=false for the information window.
    EXPECT_EQ(Ini().ReadInteger("Graph Window", "Property", -1), 0);
    EXPECT_EQ(Ini().ReadInteger("Graph Window", "ValueColor", -1), 255);
    EXPECT_EQ(Ini().ReadInteger("Element Info Window", "Number", -1), 0xFF0000);
    EXPECT_EQ(Ini().ReadInteger("Temperature Window", "Tab", -1), 0);
    EXPECT_FALSE(Ini().ReadBool("Element Info Window", "Visible", true));
    EXPECT_TRUE(Ini().ReadBool("Settings", "SaveINI", false));
}

TEST_F(MainWindowSettingsTest, ClosingWithoutSaveOnExitWritesOnlySaveIni)
{
    Start();
    Trigger(Commands().Action(Command::SaveConfigNow));
    // Saving first puts every section in the file; with save on exit unchecked, the close then
    // changes only SaveINI.
    Trigger(Commands().Action(Command::SaveConfigOnExit)); // unchecks it
    Select(50);
    const std::string saved = settingsFolder.Read("atomara.ini");
    Main().close();
    std::string expected = saved;
    const auto key = expected.find("SaveINI=1");
    ASSERT_NE(key, std::string::npos);
    // 9 is the length of "SaveINI=1"; everything else must match byte for byte, so the selection
    // of 50 was not written.
    expected.replace(key, 9, "SaveINI=0");
    EXPECT_EQ(settingsFolder.Read("atomara.ini"), expected);
    windows.reset();

    Start();
    EXPECT_FALSE(Commands().Action(Command::SaveConfigOnExit)->isChecked());
    // The selection of 50 was never saved, so the next start comes back to element 1, with save on
    // exit still off.
    EXPECT_EQ(Session().SelectedElement(), 1);
}

TEST_F(MainWindowSettingsTest, SavingWhileMaximizedKeepsTheBounds)
{
    WriteSettings("[Main Window]\r\nTop=11\r\nLeft=12\r\nWidth=613\r\nHeight=414\r\n");
    Start();
    Main().showMaximized();
    Trigger(Commands().Action(Command::SaveConfigNow));
    // Maximized is stored as a flag, while Top and Width keep the normal bounds from the file
    // instead of the maximized ones.
    EXPECT_TRUE(Ini().ReadBool("Main Window", "Maximized", false));
    EXPECT_EQ(Ini().ReadInteger("Main Window", "Top", 0), 11);
    EXPECT_EQ(Ini().ReadInteger("Main Window", "Width", 0), 613);
}

TEST_F(MainWindowSettingsTest, DamagedValuesFallBackOrAreReported)
{
    // The Metals value is applied to tile 26's number colour, while element 500 and scheme 7 fall
    // back to their defaults without any message.
    settingsFolder.Write("atomara.ini", "[About]\r\nRead=1\r\n[Colors]\r\nBackground=Gray\r\nMetals=$FF00\r\n"
                                        "[Settings]\r\nSelected Element=500\r\nNaming Scheme=7\r\n");
    Start();
    EXPECT_EQ(Session().SelectedElement(), 1);
    EXPECT_EQ(Session().Naming(), NamingScheme::IupacProvisional);
    EXPECT_EQ(Tile(26)->NumberColor(), platform::clLime);
    EXPECT_TRUE(dialogs.messages.empty());
    windows.reset();

    // A temperature written with another decimal separator costs only the temperature.
    WriteSettings("[Settings]\r\nTemperature=310,50\r\nNaming Scheme=2\r\nSaveINI=0\r\n");
    // The expectation is set before Start, because the message comes during startup.
    dialogs.ExpectMessages();
    Start();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // With '.' in force, "310,50" fails to parse; after the one message, scheme 2 and SaveINI=0
    // still apply and the window still shows.
    EXPECT_EQ(dialogs.messages[0].text, "'310,50' is not a valid floating point value");
    EXPECT_EQ(dialogs.messages[0].title, "Atomara");
    EXPECT_EQ(Tile(104)->Symbol(), "Db");
    EXPECT_FALSE(Commands().Action(Command::SaveConfigOnExit)->isChecked());
    EXPECT_TRUE(Main().isVisible());
}

TEST_F(MainWindowSettingsTest, MissingWallpaperIsReportedAndCostsNothingElse)
{
    // Scheme 3 gives tile 104 the symbol Rf; the wallpaper that is missing must not stop it from
    // being applied.
    WriteSettings("[Settings]\r\nBackground=/nowhere/paper.bmp\r\nNaming Scheme=3\r\n");
    dialogs.ExpectMessages();
    Start();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Cannot open file /nowhere/paper.bmp");
    EXPECT_EQ(Tile(104)->Symbol(), "Rf");
    EXPECT_TRUE(Session().Wallpaper().isNull());
    Main().close();
    EXPECT_EQ(Ini().ReadString("Settings", "Background", ""), "/nowhere/paper.bmp"); // kept for the next start
}

TEST_F(MainWindowSettingsTest, UnwritableSettingsAreReportedAndTheProgramGoesOn)
{
    Start();
    std::filesystem::remove(settingsFolder.Path() / "atomara.ini");
    // A folder at the file's path makes every write to that path fail.
    std::filesystem::create_directory(settingsFolder.Path() / "atomara.ini"); // cannot be replaced by a file
    // Two messages are expected: one for the save now and one for the close.
    dialogs.ExpectMessages(2);
    Trigger(Commands().Action(Command::SaveConfigNow));
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.back().text,
              QString::fromStdString("Unable to write to " + (settingsFolder.Path() / "atomara.ini").string()));
    Main().close(); // reported again, and still closes
    EXPECT_FALSE(Main().isVisible());
}

// A bad temperature is reported once and costs only the temperature: the default is
// used, every other setting applied, and the close saves the temperature in use.
TEST_F(MainWindowSettingsTest, ABadTemperatureCostsOnlyTheTemperature)
{
    const QString notANumber = "'%1' is not a valid floating point value";
    const QString outOfRange = "'%1' is not a temperature from 0 to 6000 K";
    // A value that is not a finite number, including "inf", gets the parse message; "1E300",
    // "7000" and "-1" parse but fall outside 0..6000 and get the range message.
    for (const auto& [bad, message] : {std::pair{"abc", notANumber}, {"inf", notANumber}, {"1E300", outOfRange},
                                       {"7000", outOfRange}, {"-1", outOfRange}}) {
        // SCOPED_TRACE labels every failure with the value being tested.
        SCOPED_TRACE(bad);
        // The other keys in the same section must all still apply despite the bad temperature.
        WriteSettings(std::string("[Settings]\r\nTemperature=") + bad
                      + "\r\nBackground=" + (programFolder.Path() / "atomback.bmp").string()
                      + "\r\nNaming Scheme=2\r\nElementOnTop=1\r\nSelected Element=26\r\n");
        dialogs.ExpectMessages();
        Start();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, message.arg(bad));
        EXPECT_FLOAT_EQ(Session().Temperature(), 298.15f);
        EXPECT_EQ(Main().TempSlider()->value(), 298);
        EXPECT_EQ(Main().StatusText(1), QString::fromUtf8("298.15 K, 25.00°C, 77.00°F"));
        EXPECT_EQ(Tile(104)->Symbol(), "Db");
        EXPECT_TRUE(Commands().Action(Command::ElementOnTop)->isChecked());
        EXPECT_EQ(Session().SelectedElement(), 26);
        EXPECT_FALSE(Session().Wallpaper().isNull());
        Main().close();
        // The close writes the default in use, "298.15", over the bad value.
        EXPECT_EQ(Ini().ReadString("Settings", "Temperature", ""), "298.15");
        EXPECT_EQ(Ini().ReadInteger("Settings", "Naming Scheme", 0), 2);
        windows.reset();
        // The list is cleared so the next start's check sees only new messages.
        dialogs.messages.clear();

        Start(); // reported once: the file now holds the temperature in use
        EXPECT_TRUE(dialogs.messages.empty());
        windows.reset();
    }
}

TEST_F(MainWindowSettingsTest, AnEmptyWallpaperPathMeansTheDefaultWallpaper)
{
    // An empty Background value is treated like a missing key.
    WriteSettings("[Settings]\r\nBackground=\r\n");
    Start();
    EXPECT_EQ(Session().WallpaperPath(), programFolder.Path() / "atomback.bmp");
    EXPECT_FALSE(Session().Wallpaper().isNull());
}

TEST_F(MainWindowSettingsTest, WindowsStayOnTheScreenWhateverTheFileSays)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A left edge far off the screen and sizes far too large are clamped to the available area,
    // frame included.
    WriteSettings("[Main Window]\r\nLeft=-5000\r\nTop=10\r\nWidth=100000\r\nHeight=100000\r\n");
    Start();
    EXPECT_EQ(Main().frameGeometry(), screen); // the frame too: the status bar stays on the screen
    windows.reset();

    WriteSettings("[Main Window]\r\nLeft=-5000\r\nTop=100000\r\nWidth=600\r\nHeight=400\r\n");
    Start();
    // A top edge far too low keeps the 600 by 400 size; the window moves so its frame's bottom
    // meets the screen's bottom and its left meets the screen's left.
    EXPECT_EQ(Main().frameGeometry(), QRect(screen.left(), screen.bottom() + 1 - 400, 600, 400));
    Trigger(Commands().Action(Command::SaveConfigNow));
    // Clamping only moves the window, so the saved width is still 600.
    EXPECT_EQ(Ini().ReadInteger("Main Window", "Width", 0), 600);
}

// Hand-edited settings: a FIFO where a file belongs is refused, never waited on, and
// numbers at the ends of the integer range put every window on the screen.
TEST_F(MainWindowSettingsTest, HandEditedSettingsNeitherHangNorOverflow)
{
    const auto fifo = settingsFolder.Path() / "paper.bmp";
    // A FIFO stands where the wallpaper file should be; opening it to read would block while no
    // writer is present.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The limits of a 32-bit int, written as text.
    const std::string smallest = "-2147483648";
    const std::string largest = "2147483647";
    WriteSettings("[Settings]\r\nBackground=" + fifo.string() + "\r\n"
                  "[Graph Window]\r\nWidth=" + smallest + "\r\nHeight=" + largest + "\r\n"
                  "[Main Window]\r\nLeft=" + largest + "\r\nTop=" + smallest + "\r\nWidth=" + smallest
                  + "\r\nHeight=" + largest + "\r\n"
                  "[Element Info Window]\r\nVisible=1\r\nLeft=" + smallest + "\r\nTop=" + largest + "\r\n"
                  "[Temperature Window]\r\nTab=" + largest + "\r\nLeft=" + largest + "\r\nTop=" + smallest + "\r\n"
                  "[Find Window]\r\nTab=" + smallest + "\r\n"
                  "[Color Window]\r\nLeft=" + smallest + "\r\nTop=" + largest + "\r\n");
    dialogs.ExpectMessages();
    Start();
    // Only the wallpaper is reported; the extreme numbers are clamped without any message.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QString::fromStdString("Cannot open file " + fifo.string()));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Each tool window must lie wholly within the available area, whether it is shown or not.
    for (const QWidget* window : std::initializer_list<const QWidget*>{
             &Main(), windows->frmGraph.get(), windows->frmElementInfo.get(), windows->frmSetTemperature.get(),
             windows->frmOptions.get()})
        EXPECT_TRUE(screen.contains(window->frameGeometry())) << window->windowTitle().toStdString();
    windows.reset();

    // The settings file itself a FIFO: it reads as missing, and writing it is reported.
    std::filesystem::remove(settingsFolder.Path() / "atomara.ini");
    // The settings file itself is now a FIFO.
    ASSERT_EQ(::mkfifo((settingsFolder.Path() / "atomara.ini").c_str(), 0600), 0);
    dialogs.OnModal([](QDialog&) { return 0; }); // the first-run notice
    dialogs.ExpectMessages(2);                   // its key and the colour key cannot be written
    Start();
    EXPECT_TRUE(Main().isVisible());
    // One more message is expected for the close's attempt to write.
    dialogs.ExpectMessages();
    Main().close();
    // The close leaves the FIFO in place instead of replacing it with a file.
    EXPECT_TRUE(std::filesystem::is_fifo(settingsFolder.Path() / "atomara.ini"));
}

TEST_F(MainWindowSettingsTest, AReadOnlySettingsFileIsReportedAndKept)
{
    WriteSettings("[Settings]\r\nSelected Element=8\r\n");
    const auto file = settingsFolder.Path() / "atomara.ini";
    const std::string before = settingsFolder.Read("atomara.ini");
    // Owner and group may read the file but nobody may write it.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    Start();
    Select(26);
    // Two messages: one for the save now and one for the close; the file stays as it was written.
    dialogs.ExpectMessages(2);
    Trigger(Commands().Action(Command::SaveConfigNow));
    Main().close();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].text, QString::fromStdString("Unable to write to " + file.string()));
    // Selecting 26 changed nothing on disk.
    EXPECT_EQ(settingsFolder.Read("atomara.ini"), before);
}

TEST_F(MainWindowSettingsTest, ASettingsFolderNamedOnTheCommandLineIsMade)
{
    // Both levels of this folder are missing before the start.
    const auto folder = settingsFolder.Path() / "new" / "deeper";
    atomara::StartupOptions options;
    options.location.programFolder = programFolder.Path();
    options.location.settingsArgument = folder.string();
    options.splashIntervalMs = 1;
    // A new folder has no settings file, so the first-run notice opens; the handler closes it.
    dialogs.OnModal([](QDialog&) { return 0; }); // the first-run notice
    windows = atomara::StartAtomara(options);
    ASSERT_TRUE(windows);
    // Startup creates both folder levels and writes the settings file into the deeper one.
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(std::filesystem::exists(folder / "atomara.ini"));
}
