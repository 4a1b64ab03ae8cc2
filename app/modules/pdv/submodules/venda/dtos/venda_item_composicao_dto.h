#pragma once

#include <QList>
#include <QString>

#include "app/modules/pdv/submodules/venda/dtos/venda_item_dto.h"
#include "app/modules/produto/submodules/prod_composicao/enums/enum_tipo_produto_composicao.h"
#include "app/shared/dtos/base_dto_fields.h"

// A composed (multi-flavour or made-of-parts) line of a sale (table venda_item_composicao).
// Its lines are rows of venda_item pointing here; `itens` carries their records for the
// receipts, payment orders and driver orders.
struct VendaItemComposicaoDto {
    BaseDtoFields base;
    QString idProduto;
    QString idVenda;
    QString descricao;
    QString unidade;
    int casasDecimaisUnidade = 0;
    EnumTipoProdutoComposicao tipoProdutoComposicao = EnumTipoProdutoComposicao::normal;
    QList<VendaItemDto> itens;
    double qtd = 0;
    double valorUnitario = 0;
    double valorTotalBruto = 0;
    double descontoPercentual = 0;
    double descontoReais = 0;
    double valorTotalLiquido = 0;
    bool cancelado = false;
    QString observacao;
    QString idPontoImpressaoConfig;
    QList<VendaItemPagamentoParcelaDto> vendaItemPagamentoParcelas;

    QString setParentId(const QString& id) { return idVenda = id; }
    // A multi-flavour line's flavours carry copies of the same add-ons, so it shows its first
    // line's; a line made of parts shows every part's, in line order.
    QList<VendaItemComplementoItemDto> complementosItens() const;
};
