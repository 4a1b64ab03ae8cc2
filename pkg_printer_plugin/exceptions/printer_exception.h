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

class GavetaDinheiroNaoHabilitadaException : public PrinterException {
public:
    using PrinterException::PrinterException;
};
