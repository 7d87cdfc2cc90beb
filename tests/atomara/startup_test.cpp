/*
 * Tests the start of the whole program through StartAtomara. The fixture builds a program folder
 * from copied data files and a separate settings folder passed as the settings argument. It also
 * sets a classic system palette and '.' as the decimal separator, and installs scripted dialogs.
 * Those dialogs answer modal windows with the handlers queued by OnModal, in order, and they
 * record message boxes and dialog titles. The tests cover the first-run notice, the colour warning
 * that opens the options, a wallpaper chosen at the first start, a silent second start, a missing
 * data file, unwritable settings and the splash wait.
 */
#include "atomara/controls/element_tile.h"
#include "atomara/main/frm_about.h"
#include "atomara/main/frm_atomara.h"
#include "atomara/main/frm_splash.h"
#include "atomara/main/startup.h"
#include "atomara/tools/frm_options.h"
#include "platform/core/colors.h"
#include "platform/core/decimal_separator.h"
#include "platform/core/ini_file.h"
#include "platform/gui/application.h"
#include "platform/gui/scripted_dialogs.h"
#include "tests/support/qt_gtest.h"
#include "tests/support/temp_folder.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace atomara;
using platform::ScriptedDialogs;

namespace {

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts from these two copied files. The missing-data test deletes atomara.bkp
        // after this setup.
        for (const char* file : {"atomara.bkp", "atomback.bmp"})
            std::filesystem::copy_file(std::filesystem::path(ATOMARA_DATA) / file, programFolder.Path() / file);
        platform::SetSystemPalette(platform::ClassicSystemPalette());
    }
    // The palette is global, so it is reset at both ends to keep a changed button face from
    // carrying into the next test.
    void TearDown() override { platform::SetSystemPalette(platform::ClassicSystemPalette()); }

    std::unique_ptr<AtomaraWindows> Start()
    {
        StartupOptions options;
        options.location.programFolder = programFolder.Path();
        options.location.settingsArgument = settingsFolder.Path().string();
        // A one-millisecond splash interval keeps each start short.
        options.splashIntervalMs = 1;
        return StartAtomara(options);
    }

    platform::IniFile Settings() const { return platform::IniFile(settingsFolder.Path() / "atomara.ini"); }

    void UseDesktopButtonFace(platform::TColor rgb)
    {
        auto palette = platform::ClassicSystemPalette();
        // Only the button face entry changes. Start-up compares that colour to decide whether to
        // warn.
        palette[static_cast<std::size_t>(platform::SystemColor::BtnFace)] = rgb;
        platform::SetSystemPalette(palette);
    }

    testsupport::TempFolder programFolder;
    testsupport::TempFolder settingsFolder;
    platform::ScopedDecimalSeparator separator{'.'};
    // The ScopedDialogs below holds a reference to dialogs. Being declared later, it is destroyed
    // first, so it never outlives dialogs.
    ScriptedDialogs dialogs;
    platform::ScopedDialogs installed{dialogs};
};

} // namespace

TEST_F(StartupTest, FirstStartShowsTheNoticeAndCreatesEveryWindow)
{
    // A single handler closes the first-run notice. No further modal window is expected with the
    // silver palette.
    dialogs.OnModal([](QDialog&) { return 0; });
    const auto windows = Start();
    ASSERT_TRUE(windows);
    EXPECT_EQ(platform::ApplicationTitle(), "Atomara");
    EXPECT_EQ(windows->frmAtomara->windowTitle(), "Atomara v1.7");
    EXPECT_TRUE(windows->frmAtomara->isVisible());
    // The settings folder comes back with a '/' appended to the argument.
    EXPECT_EQ(windows->session->SettingsFolder(), settingsFolder.Path().string() + "/");
    EXPECT_TRUE(windows->frmElementInfo && windows->frmGraph && windows->frmSetTemperature
                && windows->frmAbout && windows->frmOptions);
    EXPECT_FALSE(windows->frmFindElement); // made when first opened
    EXPECT_FALSE(windows->frmOptions->StartupFlag);

    EXPECT_EQ(dialogs.modalTitles, QStringList{"Please Read Carefully"});
    EXPECT_TRUE(dialogs.messages.empty()); // silver button faces: no colour warning
    EXPECT_TRUE(Settings().ReadBool("About", "Read", false));
    EXPECT_EQ(Settings().ReadString("Colors", "Background", ""), "Gray");
    EXPECT_EQ(windows->frmAtomara->ElementTile(26)->Symbol(), "Fe");
    // No naming scheme is saved yet, so the default setting of 1 applies, and element 104 shows
    // its provisional symbol.
    EXPECT_EQ(windows->frmAtomara->ElementTile(104)->Symbol(), "Unq");

    // The about window is centred over the main window as it stood at creation.
    const QRect main = windows->frmAtomara->frameGeometry();
    const QRect about = windows->frmAbout->geometry();
    // The centre formula: main left plus half the main width, less half the about width; the same
    // for the top.
    EXPECT_EQ(about.left(), main.left() + main.width() / 2 - about.width() / 2);
    EXPECT_EQ(about.top(), main.top() + main.height() / 2 - about.height() / 2);
}

TEST_F(StartupTest, NonSilverDesktopWarnsOnceAndOffersTheOptions)
{
    UseDesktopButtonFace(platform::MakeRgb(0xEF, 0xEF, 0xEF));
    bool startupFlagSeen = false;
    dialogs.OnModal([](QDialog&) { return 0; }); // the first-run notice
    // Handlers are used in queue order: the first closes the notice, and the second sees the
    // options window opened with StartupFlag set.
    dialogs.OnModal([&](QDialog& options) {
        startupFlagSeen = static_cast<TfrmOptions&>(options).StartupFlag;
        return 0;
    });
    dialogs.ExpectMessages();
    Start();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "Colors - Atomara");
    EXPECT_EQ(dialogs.messages[0].icon, platform::MessageIcon::Warning);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("Because you are not using the standard 3D color"));
    EXPECT_EQ(dialogs.modalTitles, (QStringList{"Please Read Carefully", "Options"}));
    EXPECT_TRUE(startupFlagSeen);
    // The table kept its designed silver, as the options window (not built yet) left it.
    EXPECT_EQ(Settings().ReadString("Colors", "Background", ""), "Gray");
}

// The options of the first start show the wallpaper before its delayed decode, and a
// picture chosen there is not replaced by that decode.
TEST_F(StartupTest, AWallpaperChosenAtTheFirstStartIsKept)
{
    UseDesktopButtonFace(platform::MakeRgb(0xEF, 0xEF, 0xEF));
    const auto chosen = settingsFolder.Path() / "chosen.bmp";
    QImage(8, 8, QImage::Format_RGB32).save(QString::fromStdString(chosen.string()));
    dialogs.OnModal([](QDialog&) { return 0; }); // the first-run notice
    dialogs.ExpectMessages();                    // the colour warning
    // The options window is shown inside its modal call. Its preview already holds the wallpaper,
    // and BrowseClick then loads the scripted 8 by 8 file. The OK click sets the result that is
    // returned.
    dialogs.OnModal([&](QDialog& dialog) {
        auto& options = static_cast<TfrmOptions&>(dialog);
        dialog.show();
        EXPECT_FALSE(options.WallpaperPreview()->pixmap().isNull());
        dialogs.AnswerOpenFile(QString::fromStdString(chosen.string()));
        options.BrowseClick();
        EXPECT_EQ(options.WallpaperPreview()->pixmap().size(), QSize(8, 8));
        QTest::mouseClick(options.OKButton(), Qt::LeftButton);
        return dialog.result();
    });
    const auto windows = Start();
    ASSERT_TRUE(windows);
    EXPECT_EQ(windows->session->WallpaperPath(), chosen);
    EXPECT_EQ(windows->session->Wallpaper().size(), QSize(8, 8));
    // Closing the main window writes the settings, so the chosen path lands under Background.
    windows->frmAtomara->close();
    EXPECT_EQ(Settings().ReadString("Settings", "Background", ""), chosen.string());
}

TEST_F(StartupTest, SecondStartAsksNothing)
{
    dialogs.OnModal([](QDialog&) { return 0; });
    // The first start writes the settings, so the second finds them present.
    Start();
    ScriptedDialogs second;
    // A fresh ScriptedDialogs catches anything the second start shows. Even with a non-silver face
    // nothing appears, and the table colour follows the desktop face.
    platform::ScopedDialogs again(second);
    UseDesktopButtonFace(platform::MakeRgb(0xEF, 0xEF, 0xEF));
    const auto windows = Start();
    ASSERT_TRUE(windows);
    EXPECT_TRUE(second.messages.empty());
    EXPECT_TRUE(second.modalTitles.isEmpty());
    EXPECT_EQ(platform::ColorToRGB(windows->session->TableColor()), platform::MakeRgb(0xEF, 0xEF, 0xEF));
}

TEST_F(StartupTest, MissingDataFileIsReportedAndNothingIsShown)
{
    // Without the data file Start returns null, and the one message names the missing file's full
    // path.
    std::filesystem::remove(programFolder.Path() / "atomara.bkp");
    dialogs.ExpectMessages();
    EXPECT_FALSE(Start());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "Atomara");
    EXPECT_EQ(dialogs.messages[0].text,
              QString::fromStdString("Cannot open file " + (programFolder.Path() / "atomara.bkp").string()));
    EXPECT_TRUE(dialogs.modalTitles.isEmpty());
}

TEST_F(StartupTest, UnwritableSettingsAreReportedAndTheProgramGoesOn)
{
    // A settings "folder" that is a file cannot hold atomara.ini, even for root.
    const auto notAFolder = settingsFolder.Write("plain-file", "x");
    StartupOptions options;
    options.location.programFolder = programFolder.Path();
    options.location.settingsArgument = notAFolder.string();
    options.splashIntervalMs = 1;
    dialogs.OnModal([](QDialog&) { return 0; }); // the first-run notice
    dialogs.ExpectMessages(2);                   // its key and the colour key cannot be written
    const auto windows = StartAtomara(options);
    ASSERT_TRUE(windows);
    ASSERT_FALSE(dialogs.messages.empty());
    // The reported path is the argument with "/atomara.ini" appended.
    EXPECT_EQ(dialogs.messages[0].text, QString::fromStdString("Unable to write to " + notAFolder.string() + "/atomara.ini"));
    EXPECT_TRUE(windows->frmAtomara->isVisible());
}

TEST(Splash, ClickEndsTheWaitBeforeTheFirstTick)
{
    // A 60-second interval keeps the timer from ticking, so only the click can end the wait; it
    // sets Tag to 4.
    TfrmSplash splash(60'000);
    splash.show();
    EXPECT_FALSE(splash.WaitIsOver());
    QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_EQ(splash.Tag(), 4);
    EXPECT_TRUE(splash.WaitIsOver());
}

TEST(Splash, ThreeTicksEndTheWait)
{
    TfrmSplash splash(1);
    // The timer handler is called directly; two ticks leave the wait running, and the third ends
    // it.
    splash.tmrSplashTimer();
    splash.tmrSplashTimer();
    EXPECT_FALSE(splash.WaitIsOver());
    splash.tmrSplashTimer();
    EXPECT_TRUE(splash.WaitIsOver());
}
