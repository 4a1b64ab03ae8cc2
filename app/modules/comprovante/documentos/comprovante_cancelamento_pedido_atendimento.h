#pragma once

#include <optional>

#include "app/modules/comprovante/documentos/comprovante_documento.h"
#include "app/modules/configuracoes/submodules/ponto_impressao_config/dtos/ponto_impressao_config_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

// The notice to production that lines already sent were cancelled: "NÃO PRODUZIR", and each
// line marked " - CANCELADO".
class ComprovanteCancelamentoPedidoAtendimento : public ComprovanteDocumento {
public:
    struct Dados {
        VendaDto venda;
        QList<VendaItemDto> itens;
        QList<VendaItemComposicaoDto> composicoes;
        std::optional<PontoImpressaoConfigDto> pontoImpressao;
    };

    ComprovanteCancelamentoPedidoAtendimento(DadosEmpresaDto dadosEmpresa, const ImpressoraConfigDto& impressora,
                                             bool logoHabilitada, Dados dados);
    void build() override;

private:
    Dados dados_;
};
