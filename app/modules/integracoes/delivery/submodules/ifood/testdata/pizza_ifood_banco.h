/*
 * Seeds pizza subgroups for tests by inserting rows in dependency order: the subgroup, then for
 * each size its flavours, the size itself and the composition items that join them, and last the
 * add-on groups. The ids derive from the caller's id, so a test can name a row without querying
 * for it. The database must already hold at least one product group and one unit, as the first of
 * each is reused.
 */
#pragma once

#include <QString>
#include <QStringList>

#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/shared/sqflite/sqlite_database.h"

// Pizzas in the local catalogue, written straight to the tables as the product screens leave
// them, for the marketplace's tests and benchmarks.
namespace PizzaIFoodBanco {

// Chooses which add-on groups are written; a test turns one off to get a pizza without dough or
// without crust.
struct Massas {
    bool massa = true;
    bool borda = true;
};

// A subgroup `id` of the first group holding `tamanhos` multi-flavour products sold on the
// marketplace ("<id>-t<n>", flavour limit n + 1), each with `sabores` flavours of its own
// (flavour products "<id>-t<n>-s<m>" at 30 + m, composition items "c-" and the flavour's id),
// and, unless left out, its dough add-on group (two items) and its crust add-on group (one).
inline QStringList inserir(SqliteDatabase& db, const QString& id, const QString& descricao, int tamanhos, int sabores,
                           Massas massas = {}) {
    // Reads the first row without checking for one, so an unseeded database breaks here, before
    // anything is written.
    const SqlRow grupo = db.rawQuery(QStringLiteral("SELECT id_prod_grupo FROM prod_grupo LIMIT 1")).first();
    const QString unidade = db.rawQuery(QStringLiteral("SELECT id_prod_unidade FROM prod_unidade LIMIT 1")).first().first().toString();
    const auto criado = QStringLiteral("2026-01-01T00:00:00.000");
    VendaBancoFixture::inserir(db, "prod_subgrupo", {{"id_prod_subgrupo", id}, {"id_prod_grupo", grupo.first()},
                                                     {"descricao", descricao}, {"data_hora_criado", criado}});
    const auto produto = [&](const QString& idProduto, const QString& nome, double preco, bool vendido) {
        // Takes the next free code on each insert, starting at 1 on an empty table, so products
        // never share a code within a call or with rows already there.
        const int codigo = db.rawQuery(QStringLiteral("SELECT COALESCE(MAX(codigo_produto), 0) + 1 FROM produto")).first().first().toInt();
        VendaBancoFixture::inserir(db, "produto", {{"id_produto", idProduto}, {"descricao", nome}, {"codigo_produto", codigo},
                                                   {"preco_venda", preco}, {"vendido_no_ifood", vendido ? 1 : 0},
                                                   {"id_prod_grupo", grupo.first()}, {"id_prod_subgrupo", id},
                                                   {"id_prod_unidade", unidade}, {"data_hora_criado", criado}});
    };
    QStringList idsTamanhos;
    for (int t = 0; t < tamanhos; ++t) {
        // With id "p", t = 1 and s = 2, the size is "p-t1", the flavour "p-t1-s2" at price 32, and
        // its composition item "c-p-t1-s2".
        const QString tamanho = QStringLiteral("%1-t%2").arg(id).arg(t);
        idsTamanhos << tamanho;
        for (int s = 0; s < sabores; ++s) produto(QStringLiteral("%1-s%2").arg(tamanho).arg(s), QStringLiteral("Sabor %1 %2").arg(tamanho).arg(s), 30 + s, false);
        // The size costs 0 and is the one marked as sold on the marketplace; the price lies in its
        // flavours, which are stored as not sold there.
        produto(tamanho, QStringLiteral("%1 %2").arg(descricao).arg(t), 0, true);
        // The shared insert leaves the multi-flavour columns out, so they are set afterwards, on
        // the size alone. The first size allows 1 flavour, the second 2, and so on.
        db.execute(QStringLiteral("UPDATE produto SET tipo_produto_composicao = 2, forma_calculo_multissabor = 1, limite_sabores = ? "
                                  "WHERE id_produto = ?"),
                   {t + 1, tamanho});
        // Runs after both ends exist, since each item refers to the size and to a flavour.
        for (int s = 0; s < sabores; ++s) {
            const QString sabor = QStringLiteral("%1-s%2").arg(tamanho).arg(s);
            VendaBancoFixture::inserir(db, "prod_composicao_item", {{"id_prod_composicao_item", "c-" + sabor}, {"id_produto_composto", tamanho},
                                                                    {"id_produto_item", sabor}, {"qtd", 1}, {"data_hora_criado", criado}});
        }
    }
    const auto complemento = [&](const QString& sufixo, int tipo, const QList<QPair<QString, double>>& itens) {
        const QString idGrupo = id + sufixo;
        VendaBancoFixture::inserir(db, "prod_complemento", {{"id_prod_complemento", idGrupo}, {"id_prod_subgrupo", id}, {"nome", sufixo},
                                                            {"tipo_complemento", tipo}, {"limite_minimo", 0}, {"limite_maximo", 1},
                                                            {"data_hora_criado", criado}});
        // Numbers the items from 0 within their group, giving ids such as "p-massa-0" and
        // "p-massa-1".
        int n = 0;
        for (const auto& [nome, preco] : itens)
            VendaBancoFixture::inserir(db, "prod_complemento_item", {{"id_prod_complemento_item", QStringLiteral("%1-%2").arg(idGrupo).arg(n++)},
                                                                     {"id_prod_complemento", idGrupo}, {"descricao", nome},
                                                                     {"preco", preco}, {"data_hora_criado", criado}});
    };
    if (massas.massa) complemento(QStringLiteral("-massa"), 2, {{"Tradicional", 0}, {"Integral", 4}});
    if (massas.borda) complemento(QStringLiteral("-borda"), 3, {{"Catupiry", 8}});
    // Holds the size ids in the order of t, without the flavours; it is empty when tamanhos is 0,
    // though the subgroup and add-on groups are still written.
    return idsTamanhos;
}

}  // namespace PizzaIFoodBanco
