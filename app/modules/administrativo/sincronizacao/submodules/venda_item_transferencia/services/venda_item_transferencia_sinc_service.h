#pragma once

#include "app/modules/administrativo/sincronizacao/services/busca_referencia.h"
#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda_item_transferencia/contracts/venda_item_transferencia_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda_item_transferencia/services/i_venda_item_transferencia_sinc_service.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_transferencia_repository_local.h"

// The moved lines' transfer data. The initial upload sends none: they reach the centralised
// base, and the other devices, inside their sales' lines.
class VendaItemTransferenciaSincService
    : public RecordSincService<VendaItemTransferenciaDto, VendaItemTransferenciaContract,
                               VendaItemTransferenciaRepositoryLocal, IVendaItemTransferenciaSincService> {
public:
    explicit VendaItemTransferenciaSincService(std::shared_ptr<VendaItemTransferenciaRepositoryLocal> repository)
        : RecordSincService(std::move(repository)) {}

    QString endPoint() const override { return QStringLiteral("VendaItensTransferencia"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("transferência de itens"); }

    void enviarCargaInicial(LoadingDialogController&) override {}

protected:
    // A moved line whose sale line this device lacks arrives inside that line, with its sale:
    // storing it now would fail its foreign key and hold the feed back. The line is looked for
    // in its table every time: one an earlier move of the feed found may be gone since.
    bool guardaDoFeed(const VendaItemTransferenciaDto& movimento) const override {
        return existeNaTabela(QStringLiteral("venda_item"), QStringLiteral("id_venda_item"), movimento.idVendaItem);
    }
};
