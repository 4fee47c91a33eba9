// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's one document: the world the window works on, with the
// command context every part hands the core, the undo history and the
// window's mode (idle, placing, chasing, training, training live). Every
// command that may change the maze or the tables runs through a slot here,
// which ends live training when the mode changes under it, runs the command
// through its part (and so through commands/), records it as one undo step
// named for it, and then says what changed in one signal, changed(what),
// which the views follow (the board, the title, the World page, the table
// grid, the value map). No behaviour depends on the order of connections:
// what must come first is done first here, in one slot.

#include <QFlags>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "learn/RunRecording.h"
#include "model/EditSession.h"
#include "model/LessonWorld.h"

class BoardView;
class BuildCommands;
class ChaseControl;
class CommandContext;
class FileCommands;
class LearnerSettingsPart;
class LiveTrainingControl;
class RandomSource;
class TablesAndTraining;
class UndoHistory;
class UnsavedChanges;
class UserInterface;
class WorldPage;
struct World;

class MazeDocument : public QObject {
    Q_OBJECT

public:
    enum class Mode { Idle, Placing, Chasing, Training, TrainingLive };

    // What a command or a restore changed; the views redraw what they show of it.
    enum class Change : unsigned {
        Cells = 1u << 0,         // the maze's cells (and its sizes)
        Robots = 1u << 1,        // where the mouse and the cat are
        Tables = 1u << 2,        // the live tables
        WorldSettings = 1u << 3, // the lesson world's slip, rewards and wind
        BoardSize = 1u << 4,     // the board's pixel size
        FileName = 1u << 5,      // the maze file's name
        SavedState = 1u << 6,    // saved or not (the undo history's clean state)
        Mode = 1u << 7,          // the window's mode
        Learner = 1u << 8,       // the learner a lesson file brought
        Opened = 1u << 9,        // another maze read in (Open, Import): nothing of the views' holds
        Restored = 1u << 10,     // Undo or Redo put an earlier world back, undrawn
        // What the views show beyond the world itself.
        CatTable = 1u << 11,      // a table command (Update, Reset, Without Stop) wrote the cat's table
        LiveLearned = 1u << 12,   // live training paused or ended, having learned into the cat's table
        LiveStarted = 1u << 13,   // live training began
        LiveEpisodes = 1u << 14,  // live training's finished episodes grew (LiveTrainingControl::EpisodeSteps)
        TrainingEnded = 1u << 15, // a Q-Learn run ended and was told (TablesAndTraining::LastTrainingEpisodeSteps)
        TableShown = 1u << 16,    // the table dock came into view
        Gesture = 1u << 17,       // a gesture on the board ended, whether or not it changed a cell
        FileUsed = 1u << 18,      // the maze file of the session's name was opened or saved
        Placing = 1u << 19,       // placing mode and the kind it places
    };
    Q_DECLARE_FLAGS(Changes, Change)
    // Everything of the maze.
    static constexpr Changes Maze()
    {
        return Changes(Change::Cells) | Change::Robots | Change::Tables | Change::WorldSettings | Change::BoardSize;
    }

    // The document works on 'world'; 'board' is where its commands draw.
    MazeDocument(World& world, UserInterface& ui, RandomSource& random, BoardView& board, QObject* parent = nullptr);
    ~MazeDocument() override;

    World& world() { return world_; }
    const World& world() const { return world_; }
    // The editing beside the world: placing mode, the last click, the file's name.
    EditSession& session() { return session_; }
    const EditSession& session() const { return session_; }
    CommandContext& context() { return *context_; }
    UndoHistory& history() { return *history_; }
    Mode mode() const;

    // The parts the document runs its commands through, made by the window
    // over context(); the document follows their own signals (a file
    // opened, a live run's table learned, a run's end) and says them as
    // changes: no view follows a part.
    struct Parts {
        BuildCommands* build = nullptr;
        ChaseControl* chase = nullptr;
        TablesAndTraining* tables = nullptr;
        FileCommands* files = nullptr;
        LiveTrainingControl* live = nullptr;
        LearnerSettingsPart* learnerSettings = nullptr;
        WorldPage* worldPage = nullptr;
        UnsavedChanges* unsaved = nullptr;
    };
    void Attach(const Parts& parts);
    // The parts are going (the window closes): no command reaches them.
    void Detach();

    // The World tab's typed values applied, then the unsaved-changes
    // question: true when the maze may be replaced or closed.
    bool MayDiscardMaze();
    // Live training ended, then MayDiscardMaze: the window may close.
    bool MayClose();

    // The window's first activation: the cell size of the first New, chance
    // seeded, the robots' first directions.
    void Activate();

public slots:
    // --- The board ---
    void RefreshImage();
    void ShowCellNumbers();
    void ShowHelp();

    // --- The maze ---
    void NewMaze();
    void Clear();
    void RandomMaze();
    void EditWorld();
    void SetWorld(const LessonWorld& lesson);
    void Open();
    // Open of a name already chosen (the command line, Open Recent,
    // Examples, a drop); true when it was opened.
    bool OpenNamed(const std::string& name);
    // File/Open recording...; OpenRecordingNamed of a name already chosen (a
    // .mzrun from the command line or a drop, through OpenNamed): the
    // recording's world replaces the maze as an opened file does, and its
    // run plays on the live training panel. True when it was opened.
    void OpenRecording();
    bool OpenRecordingNamed(const std::string& name);
    // An example opened as an untitled copy named 'title' + " (example)":
    // Save asks for a name, and the example file is never written.
    bool OpenExample(const std::string& path, const std::string& title);
    void Save();
    void SaveAs();
    void Import();

    // --- Placing and the board's gesture ---
    void PlaceWalls();
    void PlaceMouse();
    void PlaceCat();
    void PlaceCliffs();
    void PlaceHoles();
    void PlaceRewardCells();
    void EndPlacing();
    void BoardPressed(int boardX, int boardY);
    void BoardDragged(int boardX, int boardY);
    void BoardClicked(int boardX, int boardY);
    void BoardReleased();

    // --- The chase and the tables ---
    void StartChase();
    void StopChase();
    // Both robots back where they stood at the last Start (the chase
    // stopped first), one undo step.
    void ResetPositions();
    void UpdateTable();
    void ResetTables();
    void WithoutStop();
    void QLearn();
    void ShowTable();

signals:
    void changed(MazeDocument::Changes what);

private:
    // Ends live training unless 'next' is live training; a chase going ends
    // before live training begins.
    void EnterMode(Mode next);
    // Runs 'command' as one undo step 'name'; says what changed when it did.
    bool Step(const QString& name, Changes what, const std::function<void()>& command);
    // What a step said when it was recorded ('recorded'), and nothing when not.
    static Changes IfRecorded(bool recorded, Changes what);
    // Says 'what' changed, and the mode when it differs from the last said.
    void Changed(Changes what);
    void MazeOpened();
    void MazeReplaced();
    // The recording read (or nothing, refused): it replaces the maze and plays.
    bool PlayOpened(std::optional<Recording> recording, const std::string& name);
    void LiveLearned();
    void LiveStarting();
    // A Q-Learn run has ended: its undo step ends here.
    void QLearnEnded();
    // A chase has ended: its undo step, begun at Start, ends here.
    void ChaseEnded();
    // A gesture or command during a chase ends the chase's step so far; the
    // rest of the chase is a step again.
    void ChaseGoesOn();

    World& world_;
    EditSession session_;
    std::unique_ptr<CommandContext> context_;
    UndoHistory* history_ = nullptr;
    Parts parts_;
    Mode lastMode_ = Mode::Idle;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(MazeDocument::Changes)
