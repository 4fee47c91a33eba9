// SPDX-License-Identifier: GPL-3.0-or-later
// The window's texts and its translations: every text a user reads in the
// window (menus, captions, labels, buttons, choices, group boxes, tabs,
// docks, tool windows, tooltips) is a source text of the translations, every message of
// the German, French and Spanish translations is finished, and with the
// German translation installed the window speaks German.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include "FormFixture.h"
#include "app/QtUserInterface.h"
#include "app/Translations.h"

namespace {

struct TsFile {
    QString language;
    QSet<QString> sources;
    QStringList unfinished; // sources whose translation is unfinished or empty
};

TsFile ReadTs(const QString& path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ts;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"TS") {
            ts.language = xml.attributes().value("language").toString();
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
            ts.sources.insert(source);
        } else if (xml.name() == u"translation") {
            const bool unfinished = xml.attributes().value("type") == u"unfinished";
            const QString text = xml.readElementText();
            if (unfinished || text.trimmed().isEmpty())
                ts.unfinished << source;
        }
    }
    if (xml.hasError())
        ts.unfinished << QStringLiteral("XML error: ") + xml.errorString();
    return ts;
}

QString TsPath(const char* language) { return QStringLiteral(MAZORA_TS_DIR "/mazora_%1.ts").arg(language); }

// A source text with its %1..%9 as wildcards: the window fills them in.
QList<QRegularExpression> Patterns(const QSet<QString>& sources)
{
    QList<QRegularExpression> patterns;
    const QRegularExpression place(QStringLiteral("%[1-9]"));
    for (const QString& source : sources)
        if (source.contains(place)) {
            QStringList pieces = source.split(place);
            for (QString& piece : pieces)
                piece = QRegularExpression::escape(piece);
            patterns << QRegularExpression(QStringLiteral("\\A") + pieces.join(QStringLiteral(".*")) +
                                               QStringLiteral("\\z"),
                                           QRegularExpression::DotMatchesEverythingOption);
        }
    return patterns;
}

// The tooltip an action shows when it was given none: its text without
// the mnemonic's '&' and a trailing "...".
QString DefaultToolTip(const QAction& action)
{
    QString text = QString(action.text()).remove(QLatin1Char('&')).trimmed();
    if (text.endsWith(QStringLiteral("...")))
        text.chop(3);
    return text;
}

bool IsNumeric(const QString& text)
{
    static const QRegularExpression numeric(QStringLiteral("\\A[-+0-9.,:;/ x%()e\\s]*\\z"));
    return numeric.match(text).hasMatch();
}

// A learner's settings as the tools' SPEC writes them ("q:alpha=0.1,...")
// are the program's data, the same in every language.
bool IsLearnerSpec(const QString& text)
{
    static const QRegularExpression spec(QStringLiteral("\\A[a-z-]+(:[a-z]+=[^,]*(,[a-z]+=[^,]*)*)?\\z"));
    return text.contains(QLatin1Char('=')) && spec.match(text).hasMatch();
}

// The window's texts are its own but for the lists it fills from files (the
// examples, recent files), the undo items Qt names and Qt's standard buttons.
bool IsQtsOrData(const QObject* object)
{
    // Qt's own parts of a widget (a scroll area's viewport, a dock's buttons)
    // are Qt's, though what they hold is the window's.
    if (object->objectName().startsWith("qt_"))
        return true;
    for (const QObject* o = object; o; o = o->parent()) {
        const QString name = o->objectName();
        if (name == "Examples1" || name == "OpenRecent1" || name == "Undo1" || name == "Redo1" ||
            name.startsWith("StartExample") || name.startsWith("StartRecent"))
            return true;
        if (qobject_cast<const QDialogButtonBox*>(o))
            return true;
    }
    return false;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void EveryMessageOfEachLanguageIsTranslated_data();
    void EveryMessageOfEachLanguageIsTranslated();
    void EveryTextOfTheWindowIsASourceText();
    void UnderGermanTheMenusReadGerman();
};

void TranslationsTest::EveryMessageOfEachLanguageIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"de", "fr", "es"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TranslationsTest::EveryMessageOfEachLanguageIsTranslated()
{
    QFETCH(QString, language);
    const TsFile ts = ReadTs(TsPath(language.toLatin1().constData()));
    QCOMPARE(ts.language, language);
    QVERIFY(!ts.sources.isEmpty());
    QVERIFY2(ts.unfinished.isEmpty(), qPrintable("Not translated: " + ts.unfinished.join(" | ")));
    // The German file's sources are the others': one set of texts for all.
    if (language != "de")
        QCOMPARE(ts.sources, ReadTs(TsPath("de")).sources);
}

void TranslationsTest::EveryTextOfTheWindowIsASourceText()
{
    const TsFile ts = ReadTs(TsPath("de"));
    QVERIFY(!ts.sources.isEmpty());
    const QList<QRegularExpression> patterns = Patterns(ts.sources);
    const auto known = [&](const QString& text) {
        if (text.trimmed().isEmpty() || IsNumeric(text) || IsLearnerSpec(text) || ts.sources.contains(text))
            return true;
        for (const QRegularExpression& pattern : patterns)
            if (pattern.match(text).hasMatch())
                return true;
        return false;
    };

    FormFixture f;
    QStringList missing;
    const auto check = [&](const QObject* where, const QString& what, const QString& text) {
        if (!known(text))
            missing << QStringLiteral("%1 %2 '%3'").arg(where->metaObject()->className(), what, text);
    };
    QCOMPARE(f.Form().windowTitle(), QStringLiteral("Mazora builder"));
    check(&f.Form(), "window title", f.Form().windowTitle());

    // Every part of the window made: a maze, its table shown, every dock
    // and tool window opened.
    f.Load({"#####", "#C.M#", "#####"});
    f.Trigger(f.Form().menu().optionsAction());
    f.Click(f.Form().optionsPanel()->showTableButton());
    f.Trigger(f.Form().menu().learnerAction());
    f.Trigger(f.Form().menu().liveTrainingAction());
    f.Trigger(f.Form().menu().learningCurveAction());
    f.Trigger(f.Form().menu().compareAction());
    f.Trigger(f.Form().menu().contentsAction());
    f.Trigger(f.Form().menu().shortcutsAction());
    f.Trigger(f.Form().menu().aboutAction());
    QApplication::processEvents();

    QList<QObject*> objects{&f.Form()};
    objects += f.Form().findChildren<QObject*>();
    int texts = 0;
    for (const QObject* object : objects) {
        if (IsQtsOrData(object))
            continue;
        if (const auto* action = qobject_cast<const QAction*>(object)) {
            check(action, "action", action->text());
            check(action, "tooltip", action->toolTip() == DefaultToolTip(*action) ? QString() : action->toolTip());
            ++texts;
            continue;
        }
        const auto* widget = qobject_cast<const QWidget*>(object);
        if (!widget)
            continue;
        check(widget, "tooltip", widget->toolTip());
        if (widget->isWindow() || qobject_cast<const QDockWidget*>(widget))
            check(widget, "title", widget->windowTitle());
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            // A message box's text stands in its label; the box is checked.
            if (!qobject_cast<const QMessageBox*>(label->window()))
                check(label, "label", label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            check(button, "button", button->text());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            check(group, "group", group->title());
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                check(tabs, "tab", tabs->tabText(i));
        } else if (const auto* choice = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < choice->count(); ++i)
                check(choice, "choice", choice->itemText(i));
        } else if (const auto* box = qobject_cast<const QMessageBox*>(widget)) {
            check(box, "message", box->text());
        }
        ++texts;
    }
    QVERIFY(texts > 100);
    QVERIFY2(missing.isEmpty(), qPrintable("Not in the translation sources:\n" + missing.join('\n')));
}

// Last: the translators stay installed for the rest of the program.
void TranslationsTest::UnderGermanTheMenusReadGerman()
{
    {
        FormFixture english;
        QCOMPARE(MenuCaption(*english.Form().menu().fileMenu()->menuAction()), QStringLiteral("File"));
    }
    QCOMPARE(InstallTranslations(*QCoreApplication::instance(), QLocale(QLocale::German, QLocale::Germany)),
             QStringLiteral("de"));
    FormFixture f;
    QCOMPARE(MenuCaption(*f.Form().menu().fileMenu()->menuAction()), QStringLiteral("Datei"));
    QCOMPARE(MenuCaption(*f.Form().menu().newAction()), QStringLiteral("Neu"));
    QCOMPARE(MenuCaption(*f.Form().menu().viewMenu()->menuAction()), QStringLiteral("Ansicht"));
    QCOMPARE(f.Form().optionsPanel()->qLearnButton()->text(), QStringLiteral("Q-Lernen"));
    QCOMPARE(TranslatedCoreText("Mouse is Dead"), QStringLiteral("Die Maus ist tot"));

    // An error box adds a full stop to the core's text; the translation of
    // the text without it is still found.
    QtUserInterface ui(&f.Form(), nullptr);
    QString shown;
    QTimer::singleShot(0, qApp, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    ui.ShowError("Select New in menu File.");
    QCOMPARE(shown, QStringLiteral("Wählen Sie im Menü Datei den Punkt Neu."));
}

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
