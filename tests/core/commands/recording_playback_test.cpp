// SPDX-License-Identifier: GPL-3.0-or-later
// A recorded run played on the board: each step puts its recorded changes
// into the cat's table and moves the cat and its trail; episodes end where
// the world or a reset ended them; an edit of the board ends the playback;
// and a recording that is refused changes nothing of the world.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "FileBytes.h"
#include "RecordingCanvas.h"
#include "SameRecord.h"
#include "ScratchFolder.h"
#include "commands/RecordingPlayback.h"
#include "learn/LessonFile.h"
#include "model/EditSession.h"
#include "model/Errors.h"
#include "model/MazeFile.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

// The board is 6 by 3, hence the 18 states given to the writers below. States are numbered along
// the rows from 1, walls included: (x, y) is (y - 1) * 6 + x, so the cat's cell (2, 2) is 6 + 2 =
// 8.
const std::vector<std::string> kCorridor = {"######", "#C..M#", "######"};

// States of the corridor's cells (2, 2) .. (5, 2).
constexpr std::int32_t kStart = 8, kSecond = 9, kThird = 10, kMouse = 11;

// Builds a change in which only action a differs; the empty braces set the values of the other
// actions to 0 both before and after.
RecordedChange Change(std::int32_t state, std::uint8_t a, double before, double after)
{
    RecordedChange change{state, {}, {}};
    change.before[a] = before;
    change.after[a] = after;
    return change;
}

// Episode 1 walks to the mouse, learning on the way; episode 2 is reset
// after a step; episode 3 ends at the step limit.
RecordingWriter Walks()
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, kCorridor);
    // The starting table holds 5 values for each of the 18 states. An empty vector in its place
    // means that no table was watched.
    RecordingWriter writer(EncodeLesson(*world, false), 18, std::vector<double>(std::size_t(18) * 5, 0.0));
    writer.Add(RecordedStep{kStart, actRight, -1.0, kSecond, 1, false, false, {}});
    // A change belongs to the step added last, so the order of Add and AddChange calls decides
    // when playback puts it into the table.
    writer.AddChange(Change(kStart, actRight, 0.0, -1.0));
    writer.Add(RecordedStep{kSecond, actRight, -1.0, kThird, 1, false, false, {}});
    writer.AddChange(Change(kSecond, actRight, 0.0, -0.5));
    writer.AddChange(Change(kStart, actLeft, 0.0, 0.25));
    writer.Add(RecordedStep{kThird, actRight, 10.0, kMouse, 1, true, false, {}});
    writer.AddChange(Change(kThird, actRight, 0.0, 5.0));
    // Neither end flag is set here. Episode 2 ends because the next step carries episode number 3.
    writer.Add(RecordedStep{kStart, actDown, -1.0, kStart, 2, false, false, {}});
    writer.Add(RecordedStep{kStart, actRight, -1.0, kSecond, 3, false, true, {}});
    return writer;
}

// A world and a playback of Walks that is ready for its first step. The playback refers to the
// world, so world must be declared, and thereby built, before it.
struct Played {
    std::unique_ptr<World> world = std::make_unique<World>();
    RecordingPlayback playback{*world};

    Played()
    {
        const Recording recording = DecodeRecording(Walks().Bytes());
        // The recorded board goes into the world before Begin, so that playback starts on the
        // board the steps were made on.
        TakeRecordedWorld(*world, recording);
        playback.Begin(recording, "walks.mzrun");
    }
};

} // namespace

TEST(RecordingPlayback, EachStepPutsItsChangesIntoTheCatTableAndMovesTheCat)
{
    Played p;
    // Before any step the cat is shown where the first step starts.
    EXPECT_EQ(p.playback.Marks(false).cat, kStart);
    EXPECT_EQ(p.playback.Step(), 1);
    EXPECT_EQ(p.world->Tables.CatTable[kStart][actRight], -1.0);
    EXPECT_EQ(p.playback.Marks(false).cat, kSecond);
    // A tie counts as greedy, and the choice is judged on the values before the step's own change:
    // afterwards Right holds -1 and would be the worst action.
    EXPECT_TRUE(p.playback.LastStep().greedy); // every weight was 0
    EXPECT_EQ(p.playback.Step(), 1);
    EXPECT_EQ(p.world->Tables.CatTable[kSecond][actRight], -0.5);
    EXPECT_EQ(p.world->Tables.CatTable[kStart][actLeft], 0.25);
    const LiveMarks marks = p.playback.Marks(true);
    EXPECT_EQ(marks.cat, kThird);
    // The trail holds the starting cell and the cell the cat now stands on: 8, 9 and 10.
    EXPECT_EQ(marks.trail.size(), 3u);
    EXPECT_EQ(marks.stepFrom, kSecond);
    EXPECT_EQ(marks.stepTo, kThird);
    // Playing changes the table alone.
    auto opened = std::make_unique<World>();
    TakeRecordedWorld(*opened, DecodeRecording(Walks().Bytes()));
    // The cat tables of the two worlds differ by now, so SameRecord does not cover them. It shows
    // that the board's own cat has not moved; the moving cat is in the marks alone.
    EXPECT_TRUE(SameRecord(*p.world, *opened));
}

TEST(RecordingPlayback, EpisodesEndAtTheMouseAtAResetAndAtTheStepLimit)
{
    Played p;
    // The result is the number of steps played. The limit of 100 is not reached, as the mouse ends
    // the episode after 3.
    EXPECT_EQ(p.playback.RunToEpisodeEnd(100), 3);
    EXPECT_TRUE(p.playback.LastStep().atGoal);
    EXPECT_TRUE(p.playback.LastStep().endedEpisode);
    // The next episode starts where its first step does, its trail empty but that cell.
    EXPECT_EQ(p.playback.Marks(false).cat, kStart);
    EXPECT_EQ(p.playback.Marks(false).trail.size(), 1u);
    // Only finished episodes are listed, so the one about to start has no entry yet.
    EXPECT_EQ(p.playback.EpisodeSteps(), (std::vector<std::int64_t>{3}));
    // Episode 2 bumps Down (explored: Left holds 0.25), then is reset.
    EXPECT_EQ(p.playback.Step(), 1);
    EXPECT_FALSE(p.playback.LastStep().greedy);
    // Of the 5 steps 3 + 1 are played, so one is left however large the limit is.
    EXPECT_EQ(p.playback.Run(100), 1);
    EXPECT_TRUE(p.playback.Finished());
    EXPECT_EQ(p.playback.EpisodeSteps(), (std::vector<std::int64_t>{3, 1, 1}));
    EXPECT_EQ(p.playback.Run(100), 0);
    EXPECT_EQ(p.playback.StatusText(), "Played walks.mzrun: 5 steps, 3 episodes finished");
}

TEST(RecordingPlayback, ARecordingCutAtItsBoundSaysSoAtItsEnd)
{
    std::vector<std::uint8_t> bytes = Walks().Bytes();
    // The flag is 9 bytes from the end and the count starts right after it, lowest byte first, so
    // a 1 there reads as one step. A change to the end of the format must move both offsets.
    bytes[bytes.size() - 9] = 1; // cut by the bound
    bytes[bytes.size() - 8] = 1; // one step after it
    auto world = std::make_unique<World>();
    const Recording recording = DecodeRecording(bytes);
    TakeRecordedWorld(*world, recording);
    RecordingPlayback playback(*world);
    playback.Begin(recording, "cut.mzrun");
    playback.Run(100);
    EXPECT_EQ(playback.StatusText(), "Played cut.mzrun: 5 steps, 3 episodes finished; the recording was cut at "
                                     "its bound, 1 step after it is not in it");
}

TEST(RecordingPlayback, TheUpdatePanelGivesTheRecordedOldAndNewValues)
{
    Played p;
    EXPECT_EQ(p.playback.Explanation(), "No step yet.");
    p.playback.Run(2);
    // Step 2 carries two changes. The one for its own state and action gives the old and new Q(s,
    // a); the other, for state 8, is counted and listed below them.
    EXPECT_EQ(p.playback.Explanation(), "Episode 1, step 2\n"
                                        "s = 9 (3, 2)\n"
                                        "a = Right, greedy\n"
                                        "r = -1\n"
                                        "s' = 10 (4, 2)\n"
                                        "old Q(s, a) = 0 (recorded)\n"
                                        "new Q(s, a) = -0.5 (recorded)\n"
                                        "other values changed: 1\n"
                                        "  Q(8 (2, 2), Left): 0 \xe2\x86\x92 0.25");
    // The first "step 2" counts within the episode, while "2 of 5" counts over the whole
    // recording.
    EXPECT_EQ(p.playback.StatusText(), "Playing walks.mzrun: episode 1, step 2 (2 of 5), last step greedy");
    // Plays the step onto the mouse and then the bump of episode 2, which was recorded without a
    // change.
    p.playback.Run(2);
    EXPECT_NE(p.playback.Explanation().find("The learner changed no value after this step."), std::string::npos);
}

TEST(RecordingPlayback, TheUpdatePanelNamesAFewOfManyChanges)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, kCorridor);
    RecordingWriter writer(EncodeLesson(*world, false), 18, std::vector<double>(std::size_t(18) * 5, 0.0));
    writer.Add(RecordedStep{kStart, actRight, -1.0, kSecond, 1, false, false, {}});
    // None of the five changes is for the step's own pair, state 8 and Right, so Q(s, a) stays
    // unchanged and all five count as others.
    for (std::int32_t s = 1; s <= 5; ++s)
        writer.AddChange(Change(s, actUp, 0.0, 1.0));
    const Recording recording = DecodeRecording(writer.Bytes());
    TakeRecordedWorld(*world, recording);
    RecordingPlayback playback(*world);
    playback.Begin(recording, "many.mzrun");
    playback.Step();
    const std::string text = playback.Explanation();
    EXPECT_NE(text.find("Q(s, a) unchanged = 0\nother values changed: 5\n"), std::string::npos) << text;
    // Three changes are listed and the rest are counted, 5 - 3 = 2. State 3 is the last one
    // listed.
    EXPECT_NE(text.find("  Q(3 (3, 1), Up): 0 \xe2\x86\x92 1\n  ... (2 more)"), std::string::npos) << text;
    // The change of state 5 is not among those listed, yet it must still reach the table.
    EXPECT_EQ(world->Tables.CatTable[5][actUp], 1.0);
}

TEST(RecordingPlayback, ARecordingWithoutATableHasNoValuesToShow)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, kCorridor);
    world->Tables.CatTable[kStart][actRight] = 0.75;
    RecordingWriter writer(EncodeLesson(*world, false), 18, {});
    writer.Add(RecordedStep{kStart, actRight, -1.0, kSecond, 1, false, false, {}});
    const Recording recording = DecodeRecording(writer.Bytes());
    TakeRecordedWorld(*world, recording);
    // Read after the recorded world is taken over, so the test holds whatever that does to the
    // table; only the step is tested.
    const double before = world->Tables.CatTable[kStart][actRight];
    RecordingPlayback playback(*world);
    playback.Begin(recording, "plain.mzrun");
    EXPECT_EQ(playback.Step(), 1);
    EXPECT_EQ(world->Tables.CatTable[kStart][actRight], before);
    const std::string text = playback.Explanation();
    EXPECT_NE(text.find("\nNo table was watched: the recording holds no values."), std::string::npos) << text;
}

TEST(RecordingPlayback, ARecordingOfNoStepsIsPlayedAtOnce)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, kCorridor);
    const RecordingWriter writer(EncodeLesson(*world, false), 18, {});
    const Recording recording = DecodeRecording(writer.Bytes());
    TakeRecordedWorld(*world, recording);
    RecordingPlayback playback(*world);
    playback.Begin(recording, "empty.mzrun");
    EXPECT_TRUE(playback.Finished());
    EXPECT_EQ(playback.Run(10), 0);
    // States are numbered from 1, so 0 stands for no cat to show.
    EXPECT_EQ(playback.Marks(true).cat, 0);
    RecordingCanvas canvas;
    playback.Draw(canvas, true, true);
    EXPECT_FALSE(canvas.calls.empty());
    EXPECT_EQ(playback.StatusText(), "Played empty.mzrun: 0 steps, 0 episodes finished");
    EXPECT_EQ(playback.Explanation(), "No step yet.");
}

TEST(RecordingPlayback, AnEditOfTheBoardEndsWhatCanBePlayed)
{
    Played p;
    p.playback.Step();
    // Cells is indexed column first: this walls up (4, 2), the cell the next step would enter. The
    // board is written directly, so playback has to notice the edit by itself.
    p.world->Maze.Cells[4][2] = cellWall;
    EXPECT_TRUE(p.playback.MazeReplaced());
    EXPECT_EQ(p.playback.Run(10), 0);
    // Step 2 would have put -0.5 here; 0 shows that its change was not applied either.
    EXPECT_EQ(p.world->Tables.CatTable[kSecond][actRight], 0.0);
}

// Moving a robot is an edit of the board as a wall is.
TEST(RecordingPlayback, AMovedRobotEndsWhatCanBePlayed)
{
    Played p;
    p.playback.Step();
    // Playing a step must not count as an edit itself, or playback would stop after its first
    // step.
    EXPECT_FALSE(p.playback.MazeReplaced());
    const std::optional<CellPosition> mouse = FindRobot(*p.world, Robot::Mouse);
    ASSERT_TRUE(mouse);
    // Robots are kept in a grid apart from Maze.Cells, so comparing the cells alone would miss
    // this edit.
    p.world->RobotCells.On[std::size_t(mouse->x)][std::size_t(mouse->y)] = Robot::None;
    EXPECT_TRUE(p.playback.MazeReplaced());
    EXPECT_EQ(p.playback.Run(10), 0);
}

TEST(RecordingPlayback, ARefusedRecordingChangesNothing)
{
    const std::filesystem::path folder = ScratchFolderForThisTest();
    const std::vector<std::uint8_t> good = Walks().Bytes();
    std::vector<std::vector<std::uint8_t>> bad;
    bad.emplace_back(good.begin(), good.begin() + std::ptrdiff_t(good.size() - 5)); // cut off
    bad.push_back(good);
    bad.back()[8] = 7; // another version
    bad.push_back(good);
    bad.back()[0] = 'X'; // not a recording
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"#####", "#C.M#", "#####"});
    // A value other than 0, so that a refusal that had already cleared or replaced the table would
    // be seen.
    world->Tables.CatTable[7][actRight] = 0.5;
    const auto before = std::make_unique<World>(*world);
    EditSession session;
    session.MazeFileName = "room.mzr";
    RecordingCanvas canvas;
    // The same world, session and canvas serve all the refusals, so a trace left by one of them
    // also fails those after it.
    const auto refuses = [&](const std::filesystem::path& path) {
        EXPECT_THROW(OpenRecording(*world, session, canvas, RealFileSystem(), path.string()), ERefused) << path;
        EXPECT_TRUE(SameRecord(*world, *before));
        EXPECT_TRUE(SameBytes(world->Tables, before->Tables));
        EXPECT_EQ(session.MazeFileName, "room.mzr");
        EXPECT_TRUE(canvas.calls.empty());
    };
    for (std::size_t k = 0; k < bad.size(); ++k) {
        const std::filesystem::path path = folder / ("bad" + std::to_string(k) + ".mzrun");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is opened for reading.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bad[k].data()), std::streamsize(bad[k].size()));
        refuses(path);
    }
    // Larger than a recording may be (sparse: no disk is filled).
    const std::filesystem::path large = folder / "large.mzrun";
    std::ofstream(large, std::ios::binary)
        .write(reinterpret_cast<const char*>(good.data()), std::streamsize(good.size()));
    // One byte over the bound is the smallest size that must be refused for its length.
    std::filesystem::resize_file(large, MaxRecordingBytes + 1);
    refuses(large);

    const std::filesystem::path fine = folder / "fine.mzrun";
    std::ofstream(fine, std::ios::binary)
        .write(reinterpret_cast<const char*>(good.data()), std::streamsize(good.size()));
    // The untouched bytes open through the same call, which shows that the refusals above came
    // from the damage and not from the setup.
    const Recording opened = OpenRecording(*world, session, canvas, RealFileSystem(), fine.string());
    EXPECT_EQ(opened.steps.size(), 5u);
    // The room was 5 wide and the corridor is 6, so the recorded board has replaced it.
    EXPECT_EQ(world->Maze.XSize, 6);
    // The board no longer comes from room.mzr, so the session must not go on naming that file.
    EXPECT_TRUE(session.MazeFileName.empty());
    EXPECT_FALSE(canvas.calls.empty());
}

TEST(RecordingPlayback, RecordingNamesEndInMzrunInAnyCase)
{
    EXPECT_TRUE(IsRecordingName("run.mzrun"));
    EXPECT_TRUE(IsRecordingName("/a/RUN.MzRun"));
    EXPECT_FALSE(IsRecordingName("run.mzr"));
    // The dot is part of the ending, so the bare word is not a recording's name.
    EXPECT_FALSE(IsRecordingName("mzrun"));
}
