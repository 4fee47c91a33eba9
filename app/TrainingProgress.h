#pragma once
// Runs a started trainer to its end on the user-interface thread, in slices
// of a few milliseconds with the event loop run in between: the chase keeps
// ticking on the table as it stands between two steps, and the window keeps
// repainting. Meanwhile the user's input goes to the progress dialog only
// (a click on "Q-Learn", a menu or the board is dropped), so nothing can
// start a second run or change the maze under this one. A run that lasts
// longer than half a second shows "Training the cat", episode k of n, with
// Cancel, which ends the run after the step in hand.

#include <functional>

class QWidget;
class Trainer;

// Returns when the trainer is finished, or cancelled by the dialog or by
// 'stop' (read after every slice).
void RunTrainingInSlices(QWidget* window, Trainer& trainer, const std::function<bool()>& stop);
