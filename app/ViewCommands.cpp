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
#include "commands/GameLiveTraining.h"
#include "drawing/BoardDrawing.h"
#include "learn/TableGrid.h"
#include "model/ActionRules.h"
#include "model/World.h"

// Drives the policy map, its legend and the learning curve window from their menu items. A menu
// choice ends in ShowMap, which sets policyShown_ and redraws the board; ShowPolicyOver then
// paints the map over the cells a repaint has damaged, while DrawShownBoard draws board and map
// whole onto a given canvas. In a game world the map belongs to one side and depends on where the
// other robot stands, so map, legend and cell tip all choose the side through GameSideShown. A
// live training, while active, takes precedence over the world's own robots.
ViewCommands::ViewCommands(CommandContext& context, QWidget* window, QAction* showPolicy, QAction* learningCurve)
    : QObject(window), context_(context), window_(window), showPolicy_(showPolicy), learningCurveAction_(learningCurve)
{
    curve_ = new LearningCurveWindow(window);
    connect(curve_, &LearningCurveWindow::closed, this, [this] { learningCurveAction_->setChecked(false); });
    legend_ = new ValueLegendView(context.world(), window);
    legend_->setObjectName("ValueLegend");
    legend_->setFont(context.board().board()->font());
    // The legend calls these back whenever it paints, so it follows the side shown and the tables
    // without being told of a change.
    legend_->SetRange([this] { return LegendRange(); });
    legend_->SetTitle([this] { return LegendTitle(); });
    legend_->hide();
}

void ViewCommands::SetMousePolicyAction(QAction* showMousePolicy) { showMousePolicy_ = showMousePolicy; }

void ViewCommands::SetLiveGame(std::function<const GameLiveTraining*()> live) { liveGame_ = std::move(live); }

// Null both when no source was set and when the training is not active, so callers need only one
// test.
const GameLiveTraining* ViewCommands::LiveGame() const
{
    const GameLiveTraining* live = liveGame_ ? liveGame_() : nullptr;
    return live && live->Active() ? live : nullptr;
}

std::optional<WeightRange> ViewCommands::LegendRange() const
{
    const World& world = context_.world();
    if (!world.Lesson.game)
        return BestWeightRange(world);
    const std::optional<GameBoard> game = GameNumberingOf(world);
    // No numbering means no range, which the legend is handed as nullopt.
    if (!game)
        return std::nullopt;
    const GameSide side = GameSideShown();
    if (const GameLiveTraining* live = LiveGame()) {
        // The cat's weights depend on the mouse's cell and the mouse's on the cat's, so the other
        // side's live position is the one looked up. If it has none, the world's own position
        // below serves.
        const auto other = side == GameSide::Cat ? live->MouseCell() : live->CatCell();
        if (other)
            return GameWeightRange(world, *game, GameMapViewAt(*game, side, other->x, other->y));
    }
    return GameWeightRange(world, *game, GameMapViewOf(world, *game, side));
}

QString ViewCommands::GameCellTip(int x, int y) const
{
    const World& world = context_.world();
    if (!world.Lesson.game)
        return {};
    const std::optional<GameBoard> game = GameNumberingOf(world);
    // The row below is read through a raw pointer into the table, so this check has to come first.
    if (!game || !GameTablesFit(world, *game))
        return {};
    const GameSide side = GameSideShown();
    GameMapView view = GameMapViewOf(world, *game, side);
    if (const GameLiveTraining* live = LiveGame())
        if (const auto other = side == GameSide::Cat ? live->MouseCell() : live->CatCell())
            view = GameMapViewAt(*game, side, other->x, other->y);
    const std::int32_t cell = game->CellAt(x, y);
    // No tip for a cell without a number, while the other robot has none, or for the cell the
    // other robot stands on.
    if (cell < 0 || view.other < 0 || cell == view.other)
        return {};
    const std::size_t n = std::size_t(game->Cells());
    const bool cat = side == GameSide::Cat;
    // Both tables are indexed by the cat's cell first, then the mouse's. With 10 cells, the cat on
    // 3 and the mouse on 7, either side gets 3 * 10 + 7 = 37, and its row starts at 37 *
    // ActionCount.
    const std::size_t joint =
        cat ? std::size_t(cell) * n + std::size_t(view.other) : std::size_t(view.other) * n + std::size_t(cell);
    const std::vector<double>& table = cat ? world.Game.cat : world.Game.mouse;
    const double* row = table.data() + joint * ActionCount;
    // The order is that of the action numbers: the same index picks the weight in the row and the
    // name here.
    static const char* const actions[ActionCount] = {QT_TR_NOOP("Down"), QT_TR_NOOP("Left"), QT_TR_NOOP("Up"),
                                                     QT_TR_NOOP("Right"), QT_TR_NOOP("Stop")};
    QStringList lines;
    lines << (cat ? tr("Cell (%1, %2), the cat's weights with the mouse on (%3, %4)")
                  : tr("Cell (%1, %2), the mouse's weights with the cat on (%3, %4)"))
                 .arg(x)
                 .arg(y)
                 .arg(game->X(view.other))
                 .arg(game->Y(view.other));
    // Six significant digits, with the grid's decimal separator: 0.123456789 is shown as 0.123457
    // with that separator in place of the point.
    for (int a = 0; a < ActionCount; ++a)
        lines << QString("%1 %2").arg(
            tr(actions[a]),
            QString::number(row[a], 'g', 6).replace('.', QString(QChar::fromLatin1(kGridDecimalSeparator))));
    lines << tr("Greedy choice: %1").arg(tr(actions[GreedyAction(row)]));
    return lines.join('\n');
}

QString ViewCommands::LegendTitle() const
{
    // An empty title lets the legend choose its own from the world.
    if (!context_.world().Lesson.game)
        return {};
    return GameSideShown() == GameSide::Mouse ? tr("Mouse's best weight") : tr("Cat's best weight");
}

GameSide ViewCommands::GameSideShown() const
{
    // The cat is the default, also when no mouse action was set or neither map is shown.
    return showMousePolicy_ && showMousePolicy_->isChecked() ? GameSide::Mouse : GameSide::Cat;
}

void ViewCommands::DrawShownMap(const World& world, Canvas& canvas) const
{
    if (!world.Lesson.game) {
        DrawPolicyOverlay(world, canvas);
        return;
    }
    if (const std::optional<GameBoard> game = GameNumberingOf(world))
        DrawGameValueMap(BoardLook(world), canvas, *game, GameMapViewOf(world, *game, GameSideShown()));
}

void ViewCommands::DrawShownBoard(const World& world, Canvas& canvas) const
{
    // The live training is handed the flag and draws in place of both steps below.
    if (const GameLiveTraining* live = LiveGame()) {
        live->DrawOver(world, canvas, policyShown_);
        return;
    }
    ::DrawBoard(world, canvas);
    if (policyShown_)
        DrawShownMap(world, canvas);
}

QRegion ViewCommands::ShowGameMapOver(const QRegion& damage)
{
    const World& world = context_.world();
    BoardView& board = context_.board();
    const std::optional<GameBoard> game = GameNumberingOf(world);
    if (!game || !GameTablesFit(world, *game))
        return {};
    // Forgetting the remembered cell makes the next repaint without a live training draw the whole
    // map again.
    if (LiveGame()) {
        // The live frame has painted the map with the robots where it has them.
        gameMapOther_ = -2;
        return {};
    }
    const GameMapView view = GameMapViewOf(world, *game, GameSideShown());
    Canvas& canvas = board.canvas();
    // The map is drawn with the board's own canvas, so its pen and brush are put back afterwards.
    const Canvas::Tool pen = canvas.Pen, brush = canvas.Brush;
    const BoardLook look(world);
    // A move of the other robot changes the weights behind the whole map, not just those of the
    // damaged cells, so all of it is redrawn; otherwise the repainted cells are enough.
    if (view.other != gameMapOther_) {
        gameMapOther_ = view.other;
        DrawGameValueMap(look, canvas, *game, view);
    } else {
        // The range is taken over the whole view and not the damage, so a cell repainted alone
        // gets a shade that matches its neighbours.
        const std::optional<WeightRange> range = GameWeightRange(world, *game, view);
        DrawPolicyOverRepaintedCells(world, canvas, board.board()->Pixels(), damage, [&](int x, int y, bool windy) {
            DrawGameValueCell(look, canvas, *game, view, x, y, range);
            if (windy) {
                // The background of the wind marks comes from row 1 of the column, whatever y is:
                // the map's shade if that cell has one, else the board's colour.
                TColor under = ShownColor(look, x, 1);
                if (const auto mark = GameCellMark(look, *game, view, x, 1, range))
                    under = mark->shade;
                PaintWindMarks(world, canvas, x, under);
            }
        });
    }
    canvas.Pen = pen;
    canvas.Brush = brush;
    return board.imageCanvas().TakeDamageRegion();
}

QRegion ViewCommands::ShowPolicyOver(const QRegion& damage)
{
    if (!policyShown_)
        return {};
    if (context_.world().Lesson.game) {
        // The legend reads its range only when it paints, so it is asked to repaint along with the
        // map.
        legend_->update();
        try {
            return ShowGameMapOver(damage);
        } catch (...) {
            return {};
        }
    }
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
    if (curve.Game()) {
        // A game's run names its own learner.
        curve_->SetCurve(curve);
        if (policyShown_) {
            CommandContext& c = context_;
            c.Guard([&] { ::DrawBoard(c.world(), c.canvas()); });
        }
        return;
    }
    const QString learnerText = QString::fromStdString(FormatLearnerSpec(learner));
    // The learner's name is put into the copy in the user's language, followed by its settings in
    // brackets; the caller's curve stays as it was.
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
    // Checking one map unchecks the other, so ShowMap finds at most one checked. Unchecking leaves
    // the other alone, which turns the map off.
    if (showPolicy_->isChecked() && showMousePolicy_)
        showMousePolicy_->setChecked(false);
    ShowMap();
}

void ViewCommands::ShowMousePolicy()
{
    // Needs SetMousePolicyAction to have been called with an action first.
    if (showMousePolicy_->isChecked())
        showPolicy_->setChecked(false);
    ShowMap();
}

void ViewCommands::ShowMap()
{
    CommandContext& c = context_;
    c.Guard([&] {
        policyShown_ = showPolicy_->isChecked() || (showMousePolicy_ && showMousePolicy_->isChecked());
        // After a change of side, or after the map was off, an equal cell number would not mean
        // that the board still shows this map, so the next repaint must draw all of it.
        gameMapOther_ = -2;
        legend_->setVisible(policyShown_);
        // Another title may take another width.
        legend_->updateGeometry();
        ::DrawBoard(c.world(), c.canvas());
    });
}

void ViewCommands::ShowLearningCurve()
{
    CommandContext& c = context_;
    c.Guard([&] {
        // The item's check mark has already changed when this runs, so unchecked means that the
        // user clicked it while it was checked.
        if (!learningCurveAction_->isChecked()) {
            // The item of a minimized curve brings it back: the user who
            // cannot see it asks to see it, not to close it.
            if (!curve_->isVisible() || !curve_->isMinimized()) {
                curve_->hide();
                return;
            }
            // The click took the check mark away, and the curve is about to be shown again.
            learningCurveAction_->setChecked(true);
        }
        // Placed only the first time, so a position the user gives the window later is kept.
        if (!curvePlaced_) {
            curvePlaced_ = true;
            PlaceBeside(*window_, *curve_, *context_.board().scrollArea());
        }
        BringToFront(*curve_);
    });
}
