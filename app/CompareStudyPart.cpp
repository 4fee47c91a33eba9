// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CompareStudyPart.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The keys of a learner text that take a number, the ones a study sweeps,
// each with what it is.
struct NumberKey {
    // The word the sweep parser gets: stored untranslated as the item's data, then put before "="
    // by Read.
    const char* key;
    // Only marked for translation here; the constructor translates it with tr(), so the context
    // given in the table must stay the class's name.
    const char* meaning;
};
const NumberKey kNumberKeys[] = {
    {"alpha", QT_TRANSLATE_NOOP("CompareStudyPart", "alpha, the learning rate")},
    {"gamma", QT_TRANSLATE_NOOP("CompareStudyPart", "gamma, the discount")},
    {"epsilon", QT_TRANSLATE_NOOP("CompareStudyPart", "epsilon, the chance of a random action")},
    {"temperature", QT_TRANSLATE_NOOP("CompareStudyPart", "temperature, of softmax")},
    {"planning", QT_TRANSLATE_NOOP("CompareStudyPart", "planning, updates per real step")},
    {"n", QT_TRANSLATE_NOOP("CompareStudyPart", "n, the steps before bootstrapping")},
    {"lambda", QT_TRANSLATE_NOOP("CompareStudyPart", "lambda, the trace decay")},
    {"kappa", QT_TRANSLATE_NOOP("CompareStudyPart", "kappa, Dyna-Q+'s bonus")},
    {"c", QT_TRANSLATE_NOOP("CompareStudyPart", "c, the bonus of UCB")},
    {"alpha_w", QT_TRANSLATE_NOOP("CompareStudyPart", "alpha_w, the state values' rate")},
    {"episodes", QT_TRANSLATE_NOOP("CompareStudyPart", "episodes, of each run")},
    {"goal", QT_TRANSLATE_NOOP("CompareStudyPart", "goal, the reward for the mouse")},
    {"bump", QT_TRANSLATE_NOOP("CompareStudyPart", "bump, the reward for a wall")},
    {"step", QT_TRANSLATE_NOOP("CompareStudyPart", "step, the reward for any other step")},
};

constexpr int kMaxMeasuredEpisodes = 10'000'000;

} // namespace

CompareStudyPart::CompareStudyPart(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Compare"), this));
    study_ = new QComboBox(this);
    study_->setObjectName("CompareStudy");
    // Chosen casts the index to CompareStudy, so these items must stay in the order of its
    // enumerators: curves 0, sweep 1, cumulative reward 2.
    study_->addItem(tr("Learning curves (steps and reward per episode)"));
    study_->addItem(tr("Parameter sweep"));
    study_->addItem(tr("Cumulative reward"));
    top->addWidget(study_, 1);
    layout->addLayout(top);

    sweepRow_ = new QWidget(this);
    // Two rows, so that the window keeps the width its learners take.
    auto* rows = new QVBoxLayout(sweepRow_);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* sweep = new QHBoxLayout;
    rows->addLayout(sweep);
    sweep->addWidget(new QLabel(tr("Key"), sweepRow_));
    key_ = new QComboBox(sweepRow_);
    key_->setObjectName("SweepKey");
    // The list shows the translated meaning and carries the plain key as data, so what Read hands
    // the parser does not depend on the window's language.
    for (const NumberKey& key : kNumberKeys)
        key_->addItem(tr(key.meaning), QString(key.key));
    sweep->addWidget(key_);
    sweep->addWidget(new QLabel(tr("Values"), sweepRow_));
    values_ = new QLineEdit("0.1:1:0.1", sweepRow_);
    values_->setObjectName("SweepValues");
    values_->setToolTip(tr("FROM:TO:STEP, or the values one by one: V1,V2,..."));
    sweep->addWidget(values_, 1);
    auto* measured = new QHBoxLayout;
    rows->addLayout(measured);
    measured->addWidget(new QLabel(tr("Measure"), sweepRow_));
    measure_ = new QComboBox(sweepRow_);
    measure_->setObjectName("SweepMeasure");
    measure_->addItem(tr("Steps per episode"));
    measure_->addItem(tr("Reward per episode"));
    // Starts on reward, though a StudyChoice starts on steps; Read takes index 1 as reward and
    // anything else as steps.
    measure_->setCurrentIndex(1);
    measured->addWidget(measure_);
    episodes_ = new QComboBox(sweepRow_);
    episodes_->setObjectName("SweepEpisodes");
    // Read looks these up by index in its own array of parts, so both orders must agree; index 0
    // also means that N is not used.
    episodes_->addItem(tr("over all episodes"));
    episodes_->addItem(tr("over the first N (interim)"));
    episodes_->addItem(tr("over the last N (asymptotic)"));
    measured->addWidget(episodes_);
    count_ = new QSpinBox(sweepRow_);
    count_->setObjectName("SweepEpisodeCount");
    count_->setPrefix(tr("N = "));
    count_->setRange(1, kMaxMeasuredEpisodes);
    count_->setValue(100);
    measured->addWidget(count_);
    measured->addStretch(1);
    layout->addWidget(sweepRow_);

    stepsRow_ = new QWidget(this);
    auto* steps = new QHBoxLayout(stepsRow_);
    steps->setContentsMargins(0, 0, 0, 0);
    steps->addWidget(new QLabel(tr("Training steps of each run"), stepsRow_));
    steps_ = new QSpinBox(stepsRow_);
    steps_->setObjectName("CumulativeSteps");
    // A QSpinBox holds an int, so the study's limit is narrowed here and must stay within int's
    // range.
    steps_->setRange(1, int(kMaxStudySteps));
    steps_->setValue(3000);
    steps->addWidget(steps_);
    steps->addStretch(1);
    layout->addWidget(stepsRow_);

    // Connected after the items are added, so filling the list sends no changed(). The rows are
    // switched before the signal goes out, so a listener that measures or reads this part finds
    // them already right.
    connect(study_, &QComboBox::currentIndexChanged, this, [this] {
        ShowFields();
        emit changed();
    });
    // Another choice of episodes only switches the N box on or off; changed() tells of another
    // study alone.
    connect(episodes_, &QComboBox::currentIndexChanged, this, &CompareStudyPart::ShowFields);
    // Sets the state for the first items: both rows hidden and N disabled, since no index change
    // has reached ShowFields yet.
    ShowFields();
}

CompareStudy CompareStudyPart::Chosen() const { return CompareStudy(study_->currentIndex()); }

// Derives what is shown from the two lists alone and keeps no state, so it may be called at any
// time once the constructor has made the rows and the N box.
void CompareStudyPart::ShowFields()
{
    sweepRow_->setVisible(Chosen() == CompareStudy::Sweep);
    stepsRow_->setVisible(Chosen() == CompareStudy::CumulativeReward);
    count_->setEnabled(episodes_->currentIndex() != 0);
}

// Fills a choice step by step and returns early: studies other than a sweep never parse the values
// text, so a bad text left in the hidden row cannot stop them.
StudyChoice CompareStudyPart::Read() const
{
    StudyChoice choice;
    choice.study = Chosen();
    // Read for every study, even while its row is hidden; it has a meaning only for cumulative
    // reward.
    choice.steps = steps_->value();
    if (choice.study != CompareStudy::Sweep)
        return choice;
    // Joins key and values into the one text the parser takes: alpha with the field's first text
    // gives "alpha=0.1:1:0.1".
    const ParsedSweep parsed = ParseParameterSweep(key_->currentData().toString().toStdString() + "=" +
                                                   values_->text().trimmed().toStdString());
    // On a refusal the study stays Sweep while sweep, measure and window keep their defaults, so a
    // caller must look at error before using them.
    if (!parsed.sweep) {
        choice.error = parsed.error;
        return choice;
    }
    choice.sweep = *parsed.sweep;
    choice.measure = measure_->currentIndex() == 1 ? SweepMeasure::Reward : SweepMeasure::Steps;
    const SweepEpisodes::Part parts[] = {SweepEpisodes::Part::All, SweepEpisodes::Part::First,
                                         SweepEpisodes::Part::Last};
    // The clamp keeps the index inside the array, also for the -1 a combo box reports when nothing
    // is selected.
    choice.window.part = parts[std::clamp(episodes_->currentIndex(), 0, 2)];
    // N counts only for a part of the run: "over the last N" with 100 gives Last and 100, while
    // "over all episodes" gives All and 0, whatever the disabled box still shows.
    choice.window.count = episodes_->currentIndex() == 0 ? 0 : count_->value();
    return choice;
}
