#pragma once

#include <QObject>

class FullscreenPlugin;
class ModuleRouter;

// The application-wide keys, watched on every window of the application so that F11 also
// works while a dialog is open. Every key goes on to its ordinary handling untouched; after
// it, Escape on the main window goes back one route when there is one (a dialog closes
// itself on Escape), and F11 switches full screen.
class ShortcutManagerCustom : public QObject {
    Q_OBJECT
public:
    // `mainWindow` is the root view's window.
    ShortcutManagerCustom(QObject* mainWindow, ModuleRouter* router,
                          FullscreenPlugin* fullscreen, QObject* parent = nullptr);
    ~ShortcutManagerCustom() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QObject* mainWindow_;
    ModuleRouter* router_;
    FullscreenPlugin* fullscreen_;
};
