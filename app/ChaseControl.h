#pragma once
// The chase part of the window: Simulate/Start, Simulate/Stop and the tick
// of the chase's timer, which reads the robots' options from the options
// panel and keeps the cat in view.

#include <QObject>

#include <memory>

class QTimer;

class ChaseTimer;
class CommandContext;
class OptionsPanel;

class ChaseControl : public QObject {
    Q_OBJECT

public:
    ChaseControl(CommandContext& context, OptionsPanel& options, QObject* parent = nullptr);
    ~ChaseControl() override;

    ChaseTimer& chaseTimer() { return *chaseTimer_; }
    QTimer* tickTimer() const { return timer_; }
    // Whether a chase is going (its timer runs).
    bool Chasing() const;

public slots:
    void Start();
    void Stop();
    // One step of the chase; one that comes while the "Mouse is Dead" box
    // of a tick is open is dropped.
    void Tick();

private:
    CommandContext& context_;
    OptionsPanel& options_;
    QTimer* timer_ = nullptr;
    std::unique_ptr<ChaseTimer> chaseTimer_;
    bool inTick_ = false;
};
