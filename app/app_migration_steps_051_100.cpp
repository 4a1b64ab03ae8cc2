/*
 * Upgrades the application's SQLite database through schema versions 51 to 100, with one function
 * per version that has work to do. A step queues its statements through c.batch() and, where it
 * must decide something from existing data, reads with c.database().rawQuery. Such a read does not
 * see statements that are still queued, so steps read old tables while they still exist, and a
 * step that needs its own writes back must commit first. Steps build on one another: later ones
 * drop, rebuild or correct columns, indexes and rows that earlier ones made, so they must run in
 * ascending version order. steps051to100 hands the whole range to the caller as pairs of version
 * and function.
 */
#include <QDateTime>
#include <cstdlib>
#include <optional>

#include "app/app_migration_steps.h"
#include "app/shared/plugins/device_info_plugin_base.h"
#include "app/shared/plugins/plugin_manager.h"
#include "app/shared/sqflite/sqlite_database.h"

namespace MigrationLadder {

namespace {

// SQL condition pasted into the WHERE of INSERT ... SELECT statements. It is evaluated when the
// statement runs, so without an active base the SELECT yields no row and nothing is queued for
// synchronisation.
const QString kWhenCentralisedBaseActive =
    QStringLiteral("EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)");

// The device identifier of the first centralised-base row; a row without one counts as the
// device without identifier. Empty when the table has no row.
std::optional<QString> centralisedDeviceId(SqliteDatabase& db) {
    // The ativada flag is not tested here, so a base that is switched off still yields its device.
    // Callers get an empty optional only when the table has no row at all.
    const QList<SqlRow> rows =
        db.rawQuery(QStringLiteral("SELECT id_dispositivo FROM base_centralizada LIMIT 1;"));
    if (rows.isEmpty()) return std::nullopt;
    const QVariant id = rows.first().value(QStringLiteral("id_dispositivo"));
    // A NULL identifier is mapped to kZeroId so that it can be bound in comparisons with
    // id_dispositivo; in SQL a comparison with NULL matches nothing.
    return id.isNull() ? kZeroId : id.toString();
}

void step51(MigrationContext& c) {
    // SQLite accepts an added NOT NULL column only with a non-null default, because existing rows
    // need a value at once. The same holds for the other NOT NULL columns that are added to
    // existing tables below.
    addColumn(c.batch(), "config_catalogo", "bloquear_pedidos_fora_do_horario INTEGER NOT NULL DEFAULT 0");
}

void step52(MigrationContext& c) {
    // Queues an update for each model 55 invoice of this device that refers to another invoice.
    // The coalesce covers both a base without a row and a base whose identifier is NULL, and both
    // then compare with kZeroId. ORDER BY creates the queue rows in order of issue, oldest first.
    c.batch().execute(QStringLiteral(
        "INSERT INTO sincronizacao (nome_entidade, id_entidade, operacao, data_hora) SELECT "
        "'nota_fiscal', id_nota_fiscal, 'update', datetime('now', 'localtime') FROM nota_fiscal "
        "WHERE %1 AND modelo = '55' AND id_nota_fiscal_referenciada IS NOT NULL AND "
        "id_dispositivo = coalesce((SELECT id_dispositivo FROM base_centralizada LIMIT 1), '%2') "
        "ORDER BY data_hora_emissao;")
                          .arg(kWhenCentralisedBaseActive, kZeroId));
}

}  // namespace

// Turns the UTC offset of the given moment into a text such as -03:00. It stands between the two
// unnamed namespaces so that it has external linkage, while the steps stay private to this
// translation unit.
QString timeZoneSuffix(const QDateTime& now) {
    // The sign is always written, and a zone off by half an hour keeps its minutes: opening
    // hours read back with a truncated or unsigned offset would move by hours.
    const int offset = now.offsetFromUtc();
    // The sign is taken off before dividing because division and remainder in C++ keep it, and it
    // would then show up inside the hour and minute fields. An offset of -12600 seconds gives 210
    // minutes.
    const int minutes = std::abs(offset) / 60;
    // The 210 minutes become 210 / 60 = 3 and 210 % 60 = 30, padded to two digits, hence -03:30.
    // An offset of zero is written +00:00.
    return QStringLiteral("%1%2:%3")
        .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

namespace {

// Gives the opening hours a time zone, moves the card terminal settings from pos_config and
// is_pedir_bandeira_cartao into config_nfe flags, and prepares tables for financial institutions.
// The order inside the step matters where a table is read by one statement and dropped by a later
// one.
void step54(MigrationContext& c) {
    Batch& b = c.batch();
    // Read once, so that both columns of every row get the same offset, the one in force at the
    // time of the upgrade.
    const QString suffix = timeZoneSuffix(QDateTime::currentDateTime());
    // A stored 08:00 becomes 08:00-03:00 on a device three hours behind UTC. NULL values stay
    // NULL, since || with NULL gives NULL. The statement does not check for an existing suffix, so
    // a second run would append another one.
    b.execute(QStringLiteral("UPDATE config_catalogo_horario_atendimento SET inicio = inicio || ?, "
                             "fim = fim || ?;"),
              {suffix, suffix});
    // The opening hours belong to the catalogue settings, so it is the config_catalogo record that
    // is queued as changed, and only with an active centralised base.
    b.execute(QStringLiteral(
        "INSERT INTO sincronizacao (nome_entidade, id_entidade, operacao, data_hora) SELECT "
        "'config_catalogo', id_config_catalogo, 'update', datetime('now') FROM config_catalogo "
        "WHERE %1;")
                  .arg(kWhenCentralisedBaseActive));
    for (const char* table : {"config_catalogo", "config_ifood"})
        addColumn(b, table,
                  QStringLiteral("id_dispositivo_polling TEXT NOT NULL DEFAULT '%1'").arg(kZeroId));
    // The column list omits the primary key and the time stamps because create supplies them. The
    // inserts further down rely on this: they name an id_ column built from the table name, and
    // data_hora_criado, though no list declares them.
    create(b, {"instituicao_financeira",
               Key::Text,
               {"nome TEXT NOT NULL", "cnpj TEXT NOT NULL", "padrao INTEGER NOT NULL DEFAULT 0"}});
    addColumns(b, "venda_forma_pagamento", {"nome_instituicao TEXT", "cnpj_instituicao TEXT"});
    // The table is replaced by one with exactly the listed columns, so a column left out of the
    // list is lost together with its data. The map names the SQL source for columns that the old
    // table lacks: if is_pedir_bandeira_cartao was 1, informacoes_pos_habilitado and
    // obrigatorio_informar_bandeira_cartao become 1, while the other two mapped flags start at 0.
    rebuildCopyingAside(
        b,
        {"config_nfe",
         Key::Text,
         {"senha TEXT NOT NULL", "vencimento TEXT", "sujeito TEXT",
          "certificado_digital_arquivo BLOB NOT NULL", "id_csc INTEGER NOT NULL", "csc TEXT NOT NULL",
          "motivo_cancelamento_nfce TEXT NOT NULL", "tipo_emissao_nfce INTEGER NOT NULL",
          "justificativa_contingencia_nfce TEXT NOT NULL", "serie_nfce INTEGER NOT NULL",
          "ultimo_numero_nfce INTEGER NOT NULL", "cnpj_cpf_autorizado_obter_xml TEXT",
          "data_hora_entrada_em_contingencia TEXT", "ambiente INTEGER NOT NULL DEFAULT 1",
          "nfc_habilitada INTEGER NOT NULL DEFAULT 1",
          "informacoes_pos_habilitado INTEGER NOT NULL DEFAULT 0",
          "obrigatorio_informar_instituicao_financeira INTEGER NOT NULL DEFAULT 0",
          "obrigatorio_informar_bandeira_cartao INTEGER NOT NULL DEFAULT 0",
          "obrigatorio_informar_numero_autorizacao INTEGER NOT NULL DEFAULT 0",
          "uuid_certificado_digital TEXT", "imprimir_comprovante_nao_fiscal INTEGER NOT NULL DEFAULT 0",
          "serie_nfe INTEGER NOT NULL", "ultimo_numero_nfe INTEGER NOT NULL"}},
        {{"informacoes_pos_habilitado", "is_pedir_bandeira_cartao"},
         {"obrigatorio_informar_bandeira_cartao", "is_pedir_bandeira_cartao"},
         {"obrigatorio_informar_instituicao_financeira", "0"},
         {"obrigatorio_informar_numero_autorizacao", "0"}});
    // data_hora_ultima_verificacao_pos is named in the last argument because the old table has no
    // such column to copy from, so it starts out empty. step75 removes it again.
    rebuildCopyingAside(
        b,
        {"app_config",
         Key::Text,
         {"hide_config_nota_fiscal INTEGER", "fonte_ncm TEXT", "email_verificado INTEGER",
          "codigo_email_verificado TEXT", "tutorial_cadastro_automatico_produto INTEGER",
          "tutorial_importar_cliente INTEGER",
          "numero_consultas_cadastro_automatico_produto_encontradas INTEGER",
          "numero_consultas_cadastro_automatico_produto_nao_encontradas INTEGER", "token_api TEXT",
          "conta_ativada INTEGER", "qtd_reenvio_email_ativacao INTEGER",
          "data_hora_ultimo_reenvio_email_ativacao TEXT", "ultimo_historico_versoes_exibido TEXT",
          "versao_minima TEXT", "id_operador TEXT", "senha_operador_logado TEXT",
          "qtd_reenvio_email_recuperar_senha INTEGER NOT NULL DEFAULT 0",
          "data_hora_ultimo_reenvio_email_recuperar_senha TEXT", "app_name TEXT",
          "primary_color INTEGER", "secondary_color INTEGER", "font_color INTEGER",
          "font_in_primary_color INTEGER", "font_in_secondary_color INTEGER",
          "data_hora_ultima_verificacao_pos TEXT"}},
        {}, {"data_hora_ultima_verificacao_pos"});
    // Deletes every printer setting if pos_config has at least one row, and none if it is empty.
    // It must come before the DROP below, because the condition reads pos_config.
    b.execute(QStringLiteral(
        "DELETE FROM impressora_config WHERE EXISTS (SELECT 1 FROM pos_config);"));
    b.execute(QStringLiteral("DROP TABLE pos_config;"));
}

void step55(MigrationContext& c) {
    Batch& b = c.batch();
    create(b, {"config_pagamento_integrado_pos",
               Key::Text,
               {"nome TEXT NOT NULL", "serial TEXT NOT NULL", "possui_pix INTEGER NOT NULL"}});
    create(b, {"config_pagamento_integrado",
               Key::Text,
               {"nome_dispositivo TEXT NOT NULL", "serial_dispositivo TEXT NOT NULL"}});
    // The new column is nullable and has no default. With foreign keys enabled, SQLite refuses to
    // add a REFERENCES column whose default is anything but NULL.
    addColumn(b, "venda_forma_pagamento_transacao",
              "id_config_pagamento_integrado_pos TEXT REFERENCES "
              "config_pagamento_integrado_pos(id_config_pagamento_integrado_pos) ON UPDATE CASCADE");
}

// Queues the link between a sale and its invoice for synchronisation and sets the proxy of one
// state.
void step56(MigrationContext& c) {
    Batch& b = c.batch();
    addColumn(b, "config_catalogo", "aviso_sonoro INTEGER NOT NULL DEFAULT 0");
    // Only sales that are themselves in the queue get a link entry, and only if they have an
    // invoice. step74 later looks for these vincular_venda_nota_fiscal rows to find invoices that
    // were not queued.
    b.execute(QStringLiteral(
        "INSERT INTO sincronizacao (nome_entidade, id_entidade, operacao, data_hora) SELECT "
        "'vincular_venda_nota_fiscal', venda.id_venda, 'insert', datetime('now', 'localtime') "
        "FROM venda WHERE %1 AND venda.id_nota_fiscal IS NOT NULL AND EXISTS (SELECT 1 FROM "
        "sincronizacao WHERE sincronizacao.nome_entidade = 'venda' AND "
        "sincronizacao.id_entidade = venda.id_venda);")
                  .arg(kWhenCentralisedBaseActive));
    // This value does not outlast the ladder: step61 and step63 set proxy_api to NULL for all
    // rows.
    b.execute(QStringLiteral("UPDATE nfe_web_service SET proxy_api = ? WHERE uf = 'MA' AND modelo "
                             "IN ('65', '55');"),
              {fiscalProxy()});
}

// Closes each open session of the device that is not its newest at the opening of the
// next session the device opened.
void closeStaleSessions(MigrationContext& c, const QString& device) {
    // The newest session is chosen by data_hora_criado and left out, so it may stay open. The
    // other sessions of the device qualify only if they are neither deleted nor closed.
    const QList<SqlRow> stale = c.database().rawQuery(
        QStringLiteral("SELECT id_fechamento_caixa, data_abertura FROM fechamento_caixa WHERE "
                       "id_dispositivo = ? AND data_hora_deletado IS NULL AND data_fechamento IS "
                       "NULL AND id_fechamento_caixa <> coalesce((SELECT id_fechamento_caixa FROM "
                       "fechamento_caixa WHERE id_dispositivo = ? ORDER BY data_hora_criado DESC "
                       "LIMIT 1), '') ORDER BY data_hora_criado;"),
        {device, device});
    // With sessions opened on Monday, Tuesday and Wednesday and none closed, Monday gets Tuesday's
    // opening as its closing time, Tuesday gets Wednesday's, and Wednesday stays open. The updates
    // read data_abertura and write data_fechamento, so their order does not change the result. If
    // no later opening exists, min returns NULL and the session remains open.
    for (const SqlRow& row : stale)
        c.batch().execute(
            QStringLiteral("UPDATE fechamento_caixa SET data_fechamento = (SELECT "
                           "min(data_abertura) FROM fechamento_caixa WHERE id_dispositivo = ? AND "
                           "data_abertura > ?) WHERE id_fechamento_caixa = ?;"),
            {device, row.value(QStringLiteral("data_abertura")),
             row.value(QStringLiteral("id_fechamento_caixa"))});
}

// Repairs the cash sessions of the centralised device, then extends the schema for digital menu
// orders and moves the order errors into a table that covers more than one integrator. Without a
// centralised-base row the repair is skipped, but the schema changes still run.
void step58(MigrationContext& c) {
    Batch& b = c.batch();
    if (const std::optional<QString> device = centralisedDeviceId(c.database())) {
        // Selects sessions with more than 11 payment rows that are not deleted: 11 rows leave a
        // session untouched, 12 put it through the clean-up below.
        const QList<SqlRow> crowded = c.database().rawQuery(
            QStringLiteral("SELECT fechamento_caixa.id_fechamento_caixa FROM fechamento_caixa "
                           "WHERE fechamento_caixa.id_dispositivo = ? AND (SELECT count(*) FROM "
                           "fechamento_caixa_forma_pagamento f WHERE f.id_fechamento_caixa = "
                           "fechamento_caixa.id_fechamento_caixa AND f.data_hora_deletado IS "
                           "NULL) > 11;"),
            {*device});
        // Within each payment form only the rows with the latest data_hora_criado are kept. Rows
        // of one form created at 10:00, 11:00 and 12:00 leave the one of 12:00, and the others are
        // marked as deleted with their own creation time. Rows that share the latest time all
        // stay. The statement changes only data_hora_deletado, so the maximum it compares with
        // does not shift while it runs.
        for (const SqlRow& row : crowded)
            b.execute(QStringLiteral(
                          "UPDATE fechamento_caixa_forma_pagamento SET data_hora_deletado = "
                          "data_hora_criado WHERE id_fechamento_caixa = ? AND id_dispositivo = ? "
                          "AND data_hora_criado <> (SELECT max(f.data_hora_criado) FROM "
                          "fechamento_caixa_forma_pagamento f WHERE f.id_fechamento_caixa = "
                          "fechamento_caixa_forma_pagamento.id_fechamento_caixa AND "
                          "f.forma_pagamento = fechamento_caixa_forma_pagamento.forma_pagamento);"),
                      {row.value(QStringLiteral("id_fechamento_caixa")), *device});
        closeStaleSessions(c, *device);
        // This read does not see the updates that closeStaleSessions has just queued, but it does
        // not need to: they leave out the newest session, which is picked here by the same
        // ordering.
        const QList<SqlRow> newest = c.database().rawQuery(
            QStringLiteral("SELECT data_fechamento FROM fechamento_caixa WHERE id_dispositivo = ? "
                           "ORDER BY data_hora_criado DESC LIMIT 1;"),
            {*device});
        // If the newest session is still open, or the device has none, there is nothing to
        // continue from and no session is added.
        if (!newest.isEmpty() && !newest.first().value(QStringLiteral("data_fechamento")).isNull()) {
            const QVariant closedAt = newest.first().value(QStringLiteral("data_fechamento"));
            // Opens a follow-up session at the very moment the last one closed, so that no gap
            // lies between them. With a last closing at 18:00, both data_hora_criado and
            // data_abertura become 18:00, which also makes it the newest session by creation time.
            // data_fechamento is left out of the column list.
            b.execute(QStringLiteral("INSERT INTO fechamento_caixa (id_fechamento_caixa, "
                                     "data_hora_criado, data_abertura, id_dispositivo) VALUES (?, "
                                     "?, ?, ?);"),
                      {freshId(), closedAt, closedAt, *device});
        }
    }
    addColumn(b, "config_catalogo", "pedidos_menu_digital_habilitado INTEGER NOT NULL DEFAULT 0");
    addColumns(b, "venda_item", {"id_pedido_menu_digital TEXT", "codigo_pedido_menu_digital TEXT"});
    create(b, {"integracoes_pedido_error",
               Key::Text,
               {"id_pedido TEXT NOT NULL", "integrador INTEGER NOT NULL", "json TEXT NOT NULL",
                "error TEXT NOT NULL"}});
    // Carries the old errors over with their identifiers and time stamps. The old id becomes
    // id_pedido, and each row gets integrador 1, since the old table had a single source. The copy
    // has to be queued before the DROP that follows.
    b.execute(QStringLiteral(
        "INSERT INTO integracoes_pedido_error (id_integracoes_pedido_error, data_hora_criado, "
        "data_hora_deletado, data_hora_ultima_alteracao, id_pedido, integrador, json, error) "
        "SELECT id_order_error_ifood, data_hora_criado, data_hora_deletado, "
        "data_hora_ultima_alteracao, id, 1, json, error FROM order_error_ifood;"));
    b.execute(QStringLiteral("DROP TABLE order_error_ifood;"));
}

// Adds the column for the address that returns an authorisation result, and a receipt number on
// the invoice.
void step59(MigrationContext& c) {
    Batch& b = c.batch();
    addColumn(b, "nfe_web_service", "endereco_nfe_ret_autorizacao TEXT");
    addColumn(b, "nota_fiscal", "n_rec TEXT");
    // Four updates, for two states in two environments each. Rows of other states and of model 65
    // keep NULL in the new column. The column is added earlier in the same batch, so these updates
    // must stay behind it.
    for (const char* uf : {"SP", "BA"})
        for (int ambiente : {1, 2})
            b.execute(QStringLiteral("UPDATE nfe_web_service SET endereco_nfe_ret_autorizacao = ? "
                                     "WHERE modelo = '55' AND uf = ? AND ambiente = ?;"),
                      {endpoint("55", uf, ambiente, "endereco_nfe_ret_autorizacao"),
                       QString::fromLatin1(uf), ambiente});
    b.execute(QStringLiteral("UPDATE nfe_web_service SET endereco_qrcode = ? WHERE modelo = '65' "
                             "AND uf = 'AM' AND ambiente = 2;"),
              {endpoint("65", "AM", 2, "endereco_qrcode")});
}

// Columns of the transaction table that step60 rebuilds, without the key and time stamps that the
// table helpers add. modelo_pos is mandatory here and becomes optional in step93.
const QStringList kTransacao41 = {
    "id_transacao TEXT NOT NULL", "codigo_autorizacao TEXT NOT NULL", "nsu_transacao TEXT NOT NULL",
    "parcela INTEGER NOT NULL", "modelo_pos INTEGER NOT NULL",
    "id_venda_forma_pagamento TEXT NOT NULL REFERENCES "
    "venda_forma_pagamento(id_venda_forma_pagamento) ON UPDATE CASCADE"};

void step60(MigrationContext& c) {
    Batch& b = c.batch();
    addColumn(b, "config_catalogo", "aviso_sonoro_continuo INTEGER NOT NULL DEFAULT 0");
    addColumns(b, "config_ifood",
               {"aviso_sonoro INTEGER NOT NULL DEFAULT 0",
                "aviso_sonoro_continuo INTEGER NOT NULL DEFAULT 0"});
    // step55 added id_config_pagamento_integrado_pos with a foreign key, and here it becomes plain
    // text. SQLite cannot drop a constraint with ALTER TABLE, so the table has to be rebuilt. The
    // two columns added afterwards are not in the rebuilt table, which is why they come second.
    rebuildCopyingAside(b, {"venda_forma_pagamento_transacao", Key::Text,
                            kTransacao41 + QStringList{"id_config_pagamento_integrado_pos TEXT"}});
    addColumns(b, "venda_forma_pagamento_transacao",
               {"serial_pagamento_integrado_aplicativo TEXT", "data_hora_transacao TEXT"});
}

// Has no WHERE on purpose of scope: rows of every state, model and environment lose their proxy,
// including the one that step56 sets.
void clearProxies(MigrationContext& c) {
    c.batch().execute(QStringLiteral("UPDATE nfe_web_service SET proxy_api = NULL;"));
}

void step61(MigrationContext& c) { clearProxies(c); }

void step63(MigrationContext& c) {
    Batch& b = c.batch();
    create(b, {"config_ordem_pagamento", Key::Text, {"id_empresa INTEGER NOT NULL"}});
    create(b, {"config_ordem_pagamento_pos",
               Key::Text,
               {"id_pos INTEGER NOT NULL", "nome TEXT NOT NULL", "serial TEXT NOT NULL"}});
    // REFERENCES venda names no column, so SQLite points the key at the primary key of venda.
    create(b, {"venda_ordem_pagamento",
               Key::Text,
               {"id_ordem_pagamento INTEGER NOT NULL", "id_venda TEXT NOT NULL REFERENCES venda",
                "nome_pos TEXT NOT NULL", "status INTEGER NOT NULL"}});
    addColumns(b, "venda_forma_pagamento",
               {"serial_ordem_pagamento_aplicativo TEXT", "nome_ordem_pagamento_aplicativo TEXT"});
    // Repeats what step61 does, so a database that starts the ladder at version 61 or 62 has its
    // proxies cleared as well.
    clearProxies(c);
}

void step64(MigrationContext& c) {
    // The default of 1 fills all existing rows, and the update after it switches the model 55 rows
    // of two states to 0. The order is fixed, since the update needs the column.
    addColumn(c.batch(), "nfe_web_service", "transmissao_sincrona INTEGER DEFAULT 1");
    c.batch().execute(QStringLiteral("UPDATE nfe_web_service SET transmissao_sincrona = 0 WHERE "
                                     "modelo = '55' AND uf IN ('BA', 'SP');"));
}

void step65(MigrationContext& c) {
    addColumn(c.batch(), "venda_forma_pagamento_transacao", "tipo_parcelamento INTEGER");
}

// Adds the pizza identifiers at the level of prod_subgrupo and drops the two held by produto and
// prod_complemento_item. The old values are not copied and are gone after this step.
void step68(MigrationContext& c) {
    Batch& b = c.batch();
    addColumns(b, "prod_subgrupo",
               {"id_item_pizza_ifood TEXT", "id_grupo_opcoes_tamanhos_pizza_ifood TEXT",
                "id_grupo_opcoes_massas_pizza_ifood TEXT", "id_grupo_opcoes_bordas_pizza_ifood TEXT",
                "id_grupo_opcoes_sabores_pizza_ifood TEXT"});
    b.execute(QStringLiteral("ALTER TABLE produto DROP COLUMN id_size_pizza_ifood;"));
    b.execute(QStringLiteral("ALTER TABLE prod_complemento_item DROP COLUMN id_edge_crust_pizza_ifood;"));
}

void step69(MigrationContext& c) {
    addColumn(c.batch(), "venda_forma_pagamento_transacao", "codigo_transacao TEXT");
    // Runs the same closing as step58, for databases that are already past that version. Sessions
    // that have a closing time by now no longer match. Unlike step58, it does not open a new
    // session.
    if (const std::optional<QString> device = centralisedDeviceId(c.database()))
        closeStaleSessions(c, *device);
}

void step70(MigrationContext& c) { addColumn(c.batch(), "config_nfe", "informacoes_adicionais TEXT"); }

// Replaces config_negociacao with config_comprovantes, keeping the shop's service number and
// ticket choices. One settings row is written even when the old table is empty.
void step71(MigrationContext& c) {
    Batch& b = c.batch();
    // SELECT * tolerates databases whose column names differ. Naming a column that is absent would
    // make the query fail, while a missing key in the row merely reads as null below.
    const QList<SqlRow> negotiation =
        c.database().rawQuery(QStringLiteral("SELECT * FROM config_negociacao LIMIT 1;"));
    const QStringList flags = {"habilitado_cancelamento", "habilitado_carne_pagamento",
                               "habilitado_fechamento_caixa", "habilitado_nfce",
                               "habilitado_numero_atendimento"};
    const QStringList moreFlags = {"habilitado_pix",     "habilitado_recebimento",
                                   "habilitado_sangria", "habilitado_suprimento",
                                   "habilitado_ticket",  "habilitado_transacao_pos",
                                   "habilitado_venda"};
    // The list is assembled as five flags, the next service number and seven more flags, 13
    // columns in all. The flags have no default, so the insert below has to give a value for each
    // one.
    QStringList columns;
    for (const QString& flag : flags) columns << flag + QStringLiteral(" INTEGER NOT NULL");
    columns << QStringLiteral("proximo_numero_atendimento INTEGER");
    for (const QString& flag : moreFlags) columns << flag + QStringLiteral(" INTEGER NOT NULL");
    create(b, {"config_comprovantes", Key::Text, columns});

    // A new receipt-settings record prints everything but the service number and the ticket.
    QVariant numero = 0;
    // Left as a null value unless the old row has a number. It is then stored as NULL, which is
    // why this column, unlike the flags, is declared without NOT NULL.
    QVariant proximo;
    QVariant ticket = 0;
    if (!negotiation.isEmpty()) {
        const SqlRow& row = negotiation.first();
        if (!row.value(QStringLiteral("habilitado_numero_atendimento")).isNull())
            numero = row.value(QStringLiteral("habilitado_numero_atendimento"));
        if (!row.value(QStringLiteral("proximo_numero_atendimento")).isNull())
            proximo = row.value(QStringLiteral("proximo_numero_atendimento"));
        // This ladder keeps the ticket setting in imprimir_ticket; older files may call it
        // habilitado_ticket. Either way the shop keeps its choice.
        for (const char* name : {"habilitado_ticket", "imprimir_ticket"})
            if (!row.value(QString::fromLatin1(name)).isNull())
                ticket = row.value(QString::fromLatin1(name));
    }
    // Only the service-number flag, the next number and the ticket flag depend on the old row. In
    // the loop above, imprimir_ticket is tried last and wins when both names hold a value:
    // habilitado_ticket 0 with imprimir_ticket 1 gives 1, and if only one of them is set, that one
    // counts.
    b.execute(QStringLiteral(
                  "INSERT INTO config_comprovantes (id_config_comprovantes, data_hora_criado, "
                  "habilitado_cancelamento, habilitado_carne_pagamento, habilitado_fechamento_caixa, "
                  "habilitado_nfce, habilitado_numero_atendimento, proximo_numero_atendimento, "
                  "habilitado_pix, habilitado_recebimento, habilitado_sangria, "
                  "habilitado_suprimento, habilitado_ticket, habilitado_transacao_pos, "
                  "habilitado_venda) VALUES (?, ?, 1, 1, 1, 1, ?, ?, 1, 1, 1, 1, ?, 1, 1);"),
              {freshId(), isoNow(), numero, proximo, ticket});
    b.execute(QStringLiteral("DROP TABLE config_negociacao;"));
}

// Adds print points and lets products and sale items refer to one. config_ponto_impressao is
// created first as the parent of the three references, which are nullable so that existing rows
// need no print point.
void step72(MigrationContext& c) {
    Batch& b = c.batch();
    create(b, {"config_ponto_impressao",
               Key::Text,
               {"descricao TEXT NOT NULL", "servidor TEXT NOT NULL", "porta TEXT NOT NULL",
                "tamanho_bobina_impressora INTEGER NOT NULL", "aumentar_fonte_impressao INTEGER NOT NULL",
                "numero_colunas INTEGER NOT NULL"}});
    for (const char* table : {"produto", "venda_item", "venda_item_composicao"})
        addColumn(b, table,
                  "id_config_ponto_impressao TEXT REFERENCES "
                  "config_ponto_impressao(id_config_ponto_impressao) ON UPDATE CASCADE");
    addColumn(b, "venda_forma_pagamento", "pagamento_cancelado_pelo_usuario INTEGER NOT NULL DEFAULT 0");
}


// The maker's customer number is not recorded by this build, so the usage report of the
// printer settings is never sent from the upgrade.
void step73(MigrationContext& c) {
    Batch& b = c.batch();
    // The column definition comes from notaFiscal, which is shared with code outside this step.
    rebuildCopyingAside(b, notaFiscal(false));
    // An index belongs to its table and disappears with it, so it is created after the rebuild. It
    // covers only rows that are not deleted: a deleted invoice does not block its serie, numero
    // and modelo from being used again. Creating it fails if two live rows already share all
    // three.
    b.execute(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS nota_fiscal_numero_serie_ukey ON "
                             "nota_fiscal (serie, numero, modelo) WHERE data_hora_deletado IS NULL;"));
    addColumn(b, "config_comprovantes", "habilitado_pedido_atendimento INTEGER NOT NULL DEFAULT 1");
}

// Makes product codes unique where no centralised base is active, widens the invoice index by
// is_offline, and queues invoices whose link to a sale is queued while they themselves are not.
void step74(MigrationContext& c) {
    Batch& b = c.batch();
    SqliteDatabase& db = c.database();
    const bool active =
        !db.rawQuery(QStringLiteral("SELECT 1 FROM base_centralizada WHERE ativada = 1 LIMIT 1;"))
             .isEmpty();
    if (!active) {
        // Returns each product whose code occurs more than once. Sorting by code and then rowid
        // fixes the order in which new numbers are given out. NULL codes do not match IN and are
        // left alone.
        const QList<SqlRow> shared = db.rawQuery(QStringLiteral(
            "SELECT id_produto FROM produto WHERE codigo_produto IN (SELECT codigo_produto FROM "
            "produto GROUP BY codigo_produto HAVING count(*) > 1) ORDER BY codigo_produto, rowid;"));
        // max is evaluated anew by each statement, so successive rows get successive numbers.
        // Codes 5, 5 and 9 become 10, 11 and 9: both rows with the shared code are renumbered, the
        // first to 10 and the second to 11. Binding a maximum read beforehand would give them the
        // same number.
        for (const SqlRow& row : shared)
            b.execute(QStringLiteral("UPDATE produto SET codigo_produto = (SELECT "
                                     "max(codigo_produto) FROM produto) + 1 WHERE id_produto = ?;"),
                      {row.value(QStringLiteral("id_produto"))});
    }
    // The new index keeps the old name. If the old one were still there, CREATE ... IF NOT EXISTS
    // would skip silently and is_offline would not become part of the key. The DROP has no IF
    // EXISTS, so it relies on the index from step73.
    b.execute(QStringLiteral("DROP INDEX nota_fiscal_numero_serie_ukey;"));
    b.execute(QStringLiteral(
        "CREATE UNIQUE INDEX IF NOT EXISTS nota_fiscal_numero_serie_ukey ON nota_fiscal (serie, "
        "numero, modelo, is_offline) WHERE data_hora_deletado IS NULL;"));
    // Follows up on the link entries of step56: the invoice of a linked sale is picked when the
    // queue has no nota_fiscal entry for it, whatever operation that entry might carry.
    const QList<SqlRow> unqueued = db.rawQuery(QStringLiteral(
        "SELECT venda.id_nota_fiscal FROM venda WHERE venda.id_nota_fiscal IS NOT NULL AND EXISTS "
        "(SELECT 1 FROM sincronizacao s WHERE s.nome_entidade = 'vincular_venda_nota_fiscal' AND "
        "s.id_entidade = venda.id_venda) AND NOT EXISTS (SELECT 1 FROM sincronizacao s WHERE "
        "s.nome_entidade = 'nota_fiscal' AND s.id_entidade = venda.id_nota_fiscal);"));
    for (const SqlRow& row : unqueued)
        b.execute(QStringLiteral("INSERT INTO sincronizacao (nome_entidade, id_entidade, operacao, "
                                 "data_hora) VALUES ('nota_fiscal', ?, 'insert', datetime('now', "
                                 "'localtime'));"),
                  {row.value(QStringLiteral("id_nota_fiscal"))});
    addColumn(b, "permissoes_operadores", "validar_reimpressao_ticket INTEGER NOT NULL DEFAULT 1");
}

void step75(MigrationContext& c) {
    // Removes the column that step54 gives to app_config. After this step nothing may select it
    // any more.
    c.batch().execute(QStringLiteral("ALTER TABLE app_config DROP COLUMN data_hora_ultima_verificacao_pos;"));
}

// Introduces purchase invoices and stock entries. The tables are created parents first:
// nota_fiscal_compra, then entrada, which refers to it, and then the stock adjustment column that
// refers to entrada.
void step76(MigrationContext& c) {
    Batch& b = c.batch();
    create(b, {"produto_fornecedor",
               Key::Text,
               {"cpf_cnpj_fornecedor TEXT NOT NULL",
                "id_produto TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE",
                "unidade_nota TEXT NOT NULL", "quantidade_produto REAL NOT NULL"}});
    create(b, {"nota_fiscal_compra",
               Key::Text,
               {"nome_fornecedor TEXT NOT NULL", "cpf_cnpj_fornecedor TEXT NOT NULL",
                "chave_acesso TEXT NOT NULL", "serie INTEGER NOT NULL", "numero INTEGER NOT NULL",
                "data_hora_emissao TEXT NOT NULL", "xml_compactado BLOB", "situacao INTEGER NOT NULL",
                "valor_total REAL NOT NULL", "manifestacao_realizada INTEGER NOT NULL"}});
    create(b, {"entrada",
               Key::Text,
               {"id_nota_fiscal_compra TEXT NOT NULL REFERENCES "
                "nota_fiscal_compra(id_nota_fiscal_compra) ON UPDATE CASCADE",
                "tipo_entrada INTEGER"}});
    addColumn(b, "prod_ajuste_estoque",
              "id_entrada TEXT REFERENCES entrada(id_entrada) ON UPDATE CASCADE");
    addColumns(b, "nfe_web_service", {"endereco_dfe_consulta TEXT", "endereco_dfe_recepcao TEXT"});
    // The filter is the environment alone, so rows of every state and both models receive the two
    // addresses looked up under model 55 and SP.
    for (int ambiente : {1, 2})
        b.execute(QStringLiteral("UPDATE nfe_web_service SET endereco_dfe_consulta = ?, "
                                 "endereco_dfe_recepcao = ? WHERE ambiente = ?;"),
                  {endpoint("55", "SP", ambiente, "endereco_dfe_consulta"),
                   endpoint("55", "SP", ambiente, "endereco_dfe_recepcao"), ambiente});
    // data_hora_proxima_consulta has no default, so whoever inserts the first row must supply it,
    // while both counters start at 0.
    create(b, {"config_dfe",
               Key::Text,
               {"ult_nsu INTEGER NOT NULL DEFAULT 0", "max_nsu INTEGER NOT NULL DEFAULT 0",
                "data_hora_proxima_consulta TEXT NOT NULL"}});
}

void step77(MigrationContext& c) {
    addColumn(c.batch(), "produto_fornecedor", "codigo_produto_fornecedor TEXT");
    // An entry may now exist without a purchase invoice, and tipo_entrada becomes mandatory.
    // SQLite has no ALTER TABLE form used here to change the nullability of a column, so the table
    // is rebuilt.
    rebuildCopyingAside(c.batch(),
                        {"entrada",
                         Key::Text,
                         {"id_nota_fiscal_compra TEXT REFERENCES "
                          "nota_fiscal_compra(id_nota_fiscal_compra) ON UPDATE CASCADE",
                          "tipo_entrada INTEGER NOT NULL"}});
}

void step78(MigrationContext& c) {
    // Requests the model 65 rows of SC for environments 1 and 2. The last map gives versao,
    // proxy_api and transmissao_sincrona directly; the null proxy matches the state that
    // clearProxies leaves in the other rows. The column list includes those added by step59,
    // step64 and step76, so this step depends on all three.
    insertEndpoints(c.batch(), QStringLiteral("65"), {QStringLiteral("SC")}, {1, 2},
                    {"modelo", "uf", "ambiente", "versao", "endereco_qrcode", "endereco_danfe",
                     "endereco_nfe_autorizacao", "endereco_nfe_consulta",
                     "endereco_nfe_recepcao_evento", "endereco_nfe_inutilizacao",
                     "endereco_nfe_ret_autorizacao", "endereco_dfe_consulta",
                     "endereco_dfe_recepcao", "proxy_api", "transmissao_sincrona"},
                    {{"versao", "4.00"}, {"proxy_api", QVariant()}, {"transmissao_sincrona", 1}});
}

void step80(MigrationContext& c) {
    Batch& b = c.batch();
    addColumn(b, "produto", "producao_propria INTEGER NOT NULL DEFAULT 0");
    addColumns(b, "app_config",
               {"serial_aplicativo TEXT", "serial_hardware TEXT",
                "migracao_serial_realizada INTEGER NOT NULL DEFAULT 0"});
    // freshId is called once and the update has no WHERE, so if app_config held several rows they
    // would all share one serial_aplicativo. The hardware serial comes from the device plugin,
    // which must therefore be available before the ladder reaches this step.
    // migracao_serial_realizada stays at its default of 0.
    b.execute(QStringLiteral("UPDATE app_config SET serial_aplicativo = ?, serial_hardware = ?;"),
              {freshId(), PluginManager::getInstance().deviceInfo.serial()});
    b.execute(QStringLiteral(
        "UPDATE nfe_web_service SET transmissao_sincrona = 0 WHERE modelo = '55' AND uf = 'BA';"));
}

void step81(MigrationContext& c) {
    addColumn(c.batch(), "cliente", "ponto_referencia TEXT");
    addColumn(c.batch(), "venda", "ponto_referencia_cliente TEXT");
    addColumn(c.batch(), "config_catalogo", "opcao_entrega INTEGER NOT NULL DEFAULT 3");
}

void step82(MigrationContext& c) {
    addColumns(c.batch(), "app_config",
               {"apenas_produtos_com_estoque INTEGER NOT NULL DEFAULT 0",
                "exibir_estoque INTEGER NOT NULL DEFAULT 0"});
}

void step83(MigrationContext& c) {
    addColumn(c.batch(), "app_config", "solicitar_cpf INTEGER NOT NULL DEFAULT 0");
}

void step84(MigrationContext& c) {
    addColumn(c.batch(), "permissoes_operadores",
              "validar_transferencia_itens_atendimento INTEGER NOT NULL DEFAULT 0");
}

// Adds suppliers and itemised stock entries. fornecedor is created before entrada is rebuilt with
// a reference to it, and entrada_item follows as the child of entrada.
void step85(MigrationContext& c) {
    Batch& b = c.batch();
    create(b, {"fornecedor",
               Key::Text,
               {"razao_social TEXT NOT NULL", "nome_fantasia TEXT NOT NULL", "cpf_cnpj TEXT NOT NULL",
                "inscricao_estadual TEXT", "fone TEXT", "logradouro TEXT", "numero TEXT", "cep TEXT",
                "complemento TEXT", "bairro TEXT",
                "id_cidade TEXT REFERENCES cidade(id_cidade) ON UPDATE CASCADE"}});
    // data_hora is mandatory but absent from the old table, so existing entries take their
    // creation time. id_fornecedor has no source to copy from and is listed in the last argument;
    // it stays NULL for old entries.
    rebuildCopyingAside(b,
                        {"entrada",
                         Key::Text,
                         {"id_fornecedor TEXT REFERENCES fornecedor(id_fornecedor) ON UPDATE CASCADE",
                          "id_nota_fiscal_compra TEXT REFERENCES "
                          "nota_fiscal_compra(id_nota_fiscal_compra) ON UPDATE CASCADE",
                          "tipo_entrada INTEGER NOT NULL", "data_hora TEXT NOT NULL"}},
                        {{"data_hora", "data_hora_criado"}}, {"id_fornecedor"});
    create(b, {"entrada_item",
               Key::Text,
               {"quantidade REAL NOT NULL", "preco_custo REAL NOT NULL", "preco_custo_total REAL NOT NULL",
                "numero_item_nota_fiscal TEXT",
                "id_produto TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE",
                "id_entrada TEXT NOT NULL REFERENCES entrada(id_entrada) ON UPDATE CASCADE"}});
}

// The header table comes first because each item must name its stock count as well as its product.
void step86(MigrationContext& c) {
    create(c.batch(), {"balanco_estoque", Key::Text, {"status INTEGER NOT NULL", "grupos TEXT NOT NULL"}});
    create(c.batch(),
           {"balanco_estoque_item",
            Key::Text,
            {"qtd_estoque REAL NOT NULL", "estoque_anterior REAL NOT NULL",
             "id_produto TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE",
             "id_balanco_estoque TEXT NOT NULL REFERENCES balanco_estoque(id_balanco_estoque) ON "
             "UPDATE CASCADE"}});
}

void step87(MigrationContext& c) {
    addColumn(c.batch(), "produto", "produto_financeiro INTEGER NOT NULL DEFAULT 0");
}

void step88(MigrationContext& c) {
    Batch& b = c.batch();
    addColumn(b, "sangria", "observacao TEXT");
    addColumn(b, "suprimento", "observacao TEXT");
    addColumn(b, "app_config", "exibir_produtos_pdv_em_grid INTEGER NOT NULL DEFAULT 1");
    addColumns(b, "config_mesas_comandas",
               {"limite_consumo_habilitado INTEGER NOT NULL DEFAULT 0",
                "limite_consumo_valor REAL NOT NULL DEFAULT 0"});
}

void step89(MigrationContext& c) {
    // Undoes the index of step73 and step74. From here on the index no longer refuses two live
    // invoices with the same serie, numero, modelo and is_offline. IF EXISTS lets the step pass on
    // a database that does not have it.
    c.batch().execute(QStringLiteral("DROP INDEX IF EXISTS nota_fiscal_numero_serie_ukey;"));
}

void step90(MigrationContext& c) {
    // One update per environment, because the address differs by environment and is looked up for
    // each.
    for (int ambiente : {1, 2})
        c.batch().execute(QStringLiteral("UPDATE nfe_web_service SET endereco_qrcode = ? WHERE "
                                         "modelo = '65' AND uf = 'PB' AND ambiente = ?;"),
                          {endpoint("65", "PB", ambiente, "endereco_qrcode"), ambiente});
}

void step91(MigrationContext& c) {
    create(c.batch(), {"transacao_pendente",
                       Key::Text,
                       {"venda_json TEXT NOT NULL", "enviada_analytics INTEGER NOT NULL",
                        "log TEXT NOT NULL"}});
}

void step92(MigrationContext& c) {
    addColumn(c.batch(), "prod_subgrupo", "id_item_product_pizza_ifood TEXT");
    // Queues subgroups that are not deleted and already carry an external identifier. NOT EXISTS
    // leaves out those that are waiting in the queue, so no second entry is added for them.
    c.batch().execute(QStringLiteral(
        "INSERT INTO sincronizacao_ifood (nome_entidade, id_entidade) SELECT 'prod_subgrupo', "
        "id_prod_subgrupo FROM prod_subgrupo WHERE data_hora_deletado IS NULL AND "
        "id_prod_subgrupo_ifood IS NOT NULL AND NOT EXISTS (SELECT 1 FROM sincronizacao_ifood s "
        "WHERE s.nome_entidade = 'prod_subgrupo' AND s.id_entidade = "
        "prod_subgrupo.id_prod_subgrupo);"));
}

void step93(MigrationContext& c) {
    Batch& b = c.batch();
    create(b, {"config_pagamento_online",
               Key::Text,
               {"habilitado INTEGER NOT NULL DEFAULT 0", "token TEXT NOT NULL",
                "catalogo_formas_pagamento TEXT NOT NULL"}});
    addColumn(b, "config_catalogo", "formas_pagamento_entrega_retirada TEXT NOT NULL DEFAULT '[0, 1]'");
    // RENAME COLUMN keeps the stored values, so a shop that had the setting on still has it on
    // under the new name. catalogo_habilitado is a separate switch and starts at 0.
    b.execute(QStringLiteral("ALTER TABLE config_pix RENAME COLUMN is_habilitado TO caixa_habilitado;"));
    addColumn(b, "config_pix", "catalogo_habilitado INTEGER NOT NULL DEFAULT 0");
    // Rebuilt to make modelo_pos optional. The list has to repeat the columns that step60, step65
    // and step69 added, because a column missing from it would be lost with its data.
    rebuildCopyingAside(
        b, {"venda_forma_pagamento_transacao",
            Key::Text,
            {"id_transacao TEXT NOT NULL", "codigo_autorizacao TEXT NOT NULL", "codigo_transacao TEXT",
             "nsu_transacao TEXT NOT NULL", "tipo_parcelamento INTEGER", "parcela INTEGER NOT NULL",
             "modelo_pos INTEGER",
             "id_venda_forma_pagamento TEXT NOT NULL REFERENCES "
             "venda_forma_pagamento(id_venda_forma_pagamento) ON UPDATE CASCADE",
             "id_config_pagamento_integrado_pos TEXT", "serial_pagamento_integrado_aplicativo TEXT",
             "data_hora_transacao TEXT"}});
}

void step94(MigrationContext& c) {
    addColumns(c.batch(), "app_config",
               {"data_hora_ultimo_reenvio_email_restaurar_backup TEXT",
                "qtd_reenvio_email_restaurar_backup INTEGER NOT NULL DEFAULT 0"});
}

void step95(MigrationContext& c) {
    addColumn(c.batch(), "transacao_pendente", "notificar_erro INTEGER NOT NULL DEFAULT 1");
}

// Stores a default identification limit for each state and switches solicitar_cpf on for companies
// whose state has one. The step has two phases, since the second reads the table that the first
// fills.
void step96(MigrationContext& c) {
    Batch& b = c.batch();
    addColumns(b, "app_config", {"definir_limite_cpf INTEGER", "valor_limite_cpf REAL"});
    create(b, {"app_config_default_uf",
               Key::Text,
               {"sigla_estado TEXT NOT NULL", "definir_limite_cpf INTEGER NOT NULL",
                "valor_limite_cpf REAL NOT NULL"},
               Stamps::Untyped});
    // Here 0 means that the state has no limit of its own, not a limit of zero.
    const QList<std::pair<const char*, double>> limits = {
        {"AC", 0}, {"AL", 500.00}, {"AM", 0}, {"AP", 0}, {"BA", 500.00}, {"CE", 200.00},
        {"DF", 0}, {"ES", 0}, {"GO", 0}, {"MA", 5000.00}, {"MG", 0}, {"MS", 0},
        {"MT", 1000.00}, {"PA", 0}, {"PB", 500.00}, {"PE", 5000.00}, {"PI", 3000.00},
        {"PR", 0}, {"RJ", 2000.00}, {"RN", 0}, {"RO", 0}, {"RR", 0}, {"RS", 0},
        {"SC", 0}, {"SE", 5000.00}, {"SP", 0}, {"TO", 2000.00}};
    QStringList tuples;
    QVariantList values;
    for (const auto& [uf, limit] : limits) {
        // States without a limit of their own keep the national 10,000.00.
        tuples << QStringLiteral("(?, ?, ?, ?)");
        // BA with 500.00 yields the flag 1 and the value 500, and SP with 0 yields the flag 0 and
        // the value 10000. The four values must follow the column order of the INSERT, one group
        // for each tuple of placeholders.
        values << freshId() << QString::fromLatin1(uf) << (limit > 0 ? 1 : 0)
               << (limit > 0 ? limit : 10000.00);
    }
    // All 27 states go into one statement with 4 x 27 = 108 bound values. Tuples and values grow
    // together in the loop, so the number of placeholders matches.
    b.execute(QStringLiteral("INSERT INTO app_config_default_uf (id_app_config_default_uf, "
                             "sigla_estado, definir_limite_cpf, valor_limite_cpf) VALUES ") +
                  tuples.join(QStringLiteral(", ")) + QLatin1Char(';'),
              values);
    // The query below reads app_config_default_uf directly from the database. Without this commit
    // its creation and its rows would still be waiting in the batch, and the query would fail on a
    // missing table.
    c.commitBatch();
    // companyState is inserted into the SQL without quotes, so it has to be a complete SQL
    // expression. A company in BA matches, because its row has definir_limite_cpf 1; one in SP
    // does not and keeps solicitar_cpf at 0. Rows that already have solicitar_cpf at 1 need no
    // change and are not selected.
    const QList<SqlRow> rows = c.database().rawQuery(
        QStringLiteral("SELECT id_app_config FROM app_config WHERE solicitar_cpf = 0 AND EXISTS "
                       "(SELECT 1 FROM app_config_default_uf WHERE sigla_estado = %1 AND "
                       "definir_limite_cpf = 1);")
            .arg(companyState()));
    for (const SqlRow& row : rows)
        c.batch().execute(QStringLiteral("UPDATE app_config SET solicitar_cpf = 1 WHERE id_app_config = ?;"),
                          {row.value(QStringLiteral("id_app_config"))});
}

void step97(MigrationContext& c) {
    addColumns(c.batch(), "app_config",
               {"hide_sincronizacao_desabilitada INTEGER NOT NULL DEFAULT 0",
                "hide_valores_dashboard INTEGER NOT NULL DEFAULT 0"});
}

void step98(MigrationContext& c) {
    addColumn(c.batch(), "venda_forma_pagamento_transacao", "serial_dispositivo TEXT");
}

// Moves the single authorised document number from config_nfe into a table of its own, which can
// hold several.
void step99(MigrationContext& c) {
    Batch& b = c.batch();
    create(b, {"autorizacao_obter_xml", Key::Text, {"cpf_cnpj TEXT NOT NULL"}});
    // Reads the old column before the queued DROP COLUMN at the end of the step takes effect.
    const QList<SqlRow> rows = c.database().rawQuery(
        QStringLiteral("SELECT cnpj_cpf_autorizado_obter_xml FROM config_nfe LIMIT 1;"));
    if (!rows.isEmpty()) {
        const QVariant value = rows.first().value(QStringLiteral("cnpj_cpf_autorizado_obter_xml"));
        // NULL, empty and blank values produce no row. Trimming serves only this test; the value
        // is stored as it was.
        if (!value.isNull() && !value.toString().trimmed().isEmpty())
            b.execute(QStringLiteral("INSERT INTO autorizacao_obter_xml (id_autorizacao_obter_xml, "
                                     "data_hora_criado, cpf_cnpj) VALUES (?, ?, ?);"),
                      {freshId(), isoNow(), value.toString()});
    }
    b.execute(QStringLiteral("ALTER TABLE config_nfe DROP COLUMN cnpj_cpf_autorizado_obter_xml;"));
}

void step100(MigrationContext& c) {
    addColumn(c.batch(), "permissoes_operadores",
              "validar_cadastro_item_complemento INTEGER NOT NULL DEFAULT 0");
}

}  // namespace

// Versions 53, 57, 62, 66, 67 and 79 have no entry because they have no step here. A new step
// takes effect only once it is listed, and it belongs at its place in ascending order: step74, for
// example, drops the index that step73 creates.
std::vector<MigrationStep> steps051to100() {
    return {{51, step51}, {52, step52}, {54, step54}, {55, step55}, {56, step56}, {58, step58},
            {59, step59}, {60, step60}, {61, step61}, {63, step63}, {64, step64}, {65, step65},
            {68, step68}, {69, step69}, {70, step70}, {71, step71}, {72, step72}, {73, step73},
            {74, step74}, {75, step75}, {76, step76}, {77, step77}, {78, step78}, {80, step80},
            {81, step81}, {82, step82}, {83, step83}, {84, step84}, {85, step85}, {86, step86},
            {87, step87}, {88, step88}, {89, step89}, {90, step90}, {91, step91}, {92, step92},
            {93, step93}, {94, step94}, {95, step95}, {96, step96}, {97, step97}, {98, step98},
            {99, step99}, {100, step100}};
}

}  // namespace MigrationLadder
