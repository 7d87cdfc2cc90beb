#pragma once
// A main window with every tool window, started from a temporary program folder and
// settings folder, with scripted dialogs and 120 dots per inch.
#include "atomara/controls/element_tile.h"
#include "atomara/main/frm_atomara.h"
#include "atomara/main/main_commands.h"
#include "atomara/main/startup.h"
#include "platform/core/decimal_separator.h"
#include "platform/core/ini_file.h"
#include "platform/gui/scaling.h"
#include "platform/gui/scripted_dialogs.h"
#include "tests/support/qt_gtest.h"
#include "tests/support/temp_folder.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace testsupport {

class MainWindowFixture : public ::testing::Test {
protected:
    MainWindowFixture()
    {
        platform::SetScreenDpi(120);
        for (const char* file : {"atomara.bkp", "atomara-110-118.bkp", "atomback.bmp"})
            std::filesystem::copy_file(std::filesystem::path(ATOMARA_DATA) / file, programFolder.Path() / file);
        // Past the first-start questions unless a test writes its own file.
        settingsFolder.Write("atomara.ini", "[About]\r\nRead=1\r\n[Colors]\r\nBackground=Gray\r\n");
    }
    ~MainWindowFixture() override { platform::SetScreenDpi(0); }

    atomara::TfrmAtomara& Start()
    {
        atomara::StartupOptions options;
        options.location.programFolder = programFolder.Path();
        options.location.settingsArgument = settingsFolder.Path().string();
        options.splashIntervalMs = 1;
        windows = atomara::StartAtomara(options);
        EXPECT_TRUE(windows);
        QApplication::setActiveWindow(windows->frmAtomara.get());
        QCoreApplication::processEvents();
        return *windows->frmAtomara;
    }

    atomara::TfrmAtomara& Main() { return *windows->frmAtomara; }
    atomara::AtomaraSession& Session() { return *windows->session; }
    atomara::MainCommands& Commands() { return *windows->commands; }
    // Triggers a menu command and lets what it asked for happen.
    static void Trigger(QAction* action)
    {
        action->trigger();
        QCoreApplication::processEvents();
    }
    atomara::TElement* Tile(int n) { return Main().ElementTile(n); }
    // A click on element n's tile.
    void Select(int n) { QTest::mouseClick(Tile(n), Qt::LeftButton); }

    // Runs `steps` while the modal window that `command` opens is open, as its modal
    // loop would.
    template <typename Window>
    void WithOpen(atomara::Command command, const std::function<void(Window&)>& steps)
    {
        dialogs.OnModal([&](QDialog& dialog) {
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            steps(static_cast<Window&>(dialog));
            dialog.hide();
            return dialog.result();
        });
        Trigger(Commands().Action(command));
    }
    platform::IniFile Ini() const { return platform::IniFile(settingsFolder.Path() / "atomara.ini"); }

    TempFolder programFolder;
    TempFolder settingsFolder;
    platform::ScopedDecimalSeparator separator{'.'};
    platform::ScriptedDialogs dialogs;
    platform::ScopedDialogs installed{dialogs};
    std::unique_ptr<atomara::AtomaraWindows> windows;
};

} // namespace testsupport
