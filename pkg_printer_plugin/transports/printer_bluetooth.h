#pragma once

#include "pkg_printer_plugin/transports/unavailable_printer_transport.h"

// The Bluetooth serial printer.
class PrinterBluetooth : public UnavailablePrinterTransport {};
