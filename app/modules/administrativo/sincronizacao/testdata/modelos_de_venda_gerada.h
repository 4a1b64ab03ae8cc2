#pragma once

#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_contract.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_dtos_fixture.h"
#include "testing/stand_ins/base_centralizada/vendas_geradas.h"

// A finished counter sale of `idDispositivo` with one line and one payment, as its contract
// writes it: the models the double's generated sales are written from.
inline VendasGeradas::Modelos modelosDeVendaGerada(const QString& idDispositivo) {
    VendaDto v;
    v.base = BaseDtoFields{QStringLiteral("modelo"), QDateTime(QDate(2026, 1, 5), QTime(8, 0)), {}, {}};
    v.tipoVenda = EnumTipoVenda::negociacao;
    v.idDispositivo = idDispositivo;
    v.codigoVenda = 1;
    v.codigoDispositivo = 2;
    v.itens << VendaDtosFixture::item(QStringLiteral("p0"), QStringLiteral("Arroz"), 1, 10);
    v.valorTotalBrutoItens = v.valorTotalLiquidoItens = v.valorTotalLiquido = v.valorTotal = v.valorPago = 10;
    v.valorTotalComplementosItens = v.valorTotalDescontoReaisItens = v.valorTotalTaxasServico = 0.0;
    v.informadoDescontoPercentualOuReais = false;
    v.vendaCancelada = false;
    v.dataHoraFinalizada = QDateTime(QDate(2026, 1, 5), QTime(8, 5));
    v.pagamento = VendaPagamento({VendaDtosFixture::pagamento(EnumFormaPagamento::dinheiro, 10, idDispositivo)});
    const nlohmann::ordered_json venda = VendaContract(v, idDispositivo).toJson();
    return {venda, venda.at("vendaItens").at(0), venda.at("vendaFormasPagamentos").at(0)};
}
