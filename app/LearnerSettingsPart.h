// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learner the user chose and its settings, shared by every part of the
// window that trains (Q-Learn, live training, Compare learners). Each learner
// keeps its own settings, so choosing another learner and back loses
// nothing; "Until learned" belongs to the choice, not to a learner. All of it
// is remembered in the user's settings (QSettings, group "Learner") as the
// learner texts (NAME:KEY=VALUE,...) the tools' --learner reads, and taken
// back at the next start.

#include <QObject>

#include <array>
#include <optional>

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

    // A lesson file's learner, chosen while its world is open but not
    // remembered: an example opened once does not become what Q-Learn
    // trains with on every maze after it. A change the user makes while it
    // is shown is the user's own and is remembered, the lesson's learner
    // with it.
    void ShowLessonLearner(const LearnerSettings& settings);
    // The user's own choice again, when a maze without a learner replaces
    // the lesson's world; nothing when no lesson's learner is shown.
    void ShowOwnLearner();

    static constexpr std::array<LearnerKind, std::size(AllLearnerKinds)> Kinds = [] {
        std::array<LearnerKind, std::size(AllLearnerKinds)> kinds{};
        for (std::size_t i = 0; i < kinds.size(); ++i)
            kinds[i] = AllLearnerKinds[i];
        return kinds;
    }();

signals:
    // Any of the above changed the choice or a setting.
    void changed();

private:
    // Makes 'settings' the chosen learner's, "Until learned" as it is.
    void Put(const LearnerSettings& settings);
    // Remembers the choice as it stands; it is the user's from then on.
    void Store();

    struct Choice {
        LearnerKind kind;
        std::array<LearnerSettings, Kinds.size()> settings;
    };
    // The user's choice while a lesson file's learner is shown instead.
    std::optional<Choice> own_;

    LearnerKind kind_ = LearnerKind::QLearning;
    bool untilLearned_ = false;
    std::array<LearnerSettings, Kinds.size()> settings_;
};
