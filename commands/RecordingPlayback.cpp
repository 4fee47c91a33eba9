// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/RecordingPlayback.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "commands/BoardCommands.h"
#include "commands/LiveTraining.h"
#include "learn/StepExplanation.h"
#include "learn/Trainer.h"
#include "model/ActionRules.h"
#include "model/EditSession.h"
#include "model/Grid.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

// Replays a recorded training run on the world's own cat table, without learning anything itself.
// OpenRecording puts the recorded world in place, Begin copies its maze and robots and sets up the
// trail, and RunFor then calls PlayNext, which applies one step's recorded changes and moves the
// counters on. Marks, StatusText and Explanation read what the last step left. A null recording_
// means that no playback is active. The copies let MazeReplaced notice an edit, after which RunFor
// plays nothing and Draw paints nothing.
const StepReport kNoStep{};

// The Update panel names at most this many of a step's other changed values
// (a planning learner changes many), so the panel stays a few lines high.
constexpr int kShownChanges = 3;

// Only a state on the board gets its cell in brackets; for another one the bare number stands, as
// it has no column and row to show.
std::string StateText(const Terrain& maze, std::int32_t s)
{
    std::string text = std::to_string(s);
    if (IsBoardState(maze, s))
        text += " (" + std::to_string(StateX(maze, s)) + ", " + std::to_string(StateY(maze, s)) + ")";
    return text;
}

// "1 step", "2 steps".
std::string Counted(std::int64_t count, const char* thing)
{
    return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

// Sizes are compared first, since the cell ranges only match up between boards of the same size.
// Each column is then compared as one run of bytes from row 1, which relies on a cell being one
// byte and on a column's rows lying next to each other.
bool CellsDiffer(const Terrain& a, const Terrain& b)
{
    if (a.XSize != b.XSize || a.YSize != b.YSize)
        return true;
    // Clamped so that the loop and memcmp stay inside the cell array whatever sides the maze
    // names.
    const int columns = ClampSide(a.XSize), rows = ClampSide(a.YSize);
    for (int x = 1; x <= columns; ++x)
        if (std::memcmp(&a.Cells[x][1], &b.Cells[x][1], std::size_t(rows)) != 0)
            return true;
    return false;
}

} // namespace

bool IsRecordingName(const std::string& name)
{
    const std::string ending = RecordingFileEnding;
    // Without this the iterator below would start before the beginning of a short name.
    if (name.size() < ending.size())
        return false;
    // Only the name's characters are lowered, so RecordingFileEnding itself has to be in lower
    // case. The cast is needed because std::tolower is undefined for negative char values.
    return std::equal(ending.begin(), ending.end(), name.end() - std::ptrdiff_t(ending.size()),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

Recording OpenRecording(World& world, EditSession& session, Canvas& canvas, FileSystem& files, const std::string& path)
{
    // Reading comes first, so an exception thrown here leaves the world, the session and the
    // canvas untouched.
    Recording recording = ReadRecordingFile(files, path);
    TakeRecordedWorld(world, recording);
    // The recording is no maze file: Save must not write over it.
    session.MazeFileName.clear();
    canvas.Erase();
    DrawBoard(world, canvas);
    return recording;
}

RecordingPlayback::RecordingPlayback(World& world) : world_(world) {}

RecordingPlayback::~RecordingPlayback() = default;

void RecordingPlayback::Begin(Recording recording, std::string title)
{
    // Clears the counters and the copies of an earlier playback, which the code below does not
    // reset itself.
    Stop();
    recording_ = std::make_unique<Recording>(std::move(recording));
    title_ = std::move(title);
    // Taken while the world still holds the recording's world; MazeReplaced compares against these
    // two copies from now on.
    maze_ = std::make_unique<Terrain>(world_.Maze);
    robots_ = std::make_unique<RobotGrid>(world_.RobotCells);
    // LocateRobots runs on a scratch copy, so what it finds is not written into the world being
    // played.
    auto board = std::make_unique<World>(world_);
    LocateRobots(*board);
    // Stays 0 when no mouse was located; PlayNext compares each step's next state with it to tell
    // whether the goal was reached.
    mouse_ = board->Robots.MouseX > 0
                 ? StateOf(board->Maze, std::uint8_t(board->Robots.MouseX), std::uint8_t(board->Robots.MouseY))
                 : 0;
    // The learning curve's board and shortest way, by the world's rules, as
    // a live run of this world would measure them.
    board_ = std::make_unique<World>(world_);
    random_ = std::make_unique<Xoshiro256>(1);
    // The trainer takes the board and the random source by reference, so both are made before it,
    // and Stop releases it before the board.
    measure_ = std::make_unique<Trainer>(*board_, *random_);
    // A value returned here is a refusal: trainer() then answers nullptr, while the playback
    // itself goes on.
    if (measure_->Begin("Play recording"))
        measure_.reset();
    const std::int32_t start = recording_->steps.empty() ? 0 : recording_->steps.front().s;
    trail_ = std::make_unique<StepRecorder>(TableRowsInUse(world_), start);
}

// False when nothing is being played; a recording without steps is finished at once, as 0 >= 0.
bool RecordingPlayback::Finished() const { return recording_ && played_ >= StepCount(); }

// The cat's table is not put back: it keeps the values of the last step played.
void RecordingPlayback::Stop()
{
    recording_.reset();
    trail_.reset();
    measure_.reset();
    board_.reset();
    maze_.reset();
    robots_.reset();
    last_ = StepReport{};
    played_ = 0;
    inEpisode_ = 0;
    episodeSteps_.clear();
}

std::int64_t RecordingPlayback::StepCount() const { return recording_ ? std::int64_t(recording_->steps.size()) : 0; }

// The pointer leads into recording_, so it is valid only until Stop or the next Begin.
const RecordedStep* RecordingPlayback::LastPlayed() const
{
    return recording_ && played_ > 0 ? &recording_->steps[std::size_t(played_ - 1)] : nullptr;
}

// Needs a recording with a step left to play; RunFor checks both before calling.
void RecordingPlayback::PlayNext()
{
    const std::vector<RecordedStep>& steps = recording_->steps;
    const RecordedStep& step = steps[std::size_t(played_)];
    // Greedy or explored by the table as the learner chose from it.
    trail_->BeforeLearning(step.s, step.a, world_.Tables.CatTable[step.s]);
    // Has to stand between the recorder's two calls: BeforeLearning judges the choice by the row
    // as it was before this step's changes.
    ApplyChanges(world_.Tables.CatTable, step);
    trail_->AfterLearning(step.reward, step.next, step.next == mouse_);
    ++played_;
    ++inEpisode_;
    last_ = trail_->Last();
    // The recorder's report is copied first, then its episode and step numbers are replaced by the
    // recording's and this class's own count.
    last_.episode = step.episode;
    last_.stepInEpisode = inEpisode_;
    const RecordedStep* following = played_ < StepCount() ? &steps[std::size_t(played_)] : nullptr;
    // An episode ends where the world ended it, or where the learner began
    // another (a reset part-way).
    const bool ends = step.terminated || step.truncated || (following && following->episode != step.episode);
    // With steps of episodes 1, 1 and 2, the second step sees a following episode 2, so a length
    // of 2 is stored and the count starts again at 0. A last step that neither terminated nor was
    // truncated has nothing following it, so its episode is not counted as done.
    if (ends) {
        last_.endedEpisode = true;
        episodeSteps_.push_back(inEpisode_);
        inEpisode_ = 0;
        trail_->EpisodeEnded(following ? following->s : step.next);
    } else if (following && following->s != step.next) {
        // The same episode goes on from another cell than the step led to, so the trail starts
        // afresh there without an episode being counted.
        trail_->EpisodeRestarted(following->s);
    }
}

std::int64_t RecordingPlayback::RunFor(const RunBudget& budget)
{
    // The maze is compared once per call, not per step, so edits are noticed between calls.
    if (!recording_ || Finished() || MazeReplaced())
        return 0;
    const std::int64_t startedAt = budget.clock ? budget.clock->Nanoseconds() : 0;
    std::int64_t ran = 0;
    while (ran < budget.steps && !Finished()) {
        PlayNext();
        ++ran;
        if (budget.toEpisodeEnd && last_.endedEpisode)
            break;
        // The clock is read only after every 'chunk' steps, so at least one step is played however
        // small the time. The max keeps a chunk of 0 from dividing by zero and turns it into a
        // reading after each step.
        if (budget.clock && ran % std::max<std::int64_t>(budget.chunk, 1) == 0 &&
            budget.clock->Nanoseconds() - startedAt >= budget.time.count())
            break;
    }
    return ran;
}

// False without a playback, since Stop drops both copies.
bool RecordingPlayback::MazeReplaced() const
{
    return maze_ && (CellsDiffer(world_.Maze, *maze_) || (robots_ && !(world_.RobotCells == *robots_)));
}

const StepReport& RecordingPlayback::LastStep() const { return recording_ ? last_ : kNoStep; }

const Terrain& RecordingPlayback::Maze() const { return maze_ ? *maze_ : world_.Maze; }

LiveMarks RecordingPlayback::Marks(bool explain) const
{
    LiveMarks marks;
    if (!recording_)
        return marks;
    const std::vector<RecordedStep>& steps = recording_->steps;
    const RecordedStep* last = LastPlayed();
    const RecordedStep* following = played_ < StepCount() ? &steps[std::size_t(played_)] : nullptr;
    // Before the first step, after an episode's end or at a jump, the cat stands where the next
    // step starts, or nowhere (0) if none follows. Otherwise it stands where the last step led.
    if (!last || last_.endedEpisode || (following && following->s != last->next))
        marks.cat = following ? following->s : 0;
    else
        marks.cat = last->next;
    const std::int64_t now = trail_->StepsInEpisode();
    marks.trail.reserve(trail_->TrailStates().size());
    for (const std::int32_t s : trail_->TrailStates()) {
        const std::int64_t age = now - trail_->EnteredAt(s);
        // Falls evenly from 1 for a state entered just now to 0 at TrailFadeSteps; half that age
        // gives 0.5. Older states are held at 0.
        const double freshness = std::max(0.0, 1.0 - double(age) / LiveTraining::TrailFadeSteps);
        marks.trail.push_back(TrailMark{s, freshness});
    }
    if (explain && last) {
        marks.stepFrom = last->s;
        marks.stepTo = last->next;
    }
    return marks;
}

void RecordingPlayback::Draw(Canvas& canvas, bool valueMap, bool explain) const
{
    // The recorded states belong to the old board, so nothing is painted over an edited one.
    if (MazeReplaced())
        return;
    PaintLiveBoard(world_, canvas, Marks(explain), valueMap);
}

std::string RecordingPlayback::StatusText() const
{
    if (!recording_)
        return "Live training stopped";
    const std::string steps = std::to_string(StepCount());
    if (Finished()) {
        std::string text = "Played " + title_ + ": " + Counted(StepCount(), "step") + ", " +
                           Counted(EpisodesDone(), "episode") + " finished";
        if (recording_->cut)
            text += "; the recording was cut at its bound, " + Counted(recording_->unrecorded, "step") +
                    (recording_->unrecorded == 1 ? " after it is" : " after it are") + " not in it";
        return text;
    }
    const std::int64_t at = played_ < StepCount() ? played_ : played_ - 1;
    // This is the episode of the step to be played next. Right after the last step of episode 3,
    // the text therefore says episode 4, step 0.
    const int episode = recording_->steps[std::size_t(at)].episode;
    std::string text = "Playing " + title_ + ": episode " + std::to_string(episode) + ", step " +
                       std::to_string(inEpisode_) + " (" + std::to_string(played_) + " of " + steps + ")";
    if (last_.any)
        text += ", last step " + std::string(ChoiceWord(last_.greedy));
    return text;
}

std::string RecordingPlayback::Explanation(char separator) const
{
    const RecordedStep* step = LastPlayed();
    if (!step)
        return "No step yet.";
    // The copy from Begin, so the cells named stay the recorded ones even after an edit of the
    // board.
    const Terrain& maze = Maze();
    std::string text = "Episode " + std::to_string(last_.episode) + ", step " + std::to_string(last_.stepInEpisode) +
                       (last_.endedEpisode ? " (the episode's last)" : "") + "\n";
    text += "s = " + StateText(maze, step->s) + "\n";
    text += "a = " + std::string(ActionName(step->a)) + ", " + ChoiceWord(last_.greedy) + "\n";
    text += "r = " + PanelNumber(step->reward, separator) + "\n";
    text += "s' = " + StateText(maze, step->next) + (last_.atGoal ? ", the mouse" : "");
    if (recording_->table.empty())
        return text + "\nNo table was watched: the recording holds no values.";
    // The step's own value first, as the learner's update; then the others.
    const RecordedChange* own = nullptr;
    int others = 0;
    for (const RecordedChange& change : step->changes)
        for (int a = 0; a < ActionCount; ++a)
            if (change.before[std::size_t(a)] != change.after[std::size_t(a)]) {
                // Counts values, not rows: a row with two changed weights, one of them Q(s, a),
                // gives 'own' and one other. Only the first change of Q(s, a) becomes 'own'.
                if (change.state == step->s && a == step->a && !own)
                    own = &change;
                else
                    ++others;
            }
    if (own) {
        text += "\nold Q(s, a) = " + PanelNumber(own->before[step->a], separator) + " (recorded)";
        text += "\nnew Q(s, a) = " + PanelNumber(own->after[step->a], separator) + " (recorded)";
    } else {
        // The step recorded no change of this value, so it is read from the table being played on.
        text += "\nQ(s, a) unchanged = " + PanelNumber(world_.Tables.CatTable[step->s][step->a], separator);
    }
    if (others == 0)
        return text + (own ? "" : "\nThe learner changed no value after this step.");
    text += "\nother values changed: " + std::to_string(others);
    int shown = 0;
    for (const RecordedChange& change : step->changes)
        for (int a = 0; a < ActionCount; ++a) {
            // 'own' points to a whole row, so the action is compared too; the row's other changed
            // weights are still listed.
            const bool isOwn = own == &change && a == step->a;
            if (isOwn || change.before[std::size_t(a)] == change.after[std::size_t(a)])
                continue;
            // With 5 others, three are listed and the fourth ends the text with "(2 more)"; with
            // exactly 3 this line is never reached with shown at 3.
            if (shown++ == kShownChanges)
                return text + "\n  ... (" + std::to_string(others - kShownChanges) + " more)";
            text += "\n  Q(" + StateText(maze, change.state) + ", " + ActionName(std::uint8_t(a)) +
                    "): " + PanelNumber(change.before[std::size_t(a)], separator) + " \xe2\x86\x92 " +
                    PanelNumber(change.after[std::size_t(a)], separator);
        }
    return text;
}
