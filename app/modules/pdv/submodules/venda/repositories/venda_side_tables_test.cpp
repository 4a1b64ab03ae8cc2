#include <gtest/gtest.h>

#include "app/modules/administrativo/config_taxa_servico/repositories/taxa_servico_repository_local.h"
#include "app/modules/pdv/submodules/cupom_troca/repositories/cupom_de_troca_repository.h"
#include "app/modules/pdv/submodules/venda/repositories/transacao_pendente_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_atendimento_repository.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_forma_pagamento_transacao_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_devolvido_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_transferencia_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_ordem_pagamento_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_taxa_servico_repository_local.h"
#include "testing/schema_table_test.h"

namespace venda_side_tables_test {

// The few columns of the catalogue and sale tables that these tables and triggers touch.
void standInParents(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE produto (id_produto TEXT PRIMARY KEY NOT NULL, data_hora_deletado TEXT, qtd_estoque REAL)"));
    batch.execute(QStringLiteral(
        "CREATE TABLE prod_composicao_item (id_prod_composicao_item TEXT PRIMARY KEY, id_produto_item TEXT)"));
    batch.execute(QStringLiteral("CREATE TABLE venda (id_venda TEXT PRIMARY KEY NOT NULL, data_hora_deletado TEXT)"));
    batch.execute(QStringLiteral("CREATE TABLE venda_item (id_venda_item TEXT PRIMARY KEY NOT NULL)"));
    batch.execute(
        QStringLiteral("CREATE TABLE venda_forma_pagamento (id_venda_forma_pagamento TEXT PRIMARY KEY NOT NULL)"));
    batch.execute(QStringLiteral("CREATE TABLE mesa_config (id_mesa_config TEXT PRIMARY KEY NOT NULL)"));
    batch.execute(QStringLiteral("CREATE TABLE comanda_config (id_comanda_config TEXT PRIMARY KEY NOT NULL)"));
}

class VendaSideTablesTest : public SchemaTableTest {
protected:
    void SetUp() override {
        SchemaTableTest::SetUp();
        create({standInParents, [](Batch& b) { VendaFormaPagamentoTransacaoRepositoryLocal().create(b); }, [](Batch& b) { VendaAtendimentoRepository().create(b); },
                [](Batch& b) { TaxaServicoRepositoryLocal().create(b); }, [](Batch& b) { VendaTaxaServicoRepositoryLocal().create(b); },
                [](Batch& b) { VendaItemTransferenciaRepositoryLocal().create(b); }, [](Batch& b) { VendaOrdemPagamentoRepositoryLocal().create(b); },
                TransacaoPendenteRepositoryLocal::create, [](Batch& b) { VendaItemDevolvidoRepositoryLocal().create(b); },
                [](Batch& b) { CupomDeTrocaRepository().create(b); }, [](Batch& b) { VendaItemDevolvidoRepositoryLocal().createTrigger(b); }});
        db().execute(QStringLiteral("INSERT INTO venda (id_venda) VALUES ('v1')"));
        db().execute(QStringLiteral("INSERT INTO venda (id_venda, data_hora_deletado) VALUES ('v2', '2024-01-01')"));
        db().execute(QStringLiteral("INSERT INTO produto (id_produto, qtd_estoque) VALUES ('p1', 5), ('p2', NULL)"));
    }

    void devolver(const QString& id, const QString& venda, const QString& produto, double quantidade,
                  int casas = 0, const QVariant& deletado = {}) {
        db().execute(QStringLiteral("INSERT INTO venda_item_devolvido (id_venda_item_devolvido, data_hora_deletado, "
                                    "id_venda, id_produto, descricao, unidade, casas_decimais_unidade, quantidade, "
                                    "preco_venda) VALUES (?, ?, ?, ?, 'Item', 'UN', ?, ?, 10)"),
                     {id, deletado, venda, produto, casas, quantidade});
    }
    double estoque(const QString& produto) {
        return value(QStringLiteral("SELECT qtd_estoque FROM produto WHERE id_produto = ?"), {produto}).toDouble();
    }
};

TEST_F(VendaSideTablesTest, ReturnedItemAndVoucherColumns) {
    expectColumns(QStringLiteral("venda_item_devolvido"),
                  {{"id_venda_item_devolvido", "TEXT", true, "", true},
                   {"data_hora_criado", "TEXT"},
                   {"data_hora_deletado", "TEXT"},
                   {"data_hora_ultima_alteracao", "TEXT"},
                   {"id_venda", "TEXT", true},
                   {"id_produto", "TEXT", true},
                   {"id_cupom_troca", "TEXT"},
                   {"descricao", "TEXT", true},
                   {"unidade", "TEXT", true},
                   {"casas_decimais_unidade", "INTEGER", true},
                   {"quantidade", "REAL", true},
                   {"preco_venda", "REAL", true}});
    EXPECT_EQ(foreignKeys(QStringLiteral("venda_item_devolvido")),
              QStringList({"id_cupom_troca->cupom_troca(id_cupom_troca)", "id_produto->produto(id_produto)",
                           "id_venda->venda(id_venda)"}));
    expectColumns(QStringLiteral("cupom_troca"),
                  {{"id_cupom_troca", "TEXT", true, "", true},
                   {"data_hora_criado", "TEXT"},
                   {"data_hora_deletado", "TEXT"},
                   {"data_hora_ultima_alteracao", "TEXT"},
                   {"codigo_barras", "TEXT", true},
                   {"codigo_cupom", "INTEGER", true},
                   {"quantidade", "REAL", true},
                   {"id_dispositivo", "TEXT"},
                   {"id_venda_item", "TEXT", true}});
}

TEST_F(VendaSideTablesTest, PendingTransactionHasAnIncreasingIntegerKeyAndOnlyItsCreationTime) {
    expectColumns(QStringLiteral("transacao_pendente"),
                  {{"id_transacao_pendente", "INTEGER", true, "", true},
                   {"data_hora_criado", "TEXT"},
                   {"id_venda_forma_pagamento", "TEXT", true},
                   {"venda_json", "TEXT", true}});
    db().execute(QStringLiteral("INSERT INTO transacao_pendente (id_venda_forma_pagamento, venda_json) VALUES ('a', '{}')"));
    db().execute(QStringLiteral("INSERT INTO transacao_pendente (id_venda_forma_pagamento, venda_json) VALUES ('b', '{}')"));
    EXPECT_EQ(value(QStringLiteral("SELECT MAX(id_transacao_pendente) FROM transacao_pendente")).toInt(), 2);
}

TEST_F(VendaSideTablesTest, FeeAndServiceColumnsKeepTheirDefaults) {
    expectColumns(QStringLiteral("venda_taxa_servico"),
                  {{"id_venda_taxa_servico", "TEXT", true, "", true},
                   {"data_hora_criado", "TEXT"},
                   {"data_hora_deletado", "TEXT"},
                   {"data_hora_ultima_alteracao", "TEXT"},
                   {"id_venda", "TEXT", true},
                   {"id_taxa_servico", "TEXT", true},
                   {"nome", "TEXT", true},
                   {"tipo", "INTEGER", true},
                   {"valor", "REAL", true, "0"},
                   {"valor_total", "REAL", true, "0"},
                   {"obrigatoria", "INTEGER", true, "0"},
                   {"gorjeta", "INTEGER", true, "0"},
                   {"selecionada", "INTEGER", true, "0"}});
    db().execute(QStringLiteral("INSERT INTO venda_atendimento (id_venda_atendimento, id_venda, identificador) "
                                "VALUES ('a1', 'v1', '12')"));
    EXPECT_EQ(value(QStringLiteral("SELECT em_fechamento || '/' || versao FROM venda_atendimento")).toString(), "0/1");
}

TEST_F(VendaSideTablesTest, IndexesOfTheChildTables) {
    const struct {
        const char* table;
        QStringList indexes;
    } cases[] = {
        {"venda_forma_pagamento_transacao", {"idx_vfpt_id_venda_forma_pagamento"}},
        {"venda_atendimento", {"idx_venda_atendimento_id_venda"}},
        {"venda_item_transferencia",
         {"idx_venda_item_transferencia_id_venda_item", "idx_venda_item_transferencia_id_venda_original"}},
        {"venda_taxa_servico", {}},
        {"venda_ordem_pagamento", {}},
        {"venda_item_devolvido", {}},
        {"cupom_troca", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(indexes(QString::fromLatin1(c.table)), c.indexes) << c.table;
    EXPECT_EQ(indexColumns(QStringLiteral("idx_venda_item_transferencia_id_venda_original")),
              QStringList({"id_venda_original"}));
}

TEST_F(VendaSideTablesTest, ForeignKeysRefuseAChildOfAMissingSale) {
    EXPECT_FALSE(refusal(QStringLiteral("INSERT INTO venda_ordem_pagamento (id_venda_ordem_pagamento, "
                                        "id_ordem_pagamento, id_venda, nome_pos, status) VALUES ('o', 1, 'nada', 'P', 0)"))
                     .isEmpty());
    // The original sale of a moved line is kept by id only: it may be gone from this device.
    db().execute(QStringLiteral("INSERT INTO venda_item (id_venda_item) VALUES ('i1')"));
    EXPECT_TRUE(refusal(QStringLiteral("INSERT INTO venda_item_transferencia (id_venda_item_transferencia, "
                                       "id_venda_original, id_venda_item, data_hora_abertura_venda_original, qtd, "
                                       "operacao) VALUES ('t', 'outra', 'i1', '2024-01-01T10:00:00', 1, 1)"))
                    .isEmpty());
}

TEST_F(VendaSideTablesTest, ReturnedGoodsComeBackToStockAndLeaveAgainWhenTheReturnIsDeleted) {
    devolver("d1", "v1", "p1", 2);
    EXPECT_DOUBLE_EQ(estoque("p1"), 7);
    db().execute(QStringLiteral("UPDATE venda_item_devolvido SET quantidade = 3 WHERE id_venda_item_devolvido = 'd1'"));
    EXPECT_DOUBLE_EQ(estoque("p1"), 8);
    db().execute(QStringLiteral("UPDATE venda_item_devolvido SET descricao = 'Outro' WHERE id_venda_item_devolvido = 'd1'"));
    EXPECT_DOUBLE_EQ(estoque("p1"), 8);
    db().execute(QStringLiteral(
        "UPDATE venda_item_devolvido SET data_hora_deletado = '2024-02-01' WHERE id_venda_item_devolvido = 'd1'"));
    EXPECT_DOUBLE_EQ(estoque("p1"), 5);
    // A second delete of the same row must not take the goods out twice.
    db().execute(QStringLiteral(
        "UPDATE venda_item_devolvido SET data_hora_deletado = '2024-02-02' WHERE id_venda_item_devolvido = 'd1'"));
    EXPECT_DOUBLE_EQ(estoque("p1"), 5);
}

TEST_F(VendaSideTablesTest, ReturnsThatMoveNoStock) {
    devolver("d1", "v2", "p1", 2);                            // the sale is deleted
    devolver("d2", "v1", "p1", 2, 0, QStringLiteral("2024"));  // the row is born deleted
    EXPECT_DOUBLE_EQ(estoque("p1"), 5);
}

TEST_F(VendaSideTablesTest, StockRoundingFollowsTheUnitAndTheCompositions) {
    const struct {
        double quantidade;
        int casas;
        bool componente;
        double esperado;
    } cases[] = {
        {0.4, 0, false, 0},      // stock NULL counts as 0; whole units round to 0 places
        {0.456, 3, false, 0.456},
        {0.456, 0, true, 0.46},  // a component of a composition keeps 2 places
        {0.4561, 3, true, 0.456},
    };
    int n = 0;
    for (const auto& c : cases) {
        db().execute(QStringLiteral("UPDATE produto SET qtd_estoque = NULL WHERE id_produto = 'p2'"));
        db().execute(QStringLiteral("DELETE FROM prod_composicao_item"));
        if (c.componente)
            db().execute(QStringLiteral("INSERT INTO prod_composicao_item VALUES ('c', 'p2')"));
        devolver(QStringLiteral("r%1").arg(++n), "v1", "p2", c.quantidade, c.casas);
        EXPECT_DOUBLE_EQ(estoque("p2"), c.esperado) << c.quantidade << " " << c.casas;
    }
}

}  // namespace venda_side_tables_test
