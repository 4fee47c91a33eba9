// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window in the user's language: Mazora's own translations (German,
// French, Spanish), built into the program, and Qt's for its standard
// dialogs (Debian's qt6-translations-l10n), chosen from the system's locale
// and LANGUAGE. Under an English locale nothing is loaded and every text is
// the program's own.

#include <QLocale>
#include <QString>

class ComposedText;
class QCoreApplication;

// Installs the translators for 'locale' into the application; returns the
// language of Mazora's own translation that was loaded, empty for none.
QString InstallTranslations(QCoreApplication& app, const QLocale& locale = QLocale());

// The texts the core gives the window (messages, questions, status texts)
// in the user's language where a translation has them; others as they are.
QString TranslatedCoreText(const char* text);

// A text the core composes with numbers or names inside: each part's
// pattern translated, then its arguments filled in (the fixed ones among
// them translated too). Under English it is the core's English().
QString TranslatedComposedText(const ComposedText& text);
