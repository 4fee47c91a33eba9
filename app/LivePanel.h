// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The live training panel, a dock below the board: "Train live", "Pause",
// "Step", "Step episode", the speed slider with its text, the status line
// (episode, its steps so far, the last step's choice), and the "Update"
// box explaining the last step, shown while a step is explained.

#include <QWidget>

class QBoxLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;

class LivePanel : public QWidget {
    Q_OBJECT

public:
    explicit LivePanel(QWidget* parent = nullptr);

    QPushButton* trainLiveButton() const { return trainLive_; }
    QPushButton* pauseButton() const { return pause_; }
    QPushButton* stepButton() const { return step_; }
    QPushButton* stepEpisodeButton() const { return stepEpisode_; }
    QSlider* speedSlider() const { return speed_; }
    QLabel* speedText() const { return speedText_; }
    QLabel* statusText() const { return status_; }
    QGroupBox* updateBox() const { return updateBox_; }
    QLabel* updateText() const { return update_; }
    // The Update box below the buttons instead of beside them, for a narrow
    // side panel (the presentation layout).
    // The speed the slider's 'position' sets, as the panel shows it.
    static QString SpeedText(int position);
    void SetStacked(bool stacked);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The Update box wide enough for its longest line in the panel's font.
    void KeepUpdateWide();

    QBoxLayout* row_ = nullptr;
    QPushButton* trainLive_ = nullptr;
    QPushButton* pause_ = nullptr;
    QPushButton* step_ = nullptr;
    QPushButton* stepEpisode_ = nullptr;
    QSlider* speed_ = nullptr;
    QLabel* speedText_ = nullptr;
    QLabel* status_ = nullptr;
    QGroupBox* updateBox_ = nullptr;
    QLabel* update_ = nullptr;
};
