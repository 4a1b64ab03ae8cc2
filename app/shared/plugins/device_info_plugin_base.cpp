#include "app/shared/plugins/device_info_plugin_base.h"

#include "app/shared/plugins/device_info_plugin_linux.h"

DeviceInfoPluginBase& DeviceInfoPluginBase::instance() {
    static DeviceInfoPluginLinux platform;
    return platform;
}
