#pragma once
// Shared by the tests that drive the converter's main window.
#include "convert/main/main_window.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <filesystem>
#include <gtest/gtest.h>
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
inline std::unique_ptr<convert::MainWindow> StartMainWindow(const std::filesystem::path& folder)
{
    auto window = std::make_unique<convert::MainWindow>(folder, folder);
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

// Row j as a user sets it up: the category in its type list, then both units.
inline void ChooseRow(convert::MainWindow& window, int j, const QString& category, const QString& input,
                      const QString& output)
{
    QComboBox* type = window.TypeIn(j);
    type->setCurrentIndex(type->findText(category));
    ASSERT_GE(type->currentIndex(), 0) << category.toStdString();
    window.TypeInClick(j);
    window.UnitIn(j)->setCurrentIndex(window.UnitIn(j)->findText(input));
    window.UnitInClick(j);
    window.UnitOut(j)->setCurrentIndex(window.UnitOut(j)->findText(output));
    window.UnitOutClick(j);
}

} // namespace convert_test
