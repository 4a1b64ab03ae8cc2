#pragma once

#include <QFrame>
#include <QString>
#include <functional>

// The notice that a file was saved, with "ABRIR" to open it with the system's handler. It
// stands at the bottom of the window for five seconds.
class SnackBarOpenFile : public QFrame {
    Q_OBJECT
public:
    using Opener = std::function<bool(const QString& path)>;

    // Returns at once. `open` defaults to the system's handler.
    static void show(QWidget* context, const QString& path, Opener open = {});

    static constexpr int kDurationMs = 5000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SnackBarOpenFile(QWidget* window, const QString& path, Opener open);
    void place();
};
