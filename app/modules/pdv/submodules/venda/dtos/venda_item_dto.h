#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "app/modules/pdv/submodules/venda/dtos/venda_item_complemento_item_dto.h"
#include "app/shared/dtos/base_dto_fields.h"

// A line of a sale (table venda_item). Null texts and empty optionals are absent values.
struct VendaItemDto {
    BaseDtoFields base;
    QString idProduto;
    QString idVendaItemComposicao;
    QString descricao;
    int casasDecimaisUnidade = 0;
    double valorUnitario = 0;
    double qtd = 0;
    double valorTotalBruto = 0;
    std::optional<double> valorTotalComplementos;
    double descontoReais = 0;
    double valorTotalLiquido = 0;
    std::optional<double> descontoReaisOperacao;
    std::optional<double> taxaEntregaReaisOperacao;
    std::optional<double> taxaServicoReaisOperacao;
    double valorTotalOperacao = 0;
    bool cancelado = false;
    QString observacao;
    double comissaoReais = 0;
    double comissaoPercentual = 0;
    QList<VendaItemComplementoItemDto> complementos;

    // Plain members, so a copy is already deep.
    VendaItemDto clone() const { return *this; }
};
