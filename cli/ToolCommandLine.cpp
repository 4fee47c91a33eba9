// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ToolCommandLine.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include "commands/FileFormats.h"
#include "model/Errors.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Digits only, at least one; the value if it fits in 64 bits.
std::optional<std::uint64_t> ParseDigits(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const QChar c : text) {
        // Compares with the ASCII digits alone, so digits of other scripts, which QChar::isDigit
        // would accept, are refused along with signs and blanks.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const std::uint64_t digit = std::uint64_t(c.unicode() - u'0');
        // Tested before the multiplication, since unsigned arithmetic wraps without notice. After
        // 1844674407370955161, the digit 5 gives a bound of 1844674407370955161 and passes, making
        // 18446744073709551615; the digit 6 lowers the bound to 1844674407370955160, so
        // 18446744073709551616 is refused.
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

} // namespace

void PrintErrorLine(const QString& text)
{
    // Whatever the text holds, the report stays on one line.
    QString line = QCoreApplication::applicationName() + ": " + text;
    line.replace(u'\n', u' ');
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

bool StepSucceeds(const QString& name, const std::function<void()>& step)
{
    // Only MazoraError becomes a report; an exception of another type passes through to the
    // caller.
    try {
        step();
        return true;
    } catch (const MazoraError& e) {
        const QString text = QString::fromStdString(ErrorBoxText(e.what()));
        // A fault that names its file already (a lesson file's line and
        // column) is not named twice.
        PrintErrorLine(text.startsWith(name + ": ") ? text : name + ": " + text);
        return false;
    }
}

void ExitBadUsage(const QString& text)
{
    PrintErrorLine(text + " (see " + QCoreApplication::applicationName() + " --help)");
    // std::exit does not unwind the stack, so destructors of the callers' local objects do not
    // run.
    std::exit(exitBadUsage);
}

QStringList ParseCommandLine(QCommandLineParser& parser, const QStringList& positionalNames)
{
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // The parser's own process() would end a bad command line with exit code
    // 1, which the tools keep for bad input.
    if (!parser.parse(QCoreApplication::arguments()))
        ExitBadUsage(parser.errorText());
    // Printed here rather than by the parser, which would exit 0 also when
    // standard output cannot take the text.
    if (parser.isSet(help)) {
        std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
        std::exit(FinishStandardOutput(exitSuccess));
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", QCoreApplication::applicationName().toLocal8Bit().constData(),
                    QCoreApplication::applicationVersion().toLocal8Bit().constData());
        std::exit(FinishStandardOutput(exitSuccess));
    }

    QStringList positional = parser.positionalArguments();
    // The number of arguments given is also the index of the first one lacking: with two names and
    // one argument, positionalNames[1] is reported.
    if (positional.size() < positionalNames.size())
        ExitBadUsage("missing " + positionalNames[positional.size()]);
    if (positional.size() > positionalNames.size())
        ExitBadUsage("unexpected argument '" + positional[positionalNames.size()] + "'");
    // Both lists have the same length here, because ExitBadUsage does not return, so indexing
    // positionalNames by i stays in range.
    for (int i = 0; i < positional.size(); ++i)
        if (positional[i].isEmpty())
            ExitBadUsage(positionalNames[i] + " is an empty name");
    return positional;
}

QString FileNameOption(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    QString name = parser.value(option);
    // The last name in the option's list is the one shown, so an option declared as {"o",
    // "output"} is reported as --output.
    if (name.isEmpty())
        ExitBadUsage("--" + option.names().constLast() + " needs a file name");
    return name;
}

std::optional<int> ParseCount(const QString& text, int max)
{
    const std::optional<std::uint64_t> value = ParseDigits(text);
    // The range is checked in 64 bits, before the conversion to int: 4294967297 is refused rather
    // than cut down to 1. A negative max would turn into a huge bound here.
    if (!value || *value < 1 || *value > std::uint64_t(max))
        return std::nullopt;
    return int(*value);
}

std::optional<std::uint64_t> ParseSeed(const QString& text) { return ParseDigits(text); }

RawArguments SplitRawArguments(int argc, const char* const* argv,
                               const std::map<std::string, std::string>& valueOptions)
{
    RawArguments raw;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A lone "-" is shorter than two characters and so counts as a file name, as does an empty
        // argument. After "--" everything does, even a second "--".
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            raw.positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg[1] == '-') {
            // Only the first "=" separates: "--curve=a=b" has it at index 7, so the name is the 5
            // characters "curve" and the value is "a=b".
            const auto equals = arg.find('=');
            const std::string name = arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
            const auto option = valueOptions.find(name);
            // A name outside the map is taken to have no value, so the argument after it is read
            // on its own.
            if (option == valueOptions.end())
                continue;
            // The form with "=" may give an empty value. Otherwise ++i consumes the next argument,
            // which keeps the loop from reading it again as a file name. A repeated option
            // overwrites its earlier value.
            if (equals != std::string::npos)
                raw.values[option->second] = arg.substr(equals + 1);
            else if (i + 1 < argc)
                raw.values[option->second] = argv[++i];
            continue;
        }
        // Walks through compacted letters until one takes a value: in "-oout.mzr" the o takes
        // "out.mzr", while a letter not in the map is passed over.
        for (std::size_t k = 1; k < arg.size(); ++k) {
            const std::string name(1, arg[k]);
            const auto option = valueOptions.find(name);
            if (option == valueOptions.end())
                continue;
            if (k + 1 < arg.size())
                raw.values[option->second] = arg.substr(k + 1);
            else if (i + 1 < argc)
                raw.values[option->second] = argv[++i];
            // The rest of the argument was the value, so its letters must not be looked up as
            // options.
            break;
        }
    }
    return raw;
}

std::string PathArgument(const RawArguments& raw, const std::string& option)
{
    const auto found = raw.values.find(option);
    // An option that was not given and one given an empty value both answer the empty string.
    return found == raw.values.end() ? std::string() : found->second;
}

int FinishStandardOutput(int exitCode)
{
    // Cleared because ferror may recall an earlier failed write while fflush itself succeeds; the
    // report then leaves out the reason instead of quoting a stale one.
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        // Copied at once, since the calls that build the message may change errno.
        const int err = errno;
        PrintErrorLine(QString("standard output could not be written") +
                       (err ? QString(": ") + QString::fromLocal8Bit(std::strerror(err)) : QString()) + '.');
        // A failure the tool already answers with keeps its own code; only success is turned into
        // exitBadInput.
        return exitCode == exitSuccess ? exitBadInput : exitCode;
    }
    return exitCode;
}

void KeepQtNoticesOffStandardError()
{
    // Rules set here give way to QT_LOGGING_CONF and QT_LOGGING_RULES.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
}

void UseOffscreenPlatformUnlessChosen()
{
    // A variable that is set but empty counts as no choice and is replaced.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

std::uint64_t SeedOption(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    const QString text = parser.value(option);
    // Empty text is refused too, so callers first ask whether the option is set.
    const std::optional<std::uint64_t> seed = ParseSeed(text);
    if (!seed)
        ExitBadUsage("--" + option.names().constLast() + " needs a whole number from 0 to 18446744073709551615, not '" +
                     text + "'");
    return *seed;
}

int CountOption(const QCommandLineParser& parser, const QCommandLineOption& option, int max)
{
    const QString text = parser.value(option);
    const std::optional<int> n = ParseCount(text, max);
    if (!n)
        ExitBadUsage("--" + option.names().constLast() + " needs a whole number from 1 to " + QString::number(max) +
                     ", not '" + text + "'");
    return *n;
}

const FileFormat* FormatOption(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    if (!parser.isSet(option))
        return nullptr;
    const QString text = parser.value(option);
    const FileFormat* format = FormatNamed(text.toStdString());
    if (!format)
        ExitBadUsage("--" + option.names().constLast() + " is one of " + QString::fromStdString(FormatNames()) +
                     ", not '" + text + "'");
    return format;
}
