// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Says which placing mode is on: a text of its own in the status bar
// ("Placing the mouse (Robot1)", beside whatever the commands say) and the
// Build menu's item of the kind being placed checked. It reads the editing
// session alone and changes nothing; the window refreshes it on the
// document's changes.

#include <QObject>
#include <QString>

#include <vector>

class QAction;
class QLabel;
class QStatusBar;
struct EditSession;

class PlacingModeView : public QObject {
    Q_OBJECT

public:
    // One placing item of the Build menu and the code it places.
    struct Item {
        QAction* action;
        int code;
    };
    PlacingModeView(const EditSession& session, QStatusBar& bar, std::vector<Item> items, QObject* parent = nullptr);

    QLabel* label() const { return label_; }
    void Refresh();

    // "Placing the mouse (Robot1)" for the code 'paintCode' places; empty for
    // a code no item places.
    static QString Text(int paintCode);

private:
    const EditSession& session_;
    QLabel* label_;
    std::vector<Item> items_;
};
