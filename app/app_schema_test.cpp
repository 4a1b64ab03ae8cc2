/*
 * Runs GoogleTest cases that open a new SQLite file through SQFLiteHelper with the schema from
 * AppSchema and query what that open left behind. The fixtures supply the schema through an
 * override of schema(), and the cases reach the connection with db() and count() from the shared
 * DatabaseTest base. The first cases compare tables, indexes, seed rows and trigger names with
 * fixed lists, so a change to the schema has to be made in those lists too. Later cases write rows
 * and read back what the triggers did: refusals, stock movements, soft deletions and queued
 * changes. The last one puts a failing creator into the list and checks that the file stays empty
 * and can be opened again.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "app/app_schema.h"
#include "app/shared/plugins/device_info_plugin_base.h"
#include "app/shared/sqflite/sqflite_utils.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"

namespace app_schema_test {

// Every table of a new file, in creation order.
const QStringList kTabelas = {
    "app_config", "app_config_default_uf", "ncm_config", "cidade", "dados_empresa", "config_fiscal",
    "config_nfe", "cliente", "prod_grupo", "prod_subgrupo", "prod_unidade", "produto",
    "prod_cod_barras", "entregador", "venda", "venda_item", "venda_forma_pagamento", "suprimento",
    "sangria", "fechamento_caixa", "fechamento_caixa_forma_pagamento", "nota_fiscal",
    "nfe_web_service", "impressora_config", "nota_fiscal_inutilizacao", "base_centralizada",
    "sincronizacao", "config_ifood", "integracoes_pedido_error", "taxa_delivery",
    "prod_complemento", "prod_complemento_item", "venda_item_complemento_item",
    "financeiro_config", "conta_pagar_receber", "recebimento_pagamento", "sincronizacao_ifood",
    "dispositivo_cliente", "config_pix", "prod_ajuste_estoque", "config_catalogo",
    "config_catalogo_horario_atendimento", "operador", "permissoes_operadores", "login",
    "log_autenticacao", "balanca_checkout_config", "prod_composicao_item",
    "venda_item_pagamento_parcela", "venda_item_composicao", "config_comprovantes",
    "venda_forma_pagamento_transacao", "prod_preco_plataforma", "prod_foto",
    "config_mesas_comandas", "mesa_config", "comanda_config", "venda_atendimento", "taxa_servico",
    "venda_taxa_servico", "venda_item_transferencia", "instituicao_financeira",
    "config_pagamento_integrado_pos", "config_pagamento_integrado", "config_ordem_pagamento",
    "config_ordem_pagamento_pos", "venda_ordem_pagamento", "config_ponto_impressao",
    "nota_fiscal_compra", "produto_fornecedor", "fornecedor", "entrada", "entrada_item",
    "config_dfe", "balanco_estoque", "balanco_estoque_item", "config_conta_digital",
    "transacao_pendente", "autorizacao_obter_xml", "cliente_endereco",
    "config_balanca_etiquetadora", "pesagem_automatica_vinculacao", "config_pesagem_automatica",
    "pesagem_automatica_produto", "geolocalizacao_endereco", "config_dispositivo", "config_rovix",
    "busca_preco_vinculacao", "busca_preco_config", "config_whatsapp", "event_ifood", "econf",
    "econf_pagamento", "devolucao_fornecedor", "devolucao_fornecedor_item",
    "config_autoatendimento", "venda_item_devolvido", "cupom_troca", "auditoria",
    "config_cupom_desconto", "config_dorvak", "sincronizacao_dorvak"};

// Every trigger of the normal set; the sync queue adds an insert and an update trigger for
// each of its generic tables.
QStringList triggersEsperados() {
    // Triggers with names of their own are spelled out here. The venda sync triggers belong to
    // this list because they do not follow the insert and update name pair that the loop below
    // builds.
    QStringList nomes = {
        "cidade_insert_validate", "cidade_update_validate", "cidade_delete_validate",
        "cliente_insert_validate", "cliente_update_validate", "cliente_nao_deletar_com_venda",
        "prod_grupo_insert_validate", "prod_grupo_update_validate", "prod_grupo_delete_validate",
        "prod_grupo_sincronizacao_ifood_update", "prod_subgrupo_insert_validate",
        "prod_subgrupo_update_validate", "prod_subgrupo_delete_validate",
        "prod_subgrupo_delete_complemento", "prod_cod_barras_insert_validate",
        "prod_cod_barras_update_validate", "dorvak_produto_insert", "dorvak_produto_update",
        "dorvak_produto_delete", "dorvak_prod_cod_barras_insert", "dorvak_prod_cod_barras_update",
        "dorvak_prod_cod_barras_delete", "dorvak_prod_unidade_update", "delete_sincronizacoes_dorvak",
        "prod_complemento_insert_validate", "prod_complemento_update_validate",
        "prod_complemento_delete_prod_complemento_item", "prod_complemento_item_insert_validate",
        "prod_complemento_item_update_validate", "produto_insert_validate", "produto_update_validate",
        "produto_sincronizacao_ifood_insert", "produto_sincronizacao_ifood_update",
        "produto_multissabor_sincronizacao_ifood_update", "produto_codigo_duplicado_insert_validate",
        "produto_codigo_duplicado_update_validate",
        "gerar_codigo_produto_balanca_etiquetadora_automatico_insert",
        "gerar_codigo_produto_balanca_etiquetadora_automatico_update",
        "codigo_produto_balanca_etiquetadora_insert_validate",
        "codigo_produto_balanca_etiquetadora_update_validate",
        "produto_pesagem_automatica_update_validate", "produto_pesagem_automatica_delete_validate",
        "prod_unidade_insert_validate", "prod_unidade_update_validate", "prod_unidade_delete_validate",
        "sangria_delete_validate", "suprimento_delete_validate", "venda_deleta_itens",
        "venda_deleta_formas_pagamento", "venda_deleta_recebimentos", "venda_delete_validate",
        "venda_increment_numero_atendimento", "venda_caixa_fechado_insert",
        "venda_caixa_fechado_update", "venda_forma_pagamento_crediario_valida_insert",
        "venda_forma_pagamento_crediario_valida_update", "update_estoque_venda_item_insert",
        "update_estoque_venda_item_delete", "update_estoque_venda_item_update",
        "update_estoque_venda_item_restaurado", "venda_deleta_cupons",
        "update_estoque_venda_item_devolvido_insert", "update_estoque_venda_item_devolvido_delete",
        "update_estoque_venda_item_devolvido_update", "sincronizacao_venda_insert",
        "sincronizacao_venda_deletada", "sincronizacao_vincular_venda_nota_fiscal",
        "sincronizacao_vincular_devolucao_cupom_troca",
        "sincronizacao_vincular_devolucao_fornecedor_nota_fiscal",
        "integracoes_pedido_error_insert_validate", "update_estoque_ajuste_estoque_insert",
        "update_estoque_ajuste_estoque_update", "operador_insert_validate", "operador_update_validate",
        "operador_delete_validate", "prod_composicao_item_delete_produto_composto",
        "prod_composicao_item_delete_produto_item", "prod_composicao_item_insert",
        "prod_preco_diferente_insert", "prod_preco_diferente_update", "prod_preco_diferente_delete",
        "prod_foto_delete", "instituicao_financeira_insert_validate",
        "instituicao_financeira_update_validate", "config_pagamento_integrado_pos_insert_validate",
        "trigger_pos_delete_autoatendimento", "config_ponto_impressao_insert_validate",
        "config_ponto_impressao_update_validate", "config_ponto_impressao_delete_validate",
        "nota_fiscal_compra_insert_validate", "nota_fiscal_compra_update_validate",
        "nota_fiscal_compra_delete", "produto_fornecedor_delete", "fornecedor_insert_validate",
        "fornecedor_update_validate", "balanco_estoque_update_validate",
        "balanco_estoque_delete_validate", "config_fiscal_cst_icms_update_validate",
        "autorizacao_obter_xml_insert_validate", "autorizacao_obter_xml_update_validate",
        "config_nfce_insert_validate", "config_nfce_update_validate", "config_nfe_insert_validate",
        "config_nfe_update_validate", "devolucao_fornecedor_item_update_estoque_insert",
        "devolucao_fornecedor_item_update_estoque_delete",
        "devolucao_fornecedor_item_update_estoque_update", "limitar_auditoria_10mil"};
    // Ten tables give twenty names; sangria, for example, adds sincronizacao_sangria_insert and
    // sincronizacao_sangria_update. A table that joins the generic sync has to be added here, or
    // the trigger test reports its two triggers as unexpected.
    for (const char* tabela : {"nota_fiscal", "econf", "nota_fiscal_inutilizacao", "fechamento_caixa",
                               "fechamento_caixa_forma_pagamento", "sangria", "suprimento",
                               "dispositivo_cliente", "log_autenticacao", "cupom_troca"}) {
        nomes << QStringLiteral("sincronizacao_%1_insert").arg(tabela)
              << QStringLiteral("sincronizacao_%1_update").arg(tabela);
    }
    // The order differs from creation order, so callers must compare this list as a set.
    return nomes;
}

// Fixture for the cases that need the unmodified application schema. Its helpers read the live
// database rather than a fixed column list, so they keep working when a table gains a column.
class NewDatabaseTest : public DatabaseTest {
protected:
    // A schema value is returned on each call, so a subclass or another fixture can alter its copy
    // without touching the one used here.
    SqfliteSchema schema() const override { return AppSchema::application(); }

    // An INSERT of the given values that fills every other required column with a neutral
    // value, so a case names only the columns it is about. A value in parentheses is SQL.
    QString insercao(const QString& tabela, const QVariantMap& valores) {
        // The two lists grow in step, one literal for each column name, so the position in one
        // matches the position in the other when they are joined.
        QStringList colunas;
        QStringList literais;
        // The loop walks the table's columns and not the map, so a key in valores that names no
        // column is left out without an error. Check the spelling of a column when a case does not
        // behave as planned.
        for (const SqlRow& row : db()->rawQuery(QStringLiteral("PRAGMA table_info(%1)").arg(tabela))) {
            const QString nome = row.value("name").toString();
            QString literal;
            // A named column wins over the neutral value, even when the column has a default or is
            // nullable.
            if (valores.contains(nome)) {
                const QString v = valores.value(nome).toString();
                // Text is quoted and the rest goes in bare: "v1" becomes 'v1', the integer 3 stays
                // 3, and "(SELECT ...)" is left as a subquery. Quotes inside a text are not
                // doubled, so the values passed here must not hold an apostrophe.
                literal = v.startsWith('(') || valores.value(nome).typeId() != QMetaType::QString
                              ? v
                              : "'" + v + "'";
            } else if (row.value("notnull").toInt() == 1 && row.value("dflt_value").isNull() &&
                       row.value("pk").toInt() == 0) {
                // Only a NOT NULL column with no default and outside the primary key gets here,
                // since leaving it out would make SQLite refuse the row. A primary key has to be
                // named by the caller if the case needs it.
                const QString tipo = row.value("type").toString().toUpper();
                // The declared type is matched by part of its name, so INTEGER, BIGINT, REAL and
                // DOUBLE give 0, and a type such as TEXT gives an empty string.
                literal = tipo.contains("INT") || tipo.contains("REAL") || tipo.contains("DOUB") ? "0" : "''";
            } else {
                // Nullable columns and those with a default are omitted, so the row gets NULL or
                // the default, just as an ordinary insert that does not mention them.
                continue;
            }
            colunas << nome;
            literais << literal;
        }
        // The three-argument form of arg replaces the markers in one pass, so a literal that
        // happens to contain %1 is not expanded again.
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, colunas.join(", "), literais.join(", "));
    }

    // Returns names in whatever order the utility lists them; callers sort before they compare.
    QStringList tabelas() {
        QStringList nomes;
        for (const SQFliteUtils::TableRow& row : SQFliteUtils::getAllTables(*db())) nomes << row.name;
        return nomes;
    }
};

// The first query opens the file, so the version read here was written by that same open.
TEST_F(NewDatabaseTest, FirstOpenCreatesEveryTableAtTheCurrentVersion) {
    EXPECT_EQ(count("PRAGMA user_version"), SQFLiteHelper::kSchemaVersion);
    QStringList criadas = tabelas();
    QStringList esperadas = kTabelas;
    // Both sides are sorted because only the membership matters here. They remain lists and not
    // sets, so a name that appeared twice would still make them differ.
    criadas.sort();
    esperadas.sort();
    EXPECT_EQ(criadas, esperadas);
    // Guards the expected list itself: a table dropped from both the schema and kTabelas would
    // pass the comparison above but not this count.
    EXPECT_EQ(esperadas.size(), 102);
    // Indexes are looked up by name one at a time, so the check catches a missing one but not an
    // additional one. A new index has to be added to this list to be covered.
    for (const char* indice :
         {"idx_prod_cod_barras", "idx_venda_data_hora_deletado", "idx_venda_data_hora_criado",
          "idx_venda_aberta", "idx_venda_dispositivo_ativo_data_criacao", "idx_venda_item_id_venda_data_hora_criado",
          "idx_venda_forma_pagamento_id_venda", "idx_vfp_disp_criado_nao_deletado_venda",
          "idx_nota_fiscal_id_nota_fiscal_referenciada", "idx_venda_item_complemento_item_id_venda_item",
          "conta_pagar_receber_venda_forma_pagamento_ukey", "idx_venda_item_pagamento_parcela_id_venda_item",
          "idx_venda_item_pagamento_parcela_id_composicao", "idx_venda_item_composicao_id_venda_item",
          "idx_vfpt_id_venda_forma_pagamento", "idx_venda_atendimento_id_venda",
          "idx_venda_item_transferencia_id_venda_item", "idx_venda_item_transferencia_id_venda_original",
          "idx_codigo_cupom"}) {
        EXPECT_EQ(count("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = ?", {indice}), 1)
            << indice;
    }
    // A new file is switched to incremental auto-vacuum and enforces foreign keys.
    EXPECT_EQ(count("PRAGMA auto_vacuum"), 2);
    // SQLite keeps this setting per connection and not in the file, so it has to be switched on at
    // every open. Asking the fixture's connection shows that the helper did so.
    EXPECT_EQ(count("PRAGMA foreign_keys"), 1);
}

// What start-up registers is what a plain open builds: the application's whole schema.
TEST_F(NewDatabaseTest, TheRegisteredSchemaIsTheApplications) {
    // Both calls come before the first query of the case. Registration supplies the schema, and
    // clearing the test schema with nullopt makes the helper fall back to the registered one;
    // without the second call the fixture's own schema would be tested again.
    AppSchema::registrar();
    SQFLiteHelper::setSchemaForTesting(std::nullopt);
    QStringList criadas = tabelas();
    QStringList esperadas = kTabelas;
    criadas.sort();
    esperadas.sort();
    EXPECT_EQ(criadas, esperadas);
    // A table list alone would also match a registration that lost its seed step or its triggers,
    // so this count and the next check look at each of those.
    EXPECT_EQ(count("SELECT COUNT(*) FROM cidade"), 5571);
    EXPECT_FALSE(SQFliteUtils::getAllTriggers(*db()).isEmpty());
}

TEST_F(NewDatabaseTest, SeedRowsAndCitiesAreThere) {
    const auto config = db()->rawQuery("SELECT serial_hardware FROM app_config");
    // An assertion that ends the case, because the next line indexes the first row and must not
    // run on an empty result.
    ASSERT_EQ(config.size(), 1);
    EXPECT_EQ(config[0].value("serial_hardware").toString(), DeviceInfoPluginBase::instance().serial());

    // Together with the next count this proves there is exactly one row and that auditing starts
    // switched off. The second count alone would accept a row with auditing on.
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_dispositivo WHERE auditoria_habilitada = 0"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_dispositivo"), 1);
    // The join ties the default subgroup to the default group by id; two separate counts would
    // also accept a subgroup that hangs under another group.
    EXPECT_EQ(count("SELECT COUNT(*) FROM prod_subgrupo s JOIN prod_grupo g ON g.id_prod_grupo = "
                    "s.id_prod_grupo WHERE s.descricao = 'Geral' AND g.descricao = 'Geral'"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM prod_unidade WHERE descricao = 'UN'"), 1);
    // A lower bound, so units can be added to the seed without touching this case.
    EXPECT_GE(count("SELECT COUNT(*) FROM prod_unidade"), 8);
    // DISTINCT counts states and not rows, so a state that appears in several rows counts once.
    EXPECT_EQ(count("SELECT COUNT(DISTINCT sigla_estado) FROM app_config_default_uf"), 27);
    EXPECT_EQ(count("SELECT COUNT(*) FROM nfe_web_service"), 108);
    EXPECT_EQ(count("SELECT COUNT(*) FROM cidade"), 5571);
    // The validation cases below depend on this row: one reuses its code and another its name to
    // provoke a refusal.
    EXPECT_EQ(count("SELECT COUNT(*) FROM cidade WHERE codigo_cidade = '3550308' AND sigla_estado = 'SP'"), 1);
    // Each of these tables is expected to hold exactly one row. Other cases count on it, for
    // instance by reading the device id from the first row of base_centralizada.
    for (const char* tabela : {"config_fiscal", "base_centralizada", "financeiro_config", "config_comprovantes"}) {
        SCOPED_TRACE(tabela);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabela)), 1);
    }
}

TEST_F(NewDatabaseTest, TheWholeTriggerSetExistsWithoutAuditTriggers) {
    const QStringList criados = SQFliteUtils::getAllTriggers(*db());
    const QStringList esperados = triggersEsperados();
    const QSet<QString> criadosSet(criados.begin(), criados.end());
    const QSet<QString> esperadosSet(esperados.begin(), esperados.end());
    // Sizes are compared on the lists, because turning them into sets hides a name that is
    // repeated. The two set differences then say which names are missing or unexpected.
    EXPECT_EQ(criados.size(), esperados.size());
    EXPECT_TRUE((esperadosSet - criadosSet).isEmpty()) << "missing: " << QStringList((esperadosSet - criadosSet).values()).join(", ").toStdString();
    EXPECT_TRUE((criadosSet - esperadosSet).isEmpty()) << "unexpected: " << QStringList((criadosSet - esperadosSet).values()).join(", ").toStdString();
    // The test is on the prefix, so limitar_auditoria_10mil, which belongs to the normal set, does
    // not trip it.
    for (const QString& nome : criados) EXPECT_FALSE(nome.startsWith("auditoria_")) << nome.toStdString();
}

// The set is switched as one unit: dropped whole, re-created whole, and never created twice.
TEST_F(NewDatabaseTest, TriggerSetDropsAndRecreatesAsOneUnit) {
    auto conn = db();
    const QStringList antes = SQFliteUtils::getAllTriggers(*conn);
    // The triggers already exist after the open, so a second creation has to fail. The comparison
    // after it shows that the refused batch changed nothing in the list.
    Batch again;
    SQFLiteHelper::habilitarTriggers(again);
    EXPECT_THROW(conn->commit(again), DatabaseException);
    EXPECT_EQ(SQFliteUtils::getAllTriggers(*conn), antes);

    // The removal runs inside one transaction, so a failure partway would not leave the file with
    // half of its triggers.
    conn->transaction([](Transaction& t) { SQFliteUtils::removerTodasTiggers(t); });
    EXPECT_TRUE(SQFliteUtils::getAllTriggers(*conn).isEmpty());
    Batch batch;
    SQFLiteHelper::habilitarTriggers(batch);
    conn->commit(batch);
    // List equality also compares the order, so the names must come back in the sequence they had
    // before. Trigger bodies are not compared here.
    EXPECT_EQ(SQFliteUtils::getAllTriggers(*conn), antes);
}

// SQLite resolves the columns a trigger names only when it compiles a statement that fires
// it, so compiling a write of every column of every table proves each trigger body fits the
// schema it was created with.
TEST_F(NewDatabaseTest, EveryTriggerBodyCompilesAgainstTheSchema) {
    for (const QString& tabela : tabelas()) {
        SCOPED_TRACE(tabela.toStdString());
        QStringList colunas;
        // Each column is assigned to itself, as in "a = a, b = b". Naming every column matters
        // because a trigger declared with UPDATE OF is compiled only when one of its columns is in
        // the SET list.
        for (const SqlRow& row : db()->rawQuery(QStringLiteral("PRAGMA table_info(%1)").arg(tabela)))
            colunas << row.value("name").toString() + " = " + row.value("name").toString();
        // EXPLAIN makes SQLite compile the statement together with the trigger programs it would
        // fire, but does not run it. No row changes, and DEFAULT VALUES works even where NOT NULL
        // columns would refuse a real insert.
        for (const QString& sql : {QStringLiteral("EXPLAIN INSERT INTO %1 DEFAULT VALUES").arg(tabela),
                                   QStringLiteral("EXPLAIN UPDATE %1 SET %2").arg(tabela, colunas.join(", ")),
                                   QStringLiteral("EXPLAIN DELETE FROM %1").arg(tabela)}) {
            // A failed expectation does not stop the loop, so one run reports every statement that
            // does not compile.
            EXPECT_NO_THROW(db()->rawQuery(sql)) << sql.toStdString();
        }
    }
}

// The rules the triggers keep on a new file, where no centralised base is active.
struct Recusa {
    // Label shown in the failure trace, to tell which case of the table went wrong.
    const char* caso;
    // Statements run first, in the same transaction as the command; empty when the seed rows are
    // enough to provoke the refusal.
    QStringList preparo;
    // The single statement that a trigger has to refuse.
    QString comando;
    // Compared for equality with the exception's message, so a change of wording in a trigger has
    // to be repeated here.
    QString mensagem;
};

TEST_F(NewDatabaseTest, ValidationTriggersRefuseWithTheirOwnMessage) {
    // The seed rows are found by description, because their ids are not fixed in this test. The
    // parentheses make each text usable as a value inside an INSERT.
    const QString geral = QStringLiteral("(SELECT id_prod_grupo FROM prod_grupo WHERE descricao = 'Geral')");
    const QString un = QStringLiteral("(SELECT id_prod_unidade FROM prod_unidade WHERE descricao = 'UN')");
    const QString subgeral = QStringLiteral("(SELECT id_prod_subgrupo FROM prod_subgrupo WHERE descricao = 'Geral')");
    // Each case is built so that only one rule can refuse it. The city name case uses the new code
    // 9999999, which leaves the name and state as the sole conflict. In the NF-e case a note of
    // series 2 already has number 10, and serie_nfe is also 2, so setting the last number to 5 is
    // refused because 5 is below 10.
    const QList<Recusa> casos = {
        {"group name, blanks ignored", {},
         "INSERT INTO prod_grupo (id_prod_grupo, descricao) VALUES ('g2', ' Geral ')",
         "Já existe um grupo cadastrado com esta descrição."},
        {"unit name", {},
         "INSERT INTO prod_unidade (id_prod_unidade, descricao, numero_casas_decimais, pesada_no_caixa) "
         "VALUES ('u2', 'UN', 0, 0)",
         "Já existe uma unidade cadastrada com esta descrição."},
        {"city code", {},
         "INSERT INTO cidade (id_cidade, sigla_estado, codigo_cidade, descricao) VALUES ('c1', 'SP', '3550308', 'Outra')",
         "Já existe uma cidade cadastrada com este código IBGE."},
        {"city name within its state", {},
         "INSERT INTO cidade (id_cidade, sigla_estado, codigo_cidade, descricao) VALUES ('c1', 'SP', '9999999', 'São Paulo')",
         "Já existe uma cidade cadastrada com esta descrição para este estado."},
        {"group still used by a product",
         {"INSERT INTO produto (id_produto, origem_mercadoria, descricao, id_prod_unidade, id_prod_grupo, id_prod_subgrupo, "
          "codigo_produto) VALUES ('p1', 0, 'Café', " + un + ", " + geral + ", " + subgeral + ", 1)"},
         "UPDATE prod_grupo SET data_hora_deletado = '2026-01-01T00:00:00' WHERE descricao = 'Geral'",
         "Há produto(s) utilizando este grupo."},
        {"product code taken, deleted products included",
         {"INSERT INTO produto (id_produto, origem_mercadoria, descricao, id_prod_unidade, id_prod_grupo, id_prod_subgrupo, "
          "codigo_produto, data_hora_deletado) VALUES ('p1', 0, 'Café', " + un + ", " + geral + ", " + subgeral +
          ", 7, '2026-01-01T00:00:00')"},
         "INSERT INTO produto (id_produto, origem_mercadoria, descricao, id_prod_unidade, id_prod_grupo, id_prod_subgrupo, "
         "codigo_produto) VALUES ('p2', 0, 'Chá', " + un + ", " + geral + ", " + subgeral + ", 7)",
         "Já existe um produto cadastrado com este código."},
        {"first operator must be an administrator", {},
         "INSERT INTO operador (id_operador, nome, login, senha, funcao) VALUES ('o1', 'Ana', 'ana', 'x', 1)",
         "O primeiro usuário deve ser administrador."},
        {"last administrator kept while others remain",
         {"INSERT INTO operador (id_operador, nome, login, senha, funcao) VALUES ('o1', 'Ana', 'ana', 'x', 0)",
          "INSERT INTO operador (id_operador, nome, login, senha, funcao) VALUES ('o2', 'Bia', 'bia', 'x', 1)"},
         "UPDATE operador SET data_hora_deletado = '2026-01-01T00:00:00' WHERE id_operador = 'o1'",
         "Pelo menos um dos usuários cadastrados deve ser administrador."},
        {"NF-e last number checked against its own series",
         {insercao("nota_fiscal", {{"id_nota_fiscal", "n1"}, {"modelo", "55"}, {"serie", 2}, {"numero", 10}}),
          insercao("config_nfe", {{"id_config_nfe", "c1"}, {"serie_nfe", 2}, {"serie_nfce", 1}})},
         "UPDATE config_nfe SET ultimo_numero_nfe = 5",
         "O número informado deve ser maior ou igual que o último número de NF-e já emitido pelo sistema."},
    };
    for (const Recusa& caso : casos) {
        SCOPED_TRACE(caso.caso);
        try {
            // Preparation and command share one transaction, so the command sees the prepared rows
            // and both can be undone together.
            db()->transaction([&](Transaction& txn) {
                for (const QString& sql : caso.preparo) txn.execute(sql);
                // Only the command under test sits in the inner try, so an error raised by the
                // preparation is never compared with the expected message.
                try {
                    txn.execute(caso.comando);
                    ADD_FAILURE() << "accepted: " << caso.comando.toStdString();
                } catch (const DatabaseException& e) {
                    EXPECT_EQ(e.message(), caso.mensagem);
                }
                // Leaving the callback by an exception makes the transaction roll back. Without it
                // the rows would stay for the next case, and two cases insert a product with the
                // id p1. The outer catch swallows this exception so that the loop goes on.
                throw std::runtime_error("rollback");
            });
        } catch (const std::runtime_error&) {
        }
    }
}

// A sale line takes its quantity out of stock; deleting the sale gives it back once and
// soft-deletes the line with the sale's time.
TEST_F(NewDatabaseTest, StockFollowsSaleLinesAndTheSaleDeletion) {
    auto& c = *db();
    // The cash session and the sale below are both given this device id, read from the single
    // seeded row.
    const QString dispositivo = c.rawQuery("SELECT id_dispositivo FROM base_centralizada").first().first().toString();
    c.execute("INSERT INTO fechamento_caixa (id_fechamento_caixa, data_abertura, id_dispositivo) "
              "VALUES ('f1', '2026-01-01T08:00:00', ?)",
              {dispositivo});
    // The unit is filtered but the subgroup is not, so the SELECT yields one product only while
    // the seeded subgroup is alone in its table. The stock starts at 10.
    c.execute("INSERT INTO produto (id_produto, origem_mercadoria, descricao, id_prod_unidade, id_prod_grupo, id_prod_subgrupo, "
              "codigo_produto, qtd_estoque) SELECT 'p1', 0, 'Café', u.id_prod_unidade, s.id_prod_grupo, "
              "s.id_prod_subgrupo, 1, 10 FROM prod_unidade u, prod_subgrupo s WHERE u.descricao = 'UN'");
    c.execute("INSERT INTO venda (id_venda, codigo_venda, codigo_dispositivo, id_dispositivo, tipo_venda, "
              "valor_total_bruto_itens, valor_total_complementos_itens, valor_total_desconto_reais_itens, "
              "valor_total_liquido_itens, desconto_percentual, desconto_reais, "
              "informado_desconto_percentual_ou_reais, valor_total_liquido, valor_total_liquido_recebimentos, "
              "valor_total, valor_pago, valor_troco, data_hora_finalizada) "
              "VALUES ('v1', 1, 1, ?, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '2026-01-01T09:00:00')",
              {dispositivo});
    // Only the columns that matter for stock are named: three units of p1, not cancelled. The
    // insert brings the stock from 10 to 7.
    c.execute(insercao("venda_item", {{"id_venda_item", "i1"}, {"id_venda", "v1"}, {"id_produto", "p1"},
                                      {"qtd", 3}, {"casas_decimais_unidade", 0}, {"cancelado", 0}}));
    EXPECT_EQ(count("SELECT qtd_estoque FROM produto"), 7);
    // A sale is deleted by setting its time, not by removing the row, so the give-back hangs on
    // this update: 7 plus 3 is 10 again.
    c.execute("UPDATE venda SET data_hora_deletado = '2026-01-01T10:00:00' WHERE id_venda = 'v1'");
    EXPECT_EQ(count("SELECT qtd_estoque FROM produto"), 10);
    EXPECT_EQ(c.rawQuery("SELECT data_hora_deletado FROM venda_item").first().first().toString(),
              QStringLiteral("2026-01-01T10:00:00"));
    // Repeats the same deletion. The stock must stay at 10; a trigger that ignored the earlier
    // deletion would raise it to 13.
    c.execute("UPDATE venda SET data_hora_deletado = '2026-01-01T10:00:00' WHERE id_venda = 'v1'");
    EXPECT_EQ(count("SELECT qtd_estoque FROM produto"), 10);
    // Nothing is queued for the cloud while the centralised base is off.
    EXPECT_EQ(count("SELECT COUNT(*) FROM sincronizacao"), 0);
}

// Every time a trigger or a default writes has the one form the stored times take, so a day's
// reads, which compare the texts, find those rows: the soft deletions the product's deletion
// cascades to its children, the sync queue's time and the audit row's.
TEST_F(NewDatabaseTest, EveryTimeATriggerOrADefaultWritesHasTheOneForm) {
    auto& c = *db();
    // Takes the id, the description and the product code as parameters. The fixed 1 at the end
    // puts the product in the catalogue, which the update of p3 relies on later.
    const QString novoProduto = "INSERT INTO produto (id_produto, origem_mercadoria, descricao, id_prod_unidade, "
                                "id_prod_grupo, id_prod_subgrupo, codigo_produto, vendido_no_catalogo) SELECT ?, 0, ?, "
                                "u.id_prod_unidade, s.id_prod_grupo, s.id_prod_subgrupo, ?, 1 FROM prod_unidade u, "
                                "prod_subgrupo s WHERE u.descricao = 'UN'";
    c.execute(novoProduto, {"p1", "Pizza", 1});
    c.execute(novoProduto, {"p2", "Queijo", 2});
    c.execute(novoProduto, {"p3", "Suco", 3});
    c.execute(novoProduto, {"p4", "Calzone", 4});
    c.execute(insercao("prod_foto", {{"id_prod_foto", "p1"}, {"id_produto", "p1"}}));
    c.execute(insercao("produto_fornecedor", {{"id_produto_fornecedor", "pf1"}, {"id_produto", "p1"}}));
    // Here the product deleted below, p1, is the composed one, while its item p3 is not deleted.
    // The row can therefore be reached only from the composed side.
    c.execute(insercao("prod_composicao_item", {{"id_prod_composicao_item", "ci1"}, {"id_produto_composto", "p1"},
                                                {"id_produto_item", "p3"}}));
    // The reverse of the row above: p2 is the item and gets deleted, while the composed product p4
    // stays. The two rows cover both directions of the cascade.
    c.execute(insercao("prod_composicao_item", {{"id_prod_composicao_item", "ci2"}, {"id_produto_composto", "p4"},
                                                {"id_produto_item", "p2"}}));
    // Belongs to p3, which is never deleted; this price is soft-deleted when p3 leaves the
    // catalogue.
    c.execute(insercao("prod_preco_plataforma", {{"id_prod_preco_plataforma", "pp1"}, {"id_produto", "p3"},
                                                 {"plataforma_venda", 0}}));
    // Must follow the product inserts. They select from every subgroup, so with a second one
    // present each would produce two rows with the same id.
    c.execute("INSERT INTO prod_subgrupo (id_prod_subgrupo, descricao, id_prod_grupo) "
              "SELECT 's2', 'Bordas', id_prod_grupo FROM prod_grupo WHERE descricao = 'Geral'");
    c.execute(insercao("prod_complemento", {{"id_prod_complemento", "co1"}, {"nome", "Borda"}, {"id_prod_subgrupo", "s2"}}));
    // Hangs under co1 and not directly under the subgroup, so its deletion proves that the cascade
    // goes down two levels: s2, then co1, then it1.
    c.execute(insercao("prod_complemento_item", {{"id_prod_complemento_item", "it1"}, {"descricao", "Catupiry"},
                                                 {"id_prod_complemento", "co1"}}));

    c.execute("UPDATE produto SET data_hora_deletado = '2026-01-01T10:00:00.000' WHERE id_produto IN ('p1', 'p2')");
    c.execute("UPDATE produto SET vendido_no_catalogo = 0 WHERE id_produto = 'p3'");
    c.execute("UPDATE prod_subgrupo SET data_hora_deletado = '2026-01-01T10:00:00.000' WHERE id_prod_subgrupo = 's2'");
    // Has to come before the cash session is inserted, because nothing is queued while the
    // centralised base is off.
    c.execute("UPDATE base_centralizada SET ativada = 1, carga_inicial = 1");
    c.execute("INSERT INTO fechamento_caixa (id_fechamento_caixa, data_abertura, id_dispositivo) "
              "SELECT 'f1', '2026-01-01T08:00:00.000', id_dispositivo FROM base_centralizada");
    // Leaves data_hora out so that the column default writes it. This is also the only audit row
    // for produto, as auditing is off and the updates above record none, so the lookup below finds
    // exactly one.
    c.execute("INSERT INTO auditoria (tabela, operacao) VALUES ('produto', 'UPDATE')");

    // GLOB has to match the whole text, so 2026-01-01T10:00:00.000 fits and the same time without
    // milliseconds does not. The quotes are part of the string because it goes into the SQL as a
    // literal.
    const QString umaForma = QStringLiteral("'[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9].[0-9][0-9][0-9]'");
    // Says where one written time is found: the table, the column that holds it, and the key
    // column and value that pick the row.
    struct Caso {
        const char* tabela;
        const char* coluna;
        const char* chave;
        const char* linha;
    };
    const Caso casos[] = {
        {"prod_foto", "data_hora_deletado", "id_prod_foto", "p1"},
        {"produto_fornecedor", "data_hora_deletado", "id_produto_fornecedor", "pf1"},
        {"prod_composicao_item", "data_hora_deletado", "id_prod_composicao_item", "ci1"},
        {"prod_composicao_item", "data_hora_deletado", "id_prod_composicao_item", "ci2"},
        {"prod_preco_plataforma", "data_hora_deletado", "id_prod_preco_plataforma", "pp1"},
        {"prod_complemento", "data_hora_deletado", "id_prod_complemento", "co1"},
        {"prod_complemento_item", "data_hora_deletado", "id_prod_complemento_item", "it1"},
        {"sincronizacao", "data_hora", "id_entidade", "f1"},
        {"auditoria", "data_hora", "tabela", "produto"},
    };
    for (const Caso& caso : casos) {
        // The row's key is part of the trace because prod_composicao_item appears twice in the
        // list.
        SCOPED_TRACE(std::string(caso.tabela) + " " + caso.linha);
        // Table and column names cannot be bound as parameters, so they are placed in the text,
        // while the row's key is bound.
        const QList<SqlRow> rows = c.rawQuery(QStringLiteral("SELECT %1 AS hora, %1 GLOB %2 AS forma FROM %3 WHERE %4 = ?")
                                                  .arg(QLatin1String(caso.coluna), umaForma, QLatin1String(caso.tabela),
                                                       QLatin1String(caso.chave)),
                                              {QString::fromLatin1(caso.linha)});
        ASSERT_EQ(rows.size(), 1);
        // A row whose time was never written fails as well: NULL GLOB gives NULL, which toInt
        // turns into 0. The check thus also proves that the cascade reached the row.
        EXPECT_EQ(rows.first().value("forma").toInt(), 1) << rows.first().value("hora").toString().toStdString();
    }
}

// Product changes wait in the tax-data outbox only while the service is enabled with a token;
// a deletion replaces what was waiting, and turning the service off empties the outbox.
TEST_F(NewDatabaseTest, TaxDataOutboxFollowsProductChangesWhileTheServiceIsOn) {
    auto& c = *db();
    const QString novoProduto = "INSERT INTO produto (id_produto, origem_mercadoria, descricao, id_prod_unidade, "
                                "id_prod_grupo, id_prod_subgrupo, codigo_produto) SELECT ?, 0, ?, u.id_prod_unidade, "
                                "s.id_prod_grupo, s.id_prod_subgrupo, ? FROM prod_unidade u, prod_subgrupo s "
                                "WHERE u.descricao = 'UN'";
    // Renders the outbox as "entity:operation" strings in the order of the queue's ids, so one
    // comparison covers content, order and number of entries.
    const auto fila = [&c] {
        QStringList linhas;
        for (const SqlRow& row : c.rawQuery("SELECT id_entidade, operacao FROM sincronizacao_dorvak "
                                            "ORDER BY id_sincronizacao_dorvak"))
            linhas << row.value("id_entidade").toString() + ":" + row.value("operacao").toString();
        return linhas;
    };
    // Written while config_dorvak has no row at all, the first of the two states in which nothing
    // may be queued.
    c.execute(novoProduto, {"antes", "Chá", 1});
    // The service is enabled here, but the token holds only blanks, which has to count as having
    // none.
    c.execute("INSERT INTO config_dorvak (id_config_dorvak, habilitado, token) VALUES ('d1', 1, '   ')");
    c.execute(novoProduto, {"sem_token", "Mate", 2});
    EXPECT_EQ(fila(), QStringList());

    // Setting the token queues nothing from the past: the products antes and sem_token do not
    // appear in the next comparison.
    c.execute("UPDATE config_dorvak SET token = 'abc'");
    c.execute(novoProduto, {"p1", "Café", 3});
    c.execute("UPDATE produto SET ncm = '09012100' WHERE id_produto = 'p1'");
    // A stock change alone must not be queued. The two entries expected below come from the insert
    // of p1 and the change of its ncm.
    c.execute("UPDATE produto SET qtd_estoque = 4 WHERE id_produto = 'p1'");
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma inside the braces.
    EXPECT_EQ(fila(), (QStringList{"p1:post", "p1:post"}));
    // Looks at the first entry and checks that its next sending time lies after its creation time,
    // so a new entry is not due at once.
    EXPECT_GT(c.rawQuery("SELECT data_hora_proximo_envio > data_hora_criado FROM sincronizacao_dorvak")
                  .first().first().toInt(), 0);

    // The soft deletion removes both waiting posts of p1 and leaves a single delete in their
    // place.
    c.execute("UPDATE produto SET data_hora_deletado = '2026-01-01T10:00:00' WHERE id_produto = 'p1'");
    EXPECT_EQ(fila(), QStringList{"p1:delete"});

    // Even the waiting delete is dropped when the service is switched off.
    c.execute("UPDATE config_dorvak SET habilitado = 0");
    EXPECT_EQ(fila(), QStringList());
}

// Fixture whose schema cannot be built, used to see what a failed first open leaves on disk.
class FailingCreatorTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        // Works on its own copy, so the schema that the case asks for later is unaffected by the
        // insertion.
        SqfliteSchema s = AppSchema::application();
        // A creator in the middle of the list whose statement SQLite refuses.
        s.tableCreators.insert(s.tableCreators.begin() + 50,
                               [](Batch& batch) { batch.execute("CREATE TABLE produto (x TEXT)"); });
        return s;
    }
};

TEST_F(FailingCreatorTest, LeavesAnEmptyFileAtVersionZeroAndTheNextOpenTriesAgain) {
    // The helper is called directly, because the exception of the opening itself is what is
    // expected.
    EXPECT_THROW(SQFLiteHelper().getDb(), DatabaseException);

    // Opens the same file without building the schema, which lets the case look at what the failed
    // open left.
    const std::shared_ptr<SqliteDatabase> arquivo = SQFLiteHelper().getDbSimple();
    // Zero is the version SQLite reports for a file where none was set, so the next open still
    // sees it as new.
    EXPECT_EQ(arquivo->rawQuery("PRAGMA user_version").first().first().toInt(), 0);
    // The creators ahead of the failing one had already run, so an empty sqlite_master shows that
    // their tables were undone too.
    EXPECT_EQ(arquivo->rawQuery("SELECT COUNT(*) FROM sqlite_master").first().first().toInt(), 0);
    // The inspection connection is closed first, so the helper's next open does not share the file
    // with it.
    arquivo->close();

    // Replaces the failing schema before the next query opens the file again; with the old one in
    // place the open would fail a second time.
    SQFLiteHelper::setSchemaForTesting(AppSchema::application());
    EXPECT_EQ(count("PRAGMA user_version"), SQFLiteHelper::kSchemaVersion);
    // The query would throw if the table were absent, so it proves that produto was created, and
    // the zero shows that the seed adds no products.
    EXPECT_EQ(count("SELECT COUNT(*) FROM produto"), 0);
}

}  // namespace app_schema_test
