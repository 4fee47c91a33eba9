// The View menu: "Show policy" draws the value map (each empty cell coloured
// by the cat's best weight there, with its learned choice) over the board and
// its colour bar below it; "Learning curve" shows the last Q-Learn run in a
// window of its own. Neither changes the world, and while "Show policy" is off
// the board is drawn exactly as without it. Hovering a cell tells its weights;
// a click on it selects its row in the table grid.
#include "app/Unit1.h"

#include <QAction>
#include <QBoxLayout>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>

#include <algorithm>

#include "app/BoardCellInspector.h"
#include "app/BoardWidget.h"
#include "app/ImageCanvas.h"
#include "app/LearningCurve.h"
#include "app/LearningCurveWindow.h"
#include "app/PolicyView.h"
#include "app/ValueLegendView.h"
#include "model/World.h"
#include "view/BoardDrawing.h"

struct TForm1::ViewState {
    bool policyShown = false;
    bool curvePlaced = false; // put beside the main window the first time it shows
    LearningCurveWindow* curve = nullptr; // a child of the main window, which deletes it
    ValueLegendView* legend = nullptr;    // below the board, shown with the value map
};
void TForm1::ViewStateDeleter::operator()(ViewState* p) const { delete p; }

void TForm1::SetUpView()
{
    view_.reset(new ViewState);
    view_->curve = new LearningCurveWindow(this);
    new BoardCellInspector(world_, *board_, *sg, this);
    view_->legend = new ValueLegendView(world_, centralWidget());
    view_->legend->setObjectName("ValueLegend");
    view_->legend->setFont(board_->font());
    view_->legend->hide();
    if (auto* area = qobject_cast<QBoxLayout*>(centralWidget()->layout()))
        area->addWidget(view_->legend, 0, Qt::AlignLeft);
    // Under the options panel and the table grid, which float over the board area.
    view_->legend->lower();
    connect(view_->curve, &LearningCurveWindow::closed, this, [this] { LearningCurve1->setChecked(false); });
    // The curve follows every run, shown or not, so it is current when it is;
    // the policy on the board, while shown, shows what the run has learned.
    connect(this, &TForm1::trainingFinished, this, [this] {
        view_->curve->SetCurve(LearningCurveOf(world_, LastTrainingEpisodeSteps()));
        if (view_->policyShown)
            Guard([&] { ::ReDrawImg1Click(world_, canvas()); });
    });
}

LearningCurveWindow* TForm1::learningCurve() const
{
    return view_ ? view_->curve : nullptr;
}

QRegion TForm1::ShowPolicyOver(const QRegion& damage)
{
    if (!view_ || !view_->policyShown)
        return {};
    view_->legend->update();
    try {
        DrawPolicyOverRepaintedCells(world_, canvas(), board_->image(), damage);
    } catch (...) {
        // The overlay is only a view: whatever went wrong, the board stays.
    }
    return canvas_->TakeDamageRegion();
}

void TForm1::ShowPolicy1Click()
{
    Guard([&] {
        view_->policyShown = ShowPolicy1->isChecked();
        view_->legend->setVisible(view_->policyShown);
        ::ReDrawImg1Click(world_, canvas());
    });
}

void TForm1::LearningCurve1Click()
{
    Guard([&] {
        LearningCurveWindow& curve = *view_->curve;
        if (!LearningCurve1->isChecked()) {
            curve.hide();
            return;
        }
        if (!view_->curvePlaced) {
            view_->curvePlaced = true;
            // Beside the main window, on its right, as far as the screen allows.
            QPoint at(frameGeometry().right() + 8, frameGeometry().top());
            if (const QScreen* screen = this->screen()) {
                const QRect free = screen->availableGeometry();
                at.setX(std::min(at.x(), free.right() - curve.width()));
                at.setX(std::max(at.x(), free.left()));
            }
            curve.move(at);
        }
        curve.show();
        curve.raise();
    });
}
