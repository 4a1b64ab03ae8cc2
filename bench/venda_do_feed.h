#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/sincronizacao_contract.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_dtos_fixture.h"

// What the sync benchmarks feed the device: a counter sale another device (`idDispositivo`)
// finished at `quando`, one line of product `idProduto` at 10 paid in cash, and the change-feed
// entry that tells its insert.
inline VendaDto vendaDoFeed(const QString& id, int codigo, const QString& idDispositivo, const QString& idProduto,
                            const QDateTime& quando) {
    VendaDto v;
    v.base = BaseDtoFields{id, quando, {}, {}};
    v.tipoVenda = EnumTipoVenda::negociacao;
    v.idDispositivo = idDispositivo;
    v.codigoVenda = codigo;
    v.codigoDispositivo = 2;
    v.itens << VendaDtosFixture::item(idProduto, QStringLiteral("Arroz"), 1, 10);
    v.valorTotalBrutoItens = v.valorTotalLiquidoItens = v.valorTotalLiquido = v.valorTotal = v.valorPago = 10;
    v.valorTotalComplementosItens = v.valorTotalDescontoReaisItens = v.valorTotalTaxasServico = 0.0;
    v.informadoDescontoPercentualOuReais = false;
    v.vendaCancelada = false;
    v.dataHoraFinalizada = quando.addSecs(300);
    v.pagamento = VendaPagamento({VendaDtosFixture::pagamento(EnumFormaPagamento::dinheiro, 10, idDispositivo)});
    return v;
}

inline SincronizacaoContract entradaDeVenda(const QString& id, const QString& idDispositivo) {
    SincronizacaoDto change;
    change.nomeEntidade = QStringLiteral("venda");
    change.idEntidade = id;
    change.operacao = SincronizacaoDto::kInsert;
    return SincronizacaoContract(change, idDispositivo);
}
