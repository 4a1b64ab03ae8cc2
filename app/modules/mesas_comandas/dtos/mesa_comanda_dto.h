#pragma once

#include <QHash>
#include <QList>
#include <optional>

#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/dtos/mesa_config_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_ordem_pagamento_dto.h"
#include "app/modules/pdv/submodules/venda/submodules/atendimento/dtos/venda_atendimento_simple_dto.h"

// One card of the tables-and-tabs screen: a configured table (with its open service, if any), an
// open tab service or an open loose service, with the newest payment order still waiting at a POS.
struct MesaComandaDto {
    std::optional<VendaAtendimentoSimpleDto> venda{};
    std::optional<MesaConfigDto> mesa{};
    std::optional<VendaOrdemPagamentoDto> ordemPagamento{};
    // For a table without a service of its own: the open services placed at it.
    int quantidadeAtendimentos = 0;

    // The service's identifier; without a service the table's number; else empty.
    QString identificador() const {
        if (venda) return venda->atendimento.identificador;
        if (mesa) return QString::number(mesa->numero);
        return QString();
    }
};

// How many open services sit at one location (the table a tab was placed at; null: none).
struct QuantidadeAtendimentoMesaDto {
    std::optional<int> quantidade;
    QString mesa;

    // The counts by table number as written in decimal; a table with none is absent.
    static QHash<QString, int> porMesa(const QList<QuantidadeAtendimentoMesaDto>& quantidades) {
        QHash<QString, int> porNumero;
        for (const QuantidadeAtendimentoMesaDto& q : quantidades)
            if (!q.mesa.isNull()) porNumero.insert(q.mesa, q.quantidade.value_or(0));
        return porNumero;
    }
};
