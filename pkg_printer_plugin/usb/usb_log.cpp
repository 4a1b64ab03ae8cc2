#include "pkg_printer_plugin/usb/usb_log.h"

Q_LOGGING_CATEGORY(usbPrinterLog, "oskel.printer.usb", QtInfoMsg)
