// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LearnerPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "app/FieldReading.h"
#include "app/LearnerSettingsPart.h"
#include "app/Translations.h"
#include "model/Conversions.h"

namespace {

// A whole number of digits only; one beyond the 64-bit range reads as out of
// every range the settings have.
std::int64_t ReadWhole(const QLineEdit* edit, const char* what)
{
    const std::string text = edit->text().trimmed().toStdString();
    std::int64_t value = 0;
    // from_chars skips no blanks, takes no plus sign and stops at the first character that is not
    // a digit: for "12x" end points at the x, and the text is refused. A run of digits too long
    // for 64 bits still moves end past all of them, which is how overflow is told from a typing
    // error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.front() == '-' || end != text.data() + text.size()) {
        if (error != std::errc::result_out_of_range || end != text.data() + text.size())
            throw FieldError{
                QCoreApplication::translate("FieldReading", "%1 is not a whole number: enter the %2 as a whole number.")
                    .arg(QString::fromStdString(QuotedTyped(edit->text().toStdString())),
                         QCoreApplication::translate("FieldReading", what))
                    .toStdString()};
    }
    // On overflow from_chars leaves value at 0, which would pass for a real entry (a step limit of
    // 0 has its own meaning), so the largest number is returned instead.
    if (error == std::errc::result_out_of_range)
        return std::numeric_limits<std::int64_t>::max();
    return value;
}

// Whether a text of digits stands for a number of at least 'value'.
bool ReadsAsAtLeast(const std::string& digits, std::int64_t value)
{
    // Comparing as text works for numbers too long for any integer type. Against 2147483647,
    // "3000000000" has equally many digits and sorts after it, so it counts; "99" is shorter and
    // does not. Digits of equal length sort as their numbers do.
    const std::string v = std::to_string(value);
    return digits.size() > v.size() || (digits.size() == v.size() && digits >= v);
}

// Only the upper end is clamped, because ReadWhole never returns a negative number: 3000000000
// becomes 2147483647.
int ToInt(std::int64_t v) { return v > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(v); }

} // namespace

// Builds the rows in the order they appear, then connects the signals, and fills the fields last
// through ShowSettings. The settings themselves live in part_; the page only shows them and hands
// edits back.
LearnerPage::LearnerPage(LearnerSettingsPart& part, QWidget* parent) : QWidget(parent), part_(part)
{
    setObjectName("LearnerPage");
    auto* column = new QVBoxLayout(this);
    form_ = new QFormLayout;
    form_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    column->addLayout(form_);

    learner_ = new QComboBox(this);
    learner_->setObjectName("LearnerBox");
    // Each box keeps the enum value as its item's data. Reading and showing go through currentData
    // and findData, so the items' order carries no meaning there.
    for (const LearnerKind kind : LearnerSettingsPart::Kinds)
        learner_->addItem(TranslatedCoreText(LearnerTitle(kind)), int(kind));
    form_->addRow(tr("Learner"), learner_);

    alpha_ = AddField(tr("Learning rate"), "AlphaEdit");
    gamma_ = AddField(tr("Discount"), "GammaEdit");
    explore_ = new QComboBox(this);
    explore_->setObjectName("ExplorationBox");
    explore_->addItem(tr("Mixed"), int(Exploration::Mixed));
    // The tooltips, unlike the rest, are attached by position: 0, 2 and 4 must keep matching
    // Mixed, UCB and Untried first when an item is added or moved.
    explore_->setItemData(0, tr("Half greedy, half weighted by the row: the cat's own rules"), Qt::ToolTipRole);
    explore_->addItem(tr("Epsilon-greedy"), int(Exploration::Epsilon));
    explore_->addItem(tr("Upper confidence (UCB)"), int(Exploration::Ucb));
    explore_->setItemData(2,
                          tr("The largest Q plus c\u00b7\u221a(ln t / N(s, a)) over the run's counts, untried first"),
                          Qt::ToolTipRole);
    explore_->addItem(tr("Softmax"), int(Exploration::Softmax));
    explore_->addItem(tr("Untried first"), int(Exploration::Untried));
    explore_->setItemData(
        4, tr("The learned model's way to the nearest action not tried yet (Dyna-Q, prioritized sweeping)"),
        Qt::ToolTipRole);
    form_->addRow(tr("Exploration"), explore_);
    ucbC_ = AddField(tr("Confidence bonus (c)"), "UcbCEdit");
    epsilon_ = AddField(tr("Epsilon"), "EpsilonEdit");
    temperature_ = AddField(tr("Temperature"), "TemperatureEdit");
    goal_ = AddField(tr("Reward at the mouse"), "GoalEdit");
    bump_ = AddField(tr("Reward per bump"), "BumpEdit");
    step_ = AddField(tr("Reward per step"), "StepEdit");
    episodes_ = AddField(tr("Episodes per run"), "EpisodesEdit");
    planning_ = AddField(tr("Planning steps"), "PlanningEdit");
    limit_ = AddField(tr("Step limit"), "LimitEdit");
    limit_->setToolTip(tr("Steps after which an episode ends short of the mouse; 0: 10000 per cell of the board"));
    init_ = new QComboBox(this);
    init_->setObjectName("StartBox");
    init_->addItem(tr("The cat's table"), int(TableStart::Table));
    init_->addItem(tr("All weights 0"), int(TableStart::Zero));
    init_->addItem(tr("All weights at a value"), int(TableStart::Value));
    form_->addRow(tr("Start from"), init_);
    initValue_ = AddField(tr("Initial weight"), "InitValueEdit");
    steps_ = AddField(tr("Steps before bootstrapping (n)"), "NStepsEdit");
    lambda_ = AddField(tr("Trace decay (lambda)"), "LambdaEdit");
    trace_ = new QComboBox(this);
    trace_->setObjectName("TraceBox");
    trace_->addItem(tr("Accumulating"), int(TraceKind::Accumulating));
    trace_->addItem(tr("Replacing"), int(TraceKind::Replacing));
    trace_->addItem(tr("Dutch (true online)"), int(TraceKind::Dutch));
    form_->addRow(tr("Traces"), trace_);
    visit_ = new QComboBox(this);
    visit_->setObjectName("VisitBox");
    visit_->addItem(tr("First visit"), int(VisitKind::First));
    visit_->addItem(tr("Every visit"), int(VisitKind::Every));
    form_->addRow(tr("Returns of"), visit_);
    episodeStart_ = new QComboBox(this);
    episodeStart_->setObjectName("EpisodeStartBox");
    episodeStart_->addItem(tr("At the cat's cell"), int(EpisodeStart::Cat));
    episodeStart_->addItem(tr("Exploring starts"), int(EpisodeStart::Exploring));
    form_->addRow(tr("Episodes begin"), episodeStart_);
    kappa_ = AddField(tr("Exploration bonus (kappa)"), "KappaEdit");
    alphaW_ = AddField(tr("State values' rate (alpha_w)"), "AlphaWEdit");
    baseline_ = new QComboBox(this);
    baseline_->setObjectName("BaselineBox");
    baseline_->addItem(tr("The learned state value"), true);
    baseline_->addItem(tr("None"), false);
    form_->addRow(tr("Baseline"), baseline_);
    untilLearned_ = new QCheckBox(tr("Until learned"), this);
    untilLearned_->setObjectName("UntilLearnedBox");
    form_->addRow(untilLearned_);
    cap_ = AddField(tr("Cap on episodes"), "CapEdit");

    defaults_ = new QPushButton(tr("Defaults"), this);
    defaults_->setObjectName("DefaultsButton");
    column->addWidget(defaults_, 0, Qt::AlignLeft);
    problem_ = new QLabel(this);
    problem_->setObjectName("LearnerProblem");
    problem_->setWordWrap(true);
    // The sentence can quote what the user typed; as plain text, a typed "<b>" is shown as it is
    // and not taken for markup.
    problem_->setTextFormat(Qt::PlainText);
    problem_->setStyleSheet("color: #b00020");
    column->addWidget(problem_);
    column->addStretch(1);

    // activated is emitted when the user picks an item, not when setCurrentIndex is called, so
    // ShowSettings can fill these boxes without setting off an edit.
    connect(learner_, &QComboBox::activated, this, &LearnerPage::LearnerChosen);
    connect(explore_, &QComboBox::activated, this, &LearnerPage::FieldEdited);
    connect(init_, &QComboBox::activated, this, &LearnerPage::FieldEdited);
    connect(trace_, &QComboBox::activated, this, &LearnerPage::FieldEdited);
    connect(visit_, &QComboBox::activated, this, &LearnerPage::FieldEdited);
    connect(episodeStart_, &QComboBox::activated, this, &LearnerPage::FieldEdited);
    connect(baseline_, &QComboBox::activated, this, &LearnerPage::FieldEdited);
    // toggled also fires when setChecked changes the box from code, hence the test of showing_.
    // The choice goes straight to the part, without reading the other fields.
    connect(untilLearned_, &QCheckBox::toggled, this, [this](bool on) {
        if (!showing_)
            part_.SetUntilLearned(on);
    });
    connect(defaults_, &QPushButton::clicked, this, [this] { part_.RestoreDefaults(); });
    // Whatever changes the part, be it this page, the Defaults button or other code, comes back
    // through this signal, so the fields are refilled in one place.
    connect(&part_, &LearnerSettingsPart::changed, this, &LearnerPage::ShowSettings);
    ShowSettings();
}

QLineEdit* LearnerPage::AddField(const QString& label, const char* name)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    // Room for any value in range ("10000000000", "-0.000001") and no more,
    // so the page takes little from the board.
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance("-0.0000001") + 16);
    // A number needs no more; the red sentence that quotes a wrong text then
    // stays within the page.
    edit->setMaxLength(MaxNumberFieldLength);
    form_->addRow(label, edit);
    // editingFinished comes on Return or when the field loses focus, so a half-typed number is not
    // judged at each key. It can also come when nothing was changed, which ReadSettings allows
    // for.
    connect(edit, &QLineEdit::editingFinished, this, &LearnerPage::FieldEdited);
    return edit;
}

// The row goes below those already in the form, so one added after construction stands under the
// cap on episodes.
void LearnerPage::AddRow(const QString& label, QWidget* field) { form_->addRow(label, field); }

void LearnerPage::ShowSettings()
{
    // While this is set, signals from the widgets being filled are not taken as edits. Without it,
    // setChecked below would write back to the part in the middle of the refresh.
    showing_ = true;
    const LearnerSettings s = part_.Current();
    learner_->setCurrentIndex(learner_->findData(int(s.kind)));
    alpha_->setText(NumberText(s.alpha));
    gamma_->setText(NumberText(s.gamma));
    explore_->setCurrentIndex(explore_->findData(int(s.explore)));
    epsilon_->setText(NumberText(s.epsilon));
    temperature_->setText(NumberText(s.temperature));
    goal_->setText(NumberText(s.goal));
    bump_->setText(NumberText(s.bump));
    step_->setText(NumberText(s.step));
    episodes_->setText(QString::number(s.episodes));
    planning_->setText(QString::number(s.planning));
    limit_->setText(QString::number(s.stepLimit));
    init_->setCurrentIndex(init_->findData(int(s.init)));
    steps_->setText(QString::number(s.n));
    lambda_->setText(NumberText(s.lambda));
    trace_->setCurrentIndex(trace_->findData(int(s.trace)));
    visit_->setCurrentIndex(visit_->findData(int(s.visit)));
    episodeStart_->setCurrentIndex(episodeStart_->findData(int(s.start)));
    kappa_->setText(NumberText(s.kappa));
    ucbC_->setText(NumberText(s.ucbC));
    alphaW_->setText(NumberText(s.alphaW));
    // The baseline items hold a bool as data, so the setting itself is the key looked up.
    baseline_->setCurrentIndex(baseline_->findData(s.baseline));
    initValue_->setText(NumberText(s.initValue));
    untilLearned_->setChecked(s.untilLearned);
    cap_->setText(QString::number(s.cap));
    // Only the settings the learner and its exploration use can be edited.
    const bool plans = KeepsAModel(s.kind);
    // A learner's own keys show only with it, so the page stays short.
    form_->setRowVisible(steps_, UsesSteps(s.kind));
    // Hiding a row takes its label along but leaves the field's text in place; ReadSettings reads
    // hidden fields as well, so each is filled above whether it shows or not.
    form_->setRowVisible(lambda_, UsesTraces(s.kind));
    form_->setRowVisible(trace_, s.kind == LearnerKind::SarsaLambda);
    form_->setRowVisible(visit_, s.kind == LearnerKind::MonteCarlo);
    form_->setRowVisible(episodeStart_, s.kind == LearnerKind::MonteCarlo);
    form_->setRowVisible(kappa_, s.kind == LearnerKind::DynaQPlus);
    // The bonus matters only while UCB is the rule in use, and a learner for which PlansTheMaze
    // holds does not explore at all.
    form_->setRowVisible(ucbC_, s.explore == Exploration::Ucb && !PlansTheMaze(s.kind));
    form_->setRowVisible(initValue_, s.init == TableStart::Value);
    form_->setRowVisible(alphaW_, FollowsPreferences(s.kind));
    form_->setRowVisible(baseline_, s.kind == LearnerKind::Reinforce);
    // Monte Carlo averages its returns: no learning rate.
    alpha_->setEnabled(!PlansTheMaze(s.kind) && s.kind != LearnerKind::MonteCarlo);
    const bool explores = !PlansTheMaze(s.kind);
    // The policy gradient learners explore by their own softmax policy.
    const bool choosesExploration = explores && !FollowsPreferences(s.kind);
    planning_->setEnabled(plans);
    explore_->setEnabled(choosesExploration);
    // Only a learner that keeps a model of the maze can walk by it.
    if (auto* items = qobject_cast<QStandardItemModel*>(explore_->model()))
        items->item(explore_->findData(int(Exploration::Untried)))->setEnabled(KeepsAModel(s.kind));
    // Each parameter can be edited only under the rule that uses it: with Softmax chosen, the
    // temperature is open and epsilon is greyed.
    epsilon_->setEnabled(choosesExploration && s.explore == Exploration::Epsilon);
    temperature_->setEnabled(choosesExploration && s.explore == Exploration::Softmax);
    cap_->setEnabled(s.untilLearned);
    episodes_->setEnabled(explores);
    // The fields now show the part's own settings, so a complaint about an earlier entry no longer
    // applies.
    problem_->clear();
    showing_ = false;
}

// Reads all fields into a local copy, checks them together, and passes them to the part only if
// everything holds. On failure the part keeps its old settings, the wrong text stays in its field,
// and the reason is shown and returned.
ParsedLearner LearnerPage::ReadSettings()
{
    ParsedLearner out;
    // Starting from the current settings keeps what is not read below, above all the kind of
    // learner.
    LearnerSettings s = part_.Current();
    try {
        // The first field that cannot be read throws and ends the reading, so one problem is
        // reported at a time. QT_TRANSLATE_NOOP only marks the name for translation; ReadWhole,
        // for one, translates it when it builds its sentence.
        s.alpha = ReadReal(alpha_, QT_TRANSLATE_NOOP("FieldReading", "learning rate"));
        s.gamma = ReadReal(gamma_, QT_TRANSLATE_NOOP("FieldReading", "discount"));
        s.explore = Exploration(explore_->currentData().toInt());
        s.epsilon = ReadReal(epsilon_, QT_TRANSLATE_NOOP("FieldReading", "epsilon"));
        s.temperature = ReadReal(temperature_, QT_TRANSLATE_NOOP("FieldReading", "temperature"));
        s.goal = ReadReal(goal_, QT_TRANSLATE_NOOP("FieldReading", "reward at the mouse"));
        s.bump = ReadReal(bump_, QT_TRANSLATE_NOOP("FieldReading", "reward per bump"));
        s.step = ReadReal(step_, QT_TRANSLATE_NOOP("FieldReading", "reward per step"));
        s.episodes = ToInt(ReadWhole(episodes_, QT_TRANSLATE_NOOP("FieldReading", "episodes per run")));
        s.planning = ToInt(ReadWhole(planning_, QT_TRANSLATE_NOOP("FieldReading", "planning steps")));
        // The step limit is kept in 64 bits and so goes without ToInt, unlike the other whole
        // numbers. That is why two different largest values are looked for below.
        s.stepLimit = ReadWhole(limit_, QT_TRANSLATE_NOOP("FieldReading", "step limit"));
        s.init = TableStart(init_->currentData().toInt());
        s.n = ToInt(ReadWhole(steps_, QT_TRANSLATE_NOOP("FieldReading", "steps before bootstrapping")));
        s.lambda = ReadReal(lambda_, QT_TRANSLATE_NOOP("FieldReading", "trace decay"));
        s.trace = TraceKind(trace_->currentData().toInt());
        s.visit = VisitKind(visit_->currentData().toInt());
        s.start = EpisodeStart(episodeStart_->currentData().toInt());
        s.kappa = ReadReal(kappa_, QT_TRANSLATE_NOOP("FieldReading", "exploration bonus"));
        s.ucbC = ReadReal(ucbC_, QT_TRANSLATE_NOOP("FieldReading", "confidence bonus"));
        s.initValue = ReadReal(initValue_, QT_TRANSLATE_NOOP("FieldReading", "initial weight"));
        s.alphaW = ReadReal(alphaW_, QT_TRANSLATE_NOOP("FieldReading", "state values' rate"));
        s.baseline = baseline_->currentData().toBool();
        s.untilLearned = untilLearned_->isChecked();
        s.cap = ToInt(ReadWhole(cap_, QT_TRANSLATE_NOOP("FieldReading", "cap on episodes")));
    } catch (const FieldError& e) {
        // Here errorText stays empty, which later tells this ready-made sentence from one that
        // still has to be translated.
        out.error = e.text;
    }
    // The ranges are checked only when every field was read; after a throw, s would mix new values
    // with old ones.
    if (out.error.empty())
        if (std::optional<ComposedText> wrong = CheckSettingsText(s)) {
            // A number too large for its setting was read as the largest
            // one there is; the sentence names it as typed.
            const ComposedText::Part part = wrong->Parts().front();
            // The sentence can be reworded only if it has a single part whose one argument is an
            // untranslated text. The part is a copy, so it stays whole when wrong is replaced in
            // the loop.
            const bool oneNumber =
                wrong->Parts().size() == 1 && part.arguments.size() == 1 && !part.arguments[0].translated;
            // These are the fields read by ReadWhole, the ones where a clamped number can stand in
            // for the typed one.
            for (const QLineEdit* edit : {episodes_, planning_, limit_, cap_, steps_}) {
                const std::string typed = edit->text().trimmed().toStdString();
                // Typing 3000000000 for the episodes gives 2147483647 after ToInt. If the sentence
                // quotes that number, the typed text differs from it and is at least as large, so
                // the same pattern is filled with 3000000000. The 64-bit maximum does the same for
                // the step limit.
                for (const std::int64_t read :
                     {std::int64_t(std::numeric_limits<int>::max()), std::numeric_limits<std::int64_t>::max()})
                    if (oneNumber && part.arguments[0].text == std::to_string(read) && typed != std::to_string(read) &&
                        ReadsAsAtLeast(typed, read))
                        wrong = ComposedText(part.pattern.c_str(), {Verbatim(typed)});
            }
            // The result carries the English sentence and the parts to translate; the label below
            // prefers the latter.
            out.error = wrong->English();
            out.errorText = *wrong;
        }
    if (!out.error.empty()) {
        problem_->setText(out.errorText.Empty() ? QString::fromStdString(out.error)
                                                : TranslatedComposedText(out.errorText));
        // The settings in the result are left unset here, so callers must look at error first.
        return out;
    }
    out.settings = s;
    // Leaving a field untouched also ends up here, so the part is set only when something differs.
    // With nothing to set, no refresh by ShowSettings is to be expected, and an old complaint is
    // cleared directly.
    if (FormatLearnerSpec(s) != FormatLearnerSpec(part_.Current()) || s.kind != part_.Kind())
        part_.SetSettings(s);
    else
        problem_->clear();
    return out;
}

void LearnerPage::FieldEdited()
{
    // The returned result can be dropped, since ReadSettings itself shows the problem or updates
    // the part.
    if (!showing_)
        ReadSettings();
}

// This box does not go through ReadSettings, which takes the kind from the part and never looks at
// the box.
void LearnerPage::LearnerChosen()
{
    // Another learner shows its own remembered settings; a field typed wrong
    // for the one before is dropped with it.
    part_.Choose(LearnerKind(learner_->currentData().toInt()));
}
