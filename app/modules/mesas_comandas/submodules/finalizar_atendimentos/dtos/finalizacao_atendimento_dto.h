#pragma once

#include <optional>

#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/dtos/comanda_config_dto.h"
#include "app/modules/pdv/submodules/venda/submodules/atendimento/dtos/venda_atendimento_dto.h"

// An open service found for closing, and what of its sale the closing screen shows.
struct FinalizacaoVendaAtendimentoDto {
    VendaAtendimentoDto atendimento;
    QString idVenda;
    QString observacao;
    // The sale has a line that is not cancelled.
    bool possuiItens = false;
    double valorTotalLiquido = 0;
};

// A search hit: an open service, a tab, or a tab with its open service.
struct FinalizacaoAtendimentoDto {
    std::optional<FinalizacaoVendaAtendimentoDto> venda;
    std::optional<ComandaConfigDto> comanda;

    // The tab's number for a tab, else the service's identifier.
    QString identificador() const {
        if (comanda) return QString::number(comanda->numero);
        return venda ? venda->atendimento.identificador : QString();
    }
    bool possuiItens() const { return venda && venda->possuiItens; }
};
