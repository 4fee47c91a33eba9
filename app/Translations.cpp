#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QString InstallTranslations(QCoreApplication& app, const QLocale& locale)
{
    auto* qt = new QTranslator(&app);
    if (qt->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    auto* own = new QTranslator(&app);
    if (!own->load(locale, "mazora", "_", ":/i18n")) {
        delete own;
        return {};
    }
    QCoreApplication::installTranslator(own);
    return own->language();
}

QString TranslatedCoreText(const char* text) { return QCoreApplication::translate("Core", text); }
