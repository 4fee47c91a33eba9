#pragma once
// What the command-line tools share: their exit codes, their one-line error
// reports on standard error and the parsing of their arguments.

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

struct World;

inline constexpr int exitSuccess = 0;
inline constexpr int exitBadInput = 1; // a file that cannot be read, trained or written
inline constexpr int exitBadUsage = 2; // the command line itself is wrong

// One line on standard error: "<application name>: <text>".
void PrintErrorLine(const QString& text);

// Parses the application's arguments with --help and --version added.
// --help and --version print to standard output and end the tool with
// exitSuccess; an option the parser rejects, or a number of positional
// arguments other than positionalNames.size(), ends it with one line and
// exitBadUsage. Otherwise returns the positional arguments.
QStringList ParseCommandLine(QCommandLineParser& parser, const QStringList& positionalNames);

// Ends the tool with one line naming the option and exitBadUsage.
[[noreturn]] void ExitBadUsage(const QString& text);

// Chooses Qt's offscreen platform unless QT_QPA_PLATFORM names one, so a
// tool that draws text or charts needs no display. Call before the
// application object is made.
void UseOffscreenPlatformUnlessChosen();

// Opens the maze file as File/Open does (OpenMazeFile); on a failure prints
// "tool: PATH: text." and returns nothing.
std::unique_ptr<World> OpenMazeFileOrSay(const QString& path);

// A whole number from 1 to 'max' in decimal digits, nothing else (no sign,
// no blanks); empty otherwise.
std::optional<int> ParseCount(const QString& text, int max);

// A whole number from 0 to 2^64-1 in decimal digits, nothing else.
std::optional<std::uint64_t> ParseSeed(const QString& text);
