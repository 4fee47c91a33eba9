// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recorded training run (learn/RunRecording.h) played on the board as live
// training shows its own: the recorded steps one after another, the cat on
// the cell each left it on, the trail of the episode going on, and the cat's
// table changed by each step's recorded changes, so the value map and arrows
// are the recorded learner's. Playing changes only the cat's table: the
// world the recording brought stays as it was opened, and an edit of its
// cells ends the playback, which cannot follow it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands/LiveRun.h"
#include "drawing/LiveBoard.h"
#include "learn/RunRecording.h"
#include "learn/StepRecorder.h"
#include "model/FileSystem.h"
#include "model/RandomSource.h"
#include "model/RobotGrid.h"
#include "model/Terrain.h"

class Trainer;
struct EditSession;
struct World;

// Reads and checks the recording at 'path' (nothing changes when it is
// refused), then the world takes the recording's world as File/Open takes a
// lesson, with the recorded starting table; the session names no file, so
// Save asks for one, and the board is drawn anew.
Recording OpenRecording(World& world, EditSession& session, Canvas& canvas, FileSystem& files, const std::string& path);

// Whether 'name' ends as a recording does (.mzrun, in any case).
bool IsRecordingName(const std::string& name);

class RecordingPlayback : public LiveRun {
public:
    explicit RecordingPlayback(World& world);
    ~RecordingPlayback() override;

    // Plays 'recording', which the world has taken (OpenRecording), from its
    // first step; 'title' names it in the status line.
    void Begin(Recording recording, std::string title);

    bool Active() const override { return recording_ != nullptr; }
    bool Finished() const override;
    void Stop() override;
    std::int64_t RunFor(const RunBudget& budget) override;
    bool FollowEdits() override { return false; }
    bool MazeReplaced() const override;
    const StepReport& LastStep() const override;
    int EpisodesDone() const override { return int(episodeSteps_.size()); }
    const std::vector<std::int64_t>& EpisodeSteps() const override { return episodeSteps_; }
    // A run on a copy of the recorded world, begun and never stepped.
    const Trainer* trainer() const override { return measure_.get(); }
    void Draw(Canvas& canvas, bool valueMap, bool explain) const override;
    std::string StatusText() const override;
    std::string Explanation(char separator = '.') const override;

    // The steps played so far, and all the recording holds.
    std::int64_t Played() const { return played_; }
    std::int64_t StepCount() const;
    // The recorded step played last; nullptr before the first.
    const RecordedStep* LastPlayed() const;
    // What the board shows now; with 'explain', the last step's s and s'.
    LiveMarks Marks(bool explain) const;

private:
    void PlayNext();
    // The recorded world's maze, as it was opened.
    const Terrain& Maze() const;

    World& world_;
    std::unique_ptr<Recording> recording_;
    std::string title_;
    std::unique_ptr<Terrain> maze_;     // the recorded world's maze, as it was opened
    std::unique_ptr<RobotGrid> robots_; // and its robots: moving one ends the playback as an edit does
    std::int32_t mouse_ = 0;            // the mouse's state there
    std::unique_ptr<StepRecorder> trail_;
    std::unique_ptr<World> board_; // the copy measure_ runs on
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<Trainer> measure_;
    StepReport last_;
    std::int64_t played_ = 0;
    std::int64_t inEpisode_ = 0; // the steps of the episode going on
    std::vector<std::int64_t> episodeSteps_;
};
