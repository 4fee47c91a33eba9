// SPDX-License-Identifier: GPL-3.0-or-later
// The same figures through the window's own handlers, on Qt's offscreen
// platform: MainWindow with its board widget, its ImageCanvas over the board's
// QImage, its status bar, its table grid and model, in a window as large as
// a full-HD screen (a 70 x 50 board at cell size 20 needs most of it). Each
// figure is timed for the handler alone (the event loop then runs untimed,
// as it does between two events of the program) and for the handler with
// the event loop after it, which counts the widgets' repaint of what changed.

#ifdef MAZORA_BENCH_GUI

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <numeric>
#include <unistd.h>
#include <vector>

#include "BenchMazes.h"
#include "app/ChaseControl.h"
#include "app/LearnerSettingsPart.h"
#include "app/LiveTrainingControl.h"
#include "app/MainWindow.h"
#include "app/MazeDocument.h"
#include "app/OptionsPanel.h"
#include "app/TablesAndTraining.h"
#include "app/UndoHistory.h"
#include "app/ViewCommands.h"
#include "commands/LiveTraining.h"
#include "learn/Trainer.h"
#include "learn/TrainingRun.h"
#include "model/RandomSource.h"
#include "model/StateNumbering.h"
#include "model/WorldSnapshot.h"

namespace {

// A shown window over one of the benchmark mazes, the board drawn once.
struct Window {
    explicit Window(std::unique_ptr<World> w)
        : world(std::move(w)), random(11, [n = std::uint64_t(0)]() mutable { return ++n; }),
          form(std::make_unique<MainWindow>(*world, &ui, &random))
    {
        form->show();
        // Measured at a full-HD size, whatever room the screen gives (set
        // once the window has settled on the screen).
        QApplication::processEvents();
        form->resize(1920, 1080);
        QApplication::processEvents();
        form->RefreshImage();
        QApplication::processEvents();
    }
    ~Window()
    {
        form.reset();
        QApplication::processEvents();
    }

    std::unique_ptr<World> world;
    QuietUi ui;
    Xoshiro256 random;
    std::unique_ptr<MainWindow> form;
};

// Times 'handler', or 'handler' and the event loop after it; with manual
// time the event loop runs outside the measurement.
template <class Handler>
void Measure(benchmark::State& state, bool withRepaint, Handler&& handler)
{
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        handler();
        const auto t1 = Clock::now();
        QApplication::processEvents();
        const auto t2 = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>((withRepaint ? t2 : t1) - t0).count());
    }
}

void BM_WindowTick(benchmark::State& state, bool withRepaint)
{
    Window w(SplitMaze());
    LocateRobots(*w.world);
    w.form->optionsPanel()->smartMouseBox()->setChecked(false); // "Smart mouse" off: the mouse walks
    w.form->optionsPanel()->smartCatBox()->setChecked(false);   // the cat walks at random
    Measure(state, withRepaint, [&] { w.form->chase().Tick(); });
    if (w.ui.Messages() != 0 || !w.ui.Errors().empty())
        state.SkipWithError("a capture or an error happened during the ticks");
}

void BM_WindowRefreshImage(benchmark::State& state, bool withRepaint)
{
    Window w(SerpentineMaze());
    Measure(state, withRepaint, [&] { w.form->RefreshImage(); });
}

// "Show" of the cat's table (N + 1 rows: 3501 on a 70 x 50 maze), then
// "Update" back. "Show" also redraws the board, as the command does.
void BM_WindowShow(benchmark::State& state, bool withRepaint)
{
    Window w(SerpentineMaze());
    w.form->optionsPanel()->shownCatRadio()->setChecked(true);
    Measure(state, withRepaint, [&] { w.form->tables().ShowTable(); });
    if (!w.ui.Errors().empty())
        state.SkipWithError(w.ui.Errors().front().c_str());
    state.counters["rows"] = double(w.form->tableGrid()->model() ? w.form->tableGrid()->model()->rowCount() + 1 : 0);
}

void BM_WindowUpdate(benchmark::State& state)
{
    Window w(SerpentineMaze());
    w.form->optionsPanel()->shownCatRadio()->setChecked(true);
    w.form->tables().ShowTable();
    QApplication::processEvents();
    Measure(state, false, [&] { w.form->tables().UpdateTable(); });
    if (!w.ui.Errors().empty())
        state.SkipWithError(w.ui.Errors().front().c_str());
}

// A wall click on the board through the document, from the press to the
// release: its undo step (the difference it made) is the counter
// "step_bytes", and the history's one copy of the world "base_bytes".
void BM_WindowWallClick(benchmark::State& state)
{
    Window w(SerpentineMaze());
    MazeDocument& document = w.form->document();
    document.PlaceWalls();
    const int cs = w.world->Maze.CellSize;
    Measure(state, false, [&] {
        document.BoardPressed(cs * 5 / 2, cs * 7 / 2);
        document.BoardClicked(cs * 5 / 2, cs * 7 / 2);
        document.BoardReleased();
    });
    UndoHistory& history = document.history();
    state.counters["step_bytes"] = double(history.StepBytes(history.stack().count() - 1));
    state.counters["base_bytes"] = double(sizeof(WorldSnapshot));
    if (!w.ui.Errors().empty())
        state.SkipWithError(w.ui.Errors().front().c_str());
}

// One frame of live training in the window, with the value map on: the
// board, the map, its arrows and the trail into the board image, the legend
// and the status line; with the repaint, the widgets' too. 1000 steps run
// between two frames, outside the measurement.
void BM_WindowLiveFrame(benchmark::State& state, bool withRepaint)
{
    Window w(SerpentineMaze());
    LiveTrainingControl& live = w.form->live();
    live.StartLive();
    if (!live.live().Active()) {
        state.SkipWithError("live training did not start");
        return;
    }
    live.SetPaused(true);
    if (!w.form->view().PolicyShown()) {
        state.SkipWithError("the value map is not shown");
        return;
    }
    LiveTraining& core = live.live();
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        core.Run(1000);
        const auto t0 = Clock::now();
        live.DrawFrame();
        const auto t1 = Clock::now();
        QApplication::processEvents();
        const auto t2 = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>((withRepaint ? t2 : t1) - t0).count());
    }
    live.StopLive();
}

// The window's resident memory, from the kernel's count of its pages.
double ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Live training at "as fast as it can" on the 70 x 50 serpentine with the
// value map, for MAZORA_SOAK_SECONDS (600 unless set), started again
// whenever a run ends, on the window's own event loop as the program runs
// it. Measured: the resident memory after the first tenth of the soak and at
// its end (flat: the growth between them), and the longest a 20 ms timer of
// the window waited beyond its time (the window stays responsive while it
// trains: a click waits at most that long).
void BM_WindowLiveTrainingSoak(benchmark::State& state)
{
    const char* asked = std::getenv("MAZORA_SOAK_SECONDS");
    const double seconds = asked && std::atof(asked) > 0 ? std::atof(asked) : 600.0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        Window w(SerpentineMaze());
        LiveTrainingControl& live = w.form->live();
        auto* speed = w.form->findChild<QSlider*>("LiveSpeedSlider");
        if (!speed) {
            state.SkipWithError("no speed slider");
            return;
        }
        speed->setValue(LiveFastest);
        live.StartLive();
        if (!live.live().Active()) {
            state.SkipWithError("live training did not start");
            return;
        }
        const auto start = Clock::now();
        const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
        double settledMb = 0, worstDelayMs = 0;
        bool settled = false;
        int runs = 1;
        double steps = 0;
        const auto stepsOfRun = [&] {
            return live.live().trainer() ? double(live.live().trainer()->TotalSteps()) : 0.0;
        };
        auto lastProbe = Clock::now();
        QTimer probe;
        probe.setInterval(20);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            const auto now = Clock::now();
            worstDelayMs =
                std::max(worstDelayMs, std::chrono::duration<double, std::milli>(now - lastProbe).count() - 20);
            lastProbe = now;
            if (!settled && elapsed() >= seconds / 10) {
                settledMb = ResidentMegabytes();
                settled = true;
            }
            if (!live.Running()) {
                steps += stepsOfRun();
                live.StopLive();
                live.StartLive();
                ++runs;
            }
        });
        QEventLoop loop;
        QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
        lastProbe = Clock::now();
        probe.start();
        loop.exec();
        probe.stop();
        steps += stepsOfRun();
        const double endMb = ResidentMegabytes();
        live.StopLive();
        state.SetIterationTime(elapsed());
        state.counters["seconds"] = seconds;
        state.counters["runs"] = runs;
        state.counters["steps_per_s"] = steps / elapsed();
        state.counters["rss_mb_settled"] = settledMb;
        state.counters["rss_mb_end"] = endMb;
        state.counters["rss_growth_mb"] = endMb - settledMb;
        state.counters["worst_timer_delay_ms"] = worstDelayMs;
    }
}

// One Q-Learn run on the default maze through the window, from the click to
// the run's end with the event loop run between its slices (the chase
// idle), against the same kind of run driven to its end by the core: the
// steps a second of each, so the ratio is what the slicing costs.
void BM_QLearnRun(benchmark::State& state, bool window)
{
    const std::unique_ptr<World> seeded = DefaultMaze();
    Window w(DefaultMaze());
    w.form->learnerSettings().Choose(LearnerKind::QLearning);
    w.form->learnerSettings().SetSettings(DefaultSettings(LearnerKind::QLearning));
    std::int64_t steps = 0;
    double seconds = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        *w.world = *seeded;
        Xoshiro256 random(kTrainSeed);
        std::int64_t ran = 0;
        const auto t0 = Clock::now();
        if (window) {
            w.form->optionsPanel()->qLearnButton()->click();
            while (w.form->TrainingRunning())
                QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        } else {
            TrainingRun run(*w.world, random, DefaultSettings(LearnerKind::QLearning));
            if (const auto refusal = run.Begin()) {
                state.SkipWithError(refusal->c_str());
                return;
            }
            ran = run.RunToEnd();
        }
        const double took = std::chrono::duration<double>(Clock::now() - t0).count();
        state.SetIterationTime(took);
        seconds += took;
        if (window) {
            const std::vector<std::int64_t>& episodes = w.form->LastTrainingEpisodeSteps();
            ran = std::accumulate(episodes.begin(), episodes.end(), std::int64_t(0));
        }
        steps += ran;
        QApplication::processEvents();
    }
    if (seconds > 0)
        state.counters["steps_per_s"] = double(steps) / seconds;
}

} // namespace

BENCHMARK_CAPTURE(BM_QLearnRun, through_the_window_35x27, true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QLearnRun, in_the_core_35x27, false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowTick, handler_70x50, false)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WindowTick, with_repaint_70x50, true)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WindowRefreshImage, handler_70x50_cs20, false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowRefreshImage, with_repaint_70x50_cs20, true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowShow, handler_3501_rows, false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowShow, with_repaint_3501_rows, true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowLiveFrame, handler_70x50_cs20, false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowLiveFrame, with_repaint_70x50_cs20, true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowWallClick)->Name("BM_WindowWallClick/handler_70x50")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowUpdate)->Name("BM_WindowUpdate/handler_3500_rows")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowLiveTrainingSoak)
    ->Name("BM_WindowLiveTrainingSoak/serpentine_70x50")
    ->Iterations(1)
    ->Repetitions(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

#endif
