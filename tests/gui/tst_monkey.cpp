// SPDX-License-Identifier: GPL-3.0-or-later
// A monkey in the window: from one seed, thousands of random actions in
// random order (every menu command and panel control, clicks and drags
// anywhere, typed keys, grid edits, random answers to every dialog), with the
// chase running at its fastest and ticks firing between the actions, inside
// the dialogs and in real event processing. After every action the program
// must still hold what it promises:
//  - once a maze exists, its sizes are 1..100 with at most 3500 cells;
//  - every weight of rows 1..N of both live tables is a finite number;
//  - the board image is what a full "Refresh Image" of the world draws onto a
//    fresh image of the same size (the cell numbers and a capture's red mark
//    excepted), so no repaint of a move, a click or a stroke drifts from the
//    model, and nothing stale is left beside a board that shrank;
//  - a Save that reported success wrote exactly the record in memory, a
//    failed Save left the old file byte for byte, and a failed Open left the
//    world as it was;
//  - every error box says something the program means to say.
//
// MAZORA_MONKEY_SEED picks another seed, MAZORA_MONKEY_ACTIONS the number of
// actions. The actions and the dialog answers come from the seed alone; the
// real timer's ticks add some chance of their own, so the log of a failure
// counts the ticks each action saw.
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "FormFixture.h"
#include "SameRecord.h"
#include "app/BoardWidget.h"
#include "app/OptionsPanel.h"
#include "commands/BoardCommands.h"
#include "model/MazeCodec.h"
#include "model/MazeFile.h"
#include "model/World.h"

#include "RobotCells.h"
#include "Sanitized.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint64_t kDefaultSeed = 20260808;
#ifdef MAZORA_SANITIZED
constexpr int kDefaultActions = 800; // the sanitizers make every pixel dear
#else
constexpr int kDefaultActions = 3000;
#endif
// Counted by inputs_, which Run resets for every action: the first eight prompts of an action may
// get a value, and from the ninth on InputAnswer cancels without drawing a random number.
constexpr int kMaxInputsPerAction = 8; // then Cancel, so New always ends

// Reads an unsigned number from the environment. Base 0 lets the text say its own base, so "255"
// and "0xff" give the same value. An unset, empty or unparsable variable yields the fallback
// without a complaint.
std::uint64_t EnvNumber(const char* name, std::uint64_t fallback)
{
    const QByteArray text = qgetenv(name);
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 0);
    return ok ? value : fallback;
}

// Names directly inside the folder, without descending into subfolders. The error_code form makes
// a folder that does not exist an empty set instead of an exception, which CheckSaved needs when a
// Save was aimed at a missing folder.
std::set<std::string> Listing(const fs::path& folder)
{
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        names.insert(e.path().filename().string());
    return names;
}

// Builds the bytes of a maze file: walls all around, about one inner cell in five a wall, and
// weights from 0 up to but not including 1. It has a generator of its own, so the prepared files
// are the same whatever seed the monkey runs with.
Bytes PreparedMaze(int xs, int ys, std::uint8_t cellSize, std::uint64_t seed,
                   const std::function<void(TMazeRecord&)>& spoil = {})
{
    auto maze = std::make_unique<TMazeRecord>();
    maze->XSize = xs;
    maze->YSize = ys;
    maze->CellSize = cellSize;
    std::mt19937_64 rng(seed);
    // Cells count from 1. Border cells short-circuit the test, so rng() is drawn for inner cells
    // alone; a size of 0 skips the loops altogether.
    for (int x = 1; x <= xs; ++x)
        for (int y = 1; y <= ys; ++y)
            maze->Cells[x][y] = (x == 1 || y == 1 || x == xs || y == ys || rng() % 5 == 0) ? cellWall : cellEmpty;
    // At 3 by 3 both robots would land on cell (2, 2). From 4 by 4 on, the two cells are distinct
    // and inside the border.
    if (xs >= 4 && ys >= 4) {
        maze->Cells[2][2] = cellCat;
        maze->Cells[xs - 1][ys - 1] = cellMouse;
    }
    std::uniform_real_distribution<double> weight(0.0, 1.0);
    // Row s belongs to state s, counted from 1. The min keeps the loop inside the tables if a
    // caller asks for more cells than there are states.
    for (int s = 1; s <= std::min(xs * ys, MaxStates); ++s)
        for (int a = 0; a < ActionCount; ++a) {
            maze->StoredMouseTable[s][a] = weight(rng);
            maze->StoredCatTable[s][a] = weight(rng);
        }
    // Runs after the cells and weights are filled in, so a spoiled size contradicts a record that
    // is otherwise well formed, and a spoiled weight is not overwritten.
    if (spoil)
        spoil(*maze);
    return EncodeMaze(*maze);
}

// The error texts the program means to show; anything else (a test double's
// complaint, a library's exception text) is a fault.
bool IsAnErrorTheProgramMeans(const std::string& text)
{
    // Compiled once. The outer group makes ^ and $ hold for every alternative, so a known text
    // with something added before or after it is refused. The dot option lets the quoted value or
    // a path contain a line break.
    static const QRegularExpression known(
        QStringLiteral("^('.*' is not a valid (integer|floating point) value\\."
                       "|Division by zero\\.|Invalid floating point operation\\."
                       "|Floating point division by zero\\.|Floating point overflow\\."
                       "|File not found\\.|Invalid filename\\.|Too many open files\\.|File access denied\\."
                       "|Read beyond end of file\\.|Disk full\\.|I/O error [0-9]+: [a-z][^\n]*\\."
                       "|Not a regular file but [A-Za-z ()]+: it is left as it is\\."
                       "|The file is not a maze: .*\\.|There is no [a-z ]+: .*\\."
                       "|Select New in menu File\\.|Place the (mouse|cat) on the maze with Build/Robot[12]\\."
                       "|Place the mouse \\(Build/Robot1\\) and the cat \\(Build/Robot2\\) on the maze\\."
                       "|Movement speed must be between 1 and 10000\\.)$"),
        QRegularExpression::DotMatchesEverythingOption);
    return known.match(QString::fromStdString(text)).hasMatch();
}

// Alpha is left out, as CheckBoard ignores it too.
QString ColorText(QRgb c) { return QStringLiteral("%1,%2,%3").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)); }

// Run picks an action, lets it run to its end and then checks the world. Dialogs opened on the way
// call back into OnModal, which settles an earlier Open or Save, fires some ticks and queues the
// answer. Two generators keep this apart: pick_ chooses actions over the whole run, answers_
// serves the dialogs and starts afresh for each action. A broken promise goes into failure_, and
// Run stops after that action.
class Monkey {
public:
    // The fixture is used by reference and must outlive this object. It also keeps a callback that
    // holds 'this', so the object must stay where it was built for as long as dialogs can open.
    Monkey(FormFixture& f, std::uint64_t seed, const QString& folder)
        : f_(f), seed_(seed), pick_(seed), folder_(folder.toStdString())
    {
        f_.ui.duringModal = [this] { OnModal(); };
        Prepare();
    }

    // Runs 'count' actions; returns the first broken promise, empty when none.
    QString Run(int count)
    {
        // index_ goes up once more before failure_ is looked at. If action #7 fails, index_ ends
        // at 8, and a replay with 8 actions runs #0 to #7 and so ends with the failing one.
        for (index_ = 0; index_ < count && failure_.isEmpty(); ++index_) {
            // The real timer can open extra boxes and so use up extra answers. A fresh seed per
            // action keeps that from shifting the answers of later actions. The +1 keeps action 0
            // off the plain seed that pick_ uses; the multiplier is odd, so no two indices share a
            // seed.
            answers_.seed(seed_ ^ (std::uint64_t(index_ + 1) * 0x9E3779B97F4A7C15ull));
            inputs_ = 0;
            // The fixture's count of randomize calls serves as the tick counter; the difference
            // over the action goes into the log and the total.
            const int ticksBefore = f_.random.randomizeCount;
            note_.clear();
            DoOneAction();
            CloseStrayPopups();
            if (failure_.isEmpty())
                CheckAfterAction();
            // Logged after the check, so the failing action is in the log too, with the dialog
            // answers and keys it noted.
            log_.push_back(
                QStringLiteral("#%1 %2 (ticks %3)").arg(index_).arg(note_).arg(f_.random.randomizeCount - ticksBefore));
            ticks_ += f_.random.randomizeCount - ticksBefore;
            // The records of the scripted user would only grow.
            if (f_.ui.events.size() > 4096) {
                // OnModal looks at the newest event only, and only while a box is open, so between
                // two actions the older records can go.
                f_.ui.events.clear();
                f_.ui.statusHistory.clear();
                f_.ui.inputCalls.clear();
                f_.ui.messages.clear();
                f_.ui.confirmations.clear();
                f_.ui.informations.clear();
                f_.ui.errors.clear();
            }
        }
        return failure_;
    }

    const std::vector<QString>& Log() const { return log_; }
    int ActionsDone() const { return index_; }
    int Ticks() const { return ticks_; }
    int Saves() const { return saves_; }
    int FailedSaves() const { return failedSaves_; }
    int Opens() const { return opens_; }
    int FailedOpens() const { return failedOpens_; }

private:
    // ---------------------------------------------------------------- random
    bool Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(pick_) < p; }
    // Yields 0 to n - 1, so n must be at least 1. The same goes for AnswerPick.
    int Pick(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(pick_)); }
    int PickIn(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(pick_); }
    // The Answer functions draw from answers_. Code that runs inside a dialog must use them rather
    // than Chance or Pick, or a box opened by a timer tick would change which actions follow.
    bool AnswerChance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(answers_) < p; }
    int AnswerPick(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(answers_)); }
    int AnswerIn(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(answers_); }
    // The list must not be empty. The result refers into the list, so with a temporary list it has
    // to be used within the same expression, as MenuPlacing does.
    template <typename T>
    const T& OneOf(const std::vector<T>& v)
    {
        return v[std::size_t(Pick(int(v.size())))];
    }
    template <typename T>
    const T& AnswerOneOf(const std::vector<T>& v)
    {
        return v[std::size_t(AnswerPick(int(v.size())))];
    }

    // Appends to the account of the current action. Run clears it before each action, and Fail and
    // the log quote it.
    void Note(const QString& text)
    {
        if (!note_.isEmpty())
            note_ += QLatin1Char(' ');
        note_ += text;
    }
    // Keeps the first failure and ignores later ones, which are often mere consequences. It does
    // not leave the action: the caller goes on, and Run stops once the action is over.
    void Fail(const QString& why)
    {
        if (failure_.isEmpty())
            failure_ = QStringLiteral("action #%1 (%2): %3").arg(index_).arg(note_, why);
    }

    MainWindow& Form() { return f_.Form(); }
    World& W() { return f_.W(); }
    bool ChaseRunning() { return Form().tickTimer()->isActive(); }

    // What the real timer would do at this moment.
    void Ticks(int n)
    {
        // Asked again before each tick, because a tick can end the chase. With no chase running
        // this does nothing, so callers need not check first. A tick may open a box and thereby
        // enter OnModal.
        for (int i = 0; i < n && ChaseRunning(); ++i)
            Form().chase().Tick();
    }

    // ---------------------------------------------------------------- files
    fs::path In(const std::string& name) const { return fs::path(folder_) / name; }

    // Lays out the files that OpenAnswer offers: sound mazes from the smallest to the largest
    // size, and files that are too short, too long, out of range or no maze at all. Saves may
    // later overwrite some of them, good.mzr for instance.
    void Prepare()
    {
        WriteBytes(In("good.mzr"), PreparedMaze(12, 9, 20, 1));
        // 70 x 50 is exactly 3500 cells, the most a maze may have, so every state has a row.
        WriteBytes(In("full.mzr"), PreparedMaze(70, 50, 14, 2));
        WriteBytes(In("tiny.mzr"), PreparedMaze(1, 1, 40, 3));
        WriteBytes(In("wide-cells.mzr"), PreparedMaze(6, 5, 90, 4));
        // A whole record with 1000 bytes behind it. CheckOpened compares the record's length only,
        // so an Open of this file may succeed.
        Bytes longer = PreparedMaze(8, 8, 16, 5);
        longer.insert(longer.end(), 1000, 0x77);
        WriteBytes(In("longer.mzr"), longer);
        // Cut in the middle of the record; CheckOpened counts a successful Open of it as a
        // failure.
        Bytes shorter = PreparedMaze(8, 8, 16, 6);
        shorter.resize(shorter.size() / 2);
        WriteBytes(In("half.mzr"), shorter);
        // One past the largest width of 100.
        WriteBytes(In("width101.mzr"), PreparedMaze(5, 5, 20, 7, [](TMazeRecord& m) { m.XSize = 101; }));
        // Each side is within 1..100, but 60 x 60 is 3600 cells, more than the 3500 allowed. This
        // catches a check that looks at the sides alone.
        WriteBytes(In("sixty.mzr"), PreparedMaze(5, 5, 20, 8, [](TMazeRecord& m) { m.XSize = m.YSize = 60; }));
        // A 9 x 9 maze has 81 states, so row 40 is in use, and CheckAfterAction would find the NaN
        // if it reached a live table.
        WriteBytes(In("nan.mzr"),
                   PreparedMaze(9, 9, 20, 9, [](TMazeRecord& m) { m.StoredCatTable[40][2] = std::nan(""); }));
        WriteBytes(In("zero.mzr"), PreparedMaze(0, 0, 20, 10));
        WriteBytes(In("text.mzr"), Bytes{'h', 'e', 'l', 'l', 'o'});
        // A folder that bears a maze file's name, offered to both Open and Save.
        fs::create_directory(In("folder.mzr"));
    }

    // Besides the prepared files the list has names that come into being only through a Save, such
    // as maze0.mzr, and none.mzr, which is not there at all. About one answer in eight lies in a
    // folder that does not exist.
    std::string OpenAnswer()
    {
        static const std::vector<std::string> files = {
            "good.mzr",     "full.mzr",  "tiny.mzr",  "wide-cells.mzr", "longer.mzr", "half.mzr",
            "width101.mzr", "sixty.mzr", "nan.mzr",   "zero.mzr",       "text.mzr",   "folder.mzr",
            "none.mzr",     "maze0.mzr", "maze1.mzr", "MAZE2.MZR",      "folder"};
        if (AnswerChance(0.12))
            return (In("missing-folder") / "maze.mzr").string();
        return In(AnswerOneOf(files)).string();
    }

    // Names with and without an extension, in mixed case, on top of existing files, on a folder
    // and inside a missing folder. ExpectSave works out which file each one really means.
    std::string SaveAnswer()
    {
        static const std::vector<std::string> names = {"maze0",        "maze1",         "maze0.mzr", "MAZE2.MZR",
                                                       "maze3.Mzr",    "good.mzr",      "folder",    "folder.mzr",
                                                       "missing/maze", "missing/x.mzr", "text.mzr"};
        return In(AnswerOneOf(names)).string();
    }

    // ---------------------------------------------------------------- dialogs
    void OnModal()
    {
        // The outer call is still in its Ticks loop. Going on here would let ticks and boxes nest
        // without bound.
        if (modalDepth_ > 0)
            return; // a tick's own box inside a dialog: the tick is running
        ++modalDepth_;
        // Copied before the ticks below, which can add events of their own; the answer must fit
        // the box that called. The file checks also come before the ticks, since a tick may change
        // the world they compare.
        const std::string event = f_.ui.events.empty() ? std::string() : f_.ui.events.back();

        // The Open or Save before this box ended: in this box if it failed.
        ResolveFileChecks(event.rfind("error:", 0) == 0);
        // The chase goes on behind every box.
        if (AnswerChance(0.6))
            Ticks(AnswerIn(1, 4));

        // The prompt is what follows the six characters of "input:". The answer is queued while
        // the box is up, for the scripted user to take once this hook returns.
        if (event.rfind("input:", 0) == 0)
            f_.ui.inputAnswers.push_back(InputAnswer(event.substr(6)));
        else if (event.rfind("confirm:", 0) == 0) {
            const bool yes = AnswerChance(0.5);
            f_.ui.confirmAnswers.push_back(yes);
            Note(yes ? "[Yes]" : "[No]");
        } else if (event == "open-dialog") {
            // An empty optional stands for Cancel. No expectation is set up then, so nothing is
            // checked afterwards.
            std::optional<std::string> answer;
            if (!AnswerChance(0.1))
                answer = OpenAnswer();
            Note(QStringLiteral("[open %1]").arg(answer ? QString::fromStdString(*answer) : QStringLiteral("Cancel")));
            // Recorded after the ticks above and before the program gets the name, so the snapshot
            // holds the world exactly as the Open will find it.
            if (answer)
                ExpectOpen(*answer);
            f_.ui.openAnswers.push_back(answer);
        } else if (event == "save-dialog") {
            std::optional<std::string> answer;
            if (!AnswerChance(0.1))
                answer = SaveAnswer();
            Note(QStringLiteral("[save %1]").arg(answer ? QString::fromStdString(*answer) : QStringLiteral("Cancel")));
            // The target's old bytes must be read now, while the Save has not yet touched the
            // file.
            if (answer)
                ExpectSave(*answer);
            f_.ui.saveAnswers.push_back(answer);
        } else if (event.rfind("error:", 0) == 0) {
            const std::string text = event.substr(6);
            Note(QStringLiteral("[error '%1']").arg(QString::fromStdString(text)));
            // The box is still handled as usual after a failure, so the action can run to its end.
            if (!IsAnErrorTheProgramMeans(text))
                Fail(QStringLiteral("the error box says '%1'").arg(QString::fromStdString(text)));
        } else if (event.rfind("message:", 0) == 0) {
            Note(QStringLiteral("[message '%1']").arg(QString::fromStdString(event.substr(8)).left(60)));
        }
        --modalDepth_;
    }

    // Tries the cases in turn: Cancel, a plain default, a number likely to be out of range, a text
    // that is hardly a number, and else a sensible random value. Each later case gets its chance
    // only if the earlier ones did not come up.
    std::optional<std::string> InputAnswer(const std::string& prompt)
    {
        std::optional<std::string> answer;
        // The counter stands first, so it goes up for every prompt. A New that asks again after
        // each bad value is thereby sure to meet a Cancel in the end.
        if (++inputs_ > kMaxInputsPerAction || AnswerChance(0.06)) {
            answer = std::nullopt;
        } else if (AnswerChance(0.1)) {
            answer = prompt == "X grid size" ? "35" : prompt == "Y grid size" ? "27" : "20";
        } else if (AnswerChance(0.1)) {
            // Well-formed whole numbers around and far beyond the limits, including both ends of a
            // 32-bit int. Some are valid for one prompt and not for another.
            static const std::vector<std::string> bad = {"0",   "-1",  "71",   "100",        "101",         "1000",
                                                         "256", "-20", "4000", "2147483647", "-2147483648", "300"};
            answer = AnswerOneOf(bad);
        } else if (AnswerChance(0.08)) {
            // These try the parsing rather than the range: an empty and a blank text, a sign
            // alone, a digit from another script, and 2147483648, one more than a 32-bit int can
            // hold.
            static const std::vector<std::string> garbage = {"abc", "",  " ",   "12a", "1.5",        "0x10",
                                                             "+",   "-", "1e3", "٣",   "2147483648", "9999999999"};
            answer = AnswerOneOf(garbage);
        } else if (prompt == "Cell size") {
            // Mostly board-sized cells; now and then tiny or large ones.
            const int r = AnswerPick(20);
            // Out of 20 draws, 14 give 4..24, three give 1..3, two give 25..60 and one gives
            // 61..255. Large cells make large board images, which CheckBoard has to draw and
            // compare after the actions that follow.
            answer = std::to_string(r < 14   ? AnswerIn(4, 24)
                                    : r < 17 ? AnswerIn(1, 3)
                                    : r < 19 ? AnswerIn(25, 60)
                                             : AnswerIn(61, 255));
        } else {
            const int r = AnswerPick(10);
            // Six in ten sides are 1..16, three are 17..40 and one is 41..70. Two sides that are
            // fine alone can still be too many cells together: 70 x 70 is 4900.
            answer = std::to_string(r < 6 ? AnswerIn(1, 16) : r < 9 ? AnswerIn(17, 40) : AnswerIn(41, 70));
        }
        Note(QStringLiteral("[%1: %2]")
                 .arg(QString::fromStdString(prompt),
                      answer ? QLatin1Char('\'') + QString::fromStdString(*answer) + QLatin1Char('\'')
                             : QStringLiteral("Cancel")));
        return answer;
    }

    // ---------------------------------------------------------------- Open and Save
    struct PendingOpen {
        std::string path;
        // A full copy of the world, live tables included, as it stood when the name was answered.
        std::unique_ptr<World> before;
        std::string beforeName;
    };
    // What the target and its folder held before a Save, so that both a failed and a successful
    // one can be judged.
    struct PendingSave {
        fs::path target;
        // Empty when there was no file to read, which is a state a failed Save has to keep as
        // well.
        std::optional<Bytes> old;
        std::set<std::string> listing;
        fs::path folder;
    };

    void ExpectOpen(const std::string& path)
    {
        ++opens_;
        pendingOpen_.emplace();
        pendingOpen_->path = path;
        pendingOpen_->before = std::make_unique<World>(W());
        pendingOpen_->beforeName = f_.S().MazeFileName;
    }

    // The target comes from MazeSaveName and not from the typed text, so the check looks at the
    // file the chosen name stands for.
    void ExpectSave(const std::string& chosen)
    {
        ++saves_;
        pendingSave_.emplace();
        pendingSave_->target = MazeSaveName(chosen);
        pendingSave_->old = ReadFileBytes(pendingSave_->target);
        pendingSave_->folder = pendingSave_->target.parent_path();
        pendingSave_->listing = Listing(pendingSave_->folder);
    }

    // An Open or Save whose dialog was answered has ended by the next box, the
    // next key or the end of the action, with an error box if it failed.
    // Nothing but those can have changed the world since.
    void ResolveFileChecks(bool failed)
    {
        if (pendingOpen_) {
            if (failed)
                CheckOpenChangedNothing();
            else
                CheckOpened();
        }
        // Must run while the world is still the one that was saved, as a successful Save is
        // compared with the record in memory.
        if (pendingSave_)
            CheckSaved(failed);
        // Each Open or Save is checked once. Without the reset a later call would compare it with
        // a world that has rightly moved on.
        pendingOpen_.reset();
        pendingSave_.reset();
    }

    // Compares the stored record, both live tables, the ready flag, the board size and the current
    // file name. A half-done Open that altered any of these before it failed shows up here.
    void CheckOpenChangedNothing()
    {
        ++failedOpens_;
        const World& before = *pendingOpen_->before;
        const World& now = W();
        if (!SameRecord(now, before) || !SameBytes(now.Tables.MouseTable, before.Tables.MouseTable) ||
            !SameBytes(now.Tables.CatTable, before.Tables.CatTable) || now.MazeReady != before.MazeReady ||
            now.BoardWidth != before.BoardWidth || now.BoardHeight != before.BoardHeight ||
            f_.S().MazeFileName != pendingOpen_->beforeName)
            Fail(QStringLiteral("a failed Open of %1 changed the world")
                     .arg(QString::fromStdString(pendingOpen_->path)));
    }

    // Reads the file again and holds it against memory in three steps: the whole record, the board
    // size worked out from it, and the live tables.
    void CheckOpened()
    {
        const auto bytes = ReadFileBytes(pendingOpen_->path);
        const World& w = W();
        // A longer file passes, since only the first MazeRecordSize bytes count; a shorter one can
        // never have been opened rightly.
        if (!bytes || bytes->size() < MazeRecordSize) {
            Fail(QStringLiteral("Open of %1 succeeded without a whole record to read")
                     .arg(QString::fromStdString(pendingOpen_->path)));
        } else if (!std::equal(bytes->begin(), bytes->begin() + std::ptrdiff_t(MazeRecordSize),
                               EncodeMaze(*MazeRecordOf(w)).begin())) {
            Fail(QStringLiteral("after Open of %1 the maze in memory is not the file's")
                     .arg(QString::fromStdString(pendingOpen_->path)));
        } else if (w.BoardWidth != w.Maze.CellSize * w.Maze.XSize || w.BoardHeight != w.Maze.CellSize * w.Maze.YSize ||
                   !w.MazeReady) {
            Fail(QStringLiteral("after Open the board size disagrees with the maze"));
        } else {
            // The record keeps the stored tables apart from the live ones, so an equal record does
            // not prove that the live tables were filled from it. This compares them over the rows
            // in use.
            for (int s = 1; s <= TableRowsInUse(w); ++s)
                for (int a = 0; a < ActionCount; ++a)
                    if (!SameBytes(w.Tables.CatTable[s][a], w.Extras->StoredCatTable[s][a]) ||
                        !SameBytes(w.Tables.MouseTable[s][a], w.Extras->StoredMouseTable[s][a])) {
                        Fail(QStringLiteral("after Open row %1 of a live table is not the file's").arg(s));
                        // The break leaves the inner loop only; moving s to the end stops the
                        // outer one too, so one bad row is enough.
                        s = TableRowCount;
                        break;
                    }
        }
    }

    // Looks at the target's bytes and at the names in its folder. The second catches helper files
    // that a Save created and did not remove.
    void CheckSaved(bool failed)
    {
        const PendingSave& save = *pendingSave_;
        const auto now = ReadFileBytes(save.target);
        std::set<std::string> expected = save.listing;
        if (failed) {
            ++failedSaves_;
            // Comparing the optionals covers existence as well as content: a file that appeared or
            // vanished counts as a change.
            if (now != save.old)
                Fail(QStringLiteral("a failed Save changed %1").arg(QString::fromStdString(save.target.string())));
        } else {
            // The target is the one name a successful Save may add. If it was there before, the
            // set stays as it was.
            expected.insert(save.target.filename().string());
            if (!now || *now != EncodeMaze(*MazeRecordOf(W())))
                Fail(QStringLiteral("Save reported success, but %1 does not hold the record in memory")
                         .arg(QString::fromStdString(save.target.string())));
        }
        if (Listing(save.folder) != expected)
            Fail(
                QStringLiteral("Save left other files behind in %1").arg(QString::fromStdString(save.folder.string())));
    }

    // ---------------------------------------------------------------- invariants
    void CheckAfterAction()
    {
        // No error box came since the dialog was answered, or OnModal would have settled the
        // matter, so what is still pending counts as a success. It has to go first, before the
        // window is shown again and events run.
        ResolveFileChecks(false);
        const World& w = W();
        if (w.MazeReady) {
            const auto& m = w.Maze;
            // The sides are checked along with their product, since 60 x 60 passes the first and
            // not the second.
            if (m.XSize < 1 || m.XSize > 100 || m.YSize < 1 || m.YSize > 100 || m.XSize * m.YSize > MaxStates)
                Fail(QStringLiteral("the maze is %1 x %2").arg(m.XSize).arg(m.YSize));
        }
        // Done even without a maze. NaN and infinity are both refused, as either would spread
        // through later sums.
        for (int s = 1; s <= TableRowsInUse(w); ++s)
            for (int a = 0; a < ActionCount; ++a)
                if (!std::isfinite(w.Tables.MouseTable[s][a]) || !std::isfinite(w.Tables.CatTable[s][a])) {
                    Fail(QStringLiteral("row %1, entry %2 of a live table is not finite").arg(s).arg(a));
                    return;
                }
        if (!Form().isVisible()) {
            // Closed (Exit, or its key): the chase must have stopped with it.
            if (Form().tickTimer()->isActive())
                Fail("the window closed with the chase still running");
            // The same world in the window again, as after a new start.
            Form().show();
            // Waiting handles real events, so the timer and pending repaints get their turn here.
            if (!QTest::qWaitForWindowExposed(&Form()))
                Fail("the window could not be shown again");
            Form().menu().refreshAction()->trigger();
        }
        // Before the first maze the board shows nothing or the outline of none.
        if (w.MazeReady)
            CheckBoard();
    }

    // The board image against a full redraw of the world onto a fresh image of
    // the same size in the window's background colour.
    void CheckBoard()
    {
        const World& w = W();
        const QImage& actual = f_.Image();
        const QColor bg = f_.Background();

        // The image covers the whole board.
        const int cs = w.Maze.CellSize;
        // A bad size has been reported in CheckAfterAction but does not keep the check from coming
        // here, so the sizes are clamped before they are used for the grid.
        const int xs = std::clamp(w.Maze.XSize, 0, MaxGridIndex), ys = std::clamp(w.Maze.YSize, 0, MaxGridIndex);
        // The extra pixel is for the line that closes the grid: 12 cells of 20 pixels need 241.
        if (actual.width() < std::max(w.BoardWidth, xs * cs + 1) ||
            actual.height() < std::max(w.BoardHeight, ys * cs + 1)) {
            Fail(QStringLiteral("the board image (%1 x %2) is smaller than the board")
                     .arg(actual.width())
                     .arg(actual.height()));
            return;
        }

        const QImage expected = FullRedraw(w, actual.size(), bg);
        // With "Show policy" the squares of empty cells carry its marks; they
        // follow the tables only at the next repaint of the cell, so what they
        // show is the policy's own business. Everything else is checked.
        const bool policy = Form().menu().showPolicyAction()->isChecked();

        bool anyDifference = false;
        // The rows are read as 32-bit pixels, so both images must have such a format as well as
        // the same size.
        for (int y = 0; y < actual.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
            const auto* e = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
            // A quick way past equal rows; the loop over single pixels runs only where something
            // differs.
            if (std::memcmp(a, e, std::size_t(actual.width()) * sizeof(QRgb)) == 0)
                continue;
            for (int x = 0; x < actual.width(); ++x) {
                // The top byte is masked off, since it is alpha or unused and does not show on the
                // screen.
                if (((a[x] ^ e[x]) & 0xFFFFFFu) == 0)
                    continue;
                // Set before the exceptions below, so an excused difference counts here too.
                anyDifference = true;
                if ((a[x] & 0xFFFFFFu) == 0xFF0000u)
                    continue; // a capture's red mark stays until the next full redraw
                if (InNumbers(x, y))
                    continue; // the cell numbers stay until the next full redraw
                if (policy && InEmptySquare(x, y))
                    continue; // the policy's marks, drawn as of their last repaint
                // The first difference from the top left is enough; one wrong cell would otherwise
                // report hundreds of pixels.
                Fail(DescribeDifference(x, y, a[x], e[x]));
                return;
            }
        }
        // As long as anything differs, the numbers may still be on the board and their mask stays.
        // Once the image equals a full redraw the mask has to go, or it would go on excusing real
        // faults at those places.
        if (!anyDifference)
            numbers_ = QImage(); // a full redraw has painted the numbers away
    }

    QString DescribeDifference(int x, int y, QRgb actual, QRgb expected)
    {
        const World& w = W();
        // At least 1, so that a cell size of 0 cannot divide by zero while a failure is being
        // described.
        const int cs = std::max<int>(1, w.Maze.CellSize);
        // Pixels count from 0 and cells from 1: with cells of 20 pixels, x = 45 gives 45 / 20 + 1
        // = 3.
        const int cx = x / cs + 1, cy = y / cs + 1;
        QString cell;
        // The image can be larger than the grid, and CodeAt may be asked only for cells that
        // exist.
        if (cx >= 1 && cx <= MaxGridIndex && cy >= 1 && cy <= MaxGridIndex)
            cell = QStringLiteral("; cell (%1, %2) holds code %3").arg(cx).arg(cy).arg(CodeAt(w, cx, cy));
        return QStringLiteral("the board pixel (%1, %2) is %3 where a full redraw draws %4 (board %5 x %6, cell size "
                              "%7, field %8 x %9, image %10 x %11%12; mouse at (%13, %14), cat at (%15, %16))")
            .arg(x)
            .arg(y)
            .arg(ColorText(actual), ColorText(expected))
            .arg(w.Maze.XSize)
            .arg(w.Maze.YSize)
            .arg(w.Maze.CellSize)
            .arg(w.BoardWidth)
            .arg(w.BoardHeight)
            .arg(f_.Image().width())
            .arg(f_.Image().height())
            .arg(cell)
            .arg(w.Robots.MouseX)
            .arg(w.Robots.MouseY)
            .arg(w.Robots.CatX)
            .arg(w.Robots.CatY);
    }

    // Where the cell numbers of the world as it stands may have drawn, text
    // box and glyphs, with a pixel to spare: each cell's state number at the
    // largest size, whose box holds that of any smaller size.
    void NoteNumbers()
    {
        const World& w = W();
        // The 64 pixels to spare take in numbers that run past the right or lower edge when the
        // last cells are small.
        const QSize size = f_.Image().size().expandedTo(QSize(w.BoardWidth + 64, w.BoardHeight + 64));
        // The mask only grows and keeps its old marks, since numbers drawn earlier may still stand
        // on the board.
        if (numbers_.isNull() || numbers_.width() < size.width() || numbers_.height() < size.height()) {
            QImage grown(size.expandedTo(numbers_.size()), QImage::Format_Grayscale8);
            // A new QImage has undefined contents, and a stray non-zero pixel would count as a
            // number.
            grown.fill(0);
            if (!numbers_.isNull()) {
                QPainter p(&grown);
                p.drawImage(0, 0, numbers_);
            }
            numbers_ = grown;
        }
        QFont font = Form().board()->font();
        font.setStyleStrategy(QFont::NoAntialias);
        const QFontMetrics metrics(font);
        const int cs = w.Maze.CellSize;
        const int xs = std::clamp(w.Maze.XSize, 0, MaxGridIndex), ys = std::clamp(w.Maze.YSize, 0, MaxGridIndex);
        QPainter p(&numbers_);
        for (int x = 1; x <= xs; ++x)
            for (int y = 1; y <= ys; ++y) {
                // The state number runs along the rows: in a maze 12 wide, cell (3, 2) is 3 + 1 *
                // 12 = 15. The sum is done in 64 bits, so no size can overflow it.
                const QString text = QString::number(std::int64_t(x) + std::int64_t(y - 1) * w.Maze.XSize);
                const QPoint at((x - 1) * cs + 4, (y - 1) * cs + 4);
                QRect box(at, QSize(metrics.horizontalAdvance(text), metrics.height()));
                // The first box covers the advance width, but glyphs may reach beyond it.
                // boundingRect is relative to the baseline, so it is moved down by the ascent to
                // lie over the same text.
                box = box.united(metrics.boundingRect(text).translated(at.x(), at.y() + metrics.ascent()));
                p.fillRect(box.adjusted(-1, -1, 1, 1), Qt::white);
            }
    }

    // True for pixels where "Show policy" may have drawn its marks. The edge of the square is left
    // out, so the grid lines around an empty cell are still compared.
    bool InEmptySquare(int x, int y)
    {
        const World& w = W();
        const int cs = w.Maze.CellSize;
        // The range 2..cs - 2 is empty below 4, and a cell size of 0 must not reach the divisions.
        if (cs < 4)
            return false;
        const int cx = x / cs + 1, cy = y / cs + 1;
        if (cx > std::min(w.Maze.XSize, MaxGridIndex) || cy > std::min(w.Maze.YSize, MaxGridIndex))
            return false;
        const int inX = x - (cx - 1) * cs, inY = y - (cy - 1) * cs;
        // With cells of 20 pixels the offsets 2 to 18 count as the square; 0, 1 and 19 remain
        // checked.
        return inX >= 2 && inX <= cs - 2 && inY >= 2 && inY <= cs - 2 && CodeAt(w, cx, cy) == cellEmpty;
    }

    // No mask means no numbers were noted. The mask and the board image can differ in size, so the
    // point is tested before the pixel is read.
    bool InNumbers(int x, int y) const
    {
        return !numbers_.isNull() && numbers_.valid(x, y) && qGray(numbers_.pixel(x, y)) != 0;
    }

    // ---------------------------------------------------------------- actions
    void DoOneAction()
    {
        // Between two actions the timer may fire.
        if (Chance(0.5))
            Ticks(PickIn(1, 3));

        // An action's chance is its weight divided by the sum of all weights.
        struct Choice {
            int weight;
            void (Monkey::*act)();
        };
        // The order and the weights decide what a seed does: any change here makes an old seed
        // play another run.
        static const std::vector<Choice> choices = {
            {7, &Monkey::MenuNew},       {4, &Monkey::MenuOpen},     {4, &Monkey::MenuSave},
            {2, &Monkey::MenuMode},      {6, &Monkey::MenuPlacing},  {3, &Monkey::MenuClear},
            {2, &Monkey::MenuView},      {2, &Monkey::MenuOther},    {6, &Monkey::MenuStart},
            {2, &Monkey::MenuStop},      {16, &Monkey::ClickBoard},  {5, &Monkey::DragBoard},
            {5, &Monkey::ClickAnywhere}, {3, &Monkey::DragAnywhere}, {2, &Monkey::DragPanel},
            {14, &Monkey::PanelControl}, {3, &Monkey::SetSpeed},     {4, &Monkey::EditGrid},
            {5, &Monkey::TypeKeys},      {10, &Monkey::TickBurst},   {3, &Monkey::WaitForEvents},
            {1, &Monkey::Exit},
        };
        int total = 0;
        for (const Choice& c : choices)
            total += c.weight;
        int r = Pick(total);
        // Walks the list and takes each weight off r until it fits. With r = 12, MenuNew leaves 5,
        // MenuOpen leaves 1, and 1 is below MenuSave's 4, so a Save is chosen.
        for (const Choice& c : choices) {
            if (r < c.weight) {
                (this->*c.act)();
                break;
            }
            r -= c.weight;
        }
    }

    void Trigger(QAction* action)
    {
        // Noted before the trigger, so that the answers to the dialogs it opens follow it in the
        // log.
        Note(QStringLiteral("menu %1").arg(action->text()));
        action->trigger();
    }

    void MenuNew() { Trigger(Form().menu().newAction()); }
    void MenuOpen() { Trigger(Form().menu().openAction()); }
    void MenuSave() { Trigger(Form().menu().saveAction()); }
    void MenuMode() { Trigger(Chance(0.5) ? Form().menu().endAction() : Form().menu().refreshAction()); }
    void MenuPlacing()
    {
        Trigger(OneOf(
            std::vector<QAction*>{Form().menu().wallAction(), Form().menu().mouseAction(), Form().menu().catAction()}));
    }
    void MenuClear() { Trigger(Chance(0.5) ? Form().menu().clearAction() : Form().menu().randomMazeAction()); }
    void MenuView() { Trigger(Chance(0.75) ? Form().menu().showPolicyAction() : Form().menu().learningCurveAction()); }
    void MenuOther()
    {
        Trigger(OneOf(std::vector<QAction*>{Form().menu().helpAction(), Form().menu().optionsAction(),
                                            Form().menu().refreshAction()}));
    }
    // The chance is drawn before the speed field is read, so the number of draws does not depend
    // on what the field holds.
    void MenuStart()
    {
        // The fastest chase most of the time.
        if (Chance(0.7) && Form().optionsPanel()->speedEdit()->text() != QLatin1String("10000")) {
            Form().optionsPanel()->speedEdit()->setText("10000");
            Note("speed 10000;");
        }
        Trigger(Form().menu().startAction());
    }
    void MenuStop() { Trigger(Form().menu().stopAction()); }

    // A point on the board, mostly on its cells.
    QPoint BoardPoint()
    {
        const World& w = W();
        // The range goes from two pixels before the board to two behind it, so its edges are hit
        // too. The lower limit of 1 keeps the range valid when there is no board yet.
        const int width = std::max(1, w.BoardWidth + 2), height = std::max(1, w.BoardHeight + 2);
        if (Chance(0.9))
            return QPoint(PickIn(-2, width), PickIn(-2, height));
        const QSize size = Form().board()->size();
        return QPoint(PickIn(0, std::max(0, size.width() - 1)), PickIn(0, std::max(0, size.height() - 1)));
    }

    void ClickBoard()
    {
        const QPoint p = BoardPoint();
        const Qt::MouseButton button = Chance(0.9) ? Qt::LeftButton : Qt::RightButton;
        Note(QStringLiteral("click board (%1, %2)%3")
                 .arg(p.x())
                 .arg(p.y())
                 .arg(button == Qt::LeftButton ? "" : " right"));
        QTest::mouseClick(Form().board(), button, Qt::NoModifier, p);
    }

    // Press, moves and release all go to the widget that was pressed, even where the path leaves
    // it, as a held button does in Qt. The last move lands on 'to' itself: from x = 0 to 12 in 4
    // steps the moves are at 3, 6, 9 and 12.
    void Stroke(QWidget* target, QPoint from, QPoint to, int steps)
    {
        SendMouse(target, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= steps; ++i) {
            const QPoint p = from + (to - from) * i / steps;
            SendMouse(target, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
            // Lets the chase move a robot in the middle of a stroke.
            if (Chance(0.1))
                Ticks(1);
        }
        SendMouse(target, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    void DragBoard()
    {
        const QPoint from = BoardPoint(), to = BoardPoint();
        const int steps = PickIn(1, 12);
        Note(QStringLiteral("drag board (%1, %2)-(%3, %4) in %5")
                 .arg(from.x())
                 .arg(from.y())
                 .arg(to.x())
                 .arg(to.y())
                 .arg(steps));
        Stroke(Form().board(), from, to, steps);
    }

    // The widget under a point of the window, as a real pointer would find it.
    QWidget* Under(QPoint p)
    {
        // childAt gives null over the window's bare area; the window then takes the event itself.
        QWidget* target = Form().childAt(p);
        return target ? target : &Form();
    }

    // Many inner widgets have no name. The nearest named parent is then put before the class name,
    // as in "parent/QWidget", so a log line still tells where the click went.
    QString NameOf(QWidget* widget)
    {
        for (QWidget* w = widget; w; w = w->parentWidget())
            if (!w->objectName().isEmpty())
                return w == widget ? w->objectName() : w->objectName() + "/" + widget->metaObject()->className();
        return widget->metaObject()->className();
    }

    void ClickAnywhere()
    {
        const QPoint p(PickIn(0, Form().width() - 1), PickIn(0, Form().height() - 1));
        QWidget* target = Under(p);
        Note(QStringLiteral("click window (%1, %2) on %3").arg(p.x()).arg(p.y()).arg(NameOf(target)));
        // A click on the title can put the cell numbers on the board. They are noted before the
        // click, from the world as it stands. If none appear, CheckBoard drops the mask as soon as
        // the image agrees with a full redraw.
        if (target == Form().optionsPanel()->titleLabel())
            NoteNumbers();
        QTest::mouseClick(target, Chance(0.9) ? Qt::LeftButton : Qt::RightButton, Qt::NoModifier,
                          target->mapFrom(&Form(), p));
    }

    void DragAnywhere()
    {
        const QPoint from(PickIn(0, Form().width() - 1), PickIn(0, Form().height() - 1));
        // The end may lie up to 20 pixels outside the window, while the start is always inside.
        const QPoint to(PickIn(-20, Form().width() + 20), PickIn(-20, Form().height() + 20));
        QWidget* target = Under(from);
        Note(QStringLiteral("drag window (%1, %2)-(%3, %4) on %5")
                 .arg(from.x())
                 .arg(from.y())
                 .arg(to.x())
                 .arg(to.y())
                 .arg(NameOf(target)));
        if (target == Form().optionsPanel()->titleLabel())
            NoteNumbers();
        Stroke(target, target->mapFrom(&Form(), from), target->mapFrom(&Form(), to), PickIn(1, 8));
    }

    // Goes through the menu as a user would, and only when the panel is hidden, so an open panel
    // is left alone.
    void ShowPanel()
    {
        if (!Form().optionsPanel()->isVisible())
            Trigger(Form().menu().optionsAction());
    }

    void DragPanel()
    {
        ShowPanel();
        OptionsPanel* panel = Form().optionsPanel();
        // The free area: right of the title, above the speed field.
        const QPoint from(PickIn(130, 230), PickIn(10, 55));
        const QPoint to = from + QPoint(PickIn(-150, 150), PickIn(-100, 100));
        Note(QStringLiteral("drag panel (%1, %2)-(%3, %4)").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()));
        Stroke(panel, from, to, PickIn(1, 6));
    }

    // Chooses by weight as DoOneAction does. The list is built on each call because it holds the
    // widgets of the present window.
    void PanelControl()
    {
        ShowPanel();
        MainWindow& form = Form();
        struct Control {
            int weight;
            QWidget* widget;
        };
        const std::vector<Control> controls = {
            {2, form.optionsPanel()->titleLabel()},        {4, form.optionsPanel()->goButton()},
            {4, form.optionsPanel()->smartCatBox()},       {3, form.optionsPanel()->smartMouseBox()},
            {3, form.optionsPanel()->greedCatBox()},       {1, form.optionsPanel()->greedMouseBox()},
            {4, form.optionsPanel()->showTableButton()},   {2, form.optionsPanel()->hideTableButton()},
            {2, form.optionsPanel()->shownCatRadio()},     {2, form.optionsPanel()->shownMouseRadio()},
            {3, form.optionsPanel()->updateTableButton()}, {1, form.optionsPanel()->qLearnButton()},
            {2, form.optionsPanel()->withoutStopButton()}, {1, form.optionsPanel()->resetCatRadio()},
            {1, form.optionsPanel()->resetMouseRadio()},   {1, form.optionsPanel()->resetBothRadio()},
            {3, form.optionsPanel()->resetButton()},       {2, form.optionsPanel()->closeButton()},
        };
        int total = 0;
        for (const Control& c : controls)
            total += c.weight;
        int r = Pick(total);
        for (const Control& c : controls) {
            if (r < c.weight) {
                Note(QStringLiteral("click %1").arg(c.widget->objectName()));
                if (c.widget == form.optionsPanel()->titleLabel())
                    NoteNumbers();
                f_.Click(c.widget);
                return;
            }
            r -= c.weight;
        }
    }

    // Three of the fourteen texts are 10000, the highest speed allowed. The others include the
    // lowest, values just and far outside the range, and texts that are no plain number. Nothing
    // is judged here; a refusal shows up as an error box.
    void SetSpeed()
    {
        static const std::vector<QString> speeds = {"10000", "10000", "10000", "5000", "3333", "1",  "50",
                                                    "0",     "-3",    "20000", "abc",  "",     " 7", "99999999999"};
        const QString speed = OneOf(speeds);
        Note(QStringLiteral("speed '%1'").arg(speed));
        Form().optionsPanel()->speedEdit()->setText(speed);
    }

    void EditGrid()
    {
        QAbstractItemModel* model = Form().tableGrid()->model();
        // With no table to edit, the action clicks the button that shows it, so a later EditGrid
        // finds one.
        if (!model || model->rowCount() == 0 || !Form().tableGrid()->isVisible()) {
            Note("(no grid)");
            f_.Click(ShowButton());
            return;
        }
        // Decimal commas and points, a value too large for a double (1e309), the largest
        // magnitudes that still fit, a subnormal one, and NaN and infinity by name. Whatever the
        // program makes of them, the live tables must stay finite.
        static const std::vector<QString> texts = {"0,5000", "1,0000", "-0,2500", "0,0100", "0",     "2",
                                                   "abc",    "",       "1e308",   "-1e308", "1e309", "nan",
                                                   "inf",    " 3,5 ",  "1.5",     "0,0",    "-0",    "7e-320"};
        const int edits = PickIn(1, 6);
        for (int i = 0; i < edits; ++i) {
            // Pick needs at least 1. The rows were checked above; the columns are guarded here.
            const QModelIndex index = model->index(Pick(model->rowCount()), Pick(std::max(1, model->columnCount())));
            const QString text = OneOf(texts);
            Note(QStringLiteral("grid (%1, %2) '%3'").arg(index.row()).arg(index.column()).arg(text));
            model->setData(index, text, Qt::EditRole);
        }
        // In the other cases the edits stay in the grid without the click, and later actions run
        // with them there.
        if (Chance(0.6)) {
            Note("click Button8");
            f_.Click(Form().optionsPanel()->updateTableButton());
        }
    }

    QWidget* ShowButton()
    {
        ShowPanel();
        return Form().optionsPanel()->showTableButton();
    }

    // Sends one to four keys to whatever holds the focus, shortcuts for dialogs among them, so one
    // call can open several dialogs in turn.
    void TypeKeys()
    {
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* name;
        };
        static const std::vector<Key> keys = {
            {Qt::Key_F, Qt::NoModifier, "f"},
            {Qt::Key_F, Qt::ShiftModifier, "F"},
            {Qt::Key_1, Qt::NoModifier, "1"},
            {Qt::Key_0, Qt::NoModifier, "0"},
            {Qt::Key_A, Qt::NoModifier, "a"},
            {Qt::Key_Minus, Qt::NoModifier, "-"},
            {Qt::Key_Comma, Qt::NoModifier, ","},
            {Qt::Key_Space, Qt::NoModifier, "Space"},
            {Qt::Key_Return, Qt::NoModifier, "Return"},
            {Qt::Key_Escape, Qt::NoModifier, "Escape"},
            {Qt::Key_Tab, Qt::NoModifier, "Tab"},
            {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
            {Qt::Key_Delete, Qt::NoModifier, "Delete"},
            {Qt::Key_Down, Qt::NoModifier, "Down"},
            {Qt::Key_F5, Qt::NoModifier, "F5"},
            {Qt::Key_F9, Qt::NoModifier, "F9"},
            {Qt::Key_F9, Qt::ShiftModifier, "Shift+F9"},
            {Qt::Key_N, Qt::ControlModifier, "Ctrl+N"},
            {Qt::Key_O, Qt::ControlModifier, "Ctrl+O"},
            {Qt::Key_S, Qt::ControlModifier, "Ctrl+S"},
        };
        const int count = PickIn(1, 4);
        for (int i = 0; i < count; ++i) {
            const Key& k = OneOf(keys);
            // An earlier key may have run an Open or a Save. It must be checked now, because the
            // next key can change the world.
            ResolveFileChecks(false);
            // Looked up anew for each key, since Tab or a dialog can move the focus. If it is
            // nowhere or in another window, the main window takes the key.
            QWidget* target = QApplication::focusWidget();
            if (!target || target->window() != &Form())
                target = &Form();
            Note(QStringLiteral("key %1 to %2").arg(k.name, NameOf(target)));
            QTest::keyClick(target, k.key, k.modifiers);
        }
    }

    void TickBurst()
    {
        // One burst in five is long, 20 to 200 ticks, to carry a chase far enough for captures and
        // learning to add up. Without a running chase Ticks does nothing.
        const int n = Chance(0.2) ? PickIn(20, 200) : PickIn(1, 10);
        Note(QStringLiteral("%1 ticks").arg(n));
        Ticks(n);
    }

    void WaitForEvents()
    {
        Note("wait");
        // Runs the real event loop for a moment, so the real timer and queued repaints get
        // through. How many ticks that brings depends on the machine and not on the seed.
        QTest::qWait(1);
    }

    // The window is left closed here; CheckAfterAction checks that the chase has stopped and shows
    // it again.
    void Exit()
    {
        Trigger(Form().menu().exitAction());
        if (Form().isVisible())
            Fail("Exit left the window open");
    }

    void CloseStrayPopups()
    {
        // Closing a submenu may uncover its parent menu, hence the loop. The limit of 8 keeps a
        // popup that will not close from hanging the test.
        for (int i = 0; i < 8; ++i) {
            QWidget* popup = QApplication::activePopupWidget();
            if (!popup)
                break;
            popup->close();
        }
    }

    FormFixture& f_;
    std::uint64_t seed_;
    // Runs on through the whole test and is never seeded again, so each draw shifts all that
    // follow.
    std::mt19937_64 pick_;
    std::mt19937_64 answers_;
    std::string folder_;

    int index_ = 0;
    int inputs_ = 0;
    // Above 0 while OnModal is at work, which keeps boxes opened by its own ticks from entering it
    // again.
    int modalDepth_ = 0;
    QString note_;
    QString failure_;
    std::vector<QString> log_;
    // Set between the answer to a file dialog and the check of its outcome, and empty otherwise.
    std::optional<PendingOpen> pendingOpen_;
    std::optional<PendingSave> pendingSave_;
    QImage numbers_; // where cell numbers may stand: non-zero pixels

    // saves_ and opens_ count dialogs answered with a name, the failed ones included; a Cancel is
    // not counted.
    int ticks_ = 0, saves_ = 0, failedSaves_ = 0, opens_ = 0, failedOpens_ = 0;
};

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT

private slots:
    void randomActionsKeepEveryPromise();
};

void TestMonkey::randomActionsKeepEveryPromise()
{
    const std::uint64_t seed = EnvNumber("MAZORA_MONKEY_SEED", kDefaultSeed);
    const int actions = int(EnvNumber("MAZORA_MONKEY_ACTIONS", kDefaultActions));
    // Declared before the fixture and the monkey, so it is destroyed after them and the files stay
    // in place while the window exists.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());

    FormFixture f;
    Monkey monkey(f, seed, folder.path());
    const QString failure = monkey.Run(actions);
    if (!failure.isEmpty()) {
        qWarning().noquote() << "Monkey seed" << seed << "- the actions up to the failure:";
        for (const QString& line : monkey.Log())
            qWarning().noquote() << line;
        // ActionsDone includes the failing action, so a replay with this count ends on it.
        qWarning().noquote() << QStringLiteral("Replay: MAZORA_MONKEY_SEED=%1 MAZORA_MONKEY_ACTIONS=%2")
                                    .arg(seed)
                                    .arg(monkey.ActionsDone());
        // QFAIL returns from the function, so the summary below appears for a passed run only.
        QFAIL(qPrintable(QStringLiteral("seed %1, %2").arg(seed).arg(failure)));
    }
    qInfo().noquote() << QStringLiteral(
                             "monkey seed %1: %2 actions, %3 ticks, %4 saves (%5 failed), %6 opens (%7 failed)")
                             .arg(seed)
                             .arg(monkey.ActionsDone())
                             .arg(monkey.Ticks())
                             .arg(monkey.Saves())
                             .arg(monkey.FailedSaves())
                             .arg(monkey.Opens())
                             .arg(monkey.FailedOpens());
}

// Supplies main with the QApplication that widgets need. The moc output is included below it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
