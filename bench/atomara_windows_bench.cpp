// The periodic table's windows at work: the start-up, one step of the temperature slider
// with the set temperature window and the trend graph open, and one drawing of the graph.
// Argument 1 runs them in the complete table of 118 elements, 0 in the classic one.
#include "atomara/main/frm_atomara.h"
#include "atomara/main/startup.h"
#include "atomara/session/atomara_session.h"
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
std::unique_ptr<atomara::AtomaraWindows> StartProgram(bool completeTable = false)
{
    const auto settings = std::filesystem::temp_directory_path()
        / (completeTable ? "atomara-bench-settings-complete" : "atomara-bench-settings");
    std::filesystem::create_directories(settings);
    std::ofstream(settings / "atomara.ini") << "[About]\r\nRead=1\r\n[Colors]\r\nBackground=Gray\r\n"
                                            << (completeTable ? "[Settings]\r\nComplete Table=1\r\n" : "");
    atomara::StartupOptions options;
    options.location.programFolder = ATOMARA_PROGRAM_FOLDER;
    options.location.settingsArgument = settings.string();
    options.splashIntervalMs = 1;
    return atomara::StartAtomara(options);
}

// From the settings read to the main window shown and painted, with its tool windows.
void BM_StartUp(benchmark::State& state)
{
    for (auto _ : state) {
        auto program = StartProgram(state.range(0) != 0);
        QCoreApplication::processEvents(); // the first paints
        state.PauseTiming();
        program.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SliderStepWithTemperatureAndGraphOpen(benchmark::State& state)
{
    atomara::AtomaraWindows& program = Program();
    program.session->SetCompleteTable(state.range(0) != 0);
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
BENCHMARK(BM_SliderStepWithTemperatureAndGraphOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
