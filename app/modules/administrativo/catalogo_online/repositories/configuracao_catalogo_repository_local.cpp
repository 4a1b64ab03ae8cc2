/*
 * Stores the settings of the online catalogue in one table and their opening hours in a child
 * table. A full read runs one statement over the settings, fetches the images while on each row,
 * then queries the hours of each configuration and attaches them sorted. Cursor rows and map rows
 * go through the same template, and toMap is its counterpart for writing, so a new column has to
 * be added to the table, the select, the template and toMap together. A separate query gathers the
 * payment methods offered by the catalogue, Pix and digital account settings.
 */
#include "app/modules/administrativo/catalogo_online/repositories/configuracao_catalogo_repository_local.h"

#include <algorithm>

#include "app/modules/administrativo/catalogo_online/repositories/lista_codigos_coluna.h"
#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/sql_row_cursor.h"
#include "app/shared/sqflite/sql_row_map_reader.h"
#include "app/shared/sqflite/sqlite_database.h"
#include "pkg_utils/extensions/string_extension.h"

// Makes a child repository of its own and leaves the rest to the other constructor.
ConfiguracaoCatalogoRepositoryLocal::ConfiguracaoCatalogoRepositoryLocal()
    : ConfiguracaoCatalogoRepositoryLocal(std::make_shared<ConfiguracaoCatalogoHorarioAtendimentoRepositoryLocal>()) {}

// The base class and `horarios_` share one child repository: the base gets it in its list of
// children, while getFull queries it directly. Bases are initialised before members, so the list
// has taken its copy of the pointer by the time the move empties the parameter.
ConfiguracaoCatalogoRepositoryLocal::ConfiguracaoCatalogoRepositoryLocal(
    std::shared_ptr<ConfiguracaoCatalogoHorarioAtendimentoRepositoryLocal> horarios)
    : ParentTableRepositoryLocal({horarios}), horarios_(std::move(horarios)) {}

// The flags default to 0, so a row inserted without them starts with everything switched off. The
// two colours are NOT NULL without a default, so every insert must supply them. A deletion is a
// date in `data_hora_deletado`, and the row is live while that is null.
void ConfiguracaoCatalogoRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(
        "CREATE TABLE config_catalogo (\n"
        "  id_config_catalogo TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  catalogo_habilitado INTEGER NOT NULL DEFAULT 0,\n"
        "  menu_digital_habilitado INTEGER NOT NULL DEFAULT 0,\n"
        "  dark_mode_habilitado INTEGER NOT NULL DEFAULT 0,\n"
        "  cor_primaria_light_mode TEXT NOT NULL,\n"
        "  cor_primaria_dark_mode TEXT NOT NULL,\n"
        "  areas_atendidas TEXT,\n"
        "  logo BLOB,\n"
        "  capa BLOB,\n"
        "  subdominio TEXT,\n"
        "  mostrar_taxas_delivery INTEGER NOT NULL DEFAULT 0,\n"
        "  bloquear_pedidos_fora_do_horario INTEGER NOT NULL DEFAULT 0,\n"
        "  login_habilitado INTEGER NOT NULL DEFAULT 0,\n"
        "  ultimo_id_pedido_importado INTEGER NOT NULL DEFAULT 0,\n"
        "  ultimo_id_pedido_migracao TEXT,\n"
        "  id_dispositivo_polling TEXT NOT NULL DEFAULT '00000000-0000-0000-0000-000000000000',\n"
        "  aviso_sonoro INTEGER NOT NULL DEFAULT 0,\n"
        "  aviso_sonoro_continuo INTEGER NOT NULL DEFAULT 0,\n"
        "  notificacao_habilitada INTEGER NOT NULL DEFAULT 0,\n"
        "  pedidos_menu_digital_habilitado INTEGER NOT NULL DEFAULT 0,\n"
        "  opcoes_entrega INTEGER NOT NULL DEFAULT \"[2, 1, 4]\",\n"
        "  formas_pagamento_entrega_retirada TEXT NOT NULL DEFAULT \"[0, 1]\",\n"
        "  url_facebook TEXT,\n"
        "  url_instagram TEXT,\n"
        "  controle_estoque_catalogo_online_habilitado INTEGER NOT NULL DEFAULT 0,\n"
        "  ocultar_produtos_sem_estoque_catalogo_online INTEGER NOT NULL DEFAULT 0,\n"
        "  aviso_escassez_catalogo_online_habilitado INTEGER NOT NULL DEFAULT 0,\n"
        "  qtd_estoque_aviso_escassez_catalogo_online DOUBLE NOT NULL DEFAULT 0,\n"
        "  controle_estoque_menu_digital_habilitado INTEGER NOT NULL DEFAULT 0,\n"
        "  ocultar_produtos_sem_estoque_menu_digital INTEGER NOT NULL DEFAULT 0\n"
        ");"));
}

namespace configuracao_catalogo_repository {
namespace {

// Every column but the images, with the row's rowid and the images' sizes (SQLite answers a
// blob's length from the row's header, without reading it): the images are read straight into
// their arrays afterwards, where a statement's value of a megabyte image is copied twice. The
// opening hours come in a statement of their own: joined to this row, every period would make
// SQLite walk the images' overflow pages again to reach the columns stored after them.
const QString kSelect = QStringLiteral(
    "SELECT rowid AS rowid_config_catalogo, length(logo) AS tamanho_logo, length(capa) AS tamanho_capa,\n"
    "  id_config_catalogo, data_hora_criado, data_hora_deletado, data_hora_ultima_alteracao, catalogo_habilitado,\n"
    "  menu_digital_habilitado, dark_mode_habilitado, cor_primaria_light_mode, cor_primaria_dark_mode, areas_atendidas,\n"
    "  subdominio, mostrar_taxas_delivery, bloquear_pedidos_fora_do_horario, login_habilitado,\n"
    "  ultimo_id_pedido_importado, ultimo_id_pedido_migracao, id_dispositivo_polling, aviso_sonoro,\n"
    "  aviso_sonoro_continuo, notificacao_habilitada, pedidos_menu_digital_habilitado, opcoes_entrega,\n"
    "  formas_pagamento_entrega_retirada, url_facebook, url_instagram, controle_estoque_catalogo_online_habilitado,\n"
    "  ocultar_produtos_sem_estoque_catalogo_online, aviso_escassez_catalogo_online_habilitado,\n"
    "  qtd_estoque_aviso_escassez_catalogo_online, controle_estoque_menu_digital_habilitado,\n"
    "  ocultar_produtos_sem_estoque_menu_digital\n"
    "FROM config_catalogo");

// One configuration row, over a statement's cursor or a rawQuery row; the images only when the
// row carries them.
template <typename Row>
ConfiguracaoCatalogoDto ler(const Row& row) {
    // Columns are found by name, so this function does not depend on the order of the select;
    // getFull, in contrast, reads the first three by position.
    const auto c = [&row](const QString& nome) { return row.column(nome); };
    const auto flag = [&row, &c](const QString& nome) { return row.flag(c(nome)); };
    const auto texto = [&row, &c](const QString& nome) { return row.text(c(nome)); };
    ConfiguracaoCatalogoDto dto;
    const auto momento = [&row, &c](const QString& nome) { return row.dateTime(c(nome)); };
    // The fields are taken by position: id, creation, deletion, last change. Swapping two of the
    // dates would still compile, and could make a live row look deleted.
    dto.base = BaseDtoFields{texto(QStringLiteral("id_config_catalogo")), momento(QStringLiteral("data_hora_criado")),
                             momento(QStringLiteral("data_hora_deletado")),
                             momento(QStringLiteral("data_hora_ultima_alteracao"))};
    dto.habilitado = flag(QStringLiteral("catalogo_habilitado"));
    dto.menuDigitalHabilitado = flag(QStringLiteral("menu_digital_habilitado"));
    // A negative index means the row has no such column. kSelect leaves both images out, so on
    // getFull's path they are skipped here and filled in afterwards; a row that was selected with
    // them gives them directly.
    if (c(QStringLiteral("logo")) >= 0) dto.logo = row.bytes(c(QStringLiteral("logo")));
    if (c(QStringLiteral("capa")) >= 0) dto.capa = row.bytes(c(QStringLiteral("capa")));
    dto.darkModeHabilitado = flag(QStringLiteral("dark_mode_habilitado"));
    // hexToString here and toStringHex in toMap work as a pair; changing only one of them would
    // break the round trip of the colours already stored.
    dto.corPrimariaLightMode = StringExtension::hexToString(texto(QStringLiteral("cor_primaria_light_mode")));
    dto.corPrimariaDarkMode = StringExtension::hexToString(texto(QStringLiteral("cor_primaria_dark_mode")));
    dto.areasAtendidas = texto(QStringLiteral("areas_atendidas"));
    dto.subdominio = texto(QStringLiteral("subdominio"));
    dto.mostrarTaxasDelivery = flag(QStringLiteral("mostrar_taxas_delivery"));
    dto.bloquearPedidosForaDoHorario = flag(QStringLiteral("bloquear_pedidos_fora_do_horario"));
    dto.loginHabilitado = flag(QStringLiteral("login_habilitado"));
    dto.ultimoIdPedidoMigracao = texto(QStringLiteral("ultimo_id_pedido_migracao"));
    // A null reads as 0, the same value as the column's default.
    dto.ultimoIdPedidoImportado = row.integer(c(QStringLiteral("ultimo_id_pedido_importado"))).value_or(0);
    dto.idDispositivoPolling = texto(QStringLiteral("id_dispositivo_polling"));
    dto.avisoSonoro = flag(QStringLiteral("aviso_sonoro"));
    dto.avisoSonoroContinuo = flag(QStringLiteral("aviso_sonoro_continuo"));
    dto.notificacaoHabilitada = flag(QStringLiteral("notificacao_habilitada"));
    dto.pedidosMenuDigitalHabilitado = flag(QStringLiteral("pedidos_menu_digital_habilitado"));
    // This list and the next are kept as text holding codes, such as [0, 1], and each code is
    // looked up in its own enum. toMap writes them back with the function that gives the code of a
    // value.
    dto.opcoesEntrega =
        ListaCodigosColuna::ler<EnumOpcaoEntrega>(texto(QStringLiteral("opcoes_entrega")), EnumOpcaoEntregaHelper::getByValue);
    dto.formasPagamentoEntregaRetirada = ListaCodigosColuna::ler<EnumCatalogoFormaPagamento>(
        texto(QStringLiteral("formas_pagamento_entrega_retirada")), EnumCatalogoFormaPagamentoExtension::getByCodigo);
    dto.urlFacebook = texto(QStringLiteral("url_facebook"));
    dto.urlInstagram = texto(QStringLiteral("url_instagram"));
    dto.controleEstoqueCatalogoOnlineHabilitado = flag(QStringLiteral("controle_estoque_catalogo_online_habilitado"));
    dto.ocultarProdutosSemEstoqueCatalogoOnline = flag(QStringLiteral("ocultar_produtos_sem_estoque_catalogo_online"));
    dto.avisoEscassezCatalogoOnlineHabilitado = flag(QStringLiteral("aviso_escassez_catalogo_online_habilitado"));
    dto.qtdEstoqueAvisoEscassezCatalogoOnline =
        row.real(c(QStringLiteral("qtd_estoque_aviso_escassez_catalogo_online"))).value_or(0);
    dto.controleEstoqueMenuDigitalHabilitado = flag(QStringLiteral("controle_estoque_menu_digital_habilitado"));
    dto.ocultarProdutosSemEstoqueMenuDigital = flag(QStringLiteral("ocultar_produtos_sem_estoque_menu_digital"));
    return dto;
}

}  // namespace
}  // namespace configuracao_catalogo_repository

namespace ccr = configuracao_catalogo_repository;

// Builds the statement clause by clause, so the arguments must be appended in the order of their
// placeholders: the caller's own, the id, the limit, the offset. With one caller argument, an id,
// a limit of 10 and an offset of 20, the list is [argument, id, 10, 20].
QList<ConfiguracaoCatalogoDto> ConfiguracaoCatalogoRepositoryLocal::getFull(
    const ReadOptions<ConfiguracaoCatalogoDto>& options) const {
    // The last argument asks for the id condition exactly when an id is given, in step with the id
    // bound below. Its placeholder has to come after those of `options.where`, as the id is
    // appended after the caller's arguments.
    const QString condicao = readCondition(options.where, options.deleted, !options.id.isNull());
    QVariantList argumentos = options.whereArgs;
    if (!options.id.isNull()) argumentos << options.id;
    QString sql = ccr::kSelect;
    if (!condicao.isEmpty()) sql += QStringLiteral(" WHERE ") + condicao;
    if (!options.orderBy.isEmpty()) sql += QStringLiteral(" ORDER BY ") + options.orderBy;
    // SQLite takes an OFFSET only after a LIMIT, and reads a negative limit as none. An offset of
    // 5 without a limit therefore becomes LIMIT -1 OFFSET 5.
    if (options.limit || options.offset) {
        sql += QStringLiteral(" LIMIT ?");
        argumentos << options.limit.value_or(-1);
    }
    if (options.offset) {
        sql += QStringLiteral(" OFFSET ?");
        argumentos << *options.offset;
    }
    // The statement and the image reads share this executor, so within a caller's transaction both
    // belong to it.
    DatabaseExecutor& db = options.txn ? *options.txn : *database();
    QList<ConfiguracaoCatalogoDto> configuracoes;
    // The images are read while the statement still stands on the row, in the same read.
    db.forEachRow(sql, argumentos, [&](const SqlRowCursor& row) {
        ConfiguracaoCatalogoDto configuracao = fromCursor(row);
        // Positions 0, 1 and 2 are the rowid and the two image sizes at the head of kSelect; a
        // column placed before them would make these three reads take the wrong values.
        const qint64 rowid = row.integer(0).value_or(0);
        // The length of a null image is null and that of an empty one is 0; in both cases no blob
        // is opened and the field keeps its default. The blob is addressed by rowid and not by the
        // text primary key, which is why the select carries it.
        if (row.integer(1).value_or(0) > 0) configuracao.logo = db.readBlob(getTableName(), QStringLiteral("logo"), rowid);
        if (row.integer(2).value_or(0) > 0) configuracao.capa = db.readBlob(getTableName(), QStringLiteral("capa"), rowid);
        configuracoes.append(std::move(configuracao));
    });
    QList<ConfiguracaoCatalogoDto> result;
    // The hours are queried once the first statement has ended, with one query per configuration,
    // so no other query runs inside the row callback.
    for (ConfiguracaoCatalogoDto& configuracao : configuracoes) {
        ReadOptions<CatalogoHorarioAtendimentoDto> byParent;
        byParent.where = QStringLiteral("id_config_catalogo = ?");
        byParent.whereArgs = {configuracao.base->id};
        // The caller's choice about deleted rows, and its transaction, apply to the periods as
        // well as to the configuration.
        byParent.deleted = options.deleted;
        byParent.txn = options.txn;
        QList<CatalogoHorarioAtendimentoDto> horarios = horarios_->queryRecords(byParent);
        // A period without an opening time goes last.
        std::stable_sort(horarios.begin(), horarios.end(),
                         [](const CatalogoHorarioAtendimentoDto& a, const CatalogoHorarioAtendimentoDto& b) {
                             // When only one side has an opening time, that side goes first; when
                             // neither has one, neither goes first, which keeps the ordering
                             // strict as the sort requires. Periods at 18:00, none and 08:30 come
                             // out as 08:30, 18:00, none, and the stable sort leaves equal ones in
                             // the order the query gave.
                             if (!a.inicio || !b.inicio) return a.inicio.has_value() && !b.inicio.has_value();
                             return std::pair(a.inicio->hour, a.inicio->minute) <
                                    std::pair(b.inicio->hour, b.inicio->minute);
                         });
        configuracao.horarios = std::move(horarios);
        // The test sees the finished record, with images and hours in place. It runs after LIMIT
        // and OFFSET have been applied, so fewer records than the limit may come back.
        if (!options.test || options.test(configuracao)) result.append(std::move(configuracao));
    }
    return result;
}

// Reads with the default options and keeps the first configuration found, images and hours
// included. No order is asked for, so this relies on there being a single one to find; without
// any, the result is empty.
std::optional<ConfiguracaoCatalogoDto> ConfiguracaoCatalogoRepositoryLocal::get() const {
    QList<ConfiguracaoCatalogoDto> found = getFull();
    if (found.isEmpty()) return std::nullopt;
    return std::move(found.first());
}

// A map that carries the `logo` and `capa` columns fills the images at once. The hours are not
// part of the row, so they are not read here.
ConfiguracaoCatalogoDto ConfiguracaoCatalogoRepositoryLocal::fromMap(const SqlRow& row) const {
    return ccr::ler(SqlRowMapReader(row));
}

// Over kSelect the record comes out without images or hours; getFull adds both.
ConfiguracaoCatalogoDto ConfiguracaoCatalogoRepositoryLocal::fromCursor(const SqlRowCursor& row) const { return ccr::ler(row); }

// Every column of the table is written from the record, so the table's defaults matter only to
// inserts that do not use this map. The hours have no entry because they are rows of the child
// repository.
ColumnMap ConfiguracaoCatalogoRepositoryLocal::toMap(const ConfiguracaoCatalogoDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("catalogo_habilitado"), fromFlag(record.habilitado));
    map.insert(QStringLiteral("menu_digital_habilitado"), fromFlag(record.menuDigitalHabilitado));
    // Both images go into the map whatever the record holds. A record read without them, as
    // fromCursor gives it over kSelect, has no images to write back, so it should not be used to
    // update the row.
    map.insert(QStringLiteral("logo"), fromBytes(record.logo));
    map.insert(QStringLiteral("capa"), fromBytes(record.capa));
    map.insert(QStringLiteral("dark_mode_habilitado"), fromFlag(record.darkModeHabilitado));
    map.insert(QStringLiteral("cor_primaria_light_mode"), StringExtension::toStringHex(record.corPrimariaLightMode));
    map.insert(QStringLiteral("cor_primaria_dark_mode"), StringExtension::toStringHex(record.corPrimariaDarkMode));
    map.insert(QStringLiteral("areas_atendidas"), fromText(record.areasAtendidas));
    map.insert(QStringLiteral("subdominio"), fromText(record.subdominio));
    map.insert(QStringLiteral("mostrar_taxas_delivery"), fromFlag(record.mostrarTaxasDelivery));
    map.insert(QStringLiteral("bloquear_pedidos_fora_do_horario"), fromFlag(record.bloquearPedidosForaDoHorario));
    map.insert(QStringLiteral("login_habilitado"), fromFlag(record.loginHabilitado));
    map.insert(QStringLiteral("ultimo_id_pedido_migracao"), fromText(record.ultimoIdPedidoMigracao));
    map.insert(QStringLiteral("ultimo_id_pedido_importado"), record.ultimoIdPedidoImportado);
    // The column takes no null: none named is the all-zero id.
    map.insert(QStringLiteral("id_dispositivo_polling"), record.idDispositivoPolling.isEmpty()
                                                             ? ConfiguracaoCatalogoDto().idDispositivoPolling
                                                             : record.idDispositivoPolling);
    map.insert(QStringLiteral("aviso_sonoro"), fromFlag(record.avisoSonoro));
    map.insert(QStringLiteral("aviso_sonoro_continuo"), fromFlag(record.avisoSonoroContinuo));
    map.insert(QStringLiteral("notificacao_habilitada"), fromFlag(record.notificacaoHabilitada));
    map.insert(QStringLiteral("pedidos_menu_digital_habilitado"), fromFlag(record.pedidosMenuDigitalHabilitado));
    // The codes in these lists are stored data: giving an enum value another code would change the
    // meaning of the rows already written.
    map.insert(QStringLiteral("opcoes_entrega"),
               ListaCodigosColuna::texto(record.opcoesEntrega, EnumOpcaoEntregaHelper::value));
    map.insert(QStringLiteral("formas_pagamento_entrega_retirada"),
               ListaCodigosColuna::texto(record.formasPagamentoEntregaRetirada, EnumCatalogoFormaPagamentoExtension::codigo));
    map.insert(QStringLiteral("url_facebook"), fromText(record.urlFacebook));
    map.insert(QStringLiteral("url_instagram"), fromText(record.urlInstagram));
    map.insert(QStringLiteral("controle_estoque_catalogo_online_habilitado"),
               fromFlag(record.controleEstoqueCatalogoOnlineHabilitado));
    map.insert(QStringLiteral("ocultar_produtos_sem_estoque_catalogo_online"),
               fromFlag(record.ocultarProdutosSemEstoqueCatalogoOnline));
    map.insert(QStringLiteral("aviso_escassez_catalogo_online_habilitado"),
               fromFlag(record.avisoEscassezCatalogoOnlineHabilitado));
    map.insert(QStringLiteral("qtd_estoque_aviso_escassez_catalogo_online"), record.qtdEstoqueAvisoEscassezCatalogoOnline);
    map.insert(QStringLiteral("controle_estoque_menu_digital_habilitado"),
               fromFlag(record.controleEstoqueMenuDigitalHabilitado));
    map.insert(QStringLiteral("ocultar_produtos_sem_estoque_menu_digital"),
               fromFlag(record.ocultarProdutosSemEstoqueMenuDigital));
    return map;
}

// With both the catalogue and the digital menu off, the record passes whatever it lacks, so
// unfinished settings can be kept. Once either is on, the four fields below are required, and the
// first one missing, in this order, decides the message. The unnamed flag is ignored, so a
// tolerant call is checked just the same.
void ConfiguracaoCatalogoRepositoryLocal::validate(const ConfiguracaoCatalogoDto& record, bool) const {
    if (!record.habilitado && !record.menuDigitalHabilitado) return;
    if (record.subdominio.isEmpty()) throw AppException(QStringLiteral("Informe um subdomínio."));
    if (record.corPrimariaLightMode.isEmpty()) throw AppException(QStringLiteral("Informe a cor primária."));
    if (record.corPrimariaDarkMode.isEmpty()) throw AppException(QStringLiteral("Informe a cor secundária."));
    if (record.opcoesEntrega.isEmpty()) throw AppException(QStringLiteral("Informe pelo menos uma opção de entrega."));
}

// Reads three settings tables in one statement. The one-row SELECT 1 on the left and the LIMIT 1
// in each join keep the result at one row even when a table is empty: its columns are then null,
// and each CASE falls to its ELSE. A list is '[]' unless its own settings are enabled, so with the
// catalogue off and Pix on, the flag is 0, the catalogue's list is [] and the Pix list is [2].
ConfiguracaoCatalogoFormasPagamentoDto ConfiguracaoCatalogoRepositoryLocal::getConfigCatalogoFormasPagamento(
    DatabaseExecutor* txn) const {
    // Each settings table read as its own `get` reads it: the first live row.
    static const QString sql = QStringLiteral(
        "SELECT COALESCE(c.catalogo_habilitado, 0) AS catalogo_online_habilitado,\n"
        "  CASE WHEN c.catalogo_habilitado = 1 THEN COALESCE(c.formas_pagamento_entrega_retirada, '[]') ELSE '[]' END\n"
        "    AS config_catalogo_formas_pagamento,\n"
        "  CASE WHEN p.catalogo_habilitado = 1 THEN '[2]' ELSE '[]' END AS config_pix_formas_pagamento,\n"
        "  CASE WHEN d.habilitado = 1 THEN COALESCE(d.catalogo_formas_pagamento, '[]') ELSE '[]' END\n"
        "    AS config_conta_digital_formas_pagamento\n"
        "FROM (SELECT 1)\n"
        "LEFT JOIN (SELECT catalogo_habilitado, formas_pagamento_entrega_retirada FROM config_catalogo\n"
        "           WHERE data_hora_deletado IS NULL LIMIT 1) c\n"
        "LEFT JOIN (SELECT catalogo_habilitado FROM config_pix WHERE data_hora_deletado IS NULL LIMIT 1) p\n"
        "LEFT JOIN (SELECT habilitado, catalogo_formas_pagamento FROM config_conta_digital\n"
        "           WHERE data_hora_deletado IS NULL LIMIT 1) d");
    // With a transaction given, the read goes through it, so it sees what that transaction has
    // already written.
    const QList<SqlRow> rows = txn ? txn->rawQuery(sql) : database()->rawQuery(sql);
    ConfiguracaoCatalogoFormasPagamentoDto dto;
    if (rows.isEmpty()) return dto;
    const SqlRow& row = rows.first();
    // The three lists share one format, and the '[]' of a source that is switched off becomes an
    // empty list.
    const auto formas = [&row](const char* coluna) {
        return ListaCodigosColuna::ler<EnumCatalogoFormaPagamento>(ColumnValues::text(row, QLatin1String(coluna)),
                                                                   EnumCatalogoFormaPagamentoExtension::getByCodigo);
    };
    dto.catalogoOnlineHabilitado = ColumnValues::flag(row, QStringLiteral("catalogo_online_habilitado"));
    dto.formasPagamentoCatalogo = formas("config_catalogo_formas_pagamento");
    // Pix has no list of its own in its table: the query supplies the literal [2], the code of pix
    // in the enum, and that literal must follow the enum if the code ever changes.
    dto.formasPagamentoPix = formas("config_pix_formas_pagamento");
    dto.formasPagamentoContaDigital = formas("config_conta_digital_formas_pagamento");
    return dto;
}
