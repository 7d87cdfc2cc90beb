#pragma once
// Shared by the tests that drive the converter's main window.
#include "convert/main/main_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <filesystem>
#include <memory>

namespace convert_test {

// The standard unit files in `folder`, as a first start leaves them.
inline void CopyStandardFiles(const std::filesystem::path& folder)
{
    for (const auto& entry : std::filesystem::directory_iterator(CONVERT_DATA_DIR))
        if (entry.path().extension() == ".VAL")
            std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
}

// The main window working in `folder`, shown and activated as at start-up.
inline std::unique_ptr<convert::MainMenu> StartMainWindow(const std::filesystem::path& folder)
{
    auto window = std::make_unique<convert::MainMenu>(folder, folder);
    window->show();
    window->Activate();
    QCoreApplication::processEvents();
    return window;
}

// Triggers a menu command and lets what it asked for happen.
inline void Trigger(QAction* action)
{
    action->trigger();
    QCoreApplication::processEvents();
}

} // namespace convert_test
