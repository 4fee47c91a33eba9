// The View menu: "Show policy" draws the cat's learned choices over the
// empty cells of the board; "Learning curve" shows the last Q-Learn run in a
// window of its own. Neither changes the world, and while "Show policy" is off
// the board is drawn exactly as without it.
#include "app/Unit1.h"

#include <QAction>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>

#include <algorithm>

#include "app/BoardWidget.h"
#include "app/ImageCanvas.h"
#include "app/LearningCurve.h"
#include "app/LearningCurveWindow.h"
#include "app/PolicyView.h"
#include "model/World.h"
#include "commands/BoardCommands.h"

struct TForm1::ViewState {
    bool policyShown = false;
    bool curvePlaced = false; // put beside the main window the first time it shows
    LearningCurveWindow* curve = nullptr; // a child of the main window, which deletes it
};
void TForm1::ViewStateDeleter::operator()(ViewState* p) const { delete p; }

void TForm1::SetUpView()
{
    view_.reset(new ViewState);
    view_->curve = new LearningCurveWindow(this);
    connect(view_->curve, &LearningCurveWindow::closed, this, [this] { LearningCurve1->setChecked(false); });
    // The curve follows every run, shown or not, so it is current when it is;
    // the policy on the board, while shown, shows what the run has learned.
    connect(this, &TForm1::trainingFinished, this, [this] {
        view_->curve->SetCurve(LearningCurveOf(world_, LastTrainingEpisodeSteps()));
        if (view_->policyShown)
            Guard([&] { ::DrawBoard(world_, canvas()); });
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
        ::DrawBoard(world_, canvas());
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
