// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "model/ComposedText.h"

namespace {

// Installs Mazora's own translation into 'language' and Qt's, when there is
// one of Mazora's own; returns whether there was.
bool InstallLanguage(QCoreApplication& app, const QLocale& language)
{
    auto* own = new QTranslator(&app);
    if (!own->load(language, "mazora", "_", ":/i18n")) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    auto* qt = new QTranslator(&app);
    if (qt->load(language, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return true;
}

} // namespace

QString InstallTranslations(QCoreApplication& app, const QLocale& locale)
{
    // The user's languages in the order chosen (LANGUAGE=fr:de): the first
    // that Mazora speaks wins, and English, its own, ends the search.
    for (const QString& name : locale.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return {};
        if (InstallLanguage(app, language))
            return QLocale::languageToCode(language.language());
    }
    return {};
}

QString TranslatedCoreText(const char* text) { return QCoreApplication::translate("Core", text); }

QString TranslatedComposedText(const ComposedText& text)
{
    std::string shown;
    for (const ComposedText::Part& part : text.Parts()) {
        std::vector<std::string> arguments;
        arguments.reserve(part.arguments.size());
        for (const TextArgument& argument : part.arguments)
            arguments.push_back(argument.translated ? TranslatedCoreText(argument.text.c_str()).toStdString()
                                                    : argument.text);
        // The same filling as the core's: the English is byte for byte the tools'.
        shown += FillPattern(part.translated ? TranslatedCoreText(part.pattern.c_str()).toStdString() : part.pattern,
                             arguments);
    }
    return QString::fromStdString(shown);
}
