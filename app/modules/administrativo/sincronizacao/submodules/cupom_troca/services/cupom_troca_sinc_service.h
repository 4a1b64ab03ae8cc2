#pragma once

#include "app/modules/administrativo/sincronizacao/services/base_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/cupom_troca/contracts/cupom_troca_contract.h"
#include "app/modules/pdv/submodules/cupom_troca/repositories/cupom_de_troca_repository.h"

// The exchange vouchers' sync. Its own initial upload sends nothing: the engine queues every
// voucher instead, and they travel one by one like any queued change.
class CupomTrocaSincService : public BaseSincService<CupomTrocaDto, CupomTrocaContract, CupomDeTrocaRepository> {
public:
    using BaseSincService::BaseSincService;

    QString endPoint() const override { return QStringLiteral("CupomTroca"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("Cupom de troca"); }
    void enviarCargaInicial(LoadingDialogController&) override {}
};
