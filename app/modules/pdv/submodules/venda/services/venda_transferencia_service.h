#pragma once

#include <memory>

#include "app/modules/administrativo/sincronizacao/submodules/venda/services/i_venda_sinc_service.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_transferencia_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_transferencia_service.h"
#include "app/modules/pdv/submodules/venda/submodules/atendimento/dtos/venda_transferencia.h"
#include "app/modules/pdv/submodules/venda/submodules/atendimento/services/venda_atendimento_service.h"

// The move of items between tables and tabs. It works on records it reads itself, never on
// the dialog's stores: a refused move leaves both the file and the dialog as they were. With
// the centralised base active the pair goes there first and its answer is what is stored.
class VendaTransferenciaService : public IVendaTransferenciaService {
public:
    struct Dependencias {
        std::shared_ptr<VendaRepositoryLocal> vendas;
        std::shared_ptr<VendaItemTransferenciaRepositoryLocal> transferencias;
        // Writes an emptied source's service version as it is deleted.
        std::shared_ptr<VendaAtendimentoRepository> atendimentos;
        // The sale rules checked before anything is written.
        std::shared_ptr<IVendaService> vendaService;
        // Builds the new sale of a free table, with the configured service fees.
        std::shared_ptr<IVendaAtendimentoService> atendimentoService;
        // The exchange with the centralised base; without one a move while it is active is refused.
        std::shared_ptr<IVendaSincService> sinc;
    };

    explicit VendaTransferenciaService(Dependencias dependencias);

    void transferirItens(const VendaItemTransferenciaStores& linhas, const MesaComandaDto& destino) override;

private:
    VendaDto vendaDestino(const MesaComandaDto& destino, const VendaDto& origem) const;
    // `novos`: the ids the move made for the destination's new lines and compositions.
    void salvarTransferencia(VendaTransferencia transferencia, QList<VendaItemTransferenciaDto> movimentos,
                             const QSet<QString>& novos) const;

    Dependencias d_;
};
