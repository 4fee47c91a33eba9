// SPDX-License-Identifier: GPL-3.0-or-later
// A maze file named on the command line: the window opens it as File/Open
// opens a chosen one, with the same board, world and error box.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <memory>

#include "FileBytes.h"
#include "FormFixture.h"
#include "SameRecord.h"
#include "app/FileCommands.h"
#include "app/RawArgument.h"
#include "model/MazeCodec.h"
#include "model/MazeFile.h"
#include "model/World.h"

namespace {

void WriteFile(const QString& path, const std::vector<std::uint8_t>& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
}

// The image of a maze file drawn as a picture, with weights in its cat table.
std::vector<std::uint8_t> MazeFileOf(const std::vector<std::string>& rows, std::uint8_t cellSize)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, rows, cellSize);
    for (int s = 1; s <= world->Maze.XSize * world->Maze.YSize; ++s)
        for (int a = 0; a < ActionCount; ++a)
            world->Extras.Edit().StoredCatTable[s][a] = s + a / 8.0;
    return EncodeMaze(*MazeRecordOf(*world));
}

} // namespace

class TestOpenAtStart : public QObject {
    Q_OBJECT

private slots:
    void init();
    void namedFileOpensAsOpenDoes();
    void failedNamedFileChangesNothingAndSaysWhy_data();
    void failedNamedFileChangesNothingAndSaysWhy();
    void nameInAnotherEncodingOpensByItsBytes();

private:
    std::string PathOf(const QString& name) const { return folder_->filePath(name).toStdString(); }
    std::unique_ptr<QTemporaryDir> folder_;
};

void TestOpenAtStart::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    WriteFile(folder_->filePath("rooms.mzr"), MazeFileOf({"#######", "#C.#..#", "#.....#", "#..#.M#", "#######"}, 18));
}

// The same world and the same pixels as File/Open of the same file.
void TestOpenAtStart::namedFileOpensAsOpenDoes()
{
    FormFixture byMenu;
    byMenu.Load({"###", "#C#", "###"});
    byMenu.ui.openAnswers.push_back(PathOf("rooms.mzr"));
    byMenu.Trigger("Open");
    QVERIFY(byMenu.ui.errors.empty());

    FormFixture byName;
    byName.Load({"###", "#C#", "###"});
    byName.Form().files().OpenNamed(PathOf("rooms.mzr"));

    QVERIFY(byName.ui.errors.empty());
    QVERIFY(byName.ui.informations.empty());
    QCOMPARE(byName.S().MazeFileName, PathOf("rooms.mzr"));
    QVERIFY(byName.W().MazeReady);
    QVERIFY(SameRecord(byName.W(), byMenu.W()));
    QVERIFY(SameBytes(byName.W().Tables.CatTable, byMenu.W().Tables.CatTable));
    QCOMPARE(byName.W().Tables.CatTable[9][2], 9.25);
    QVERIFY(byName.Image() == byMenu.Image());
    QCOMPARE(byName.Pixel(18 + 9, 18 + 9), QColor(0, 0, 255));         // the cat in cell (2, 2)
    QCOMPARE(byName.Pixel(5 * 18 + 9, 3 * 18 + 9), QColor(0, 128, 0)); // the mouse in cell (6, 4)
}

void TestOpenAtStart::failedNamedFileChangesNothingAndSaysWhy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing file") << "none.mzr"
                                  << "File not found.";
    QTest::newRow("folder in its place") << "folder.mzr"
                                         << "File access denied.";
    QTest::newRow("one byte short") << "short.mzr"
                                    << "Read beyond end of file.";
}

// The error box of File/Open, and the world and the board as they were.
void TestOpenAtStart::failedNamedFileChangesNothingAndSaysWhy()
{
    QFETCH(QString, name);
    QFETCH(QString, error);
    QDir(folder_->path()).mkdir("folder.mzr");
    auto shortImage = MazeFileOf({"###", "#C#", "###"}, 20);
    shortImage.pop_back();
    WriteFile(folder_->filePath("short.mzr"), shortImage);

    FormFixture f;
    f.Load({"#####", "#M.C#", "#####"});
    f.Trigger("Refresh Image");
    const QImage image = f.Image().copy();
    const auto before = std::make_unique<World>(f.W());
    const std::string beforeName = f.S().MazeFileName;

    f.Form().files().OpenNamed(PathOf(name));

    QCOMPARE(f.ui.errors, std::vector<std::string>{error.toStdString()});
    QVERIFY(f.Image() == image);
    QVERIFY(SameRecord(f.W(), *before));
    QCOMPARE(f.S().MazeFileName, beforeName);
    QCOMPARE(f.W().MazeReady, before->MazeReady);
}

// A name that is not valid UTF-8 reaches Open as the bytes the shell gave,
// not as the replacement characters of its decoded text.
void TestOpenAtStart::nameInAnotherEncodingOpensByItsBytes()
{
    const std::string raw = folder_->path().toStdString() + "/\xff\xfe-latin1.mzr";
    {
        // Through the bytes of the name: Qt's own file names would decode it.
        QFile source(folder_->filePath("rooms.mzr"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray bytes = source.readAll();
        std::FILE* out = std::fopen(raw.c_str(), "wb");
        QVERIFY(out != nullptr);
        QCOMPARE(std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), out), std::size_t(bytes.size()));
        QCOMPARE(std::fclose(out), 0);
    }
    std::string program = "mazora";
    std::string option = "-style";
    std::string style = "fusion";
    std::string file = raw;
    char* argv[] = {program.data(), option.data(), style.data(), file.data()};
    const QString shown = QString::fromLocal8Bit(raw.c_str());

    const std::string name = RawArgument(4, argv, shown);
    QCOMPARE(QByteArray::fromStdString(name), QByteArray::fromStdString(raw));

    FormFixture f;
    f.Form().files().OpenNamed(name);
    QVERIFY(f.ui.errors.empty());
    QCOMPARE(f.S().MazeFileName, raw);
    QCOMPARE(f.W().Maze.XSize, 7);
    QCOMPARE(std::remove(raw.c_str()), 0); // the temporary folder cannot name it
}

QTEST_MAIN(TestOpenAtStart)
#include "tst_open_at_start.moc"
