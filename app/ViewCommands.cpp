// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ViewCommands.h"

#include <QAction>
#include <QScrollArea>
#include <QWidget>

#include "app/BoardView.h"
#include "app/BoardWidget.h"
#include "app/CommandContext.h"
#include "app/ImageCanvas.h"
#include "app/LearningCurve.h"
#include "app/LearningCurveWindow.h"
#include "app/PolicyView.h"
#include "app/Translations.h"
#include "app/ValueLegendView.h"
#include "app/WindowPlacement.h"
#include "commands/BoardCommands.h"
#include "model/World.h"

ViewCommands::ViewCommands(CommandContext& context, QWidget* window, QAction* showPolicy, QAction* learningCurve)
    : QObject(window), context_(context), window_(window), showPolicy_(showPolicy), learningCurveAction_(learningCurve)
{
    curve_ = new LearningCurveWindow(window);
    connect(curve_, &LearningCurveWindow::closed, this, [this] { learningCurveAction_->setChecked(false); });
    legend_ = new ValueLegendView(context.world(), window);
    legend_->setObjectName("ValueLegend");
    legend_->setFont(context.board().board()->font());
    legend_->hide();
}

QRegion ViewCommands::ShowPolicyOver(const QRegion& damage)
{
    if (!policyShown_)
        return {};
    BoardView& board = context_.board();
    legend_->update();
    try {
        DrawPolicyOverRepaintedCells(context_.world(), board.canvas(), board.board()->Pixels(), damage);
    } catch (...) {
        // The overlay is only a view: whatever went wrong, the board stays.
    }
    return board.imageCanvas().TakeDamageRegion();
}

void ViewCommands::TrainingFinished(const LearningCurve& trained, const LearnerSettings& learner)
{
    // The curve follows every run, shown or not, so it is current when it
    // is; the policy on the board, while shown, shows what the run learned.
    LearningCurve curve = trained;
    const QString learnerText = QString::fromStdString(FormatLearnerSpec(learner));
    curve.learner = (learner.untilLearned ? tr("%1 (%2, until learned)") : tr("%1 (%2)"))
                        .arg(TranslatedCoreText(LearnerTitle(learner.kind)), learnerText)
                        .toStdString();
    curve_->SetCurve(curve);
    if (policyShown_) {
        CommandContext& c = context_;
        c.Guard([&] { ::DrawBoard(c.world(), c.canvas()); });
    }
}

void ViewCommands::CatTableChanged()
{
    if (policyShown_) {
        CommandContext& c = context_;
        c.Guard([&] { ::DrawBoard(c.world(), c.canvas()); });
    }
}

void ViewCommands::ShowPolicy()
{
    CommandContext& c = context_;
    c.Guard([&] {
        policyShown_ = showPolicy_->isChecked();
        legend_->setVisible(policyShown_);
        ::DrawBoard(c.world(), c.canvas());
    });
}

void ViewCommands::ShowLearningCurve()
{
    CommandContext& c = context_;
    c.Guard([&] {
        if (!learningCurveAction_->isChecked()) {
            // The item of a minimized curve brings it back: the user who
            // cannot see it asks to see it, not to close it.
            if (!curve_->isVisible() || !curve_->isMinimized()) {
                curve_->hide();
                return;
            }
            learningCurveAction_->setChecked(true);
        }
        if (!curvePlaced_) {
            curvePlaced_ = true;
            PlaceBeside(*window_, *curve_, *context_.board().scrollArea());
        }
        BringToFront(*curve_);
    });
}
