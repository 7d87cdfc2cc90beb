// The unit database editor at its largest (101 units): opening it, and typing one factor,
// which reads nothing new but completes the matrix, redraws its 10 201 cells, writes
// the file and paints the grid.
#include "convert/core/unit_file_read.h"
#include "convert/core/unit_table.h"
#include "convert/dialogs/converter_context.h"
#include "convert/dialogs/unit_database_editor.h"
#include "convert/dialogs/unit_input_form.h"
#include "platform/gui/scripted_dialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <cmath>
#include <filesystem>

namespace {

std::filesystem::path Folder()
{
    static const std::filesystem::path folder = [] {
        const auto path = std::filesystem::temp_directory_path() / "convert-editor-bench";
        std::filesystem::create_directories(path);
        convert::UnitTable table;
        table.UnitCount = convert::kMaxUnits;
        for (int i = 1; i <= convert::kMaxUnits; ++i) {
            table.UnitNames[i] = table.ColumnNames[i] = "u" + std::to_string(1000 + i);
            for (int j = 1; j <= convert::kMaxUnits; ++j)
                table.Factors[i][j] = std::pow(1.1, i - j);
            table.ColumnWidths[i] = 900;
        }
        auto onDisk = convert::UnitFileSnapshot("Big", path); // left by an earlier run, or none
        convert::WriteUnitFile(table, "Big", path, table.ColumnWidths, onDisk);
        return path;
    }();
    return folder;
}

void BM_OpenEditor101(benchmark::State& state)
{
    convert::ConverterContext context(Folder(), Folder());
    context.category = "Big";
    for (auto _ : state) {
        convert::UnitDatabaseEditor editor(context);
        editor.show(); // reads the file and draws the grid
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_OpenEditor101)->Unit(benchmark::kMillisecond);

void BM_TypeOneFactor101(benchmark::State& state)
{
    platform::ScriptedDialogs dialogs;
    platform::ScopedDialogs installed(dialogs);
    convert::ConverterContext context(Folder(), Folder());
    context.category = "Big";
    convert::UnitDatabaseEditor editor(context);
    editor.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        dialogs.OnModal([](QDialog& dialog) {
            auto& input = static_cast<convert::UnitInputForm&>(dialog);
            input.TextBox()->setText("1.1");
            input.Confirm();
            return input.result();
        });
        editor.GridClick(50, 51); // one u1050 is 1.1 u1051: fill, redraw, write
        QCoreApplication::processEvents(); // and paint what changed
    }
}
BENCHMARK(BM_TypeOneFactor101)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(Folder());
    return 0;
}
