#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// Printing failures. Screens send every one of them to the printer-error dialog; the three
// settings problems below offer the printer settings instead of a retry.
class PrinterException : public AppException {
public:
    using AppException::AppException;
};

class PrinterDisabledException : public PrinterException {
public:
    explicit PrinterDisabledException(QString message = QStringLiteral("Impressora não habilitada."))
        : PrinterException(std::move(message)) {}
};

class PrinterNotConfiguredException : public PrinterException {
public:
    explicit PrinterNotConfiguredException(
        QString message = QStringLiteral("Impressora não configurada."))
        : PrinterException(std::move(message)) {}
};

// The printer could not be reached: a host that does not resolve, a connection that broke.
class PrinterCommunicationErrorException : public PrinterException {
public:
    explicit PrinterCommunicationErrorException(
        QString message = QStringLiteral("Não foi possível realizar a comunicação com a impressora."))
        : PrinterException(std::move(message)) {}
};

// A link that should be open (Bluetooth, the mini-PDV's printer) is not there at write time.
class PrinterNoConnectionException : public PrinterException {
public:
    explicit PrinterNoConnectionException(
        QString message = QStringLiteral("Conexão da impressora está indisponível."))
        : PrinterException(std::move(message)) {}
};

class GavetaDinheiroNaoHabilitadaException : public PrinterException {
public:
    using PrinterException::PrinterException;
};
