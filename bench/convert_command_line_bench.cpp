// The converter's command line as a whole process, beside GNU units answering the same
// conversion (the yardstick: at most twice its time), and the check of the thirteen
// standard files, in the process and as a command (the goal: under a second).
#include "convert/core/categories.h"
#include "convert/core/factor_check.h"
#include "convert/core/unit_file_read.h"
#include "convert/core/unit_table.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// A data home whose working folder the window has started in: the standard files and
// an empty CONVERT.INI, as a user's is. Removed at exit.
class DataHome {
public:
    DataHome()
    {
        path_ = std::filesystem::temp_directory_path() / ("convert-cli-bench-" + std::to_string(std::random_device{}()));
        const auto work = path_ / "mensuro";
        std::filesystem::create_directories(work);
        for (const auto& entry : std::filesystem::directory_iterator(CONVERT_DATA_DIR))
            if (entry.path().extension() == ".VAL")
                std::filesystem::copy_file(entry.path(), work / entry.path().filename());
        std::ofstream(work / "CONVERT.INI");
        setenv("XDG_DATA_HOME", path_.c_str(), 1);
    }
    ~DataHome()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

private:
    std::filesystem::path path_;
};

// Runs the command to its end, its output thrown away; false when it cannot start or fails.
bool Run(const std::vector<std::string>& command)
{
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return started == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void RunCommand(benchmark::State& state, const std::vector<std::string>& command)
{
    static const DataHome home;
    for (auto _ : state) {
        if (!Run(command)) {
            state.SkipWithError((command.front() + " could not run").c_str());
            return;
        }
    }
}

void BM_CommandLineConversion(benchmark::State& state)
{
    RunCommand(state, {CONVERT_COMMAND_LINE, "--convert", "36 km/h", "m/s"});
}
BENCHMARK(BM_CommandLineConversion)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GnuUnitsConversion(benchmark::State& state) { RunCommand(state, {"units", "-t", "36km/hr", "m/s"}); }
BENCHMARK(BM_GnuUnitsConversion)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CommandLineCheck(benchmark::State& state)
{
    RunCommand(state, {CONVERT_COMMAND_LINE, "--check", CONVERT_DATA_DIR});
}
BENCHMARK(BM_CommandLineCheck)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CheckStandardFiles(benchmark::State& state)
{
    convert::UnitTable table;
    for (auto _ : state) {
        for (const convert::StandardCategory& category : convert::kStandardCategories) {
            std::string stem = category.stem;
            convert::ReadUnitFile(table, stem, CONVERT_DATA_DIR);
            benchmark::DoNotOptimize(convert::CheckFactors(table));
        }
    }
}
BENCHMARK(BM_CheckStandardFiles)->Unit(benchmark::kMillisecond);

} // namespace
