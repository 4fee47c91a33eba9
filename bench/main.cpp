// The benchmarks' main. With the window layer built, a QApplication on the
// offscreen platform comes first, so the window's own handlers can be timed.

#include <benchmark/benchmark.h>

#ifdef MAZORA_BENCH_GUI
#include <QApplication>
#endif

int main(int argc, char** argv)
{
#ifdef MAZORA_BENCH_GUI
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
