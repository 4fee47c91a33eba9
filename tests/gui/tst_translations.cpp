// SPDX-License-Identifier: GPL-3.0-or-later
// The window's texts and its translations: every text a user reads in the
// window (menus, captions, labels, buttons, choices, group boxes, tabs,
// docks, tool windows, tooltips) is a source text of the translations, every message of
// the German, French and Spanish translations is finished, every text the
// core composes with numbers inside is made of source texts, and with the
// German translation installed the window speaks German, numbers in place.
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

#include <cerrno>
#include <functional>

#include "AsciiMaze.h"
#include "FormFixture.h"
#include "ScriptedRandom.h"
#include "app/BoardWidget.h"
#include "app/QtUserInterface.h"
#include "app/Translations.h"
#include "commands/LiveTraining.h"
#include "learn/EpisodeLog.h"
#include "learn/GameSolution.h"
#include "learn/LearnedSummary.h"
#include "learn/LearnerComparison.h"
#include "learn/LessonFile.h"
#include "learn/RunRecording.h"
#include "learn/StepExplanation.h"
#include "model/ComposedText.h"
#include "model/FileErrors.h"
#include "model/Paths.h"
#include "model/PosixFileSystem.h"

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

// Every form of the texts the core composes with numbers inside, as the
// core's runs give them.
std::vector<ComposedText> ComposedTexts()
{
    std::vector<ComposedText> texts;
    // The summary after a run: each sentence and each clause added to it.
    const auto summary = [&](std::optional<int> greedy, int shortest, LearnerKind kind, SummaryContext context) {
        texts.push_back(LearnedSummaryText(greedy, shortest, kind, context));
    };
    const SummaryContext plain;
    SummaryContext slippery;
    slippery.slippery = true;
    SummaryContext learned = slippery;
    learned.learned = true;
    SummaryContext capped;
    capped.untilLearnedHint = "raise the cap";
    SummaryContext settled;
    settled.settledEpisodes = 4;
    settled.window = 5;
    summary(std::nullopt, 7, LearnerKind::QLearning, plain);
    summary(std::nullopt, 7, LearnerKind::QLearning, capped);
    summary(std::nullopt, 7, LearnerKind::QLearning, slippery);
    summary(std::nullopt, 7, LearnerKind::QLearning, learned);
    summary(1, 1, LearnerKind::QLearning, plain);
    summary(9, 7, LearnerKind::Sarsa, plain);
    summary(9, 7, LearnerKind::Sarsa, settled);
    summary(7, 7, LearnerKind::Sarsa, settled);
    summary(std::nullopt, 7, LearnerKind::TdPrediction, plain);
    for (const int sweeps : {1, 2})
        for (const int improvements : {1, 3}) {
            SummaryContext planned;
            planned.sweeps = sweeps;
            planned.improvements = improvements;
            summary(7, 7, LearnerKind::Plan, planned);
        }
    // A typed text that is no number.
    texts.push_back(*EConvertError::NotInteger("abc").Composed());
    texts.push_back(*EConvertError::NotFloat("abc").Composed());
    // A comparison too large to keep.
    LearnerSettings many;
    many.episodes = 10'000'000;
    texts.push_back(*ComparisonTooLargeText({many}, 100));
    // The episodes cut at the step limit.
    EpisodeLog log;
    log.Count(false, 50, 0.0);
    texts.push_back(*log.LimitText(50));
    // Live training's status lines (stopped, going, its last step, finished)
    // and its explanation of a step.
    World world;
    LoadAscii(world, {"#####", "#C.M#", "#####"});
    ScriptedRandom random;
    random.strict = false;
    LiveTraining live(world, random);
    texts.push_back(live.StatusMessage());
    texts.push_back(live.ExplanationMessage(','));
    LearnerSettings settings;
    settings.episodes = 2;
    if (live.Begin(settings))
        return {};
    texts.push_back(live.StatusMessage());
    live.RunFor(RunBudget::Steps(1));
    texts.push_back(live.StatusMessage());
    texts.push_back(live.ExplanationMessage(','));
    live.RunFor(RunBudget{});
    texts.push_back(live.StatusMessage());
    // The Update panel's later parts: a learner that waits, Monte Carlo's
    // returns, an n-step target's rewards, policy iteration's sweeps.
    const Terrain& maze = world.Maze;
    for (const LearnerKind kind : {LearnerKind::MonteCarlo, LearnerKind::NStepSarsa, LearnerKind::QLearning})
        for (const bool updated : {false, true})
            for (const int rewards : {1, 3, 12})
                for (const bool bootstrapped : {false, true}) {
                    StepReport step;
                    step.any = true;
                    step.updated = updated;
                    step.listedCount = 1;
                    step.planningUpdates = rewards / 2;
                    step.nstep.rewards = rewards;
                    step.nstep.bootstrapped = bootstrapped;
                    LearnerSettings learner = DefaultSettings(kind);
                    learner.visit = bootstrapped ? VisitKind::Every : VisitKind::First;
                    texts.push_back(ExplainStepText(step, maze, learner, ','));
                }
    for (const bool improvement : {false, true})
        for (const int changed : {0, 1, 2}) {
            StepReport step;
            step.any = true;
            step.sweep.any = true;
            step.sweep.improvement = improvement;
            step.sweep.changed = changed;
            texts.push_back(ExplainStepText(step, maze, DefaultSettings(LearnerKind::PolicyIteration), ','));
        }
    // Each learner setting out of its range.
    const std::vector<std::function<void(LearnerSettings&)>> wrongs = {
        [](LearnerSettings& l) { l.alpha = 2; },
        [](LearnerSettings& l) { l.gamma = 2; },
        [](LearnerSettings& l) { l.epsilon = 2; },
        [](LearnerSettings& l) { l.temperature = 0; },
        [](LearnerSettings& l) { l.goal = 1e9; },
        [](LearnerSettings& l) { l.bump = 1e9; },
        [](LearnerSettings& l) { l.step = 1e9; },
        [](LearnerSettings& l) { l.episodes = 0; },
        [](LearnerSettings& l) { l.planning = -1; },
        [](LearnerSettings& l) { l.stepLimit = -1; },
        [](LearnerSettings& l) { l.cap = 0; },
        [](LearnerSettings& l) { l.explore = Exploration::Untried; },
        [](LearnerSettings& l) { l.n = 0; },
        [](LearnerSettings& l) { l.lambda = 2; },
        [](LearnerSettings& l) { l.kappa = -1; },
        [](LearnerSettings& l) { l.ucbC = -1; },
        [](LearnerSettings& l) { l.initValue = 1e9; },
        [](LearnerSettings& l) { l.alphaW = 0; },
        [](LearnerSettings& l) { l.start = EpisodeStart::Exploring; },
    };
    for (const auto& wrong : wrongs) {
        LearnerSettings learner;
        wrong(learner);
        const std::optional<ComposedText> refused = CheckSettingsText(learner);
        if (!refused)
            return {};
        texts.push_back(*refused);
    }
    for (const LearnerKind kind : {LearnerKind::Plan, LearnerKind::Reinforce, LearnerKind::TdPrediction}) {
        LearnerSettings learner = DefaultSettings(kind);
        if (kind == LearnerKind::TdPrediction)
            learner.untilLearned = true;
        else
            learner.explore = Exploration::Ucb;
        const std::optional<ComposedText> refused = CheckSettingsText(learner);
        if (!refused)
            return {};
        texts.push_back(*refused);
    }
    // A recording refused, and a file error with the system's words.
    for (const std::vector<std::uint8_t>& recording :
         {std::vector<std::uint8_t>{'x', 'y', 'z'}, std::vector<std::uint8_t>(64, 0)}) {
        try {
            DecodeRecording(recording);
        } catch (const ERefused& e) {
            if (e.Composed())
                texts.push_back(*e.Composed());
        }
    }
    PosixFileSystem files;
    for (const int err : {EIO, int(errNotRegularFile)}) {
        try {
            ThrowFileError(files, err, MAZORA_TS_DIR);
        } catch (const MazoraError& e) {
            if (!e.Composed())
                return {};
            texts.push_back(*e.Composed());
        }
    }
    // A game's verdict on the robots' places.
    for (const std::optional<int> moves : {std::optional<int>(), std::optional<int>(1), std::optional<int>(3)})
        texts.push_back(GameVerdictText(moves));
    // A learner text refused, each way.
    for (const char* spec : {"bogus", "q:alpha", "q:alpha=0.1,alpha=0.2", "q:alpha=x", "q:episodes=x",
                             "reinforce:baseline=x", "sarsa-lambda:trace=x", "monte-carlo:visit=x", "q:policy=x",
                             "monte-carlo:start=x", "q:explore=x", "q:init=x", "q:bogus=1", "q:gamma=2"}) {
        const ParsedLearner refused = ParseLearnerSpec(spec);
        if (refused.settings || refused.errorText.English() != refused.error)
            return {};
        texts.push_back(refused.errorText);
    }
    // A lesson file's faults, placed at their line and column.
    const std::string head = R"({"format": "mazora-lesson", "version": 1, )";
    for (const std::string& lesson :
         {std::string("[]"),
          std::string(R"({"format": "x"})"),
          std::string(R"({"format": 1})"),
          std::string(R"({"version": 1})"),
          std::string(R"({"format": "mazora-lesson", "version": 7})"),
          std::string(R"({"a": 1, "a": 2})"),
          head + R"("board": [""]})",
          head + R"("board": ["C.M", "."]})",
          head + R"("board": ["C?M"]})",
          head + R"("board": ["C.M"], "cellSize": 1.5})",
          head + R"("board": ["C.M"], "cellSize": "x"})",
          head + R"("board": ["C.M"], "wind": [0]})",
          head + R"("board": ["C.M"], "wind": [0, 3, 0]})",
          head + R"("board": ["C.M"], "slip": 2})",
          head + R"("board": ["C.M"], "moves": 6})",
          head + R"("board": ["C.M"], "starts": "x"})",
          head + R"("board": ["C.M"], "learner": "q:gamma=2"})",
          head + R"("board": ["C.M"], "learner": "bogus"})",
          head + R"("board": ["C.M"], "tables": {"cat": [], "mouse": []}})",
          head + R"("board": ["C.M"], "tables": {"cat": [[0], [0], [0]], "mouse": []}})",
          head + R"("board": ["C.M"], "tables": {"cat": [[0, 0, 0, 0, "x"], [0], [0]], "mouse": []}})",
          head + R"("board": ["C.M"], "changes": [1]})",
          head + R"("board": ["C.M"], "changes": [{"afterSteps": 0, "board": []}]})",
          head + R"("board": ["C.M"], "changes": [{"afterSteps": 1, "board": []}]})",
          head + R"("board": ["C.M"], "changes": [{"afterSteps": 1, "board": ["C?M"]}]})",
          head + R"("board": ["C.M"], "changes": [{"afterSteps": 1, "board": ["C.."]}]})",
          head + R"("board": ["C.M"], "gameTables": {"cells": 3, "cat": "", "mouse": ""}})",
          head + R"("board": ["C.M"], "game": true, "gameTables": {"cells": 9, "cat": "", "mouse": ""}})"}) {
        try {
            DecodeLesson(lesson);
            return {};
        } catch (const ERefused& e) {
            if (!e.Composed() || e.Composed()->English() != e.what())
                return {};
            texts.push_back(*e.Composed());
        }
    }
    return texts;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void EveryMessageOfEachLanguageIsTranslated_data();
    void EveryMessageOfEachLanguageIsTranslated();
    void EveryTextOfTheWindowIsASourceText();
    void EveryTextTheCoreComposesIsMadeOfSourceTexts();
    void UnderGermanTheMenusReadGerman();
    void UnderGermanTheSummaryAndTheWallTextReadGerman();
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

// Each pattern of a composed text and each fixed word put into it is a
// source text, so a translation can have it; under English the window shows
// the tools' English byte for byte.
void TranslationsTest::EveryTextTheCoreComposesIsMadeOfSourceTexts()
{
    const TsFile ts = ReadTs(TsPath("de"));
    std::vector<ComposedText> texts = ComposedTexts();
    QVERIFY(!texts.empty());
    // The window's own: a new maze's refused answers, a wall, a run, a
    // picture's cell size and a wind refused.
    {
        FormFixture f;
        f.ui.inputAnswers = {"abc", "70", "70", "300", "20", "5", "20"};
        f.Trigger(f.Form().menu().newAction());
        f.Trigger(f.Form().menu().newAction());
        f.Trigger(f.Form().menu().wallAction());
        f.ClickBoard(45, 30);
        f.Load({"#####", "#C.M#", "#####"});
        f.Click(f.Form().optionsPanel()->qLearnButton());
        f.ui.inputAnswers = {"300"};
        f.Trigger(f.Form().menu().exportImageAction());
        f.ui.inputAnswers = {"9"};
        f.Trigger(f.Form().menu().worldSettingsAction());
        QCOMPARE(f.ui.composed.size(), std::size_t(8));
        texts.insert(texts.end(), f.ui.composed.begin(), f.ui.composed.end());
    }
    QStringList missing;
    for (const ComposedText& text : texts) {
        QCOMPARE(TranslatedComposedText(text).toStdString(), text.English());
        for (const ComposedText::Part& part : text.Parts()) {
            if (part.translated && !ts.sources.contains(QString::fromStdString(part.pattern)))
                missing << QString::fromStdString(part.pattern);
            for (const TextArgument& argument : part.arguments)
                if (argument.translated && !ts.sources.contains(QString::fromStdString(argument.text)))
                    missing << QString::fromStdString(argument.text);
        }
    }
    // Every learner's title, which the window shows and sentences name.
    for (const LearnerKind kind : AllLearnerKinds)
        if (!ts.sources.contains(QString::fromUtf8(LearnerTitle(kind))))
            missing << QString::fromUtf8(LearnerTitle(kind));
    // A run refused names the window's command that asked for it: each
    // whole sentence is a source text.
    for (const char* command : {"Q-Learn", "Train live", "Play recording", "Compare"})
        for (const std::vector<std::string>& rows :
             std::vector<std::vector<std::string>>{{"#####", "#C..#", "#####"}, {"#####", "#C#M#", "#####"}}) {
            World world;
            LoadAscii(world, rows);
            ScriptedRandom random;
            TrainingRun run(world, random, LearnerSettings{});
            const std::optional<std::string> refusal = run.Begin(command);
            QVERIFY(refusal.has_value());
            if (!ts.sources.contains(QString::fromStdString(*refusal)))
                missing << QString::fromStdString(*refusal);
        }
    QVERIFY2(missing.isEmpty(), qPrintable("Not in the translation sources:\n" + missing.join('\n')));
}

// Last two: the translators stay installed for the rest of the program.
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

// The window's own status bar (no scripted user): the sentence after a
// Q-Learn run and the wall text of a click, in German with their numbers;
// and an error with a typed text inside.
void TranslationsTest::UnderGermanTheSummaryAndTheWallTextReadGerman()
{
    QCOMPARE(TranslatedCoreText("Mouse is Dead"), QStringLiteral("Die Maus ist tot"));
    World world;
    MainWindow form(world);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* status = form.findChild<QLabel*>(QStringLiteral("StatusBar1"));
    QVERIFY(status);

    LoadAscii(world, {"#######", "#C...M#", "#######"});
    ClickAndFinishQLearn(form, [&] {
        QPushButton* learn = form.optionsPanel()->qLearnButton();
        QTest::mouseClick(learn, Qt::LeftButton, Qt::NoModifier, learn->rect().center());
    });
    const std::optional<int> greedy = GreedyPathLength(world);
    QVERIFY(greedy.has_value());
    QCOMPARE(status->text(), QStringLiteral("Die Katze erreicht die Maus in %1 Schritten (kürzester 4)").arg(*greedy));

    form.menu().wallAction()->trigger();
    QTest::mouseClick(form.board(), Qt::LeftButton, Qt::NoModifier, QPoint(45, 30));
    QCOMPARE(status->text(), QStringLiteral("Wand bei X= 45; Y= 30"));
    // An error box with what the user typed inside, its full stop added
    // to the German.
    QtUserInterface ui(&form, nullptr);
    QString shown;
    QTimer::singleShot(0, qApp, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    ui.ShowComposedError(*EConvertError::NotInteger("abc").Composed());
    QCOMPARE(shown, QStringLiteral("„abc“ ist keine gültige ganze Zahl."));
    // The Update panel's explanation of a step: its words German, its
    // formulas and numbers as they are.
    World corridor;
    LoadAscii(corridor, {"#####", "#C.M#", "#####"});
    ScriptedRandom random;
    random.strict = false;
    LiveTraining live(corridor, random);
    LearnerSettings settings;
    settings.episodes = 1;
    QVERIFY(!live.Begin(settings));
    live.RunFor(RunBudget::Steps(1));
    const QString explained = TranslatedComposedText(live.ExplanationMessage(','));
    QVERIFY2(explained.startsWith(QStringLiteral("Episode 1, Schritt 1\ns = ")), qPrintable(explained));
    QVERIFY2(explained.contains(QStringLiteral("\nZiel = r + ")), qPrintable(explained));
    // Policy iteration's sweep in the Update panel, its number with the
    // window's separator.
    StepReport sweep;
    sweep.any = true;
    sweep.sweep.any = true;
    sweep.sweep.evaluation = 1;
    sweep.sweep.number = 2;
    sweep.sweep.moved = 0.5;
    const QString swept = TranslatedComposedText(
        ExplainStepText(sweep, corridor.Maze, DefaultSettings(LearnerKind::PolicyIteration), ','));
    QVERIFY2(swept.endsWith(QStringLiteral("Bewertung 1, Durchlauf 2: die Werte änderten sich um höchstens 0,5\n(die "
                                           "Pfeile ändern sich nur bei einer Verbesserung)")),
             qPrintable(swept));
    // A learner setting out of its range, as the window's box shows it.
    const ParsedLearner refused = ParseLearnerSpec("q:episodes=0");
    QVERIFY(!refused.settings);
    QCOMPARE(refused.errorText.English(), refused.error);
    QTimer::singleShot(0, qApp, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    ui.ShowComposedMessage(refused.errorText);
    QCOMPARE(shown, QStringLiteral("Die Episoden je Lauf müssen von 1 bis 10000000 sein, nicht 0."));
    // A lesson file's fault, at its line and column.
    try {
        DecodeLesson(R"({"format": "mazora-lesson", "version": 1, "board": ["C.M"], "slip": 2})");
        QFAIL("a slip of 2 was read");
    } catch (const ERefused& e) {
        QVERIFY(e.Composed());
        QCOMPARE(TranslatedComposedText(*e.Composed()),
                 QStringLiteral("Zeile 1, Spalte 61: „slip“ muss eine Wahrscheinlichkeit von 0 bis 1 sein"));
    }
    // The tools' English is untouched by the window's language.
    QCOMPARE(ComposedText("Wall at X= %1; Y= %2", {Number(45), Number(30)}).English(),
             std::string("Wall at X= 45; Y= 30"));
}

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
