#pragma once
// The learner the user chose and its settings, shared by every part of the
// window that trains (Q-Learn, live training, Compare learners). Each learner
// keeps its own settings, so choosing another learner and back loses
// nothing; "Until learned" belongs to the choice, not to a learner. All of it
// is remembered in the user's settings (QSettings, group "Learner") as the
// SPEC texts the tools read, and taken back at the next start.

#include <QObject>

#include <array>

#include "learn/LearnerSettings.h"

class LearnerSettingsPart : public QObject {
    Q_OBJECT

public:
    // Reads what the user's settings remember; what they do not hold, or
    // hold in a form that does not read back, is the learner's defaults.
    explicit LearnerSettingsPart(QObject* parent = nullptr);

    // The chosen learner with its settings and "Until learned": what
    // Q-Learn trains with.
    LearnerSettings Current() const;
    LearnerKind Kind() const { return kind_; }
    // The remembered settings of any learner, "Until learned" as chosen.
    LearnerSettings SettingsOf(LearnerKind kind) const;
    bool UntilLearned() const { return untilLearned_; }

    // Each of these stores the change in the user's settings at once.
    // 'settings' must pass CheckSettings; its kind names the learner whose
    // settings they become (and which is then chosen).
    void SetSettings(const LearnerSettings& settings);
    void Choose(LearnerKind kind);
    void SetUntilLearned(bool on);
    // The chosen learner's settings back to its defaults.
    void RestoreDefaults();

    static constexpr std::array<LearnerKind, 7> Kinds{LearnerKind::QLearning, LearnerKind::Sarsa,
                                                      LearnerKind::ExpectedSarsa, LearnerKind::DoubleQ,
                                                      LearnerKind::DynaQ, LearnerKind::Sweep, LearnerKind::Plan};

signals:
    // Any of the above changed the choice or a setting.
    void changed();

private:
    void Store() const;

    LearnerKind kind_ = LearnerKind::QLearning;
    bool untilLearned_ = false;
    std::array<LearnerSettings, Kinds.size()> settings_;
};
