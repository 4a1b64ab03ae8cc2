#pragma once

#include <optional>

#include "app/modules/comprovante/documentos/comprovante_documento.h"
#include "app/modules/configuracoes/submodules/ponto_impressao_config/dtos/ponto_impressao_config_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

// A kitchen order: the lines of a sale sent to production, under their attendants, for one
// print point (its name heads the order and its printer prints it) or the main printer.
class ComprovantePedidoAtendimento : public ComprovanteDocumento {
public:
    struct Dados {
        VendaDto venda;
        QList<VendaItemDto> itens;
        QList<VendaItemComposicaoDto> composicoes;
        std::optional<PontoImpressaoConfigDto> pontoImpressao;
        bool agruparItens = false;
        bool exibirValores = false;
    };

    // With a print point, `impressora` is ignored: the point's converted settings print.
    ComprovantePedidoAtendimento(DadosEmpresaDto dadosEmpresa, const ImpressoraConfigDto& impressora,
                                 bool logoHabilitada, Dados dados);
    void build() override;

private:
    Dados dados_;
};
