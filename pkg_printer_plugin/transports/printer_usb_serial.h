#pragma once

#include "pkg_printer_plugin/transports/unavailable_printer_transport.h"

// The USB printer.
class PrinterUsbSerial : public UnavailablePrinterTransport {};
