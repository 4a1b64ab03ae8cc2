#pragma once

#include <QString>

#include "app/modules/pdv/submodules/venda/submodules/atendimento/dtos/venda_atendimento_dto.h"

// One cell of the tables-and-tabs grid: the session and what the grid shows of its sale.
struct VendaAtendimentoSimpleDto {
    VendaAtendimentoDto atendimento;
    QString idVenda;
    QString observacao;
    // The sale already has a paid amount above zero.
    bool temPagamento = false;
    // The sale's version.
    int versao = 1;
};
