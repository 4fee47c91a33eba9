// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What View/Compare learners compares: the learning curves (steps and
// reward per episode), a parameter study (each learner at each value of one
// of its number keys, measured over all, the first or the last episodes of
// each run) or the cumulative reward over a run of a fixed number of steps;
// the studies mazora-compare makes with --sweep and --metric cumulative-reward.

#include <QWidget>

#include <cstdint>
#include <string>

#include "learn/LearnerStudies.h"
#include "learn/ParameterSweep.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

enum class CompareStudy { Curves, Sweep, CumulativeReward };

struct StudyChoice {
    CompareStudy study = CompareStudy::Curves;
    ParameterSweep sweep;                       // a sweep's key and values
    SweepMeasure measure = SweepMeasure::Steps; // and what it measures
    SweepEpisodes window;                       // over which episodes of a run
    std::int64_t steps = 0;                     // cumulative reward: the steps of a run
    std::string error;                          // not empty: why the fields do not make a study
};

class CompareStudyPart : public QWidget {
    Q_OBJECT

public:
    explicit CompareStudyPart(QWidget* parent);

    QComboBox* studyChoice() const { return study_; }
    QComboBox* keyChoice() const { return key_; }
    QLineEdit* valuesField() const { return values_; }
    QComboBox* measureChoice() const { return measure_; }
    QComboBox* episodesChoice() const { return episodes_; }
    QSpinBox* episodesBox() const { return count_; }
    QSpinBox* stepsBox() const { return steps_; }

    CompareStudy Chosen() const;
    // The study the fields ask for; a values text that does not parse gives
    // the parser's reason.
    StudyChoice Read() const;

signals:
    void changed();

private:
    void ShowFields();

    QComboBox* study_ = nullptr;
    QWidget* sweepRow_ = nullptr;
    QWidget* stepsRow_ = nullptr;
    QComboBox* key_ = nullptr;
    QLineEdit* values_ = nullptr;
    QComboBox* measure_ = nullptr;
    QComboBox* episodes_ = nullptr;
    QSpinBox* count_ = nullptr;
    QSpinBox* steps_ = nullptr;
};
