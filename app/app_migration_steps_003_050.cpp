/*
 * Takes a database up to version 50, with one function per target version and a table at the end
 * that pairs each function with its number. A step adds statements to its context's batch, and
 * many depend on columns or tables that earlier steps left behind, so the order of the table
 * matters. Steps 23, 42 and 47 commit partway, because they go on to change the database directly.
 * Table definitions describe a table as it stood at that version, so they are history and do not
 * follow later schema changes. Definitions needed in two shapes are built by functions with a
 * flag.
 */
#include "app/app_migration_steps.h"
#include "app/shared/sqflite/sqflite_migracao_oskel_cloud.h"
#include "app/shared/sqflite/sqflite_utils.h"
#include "app/shared/sqflite/sqlite_database.h"

namespace MigrationLadder {

namespace {

// The address columns as step 12 creates them, also used by steps 40 and 50. proxy_api arrives in
// step 27 and modelo in step 47, so step 50 adds both around this list, while the rows step 40
// inserts have NULL in proxy_api.
const QStringList kNfceServiceColumns = {
    QStringLiteral("uf"),
    QStringLiteral("ambiente"),
    QStringLiteral("versao"),
    QStringLiteral("endereco_qrcode"),
    QStringLiteral("endereco_danfe"),
    QStringLiteral("endereco_nfe_autorizacao"),
    QStringLiteral("endereco_nfe_consulta"),
    QStringLiteral("endereco_nfe_recepcao_evento"),
    QStringLiteral("endereco_nfe_inutilizacao"),
};

// The printer table of step 7 with the speed column, and of step 11 without it.
TableDef impressoraConfig7(bool withSpeed) {
    QStringList columns = {"is_bluetooth INTEGER NOT NULL DEFAULT 0",
                           "nome_impressora TEXT",
                           "serial_impressora TEXT",
                           "porta_comunicacao TEXT",
                           "velocidade_comunicacao TEXT",
                           "numero_colunas INTEGER NOT NULL DEFAULT 32",
                           "tamanho_bobina_impressora INTEGER NOT NULL",
                           "impressora_habilitada INTEGER NOT NULL DEFAULT 0"};
    // Index 4 is velocidade_comunicacao; a column inserted before it would shift the index and
    // remove the wrong one.
    if (!withSpeed) columns.removeAt(4);
    return {"impressora_config", Key::Integer, columns};
}

// Step 23 creates the table with a unique serial and step 34 rebuilds it without that rule.
TableDef dispositivoCliente(bool uniqueSerial) {
    return {"dispositivo_cliente",
            Key::Text,
            {"codigo_dispositivo INTEGER NOT NULL DEFAULT 1", "nome TEXT NOT NULL",
             "id_dispositivo TEXT NOT NULL",
             uniqueSerial ? "numero_serie_nfce INTEGER UNIQUE" : "numero_serie_nfce INTEGER"}};
}

// Step 42 requires the picture; step 49 relaxes this so that the bytes of deleted photos can be
// cleared while their rows stay.
TableDef prodFoto(bool fotoRequired) {
    return {"prod_foto",
            Key::Text,
            {"id_produto TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE",
             fotoRequired ? "foto BLOB NOT NULL" : "foto BLOB",
             "principal INTEGER NOT NULL DEFAULT 0"}};
}

// The NF-e rows of every state: the four services of each environment, no QR code.
void insertNfeRows(Batch& batch) {
    // Writes 27 states by 2 environments, 54 rows of 12 values with the key, so 648 bound values
    // in one statement. The modelo and proxy_api columns must exist already, which limits its use
    // to step 47 and later. The QR code and DANFE columns are NOT NULL, so they are given a text
    // instead of being left out.
    insertEndpoints(batch, QStringLiteral("55"), allStates(), {1, 2},
                    {"modelo", "uf", "ambiente", "versao", "endereco_qrcode", "endereco_danfe",
                     "endereco_nfe_autorizacao", "endereco_nfe_consulta",
                     "endereco_nfe_recepcao_evento", "endereco_nfe_inutilizacao", "proxy_api"},
                    {{"versao", "4.00"},
                     {"endereco_qrcode", ""},
                     {"endereco_danfe", ""},
                     {"proxy_api", QVariant()}});
}

void step3(MigrationContext& c) {
    addColumns(c.batch(), "app_config",
               {"numero_consultas_cadastro_automatico_produto_encontradas INTEGER DEFAULT 0",
                "numero_consultas_cadastro_automatico_produto_nao_encontradas INTEGER DEFAULT 0"});
}

void step4(MigrationContext& c) { addColumn(c.batch(), "app_config", "token_api TEXT"); }

// conta_ativada has no default, so a row that already exists holds NULL there, while its resend
// counter reads 0.
void step6(MigrationContext& c) {
    addColumns(c.batch(), "app_config",
               {"conta_ativada INTEGER", "qtd_reenvio_email_ativacao INTEGER DEFAULT 0",
                "data_hora_ultimo_reenvio_email_ativacao TEXT"});
}

// The same names are used in the INSERT and in the SELECT, so each one must exist in both the old
// and the new printer table.
const QStringList kPrinterColumns7 = {"nome_impressora", "serial_impressora", "numero_colunas",
                                      "tamanho_bobina_impressora", "impressora_habilitada"};

// Keys and time stamps of the old rows are not carried over.
void rebuildPrinter(Batch& batch, bool withSpeed, const QStringList& copied) {
    const TableDef table = impressoraConfig7(withSpeed);
    batch.execute(QStringLiteral("ALTER TABLE impressora_config RENAME TO tmp_impressora_config;"));
    batch.execute(createSql(table));
    // The key is not listed, so AUTOINCREMENT numbers the rows anew, and is_bluetooth is set to 0
    // for each row. Both %1 markers take the same list, which keeps targets and sources aligned.
    batch.execute(QStringLiteral("INSERT INTO impressora_config (is_bluetooth, %1) SELECT 0, %1 "
                                 "FROM tmp_impressora_config;")
                      .arg(copied.join(QStringLiteral(", "))));
    batch.execute(QStringLiteral("DROP TABLE tmp_impressora_config;"));
}

// The port and the speed are not in the copied list, so they are NULL after this step.
void step7(MigrationContext& c) { rebuildPrinter(c.batch(), true, kPrinterColumns7); }

// Sale items recorded before this step read 0 for cost, other costs and margin, as do existing
// products.
void step8(MigrationContext& c) {
    Batch& b = c.batch();
    addColumns(b, "produto",
               {"preco_custo REAL NOT NULL DEFAULT 0", "outros_custos REAL NOT NULL DEFAULT 0",
                "margem DOUBLE NOT NULL DEFAULT 0"});
    addColumns(b, "venda_item",
               {"preco_custo_unitario REAL NOT NULL DEFAULT 0",
                "outros_custos_unitario REAL NOT NULL DEFAULT 0",
                "margem DOUBLE NOT NULL DEFAULT 0"});
    addColumn(b, "venda", "observacao TEXT");
}

void step9(MigrationContext& c) {
    addColumn(c.batch(), "app_config", "ultimo_historico_versoes_exibido TEXT");
}

// Removes the speed column by rebuilding. The port joins the copied list because the table of step
// 7 has that column.
void step11(MigrationContext& c) {
    rebuildPrinter(c.batch(), false, kPrinterColumns7 + QStringList{"porta_comunicacao"});
}

void step12(MigrationContext& c) {
    Batch& b = c.batch();
    // The two constraints compare only the ends of a range within a series and model. With 10 to
    // 20 stored, a range of 10 to 30 is refused, but 15 to 25 is accepted.
    create(b, {"nota_fiscal_inutilizacao",
               Key::Integer,
               {"numeracao_inicial INTEGER NOT NULL", "numeracao_final INTEGER NOT NULL",
                "modelo INTEGER NOT NULL", "serie INTEGER NOT NULL", "justificativa TEXT NOT NULL",
                "data_inutilizacao TEXT NOT NULL", "data_recebimento TEXT", "xml_enviado BLOB",
                "xml_retornado BLOB", "protocolo INTEGER"},
               Stamps::Standard,
               {"CONSTRAINT nota_fiscal_serie_modelo_numeracao_inicial_ukey UNIQUE (serie, "
                "modelo, numeracao_inicial)",
                "CONSTRAINT nota_fiscal_serie_modelo_numeracao_final_ukey UNIQUE (serie, modelo, "
                "numeracao_final)"}});
    // Nothing is copied from the old address table: the rows are written again from the shipped
    // list.
    b.execute(QStringLiteral("DROP TABLE nfe_web_service;"));
    create(b, {"nfe_web_service",
               Key::Integer,
               {"uf TEXT NOT NULL", "ambiente INTEGER NOT NULL", "versao TEXT NOT NULL",
                "endereco_qrcode TEXT NOT NULL", "endereco_danfe TEXT NOT NULL",
                "endereco_nfe_autorizacao TEXT NOT NULL", "endereco_nfe_consulta TEXT NOT NULL",
                "endereco_nfe_recepcao_evento TEXT NOT NULL",
                "endereco_nfe_inutilizacao TEXT NOT NULL"}});
    // 25 states remain, so the insert below writes 50 rows. CE gets its rows in step 40.
    QStringList states = allStates();
    states.removeAll(QStringLiteral("CE"));
    states.removeAll(QStringLiteral("SC"));
    // The key is an autoincrement integer at this version, so SQLite numbers the rows; a text id
    // would be refused as a datatype mismatch.
    insertEndpoints(b, QStringLiteral("65"), states, {1, 2}, kNfceServiceColumns,
                    {{"versao", "4.00"}}, /*withKey=*/false);
}

void step13(MigrationContext& c) {
    addColumn(c.batch(), "impressora_config", "configuracao INTEGER NOT NULL DEFAULT 0");
    addColumn(c.batch(), "app_config", "tutorial_importar_cliente INTEGER DEFAULT 0");
}

void step14(MigrationContext& c) { addColumn(c.batch(), "app_config", "versao_minima TEXT"); }

void step15(MigrationContext& c) {
    // The copy stops on an old row that breaks the new rules: a NULL cnpj, or a repeated company
    // name, trade name or phone. Several NULLs in a UNIQUE column are accepted.
    const TableDef table = {
        "dados_empresa",
        Key::Integer,
        {"razao_social TEXT UNIQUE", "nome TEXT UNIQUE", "cpf_cnpj TEXT NOT NULL",
         "inscricao_estadual TEXT", "contato TEXT", "fone TEXT UNIQUE", "logradouro TEXT",
         "numero TEXT", "cep TEXT", "complemento TEXT", "bairro TEXT",
         "id_cidade INTEGER REFERENCES cidade(id_cidade)", "email TEXT"}};
    // nome takes the old nome_fantasia and cpf_cnpj the old cnpj. The key is listed as absent, so
    // the row is numbered anew, and the deletion time starts as NULL.
    rebuildRenamingAside(c.batch(), table, {{"nome", "nome_fantasia"}, {"cpf_cnpj", "cnpj"}},
                         {"id_dados_empresa", "data_hora_deletado"});
}

// Keys are copied along with the rest, so id_cidade values held by other tables still point at the
// same city. An old column that this definition does not name is dropped.
void step16(MigrationContext& c) {
    rebuildCopyingAside(c.batch(),
                        {"cidade",
                         Key::Integer,
                         {"codigo_cidade INTEGER NOT NULL", "descricao TEXT NOT NULL",
                          "sigla_estado TEXT NOT NULL"}});
}

// Adds the accounts, receipts and product complements, then fills the new sale and payment totals
// from amounts already stored. Each UPDATE comes after the ADD COLUMN it depends on.
void step17(MigrationContext& c) {
    Batch& b = c.batch();
    create(b, {"financeiro_config",
               Key::Integer,
               {"tipo_juros INTEGER NOT NULL DEFAULT 0", "juros_percentual REAL NOT NULL DEFAULT 0",
                "multa_percentual REAL NOT NULL DEFAULT 0", "carencia INTEGER NOT NULL DEFAULT 0"}});
    // Only the creation time is given; the defaults supply the rest, so one settings row exists
    // with interest, fine and grace period at 0.
    b.execute(QStringLiteral("INSERT INTO financeiro_config (data_hora_criado) VALUES (?);"),
              {isoNow()});
    create(b, {"conta_pagar_receber",
               Key::Integer,
               {"tipo_conta INTEGER NOT NULL", "id_cliente INTEGER REFERENCES cliente(id_cliente)",
                "id_venda INTEGER REFERENCES venda(id_venda)",
                "id_venda_forma_pagamento INTEGER REFERENCES "
                "venda_forma_pagamento(id_venda_forma_pagamento)",
                "positiva_negativa INTEGER NOT NULL", "valor REAL NOT NULL", "vencimento TEXT",
                "documento TEXT"}});
    create(b, {"recebimento_pagamento",
               Key::Integer,
               {"id_venda INTEGER NOT NULL REFERENCES venda(id_venda)",
                "id_conta_pagar_receber INTEGER NOT NULL REFERENCES "
                "conta_pagar_receber(id_conta_pagar_receber)",
                "valor REAL NOT NULL", "carencia INTEGER NOT NULL", "tipo_juros INTEGER NOT NULL",
                "juros_percentual REAL NOT NULL", "juros_reais REAL NOT NULL",
                "multa_percentual REAL NOT NULL", "multa_reais REAL NOT NULL",
                "valor_liquido REAL NOT NULL", "data_liquidacao TEXT NOT NULL",
                "valor_liquidado REAL NOT NULL"}});
    create(b, {"prod_complemento",
               Key::Integer,
               {"nome TEXT NOT NULL", "limite_minimo REAL DEFAULT 1", "limite_maximo REAL DEFAULT 1",
                "id_prod_subgrupo INTEGER NOT NULL REFERENCES prod_subgrupo(id_prod_subgrupo)"}});
    create(b, {"prod_complemento_item",
               Key::Integer,
               {"descricao TEXT NOT NULL", "preco REAL DEFAULT 0",
                "id_prod_complemento INTEGER NOT NULL REFERENCES "
                "prod_complemento(id_prod_complemento)"}});
    // The reference to the complement may be NULL. Its description, price and limits are stored in
    // the row itself, so the row can be read without a join.
    create(b, {"venda_item_complemento_item",
               Key::Integer,
               {"id_venda_item INTEGER NOT NULL REFERENCES venda_item(id_venda_item)",
                "id_prod_complemento INTEGER REFERENCES prod_complemento(id_prod_complemento)",
                "descricao TEXT", "preco REAL", "descricao_complemento TEXT",
                "limite_minimo_complemento DOUBLE", "limite_maximo_complemento DOUBLE"}});
    addColumn(b, "venda", "valor_total_complementos_itens REAL NOT NULL DEFAULT 0");
    addColumns(b, "venda_forma_pagamento",
               {"vencimento TEXT", "valor_recebimento REAL NOT NULL DEFAULT 0",
                "valor_venda REAL NOT NULL DEFAULT 0"});
    // The new column starts at 0, so payments made earlier get their whole amount as the sale's
    // part, with valor_recebimento left at 0.
    b.execute(QStringLiteral("UPDATE venda_forma_pagamento SET valor_venda = valor;"));
    addColumns(b, "venda",
               {"valor_total_liquido_recebimentos REAL NOT NULL DEFAULT 0",
                "valor_total REAL NOT NULL DEFAULT 0"});
    // Receipts stay at 0 on existing sales, so their total equals the net total.
    b.execute(QStringLiteral("UPDATE venda SET valor_total = valor_total_liquido;"));
}

// Marks deleted, at SQLite's local now, the live rows of `child` whose parent is deleted.
QString cascadeDeletion(const QString& child, const QString& parent) {
    // For venda_item and venda the test becomes id_venda IN (SELECT id_venda FROM venda ...), so
    // the child must hold the parent's key under the name id_<parent>. Rows that are already
    // deleted keep their own deletion time.
    return QStringLiteral(
               "UPDATE %1 SET data_hora_deletado = datetime('now', 'localtime') WHERE "
               "data_hora_deletado IS NULL AND id_%2 IN (SELECT id_%2 FROM %2 WHERE "
               "data_hora_deletado IS NOT NULL);")
        .arg(child, parent);
}

// The order carries a deletion down several levels: a deleted group marks its subgroups, those
// mark their complements, and the last statement then marks the items of those complements.
// Without that second pass over prod_complemento_item, the items of complements marked just before
// it would stay live.
void step18(MigrationContext& c) {
    Batch& b = c.batch();
    b.execute(cascadeDeletion("prod_cod_barras", "produto"));
    b.execute(cascadeDeletion("prod_subgrupo", "prod_grupo"));
    b.execute(cascadeDeletion("prod_complemento_item", "prod_complemento"));
    b.execute(cascadeDeletion("venda_item", "venda"));
    b.execute(cascadeDeletion("prod_complemento", "prod_subgrupo"));
    b.execute(cascadeDeletion("prod_complemento_item", "prod_complemento"));
}

// Nullable and without defaults, so existing sales get NULL throughout. Step 23 adds these
// definitions to the rebuilt venda table and recognises two of them by the start of their text, so
// a change of name here has to be made there too.
const QStringList kVendaDelivery19 = {"tipo_venda INTEGER",
                                      "data_hora_finalizada TEXT",
                                      "id_cidade_cliente INTEGER",
                                      "delivery_taxa_nome TEXT",
                                      "delivery_taxa_valor REAL",
                                      "delivery_status INTEGER",
                                      "delivery_status_data_hora TEXT",
                                      "delivery_tipo_entrega INTEGER",
                                      "delivery_momento_cobranca INTEGER",
                                      "delivery_forma_pagamento_entrega INTEGER",
                                      "delivery_troco REAL",
                                      "delivery_bandeira_cartao TEXT",
                                      "delivery_ifood_cancelado_pelo_ifood INTEGER",
                                      "delivery_ifood_id TEXT",
                                      "delivery_ifood_reference TEXT",
                                      "delivery_ifood_codigo TEXT",
                                      "delivery_ifood_motivo_cancelamento TEXT",
                                      "delivery_ifood_consumidor_solicitou_cancelamento INTEGER"};
// Kept apart from the list above because these columns are first added in step 22; step 23 joins
// both lists.
const QStringList kVendaDelivery22 = {"delivery_ifood_agendado INTEGER",
                                      "delivery_ifood_agendado_data_hora_inicio TEXT",
                                      "delivery_ifood_agendado_data_hora_final TEXT"};

void step19(MigrationContext& c) {
    Batch& b = c.batch();
    create(b, {"configuracao_ifood",
               Key::Text,
               {"username TEXT NOT NULL", "password TEXT NOT NULL",
                "aceitar_pedido_automaticamente INTEGER", "token TEXT", "merchant_id TEXT",
                "catalog_id TEXT"}});
    addColumns(b, "produto", {"vendido_no_ifood INTEGER", "id_produto_ifood TEXT"});
    addColumn(b, "prod_grupo", "id_prod_grupo_ifood TEXT");
    create(b, {"taxa_delivery", Key::Text, {"nome TEXT NOT NULL", "valor REAL NOT NULL DEFAULT 0"}});
    // Holds just an entity's name and id; with Stamps::None there are no time columns for an
    // insert to fill.
    create(b, {"sincronizacao_ifood",
               Key::Integer,
               {"nome_entidade TEXT NOT NULL", "id_entidade TEXT NOT NULL"},
               Stamps::None});
    addColumns(b, "venda", kVendaDelivery19);
    // Sales that already exist count as type 1 and as finished at the moment they were created,
    // since no separate finishing time was stored for them.
    b.execute(QStringLiteral(
                  "UPDATE venda SET tipo_venda = ?, data_hora_finalizada = data_hora_criado;"),
              {1});
    addColumn(b, "prod_complemento", "id_prod_complemento_ifood TEXT");
    addColumn(b, "prod_complemento_item", "id_prod_complemento_item_ifood TEXT");
    create(b, {"order_error_ifood",
               Key::Integer,
               {"id TEXT NOT NULL", "json TEXT NOT NULL", "error TEXT NOT NULL"}});
    addColumn(b, "venda_item", "taxa_entrega_reais_operacao REAL NOT NULL DEFAULT 0");
    // The default of 1 leaves the option switched on for a configuration row that already exists.
    addColumn(b, "config_nfe", "nfc_habilitada INTEGER NOT NULL DEFAULT 1");
}

void step20(MigrationContext& c) {
    create(c.batch(), {"config_pix",
                       Key::Integer,
                       {"chave_pix TEXT", "cidade TEXT", "titular_conta TEXT", "descricao TEXT",
                        "is_habilitado INTEGER NOT NULL DEFAULT 0",
                        "tipo_chave INTEGER NOT NULL DEFAULT 0"}});
}

// Step 21 once turned the MG service addresses to plain http; they stay https, so the
// ladder has nothing to do at that version.

void step22(MigrationContext& c) {
    Batch& b = c.batch();
    // The stored user name and password go with the table. Nothing is copied: the new table
    // requires an access token and a refresh token, which the old one did not hold under those
    // names, so it starts empty.
    b.execute(QStringLiteral("DROP TABLE configuracao_ifood;"));
    create(b, {"config_ifood",
               Key::Integer,
               {"aceitar_pedido_automaticamente INTEGER", "access_token TEXT NOT NULL",
                "refresh_token TEXT NOT NULL", "merchant_id TEXT", "catalog_id TEXT",
                "ifood_habilitado INTEGER NOT NULL DEFAULT 1"}});
    addColumns(b, "venda", kVendaDelivery22);
}

// Works in three parts. The first batch creates the synchronisation tables and reshapes produto
// and venda so that their old numbers survive as codes. After the commit,
// SqfliteMigracaoOskelCloud runs on the database itself. The second batch then adds what has to be
// built on the converted tables, ending with the opening stock adjustments.
void step23(MigrationContext& c) {
    Batch& b = c.batch();
    create(b, {"sincronizacao",
               Key::Integer,
               {"nome_entidade TEXT", "id_entidade TEXT", "operacao TEXT", "data_hora TEXT"},
               Stamps::None});
    create(b, {"base_centralizada",
               Key::Text,
               {"id_dispositivo TEXT", "id_empresa TEXT", "id_usuario TEXT",
                "codigo_dispositivo INTEGER NOT NULL DEFAULT 1",
                "ultimo_id_sincronizado INTEGER NOT NULL DEFAULT 0",
                "data_ultima_sincronizacao TEXT", "ativada INTEGER NOT NULL DEFAULT 0",
                "sincronizando INTEGER NOT NULL DEFAULT 0",
                "carga_inicial INTEGER NOT NULL DEFAULT 0", "tabelas_sincronizadas TEXT",
                "mensagem_erro TEXT"}});
    create(b, dispositivoCliente(true));
    // The single settings row starts with sync switched off by default. It carries the same device
    // id that this step gives to existing sales and cash records.
    b.execute(QStringLiteral("INSERT INTO base_centralizada (id_base_centralizada, "
                             "data_hora_criado, id_dispositivo) VALUES (?, ?, ?);"),
              {freshId(), isoNow(), kZeroId});

    // The old id is copied into codigo_produto, so product 17 keeps 17 as its code whatever later
    // happens to its key. The other columns are read under their own names and must exist by now;
    // the cost columns come from step 8 and the iFood ones from step 19.
    rebuildRenamingAside(
        b,
        {"produto",
         Key::Integer,
         {"descricao TEXT NOT NULL",
          "id_prod_unidade TEXT NOT NULL REFERENCES prod_unidade(id_prod_unidade) ON UPDATE CASCADE",
          "id_prod_subgrupo TEXT NOT NULL REFERENCES prod_subgrupo(id_prod_subgrupo) ON UPDATE "
          "CASCADE",
          "id_prod_grupo TEXT NOT NULL REFERENCES prod_grupo(id_prod_grupo) ON UPDATE CASCADE",
          "preco_custo REAL NOT NULL DEFAULT 0", "outros_custos REAL NOT NULL DEFAULT 0",
          "margem DOUBLE NOT NULL DEFAULT 0", "preco_venda REAL NOT NULL DEFAULT 0",
          "qtd_estoque DOUBLE", "qtd_estoque_minimo DOUBLE", "cst_icms TEXT",
          "p_red_bc_efet_icms REAL", "p_aliq_efet_icms REAL", "cst_pis_cofins TEXT", "ncm TEXT",
          "ex_tipi TEXT", "cest TEXT", "origem_mercadoria INTEGER NOT NULL", "foto BLOB",
          "codigo_produto INTEGER NOT NULL", "vendido_no_ifood INTEGER", "id_produto_ifood TEXT"}},
        {{"codigo_produto", "id_produto"}});

    // Apart from the three mapped columns, each name here is read from the old venda table, so it
    // has to be there already: observacao comes from step 8, for example, and valor_total from
    // step 17.
    QStringList venda = {
        "codigo_venda INTEGER NOT NULL",
        "codigo_dispositivo INTEGER NOT NULL",
        "id_dispositivo TEXT NOT NULL",
        "data_hora_finalizada TEXT",
        "valor_total_bruto_itens REAL NOT NULL",
        "valor_total_complementos_itens REAL NOT NULL",
        "valor_total_desconto_reais_itens REAL NOT NULL",
        "valor_total_liquido_itens REAL NOT NULL",
        "desconto_percentual REAL NOT NULL",
        "desconto_reais REAL NOT NULL",
        "informado_desconto_percentual_ou_reais INTEGER NOT NULL",
        "valor_total_liquido REAL NOT NULL",
        "valor_total_liquido_recebimentos REAL NOT NULL",
        "valor_total REAL NOT NULL",
        "valor_pago REAL NOT NULL",
        "valor_troco REAL NOT NULL",
        "id_cliente TEXT REFERENCES cliente(id_cliente) ON UPDATE CASCADE",
        "cpf_cliente TEXT",
        "cnpj_cliente TEXT",
        "nome_cliente TEXT",
        "logradouro_cliente TEXT",
        "numero_cliente TEXT",
        "cep_cliente TEXT",
        "complemento_cliente TEXT",
        "bairro_cliente TEXT",
        "id_cidade_cliente TEXT REFERENCES cidade(id_cidade) ON UPDATE CASCADE",
        "codigo_cidade_cliente INTEGER",
        "descricao_cidade_cliente TEXT",
        "codigo_estado_cidade_cliente INTEGER",
        "sigla_estado_cidade_cliente TEXT",
        "fone_cliente TEXT",
        "email_cliente TEXT",
        "cpf_nota_fiscal TEXT",
        "observacao TEXT",
        "id_nota_fiscal TEXT UNIQUE REFERENCES nota_fiscal(id_nota_fiscal) ON UPDATE CASCADE"};
    // The finishing time and the city are already in the list above, the city there with a text
    // type and a reference. Adding them again would give the CREATE duplicate column names and
    // make it fail. Of 18 + 3 definitions, 19 are appended.
    for (const QString& column : kVendaDelivery19 + kVendaDelivery22)
        if (!column.startsWith(QLatin1String("data_hora_finalizada")) &&
            !column.startsWith(QLatin1String("id_cidade_cliente")))
            venda << column;
    // Sale 42 keeps 42 as its codigo_venda, and each old sale gets device code 1. Mapping values
    // are SQL expressions, which is why the device id is wrapped in quotes.
    rebuildRenamingAside(b, {"venda", Key::Integer, venda},
                         {{"codigo_venda", "id_venda"},
                          {"id_dispositivo", QStringLiteral("'%1'").arg(kZeroId)},
                          {"codigo_dispositivo", "1"}});

    // The default is what gives existing rows a device id; it also applies to later inserts that
    // leave the column out.
    for (const char* table : {"sangria", "suprimento", "nota_fiscal", "nota_fiscal_inutilizacao",
                              "fechamento_caixa", "fechamento_caixa_forma_pagamento"})
        addColumn(b, table, QStringLiteral("id_dispositivo NOT NULL DEFAULT '%1'").arg(kZeroId));

    // The conversion below works on the database directly, so the tables and columns built above
    // have to be in place before it starts.
    c.commitBatch();
    SqfliteMigracaoOskelCloud(c.database()).realizarMigracaoOskelCloud();
    // Runs directly on the database after the conversion, and gives a creation time only to cities
    // that lack one.
    c.database().execute(QStringLiteral(
        "UPDATE cidade SET data_hora_criado = datetime('now') WHERE data_hora_criado IS NULL;"));

    // The batch is taken from the context again after the commit, and `b` is not used from here
    // on.
    Batch& next = c.batch();
    addColumn(next, "venda", "cancelada_pelo_usuario INTEGER");
    create(next, {"prod_ajuste_estoque",
                  Key::Text,
                  {"id_produto TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE",
                   QStringLiteral("id_dispositivo TEXT NOT NULL DEFAULT '%1'").arg(kZeroId),
                   "qtd_ajuste DOUBLE NOT NULL"}});
    // Each live product gets one opening adjustment equal to its stock. The product's id also
    // serves as the adjustment's key, so a product cannot receive two of them from this statement.
    next.execute(QStringLiteral(
        "INSERT INTO prod_ajuste_estoque (id_prod_ajuste_estoque, id_produto, data_hora_criado, "
        "qtd_ajuste) SELECT id_produto, id_produto, data_hora_criado, qtd_estoque FROM produto "
        "WHERE data_hora_deletado IS NULL;"));
}

// Turns the opening adjustments of step 23 into the stock before sales, by adding back what was
// sold. With 7 in stock and 3 sold, the adjustment goes from 7 to 10, and 10 less the 3 sold gives
// 7 again. Cancelled and deleted items are not counted. The comparison of the first 24 characters
// limits both the adjustments and the sale items to ids with that prefix. round() with a NULL
// number of places gives NULL, and the outer coalesce then falls back to the plain sum.
void step24(MigrationContext& c) {
    // A unit that cannot be found leaves the sum unrounded rather than failing the upgrade.
    c.batch().execute(QStringLiteral(
        "UPDATE prod_ajuste_estoque SET qtd_ajuste = coalesce(round(%1, (SELECT "
        "prod_unidade.numero_casas_decimais FROM produto JOIN prod_unidade ON "
        "prod_unidade.id_prod_unidade = produto.id_prod_unidade WHERE produto.id_produto = "
        "prod_ajuste_estoque.id_produto)), %1) WHERE substr(id_prod_ajuste_estoque, 1, 24) = "
        "'00000000-0000-0000-0000-';")
                          .arg(QStringLiteral(
                              "(qtd_ajuste + coalesce((SELECT sum(venda_item.qtd) FROM "
                              "venda_item WHERE venda_item.id_produto = "
                              "prod_ajuste_estoque.id_produto AND venda_item.cancelado = 0 AND "
                              "venda_item.data_hora_deletado IS NULL AND "
                              "substr(venda_item.id_venda_item, 1, 24) = "
                              "'00000000-0000-0000-0000-'), 0))")));
}

void step25(MigrationContext& c) {
    Batch& b = c.batch();
    addColumn(b, "venda_forma_pagamento", "bandeira_cartao INTEGER");
    // With a default of 0, no existing product appears in the catalogue until someone marks it.
    addColumns(b, "produto",
               {"vendido_no_catalogo INTEGER NOT NULL DEFAULT 0", "descricao_detalhada TEXT"});
    create(b, {"config_catalogo",
               Key::Text,
               {"catalogo_habilitado INTEGER NOT NULL DEFAULT 0", "cor_primaria TEXT NOT NULL",
                "cor_secundaria TEXT NOT NULL", "areas_atendidas TEXT", "logo BLOB",
                "subdominio TEXT"}});
    create(b, {"config_catalogo_horario_atendimento",
               Key::Text,
               {"id_config_catalogo TEXT NOT NULL REFERENCES config_catalogo(id_config_catalogo) "
                "ON UPDATE CASCADE",
                "dia_da_semana INT NOT NULL", "inicio TEXT", "fim TEXT"}});
    addColumn(b, "config_nfe", "is_pedir_bandeira_cartao INTEGER NOT NULL DEFAULT 0");
    addColumns(b, "venda",
               {"delivery_catalogo_online_id TEXT", "delivery_catalogo_online_codigo TEXT"});
    // Comes after the column is added. Companies outside GO keep the default of 0.
    b.execute(QStringLiteral("UPDATE config_nfe SET is_pedir_bandeira_cartao = 1 WHERE %1 = 'GO';")
                  .arg(companyState()));
}

void step26(MigrationContext& c) {
    addColumn(c.batch(), "impressora_config", "aumentar_fonte_impressao INTEGER NOT NULL DEFAULT 0");
}

// From here on the address table has proxy_api, which insertNfeRows and step 50 name in their
// inserts. Rows of states other than SP hold NULL.
void step27(MigrationContext& c) {
    addColumn(c.batch(), "nfe_web_service", "proxy_api TEXT");
    c.batch().execute(QStringLiteral("UPDATE nfe_web_service SET proxy_api = ? WHERE uf = 'SP';"),
                      {fiscalProxy()});
}

void step28(MigrationContext& c) {
    addColumn(c.batch(), "impressora_config", "is_elgin_mini_pdv INTEGER NOT NULL DEFAULT 0");
}

// The emission type and the contingency time are changed in one statement, so no row keeps a
// contingency time beside the new type. upper() makes the test work however the state's letters
// are stored.
void step29(MigrationContext& c) {
    c.batch().execute(QStringLiteral("UPDATE config_nfe SET tipo_emissao_nfce = 1, "
                                     "data_hora_entrada_em_contingencia = NULL WHERE upper(%1) = "
                                     "'SP';")
                          .arg(companyState()));
}

// operador comes first, as the login, the authentication log and the sale refer to it. The tables
// with ChangedFirst place the change time before the deletion time, and columnNames follows the
// same order.
void step33(MigrationContext& c) {
    Batch& b = c.batch();
    create(b, {"operador",
               Key::Text,
               {"nome TEXT NOT NULL", "login TEXT NOT NULL", "senha TEXT NOT NULL",
                "funcao INTEGER NOT NULL", "so_autenticacao INTEGER NOT NULL DEFAULT 0"}});
    create(b, {"permissoes_operadores",
               Key::Text,
               {"validar_cancelamento INTEGER NOT NULL DEFAULT 0",
                "validar_desconto INTEGER NOT NULL DEFAULT 0",
                "valor_maximo_desconto REAL NOT NULL DEFAULT 0"},
               Stamps::ChangedFirst});
    create(b, {"login",
               Key::Text,
               {"id_operador TEXT NOT NULL REFERENCES operador(id_operador) ON UPDATE CASCADE",
                "senha TEXT NOT NULL"},
               Stamps::ChangedFirst});
    // The logged-in operator is required, while the authorising operator and the device may be
    // NULL.
    create(b, {"log_autenticacao",
               Key::Text,
               {"id_operador_logado TEXT NOT NULL REFERENCES operador(id_operador) ON UPDATE "
                "CASCADE",
                "id_operador_autorizador TEXT REFERENCES operador(id_operador) ON UPDATE CASCADE",
                "autorizada INTEGER NOT NULL DEFAULT 0", "tipo_autenticacao INTEGER NOT NULL",
                "id_dispositivo TEXT", "detalhes TEXT"},
               Stamps::ChangedFirst});
    addColumns(b, "app_config",
               {"id_operador TEXT", "senha_operador_logado TEXT",
                "qtd_reenvio_email_recuperar_senha INTEGER NOT NULL DEFAULT 0",
                "data_hora_ultimo_reenvio_email_recuperar_senha TEXT"});
    // Sales made before this step have no operator. With foreign keys enforced, SQLite accepts an
    // added REFERENCES column only if its default is NULL, so it cannot be declared NOT NULL here.
    addColumn(b, "venda", "id_operador TEXT REFERENCES operador(id_operador) ON UPDATE CASCADE");
}

// SQLite's ALTER TABLE cannot take a UNIQUE rule off a column, so the whole table is copied into
// one declared without it.
void step34(MigrationContext& c) { rebuildCopyingAside(c.batch(), dispositivoCliente(false)); }

void step35(MigrationContext& c) {
    Batch& b = c.batch();
    addColumn(b, "config_catalogo", "menu_digital_habilitado INTEGER NOT NULL DEFAULT 0");
    // is_bluetooth is replaced by tipo_comunicacao_impressora: 1 becomes 0, and any other value,
    // NULL included, becomes 1. ip_comunicacao is listed as absent because the old table has no
    // such column, and the SELECT would fail on it.
    rebuildCopyingAside(
        b,
        {"impressora_config",
         Key::Text,
         {"tipo_comunicacao_impressora INTEGER NOT NULL", "nome_impressora TEXT",
          "serial_impressora TEXT", "porta_comunicacao TEXT", "ip_comunicacao TEXT",
          "numero_colunas INTEGER NOT NULL DEFAULT 32", "tamanho_bobina_impressora INTEGER NOT NULL",
          "impressora_habilitada INTEGER NOT NULL DEFAULT 0",
          "configuracao INTEGER NOT NULL DEFAULT 0",
          "aumentar_fonte_impressao INTEGER NOT NULL DEFAULT 0",
          "is_elgin_mini_pdv INTEGER NOT NULL DEFAULT 0"}},
        {{"tipo_comunicacao_impressora", "CASE WHEN is_bluetooth = 1 THEN 0 ELSE 1 END"}},
        {"ip_comunicacao"});
}

// A unit with 6 decimal places goes down to 4, one with 2 is untouched, and a NULL does not match
// the test.
void step36(MigrationContext& c) {
    c.batch().execute(QStringLiteral(
        "UPDATE prod_unidade SET numero_casas_decimais = 4 WHERE numero_casas_decimais > 4;"));
}

// The names are compared whole, so prod_complemento does not cover prod_complemento_item and each
// needs its own statement. Pending rows of other entities stay.
void step37(MigrationContext& c) {
    for (const char* entity : {"prod_complemento_item", "prod_complemento", "prod_unidade"})
        c.batch().execute(QStringLiteral("DELETE FROM sincronizacao_ifood WHERE nome_entidade = ?;"),
                          {QString::fromLatin1(entity)});
}

// valor_venda has defaulted to 0 since step 17, so payments saved without it are filled from valor
// here. The change is limited to sales with an iFood id; a zero on any other sale is kept.
void step38(MigrationContext& c) {
    c.batch().execute(QStringLiteral(
        "UPDATE venda_forma_pagamento SET valor_venda = valor WHERE valor_venda = 0 AND id_venda "
        "IN (SELECT id_venda FROM venda WHERE delivery_ifood_id IS NOT NULL);"));
}

void step39(MigrationContext& c) {
    Batch& b = c.batch();
    addColumn(b, "sangria", "motivo_exclusao TEXT");
    addColumn(b, "suprimento", "motivo_exclusao TEXT");
    // Both operator columns are nullable, so withdrawals and supplies recorded earlier simply have
    // none.
    addColumn(b, "sangria", "id_operador TEXT REFERENCES operador(id_operador) ON UPDATE CASCADE");
    addColumn(b, "suprimento",
              "id_operador TEXT REFERENCES operador(id_operador) ON UPDATE CASCADE");
    create(b, {"balanca_checkout_config",
               Key::Text,
               {"habilitada INTEGER NOT NULL DEFAULT 0", "modelo_balanca INTEGER", "porta TEXT",
                "baud_rate INTEGER", "bits INTEGER", "parity INTEGER", "stop_bits INTEGER",
                "sleep INTEGER", "tempo_limite INTEGER"}});
    addColumn(b, "prod_unidade", "pesada_no_caixa INTEGER NOT NULL DEFAULT 0");
    // A unit with 3 decimal places is marked as weighed at the till, and one with 0 is not. A NULL
    // number of places falls to the ELSE and gives 0.
    b.execute(QStringLiteral("UPDATE prod_unidade SET pesada_no_caixa = CASE WHEN "
                             "numero_casas_decimais > 0 THEN 1 ELSE 0 END;"));
    addColumn(b, "dados_empresa", "cpf_cnpj_antigo TEXT");
}

void step40(MigrationContext& c) {
    Batch& b = c.batch();
    // Clearing the state first means the two rows inserted next are its only ones.
    b.execute(QStringLiteral("DELETE FROM nfe_web_service WHERE uf = 'CE';"));
    // Keys are matched to rows by position: environment 2 takes the first id and environment 1 the
    // second, so swapping the environments would swap the ids. Being literals, the ids are the
    // same in each database that runs this step.
    insertEndpoints(b, QStringLiteral("65"), {QStringLiteral("CE")}, {2, 1}, kNfceServiceColumns,
                    {{"versao", "4.00"}}, true,
                    {QStringLiteral("c97d0090-1fce-11ed-bed1-91e2f8b5c4ac"),
                     QStringLiteral("c97d0090-1fce-11ed-bed1-91e2f8b5c4ad")});
    addColumns(b, "impressora_config",
               {"gaveta_comando_abertura TEXT", "gaveta_dinheiro_habilitado INTEGER NOT NULL DEFAULT 0",
                "gaveta_modelo_impressora INTEGER NOT NULL DEFAULT 0"});
    // Existing products become composition type 1 and have NULL for the flavour limit and the
    // flavour calculation.
    addColumns(b, "produto",
               {"limite_sabores INTEGER", "forma_calculo_multissabor INTEGER",
                "tipo_produto_composicao INTEGER NOT NULL DEFAULT 1"});
    create(b, {"prod_composicao_item",
               Key::Text,
               {"id_produto_composto TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE",
                "id_produto_item TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE",
                "qtd DOUBLE NOT NULL", "id_topping_pizza_ifood TEXT"}});
    // Description, unit, decimal places and prices are stored in the row and required, so a
    // composition can be read without going back to produto.
    create(b, {"venda_item_composicao",
               Key::Text,
               {"id_venda TEXT NOT NULL REFERENCES venda(id_venda) ON UPDATE CASCADE",
                "id_produto TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE",
                "descricao TEXT NOT NULL", "unidade TEXT NOT NULL",
                "casas_decimais_unidade INTEGER NOT NULL", "tipo_produto_composicao INTEGER NOT NULL",
                "qtd REAL NOT NULL", "valor_unitario REAL NOT NULL", "valor_total_bruto REAL NOT NULL",
                "desconto_percentual REAL NOT NULL", "desconto_reais REAL NOT NULL",
                "valor_total_liquido REAL NOT NULL", "cancelado INTEGER NOT NULL"}});
    addColumn(b, "venda_item",
              "id_venda_item_composicao TEXT REFERENCES "
              "venda_item_composicao(id_venda_item_composicao) ON UPDATE CASCADE");
    addColumn(b, "prod_subgrupo", "id_prod_subgrupo_ifood TEXT");
    addColumn(b, "produto", "id_size_pizza_ifood TEXT");
    addColumn(b, "prod_complemento", "tipo_complemento INTEGER NOT NULL DEFAULT 1");
    addColumn(b, "prod_complemento_item", "id_edge_crust_pizza_ifood TEXT");
}

void step41(MigrationContext& c) {
    Batch& b = c.batch();
    addColumn(b, "config_catalogo", "mostrar_taxas_delivery INTEGER NOT NULL DEFAULT 0");
    addColumns(b, "app_config",
               {"app_name TEXT", "primary_color INTEGER", "secondary_color INTEGER",
                "font_color INTEGER", "font_in_primary_color INTEGER",
                "font_in_secondary_color INTEGER"});
    // The table may exist already, and IF NOT EXISTS then leaves it exactly as it is, columns and
    // rows included.
    create(b,
           {"pos_config",
            Key::Text,
            {"data_hora_ultima_verificacao TEXT", "pos_code TEXT", "habilitado INTEGER NOT NULL DEFAULT 0"}},
           true);
    // Not every database has stone_config, and a SELECT from a missing table would fail the step.
    // The check asks the database directly; no statement batched above touches that table, so the
    // answer does not depend on whether they have run yet.
    if (SQFliteUtils::tableExists(c.database(), QStringLiteral("stone_config"))) {
        // Keys and time stamps are carried over, and stone_code becomes pos_code. The copy must
        // come before the DROP below.
        b.execute(QStringLiteral(
            "INSERT INTO pos_config (id_pos_config, data_hora_criado, data_hora_deletado, "
            "data_hora_ultima_alteracao, data_hora_ultima_verificacao, pos_code, habilitado) "
            "SELECT id_stone_config, data_hora_criado, data_hora_deletado, "
            "data_hora_ultima_alteracao, data_hora_ultima_verificacao, stone_code, habilitado "
            "FROM stone_config;"));
        b.execute(QStringLiteral("DROP TABLE stone_config;"));
    }
    create(b,
           {"venda_forma_pagamento_transacao",
            Key::Text,
            {"id_transacao TEXT NOT NULL", "codigo_autorizacao TEXT NOT NULL",
             "nsu_transacao TEXT NOT NULL", "parcela INTEGER NOT NULL", "modelo_pos INTEGER NOT NULL",
             "id_venda_forma_pagamento TEXT NOT NULL REFERENCES "
             "venda_forma_pagamento(id_venda_forma_pagamento) ON UPDATE CASCADE"}},
           true);
    addColumn(b, "app_config", "busca_por_impressoras_realizada INTEGER NOT NULL DEFAULT 0");
    create(b, {"config_negociacao",
               Key::Text,
               {"habilitado_numero_atendimento INTEGER NOT NULL DEFAULT 0",
                "proximo_numero_atendimento INTEGER"}});
    // Creates the one settings row, with the service number switched off and no next number set.
    b.execute(QStringLiteral("INSERT INTO config_negociacao (id_config_negociacao, "
                             "data_hora_criado, habilitado_numero_atendimento, "
                             "proximo_numero_atendimento) VALUES (?, ?, ?, ?);"),
              {freshId(), isoNow(), 0, QVariant()});
    addColumn(b, "venda", "numero_atendimento INTEGER");
    addColumns(b, "config_nfe",
               {"imprimir_comprovante_nao_fiscal INTEGER NOT NULL DEFAULT 0",
                "uuid_certificado_digital TEXT"});
    addColumn(b, "venda_item_composicao", "observacao TEXT");
    addColumn(b, "venda_item", "observacao TEXT");
    b.execute(QStringLiteral("UPDATE nfe_web_service SET proxy_api = ? WHERE uf = 'MG';"),
              {fiscalProxy()});
}

void step42(MigrationContext& c) {
    Batch& b = c.batch();
    create(b, {"prod_preco_plataforma",
               Key::Text,
               {"plataforma_venda INTEGER NOT NULL", "preco_venda REAL NOT NULL DEFAULT 0",
                "id_produto TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE"}});
    addColumn(b, "produto", "exibido_no_menu_digital INTEGER NOT NULL DEFAULT 0");
    // Products already in the online catalogue also start out on the digital menu, and the rest
    // stay at 0.
    b.execute(QStringLiteral("UPDATE produto SET exibido_no_menu_digital = vendido_no_catalogo;"));
    create(b, prodFoto(true));
    // Each product with a picture gets one photo row, marked as principal and keyed by the
    // product's own id. Products without a picture are filtered out, since foto is NOT NULL in
    // this form of the table.
    b.execute(QStringLiteral(
        "INSERT INTO prod_foto (id_prod_foto, data_hora_criado, data_hora_ultima_alteracao, "
        "id_produto, foto, principal) SELECT id_produto, data_hora_criado, "
        "data_hora_ultima_alteracao, id_produto, foto, 1 FROM produto WHERE foto IS NOT NULL;"));
    // removerColuna works on the database directly. Without this commit, the column could go
    // before its pictures had been copied to prod_foto.
    c.commitBatch();
    SQFliteUtils::removerColuna(c.database(), QStringLiteral("produto"), QStringLiteral("foto"));
}

// The rebuild of nota_fiscal in step 47 copies this column by name, so it has to be added before
// that.
void step43(MigrationContext& c) {
    addColumn(c.batch(), "nota_fiscal", "id_nota_fiscal_substituta TEXT");
}

void step44(MigrationContext& c) {
    Batch& b = c.batch();
    addColumns(b, "config_catalogo",
               {"ultimo_id_pedido_importado INTEGER NOT NULL DEFAULT 0",
                "enviar_pedido_pelo_whatsapp INTEGER NOT NULL DEFAULT 1"});
    // Order numbers are decimal texts: the last imported one is the largest number, which
    // text order would get wrong for numbers of different lengths.
    b.execute(QStringLiteral(
        "UPDATE config_catalogo SET ultimo_id_pedido_importado = coalesce((SELECT "
        "max(CAST(delivery_catalogo_online_id AS INTEGER)) FROM venda WHERE "
        "delivery_catalogo_online_id IS NOT NULL), 0) WHERE data_hora_deletado IS NULL;"));
    // Marks a platform's price as deleted when its product is not offered there: 0 is checked
    // against the catalogue, 1 against the digital menu and 2 against iFood. vendido_no_ifood may
    // be NULL, and NULL = 0 is not true, so such a product keeps its iFood price. Prices already
    // deleted keep their time.
    b.execute(QStringLiteral(
        "UPDATE prod_preco_plataforma SET data_hora_deletado = datetime('now', 'localtime') "
        "WHERE data_hora_deletado IS NULL AND ("
        "(plataforma_venda = 0 AND id_produto IN (SELECT id_produto FROM produto WHERE "
        "vendido_no_catalogo = 0)) OR "
        "(plataforma_venda = 1 AND id_produto IN (SELECT id_produto FROM produto WHERE "
        "exibido_no_menu_digital = 0)) OR "
        "(plataforma_venda = 2 AND id_produto IN (SELECT id_produto FROM produto WHERE "
        "vendido_no_ifood = 0)));"));
    // Only rows without a creation time are filled, so an existing time is not overwritten.
    for (const char* table : {"app_config", "config_nfe"})
        b.execute(
            QStringLiteral("UPDATE %1 SET data_hora_criado = ? WHERE data_hora_criado IS NULL;")
                .arg(QString::fromLatin1(table)),
            {isoNow()});
}

void step45(MigrationContext& c) {
    addColumn(c.batch(), "config_negociacao", "imprimir_ticket INTEGER NOT NULL DEFAULT 0");
}

void step46(MigrationContext& c) {
    addColumn(c.batch(), "venda", "valor_total_acrescimos REAL NOT NULL DEFAULT 0");
}

}  // namespace

// Stands outside the unnamed namespace because the header declares it for the other step files.
// The model is part of the unique rule, so series 1 number 100 can exist once as model 65 and once
// as model 55.
TableDef notaFiscal(bool withConstraint) {
    TableDef table = {
        "nota_fiscal",
        Key::Text,
        {"modelo TEXT NOT NULL", "is_ambiente_producao INTEGER", "chave_acesso TEXT NOT NULL",
         "serie INTEGER NOT NULL", "numero INTEGER NOT NULL", "data_hora_emissao TEXT NOT NULL",
         "cnf TEXT NOT NULL", "valor_total REAL NOT NULL", "xml_enviado_autorizacao BLOB",
         "xml_retornado_autorizacao BLOB", "protocolo_autorizacao INTEGER", "c_msg TEXT",
         "x_msg TEXT", "xml_enviado_cancelamento BLOB", "xml_retornado_cancelamento BLOB",
         "protocolo_cancelamento INTEGER", "situacao INTEGER NOT NULL", "is_offline INTEGER",
         "is_pendente INTEGER", "is_arquivada INTEGER", "id_dispositivo TEXT NOT NULL",
         "id_nota_fiscal_substituta TEXT", "id_nota_fiscal_referenciada TEXT"}};
    // The two forms exclude each other: n_rec appears only in the table without the constraint.
    if (withConstraint)
        table.constraints << "CONSTRAINT nota_fiscal_numero_serie_ukey UNIQUE (serie, numero, modelo)";
    else
        table.columns << "n_rec TEXT";
    return table;
}

namespace {

void step47(MigrationContext& c) {
    Batch& b = c.batch();
    // Added before the rebuild, because the copy reads every column of the new definition from the
    // old table. Documents already stored become model 65.
    addColumns(b, "nota_fiscal",
               {"modelo TEXT NOT NULL DEFAULT '65'", "id_nota_fiscal_referenciada TEXT"});
    // The rebuild puts the unique rule over series, number and model in place, and modelo loses
    // the default it needed a moment ago, so later inserts must supply it.
    rebuildCopyingAside(b, notaFiscal(true));
    // Existing addresses become model 65 through the default, which tells them apart from the
    // model 55 rows inserted next.
    addColumn(b, "nfe_web_service", "modelo TEXT NOT NULL DEFAULT '65'");
    insertNfeRows(b);
    addColumns(b, "config_nfe",
               {"serie_nfe INTEGER NOT NULL DEFAULT 0", "ultimo_numero_nfe INTEGER NOT NULL DEFAULT 0",
                "ultimo_numero_nfce INTEGER NOT NULL DEFAULT 0"});
    // Carries the last number over from ultimo_numero_ncfe to the new column. If the old value is
    // NULL, coalesce keeps the 0 that the new column started with.
    b.execute(QStringLiteral(
        "UPDATE config_nfe SET ultimo_numero_nfce = coalesce((SELECT ultimo_numero_ncfe FROM "
        "config_nfe LIMIT 1), ultimo_numero_nfce);"));
    // The old column is removed directly on the database, so the number has to be copied and
    // committed first, or it would be lost.
    c.commitBatch();
    SQFliteUtils::removerColuna(c.database(), QStringLiteral("config_nfe"),
                                QStringLiteral("ultimo_numero_ncfe"));
}

// Adds tables, tabs and service charges to the sale. The configuration tables are created before
// venda_atendimento and venda_taxa_servico, which refer to them, and the new amounts on existing
// rows start at 0.
void step48(MigrationContext& c) {
    Batch& b = c.batch();
    create(b, {"config_mesas_comandas",
               Key::Text,
               {"habilitado INTEGER NOT NULL DEFAULT 0", "tipo_atendimento INTEGER NOT NULL DEFAULT 0",
                "pedir_localizacao INTEGER NOT NULL DEFAULT 0"}});
    create(b, {"mesa_config",
               Key::Text,
               {"numero INTEGER NOT NULL", "bloqueada INTEGER NOT NULL DEFAULT 0"}});
    create(b, {"comanda_config", Key::Text, {"numero INTEGER NOT NULL"}});
    create(b, {"taxa_servico",
               Key::Text,
               {"nome TEXT NOT NULL", "tipo INTEGER NOT NULL", "valor REAL NOT NULL DEFAULT 0",
                "obrigatoria INTEGER NOT NULL DEFAULT 0"}});
    // The table and the tab are both nullable, so the schema accepts a service with either, both
    // or neither.
    create(b, {"venda_atendimento",
               Key::Text,
               {"id_venda TEXT NOT NULL REFERENCES venda(id_venda) ON UPDATE CASCADE",
                "id_mesa_config TEXT REFERENCES mesa_config(id_mesa_config) ON UPDATE CASCADE",
                "id_comanda_config TEXT REFERENCES comanda_config(id_comanda_config) ON UPDATE "
                "CASCADE",
                "identificador TEXT", "em_fechamento INTEGER NOT NULL DEFAULT 0"}});
    // Name, type and value are stored beside the reference to the charge, so a sale's charge can
    // be read without taxa_servico.
    create(b, {"venda_taxa_servico",
               Key::Text,
               {"id_venda TEXT NOT NULL REFERENCES venda(id_venda) ON UPDATE CASCADE",
                "id_taxa_servico TEXT NOT NULL REFERENCES taxa_servico(id_taxa_servico) ON UPDATE "
                "CASCADE",
                "nome TEXT NOT NULL", "tipo INTEGER NOT NULL", "valor REAL NOT NULL DEFAULT 0",
                "valor_total REAL NOT NULL DEFAULT 0", "obrigatoria INTEGER NOT NULL DEFAULT 0",
                "selecionada INTEGER NOT NULL DEFAULT 0"}});
    create(b, {"venda_item_transferencia",
               Key::Text,
               {"id_venda_original TEXT NOT NULL REFERENCES venda(id_venda) ON UPDATE CASCADE",
                "id_venda_item TEXT NOT NULL REFERENCES venda_item(id_venda_item) ON UPDATE CASCADE",
                "data_hora_abertura_venda_original TEXT NOT NULL", "qtd REAL NOT NULL",
                "operacao INTEGER NOT NULL"}});
    addColumn(b, "operador", "comissao_percentual REAL NOT NULL DEFAULT 0.0");
    addColumns(b, "venda_item",
               {"id_operador TEXT REFERENCES operador(id_operador) ON UPDATE CASCADE",
                "comissao_reais REAL NOT NULL DEFAULT 0.0",
                "comissao_percentual REAL NOT NULL DEFAULT 0.0",
                "taxa_servico_reais_operacao REAL NOT NULL DEFAULT 0.0"});
    addColumns(b, "venda",
               {"finalizacao_atendimentos INTEGER NOT NULL DEFAULT 0",
                "valor_total_taxas_servico REAL NOT NULL DEFAULT 0"});
    addColumn(b, "venda_forma_pagamento", "id_dispositivo TEXT");
    // A payment takes the device of its sale. One whose sale is not found keeps NULL, which the
    // column allows.
    b.execute(QStringLiteral(
        "UPDATE venda_forma_pagamento SET id_dispositivo = (SELECT venda.id_dispositivo FROM "
        "venda WHERE venda.id_venda = venda_forma_pagamento.id_venda);"));
    // Existing rows in these three tables all start at version 1.
    for (const char* table : {"venda", "venda_atendimento", "mesa_config"})
        addColumn(b, table, "versao INTEGER NOT NULL DEFAULT 1");
}

void step49(MigrationContext& c) {
    Batch& b = c.batch();
    // Dropping NOT NULL from foto takes a rebuild, and it must come first: the UPDATE below would
    // break the old rule.
    rebuildCopyingAside(b, prodFoto(false));
    // Frees the bytes of deleted photos while their rows remain, so that the deletion itself is
    // still recorded.
    b.execute(QStringLiteral("UPDATE prod_foto SET foto = NULL WHERE data_hora_deletado IS NOT NULL;"));
    // Lists every photo as changed, deleted ones included. It runs after the clearing, so the rows
    // it lists are already in their new state.
    b.execute(QStringLiteral(
        "INSERT INTO sincronizacao (nome_entidade, id_entidade, operacao, data_hora) SELECT "
        "'prod_foto', id_prod_foto, 'update', datetime('now', 'localtime') FROM prod_foto;"));
    addColumn(b, "cliente", "inscricao_estadual TEXT");
    addColumn(b, "venda", "inscricao_estadual_cliente TEXT");
    // The model 55 rows from step 47 are replaced as a whole; inserting without the DELETE would
    // leave two rows for each state and environment. The new rows get fresh ids.
    b.execute(QStringLiteral("DELETE FROM nfe_web_service WHERE modelo = '55';"));
    insertNfeRows(b);
}

void step50(MigrationContext& c) {
    Batch& b = c.batch();
    // Limited to model 65, so the model 55 rows of MG written in step 49 stay.
    b.execute(QStringLiteral("DELETE FROM nfe_web_service WHERE modelo = '65' AND uf = 'MG';"));
    // The list holds 1 + 9 + 1 = 11 columns, and with the generated key each of the two rows binds
    // 12 values. The version and the proxy are fixed, so the remaining addresses are what comes
    // from the shipped list.
    insertEndpoints(b, QStringLiteral("65"), {QStringLiteral("MG")}, {1, 2},
                    QStringList{"modelo"} + kNfceServiceColumns + QStringList{"proxy_api"},
                    {{"versao", "4.00"}, {"proxy_api", fiscalProxy()}});
    addColumn(b, "venda_item", "valor_total_complementos REAL NOT NULL DEFAULT 0.0");
    // An item with complements of 2.50 and 1.25 gets 3.75. total() gives 0.0 when the prices are
    // all NULL, where sum() would give NULL, which this NOT NULL column refuses. Items without
    // complements are skipped by the EXISTS and keep 0.0.
    b.execute(QStringLiteral(
        "UPDATE venda_item SET valor_total_complementos = round((SELECT total(preco) FROM "
        "venda_item_complemento_item WHERE venda_item_complemento_item.id_venda_item = "
        "venda_item.id_venda_item), 2) WHERE EXISTS (SELECT 1 FROM venda_item_complemento_item "
        "WHERE venda_item_complemento_item.id_venda_item = venda_item.id_venda_item);"));
}

}  // namespace

// The entries must stay in ascending order, as nothing sorts them later. Versions 5, 10, 21, 30,
// 31 and 32 have no step, so a database at version 28 runs 29 and goes on with 33.
std::vector<MigrationStep> steps003to050() {
    return {{3, step3},   {4, step4},   {6, step6},   {7, step7},   {8, step8},   {9, step9},
            {11, step11}, {12, step12}, {13, step13}, {14, step14}, {15, step15}, {16, step16},
            {17, step17}, {18, step18}, {19, step19}, {20, step20}, {22, step22}, {23, step23},
            {24, step24}, {25, step25}, {26, step26}, {27, step27}, {28, step28}, {29, step29},
            {33, step33}, {34, step34}, {35, step35}, {36, step36}, {37, step37}, {38, step38},
            {39, step39}, {40, step40}, {41, step41}, {42, step42}, {43, step43}, {44, step44},
            {45, step45}, {46, step46}, {47, step47}, {48, step48}, {49, step49}, {50, step50}};
}

}  // namespace MigrationLadder
