#pragma once

#include <QColor>
#include <QString>

class QWidget;

// A short notice shown over the application window that goes away by itself.
namespace Toast {

inline constexpr int kDefaultDurationMs = 2000;
inline const QColor kDefaultBackground = QColor(66, 66, 66);

// Shows the message near the bottom-left corner of `over` (the main window when null; a window
// of its own when there is none), clear of the counter's total and payment button, and returns
// the notice, which deletes itself when its time is up. Call it on the user-interface thread.
QWidget* show(const QString& message, const QColor& background = kDefaultBackground,
              int durationMs = kDefaultDurationMs, QWidget* over = nullptr);

}  // namespace Toast
