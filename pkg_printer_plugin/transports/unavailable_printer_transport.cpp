#include "pkg_printer_plugin/transports/unavailable_printer_transport.h"

#include "pkg_printer_plugin/exceptions/printer_exception.h"

void UnavailablePrinterTransport::print(const PrintParams&) {
    throw PrinterException(QStringLiteral("Comunicação com a impressora não suportada."));
}
