// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LearnerSettingsPart.h"

#include <QSettings>
#include <QString>

#include <algorithm>

namespace {

// Keeps one settings record per learner in an array that runs parallel to Kinds, next to the
// chosen kind and a single until-learned flag, and mirrors them in QSettings. The constructor
// starts from defaults and lays the stored texts that parse over them. The user's edits change
// these fields, then call Store, then emit changed(). A lesson's learner goes into the same fields
// without being stored, while own_ holds the user's choice until ShowOwnLearner puts it back or
// Store drops it.
std::size_t IndexOf(LearnerKind kind)
{
    for (std::size_t i = 0; i < LearnerSettingsPart::Kinds.size(); ++i)
        if (LearnerSettingsPart::Kinds[i] == kind)
            return i;
    return 0;
}

QString KeyOf(LearnerKind kind) { return QString("Learner/") + LearnerName(kind); }

} // namespace

LearnerSettingsPart::LearnerSettingsPart(QObject* parent) : QObject(parent)
{
    const QSettings stored;
    for (std::size_t i = 0; i < Kinds.size(); ++i) {
        settings_[i] = DefaultSettings(Kinds[i]);
        const QString text = stored.value(KeyOf(Kinds[i])).toString();
        if (text.isEmpty())
            continue;
        // A learner text written for another learner, or one that no longer reads
        // (edited by hand), leaves the defaults.
        const ParsedLearner parsed = ParseLearnerSpec(text.toStdString());
        if (parsed.settings && parsed.settings->kind == Kinds[i])
            settings_[i] = *parsed.settings;
    }
    // If the stored name does not parse, kind_ keeps its initial value, QLearning.
    const ParsedLearner chosen = ParseLearnerSpec(stored.value("Learner/chosen").toString().toStdString());
    if (chosen.settings)
        kind_ = chosen.settings->kind;
    untilLearned_ = stored.value("Learner/untilLearned", false).toBool();
}

LearnerSettings LearnerSettingsPart::Current() const { return SettingsOf(kind_); }

LearnerSettings LearnerSettingsPart::SettingsOf(LearnerKind kind) const
{
    LearnerSettings s = settings_[IndexOf(kind)];
    s.untilLearned = untilLearned_;
    return s;
}

void LearnerSettingsPart::SetSettings(const LearnerSettings& settings)
{
    Put(settings);
    Store();
    emit changed();
}

void LearnerSettingsPart::Put(const LearnerSettings& settings)
{
    LearnerSettings s = settings;
    // The flag lives once in untilLearned_, and SettingsOf adds it on the way out, so the record
    // kept here goes without it.
    s.untilLearned = false;
    kind_ = s.kind;
    settings_[IndexOf(s.kind)] = s;
}

void LearnerSettingsPart::Choose(LearnerKind kind)
{
    kind_ = kind;
    Store();
    emit changed();
}

void LearnerSettingsPart::SetUntilLearned(bool on)
{
    untilLearned_ = on;
    Store();
    emit changed();
}

void LearnerSettingsPart::RestoreDefaults()
{
    settings_[IndexOf(kind_)] = DefaultSettings(kind_);
    Store();
    emit changed();
}

void LearnerSettingsPart::ShowLessonLearner(const LearnerSettings& settings)
{
    // The page lists the learners of control; a lesson's prediction learner
    // (td, mc-prediction) is the tools', and the page keeps the user's own.
    if (std::find(Kinds.begin(), Kinds.end(), settings.kind) == Kinds.end()) {
        ShowOwnLearner();
        return;
    }
    // When one lesson follows another, the fields already hold the first lesson's learner. Filling
    // own_ just once keeps that from being taken for the user's choice.
    if (!own_)
        own_ = Choice{kind_, settings_};
    Put(settings);
    emit changed();
}

void LearnerSettingsPart::ShowOwnLearner()
{
    if (!own_)
        return;
    kind_ = own_->kind;
    settings_ = own_->settings;
    own_.reset();
    emit changed();
}

void LearnerSettingsPart::Store()
{
    // What stands in the fields now is the user's. With own_ empty, a later ShowOwnLearner does
    // nothing and cannot roll back the change being stored.
    own_.reset();
    QSettings stored;
    for (std::size_t i = 0; i < Kinds.size(); ++i)
        stored.setValue(KeyOf(Kinds[i]), QString::fromStdString(FormatLearnerSpec(settings_[i])));
    stored.setValue("Learner/chosen", QString(LearnerName(kind_)));
    stored.setValue("Learner/untilLearned", untilLearned_);
}
