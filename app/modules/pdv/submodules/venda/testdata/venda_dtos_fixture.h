#pragma once

#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_forma_pagamento_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_item_dto.h"
#include "app/shared/dtos/uuid.h"
#include "testing/venda_de_teste.h"

// A sale's records as the tests write them: a fresh id, a line of a product in units at a
// price with nothing taken off or added, a payment of one method.
namespace VendaDtosFixture {

inline BaseDtoFields novo() {
    BaseDtoFields base;
    base.id = Uuid::v1();
    return base;
}

inline VendaItemDto item(const QString& idProduto, const QString& descricao, double qtd, double valor) {
    return itemDeVenda(Uuid::v1(), idProduto, descricao, qtd, valor);
}

inline VendaFormaPagamentoDto pagamento(EnumFormaPagamento forma, double valor, const QString& idDispositivo) {
    VendaFormaPagamentoDto f;
    f.base = novo();
    f.idDispositivo = idDispositivo;
    f.formaPagamento = forma;
    f.valor = f.valorVenda = valor;
    return f;
}

// A finished sale of one device: one "Arroz" at R$ 10,00, paid in cash.
inline VendaDto vendaDeDez(const QString& id, const QDateTime& criada, const QDateTime& finalizada,
                           const QString& idDispositivo, int codigoVenda) {
    VendaDto v;
    v.base = BaseDtoFields{id, criada, {}, {}};
    v.tipoVenda = EnumTipoVenda::negociacao;
    v.idDispositivo = idDispositivo;
    v.codigoVenda = codigoVenda;
    v.codigoDispositivo = 2;
    v.itens << item(QStringLiteral("p0"), QStringLiteral("Arroz"), 1, 10);
    v.valorTotalBrutoItens = v.valorTotalLiquidoItens = v.valorTotalLiquido = v.valorTotal = v.valorPago = 10;
    v.valorTotalComplementosItens = v.valorTotalDescontoReaisItens = v.valorTotalTaxasServico = 0.0;
    v.informadoDescontoPercentualOuReais = false;
    v.vendaCancelada = false;
    v.dataHoraFinalizada = finalizada;
    v.pagamento = VendaPagamento({pagamento(EnumFormaPagamento::dinheiro, 10, idDispositivo)});
    return v;
}

}  // namespace VendaDtosFixture
