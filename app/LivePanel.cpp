// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LivePanel.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <optional>

#include "app/Translations.h"
#include "commands/LiveTraining.h"

namespace {

// Builds the controls of live training: a grid with the buttons, the speed slider and the status
// line, and next to it a box for the text of an update, hidden at first. The constructor names the
// widgets and lays them out but connects no signals. SpeedText turns a slider position into words
// by way of LiveStepsPerSecond. SetStacked turns the outer layout between side by side and one
// below the other, and KeepUpdateWide sets the box's least width from the font.
constexpr int kStartSpeed = 12; // 10 steps per second: each step can be followed

// Hands the widget back with its own type, so creating, naming and storing it fit in one
// expression.
template <class W>
W* Named(W* widget, const char* name)
{
    widget->setObjectName(name);
    return widget;
}

} // namespace

LivePanel::LivePanel(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row_ = row;
    row->setContentsMargins(4, 4, 4, 4);

    auto* controls = new QGridLayout;
    trainLive_ = Named(new QPushButton(tr("Train live")), "TrainLiveButton");
    trainLive_->setCheckable(true);
    pause_ = Named(new QPushButton(tr("Pause")), "LivePauseButton");
    pause_->setCheckable(true);
    step_ = Named(new QPushButton(tr("Step")), "LiveStepButton");
    stepEpisode_ = Named(new QPushButton(tr("Step episode")), "LiveStepEpisodeButton");
    controls->addWidget(trainLive_, 0, 0);
    controls->addWidget(pause_, 0, 1);
    controls->addWidget(step_, 0, 2);
    controls->addWidget(stepEpisode_, 0, 3);

    speed_ = Named(new QSlider(Qt::Horizontal), "LiveSpeedSlider");
    speed_->setRange(0, LiveFastest);
    speed_->setPageStep(12);
    speed_->setValue(kStartSpeed);
    speedText_ = Named(new QLabel(SpeedText(kStartSpeed)), "LiveSpeedText");
    speedText_->setTextFormat(Qt::PlainText);
    // Room for the words of the fastest position plus two spaces, so the column does not shrink
    // when a shorter text takes their place.
    speedText_->setMinimumWidth(speedText_->fontMetrics().horizontalAdvance(SpeedText(LiveFastest) + "  "));
    auto* speedLabel = new QLabel(tr("Speed"));
    speedLabel->setBuddy(speed_); // the slider's name for a screen reader
    controls->addWidget(speedLabel, 1, 0);
    controls->addWidget(speed_, 1, 1, 1, 2);
    controls->addWidget(speedText_, 1, 3);

    status_ = Named(new QLabel(TranslatedCoreText("Live training stopped")), "LiveStatus");
    status_->setTextFormat(Qt::PlainText);
    controls->addWidget(status_, 2, 0, 1, 4);
    // The empty row below the status line takes the spare height and keeps the rows above together
    // at the top.
    controls->setRowStretch(3, 1);
    row->addLayout(controls);

    updateBox_ = Named(new QGroupBox(tr("Update")), "UpdatePanel");
    auto* box = new QVBoxLayout(updateBox_);
    update_ = Named(new QLabel, "UpdateText");
    update_->setTextFormat(Qt::PlainText);
    update_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->addWidget(update_);
    // The box keeps its room while hidden, so the window does not jump.
    QSizePolicy keep = updateBox_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    updateBox_->setSizePolicy(keep);
    // Measures with the label's font and sets the width on the box, so both must exist by now.
    KeepUpdateWide();
    updateBox_->hide();
    row->addWidget(updateBox_, 1);
    row->addStretch();
}

QString LivePanel::SpeedText(int position)
{
    // A position without a rate has no limit on its speed.
    const std::optional<double> rate = LiveStepsPerSecond(position);
    if (!rate)
        return tr("as fast as it can");
    // The cast drops the fraction, so the singular serves rates from 1 up to, but not including,
    // 2.
    const auto steps = static_cast<qint64>(*rate);
    return steps == 1 ? tr("1 step/s") : tr("%1 steps/s").arg(steps);
}

void LivePanel::SetStacked(bool stacked)
{
    row_->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    // Below the buttons the box may be taller than its text: the text at its top.
    update_->setAlignment(stacked ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignLeft | Qt::AlignVCenter);
}

void LivePanel::KeepUpdateWide()
{
    // The sample line has signed numbers with six decimals; a text no wider than it leaves the
    // box's minimum width sufficient.
    updateBox_->setMinimumWidth(update_->fontMetrics().horizontalAdvance(
                                    "    = -0.123456 + 0.123456\xc2\xb7(-0.123456 \xe2\x88\x92 0.123456) = -0.123456") +
                                24);
}

void LivePanel::changeEvent(QEvent* event)
{
    // The minimum width is in pixels of the old font, so it has to be measured again.
    if (event->type() == QEvent::FontChange)
        KeepUpdateWide();
    QWidget::changeEvent(event);
}
