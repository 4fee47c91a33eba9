// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowMemory.h"

#include <QMainWindow>
#include <QSettings>

#include "app/OptionsPanel.h"

namespace {

const char* const kSizeKey = "window/size";
const char* const kMaximizedKey = "window/maximized";
const char* const kDocksKey = "window/docks";
const char* const kPanelKey = "window/optionsPanel";
// Bumped when the window's docks change, so an old state is not applied.
constexpr int kDocksVersion = 1;

} // namespace

WindowMemory::WindowMemory(QMainWindow& window, OptionsPanel& panel, QObject* parent)
    : QObject(parent), window_(window), panel_(panel)
{
}

void WindowMemory::Restore()
{
    const QSettings settings;
    const QSize size = settings.value(kSizeKey).toSize();
    // A size from a damaged file or another screen is bounded when the window
    // is placed on its screen; nonsense is passed over.
    if (size.isValid() && size.width() >= 100 && size.height() >= 100 && size.width() <= 20000 &&
        size.height() <= 20000)
        window_.resize(size);
    if (settings.value(kMaximizedKey).toBool())
        window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
    const QByteArray docks = settings.value(kDocksKey).toByteArray();
    if (!docks.isEmpty())
        window_.restoreState(docks, kDocksVersion);
    const QVariant panel = settings.value(kPanelKey);
    if (panel.canConvert<QPoint>() && panel.isValid())
        panel_.PlaceAt(panel.toPoint());
}

void WindowMemory::Remember()
{
    QSettings settings;
    const bool maximized = window_.isMaximized() || window_.isFullScreen();
    settings.setValue(kMaximizedKey, maximized);
    if (!maximized)
        settings.setValue(kSizeKey, window_.size());
    settings.setValue(kDocksKey, window_.saveState(kDocksVersion));
    if (panel_.MovedByUser())
        settings.setValue(kPanelKey, panel_.pos());
    else
        settings.remove(kPanelKey);
}
