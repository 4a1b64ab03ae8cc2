/*
 * Queues the SQL that takes the app's SQLite file through schema versions 101 to 150, with one
 * function per version that changes something. steps101to150 hands these functions out paired with
 * their version number, and each receives a MigrationContext and appends statements to its batch.
 * Within a step the statements run in the order queued, so tables come before the columns that
 * reference them and data is copied before its source is dropped. What is queued is not yet in the
 * file: the steps that look at the schema through c.database() see the last committed catalogue,
 * without the changes earlier steps have waiting.
 */
#include "app/app_migration_steps.h"
#include "app/modules/app_config/dtos/app_config_dto.h"
#include "app/modules/app_config/repositories/app_config_repository_local.h"
#include "app/modules/auditoria/repositories/auditoria_repository_local.h"
#include "app/modules/cliente/repositories/cliente_repository_local.h"
#include "app/shared/sqflite/sqflite_utils.h"
#include "app/shared/sqflite/sqlite_database.h"

namespace MigrationLadder {

namespace {

// Same text as ref("cidade") would build. It is appended straight after a column's type, so the
// string in front of it must end with a space, as in "id_cidade TEXT ".
const QString kCidadeRef = QStringLiteral("REFERENCES cidade(id_cidade) ON UPDATE CASCADE");

// Both %1 marks take the same name, so ref("venda") gives "REFERENCES venda(id_venda) ON UPDATE
// CASCADE". It therefore fits only tables whose key is id_ plus the table name. No delete action
// is given: where foreign keys are enforced, a parent row that still has children cannot be
// removed.
QString ref(const QString& table) {
    return QStringLiteral("REFERENCES %1(id_%1) ON UPDATE CASCADE").arg(table);
}

void step101(MigrationContext& c) {
    c.batch().execute(QStringLiteral("DROP TABLE IF EXISTS config_pagamento_online;"));
    // token and catalogo_formas_pagamento are NOT NULL without a default, so whoever inserts a row
    // must supply both. Step 144 later adds the pix columns to this table.
    create(c.batch(), {"config_conta_digital",
                       Key::Text,
                       {"habilitado INTEGER NOT NULL DEFAULT 0", "token TEXT NOT NULL",
                        "catalogo_formas_pagamento TEXT NOT NULL"}});
}

void step104(MigrationContext& c) {
    // SQLite accepts a NOT NULL column on an existing table only with a non-null default, which
    // the rows already present then read. The same rule explains the defaults on the other NOT
    // NULL columns added by these steps.
    addColumn(c.batch(), "config_nfe", "codigo_regime_tributario INTEGER NOT NULL DEFAULT 1");
}

void step105(MigrationContext& c) {
    Batch& b = c.batch();
    // The key and the data_hora_ columns are not listed here, yet the INSERT below fills them:
    // create adds them from the key kind and the default stamps. id_cidade and id_cliente may
    // still be null at this version; step 108 makes them mandatory.
    create(b, {"cliente_endereco",
               Key::Text,
               {"logradouro TEXT", "numero TEXT", "cep TEXT", "complemento TEXT",
                "ponto_referencia TEXT", "bairro TEXT", "principal INTEGER NOT NULL DEFAULT 0",
                "nome TEXT NOT NULL", "id_cidade TEXT " + kCidadeRef,
                "id_cliente TEXT " + ref("cliente")}});
    // Moves the address out of cliente, so it must run before the rebuild below removes those
    // columns. The customer's id doubles as the address id, which is unique because a customer
    // yields one row at most: customer 'A1' with a city becomes address 'A1' with id_cliente 'A1',
    // principal 1 and nome 'Principal'. A customer without a city gets no address row. Deletion
    // stamps are carried over, so a deleted customer's address is deleted too.
    b.execute(QStringLiteral(
        "INSERT INTO cliente_endereco (id_cliente_endereco, id_cliente, data_hora_criado, "
        "data_hora_deletado, data_hora_ultima_alteracao, logradouro, numero, cep, complemento, "
        "ponto_referencia, bairro, id_cidade, principal, nome) SELECT id_cliente, id_cliente, "
        "data_hora_criado, data_hora_deletado, data_hora_ultima_alteracao, logradouro, numero, "
        "cep, complemento, ponto_referencia, bairro, id_cidade, 1, 'Principal' FROM cliente "
        "WHERE id_cliente IS NOT NULL AND id_cidade IS NOT NULL;"));
    // Rebuilds cliente with the listed columns alone; the address columns are absent from the list
    // and so disappear from the table. The last argument names the temporary table used on the
    // way.
    rebuildCopyingAside(b,
                        {"cliente",
                         Key::Text,
                         {"nome TEXT NOT NULL", "email TEXT", "cnpj TEXT", "cpf TEXT", "rg TEXT",
                          "fone TEXT", "inscricao_estadual TEXT"}},
                        {}, {}, QStringLiteral("cliente_dg_tmp"));
    // Must follow the creation of cliente_endereco in the batch. It has no default because SQLite,
    // with foreign keys on, accepts an added REFERENCES column only if its default is null, so
    // existing sales start with no address selected.
    addColumn(b, "venda", "id_cliente_endereco_selecionado TEXT " + ref("cliente_endereco"));
}

void step106(MigrationContext& c) {
    c.batch().execute(QStringLiteral(
        "CREATE INDEX IF NOT EXISTS idx_nota_fiscal_id_nota_fiscal_referenciada ON nota_fiscal "
        "(id_nota_fiscal_referenciada);"));
}

void step107(MigrationContext& c) {
    Batch& b = c.batch();
    // Read once so that the deletion stamp and the index condition below share the same instant.
    // In the index it works as a cutoff: rows of conta_pagar_receber created up to now stay
    // outside the uniqueness rule, so duplicates already stored cannot make the index fail to
    // build. Live rows created later may not repeat an id_venda_forma_pagamento. The comparison is
    // between texts, so it relies on ISO times sorting in time order.
    const QString now = isoNow();
    // A soft delete: the row stays, with its name marked, so 'Casa' becomes 'Casa DELETADO
    // MIGRATION'. Because data_hora_deletado is now set, the copy in step 108 leaves these rows
    // behind.
    b.execute(QStringLiteral("UPDATE cliente_endereco SET nome = nome || ' DELETADO MIGRATION', "
                             "data_hora_deletado = ? WHERE id_cidade IS NULL;"),
              {now});
    // An index condition takes no bound argument; the time is our own ISO text.
    b.execute(QStringLiteral(
                  "CREATE UNIQUE INDEX IF NOT EXISTS conta_pagar_receber_venda_forma_pagamento_ukey "
                  "ON conta_pagar_receber (id_venda_forma_pagamento) WHERE data_hora_deletado IS "
                  "NULL AND data_hora_criado > '%1';")
                  .arg(now));
}

void step108(MigrationContext& c) {
    Batch& b = c.batch();
    // Gives addresses without a city the company's own one. If dados_empresa is empty or has no
    // city, the subquery yields null and the address stays without one, which is why the copy
    // below still filters on id_cidade.
    b.execute(QStringLiteral("UPDATE cliente_endereco SET id_cidade = (SELECT id_cidade FROM "
                             "dados_empresa LIMIT 1) WHERE id_cidade IS NULL;"));
    // Same columns as in step 105, but id_cidade and id_cliente are now NOT NULL. SQLite cannot
    // add that constraint to an existing column, so the table is rebuilt under a temporary name.
    // This one definition feeds both the CREATE and the column list of the copy, which keeps the
    // two in agreement.
    const TableDef table = {"cliente_endereco",
                            Key::Text,
                            {"logradouro TEXT", "numero TEXT", "cep TEXT", "complemento TEXT",
                             "ponto_referencia TEXT", "bairro TEXT",
                             "id_cidade TEXT NOT NULL " + kCidadeRef,
                             "id_cliente TEXT NOT NULL " + ref("cliente"),
                             "principal INTEGER NOT NULL DEFAULT 0", "nome TEXT NOT NULL"}};
    // The same list goes into the INSERT and the SELECT, so values are matched by name and the
    // column order of the old table does not matter.
    const QString columns = columnNames(table).join(QStringLiteral(", "));
    b.execute(createSql(table, QStringLiteral("cliente_endereco_dg_tmp")));
    // Only live addresses with a city cross over. Soft-deleted ones, including those marked by
    // step 107, go away with the old table.
    b.execute(QStringLiteral("INSERT INTO cliente_endereco_dg_tmp (%1) SELECT %1 FROM "
                             "cliente_endereco WHERE id_cidade IS NOT NULL AND data_hora_deletado "
                             "IS NULL;")
                  .arg(columns));
    // The old table has to go before the rename, since the new one takes its name. The reference
    // in venda is stored by table name, so it resolves to the rebuilt table afterwards.
    b.execute(QStringLiteral("DROP TABLE cliente_endereco;"));
    b.execute(QStringLiteral("ALTER TABLE cliente_endereco_dg_tmp RENAME TO cliente_endereco;"));
}

void step110(MigrationContext& c) {
    // Each entry is the tail of a CREATE INDEX statement, name first. There is no IF NOT EXISTS,
    // so an index of the same name already in the file makes the statement fail. Two of these are
    // revisited: step 125 replaces idx_venda_data_hora_deletado with a partial index, and step 150
    // drops idx_venda_item_id_venda.
    for (const char* index :
         {"idx_venda_data_hora_deletado ON venda (data_hora_deletado)",
          "idx_venda_data_hora_criado ON venda (data_hora_criado)",
          "idx_venda_item_id_venda ON venda_item (id_venda)",
          "idx_venda_item_composicao_id_venda_item ON venda_item_composicao (id_venda)",
          "idx_venda_item_complemento_item_id_venda_item ON venda_item_complemento_item "
          "(id_venda_item)",
          "idx_venda_forma_pagamento_id_venda ON venda_forma_pagamento (id_venda)",
          "idx_venda_item_transferencia_id_venda_item ON venda_item_transferencia (id_venda_item)"})
        c.batch().execute(QStringLiteral("CREATE INDEX %1;").arg(QString::fromLatin1(index)));
}

void step112(MigrationContext& c) {
    // The logo may be null and its printing switch starts at 0, so existing companies need no data
    // filled in by this step.
    addColumn(c.batch(), "dados_empresa", "logo_empresa BLOB");
    addColumn(c.batch(), "config_comprovantes", "habilitado_impressao_logo INTEGER NOT NULL DEFAULT 0");
}

void step113(MigrationContext& c) {
    Batch& b = c.batch();
    addColumns(b, "venda_item",
               {"codigo_pedido TEXT", "data_hora_finalizado_kds TEXT", "status_producao_kds INTEGER"});
    addColumns(b, "config_ponto_impressao",
               {"impressao_habilitada INTEGER NOT NULL DEFAULT 1",
                "monitor_kds_habilitado INTEGER NOT NULL DEFAULT 0", "monitor_kds_id_vinculacao TEXT"});
    addColumns(b, "produto", {"ingredientes TEXT", "modo_preparo TEXT"});
    b.execute(QStringLiteral("UPDATE config_ponto_impressao SET impressao_habilitada = 1;"));
    create(b, {"pesagem_automatica_vinculacao",
               Key::Text,
               {"pesagem_automatica_id_vinculacao TEXT NOT NULL", "nome_dispositivo TEXT NOT NULL"}});
    create(b, {"config_pesagem_automatica",
               Key::Text,
               {"senha TEXT NOT NULL", "produto_buffet_livre_habilitado INTEGER NOT NULL"}});
    // Written after config_pesagem_automatica, which it references. The product link is spelled
    // out by hand because it needs ON DELETE CASCADE, which ref does not give: removing the
    // product row removes these rows as well, while the configuration row cannot be removed as
    // long as a product points at it. Both effects depend on foreign keys being enforced.
    create(b, {"pesagem_automatica_produto",
               Key::Text,
               {"id_produto_vendido TEXT REFERENCES produto(id_produto) ON DELETE CASCADE",
                "id_config_pesagem_automatica TEXT NOT NULL " + ref("config_pesagem_automatica"),
                "produto_principal INTEGER NOT NULL DEFAULT 0"}});
}

void step114(MigrationContext& c) {
    create(c.batch(), {"config_balanca_etiquetadora",
                       Key::Text,
                       {"casas_decimais INT NOT NULL",
                        "habilitado_balanca_etiquetadora INTEGER NOT NULL DEFAULT 0",
                        "modo_utilizacao INTEGER NOT NULL", "modelo_balanca_etiquetadora INTEGER NOT NULL"}});
    // The code may be null and has a separate switch at 0, so existing products carry no scale
    // code until one is set.
    addColumns(c.batch(), "produto",
               {"codigo_produto_balanca_etiquetadora INTEGER",
                "codigo_produto_balanca_etiquetadora_habilitado INTEGER NOT NULL DEFAULT 0"});
}

void step115(MigrationContext& c) {
    create(c.batch(), {"busca_preco_vinculacao",
                       Key::Text,
                       {"busca_preco_id_vinculacao TEXT NOT NULL", "nome_dispositivo TEXT NOT NULL"}});
    create(c.batch(), {"busca_preco_config", Key::Text, {"senha TEXT NOT NULL"}});
}

void step116(MigrationContext& c) {
    // Clears the old CE rows first so that the insert below does not leave two sets of addresses
    // for the same state and model.
    c.batch().execute(QStringLiteral("DELETE FROM nfe_web_service WHERE modelo = '65' AND uf = 'CE';"));
    // Covers CE for ambiente 1 and 2. The last argument gives fixed values for versao, proxy_api,
    // endereco_nfe_ret_autorizacao and transmissao_sincrona, two of them null; the names in the
    // column list must include these four for the values to have a place.
    insertEndpoints(c.batch(), QStringLiteral("65"), {QStringLiteral("CE")}, {1, 2},
                    {"modelo", "uf", "ambiente", "versao", "endereco_qrcode", "endereco_danfe",
                     "endereco_nfe_autorizacao", "endereco_nfe_consulta",
                     "endereco_nfe_recepcao_evento", "endereco_nfe_inutilizacao",
                     "endereco_dfe_consulta", "endereco_dfe_recepcao", "proxy_api",
                     "endereco_nfe_ret_autorizacao", "transmissao_sincrona"},
                    {{"versao", "4.00"},
                     {"proxy_api", QVariant()},
                     {"endereco_nfe_ret_autorizacao", QVariant()},
                     {"transmissao_sincrona", 1}});
}

void step117(MigrationContext& c) {
    create(c.batch(),
           {"config_dispositivo",
            Key::Text,
            {"manter_tela_sempre_ativa INTEGER NOT NULL DEFAULT 0"},
            Stamps::ChangedFirst},
           true);
    // Makes sure the table has a settings row: an INSERT from a SELECT without FROM yields one
    // row, and NOT EXISTS turns it into none when the table already holds something. An empty
    // table ends with one row, a filled one is left untouched. The bound values follow the column
    // order, id first and then creation time.
    c.batch().execute(QStringLiteral(
                          "INSERT INTO config_dispositivo (id_config_dispositivo, data_hora_criado, "
                          "manter_tela_sempre_ativa) SELECT ?, ?, 0 WHERE NOT EXISTS (SELECT 1 FROM "
                          "config_dispositivo);"),
                      {freshId(), isoNow()});
}

void step118(MigrationContext& c) {
    Batch& b = c.batch();
    // The same ambiente picks the address and selects the row, so 1 and 2 each get their own QR
    // code address. This is an UPDATE: where no GO row exists, nothing is inserted.
    for (int ambiente : {1, 2})
        b.execute(QStringLiteral("UPDATE nfe_web_service SET endereco_qrcode = ? WHERE modelo = "
                                 "'65' AND uf = 'GO' AND ambiente = ?;"),
                  {endpoint("65", "GO", ambiente, "endereco_qrcode"), ambiente});
    create(b, {"event_ifood",
               Key::Text,
               {"id_poll TEXT", "id_order TEXT", "polling_event_type TEXT", "id_dispute TEXT",
                "metadata TEXT"}});
    // Both tables get the identical column, off by default.
    for (const char* table : {"config_catalogo", "config_ifood"})
        addColumn(b, table, "notificacao_habilitada INTEGER NOT NULL DEFAULT 0");
    // Setting a fixed value makes this harmless to repeat; step 122 sets it again for BA.
    b.execute(QStringLiteral("UPDATE nfe_web_service SET transmissao_sincrona = 1 WHERE modelo = "
                             "'55' AND uf IN ('BA', 'SP');"));
}

void step119(MigrationContext& c) {
    // The default is quoted because the column is text: existing rows read the string '3', not a
    // number.
    addColumn(c.batch(), "config_nfe", "versao_qrcode TEXT NOT NULL DEFAULT '3'");
}

void step120(MigrationContext& c) {
    addColumn(c.batch(), "config_nfe",
              "emitir_nfe_automaticamente_para_pessoa_juridica INTEGER NOT NULL DEFAULT 1");
}

void step121(MigrationContext& c) {
    addColumns(c.batch(), "base_centralizada",
               {"ambiente_servidor_cloud INTEGER NOT NULL DEFAULT 1", "ip_servidor_local TEXT"});
}

// Replaces the table instead of altering it, so transactions waiting in it are discarded. The DROP
// has no IF EXISTS and therefore needs the table to be there. The key argument names the primary
// key column; data_hora_criado is listed by hand because Stamps::None leaves out the usual time
// columns.
void recreatePendingTransactions(MigrationContext& c, const QString& key) {
    c.batch().execute(QStringLiteral("DROP TABLE transacao_pendente;"));
    create(c.batch(), {"transacao_pendente",
                       Key::Integer,
                       {"data_hora_criado TEXT", "id_venda_forma_pagamento TEXT NOT NULL",
                        "venda_json TEXT NOT NULL"},
                       Stamps::None,
                       {},
                       key});
}

void step122(MigrationContext& c) {
    // Step 123 recreates the table again with another key name, so a file that passes through both
    // steps ends with id_transacao_pendente.
    recreatePendingTransactions(c, QStringLiteral("id_transacao_pos_pendente"));
    for (const char* table : {"taxa_servico", "venda_taxa_servico"})
        addColumn(c.batch(), table, "gorjeta INTEGER NOT NULL DEFAULT 0");
    c.batch().execute(QStringLiteral(
        "UPDATE nfe_web_service SET transmissao_sincrona = 1 WHERE modelo = '55' AND uf = 'BA';"));
}

void step123(MigrationContext& c) {
    recreatePendingTransactions(c, QStringLiteral("id_transacao_pendente"));
    // SQLite has no ADD COLUMN IF NOT EXISTS, and adding a column twice is an error, so the
    // catalogue is asked first. The answer reflects the committed file; no other step here adds
    // this column, so nothing waiting in the batch can contradict it.
    if (!SQFliteUtils::columnExists(QStringLiteral("so_autenticacao"), c.database(),
                                    QStringLiteral("operador")))
        addColumn(c.batch(), "operador", "so_autenticacao INTEGER NOT NULL DEFAULT 0");
}

void step125(MigrationContext& c) {
    Batch& b = c.batch();
    // Holds only payments that are not deleted. Device comes first and creation time second, which
    // suits a search for one device over a period, and id_venda at the end lets the sale be read
    // from the index itself. SQLite uses a partial index only when the query's own condition
    // implies data_hora_deletado IS NULL.
    b.execute(QStringLiteral("CREATE INDEX idx_vfp_disp_criado_nao_deletado_venda ON "
                             "venda_forma_pagamento (id_dispositivo, data_hora_criado, id_venda) "
                             "WHERE data_hora_deletado IS NULL;"));
    // Step 110 created this index over every sale, and the new one keeps its name, so the old one
    // must be dropped first. There is no IF EXISTS: the index has to be in the file or queued
    // earlier in the batch.
    b.execute(QStringLiteral("DROP INDEX idx_venda_data_hora_deletado;"));
    // Sales that are not deleted no longer take an entry, so the index stays small. In return it
    // cannot serve a search for data_hora_deletado IS NULL, only one that implies a deletion time.
    b.execute(QStringLiteral("CREATE INDEX idx_venda_data_hora_deletado ON venda "
                             "(data_hora_deletado) WHERE data_hora_deletado IS NOT NULL;"));
}

void step126(MigrationContext& c) {
    Batch& b = c.batch();
    // kZeroId is placed between SQL quotes as the default, so a row inserted without a polling
    // device still meets the NOT NULL rule.
    create(b, {"config_rovix",
               Key::Text,
               {QStringLiteral("id_dispositivo_polling TEXT NOT NULL DEFAULT '%1'").arg(kZeroId),
                "api_key_google_maps TEXT", "rovix_habilitado INTEGER NOT NULL DEFAULT 0",
                "enviar_link_habilitado INTEGER NOT NULL DEFAULT 0"},
               Stamps::ChangedFirst});
    create(b, {"entregador",
               Key::Text,
               {"nome TEXT NOT NULL", "cpf_cnpj TEXT", "fone TEXT", "id_vinculacao TEXT",
                "rovix_habilitado INTEGER NOT NULL DEFAULT 0"}});
    // Follows the creation of entregador because of the reference. The cascade follows a changed
    // id only: name, document and phone are plain columns of the sale, and no constraint ties them
    // to the entregador row.
    addColumns(b, "venda",
               {"id_entregador TEXT " + ref("entregador"), "nome_entregador TEXT",
                "cpf_cnpj_entregador TEXT", "fone_entregador TEXT", "id_vinculacao_entregador TEXT",
                "id_pedido_app_entregador TEXT", "link_localizacao_entregador TEXT",
                "delivery_status_entrega_rovix INTEGER"});
    create(b, {"geolocalizacao_endereco",
               Key::Text,
               {"logradouro TEXT", "numero TEXT", "bairro TEXT", "cidade TEXT", "estado TEXT",
                "lat DOUBLE", "lon DOUBLE", "location_type TEXT"}});
    // Existing rows read an empty JSON array instead of null, so a reader of the list finds valid
    // JSON.
    addColumn(b, "config_conta_digital", "entregador_formas_pagamento TEXT NOT NULL DEFAULT '[]'");
    addColumn(b, "venda", "rovix_habilitado INTEGER NOT NULL DEFAULT 0");
    create(b, {"config_whatsapp",
               Key::Text,
               {"habilitado_no_catalogo INTEGER NOT NULL DEFAULT 0", "token TEXT NOT NULL",
                "nome TEXT NOT NULL", "external_id TEXT NOT NULL"}});
    addColumn(b, "config_catalogo", "capa BLOB");
    // RENAME COLUMN keeps the stored values, so the primary colour set before carries on as the
    // light mode colour.
    b.execute(QStringLiteral(
        "ALTER TABLE config_catalogo RENAME COLUMN cor_primaria TO cor_primaria_light_mode;"));
    b.execute(QStringLiteral(
        "ALTER TABLE config_catalogo RENAME COLUMN cor_secundaria TO cor_primaria_dark_mode;"));
    // Must come before the UPDATE that translates opcao_entrega, because that statement writes to
    // opcoes_entrega and falls back on its default.
    addColumns(b, "config_catalogo",
               {"dark_mode_habilitado INTEGER NOT NULL DEFAULT 0", "url_facebook TEXT",
                "url_instagram TEXT", "opcoes_entrega TEXT NOT NULL DEFAULT '[1, 2, 4]'"});
    // Turns the single code into a JSON list while the old column still exists. For example 1
    // becomes '[1]' and 3 becomes '[2, 1]'; any other value, null included, takes the ELSE branch
    // and keeps the default '[1, 2, 4]'.
    b.execute(QStringLiteral(
        "UPDATE config_catalogo SET opcoes_entrega = CASE opcao_entrega WHEN 1 THEN '[1]' WHEN 2 "
        "THEN '[2]' WHEN 3 THEN '[2, 1]' ELSE opcoes_entrega END;"));
    // Only after the translation above, which is the last reader of opcao_entrega.
    b.execute(QStringLiteral("ALTER TABLE config_catalogo DROP COLUMN opcao_entrega;"));
    b.execute(QStringLiteral("ALTER TABLE config_catalogo DROP COLUMN enviar_pedido_pelo_whatsapp;"));
    // Runs after cor_secundaria was renamed and overwrites the value in every row, so the former
    // secondary colour does not become the dark mode colour.
    b.execute(QStringLiteral("UPDATE config_catalogo SET cor_primaria_dark_mode = ?;"),
              {QStringLiteral("#ffff5252")});
    addColumns(b, "config_catalogo",
               {"login_habilitado INTEGER NOT NULL DEFAULT 0", "ultimo_id_pedido_migracao TEXT"});
    // Starts the new marker from the last imported order; the source column keeps its value. Where
    // no order was imported the marker stays null.
    b.execute(QStringLiteral(
        "UPDATE config_catalogo SET ultimo_id_pedido_migracao = ultimo_id_pedido_importado WHERE "
        "ultimo_id_pedido_importado IS NOT NULL;"));
    addColumn(b, "config_conta_digital", "caixa_formas_pagamento TEXT NOT NULL DEFAULT '[]'");
    addColumn(b, "venda_forma_pagamento_transacao", "id_fatura_conta_digital INTEGER");
}

void step128(MigrationContext& c) {
    Batch& b = c.batch();
    addColumn(b, "base_centralizada", "data_ultima_verificacao TEXT");
    // The authorisation and cancellation XML and protocols may be null, so a row can be stored
    // before either exchange has produced them.
    create(b, {"econf",
               Key::Text,
               {"id_dispositivo TEXT NOT NULL", "data_hora_emissao TEXT NOT NULL",
                "is_ambiente_producao INTEGER", "chave_acesso TEXT NOT NULL",
                "numero_sequencial_evento INTEGER NOT NULL", "situacao INTEGER NOT NULL",
                "xml_enviado_autorizacao BLOB", "xml_retornado_autorizacao BLOB",
                "protocolo_autorizacao INTEGER", "xml_enviado_cancelamento BLOB",
                "xml_retornado_cancelamento BLOB", "protocolo_cancelamento INTEGER",
                "valor_total REAL NOT NULL"}});
    // The foreign key is written as a table constraint to carry ON DELETE CASCADE, so that
    // removing an econf row removes its payments when foreign keys are enforced. Stamps::Standard
    // is spelled out because the constraint list comes after it in the definition.
    create(b, {"econf_pagamento",
               Key::Text,
               {"id_econf TEXT NOT NULL", "indicador_pagamento INTEGER NOT NULL",
                "forma_pagamento INTEGER NOT NULL", "valor REAL NOT NULL",
                "data_pagamento TEXT NOT NULL", "cnpj_pagador TEXT", "uf_pagador TEXT",
                "cnpj_instituicao_financeira TEXT", "bandeira INTEGER", "codigo_autorizacao TEXT"},
               Stamps::Standard,
               {"FOREIGN KEY (id_econf) REFERENCES econf(id_econf) ON DELETE CASCADE"}});
    addColumn(b, "nfe_web_service", "endereco_nfe_recepcao_evento_econf TEXT");
    // Model 65 rows reuse the event address they already hold, each its own. The column must have
    // been added just above.
    b.execute(QStringLiteral("UPDATE nfe_web_service SET endereco_nfe_recepcao_evento_econf = "
                             "endereco_nfe_recepcao_evento WHERE modelo = '65';"));
    // Model 55 rows take one address per ambiente, looked up under AC, and the WHERE names no
    // state: a row for SP with ambiente 2 gets the AC address for ambiente 2. Rows of any other
    // model keep null.
    for (int ambiente : {1, 2})
        b.execute(QStringLiteral("UPDATE nfe_web_service SET endereco_nfe_recepcao_evento_econf = ? "
                                 "WHERE modelo = '55' AND ambiente = ?;"),
                  {endpoint("55", "AC", ambiente, "endereco_nfe_recepcao_evento_econf"), ambiente});
}

void step129(MigrationContext& c) {
    Batch& b = c.batch();
    // The payment terminal link may be null, so the row can be saved before a terminal is
    // configured.
    create(b, {"config_autoatendimento",
               Key::Text,
               {"habilitado INTEGER NOT NULL DEFAULT 0",
                "opcoes_entrega_habilitadas INTEGER NOT NULL DEFAULT 0",
                "id_config_pagamento_integrado_pos TEXT " + ref("config_pagamento_integrado_pos"),
                "fixar_tela_automaticamente INTEGER NOT NULL DEFAULT 0"}});
    addColumn(b, "produto", "exibido_no_autoatendimento INTEGER NOT NULL DEFAULT 0");
    addColumn(b, "config_conta_digital", "autoatendimento_formas_pagamento TEXT NOT NULL DEFAULT '[]'");
    addColumn(b, "app_config", "pagina_principal_pdv INTEGER NOT NULL DEFAULT 0");
}

void step130(MigrationContext& c) {
    Batch& b = c.batch();
    // The description, unit and price are stored on the returned line itself, and id_produto
    // carries no REFERENCES, so the line can be read without the product row and does not block
    // its removal.
    create(b, {"venda_item_devolvido",
               Key::Text,
               {"id_venda TEXT NOT NULL " + ref("venda"), "id_produto TEXT NOT NULL",
                "descricao TEXT NOT NULL", "unidade TEXT NOT NULL",
                "casas_decimais_unidade INTEGER NOT NULL", "quantidade REAL NOT NULL",
                "preco_venda REAL NOT NULL"}});
    // The default of 0 means that existing sales and payments count as having no returns, and
    // totals need no special case for null.
    addColumn(b, "venda", "valor_total_liquido_devolucoes REAL NOT NULL DEFAULT 0");
    addColumn(b, "venda_forma_pagamento", "valor_devolucao REAL NOT NULL DEFAULT 0");
}

void step131(MigrationContext& c) {
    for (const SqlRow& row :
         c.database().rawQuery(QStringLiteral("PRAGMA table_info(config_comprovantes);")))
        if (row.value(QStringLiteral("name")).toString() ==
            QLatin1String("habilitado_danfe_simplificado_nfe"))
            return;
    addColumn(c.batch(), "config_comprovantes",
              "habilitado_danfe_simplificado_nfe INTEGER NOT NULL DEFAULT 1");
}

// Shared by steps 134 and 135. A file coming from below 134 runs both in one upgrade, so the
// second pass must tolerate the indexes the first has queued; with the plain form it would fail on
// the duplicate name.
void createIndexes134(MigrationContext& c, bool ifNotExists) {
    const QString form = ifNotExists ? QStringLiteral("CREATE INDEX IF NOT EXISTS ")
                                     : QStringLiteral("CREATE INDEX ");
    c.batch().execute(form + QStringLiteral("idx_venda_atendimento_id_venda ON venda_atendimento (id_venda);"));
    // With the finishing and deletion times first, sales where both are null lie next to each
    // other, and id_venda as the last column lets them be listed from the index alone.
    c.batch().execute(form + QStringLiteral("idx_venda_aberta ON venda (data_hora_finalizada, "
                                            "data_hora_deletado, id_venda);"));
}

void step134(MigrationContext& c) { createIndexes134(c, false); }

void step135(MigrationContext& c) {
    addColumn(c.batch(), "base_centralizada",
              "ambiente_alterado_requer_reativacao INTEGER NOT NULL DEFAULT 0");
    createIndexes134(c, true);
}

void step136(MigrationContext& c) {
    Batch& b = c.batch();
    // The item table goes first because its rows reference devolucao_fornecedor; with foreign keys
    // enforced, dropping the parent while children remain would fail. Rows in both tables are
    // discarded, not copied.
    b.execute(QStringLiteral("DROP TABLE IF EXISTS devolucao_fornecedor_item;"));
    b.execute(QStringLiteral("DROP TABLE IF EXISTS devolucao_fornecedor;"));
    create(b, {"devolucao_fornecedor",
               Key::Text,
               {"id_fornecedor TEXT " + ref("fornecedor"), "id_nota_fiscal TEXT " + ref("nota_fiscal"),
                "id_nota_fiscal_ressarcimento TEXT REFERENCES nota_fiscal(id_nota_fiscal) ON UPDATE "
                "CASCADE",
                "inf_cpl TEXT", "gerar_inf_cpl_auto INTEGER", "data_hora_emissao TEXT",
                "serie_nfe INTEGER", "numero_nfe INTEGER", "data_hora_emissao_ressarcimento TEXT",
                "serie_nfe_ressarcimento INTEGER", "numero_nfe_ressarcimento INTEGER"}});
    // Kept as a growing list because the tax columns are appended by the loop below. create must
    // therefore wait until the last column has been added.
    QStringList items = {"quantidade REAL NOT NULL", "q_trib_original REAL", "unidade TEXT NOT NULL",
                         "preco_unitario REAL NOT NULL", "numero_nfe INTEGER", "serie_nfe INTEGER",
                         "data_hora_emissao TEXT", "id_entrada_item TEXT " + ref("entrada_item"),
                         "chave_acesso TEXT"};
    // Each name becomes a nullable REAL column, for example "v_frete" gives "v_frete REAL", so a
    // tax that does not apply can stay null.
    for (const char* value : {"v_outros", "v_frete", "v_desc", "v_seg", "v_icms", "p_icms",
                              "p_red_bc", "v_bc", "v_icms_st", "p_icms_st", "v_bc_st", "v_fcp_st",
                              "p_fcp_st", "v_bc_fcp_st", "v_ipi_devol", "p_devol", "v_ipi_original"})
        items << QString::fromLatin1(value) + QStringLiteral(" REAL");
    items << "sit_trib_icms INTEGER" << "cfop INTEGER" << "origem_mercadoria INTEGER NOT NULL"
          << "id_produto TEXT NOT NULL " + ref("produto")
          << "id_devolucao_fornecedor TEXT NOT NULL " + ref("devolucao_fornecedor");
    create(b, {"devolucao_fornecedor_item", Key::Text, items});
}

void step137(MigrationContext& c) {
    Batch& b = c.batch();
    b.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS idx_vfpt_id_venda_forma_pagamento ON "
                             "venda_forma_pagamento_transacao (id_venda_forma_pagamento);"));
    b.execute(QStringLiteral(
        "CREATE INDEX IF NOT EXISTS idx_venda_dispositivo_ativo_data_criacao ON venda "
        "(id_dispositivo, data_hora_deletado, data_hora_criado, id_venda);"));
    // The parentheses around datetime are required: SQLite takes an expression as a default only
    // in that form, and evaluates it at each insert, here in local time. With its own time column
    // the table needs no stamps. Step 141 drops this table and creates the audit table anew.
    create(b, {"auditoria",
               Key::Integer,
               {"data_hora TEXT NOT NULL DEFAULT (datetime('now', 'localtime'))",
                "tabela TEXT NOT NULL", "operacao TEXT NOT NULL", "registro_id TEXT",
                "dados_anteriores TEXT", "dados_novos TEXT"},
               Stamps::None});
    addColumn(b, "config_dispositivo", "auditoria_habilitada INTEGER NOT NULL DEFAULT 0");
    addColumn(b, "permissoes_operadores",
              "validar_cancelamento_itens_nao_salvos INTEGER NOT NULL DEFAULT 0");
    // Carries the existing cancellation setting over to the new one. The subquery is not tied to
    // the row being updated, so every row gets the same value: a 1 found there gives 1 throughout,
    // a null becomes 0 through coalesce, which the NOT NULL column requires.
    b.execute(QStringLiteral(
        "UPDATE permissoes_operadores SET validar_cancelamento_itens_nao_salvos = coalesce((SELECT "
        "validar_cancelamento FROM permissoes_operadores LIMIT 1), 0);"));
    // In an upgrade from below 136 this table is itself still queued; the statement works because
    // it runs after the one that creates it.
    addColumn(b, "devolucao_fornecedor_item", "numero_item_nfe INTEGER");
}

void step138(MigrationContext& c) {
    Batch& b = c.batch();
    addColumn(b, "produto", "c_benef TEXT");
    // All the references may be null, so a parcel can point at a sale line or at a part of its
    // composition without filling the other. Its link to the service charge is added at the end of
    // this step.
    create(b,
           {"venda_item_pagamento_parcela",
            Key::Text,
            {"id_venda_item TEXT " + ref("venda_item"),
             "id_venda_item_composicao TEXT " + ref("venda_item_composicao"),
             "id_venda_forma_pagamento TEXT " + ref("venda_forma_pagamento"),
             "quantidade REAL NOT NULL", "valor REAL NOT NULL", "pago INTEGER NOT NULL DEFAULT 0"}},
           true);
    // SQLite does not index foreign key columns by itself; without this index and the next,
    // finding the parcels of a line or of a composition would scan the table.
    b.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS idx_venda_item_pagamento_parcela_id_venda_item "
                             "ON venda_item_pagamento_parcela (id_venda_item);"));
    b.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS idx_venda_item_pagamento_parcela_id_composicao "
                             "ON venda_item_pagamento_parcela (id_venda_item_composicao);"));
    // Existing sales read 1, which leaves a division by this number unchanged and never divides by
    // zero.
    addColumn(b, "venda", "quantidade_rateio INTEGER NOT NULL DEFAULT 1");
    // Not unique, so a barcode may occur on several live rows; deleted ones take no space in the
    // index.
    b.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS idx_prod_cod_barras ON prod_cod_barras "
                             "(codigo_barra) WHERE data_hora_deletado IS NULL;"));
    // The default is built from the app's own payment list when the step runs, then stored in the
    // schema. Changing formasPagamentoPadrao thus alters what later upgrades write, not files
    // already upgraded. The JSON stands between single quotes, so it must not contain an
    // apostrophe.
    addColumn(b, "app_config",
              QStringLiteral("formas_pagamento_pdv_habilitadas TEXT NOT NULL DEFAULT '%1'")
                  .arg(AppConfigRepositoryLocal::formasPagamentoJson(
                      AppConfigDto::formasPagamentoPadrao())));
    addColumn(b, "app_config", "forma_pagamento_padrao INTEGER DEFAULT 0");
    addColumns(b, "config_catalogo",
               {"controle_estoque_catalogo_online_habilitado INTEGER NOT NULL DEFAULT 0",
                "ocultar_produtos_sem_estoque_catalogo_online INTEGER NOT NULL DEFAULT 0",
                "controle_estoque_menu_digital_habilitado INTEGER NOT NULL DEFAULT 0",
                "ocultar_produtos_sem_estoque_menu_digital INTEGER NOT NULL DEFAULT 0",
                "aviso_escassez_catalogo_online_habilitado INTEGER NOT NULL DEFAULT 0",
                "qtd_estoque_aviso_escassez_catalogo_online DOUBLE NOT NULL DEFAULT 0"});
    addColumns(b, "produto",
               {"estoque_produto_catalogo_online_habilitado INTEGER NOT NULL DEFAULT 1",
                "aviso_escassez_produto_catalogo_online_habilitado INTEGER NOT NULL DEFAULT 0",
                "estoque_produto_menu_digital_habilitado INTEGER NOT NULL DEFAULT 1"});
    // The limits work in pairs: a habilitar_ switch that starts at 0 and a value that may be null.
    // A null limit is therefore a normal state, and code reading the coupon should look at the
    // switch first. The table must exist before venda references it below.
    create(b, {"config_cupom_desconto",
               Key::Text,
               {"codigo_cupom TEXT NOT NULL", "tipo_aplicacao_cupom INTEGER DEFAULT 2",
                "desconto_percentual INTEGER NOT NULL DEFAULT 0", "valor_desconto REAL",
                "habilitar_prazo_validade INTEGER NOT NULL DEFAULT 0",
                "habilitar_valor_minimo INTEGER NOT NULL DEFAULT 0",
                "habilitar_limite_uso_geral INTEGER NOT NULL DEFAULT 0",
                "habilitar_limite_uso_cliente INTEGER NOT NULL DEFAULT 0",
                "data_inicio_validade TEXT", "data_termino_validade TEXT", "valor_minimo REAL",
                "limite_uso_geral INTEGER", "limite_uso_cliente INTEGER",
                "quantidade_uso_cupom INTEGER", "descricao_cupom TEXT",
                "formas_pagamento_cupom TEXT NOT NULL DEFAULT '[0, 1, 2]'"}});
    // Uniqueness holds among live coupons only. Two live rows with code 'PROMO10' are refused, but
    // once one is soft-deleted the code can be given to a new coupon.
    b.execute(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS idx_codigo_cupom ON "
                             "config_cupom_desconto (codigo_cupom) WHERE data_hora_deletado IS NULL;"));
    // The sale keeps the coupon's code, type and discount in its own columns next to the link, so
    // later edits to the coupon row do not change what the sale recorded.
    addColumns(b, "venda",
               {"id_config_cupom_desconto TEXT " + ref("config_cupom_desconto"), "codigo_cupom TEXT",
                "desconto_percentual_cupom INTEGER", "tipo_aplicacao_cupom INTEGER",
                "valor_desconto_aplicado_cupom REAL", "descricao_cupom TEXT"});
    addColumn(b, "config_comprovantes", "habilitado_devolucao INTEGER NOT NULL DEFAULT 1");
    // Created before the next statement, in which a returned line gets its reference to this
    // table.
    create(b, {"cupom_troca",
               Key::Text,
               {"codigo_barras TEXT NOT NULL", "codigo_cupom INTEGER NOT NULL",
                "quantidade REAL NOT NULL", "id_dispositivo TEXT",
                "id_venda_item TEXT NOT NULL " + ref("venda_item")}});
    addColumn(b, "venda_item_devolvido", "id_cupom_troca TEXT " + ref("cupom_troca"));
    addColumn(b, "permissoes_operadores",
              "validar_visualizacao_totais_caixa INTEGER NOT NULL DEFAULT 0");
    b.execute(QStringLiteral("UPDATE permissoes_operadores SET validar_visualizacao_totais_caixa = 0;"));
    // Nullable like the other links of the parcel, and for an added REFERENCES column it has to
    // be.
    addColumn(b, "venda_item_pagamento_parcela",
              "id_venda_taxa_servico TEXT " + ref("venda_taxa_servico"));
}

void step139(MigrationContext& c) {
    // A file below 136 gets the table re-created by step 136, still waiting in the batch and
    // without the column: the catalogue as last committed describes the old table, and
    // dropping from the new one would fail the whole upgrade.
    if (c.oldVersion() < 136) return;
    // Here the committed catalogue can be trusted to describe the table the drop will meet, since
    // steps 137 and 138 do not touch devolucao_fornecedor. A file without the column has nothing
    // to do.
    if (!SQFliteUtils::columnExists(QStringLiteral("id_dispositivo"), c.database(),
                                    QStringLiteral("devolucao_fornecedor")))
        return;
    // SQLite refuses to drop a column an index uses; such an index goes with it.
    for (const SqlRow& index : c.database().rawQuery(QStringLiteral(
             "SELECT DISTINCT l.name FROM pragma_index_list('devolucao_fornecedor') l, "
             "pragma_index_info(l.name) i WHERE i.name = 'id_dispositivo' AND l.origin = 'c';")))
        c.batch().execute(QStringLiteral("DROP INDEX IF EXISTS %1;")
                              .arg(SqlText::identifier(index.value(QStringLiteral("name")).toString())));
    // Queued after the index drops, on which it depends. The query above takes only indexes of
    // origin 'c', those made with CREATE INDEX, because SQLite does not let the ones it builds for
    // a UNIQUE or PRIMARY KEY constraint be dropped by name.
    c.batch().execute(QStringLiteral("ALTER TABLE devolucao_fornecedor DROP COLUMN id_dispositivo;"));
}

void step140(MigrationContext& c) {
    // Product and general tax settings get the same columns, all nullable. Step 141 fills them in
    // config_fiscal only, so products keep null until a value is set on them.
    for (const char* table : {"produto", "config_fiscal"})
        addColumns(c.batch(), table,
                   {"c_class_trib TEXT", "p_ibs_uf REAL", "p_red_aliq_ibs_uf REAL", "p_cbs REAL",
                    "p_red_aliq_cbs REAL"});
    addColumn(c.batch(), "permissoes_operadores",
              "validar_alteracao_estoque_preco_venda_produto INTEGER NOT NULL DEFAULT 0");
    addColumn(c.batch(), "venda_atendimento", "localizacao TEXT");
}

void step141(MigrationContext& c) {
    Batch& b = c.batch();
    // Removes the table from step 137 together with its records; IF EXISTS lets a file without one
    // pass.
    b.execute(QStringLiteral("DROP TABLE IF EXISTS auditoria;"));
    // The audit table is the audit trail's own definition.
    AuditoriaRepositoryLocal::create(b);
    // Relies on the columns from step 140 being queued earlier. Without a WHERE it sets the same
    // three values in every config_fiscal row, while the two p_red_ columns stay null.
    b.execute(QStringLiteral(
        "UPDATE config_fiscal SET c_class_trib = '000001', p_ibs_uf = 0.10, p_cbs = 0.90;"));
    addColumn(b, "config_nfe", "enviar_campos_reforma_tributaria INTEGER NOT NULL DEFAULT 0");
    addColumn(b, "permissoes_operadores", "validar_exclusao_produto INTEGER NOT NULL DEFAULT 0");
}

void step142(MigrationContext& c) {
    // Rows written before this version keep a null operator, as SQLite requires for an added
    // reference and as nothing here can tell who created them.
    for (const char* table : {"balanco_estoque", "entrada", "nota_fiscal_compra", "devolucao_fornecedor"})
        addColumn(c.batch(), table, "id_operador TEXT " + ref("operador"));
    addColumns(c.batch(), "config_comprovantes",
               {"habilitado_pedido_entrega INTEGER NOT NULL DEFAULT 0",
                "habilitado_exibir_valores_itens INTEGER NOT NULL DEFAULT 1",
                "habilitado_agrupamento_dos_itens INTEGER NOT NULL DEFAULT 0"});
}

void step143(MigrationContext& c) {
    Batch& b = c.batch();
    const QString table = QStringLiteral("venda_item_transferencia");
    // SQLite cannot change a column's declaration in place, so the column is replaced: the old one
    // gives up its name, a new one is added, the values are copied and the old one is dropped. The
    // order matters, as the copy needs both columns to exist.
    b.execute(QStringLiteral("ALTER TABLE %1 RENAME COLUMN id_venda_original TO id_venda_original_old;")
                  .arg(table));
    // Declared with no type, constraint or reference, so values are stored exactly as given and
    // nothing checks that the original sale exists. The column also moves to the end of the table,
    // which matters to any statement that counts on column positions.
    b.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN id_venda_original;").arg(table));
    b.execute(QStringLiteral("UPDATE %1 SET id_venda_original = id_venda_original_old;").arg(table));
    b.execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN id_venda_original_old;").arg(table));
    // Comes after the swap so that it is built on the new column; an index on the old one would
    // have stopped the DROP COLUMN.
    b.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS idx_venda_item_transferencia_id_venda_original "
                             "ON %1 (id_venda_original);")
                  .arg(table));
    addColumn(b, "config_comprovantes", "observacao_conferencia TEXT");
}

void step144(MigrationContext& c) {
    Batch& b = c.batch();
    SqliteDatabase& db = c.database();
    const QString table = QStringLiteral("config_conta_digital");
    // Two groups of columns are checked separately, each through one column that stands for its
    // whole group. A file that has habilitado_pix_pdv but not tipo_titular skips the first group
    // and gets the second. A column added to either group later would not reach files where the
    // tested one already exists.
    if (!SQFliteUtils::columnExists(QStringLiteral("habilitado_pix_pdv"), db, table))
        addColumns(b, table,
                   {"habilitado_pix_pdv INTEGER NOT NULL DEFAULT 0", "chave_pix TEXT",
                    "nome_titular TEXT", "cpf_titular TEXT", "tipo_chave INTEGER NOT NULL DEFAULT 0"});
    if (!SQFliteUtils::columnExists(QStringLiteral("tipo_titular"), db, table))
        addColumns(b, table,
                   {"razao_social_titular TEXT", "cnpj_titular TEXT", "tipo_titular INTEGER"});
    create(b, {"config_dorvak",
               Key::Text,
               {"habilitado INTEGER NOT NULL DEFAULT 0", "token TEXT",
                QStringLiteral("id_dispositivo_polling TEXT NOT NULL DEFAULT '%1'").arg(kZeroId)}});
    // A row names its record by entidade and id_entidade as plain text, without a foreign key, so
    // it can outlive the record, as an entry about a deletion must. Creation time is listed by
    // hand because Stamps::None leaves it out.
    create(b, {"sincronizacao_dorvak",
               Key::Integer,
               {"data_hora_criado TEXT NOT NULL", "entidade TEXT NOT NULL", "id_entidade TEXT NOT NULL",
                "operacao TEXT NOT NULL", "data_hora_proximo_envio TEXT NOT NULL"},
               Stamps::None});
}

// The index definitions live in the customer repository, so a change there also changes what this
// step queues for files still below 145.
void step145(MigrationContext& c) { ClienteRepositoryLocal::createDocumentIndexes(c.batch()); }

// A sale's lines are found through the index of their sale and entry time, which the file gets
// at open; the index of the sale alone only cost every line written one more entry.
void step150(MigrationContext& c) { c.batch().execute(QStringLiteral("DROP INDEX IF EXISTS idx_venda_item_id_venda")); }

}  // namespace

std::vector<MigrationStep> steps101to150() {
    // Ascending by version, with gaps such as 102, 103 and 109 where no step exists, so an entry's
    // position says nothing about its version: the third entry is 105. A new step needs both its
    // function and a pair here, since the functions are local to this namespace and are reached
    // through this list alone.
    return {{101, step101}, {104, step104}, {105, step105}, {106, step106}, {107, step107},
            {108, step108}, {110, step110}, {112, step112}, {113, step113}, {114, step114},
            {115, step115}, {116, step116}, {117, step117}, {118, step118}, {119, step119},
            {120, step120}, {121, step121}, {122, step122}, {123, step123}, {125, step125},
            {126, step126}, {128, step128}, {129, step129}, {130, step130}, {131, step131},
            {134, step134}, {135, step135}, {136, step136}, {137, step137}, {138, step138},
            {139, step139}, {140, step140}, {141, step141}, {142, step142}, {143, step143},
            {144, step144}, {145, step145}, {150, step150}};
    // 146 has no step of its own: an upgrade recreates every trigger, which gives files made
    // before it the operator rule that lets a centralised base's feed bring a cashier first.
    // 147 likewise gives them the queue's link triggers that find the linked record's device
    // through a join instead of a list built at every firing.
    // 148 likewise gives them the product triggers that a stock change no longer runs for
    // nothing: the tax-data queue's, fired only by the columns it compares, and the platform
    // prices', which looks for a live price before updating them.
    // 149 likewise gives them the sale's register checks that read the device's newest session
    // alone instead of every session it ever closed.
    // 151 likewise gives them the label-scale code's generation that a change of the product
    // fires only when it writes the code or its switch, as the code's check already did.
    // 152 and 153, beside their own steps, also give them the photo trigger that deletes every
    // photo of a deleted product, not only the one kept under the product's own id.
}

}  // namespace MigrationLadder
