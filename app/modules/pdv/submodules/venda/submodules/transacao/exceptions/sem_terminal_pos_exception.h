#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// A charge on the device's own card terminal on a device that has none: trying again cannot help.
class SemTerminalPosException : public AppException {
public:
    SemTerminalPosException() : AppException(QStringLiteral("Nenhum terminal POS disponível neste dispositivo.")) {}
};
