// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Live training in the window: the "Live training" dock (LivePanel) below
// the board and the timer that drives the run. Training goes in slices on
// this thread, each ending between two steps; the board is drawn after a
// slice at most once per screen frame (about 60 a second), with the state as
// it is then, so the faster the training the fewer frames per step, never
// the more time per frame. Commands of the window stay usable meanwhile:
// edits of the maze reach the run at its next step. Starting a chase, New,
// Open, Q-Learn and closing the window end it first (StopLive). A recorded
// run (File/Open recording...) plays through the same panel and timer, its
// steps read from the recording instead of learned (RecordingPlayback).

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/LearningCurve.h"
#include "commands/GameLiveTraining.h"
#include "commands/LiveTraining.h"
#include "commands/RecordingPlayback.h"
#include "learn/LearnerSettings.h"
#include "model/Clock.h"

class QDockWidget;
class QTimer;
class QWidget;

class CommandContext;
class LivePanel;

class LiveTrainingControl : public QObject {
    Q_OBJECT

public:
    // 'settings' gives the learner and settings at each start, as Q-Learn
    // takes them (or the sentence that refuses them); 'valueMap' whether the
    // value map is shown on the board.
    LiveTrainingControl(CommandContext& context, QWidget* window, std::function<ParsedLearner()> settings,
                        std::function<bool()> valueMap);
    ~LiveTrainingControl() override;

    QDockWidget* dock() const { return dock_; }
    LivePanel* panel() const { return panel_; }
    QTimer* timer() const { return timer_; }
    const LiveTraining& live() const { return live_; }
    LiveTraining& live() { return live_; }
    const RecordingPlayback& playback() const { return playback_; }
    // The live training of a game world (the world's "game" at the start).
    const GameLiveTraining& game() const { return game_; }
    // Which robot's table a game world's value map shows.
    void SetGameSide(std::function<GameSide()> side) { gameSide_ = std::move(side); }
    // Whether a recording plays (or has played to its end and is shown).
    bool Replaying() const { return playback_.Active(); }
    // Whether the run last begun is a recording's: its undo step is named so.
    bool LastBegunWasRecording() const { return replaying_; }
    // What runs on the panel: the recording playing, else live training.
    const LiveRun& Current() const;
    bool Running() const; // a run going and not paused
    bool Paused() const { return Current().Active() && paused_; }

    // Frames drawn since the start (for the benchmarks and tests).
    std::int64_t FramesDrawn() const { return frames_; }
    // The steps of each finished episode of the run, as last told by episodesGrew.
    const std::vector<std::int64_t>& EpisodeSteps() const { return episodeSteps_; }
    // A game's: whether each of those episodes ended in a capture.
    const std::vector<bool>& EpisodeCaptures() const { return episodeCaptures_; }
    // Their learning curve over the board the run trains on.
    LearningCurve Curve() const;
    // One round of the timer: a slice of steps, then the frame when one is
    // due. Public so that a benchmark can drive it.
    void Tick();
    // Plays 'recording', which the world has taken (OpenRecording), from its
    // first step at the slider's speed; 'title' names it in the status line.
    void PlayRecording(Recording recording, const std::string& title);

public slots:
    void StartLive();
    // Ends live training, if it is going; what it learned stays.
    void StopLive();
    void SetPaused(bool paused);
    // Pauses, runs exactly one step and explains it.
    void StepOnce();
    // Pauses, then runs the rest of the episode going on as fast as it can.
    void StepEpisode();
    void SpeedChanged(int position);
    // Draws the frame now (after an edit of the board, say).
    void DrawFrame();
    // View/Show traces: the frames show the trace learners' traces.
    void ShowTraces(bool on);

signals:
    // Live training is about to begin: a chase going must end first, as it
    // moves the robots the run trains between.
    void aboutToStart();
    // Live training began (the window may show the value map).
    void started();
    // The run's finished episodes (EpisodeSteps) grew, after a frame that saw one end.
    void episodesGrew();
    // Live training paused or ended: the table shown elsewhere may be filled again.
    void catTableLearned();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Current(), to drive.
    LiveRun& Driven();
    void Schedule();
    // Pauses (starting live training first when it is not going) for a
    // Step or, with 'toEpisodeEnd', a Step episode; false when there is no
    // run to step.
    bool PauseToStep(bool toEpisodeEnd);
    void End(bool finished);
    void ShowState(bool explain);
    // The game's status line and Update text, in the user's language.
    QString GameStatus() const;
    QString GameExplanation() const;

    CommandContext& context_;
    QWidget* window_;
    std::function<ParsedLearner()> settings_;
    std::function<bool()> valueMap_;
    LiveTraining live_;
    RecordingPlayback playback_;
    GameLiveTraining game_;
    bool gameCurrent_ = false; // the run last begun is the game's
    std::function<GameSide()> gameSide_;
    std::vector<bool> episodeCaptures_;
    bool replaying_ = false;
    QPointer<QDockWidget> dock_;
    LivePanel* panel_ = nullptr;
    QTimer* timer_ = nullptr;
    SteadyClock clock_; // bounds the slices
    QElapsedTimer sinceFrame_;
    QElapsedTimer sinceTick_;
    double owedSteps_ = 0; // the part of a step a slow tick did not run
    bool paused_ = false;
    bool toEpisodeEnd_ = false; // Step episode is going
    bool explain_ = false;      // the Update panel shows
    int episodesShown_ = 0;
    std::vector<std::int64_t> episodeSteps_;
    std::int64_t frames_ = 0;
};
