#include "cli/ToolCommandLine.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// Digits only, at least one; the value if it fits in 64 bits.
std::optional<std::uint64_t> ParseDigits(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const std::uint64_t digit = std::uint64_t(c.unicode() - u'0');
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

void ExitBadUsage(const QString& text)
{
    PrintErrorLine(text + " (see " + QCoreApplication::applicationName() + " --help)");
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
    if (parser.isSet(help))
        parser.showHelp(exitSuccess);
    if (parser.isSet(version))
        parser.showVersion();

    QStringList positional = parser.positionalArguments();
    if (positional.size() < positionalNames.size())
        ExitBadUsage("missing " + positionalNames[positional.size()]);
    if (positional.size() > positionalNames.size())
        ExitBadUsage("unexpected argument '" + positional[positionalNames.size()] + "'");
    return positional;
}

std::optional<int> ParseCount(const QString& text, int max)
{
    const std::optional<std::uint64_t> value = ParseDigits(text);
    if (!value || *value < 1 || *value > std::uint64_t(max))
        return std::nullopt;
    return int(*value);
}

std::optional<std::uint64_t> ParseSeed(const QString& text)
{
    return ParseDigits(text);
}
