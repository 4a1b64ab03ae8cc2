#pragma once

#include "app/modules/configuracoes/submodules/ponto_impressao_config/dtos/ponto_impressao_config_dto.h"
#include "pkg_printer_plugin/exceptions/printer_exception.h"

// Printing on one print point failed; its text is that failure's. The point's settings ride
// along so the operator can fix them from where the failure is shown.
class PontoImpressaoException : public PrinterException {
public:
    PontoImpressaoException(QString message, PontoImpressaoConfigDto dto)
        : PrinterException(std::move(message)), dto(std::move(dto)) {}

    PontoImpressaoConfigDto dto;
};
