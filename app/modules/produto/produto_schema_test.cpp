/*
 * Builds the catalogue tables in a test database from their repositories' own creators and checks
 * the resulting layout: column types, defaults, foreign keys, seeded rows and the barcode index.
 * Only table creators are listed, so the product triggers take no part here. Tests that need a
 * product row get it from the fixture's insert helper, which relies on the seeded group, subgroup
 * and unit being present.
 */
#include <gtest/gtest.h>

#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/modules/produto/submodules/prod_ajuste_estoque/repositories/prod_ajuste_estoque_repository_local.h"
#include "app/modules/produto/submodules/prod_cod_barras/repositories/prod_cod_barras_repository_local.h"
#include "app/modules/produto/submodules/prod_complemento/repositories/prod_complemento_item_repository_local.h"
#include "app/modules/produto/submodules/prod_complemento/repositories/prod_complemento_repository_local.h"
#include "app/modules/produto/submodules/prod_composicao/repositories/prod_composicao_item_repository_local.h"
#include "app/modules/produto/submodules/prod_grupo/repositories/prod_grupo_repository_local.h"
#include "app/modules/produto/submodules/prod_subgrupo/repositories/prod_subgrupo_repository_local.h"
#include "app/modules/produto/submodules/prod_unidade/repositories/prod_unidade_repository_local.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "testing/table_layout_checks.h"

namespace produto_schema_test {

// Each test reaches the tables through the base fixture's `db()`; this class adds the schema to
// build and a shortcut for a valid product row.
class ProdutoSchemaTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        // The group comes before the subgroup, whose seeded row holds the id of the seeded group,
        // and the referenced tables come before the product and its children.
        s.tableCreators = {[](Batch& b) { ProdGrupoRepositoryLocal().create(b); },
                           [](Batch& b) { ProdSubgrupoRepositoryLocal().create(b); },
                           [](Batch& b) { ProdUnidadeRepositoryLocal().create(b); },
                           [](Batch& b) { ProdutoRepositoryLocal().create(b); },
                           [](Batch& b) { ProdCodBarrasRepositoryLocal().create(b); },
                           [](Batch& b) { ProdComplementoRepositoryLocal().create(b); },
                           [](Batch& b) { ProdComplementoItemRepositoryLocal().create(b); },
                           [](Batch& b) { ProdAjusteEstoqueRepositoryLocal().create(b); },
                           [](Batch& b) { ProdComposicaoItemRepositoryLocal().create(b); }};
        // The print-point table belongs to the print settings; a product's key needs it to exist.
        s.tableCreators.push_back([](Batch& b) {
            // The key column alone is enough: a foreign key needs only a unique parent key to
            // point at, and the products of these tests leave their print point null.
            b.execute("CREATE TABLE config_ponto_impressao (id_config_ponto_impressao TEXT PRIMARY KEY NOT NULL)");
        });
        return s;
    }

    // Inserts a product with only the columns that have no default, so the rest show the table's
    // defaults, such as a sale price of 0. The group and subgroup lookups have no filter and count
    // on the one seeded row of each; the unit is picked by name among several.
    QString insertProduto(const QString& id, int codigo) {
        const auto ids = db()->rawQuery(
            "SELECT (SELECT id_prod_grupo FROM prod_grupo) g, (SELECT id_prod_subgrupo FROM prod_subgrupo) s, "
            "(SELECT id_prod_unidade FROM prod_unidade WHERE descricao = 'UN') u");
        db()->execute("INSERT INTO produto (id_produto, descricao, id_prod_unidade, id_prod_subgrupo, id_prod_grupo, "
                      "origem_mercadoria, codigo_produto) VALUES (?, 'Café', ?, ?, ?, 0, ?)",
                      {id, ids[0]["u"], ids[0]["s"], ids[0]["g"], codigo});
        return id;
    }
};

TEST_F(ProdutoSchemaTest, ColumnsCarryTheirTypesConstraintsAndDefaults) {
    // Each entry gives table, column, declared type, whether NOT NULL is set, the default and, for
    // the first one, the primary key mark. Defaults are compared as SQL text, which is why the
    // device id carries its own quotes.
    TableLayoutChecks::expectColumns(*db(), {
        {"prod_grupo", "id_prod_grupo", "TEXT", true, {}, true},
        {"prod_grupo", "descricao", "TEXT", true, {}},
        {"prod_subgrupo", "id_prod_grupo", "TEXT", true, {}},
        {"prod_unidade", "numero_casas_decimais", "INTEGER", true, {}},
        {"prod_unidade", "pesada_no_caixa", "INTEGER", true, "0"},
        {"produto", "preco_venda", "REAL", true, "0"},
        {"produto", "margem", "DOUBLE", true, "0"},
        {"produto", "qtd_estoque", "DOUBLE", false, {}},
        {"produto", "origem_mercadoria", "INTEGER", true, {}},
        {"produto", "codigo_produto", "INTEGER", true, {}},
        {"produto", "tipo_produto_composicao", "INTEGER", true, "1"},
        {"produto", "id_config_ponto_impressao", "TEXT", false, {}},
        {"produto", "estoque_produto_menu_digital_habilitado", "INTEGER", true, "0"},
        {"prod_cod_barras", "codigo_barra", "TEXT", true, {}},
        {"prod_complemento", "limite_minimo", "REAL", false, "1"},
        {"prod_complemento", "tipo_complemento", "INTEGER", true, "1"},
        {"prod_complemento_item", "preco", "REAL", false, "0"},
        {"prod_ajuste_estoque", "id_dispositivo", "TEXT", true, "'00000000-0000-0000-0000-000000000000'"},
        {"prod_ajuste_estoque", "qtd_ajuste", "DOUBLE", true, {}},
        {"prod_composicao_item", "qtd", "DOUBLE", true, {}},
    });
    // The list above names only some columns; the totals catch one that is added or dropped
    // without being named there.
    EXPECT_EQ(TableLayoutChecks::columnNames(*db(), "produto").size(), 48);
    EXPECT_EQ(TableLayoutChecks::columnNames(*db(), "prod_subgrupo").size(), 13);
}

TEST_F(ProdutoSchemaTest, ForeignKeysCascadeKeyChanges) {
    // Each text reads child column, parent column and the action on a key update. The whole list
    // is compared, so an extra key or another order fails too.
    const QStringList esperadas = {
        "id_config_ponto_impressao -> config_ponto_impressao.id_config_ponto_impressao CASCADE",
        "id_prod_grupo -> prod_grupo.id_prod_grupo CASCADE",
        "id_prod_subgrupo -> prod_subgrupo.id_prod_subgrupo CASCADE",
        "id_prod_unidade -> prod_unidade.id_prod_unidade CASCADE"};
    EXPECT_EQ(TableLayoutChecks::foreignKeys(*db(), "produto"), esperadas);
    EXPECT_EQ(TableLayoutChecks::foreignKeys(*db(), "prod_composicao_item"),
              QStringList({"id_produto_composto -> produto.id_produto CASCADE",
                           "id_produto_item -> produto.id_produto CASCADE"}));
}

TEST_F(ProdutoSchemaTest, SeedsGeneralGroupSubgroupAndDefaultUnits) {
    const auto grupos = db()->rawQuery("SELECT * FROM prod_grupo");
    // An assertion that stops the test, since the lines below index the first row.
    ASSERT_EQ(grupos.size(), 1);
    EXPECT_EQ(grupos[0]["descricao"].toString(), "Geral");
    // A UUID as text: 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(grupos[0]["id_prod_grupo"].toString().size(), 36);
    EXPECT_FALSE(grupos[0]["data_hora_criado"].isNull());

    const auto sub = db()->rawQuery("SELECT * FROM prod_subgrupo");
    ASSERT_EQ(sub.size(), 1);
    EXPECT_EQ(sub[0]["descricao"].toString(), "Geral");
    // The seeded subgroup hangs from the seeded group but has an id of its own.
    EXPECT_EQ(sub[0]["id_prod_grupo"], grupos[0]["id_prod_grupo"]);
    EXPECT_NE(sub[0]["id_prod_subgrupo"], grupos[0]["id_prod_grupo"]);

    struct Unidade {
        const char* descricao;
        int casas;
        int pesada;
    };
    // Name, decimal places and whether the unit is weighed at the till, in the order the rows are
    // inserted; the read by rowid depends on that order.
    const Unidade esperadas[] = {{"UN", 0, 0}, {"KG", 3, 1}, {"LT", 3, 1}, {"MT", 2, 1},
                                 {"MT²", 2, 1}, {"MT³", 2, 1}, {"PR", 0, 0}, {"PC", 0, 0}};
    const auto unidades = db()->rawQuery("SELECT * FROM prod_unidade ORDER BY rowid");
    ASSERT_EQ(unidades.size(), 8);
    for (int i = 0; i < 8; ++i) {
        // Names the unit in a failure message, which would otherwise show only the loop's values.
        SCOPED_TRACE(esperadas[i].descricao);
        EXPECT_EQ(unidades[i]["descricao"].toString(), QString::fromUtf8(esperadas[i].descricao));
        EXPECT_EQ(unidades[i]["numero_casas_decimais"].toInt(), esperadas[i].casas);
        EXPECT_EQ(unidades[i]["pesada_no_caixa"].toInt(), esperadas[i].pesada);
        // All units carry the same creation time as the first one.
        EXPECT_EQ(unidades[i]["data_hora_criado"], unidades[0]["data_hora_criado"]);
    }
    EXPECT_EQ(count("SELECT COUNT(DISTINCT id_prod_unidade) FROM prod_unidade"), 8);
}

TEST_F(ProdutoSchemaTest, BarcodeIndexCoversOnlyLiveCodesAndKeysAreEnforced) {
    EXPECT_EQ(TableLayoutChecks::indexColumns(*db(), "idx_prod_cod_barras"), QStringList{"codigo_barra"});
    // The index is partial: a deleted barcode is left out of it.
    EXPECT_TRUE(TableLayoutChecks::indexSql(*db(), "idx_prod_cod_barras").contains("WHERE data_hora_deletado IS NULL"));

    insertProduto("p1", 1);
    db()->execute("INSERT INTO prod_cod_barras (id_prod_cod_barras, codigo_barra, id_produto) VALUES ('b1', '789', 'p1')");
    // The key 'b2' and the code '790' are both new, so the missing product is what makes the
    // insert fail. SQLite checks foreign keys only on connections that switch them on, so this
    // also proves the fixture's connection does.
    EXPECT_THROW(db()->execute("INSERT INTO prod_cod_barras (id_prod_cod_barras, codigo_barra, id_produto) "
                               "VALUES ('b2', '790', 'nao-existe')"),
                 AppException);
    // A key change reaches the children instead of orphaning them.
    db()->execute("UPDATE produto SET id_produto = 'p1-novo' WHERE id_produto = 'p1'");
    // The barcode was stored under 'p1'; finding it under the new id shows that ON UPDATE CASCADE
    // ran.
    EXPECT_EQ(count("SELECT COUNT(*) FROM prod_cod_barras WHERE id_produto = 'p1-novo'"), 1);
}

}  // namespace produto_schema_test
