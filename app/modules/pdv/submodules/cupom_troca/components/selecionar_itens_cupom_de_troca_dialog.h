#pragma once

#include <QCoroTask>
#include <QList>
#include <memory>
#include <optional>

#include "app/modules/pdv/submodules/cupom_troca/dtos/cupom_troca_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

class QWidget;
class SelecionarItensCupomTrocaController;

// "Cupom de troca": the units of a finished sale with their vouchers, to tick the ones that get
// a paper. "CONFIRMAR" stores the missing vouchers and answers the ticked ones; "VOLTAR"
// answers none. A failure shows and keeps the dialog open.
class SelecionarItensCupomDeTrocaDialog {
public:
    static QCoro::Task<std::optional<QList<CupomTrocaDto>>> show(
        QWidget* context, VendaDto venda, std::shared_ptr<SelecionarItensCupomTrocaController> controller);
};
