// The fixed texts the core gives the window, listed for the translation
// tools only (this file is not compiled): the window looks each up as it
// shows it (TranslatedCoreText).
#include <QtGlobal>

static const char* const kCoreTexts[] = {
    QT_TRANSLATE_NOOP("Core", "Select New in menu File"),
};
