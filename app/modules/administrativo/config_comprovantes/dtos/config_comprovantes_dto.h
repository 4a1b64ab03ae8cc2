#pragma once

#include <QString>
#include <optional>

#include "app/shared/dtos/i_base_dto.h"

// Which receipts this device prints (automatically after a sale, among others), whether the
// company logo heads them, how kitchen orders show their items and the bill-check note. The
// values here are those of a new record, which is also the table's first row.
class ConfigComprovantesDto : public IBaseDto {
public:
    bool habilitadoCancelamento = true;
    bool habilitadoCarnePagamento = true;
    bool habilitadoFechamentoCaixa = true;
    bool habilitadoDanfeSimplificadoNFe = true;
    bool habilitadoNFCe = true;
    bool habilitadoNumeroAtendimento = false;
    std::optional<int> proximoNumeroAtendimento;
    bool habilitadoPix = true;
    bool habilitadoRecebimento = true;
    bool habilitadoSangria = true;
    bool habilitadoSuprimento = true;
    bool habilitadoTicket = false;
    bool habilitadoTransacaoPOS = true;
    bool habilitadoVenda = true;
    bool habilitadoPedidoAtendimento = true;
    bool habilitadoLogoEmpresa = false;
    bool habilitadoDevolucao = true;
    bool habilitadoPedidoEntrega = false;
    bool habilitadoExibirValoresItens = true;
    bool habilitadoAgrupamentoDosItens = false;
    QString observacaoConferencia;
};
