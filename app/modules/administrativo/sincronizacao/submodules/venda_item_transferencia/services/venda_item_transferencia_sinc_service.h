#pragma once

#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda_item_transferencia/contracts/venda_item_transferencia_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda_item_transferencia/services/i_venda_item_transferencia_sinc_service.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_transferencia_repository_local.h"

// The moved lines' transfer data. The initial upload sends none: they reach the centralised
// base inside their sales' lines.
class VendaItemTransferenciaSincService
    : public RecordSincService<VendaItemTransferenciaDto, VendaItemTransferenciaContract,
                               VendaItemTransferenciaRepositoryLocal, IVendaItemTransferenciaSincService> {
public:
    explicit VendaItemTransferenciaSincService(std::shared_ptr<VendaItemTransferenciaRepositoryLocal> repository)
        : RecordSincService(std::move(repository)) {}

    QString endPoint() const override { return QStringLiteral("VendaItensTransferencia"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("transferência de itens"); }

    void enviarCargaInicial(LoadingDialogController&) override {}
};
