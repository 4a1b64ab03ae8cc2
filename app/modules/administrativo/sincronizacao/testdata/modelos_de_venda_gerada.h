#pragma once

#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_contract.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_dtos_fixture.h"
#include "testing/stand_ins/base_centralizada/vendas_geradas.h"

// A finished counter sale of `idDispositivo` with one line and one payment, as its contract
// writes it: the models the double's generated sales are written from.
inline VendasGeradas::Modelos modelosDeVendaGerada(const QString& idDispositivo) {
    const VendaDto v = VendaDtosFixture::vendaDeDez(QStringLiteral("modelo"), QDateTime(QDate(2026, 1, 5), QTime(8, 0)),
                                                    QDateTime(QDate(2026, 1, 5), QTime(8, 5)), idDispositivo, 1);
    const nlohmann::ordered_json venda = VendaContract(v, idDispositivo).toJson();
    return {venda, venda.at("vendaItens").at(0), venda.at("vendaFormasPagamentos").at(0)};
}
