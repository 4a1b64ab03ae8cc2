/*
 * Writes the rows a supplier return is made of: the supplier, up to two fiscal notes, the return
 * itself and its lines. The supplier is written by its own call and tied to a return through the
 * id given in the return's description. Ids of notes and lines are derived from the return's id,
 * so return ids must be unique within one database.
 */
#pragma once

#include <QList>
#include <utility>

#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"

// Returns to suppliers as the report reads them, each written with what a test states.
namespace devolucao_fornecedor_fixture {

// The legal name is the trade name plus " Ltda", so a test can tell which of the two is displayed.
inline void fornecedor(SqliteDatabase& db, const QString& id, const QString& nomeFantasia) {
    VendaBancoFixture::inserir(db, QStringLiteral("fornecedor"),
                               {{"id_fornecedor", id}, {"nome_fantasia", nomeFantasia}, {"razao_social", nomeFantasia + QStringLiteral(" Ltda")}});
}

struct Devolucao {
    QDateTime criada;
    QString fornecedor;
    // Number and series of the return NF-e and of the reimbursement NF-e, when issued.
    std::optional<std::pair<int, int>> nfe{};
    // Left empty, no note row is written and the return's columns for it stay unset.
    std::optional<std::pair<int, int>> ressarcimento{};
    bool apagada = false;
};

// The line total is not stored here; a reader has to derive it from quantity and unit price.
struct Item {
    double quantidade;
    double precoUnitario;
    bool apagado = false;
};

// A deleted return or line gets the return's creation time as its deletion time; otherwise that
// column is null.
inline void devolucao(SqliteDatabase& db, const QString& id, const Devolucao& d, const QList<Item>& itens) {
    ColumnMap linha{{"id_devolucao_fornecedor", id}, {"id_fornecedor", d.fornecedor},
                    {"data_hora_criado", BaseDtoTime::toColumn(d.criada)},
                    {"data_hora_deletado", d.apagada ? BaseDtoTime::toColumn(d.criada) : QVariant()}};
    // Writes one note and copies its id, number and series into the pending return row, which is
    // why it must run before that row is inserted.
    const auto nota = [&](const char* coluna, const char* serie, const char* numero, const std::optional<std::pair<int, int>>& n,
                          const QString& idNota) {
        if (!n) return;
        VendaBancoFixture::inserir(db, QStringLiteral("nota_fiscal"),
                                   {{"id_nota_fiscal", idNota}, {"numero", n->first}, {"serie", n->second}, {"modelo", "55"}});
        linha.insert(QString::fromLatin1(coluna), idNota);
        linha.insert(QString::fromLatin1(numero), n->first);
        linha.insert(QString::fromLatin1(serie), n->second);
    };
    // For the return "d1" the two ids become "nfe-d1" and "ressarcimento-d1", so the notes never
    // clash with each other.
    nota("id_nota_fiscal", "serie_nfe", "numero_nfe", d.nfe, QStringLiteral("nfe-") + id);
    nota("id_nota_fiscal_ressarcimento", "serie_nfe_ressarcimento", "numero_nfe_ressarcimento", d.ressarcimento,
         QStringLiteral("ressarcimento-") + id);
    VendaBancoFixture::inserir(db, QStringLiteral("devolucao_fornecedor"), std::move(linha));
    // Lines are numbered from 1 in list order: "d1-1", "d1-2".
    int n = 0;
    for (const Item& i : itens)
        VendaBancoFixture::inserir(db, QStringLiteral("devolucao_fornecedor_item"),
                                   {{"id_devolucao_fornecedor_item", id + QStringLiteral("-%1").arg(++n)},
                                    {"id_devolucao_fornecedor", id}, {"quantidade", i.quantidade}, {"unidade", "UN"},
                                    {"preco_unitario", i.precoUnitario},
                                    {"data_hora_deletado", i.apagado ? BaseDtoTime::toColumn(d.criada) : QVariant()}});
}

}  // namespace devolucao_fornecedor_fixture
