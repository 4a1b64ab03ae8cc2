#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "app/modules/administrativo/operadores/dtos/operador_simple.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_item_complemento_item_dto.h"
#include "app/modules/pdv/submodules/venda/submodules/pagamento_item/dtos/venda_item_pagamento_parcela_dto.h"
#include "app/modules/pdv/submodules/venda/submodules/venda_item_transferencia/dtos/venda_item_transferencia_dto.h"
#include "app/shared/dtos/base_dto_fields.h"

// A line of a sale (table venda_item). Null texts and empty optionals are absent values.
// The values and the sale-level shares are what the line's store computed when the record
// was made; a store built from the record computes them again.
struct VendaItemDto {
    BaseDtoFields base;
    QString idProduto;
    QString idVenda;
    QString idVendaItemComposicao;
    QString descricao;
    QString unidade;
    int casasDecimaisUnidade = 0;
    std::optional<double> precoCustoUnitario;
    std::optional<double> outrosCustosUnitario;
    std::optional<double> margem;
    double valorUnitario = 0;
    double qtd = 0;
    double valorTotalBruto = 0;
    std::optional<double> valorTotalComplementos;
    double descontoPercentual = 0;
    double descontoReais = 0;
    QList<VendaItemComplementoItemDto> vendaItemComplementoItems;
    // The stored descontoPercentual is taken when the line is loaded.
    bool informadoDescontoPercentualOuReais = false;
    double valorTotalLiquido = 0;
    std::optional<double> descontoReaisOperacao;
    std::optional<double> taxaEntregaReaisOperacao;
    std::optional<double> taxaServicoReaisOperacao;
    double valorTotalOperacao = 0;
    bool cancelado = false;
    // In memory only: the line's cancellation still has to be printed.
    bool marcadoParaImpressaoCancelamento = false;
    QString observacao;
    std::optional<OperadorSimple> operador;
    double comissaoReais = 0;
    double comissaoPercentual = 0;
    std::optional<VendaItemTransferenciaDto> vendaItemTransferencia;
    QString idPedidoMenuDigital;
    QString codigoPedidoMenuDigital;
    QString idPontoImpressaoConfig;
    QList<VendaItemPagamentoParcelaDto> vendaItemPagamentoParcelas;
    QString codigoPedido;
    QDateTime dataHoraFinalizadoPreparoKds;
    std::optional<int> statusProducaoKds;

    QString setParentId(const QString& id) { return idVenda = id; }
    // Records are values: the copy shares nothing with its source, its lists included.
    VendaItemDto clone() const { return *this; }
};
