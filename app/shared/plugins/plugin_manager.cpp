#include "app/shared/plugins/plugin_manager.h"

#include "app/shared/plugins/auto_update_plugin.h"
#include "app/shared/plugins/beep_plugin.h"
#include "app/shared/plugins/device_info_plugin_base.h"
#include "app/shared/plugins/fullscreen_plugin.h"
#include "pkg_balanca_checkout/serial/serial_plugin.h"
#include "app/shared/plugins/share_plugin.h"

PluginManager& PluginManager::getInstance() {
    static PluginManager manager;
    return manager;
}

PluginManager::PluginManager()
    : beep(BeepPlugin::instance()),
      autoUpdate(AutoUpdatePlugin::instance()),
      serial(SerialPlugin::instance()),
      deviceInfo(DeviceInfoPluginBase::instance()),
      fullscreen(FullscreenPlugin::instance()),
      share(SharePlugin::instance()) {}
