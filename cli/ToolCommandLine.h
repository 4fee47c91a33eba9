// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the command-line tools share: their exit codes, their one-line error
// reports on standard error and the parsing of their arguments.

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

inline constexpr int exitSuccess = 0;
inline constexpr int exitBadInput = 1; // a file that cannot be read, trained or written
inline constexpr int exitBadUsage = 2; // the command line itself is wrong

// One line on standard error: "<application name>: <text>".
void PrintErrorLine(const QString& text);

// Parses the application's arguments with --help and --version added.
// --help and --version print to standard output and end the tool with
// exitSuccess (exitBadInput when standard output fails); an option the parser rejects, or a number of positional
// arguments other than positionalNames.size(), or an empty one, ends it with
// one line and exitBadUsage. Otherwise returns the positional arguments.
QStringList ParseCommandLine(QCommandLineParser& parser, const QStringList& positionalNames);

// Runs 'step'; a failure of the program's own (MazoraError) that it throws
// becomes one line "name: text." on standard error, and the answer false.
bool StepSucceeds(const QString& name, const std::function<void()>& step);

// Ends the tool with one line naming the option and exitBadUsage.
[[noreturn]] void ExitBadUsage(const QString& text);

// Keeps Qt's own debug, info and warning notices (a runtime folder it had to
// choose, a font it had to substitute) off standard error, which a script or
// a pipe reads for the tool's own lines; Qt's critical messages still show,
// and QT_LOGGING_RULES turns the others on again. Call first in main.
void KeepQtNoticesOffStandardError();

// Chooses Qt's offscreen platform unless QT_QPA_PLATFORM names one, so a
// tool that draws text or charts needs no display. Call before the
// application object is made.
void UseOffscreenPlatformUnlessChosen();

// The value of a file option; an empty one ends the tool with "--NAME needs
// a file name" and exitBadUsage (an empty name would otherwise read as no
// output asked for, or as the root folder).
QString FileNameOption(const QCommandLineParser& parser, const QCommandLineOption& option);

class FileFormat;

// The format a --from or --to option names (FormatNamed); nullptr when the
// option is not given. A name FormatNamed does not know ends the tool with
// "--NAME is one of mzr, maz, txt and mzl, not 'TEXT'" and exitBadUsage.
const FileFormat* FormatOption(const QCommandLineParser& parser, const QCommandLineOption& option);

// A whole number from 1 to 'max' in decimal digits, nothing else (no sign,
// no blanks); empty otherwise.
std::optional<int> ParseCount(const QString& text, int max);

// The value of 'option' read as ParseCount does; otherwise ends the tool with
// "--NAME needs a whole number from 1 to MAX, not 'TEXT'" and exitBadUsage.
int CountOption(const QCommandLineParser& parser, const QCommandLineOption& option, int max);

// A whole number from 0 to 2^64-1 in decimal digits, nothing else.
std::optional<std::uint64_t> ParseSeed(const QString& text);

// The value of the seed option 'option' read as ParseSeed does; otherwise
// ends the tool with "--seed needs a whole number from 0 to
// 18446744073709551615, not 'TEXT'" and exitBadUsage.
std::uint64_t SeedOption(const QCommandLineParser& parser, const QCommandLineOption& option);

// The file names of the command line as the system gave them, byte for byte:
// QCoreApplication::arguments() decodes them, and a name that is not valid
// in the user's encoding would not survive the way back.
struct RawArguments {
    std::vector<std::string> positional;
    std::map<std::string, std::string> values; // the last value of each option, by its first name
};

// Splits argv as QCommandLineParser does (long options with "=" or a
// separate value, short ones compacted, "--" ending the options);
// 'valueOptions' maps every name of an option that takes a value to the
// option's first name, under which 'values' holds it.
RawArguments SplitRawArguments(int argc, const char* const* argv,
                               const std::map<std::string, std::string>& valueOptions);

// The file name on the command line, byte for byte, for a value of the
// options or the positional arguments.
std::string PathArgument(const RawArguments& raw, const std::string& option);

// Ends the report of a tool: standard output flushed, and a failure there
// (a full disk, a closed pipe) reported. Answers the exit code to use.
int FinishStandardOutput(int exitCode);
