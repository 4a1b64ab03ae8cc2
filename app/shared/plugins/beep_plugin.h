#pragma once

#include <functional>

// The error sound of the screens (error dialog, quantity confirmation, payment retry).
class BeepPlugin {
public:
    virtual ~BeepPlugin() = default;

    // Two short high tones, every time it is called.
    virtual void beepError() = 0;

    // The adapter of this platform, made at first use and kept for the life of the process.
    static BeepPlugin& instance();
};

struct Tone {
    int frequencyHz = 0;
    int durationMs = 0;
};

// Plays the tones one after the other on the application's event loop, so that a caller on
// any thread never waits for the sound.
class BeepPluginLinux : public BeepPlugin {
public:
    // Sounds one tone; the next tone starts when its duration has passed.
    using Bell = std::function<void(const Tone&)>;

    explicit BeepPluginLinux(Bell bell = ringSystemBell);

    void beepError() override;

    // The desktop's bell: it has no pitch or length of its own, so the tone only spaces it.
    static void ringSystemBell(const Tone& tone);

private:
    Bell bell_;
};
