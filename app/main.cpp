// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "app/MainWindow.h"
#include "app/MazeDocument.h"
#include "app/RawArgument.h"
#include "app/Translations.h"
#include "model/World.h"

namespace {

constexpr int exitBadUsage = 2;

void NameTheApplication()
{
    // The error box and the message boxes carry the application's title.
    QCoreApplication::setApplicationName("Mazora");
    QCoreApplication::setApplicationVersion(MAZORA_VERSION);
    // The settings (where the last window opened) go under this name.
    QCoreApplication::setOrganizationName("Mazora");
}

// --help and --version are answered before a window could exist, so they
// need no display.
bool AsksForHelpOrVersion(int argc, char* argv[])
{
    for (int k = 1; k < argc; ++k)
        for (const char* option : {"-h", "--help", "--help-all", "-?", "-v", "--version"})
            if (std::strcmp(argv[k], option) == 0)
                return true;
    return false;
}

struct CommandLine {
    QCommandLineOption help, version;
};

CommandLine DescribeCommandLine(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        "Draw a maze, place a mouse and a cat, and watch the cat learn to catch the mouse.\n"
        "Example mazes are in share/mazora/examples of the installation.");
    parser.addPositionalArgument(
        "FILE.mzr", "A maze file to open at start, as File/Open does, or a recording (.mzrun) to play.", "[FILE.mzr]");
    const QCommandLineOption help = parser.addHelpOption();
    return {help, parser.addVersionOption()};
}

// Whether the command line will be refused; asked before the window's
// application, which needs a display, so that a wrong command line ends with
// one line and exit code 2 whether there is a display or not.
bool CommandLineIsRefused(int argc, char* argv[])
{
    QStringList arguments;
    for (int k = 0; k < argc; ++k)
        arguments << QString::fromLocal8Bit(argv[k]);
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    return !parser.parse(arguments) || parser.positionalArguments().size() > 1;
}

// The maze file named on the command line, if any; --help and --version
// print and end the program, a wrong command line ends it with one line on
// standard error and exit code 2.
std::optional<QString> ParseCommandLine()
{
    QCommandLineParser parser;
    const auto [help, version] = DescribeCommandLine(parser);
    auto refuse = [](const QString& text) {
        std::fprintf(stderr, "mazora: %s (see mazora --help)\n", text.toLocal8Bit().constData());
        std::exit(exitBadUsage);
    };
    if (!parser.parse(QCoreApplication::arguments()))
        refuse(parser.errorText());
    if (parser.isSet(help))
        parser.showHelp(0);
    if (parser.isSet(version))
        parser.showVersion();
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        refuse("unexpected argument '" + files[1] + "'");
    if (files.isEmpty())
        return std::nullopt;
    return files[0];
}

} // namespace

int main(int argc, char* argv[])
{
    if (AsksForHelpOrVersion(argc, argv) || CommandLineIsRefused(argc, argv)) {
        QCoreApplication app(argc, argv);
        NameTheApplication();
        ParseCommandLine();
    }
    QApplication app(argc, argv);
    NameTheApplication();
    InstallTranslations(app);
    // The desktop finds the entry, and with it the icon and the file types, by this name.
    QGuiApplication::setDesktopFileName("org.mazora.Mazora");
    QApplication::setWindowIcon(QIcon::fromTheme("org.mazora.Mazora", QIcon(":/icons/org.mazora.Mazora.svg")));
    const std::optional<QString> file = ParseCommandLine();
    auto world = std::make_unique<World>();
    MainWindow window(*world);
    window.RememberBetweenStarts();
    window.show();
    // Once the window is up, so that an error box about the file stands over it.
    if (file)
        QTimer::singleShot(0, &window,
                           [&window, name = RawArgument(argc, argv, *file)] { window.document().OpenNamed(name); });
    return app.exec();
}
