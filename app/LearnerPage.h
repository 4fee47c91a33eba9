// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Learner" page: which learner trains the cat and its settings, "Until
// learned" and "Defaults". It shows what LearnerSettingsPart holds and hands
// it every edit that reads as settings in their ranges; an edit that does
// not is shown on the page in words and kept as typed, and Q-Learn refuses
// it (ReadSettings). A later setting is one more row of the form (AddRow).

#include <QWidget>

#include "learn/LearnerSettings.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class LearnerSettingsPart;

class LearnerPage : public QWidget {
    Q_OBJECT

public:
    LearnerPage(LearnerSettingsPart& part, QWidget* parent = nullptr);

    // The settings as the page's fields stand, or the sentence that says
    // which field is wrong. Good settings are also handed to the part.
    ParsedLearner ReadSettings();

    QComboBox* learnerBox() const { return learner_; }
    QComboBox* explorationBox() const { return explore_; }
    QComboBox* startBox() const { return init_; }
    QLineEdit* alphaEdit() const { return alpha_; }
    QLineEdit* gammaEdit() const { return gamma_; }
    QLineEdit* epsilonEdit() const { return epsilon_; }
    QLineEdit* temperatureEdit() const { return temperature_; }
    QLineEdit* goalEdit() const { return goal_; }
    QLineEdit* bumpEdit() const { return bump_; }
    QLineEdit* stepEdit() const { return step_; }
    QLineEdit* episodesEdit() const { return episodes_; }
    QLineEdit* planningEdit() const { return planning_; }
    QLineEdit* limitEdit() const { return limit_; }
    QLineEdit* capEdit() const { return cap_; }
    QCheckBox* untilLearnedBox() const { return untilLearned_; }
    QPushButton* defaultsButton() const { return defaults_; }
    // The page's word on its fields: empty, or why they do not train.
    QLabel* problemLabel() const { return problem_; }

    // Adds a row of the caller's own below the settings.
    void AddRow(const QString& label, QWidget* field);

private:
    void ShowSettings();
    void FieldEdited();
    void LearnerChosen();
    QLineEdit* AddField(const QString& label, const char* name);

    LearnerSettingsPart& part_;
    QFormLayout* form_ = nullptr;
    QComboBox* learner_ = nullptr;
    QComboBox* explore_ = nullptr;
    QComboBox* init_ = nullptr;
    QLineEdit* alpha_ = nullptr;
    QLineEdit* gamma_ = nullptr;
    QLineEdit* epsilon_ = nullptr;
    QLineEdit* temperature_ = nullptr;
    QLineEdit* goal_ = nullptr;
    QLineEdit* bump_ = nullptr;
    QLineEdit* step_ = nullptr;
    QLineEdit* episodes_ = nullptr;
    QLineEdit* planning_ = nullptr;
    QLineEdit* limit_ = nullptr;
    QLineEdit* cap_ = nullptr;
    QLineEdit* steps_ = nullptr; // n
    QLineEdit* lambda_ = nullptr;
    QComboBox* trace_ = nullptr;
    QComboBox* visit_ = nullptr;
    QComboBox* episodeStart_ = nullptr;
    QLineEdit* kappa_ = nullptr;
    QLineEdit* ucbC_ = nullptr;      // explore=ucb
    QLineEdit* initValue_ = nullptr; // init=VALUE
    QLineEdit* alphaW_ = nullptr;    // policy gradient
    QComboBox* baseline_ = nullptr;  // REINFORCE
    QCheckBox* untilLearned_ = nullptr;
    QPushButton* defaults_ = nullptr;
    QLabel* problem_ = nullptr;
    bool showing_ = false;
};
