// Processor times for a study of 299 sorts and 200 statements, and how they stand to their targets.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <lapacke.h>

#include <algorithm>
#include <map>

#include "extraction/correlation.h"
#include "extraction/symmetric_eigen.h"
#include "graphics/small_font.h"
#include "handrot/matrix_table.h"
#include "handrot/scatter_plot.h"
#include "main_program.h"
#include "support/child_process.h"
#include "support/invented_study.h"
#include "support/scratch_folder.h"
#include "support/scripted_user.h"

namespace tavelind {
namespace {

const Study study = invented_study(max_sorts, max_statements, max_factors);
const std::string road_answers = components_to_flags(study, max_factors) + "7\n\nx\n";

// Runs the main program inside this process on scripted answers. It passes "none" as the directory
// to look for zenik in, so the program's own directory plays no part.
void run_routines(const std::string& answers) {
    ScriptedConsole console("\n" + answers);
    Disk disk;
    run_tavelind(console, disk, "q", "none");
}

/// A folder with the study and all that the road makes of it.
struct PreparedFolder : ScratchFolder {
    // The ScratchFolder base is built first, so the folder exists before the study is written.
    // Running the road then leaves the files that routines late in the menu read.
    PreparedFolder() {
        write_study(study);
        run_routines(road_answers);
    }
};

void ssyev(benchmark::State& state) {
    const Matrix<double> corr = correlate(values_of(study));
    std::vector<float> values(max_sorts);
    for ([[maybe_unused]] auto iteration : state) {
        // LAPACK overwrites its input with the eigenvectors, so each iteration needs a fresh copy.
        // Making it, and narrowing it to float, counts in the time.
        std::vector<float> a(corr.cells().begin(), corr.cells().end());
        LAPACKE_ssyev(LAPACK_COL_MAJOR, 'V', 'L', max_sorts, a.data(), max_sorts, values.data());
    }
}

void tred2_and_tql2(benchmark::State& state) {
    const Matrix<double> corr = correlate(values_of(study));
    for ([[maybe_unused]] auto iteration : state) {
        TridiagonalForm form = tred2(corr);
        benchmark::DoNotOptimize(tql2(form));
    }
}

/// From the menu back to the menu, files included.
void routine(benchmark::State& state, const std::string& answers) {
    // Prepared before the timing starts. The iterations share the folder, so each one finds the
    // files as the one before left them.
    const PreparedFolder folder;
    for ([[maybe_unused]] auto iteration : state) run_routines(answers);
}

double seconds(timeval time) { return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6; }

/// The real program from its start to its end. The time is that process's user and system time.
void whole_road(benchmark::State& state) {
    const ScratchFolder folder;
    write_study(study);
    copy_file(Path(PROGRAM_DIRECTORY) / "tavelind", "tavelind");  // Away from zenik, which it would offer.
    for ([[maybe_unused]] auto iteration : state) {
        ProgramAtTerminal program("tavelind", {"q"});
        program.type("\n" + road_answers);
        // The second text shows that the report is done and the program waits for the newline sent
        // below, so it is still alive when its status is read.
        if (!program.shows("Successfully - RIDIVAVO") || !program.shows("to exit")) {
            throw std::runtime_error("no report");
        }
        const std::string status = read_file(fmt::format("/proc/{}/status", program.process_id()));
        // VmHWM is the peak resident memory in KiB. Its label has six characters; stod skips the
        // blanks after it and stops at the unit, so 8192 kB gives 8 MiB.
        state.counters["MiB"] = std::stod(status.substr(status.find("VmHWM:") + 6)) / 1024;
        program.type("\n");
        // Waits for the end before usage is asked for, so that the times cover the whole run.
        program.exit_status();
        state.SetIterationTime(seconds(program.usage().ru_utime) + seconds(program.usage().ru_stime));
    }
}

void zenik_picture(benchmark::State& state, bool turns) {
    Disk disk;
    ScriptedConsole terminal;
    Workspace work{disk, terminal};
    work.study.matrix.Loadings = {zenik_max_sorts, max_factors};
    int cell = 0;
    // Spreads the loadings over -0.700 to 0.699 without random numbers, so that runs are
    // comparable: the first cell gives 7919 % 1400 = 919, hence 0.219.
    for (double& loading : work.study.matrix.Loadings.cells()) loading = (++cell * 7919 % 1400 - 700) / 1000.0;
    work.study.Flags = {zenik_max_sorts, max_factors, 'X'};
    work.study.SortNames.assign(zenik_max_sorts, "ABCDEFGH");
    work.Marks.set();
    ScriptedDisplay display{Keys()};
    const Fonts fonts{{}, {}, small_font(), {}};
    Screen screen(display, fonts);
    Turning turning{{0, 1}, work.study.matrix};
    for ([[maybe_unused]] auto iteration : state) {
        if (turns) {
            RotateFactorPair(turning.pair, 1, turning.matrix);
            draw_scatter_plot(screen, work, turning);
        } else {
            draw_table(screen, work, last_top_row(turning.matrix), {});
        }
    }
}

/// Shows the median of each benchmark's repetitions, then the ratios.
class Summary final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions the library also reports aggregates such as the mean. Finalize
            // takes its own median, so they must not be counted as measurements.
            if (run.run_type != Run::RT_Iteration) continue;
            const bool is_child = run.counters.contains("MiB");
            // Only whole_road sets the MiB counter. Its manual time is delivered as real time,
            // while for the others the processor time counts.
            const double nanoseconds = is_child ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
            times_[run.run_name.function_name].push_back(nanoseconds / 1e6);
            if (is_child) mebibytes_ = std::max(mebibytes_, run.counters.at("MiB").value);
        }
    }

    void Finalize() override {
        // A picture at 60 a second has 16.7 ms, so the target of 0.125 allows about 2.1 ms.
        constexpr double frame_ms = 1000.0 / 60;
        std::map<std::string, double> ms;
        for (auto& [name, times] : times_) {
            std::sort(times.begin(), times.end());
            // For an even number of times this is the upper of the middle two, such as the third
            // of four.
            ms[name] = times[times.size() / 2];
            fmt::print("{:<34}{:8.2f} ms\n", name, ms[name]);
        }
        const auto show = [](std::string_view what, double value, double target) {
            fmt::print("{:<34}{:8.3f}    target: at most {}\n", what, value, target);
        };
        fmt::print("\n");
        // These names must match the registrations below, where a captured case is joined on with
        // a slash, as in routine/DIVAD.
        show("tred2 and tql2 / ssyev", ms["tred2_and_tql2"] / ms["ssyev"], 1);
        show("whole road / ssyev", ms["whole_road"] / ms["ssyev"], 2);
        show("whole road, peak MiB", mebibytes_, 16);
        show("DIVAD / VUDU", ms["routine/DIVAD"] / ms["routine/VUDU"], 1);
        show("rotation step / frame", ms["zenik_picture/rotation_step"] / frame_ms, 0.125);
        show("full table / frame", ms["zenik_picture/full_table"] / frame_ms, 0.125);
    }

private:
    std::map<std::string, std::vector<double>> times_;
    double mebibytes_ = 0;
};

BENCHMARK(ssyev);
BENCHMARK(tred2_and_tql2);
BENCHMARK_CAPTURE(routine, DORIZA, "1\n");
BENCHMARK_CAPTURE(routine, ZODOVU, "2\n");
BENCHMARK_CAPTURE(routine, DIVAD, "3\n8\n");
BENCHMARK_CAPTURE(routine, VUDU, "4\n");
BENCHMARK_CAPTURE(routine, REVIZAV, "5\nn\n" + std::string(9, '\n') + "1 2\n*\n1\n30\n");
BENCHMARK_CAPTURE(routine, DEREZEVO, "6\n8\n");
BENCHMARK_CAPTURE(routine, RIDIVAVO, "7\n");
// Makes the library use the time set in whole_road, because the work is done in a child process.
BENCHMARK(whole_road)->UseManualTime();
BENCHMARK_CAPTURE(zenik_picture, rotation_step, true);
BENCHMARK_CAPTURE(zenik_picture, full_table, false);

}  // namespace
}  // namespace tavelind

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    tavelind::Summary summary;
    benchmark::RunSpecifiedBenchmarks(&summary);
}
