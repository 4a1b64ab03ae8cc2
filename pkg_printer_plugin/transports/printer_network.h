#pragma once

#include "pkg_printer_plugin/transports/unavailable_printer_transport.h"

// The network printer, reached by TCP.
class PrinterNetwork : public UnavailablePrinterTransport {};
