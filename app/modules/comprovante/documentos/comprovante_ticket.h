#pragma once

#include <optional>

#include "app/modules/comprovante/documentos/comprovante_documento.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_item_composicao_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_item_dto.h"

// Tickets a customer redeems at the counter: one per unit of a counted line, printed in jobs
// of at most ten; one ticket with the quantity for a weighed line; one per composition for
// multi-flavour products.
class ComprovanteTicket : public ComprovanteDocumento {
public:
    static constexpr int ticketsPorImpressao = 10;

    ComprovanteTicket(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora, bool logoHabilitada,
                      std::optional<VendaItemDto> item, QString codigoVenda);
    void build() override;
    // One ticket per distinct composition, all in one job; nothing for an empty list.
    void buildMultissabor(const QList<VendaItemComposicaoDto>& composicoes);

private:
    void recomecar();
    void cabecalho();
    void rodape();
    void descricao(const QString& texto);

    std::optional<VendaItemDto> item_;
    QString codigoVenda_;
};
