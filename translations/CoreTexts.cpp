// The fixed texts the core gives the window, listed for the translation
// tools only (this file is not compiled): the window looks each up as it
// shows it (TranslatedCoreText). Texts the core composes with numbers or
// names inside are shown as the core gives them.
#include <QtGlobal>

static const char* const kCoreTexts[] = {
    // The chase.
    QT_TRANSLATE_NOOP("Core", "Mouse is Dead"),
    QT_TRANSLATE_NOOP("Core", "Select New in menu File"),
    QT_TRANSLATE_NOOP("Core", "Place the mouse (Build/Robot1) and the cat (Build/Robot2) on the maze"),
    QT_TRANSLATE_NOOP("Core", "Place the mouse on the maze with Build/Robot1"),
    QT_TRANSLATE_NOOP("Core", "Place the cat on the maze with Build/Robot2"),
    QT_TRANSLATE_NOOP("Core", "Movement speed must be between 1 and 10000"),
    QT_TRANSLATE_NOOP("Core", "The robots' places at Start are off this board"),
    // A new maze, the board and its cells.
    QT_TRANSLATE_NOOP("Core", "Creating an Mazora"),
    QT_TRANSLATE_NOOP("Core", "Enter value <= 70 "),
    QT_TRANSLATE_NOOP("Core", "Enter value <= 70"),
    QT_TRANSLATE_NOOP("Core", "Enter value > 7"),
    QT_TRANSLATE_NOOP("Core", "X grid size"),
    QT_TRANSLATE_NOOP("Core", "Y grid size"),
    QT_TRANSLATE_NOOP("Core", "Cell size"),
    QT_TRANSLATE_NOOP("Core", "Are you sure what to erase mazora?"),
    QT_TRANSLATE_NOOP("Core", "Mazora is clear"),
    QT_TRANSLATE_NOOP("Core", "Fill the board with a random maze?"),
    QT_TRANSLATE_NOOP("Core", "There is no board to fill: create or open a maze first."),
    QT_TRANSLATE_NOOP("Core", "Now press left mouse button over that place where should create wall."),
    QT_TRANSLATE_NOOP("Core", "Now press left mouse button over that place where should create Robot 1."),
    QT_TRANSLATE_NOOP("Core", "Now press left mouse button over that place where should create Robot 2."),
    QT_TRANSLATE_NOOP("Core", "Now press left mouse button over that place where should create cliff."),
    QT_TRANSLATE_NOOP("Core", "Now press left mouse button over that place where should create hole."),
    QT_TRANSLATE_NOOP("Core", "Now press left mouse button over that place where should create reward cell."),
    QT_TRANSLATE_NOOP("Core", "Reward cell"),
    QT_TRANSLATE_NOOP("Core", "Reward for entering the cell:"),
    QT_TRANSLATE_NOOP("Core", "Mouse"),
    QT_TRANSLATE_NOOP("Core", "Cat"),
    QT_TRANSLATE_NOOP("Core", "Cliff"),
    QT_TRANSLATE_NOOP("Core", "Hole"),
    QT_TRANSLATE_NOOP("Core", "Wall"),
    QT_TRANSLATE_NOOP("Core", "|Cat - Blue|  |Mouse - Green|"),
    QT_TRANSLATE_NOOP("Core",
                      "\n|Cliff - Brown, white hatching|  |Hole - Grey, black pit|  |Reward cell - Gold, black plus|"
                      "\n|Wind - teal ticks on a column's top edge, one per cell of push|"),
    // The lesson world.
    QT_TRANSLATE_NOOP("Core", "World"),
    QT_TRANSLATE_NOOP("Core", "Slip probability (0 to 1; the frozen lake's is 0.6667):"),
    QT_TRANSLATE_NOOP("Core", "Reward for stepping into a cliff:"),
    QT_TRANSLATE_NOOP("Core", "Reward for falling into a hole:"),
    // Files.
    QT_TRANSLATE_NOOP("Core", "Save both Q tables in the lesson file too?"),
    QT_TRANSLATE_NOOP("Core", "There is no maze to save: create one with File/New or open one first."),
    QT_TRANSLATE_NOOP("Core", "Import maze"),
    QT_TRANSLATE_NOOP("Core", "Export maze as"),
    QT_TRANSLATE_NOOP("Core", "There is no maze to export: create one with File/New or open one first."),
    QT_TRANSLATE_NOOP("Core", "There is no board to export: create a maze with File/New or open one first."),
    QT_TRANSLATE_NOOP("Core", "Export image"),
    QT_TRANSLATE_NOOP("Core", "Cell size in pixels (1 to 255):"),
    QT_TRANSLATE_NOOP("Core", "PNG picture (*.png *.PNG);;SVG picture (*.svg *.SVG)"),
    QT_TRANSLATE_NOOP("Core", "File not found"),
    QT_TRANSLATE_NOOP("Core", "Invalid filename"),
    QT_TRANSLATE_NOOP("Core", "Too many open files"),
    QT_TRANSLATE_NOOP("Core", "File access denied"),
    QT_TRANSLATE_NOOP("Core", "Disk full"),
    QT_TRANSLATE_NOOP("Core", "Read beyond end of file"),
    // Training.
    QT_TRANSLATE_NOOP("Core", "Live training stopped"),
    QT_TRANSLATE_NOOP("Core", "as fast as it can"),
    // Arithmetic the core refuses.
    QT_TRANSLATE_NOOP("Core", "Division by zero"),
    QT_TRANSLATE_NOOP("Core", "Invalid floating point operation"),
    QT_TRANSLATE_NOOP("Core", "Floating point division by zero"),
    QT_TRANSLATE_NOOP("Core", "Floating point overflow"),
};
