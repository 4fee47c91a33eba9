// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmarks' main. With the window layer built, a QApplication on the
// offscreen platform comes first, so the window's own handlers can be timed.

#include <benchmark/benchmark.h>

#ifdef MAZORA_BENCH_GUI
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The offscreen platform's notes about what it cannot do would bury the
// table; everything else Qt says still goes to stderr.
void QuietOffscreen(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg &&
        (message.contains(QLatin1String("propagateSizeHints")) || message.contains(QLatin1String("XDG_RUNTIME_DIR"))))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace
#endif

int main(int argc, char** argv)
{
#ifdef MAZORA_BENCH_GUI
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietOffscreen);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    // The window remembers where it opened; the benchmarks keep that out of
    // the user's settings.
    QTemporaryDir settingsFolder;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
