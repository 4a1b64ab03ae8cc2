#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// A failure of the USB printer link; the transport hands its text on as a PrinterException.
class UsbSerialException : public AppException {
public:
    using AppException::AppException;
};
