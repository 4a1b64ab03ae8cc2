#pragma once

class AutoUpdatePlugin;
class BeepPlugin;
class DeviceInfoPluginBase;
class FullscreenPlugin;
class SerialPlugin;
class SharePlugin;

// The single holder of the platform adapters; every part of the program reaches the operating
// system through it.
class PluginManager {
public:
    static PluginManager& getInstance();

    BeepPlugin& beep;
    AutoUpdatePlugin& autoUpdate;
    SerialPlugin& serial;
    DeviceInfoPluginBase& deviceInfo;
    FullscreenPlugin& fullscreen;
    SharePlugin& share;

private:
    PluginManager();
};
