#pragma once

#include <QCoroTask>
#include <optional>

#include "app/modules/pdv/submodules/cupom_troca/dtos/cupom_troca_dto.h"

class PdvDevolucaoController;
class QWidget;

// "Buscar cupom de troca": a barcode typed or scanned finds the voucher and adds its item to
// the returns. A refused barcode stays in the field, selected for the next scan, with the
// refusal under it and the error beep.
class BuscarCupomTrocaCodigoBarrasDialog {
public:
    // The voucher whose item was added; none when the dialog was closed.
    static QCoro::Task<std::optional<CupomTrocaDto>> show(QWidget* context, PdvDevolucaoController* controller);
};
