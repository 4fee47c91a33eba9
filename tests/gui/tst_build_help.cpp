// SPDX-License-Identifier: GPL-3.0-or-later
// Build/Help names the colours and marks the board draws, as a teacher reads
// them off the board beside it.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <string>

#include "FormFixture.h"
#include "drawing/Canvas.h"

class TestBuildHelp : public QObject {
    Q_OBJECT

private slots:
    void theWindIsNamedAsTheBoardDrawsIt();
};

// A column with a wind of 2 shows two teal arrows pointing up in its top
// cell (their tips a row below the frame, their shafts below): the help says
// arrows, one per cell of push.
void TestBuildHelp::theWindIsNamedAsTheBoardDrawsIt()
{
    FormFixture f;
    f.Load({"C....", ".....", "....M"});
    f.W().Lesson.wind[4] = 2;
    f.Trigger("Refresh Image");
    // Two shafts in the top square of column 4 (pixels 60..79), and none in
    // the cell below.
    QCOMPARE(f.Pixel(60 + 6, 4), ToQColor(clWind));
    QCOMPARE(f.Pixel(60 + 13, 4), ToQColor(clWind));
    QVERIFY(!f.AnyPixel(SquareOfCell(4, 2, 20), ToQColor(clWind)));

    QMenuBar* bar = f.Form().menuBar();
    QMenu* build = nullptr;
    for (QAction* a : bar->actions())
        if (QString(a->text()).remove(QLatin1Char('&')) == "Build")
            build = a->menu();
    QVERIFY(build);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(build->menuAction()).center());
    QTRY_VERIFY(build->isVisible());
    QAction* help = nullptr;
    for (QAction* a : build->actions())
        if (QString(a->text()).remove(QLatin1Char('&')) == "Help")
            help = a;
    QVERIFY(help);
    QTest::mouseClick(build, Qt::LeftButton, {}, build->actionGeometry(help).center());
    QTRY_VERIFY(!build->isVisible());
    QCOMPARE(f.ui.messages.size(), std::size_t(1));
    const std::string& text = f.ui.messages.back();
    const std::size_t wind = text.find("|Wind - ");
    QVERIFY(wind != std::string::npos);
    const std::string line = text.substr(wind, text.find('|', wind + 1) - wind + 1);
    QCOMPARE(line, std::string("|Wind - teal arrows pointing up in a column's top cell, one per cell of push|"));
}

QTEST_MAIN(TestBuildHelp)
#include "tst_build_help.moc"
