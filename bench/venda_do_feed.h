#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/sincronizacao_contract.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_dtos_fixture.h"

// The sale of product `idProduto` another device (`idDispositivo`) finished, as the sync
// benchmarks feed it to the device (one line at R$ 10,00, paid in cash), and the change-feed
// entry that tells its insert.
inline VendaDto vendaDoFeed(const QString& id, int codigo, const QString& idDispositivo, const QString& idProduto,
                            const QDateTime& criada, const QDateTime& finalizada) {
    VendaDto v = VendaDtosFixture::vendaDeDez(id, criada, finalizada, idDispositivo, codigo);
    v.itens[0].idProduto = idProduto;
    return v;
}

inline SincronizacaoContract entradaDeVenda(const QString& id, const QString& idDispositivo) {
    SincronizacaoDto change;
    change.nomeEntidade = QStringLiteral("venda");
    change.idEntidade = id;
    change.operacao = SincronizacaoDto::kInsert;
    return SincronizacaoContract(change, idDispositivo);
}
