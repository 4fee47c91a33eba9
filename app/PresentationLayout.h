// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// View/Presentation (F11): the window as a teacher projects it. Full screen,
// one side panel on the right (the Learner dock and Live training as its
// tabs, live training in front with its Update panel below its buttons),
// the learning curve below the board,
// the board scaled to fit the space left, and every text of the window at
// 1.5 times the desktop's size; the menus and every control stay reachable
// by the keyboard. Leaving it (F11 again, or Escape) puts back the layout
// before it as it was: the window's state and geometry, the docks' places,
// sizes and visibility, the learning curve's own window, the options panel,
// the fonts and the board's zoom.

#include <QByteArray>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <memory>
#include <vector>

class QAbstractAxis;
class QAction;
class QChart;
class QDockWidget;
class QMainWindow;
class QShortcut;
class QWidget;
class BoardView;
class LivePanel;

// The docks and windows the layout arranges, all owned by the main window.
struct PresentationParts {
    BoardView* board = nullptr;
    QDockWidget* learnerDock = nullptr;
    QDockWidget* liveDock = nullptr;
    LivePanel* livePanel = nullptr;
    QDockWidget* tableDock = nullptr;
    QWidget* curve = nullptr;        // the learning curve's top-level window
    QWidget* optionsPanel = nullptr; // floats over the board
    QWidget* valueLegend = nullptr;  // the colour bar, in the board's own font
};

// How much larger the texts are while presenting.
inline constexpr double kPresentationFontScale = 1.5;

class PresentationLayout : public QObject {
    Q_OBJECT

public:
    PresentationLayout(QMainWindow& window, const PresentationParts& parts, QObject* parent = nullptr);
    ~PresentationLayout() override;

    bool Active() const { return active_; }
    // The dock the learning curve sits in while presenting; none otherwise.
    QDockWidget* curveDock() const { return curveDock_; }

    // The side panel's tab 'dock' in front, its menu item 'item' checked:
    // while presenting, View/Learner and View/Live training bring their tab
    // (the keyboard's way to it) instead of hiding it.
    void Bring(QDockWidget* dock, QAction* item);

public slots:
    void SetActive(bool on);
    void Enter();
    void Leave();

signals:
    void activeChanged(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Saved;
    void FitBoard();
    void PutGeometryBack();
    void PutGeometry(Qt::WindowStates state, const QRect& geometry);

    QMainWindow& window_;
    PresentationParts parts_;
    QShortcut* escape_ = nullptr;
    bool active_ = false;
    bool fitQueued_ = false;
    QPointer<QDockWidget> curveDock_;
    std::unique_ptr<Saved> saved_;
    // Put back once the window has left full screen.
    Qt::WindowStates pendingState_;
    QRect pendingGeometry_;
};
