#pragma once

#include <QString>
#include <functional>

class QWidget;

// Switches the application window between normal and full screen (F11, the side menu).
class FullscreenPlugin {
public:
    virtual ~FullscreenPlugin() = default;

    virtual void toggle() = 0;

    // The adapter of this platform, made at first use and kept for the life of the process.
    static FullscreenPlugin& instance();
};

class FullscreenPluginLinux : public FullscreenPlugin {
public:
    inline static const QString kToastMessage = QStringLiteral("Pressione F11 para sair da tela cheia.");
    static constexpr int kToastDurationMs = 4000;

    // The window to switch; null when there is none yet.
    using WindowProvider = std::function<QWidget*()>;

    explicit FullscreenPluginLinux(WindowProvider window = mainWindow);

    // Sets full screen to the opposite of what this adapter last set (normal at start-up,
    // whatever the window's real state) and, on entering it, tells how to leave.
    void toggle() override;

    bool isFullscreen() const { return fullscreen_; }

    // The application's main window: the active one, else the first visible top-level window.
    static QWidget* mainWindow();

private:
    WindowProvider window_;
    bool fullscreen_ = false;
};
