// The periodic table's windows at work: one step of the temperature slider with the set
// temperature window and the trend graph open, and one drawing of the graph.
#include "atomara/main/frm_atomara.h"
#include "atomara/main/startup.h"
#include "atomara/tools/frm_graph.h"
#include "atomara/tools/frm_set_temperature.h"
#include "platform/gui/scripted_dialogs.h"

#include <QApplication>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>

namespace {

std::unique_ptr<atomara::AtomaraWindows> g_program; // started by main, ended before the application

atomara::AtomaraWindows& Program() { return *g_program; }

// The program started from a scratch settings folder that skips the first-start questions.
std::unique_ptr<atomara::AtomaraWindows> StartProgram()
{
    const auto settings = std::filesystem::temp_directory_path() / "atomara-bench-settings";
    std::filesystem::create_directories(settings);
    std::ofstream(settings / "atomara.ini") << "[About]\r\nRead=1\r\n[Colors]\r\nBackground=Gray\r\n";
    atomara::StartupOptions options;
    options.location.programFolder = ATOMARA_PROGRAM_FOLDER;
    options.location.settingsArgument = settings.string();
    options.splashIntervalMs = 1;
    return atomara::StartAtomara(options);
}

void BM_SliderStepWithTemperatureAndGraphOpen(benchmark::State& state)
{
    atomara::AtomaraWindows& program = Program();
    program.frmSetTemperature->show();
    program.frmGraph->show();
    program.frmGraph->resize(1000, 700);
    QCoreApplication::processEvents();
    QScrollBar* slider = program.frmAtomara->TempSlider();
    int value = 0;
    for (auto _ : state) {
        // Up and down through every melting and boiling point below 3000 K.
        value = (value + 37) % 3000;
        slider->setValue(value);
        QCoreApplication::processEvents(); // the repaints it asked for
    }
    program.frmSetTemperature->hide();
    program.frmGraph->hide();
}
BENCHMARK(BM_SliderStepWithTemperatureAndGraphOpen)->Unit(benchmark::kMillisecond);

void BM_PlotGraph1000x700(benchmark::State& state)
{
    atomara::AtomaraWindows& program = Program();
    atomara::TfrmGraph& graph = *program.frmGraph;
    graph.show();
    QCoreApplication::processEvents();
    // The picture itself 1000 × 700.
    graph.resize(graph.size() + QSize(1000, 700) - graph.PlotArea()->size());
    QCoreApplication::processEvents();
    graph.ShowSymbolPosClick(false); // with the squares: the most it draws
    for (auto _ : state)
        graph.PlotGraph();
    state.counters["width"] = graph.Bitmap().width();
    state.counters["height"] = graph.Bitmap().height();
    graph.hide();
}
BENCHMARK(BM_PlotGraph1000x700)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::ScriptedDialogs dialogs;
    platform::ScopedDialogs installed(dialogs);
    g_program = StartProgram();
    if (!g_program)
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_program.reset();
    return 0;
}
