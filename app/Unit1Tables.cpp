// The table grid ("Show", "Hide", "Update"), "Reset Q table", "Without Stop"
// and "Q-Learn". The work is the core's (learn/); these handlers read the
// radio buttons, keep the grid's texts behind its model and drive the trainer.
#include "app/Unit1.h"

#include <QEvent>
#include <QRadioButton>
#include <QTableView>

#include "app/TableGridDelegate.h"
#include "app/TableGridModel.h"
#include "app/TrainingProgress.h"
#include "commands/BoardCommands.h"
#include "commands/TableCommands.h"
#include "learn/TableGrid.h"
#include "learn/Trainer.h"
#include "model/UserInterface.h"
#include "model/World.h"

namespace {

// Notes that the window is being closed, so a run going on ends.
class CloseWatcher final : public QObject {
public:
    CloseWatcher(QObject* parent, bool& closing) : QObject(parent), closing_(closing) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            closing_ = true;
        return QObject::eventFilter(watched, event);
    }

private:
    bool& closing_;
};

} // namespace

struct TForm1::TablesState {
    // The grid's texts: filled only by "Show", read only by "Update", edited
    // through the view in between, hidden or not.
    TableGrid grid;
    TableGridModel* model = nullptr;
    QTableView* view = nullptr;
    QObject* closeWatcher = nullptr;

    // Q-Learn runs on this thread in slices, between which the event loop
    // runs (see TrainingProgress.h): the chase never reads a half-written
    // table, since every slice ends between two steps. While a run goes
    // 'training' is set and a second click is ignored; closing the window
    // sets 'closing', which ends the run after the slice in hand.
    bool training = false;
    bool closing = false;
    // The steps of each episode of the last run, for a learning curve.
    std::vector<std::int64_t> lastEpisodeSteps;

    // The window's members go before its child widgets do: nothing may see
    // the grid or 'closing' after this.
    ~TablesState()
    {
        delete closeWatcher;
        view->setModel(nullptr);
        delete model;
    }
};
void TForm1::TablesStateDeleter::operator()(TablesState* p) const { delete p; }

void TForm1::SetUpTables()
{
    tables_.reset(new TablesState);
    tables_->model = new TableGridModel(tables_->grid, this);
    tables_->view = sg;
    sg->setModel(tables_->model);
    sg->setItemDelegate(new TableGridDelegate(sg));
    tables_->closeWatcher = new CloseWatcher(this, tables_->closing);
    installEventFilter(tables_->closeWatcher);
}

bool TForm1::TrainingRunning() const
{
    return tables_->training;
}

const std::vector<std::int64_t>& TForm1::LastTrainingEpisodeSteps() const
{
    return tables_->lastEpisodeSteps;
}

void TForm1::Button2Click()
{
    Guard([&] {
        const ShownTable table = RadioButton4->isChecked() ? ShownTable::Cat : ShownTable::Mouse;
        tables_->model->Rebuild([&](TableGrid& grid) { ShowTable(world_, grid, table); });
        sg->show();
        ::DrawBoard(world_, canvas());
    });
}

void TForm1::Button3Click()
{
    Guard([&] {
        sg->hide();
        ::DrawBoard(world_, canvas());
    });
}

void TForm1::Button8Click()
{
    Guard([&] {
        UpdateTable(world_, tables_->grid,
                    [this] { return RadioButton4->isChecked() ? ShownTable::Cat : ShownTable::Mouse; });
    });
}

void TForm1::Button6Click()
{
    Guard([&] {
        ResetChoice choice = ResetChoice::Both;
        if (RadioButton1->isChecked())
            choice = ResetChoice::Cat;
        else if (RadioButton2->isChecked())
            choice = ResetChoice::Mouse;
        ResetTables(world_, random(), choice);
    });
}

void TForm1::Button7Click()
{
    Guard([&] { RemoveStop(world_); });
}

void TForm1::Button5Click()
{
    bool ran = false;
    Guard([&] {
        TablesState& state = *tables_;
        if (state.training)
            return;
        const std::unique_ptr<Trainer> started = StartTraining(world_, random(), ui());
        if (!started)
            return;
        Trainer& trainer = *started;
        ran = true;
        state.training = true;
        state.closing = false;
        // Whatever ends the run (its end, Cancel, closing, an overflow), the
        // window learns of it and keeps the episodes that ran.
        struct RunEnd {
            TablesState& state;
            const Trainer& trainer;
            ~RunEnd()
            {
                state.training = false;
                state.lastEpisodeSteps = trainer.EpisodeSteps();
            }
        } runEnd{state, trainer};

        RunTrainingInSlices(this, trainer, [&state] { return state.closing; });

        if (state.closing)
            return;
        if (trainer.Cancelled())
            ui().SetStatusText("Training cancelled after " + std::to_string(trainer.EpisodesDone()) + " of " +
                               std::to_string(trainer.Episodes()) + " episodes");
        if (const std::optional<std::string> message = trainer.LimitMessage())
            ui().ShowMessage(*message);
    });
    // Told once the run is over and its messages are closed, also after a
    // Cancel or a failure: the episodes that ran are kept either way.
    if (ran && !tables_->closing)
        emit trainingFinished();
}
