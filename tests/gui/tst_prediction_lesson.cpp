// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson whose learner predicts values (td), which the window's learner
// page does not list: the page keeps the user's own learner, and each
// learner's settings stay its own.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "FormFixture.h"
#include "app/LearnerSettingsPart.h"
#include "app/MainWindow.h"
#include "learn/LearnerSettings.h"
#include "model/World.h"

class TestPredictionLesson : public QObject {
    Q_OBJECT

private slots:
    void thePageKeepsTheUsersOwnLearner();
};

void TestPredictionLesson::thePageKeepsTheUsersOwnLearner()
{
    QSettings().remove("Learner");
    QTemporaryDir folder;
    const QString lesson = folder.filePath("walk.mzl");
    {
        QFile file(lesson);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"format": "mazora-lesson", "version": 1, "board": ["O..C..M"], "moves": 4,
                       "learner": "td:alpha=0.2,bump=0,init=0.5"})");
    }
    FormFixture f;
    f.Form().learnerSettings().SetSettings(*ParseLearnerSpec("sarsa:alpha=0.3").settings);
    f.ui.openAnswers.push_back(QFile::encodeName(lesson).toStdString());
    f.Trigger("Open");
    QVERIFY(f.ui.errors.empty());
    QCOMPARE(int(f.W().Maze.XSize), 7);
    QCOMPARE(f.Form().learnerSettings().Kind(), LearnerKind::Sarsa);
    QCOMPARE(f.Form().learnerSettings().Current().alpha, 0.3);
    for (const LearnerKind kind : LearnerSettingsPart::Kinds)
        QCOMPARE(f.Form().learnerSettings().SettingsOf(kind).kind, kind);
    QSettings().remove("Learner");
}

QTEST_MAIN(TestPredictionLesson)
#include "tst_prediction_lesson.moc"
