#pragma once

#include <QLoggingCategory>

// The USB printer layer's own messages: its opening of the device and the system's error
// numbers. Quiet unless the category's debug level is switched on (QT_LOGGING_RULES).
Q_DECLARE_LOGGING_CATEGORY(usbPrinterLog)
