// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MazeDocument.h"

#include <QFile>
#include <QFileInfo>
#include <QUndoStack>

#include <initializer_list>

#include "app/BuildCommands.h"
#include "app/ChaseControl.h"
#include "app/CommandContext.h"
#include "app/FileCommands.h"
#include "app/LearnerSettingsPart.h"
#include "app/LiveTrainingControl.h"
#include "app/TablesAndTraining.h"
#include "app/Translations.h"
#include "app/UndoHistory.h"
#include "app/UnsavedChanges.h"
#include "app/WorldPage.h"
#include "commands/BoardCommands.h"
#include "commands/Placing.h"
#include "commands/RecordingPlayback.h"
#include "drawing/BoardDrawing.h"
#include "drawing/Canvas.h"
#include "learn/LearnerSettings.h"
#include "model/LessonWorld.h"
#include "model/RandomSource.h"
#include "model/UserInterface.h"
#include "model/World.h"

namespace {

// The undo step of a gesture on the board: what it placed, and whether it
// was a click or a drag stroke.
QString GestureStepName(int paintCode, bool stroke)
{
    const QString kind = TranslatedCoreText(PlacedKindName(paintCode));
    return stroke ? MazeDocument::tr("%1 stroke").arg(kind) : MazeDocument::tr("%1 click").arg(kind);
}

} // namespace

MazeDocument::MazeDocument(World& world, UserInterface& ui, RandomSource& random, BoardView& board, QObject* parent)
    : QObject(parent), world_(world), context_(std::make_unique<CommandContext>(world, session_, ui, random, board)),
      history_(new UndoHistory(world, this))
{
    // Undo and Redo are the history's own (the menu's actions): the views
    // follow what they put back as any other change.
    connect(history_, &UndoHistory::worldRestored, this, [this] {
        // Nothing of a world put back is drawn yet.
        CommandContext& c = *context_;
        c.Guard([&] {
            c.canvas().Erase();
            ::DrawBoard(world_, c.canvas());
        });
        Changed(Maze() | Change::Restored | Change::SavedState);
    });
    // The stack moves its index after an undone step has put its world
    // back, and its clean state when a save marks it: the saved state is
    // said once the stack stands.
    QUndoStack* stack = &history_->stack();
    connect(stack, &QUndoStack::indexChanged, this, [this] { Changed(Change::SavedState); });
    connect(stack, &QUndoStack::cleanChanged, this, [this] { Changed(Change::SavedState); });
}

MazeDocument::~MazeDocument()
{
    // The history is a child, which QObject deletes after the members; its
    // stack's last signals (the clean state) reach views that read the
    // session, so it goes while the session still lives.
    disconnect(&history_->stack(), nullptr, this, nullptr);
    delete history_;
    history_ = nullptr;
}

void MazeDocument::Attach(const Parts& parts)
{
    parts_ = parts;
    connect(parts.files, &FileCommands::mazeOpened, this, &MazeDocument::MazeOpened);
    connect(parts.files, &FileCommands::mazeReplaced, this, &MazeDocument::MazeReplaced);
    connect(parts.files, &FileCommands::saved, this, [this] {
        history_->MarkSaved();
        Changed(Changes(Change::SavedState) | Change::FileName | Change::FileUsed);
    });
    connect(parts.tables, &TablesAndTraining::trainingFinished, this, [this] { Changed(Change::TrainingEnded); });
    connect(parts.tables, &TablesAndTraining::runEnded, this, &MazeDocument::QLearnEnded);
    connect(parts.chase, &ChaseControl::chaseEnded, this, &MazeDocument::ChaseEnded);
    connect(parts.live, &LiveTrainingControl::aboutToStart, this, &MazeDocument::LiveStarting);
    connect(parts.live, &LiveTrainingControl::started, this, [this] { Changed(Change::LiveStarted); });
    connect(parts.live, &LiveTrainingControl::episodesGrew, this, [this] { Changed(Change::LiveEpisodes); });
    connect(parts.live, &LiveTrainingControl::catTableLearned, this, &MazeDocument::LiveLearned);
    connect(parts.learnerSettings, &LearnerSettingsPart::changed, this,
            [this] { world_.LearnerSpec = FormatLearnerSpec(parts_.learnerSettings->Current()); });
    connect(parts.worldPage, &WorldPage::worldEdited, this, &MazeDocument::SetWorld);
    parts.files->SetReplaceCheck([this] { return MayDiscardMaze(); });
    lastMode_ = mode();
}

void MazeDocument::Detach()
{
    for (QObject* part : std::initializer_list<QObject*>{parts_.files, parts_.tables, parts_.live, parts_.chase,
                                                         parts_.learnerSettings, parts_.worldPage})
        if (part)
            disconnect(part, nullptr, this, nullptr);
    parts_ = Parts{};
}

MazeDocument::Mode MazeDocument::mode() const
{
    if (parts_.live && parts_.live->Current().Active())
        return Mode::TrainingLive;
    if (parts_.tables && parts_.tables->TrainingRunning())
        return Mode::Training;
    if (parts_.chase && parts_.chase->Chasing())
        return Mode::Chasing;
    if (session_.PlacingActive)
        return Mode::Placing;
    return Mode::Idle;
}

void MazeDocument::EnterMode(Mode next)
{
    const Mode now = mode();
    if (now == Mode::TrainingLive && next != Mode::TrainingLive)
        parts_.live->StopLive();
    // The chase moves the robots a live run trains between.
    if (now == Mode::Chasing && next == Mode::TrainingLive)
        parts_.chase->Stop();
}

void MazeDocument::Changed(Changes what)
{
    const Mode now = mode();
    if (now != lastMode_) {
        lastMode_ = now;
        what |= Change::Mode;
    }
    if (what)
        emit changed(what);
}

MazeDocument::Changes MazeDocument::IfRecorded(bool recorded, Changes what)
{
    return recorded ? what | Change::SavedState : Changes();
}

bool MazeDocument::Step(const QString& name, Changes what, const std::function<void()>& command)
{
    const bool recorded = history_->Record(name, command);
    Changed(IfRecorded(recorded, what));
    return recorded;
}

bool MazeDocument::MayDiscardMaze()
{
    // A value typed on the World tab and not yet applied is part of the maze.
    parts_.worldPage->ApplyTyped();
    return parts_.unsaved->MayDiscard();
}

bool MazeDocument::MayClose()
{
    // What live training learned counts before the question.
    EnterMode(Mode::Idle);
    bool mayClose = false;
    context_->Guard([&] { mayClose = MayDiscardMaze(); });
    return mayClose;
}

void MazeDocument::Activate()
{
    CommandContext& c = *context_;
    c.Guard([&] {
        world_.Maze.CellSize = 20;
        c.random().Randomize();
        world_.Chase.MouseDir = std::uint8_t(c.random().Random(4));
        world_.Chase.CatDir = std::uint8_t(c.random().Random(4));
    });
}

// --- The board ---

void MazeDocument::RefreshImage()
{
    CommandContext& c = *context_;
    c.Guard([&] { ::DrawBoard(world_, c.canvas()); });
}

void MazeDocument::ShowCellNumbers()
{
    CommandContext& c = *context_;
    c.Guard([&] { ::DrawCellNumbers(world_, c.canvas()); });
}

void MazeDocument::ShowHelp()
{
    CommandContext& c = *context_;
    c.Guard([&] {
        c.ui().ShowMessage(
            (TranslatedCoreText("|Cat - Blue|  |Mouse - Green|") + TranslatedCoreText(LessonCellsHelp)).toStdString());
        ::DrawBoard(world_, c.canvas());
    });
}

// --- The maze ---

void MazeDocument::NewMaze()
{
    EnterMode(Mode::Idle);
    if (!MayDiscardMaze())
        return;
    const bool made = history_->Record(tr("New"), [this] { parts_.build->NewMaze(); });
    // The new maze is no file yet: the title and the next question call it
    // "Untitled", so a Save of it is not taken for the old file's.
    if (made) {
        session_.MazeFileName.clear();
        parts_.chase->ForgetStart();
        parts_.unsaved->SetUntitledName({});
        // New seeds both tables: the grid shows them, so Update writes no old rows over them.
        parts_.tables->MazeOpened();
    }
    Changed(made ? Maze() | Change::FileName | Change::SavedState : Changes(Change::BoardSize));
}

void MazeDocument::Clear()
{
    Step(tr("Clear"), Changes(Change::Cells) | Change::Robots, [this] { parts_.build->Clear(); });
}

void MazeDocument::RandomMaze()
{
    Step(tr("Random maze"), Changes(Change::Cells) | Change::Robots, [this] { parts_.build->RandomMaze(); });
}

void MazeDocument::EditWorld()
{
    // A live run keeps the world it started with: it ends before the world
    // changes under it.
    EnterMode(Mode::Idle);
    Step(tr("World"), Change::WorldSettings, [this] { parts_.build->EditWorld(); });
    // The page shows the world again even when nothing changed: a field
    // typed wrong is dropped.
    Changed(Change::WorldSettings);
}

void MazeDocument::SetWorld(const LessonWorld& lesson)
{
    EnterMode(Mode::Idle);
    Step(tr("World"), Change::WorldSettings, [this, lesson] { parts_.build->SetWorld(lesson); });
}

void MazeDocument::Open()
{
    EnterMode(Mode::Idle);
    parts_.files->Open();
}

bool MazeDocument::OpenNamed(const std::string& name)
{
    if (IsRecordingName(name))
        return OpenRecordingNamed(name);
    EnterMode(Mode::Idle);
    return parts_.files->OpenNamed(name);
}

void MazeDocument::OpenRecording()
{
    EnterMode(Mode::Idle);
    std::string chosen;
    std::optional<Recording> recording = parts_.files->OpenRecording(chosen);
    PlayOpened(std::move(recording), chosen);
}

bool MazeDocument::OpenRecordingNamed(const std::string& name)
{
    EnterMode(Mode::Idle);
    return PlayOpened(parts_.files->OpenRecordingNamed(name), name);
}

bool MazeDocument::PlayOpened(std::optional<Recording> recording, const std::string& name)
{
    if (!recording)
        return false;
    // The run plays on the board: a chase cannot go on beside it.
    parts_.chase->Stop();
    // Another world, no file's, named for the recording as an example is.
    MazeOpened();
    const QFileInfo file(QFile::decodeName(QByteArray::fromStdString(name)));
    parts_.unsaved->SetUntitledName(tr("%1 (recording)").arg(file.completeBaseName()));
    Changed(Change::FileName);
    MazeReplaced();
    parts_.live->PlayRecording(std::move(*recording), file.fileName().toStdString());
    return true;
}

bool MazeDocument::OpenExample(const std::string& path, const std::string& title)
{
    EnterMode(Mode::Idle);
    if (!parts_.files->OpenCopy(path))
        return false;
    parts_.unsaved->SetUntitledName(tr("%1 (example)").arg(QString::fromStdString(title)));
    Changed(Change::FileName);
    return true;
}

void MazeDocument::Save()
{
    parts_.worldPage->ApplyTyped();
    parts_.files->Save();
}

void MazeDocument::SaveAs()
{
    parts_.worldPage->ApplyTyped();
    parts_.files->SaveAs();
}

void MazeDocument::Import()
{
    EnterMode(Mode::Idle);
    if (Step(tr("Import"), Maze() | Change::FileName | Change::Opened, [this] { parts_.files->Import(); })) {
        parts_.unsaved->SetUntitledName({});
        Changed(Change::FileName);
    }
}

void MazeDocument::MazeOpened()
{
    // Another maze: no step of the old history applies, and it is as saved.
    EnterMode(Mode::Idle);
    history_->StartFresh();
    // The places of a chase on the old maze mean nothing on this one.
    parts_.chase->ForgetStart();
    ChaseGoesOn();
    parts_.unsaved->SetUntitledName({});
    // The status spoke of the maze before (a run's sentence, the chase).
    context_->ui().SetStatusText("");
    // An example opens without a name: no recent file.
    const Changes used = session_.MazeFileName.empty() ? Changes() : Changes(Change::FileUsed);
    Changed(Maze() | Change::Opened | Change::FileName | Change::SavedState | used);
}

void MazeDocument::MazeReplaced()
{
    // Whatever else put another maze in place (a recent file, a drop) ends
    // live training too.
    EnterMode(Mode::Idle);
    // A lesson file brings its learner to the learner page while its world
    // is open; a maze without one brings back the user's own. The page's
    // learner is what a lesson file saved next holds.
    if (world_.LearnerSpec.empty()) {
        parts_.learnerSettings->ShowOwnLearner();
        // The maze holds no learner, and showing the user's own does not
        // give it one.
        world_.LearnerSpec.clear();
    } else if (const ParsedLearner parsed = ParseLearnerSpec(world_.LearnerSpec); parsed.settings) {
        parts_.learnerSettings->ShowLessonLearner(*parsed.settings);
    }
    Changed(Changes(Change::BoardSize) | Change::WorldSettings | Change::Learner);
}

// --- Placing and the board's gesture ---

void MazeDocument::PlaceWalls()
{
    parts_.build->PlaceWalls();
    Changed(Change::Placing);
}

void MazeDocument::PlaceMouse()
{
    parts_.build->PlaceMouse();
    Changed(Change::Placing);
}

void MazeDocument::PlaceCat()
{
    parts_.build->PlaceCat();
    Changed(Change::Placing);
}

void MazeDocument::PlaceCliffs()
{
    parts_.build->PlaceCliffs();
    Changed(Change::Placing);
}

void MazeDocument::PlaceHoles()
{
    parts_.build->PlaceHoles();
    Changed(Change::Placing);
}

void MazeDocument::PlaceRewardCells()
{
    parts_.build->PlaceRewardCells();
    Changed(Change::Placing);
}

void MazeDocument::EndPlacing()
{
    parts_.build->EndPlacing();
    Changed(Change::Placing);
}

// A gesture on the board (a click, or a drag stroke) is one step, from its
// press to its release.
void MazeDocument::BoardPressed(int boardX, int boardY)
{
    history_->Begin();
    parts_.build->BoardPressed(boardX, boardY);
}

void MazeDocument::BoardDragged(int boardX, int boardY) { parts_.build->BoardDragged(boardX, boardY); }

void MazeDocument::BoardClicked(int boardX, int boardY) { parts_.build->BoardClicked(boardX, boardY); }

void MazeDocument::BoardReleased()
{
    const bool stroke = parts_.build->StrokeStarted();
    parts_.build->BoardReleased();
    const bool recorded = history_->End(GestureStepName(session_.PaintCode, stroke));
    // Live training goes on learning after the gesture, and a chase goes on
    // moving: its own step starts again.
    if (mode() == Mode::TrainingLive)
        history_->Begin();
    else
        ChaseGoesOn();
    Changed(IfRecorded(recorded, Changes(Change::Cells) | Change::Robots) | Change::Gesture);
}

// --- The chase and the tables ---

// The whole chase, from Start to its end, is one undo step "Chase".
void MazeDocument::StartChase()
{
    EnterMode(Mode::Chasing);
    const bool chasing = parts_.chase->Chasing();
    parts_.chase->Start();
    if (!chasing && parts_.chase->Chasing())
        history_->Begin();
    Changed({});
}

void MazeDocument::StopChase()
{
    parts_.chase->Stop();
    Changed({});
}

void MazeDocument::ChaseEnded()
{
    const bool recorded = history_->End(tr("Chase"));
    Changed(IfRecorded(recorded, Changes(Change::Cells) | Change::Robots));
}

void MazeDocument::ChaseGoesOn()
{
    if (parts_.chase->Chasing())
        history_->Begin();
}

void MazeDocument::ResetPositions()
{
    EnterMode(Mode::Idle);
    parts_.chase->Stop();
    Step(tr("Reset positions"), Changes(Change::Cells) | Change::Robots, [this] { parts_.chase->ResetPositions(); });
}

// Update and Without Stop say the cat's table was written also when the
// text or a row was refused: the value map shows what the table holds.
void MazeDocument::UpdateTable()
{
    const bool recorded = history_->Record(tr("Update"), [this] { parts_.tables->UpdateTable(); });
    Changed(IfRecorded(recorded, Change::Tables) | Change::CatTable);
}

void MazeDocument::ResetTables()
{
    bool cat = false;
    const bool recorded = history_->Record(tr("Reset"), [&] { cat = parts_.tables->ResetTables(); });
    Changed(IfRecorded(recorded, Change::Tables) | (cat ? Changes(Change::CatTable) : Changes()));
}

void MazeDocument::WithoutStop()
{
    const bool recorded = history_->Record(tr("Without Stop"), [this] { parts_.tables->WithoutStop(); });
    Changed(IfRecorded(recorded, Change::Tables) | Change::CatTable);
}

void MazeDocument::ShowTable()
{
    if (parts_.tables->ShowTable())
        Changed(Change::TableShown);
}

void MazeDocument::QLearn()
{
    if (mode() == Mode::Training)
        return;
    EnterMode(Mode::Training);
    // The run goes on after the click, on the event loop: its step ends
    // with the run (QLearnEnded), or here when it was refused or is over
    // within its first slice.
    history_->Begin();
    parts_.tables->QLearn();
    if (mode() == Mode::Training)
        Changed({});
    else
        QLearnEnded();
}

void MazeDocument::QLearnEnded()
{
    const bool recorded = history_->End(tr("Q-Learn"));
    ChaseGoesOn();
    Changed(IfRecorded(recorded, Change::Tables));
}

// What live training learns is one step from its start to each pause or its
// end, so the unsaved mark and Undo see it.
void MazeDocument::LiveStarting()
{
    EnterMode(Mode::TrainingLive);
    history_->Begin();
}

void MazeDocument::LiveLearned()
{
    const bool recorded =
        history_->End(parts_.live->LastBegunWasRecording() ? tr("Play recording") : tr("Live training"));
    if (mode() == Mode::TrainingLive)
        history_->Begin();
    Changed(IfRecorded(recorded, Change::Tables) | Change::LiveLearned);
}
