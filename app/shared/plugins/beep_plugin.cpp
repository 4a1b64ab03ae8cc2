#include "app/shared/plugins/beep_plugin.h"

#include <QApplication>
#include <QTimer>

namespace beep_plugin {

// Two tones of 1200 Hz, the second a little longer: the sound operators know as "error".
constexpr Tone kErrorTones[] = {{1200, 125}, {1200, 140}};

}  // namespace beep_plugin

BeepPlugin& BeepPlugin::instance() {
    static BeepPluginLinux platform;
    return platform;
}

BeepPluginLinux::BeepPluginLinux(Bell bell) : bell_(std::move(bell)) {}

void BeepPluginLinux::beepError() {
    // Queued on the application object: the bell belongs to the user-interface thread, and
    // the caller (often an error handler) must not wait for the sound to end.
    int startMs = 0;
    for (const Tone& tone : beep_plugin::kErrorTones) {
        QTimer::singleShot(startMs, qApp, [bell = bell_, tone] { bell(tone); });
        startMs += tone.durationMs;
    }
}

void BeepPluginLinux::ringSystemBell(const Tone&) { QApplication::beep(); }
