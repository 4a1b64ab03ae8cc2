/*
 * Keeps the print points in SQLite: the table, the triggers that guard it, the mapping between
 * rows and DTOs, and a few direct statements. A null data_hora_deletado marks a live row, and the
 * triggers as well as the raw query rely on that. The name and deletion rules live in the
 * triggers, so they also hold for updates that bypass the DTO mapping. Binding products writes to
 * the produto table, not to this one.
 */
#include "app/modules/administrativo/ponto_impressao_config/repositories/ponto_impressao_config_repository_local.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"

// A new column has to be added here, in fromMap and in toMap alike. The printing and display
// switches default to 0, so a row inserted without them starts with both off.
void PontoImpressaoConfigRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE config_ponto_impressao (
        id_config_ponto_impressao TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        descricao TEXT NOT NULL,
        servidor TEXT NOT NULL,
        porta TEXT NOT NULL,
        tamanho_bobina_impressora INTEGER NOT NULL,
        aumentar_fonte_impressao INTEGER NOT NULL,
        numero_colunas INTEGER NOT NULL,
        impressao_habilitada INTEGER NOT NULL DEFAULT 0,
        monitor_kds_habilitado INTEGER NOT NULL DEFAULT 0,
        monitor_kds_id_vinculacao TEXT
    );)sql"));
}

void PontoImpressaoConfigRepositoryLocal::createTrigger(Batch& batch) const {
    // Live names must be unique after trimming: "Cozinha" and " Cozinha " collide, while "cozinha"
    // passes, since the comparison is case sensitive. Deleted rows neither block a name nor get
    // checked. The trigger runs before the insert, when the new row is not yet in the table, so it
    // needs no exclusion by id.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER config_ponto_impressao_insert_validate BEFORE INSERT ON config_ponto_impressao
    WHEN new.data_hora_deletado IS NULL
    BEGIN
        SELECT RAISE(ABORT, 'Já existe um ponto de impressão cadastrado com esta descrição.') WHERE EXISTS (
            SELECT 1 FROM config_ponto_impressao WHERE data_hora_deletado IS NULL AND TRIM(descricao) = TRIM(new.descricao));
    END;)sql"));
    // Runs after the update, when the table already holds the new values, so the row must be left
    // out by its id or it would collide with itself. ABORT still undoes the whole statement.
    // Bringing a deleted row back to life is checked here too, because only the new deletion date
    // matters.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER config_ponto_impressao_update_validate AFTER UPDATE ON config_ponto_impressao
    WHEN new.data_hora_deletado IS NULL
    BEGIN
        SELECT RAISE(ABORT, 'Já existe um ponto de impressão cadastrado com esta descrição.') WHERE EXISTS (
            SELECT 1 FROM config_ponto_impressao WHERE data_hora_deletado IS NULL AND TRIM(descricao) = TRIM(new.descricao)
                AND id_config_ponto_impressao <> new.id_config_ponto_impressao);
    END;)sql"));
    // Deletion is an update that fills data_hora_deletado, hence a trigger on that column and not
    // on DELETE. A point that a live product still uses cannot be deleted, unless
    // base_centralizada has an active row, in which case the check is skipped. The products must
    // therefore be moved or unbound before the point is deleted.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER config_ponto_impressao_delete_validate AFTER UPDATE OF data_hora_deletado ON config_ponto_impressao
    WHEN new.data_hora_deletado IS NOT NULL
    BEGIN
        SELECT RAISE(ABORT, 'Há produto(s) utilizando este ponto de impressão.')
        WHERE EXISTS (SELECT 1 FROM produto WHERE data_hora_deletado IS NULL
                          AND id_config_ponto_impressao = new.id_config_ponto_impressao)
          AND NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1);
    END;)sql"));
}

PontoImpressaoConfigDto PontoImpressaoConfigRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    PontoImpressaoConfigDto dto;
    dto.base = baseFromMap(row);
    dto.descricao = text(row, QStringLiteral("descricao"));
    dto.servidor = text(row, QStringLiteral("servidor"));
    dto.porta = text(row, QStringLiteral("porta"));
    // A reel value that is missing or unknown to the enum reads as 80 mm, so an odd row still
    // loads.
    dto.tamanhoBobinaImpressora =
        EnumTamanhoBobinaImpressoraHelper::getByValue(integer(row, QStringLiteral("tamanho_bobina_impressora")))
            .value_or(EnumTamanhoBobinaImpressora::bobina80MM);
    dto.aumentarFonteImpressao = flag(row, QStringLiteral("aumentar_fonte_impressao"));
    dto.numeroColunas = int(integer(row, QStringLiteral("numero_colunas")).value_or(0));
    dto.impressaoHabilitada = flag(row, QStringLiteral("impressao_habilitada"));
    dto.monitorKdsHabilitado = flag(row, QStringLiteral("monitor_kds_habilitado"));
    dto.monitorKdsIdVinculacao = text(row, QStringLiteral("monitor_kds_id_vinculacao"));
    return dto;
}

// Mirror of fromMap: the column names and the flag and enum encodings must match on both sides, or
// a saved point reads back changed.
ColumnMap PontoImpressaoConfigRepositoryLocal::toMap(const PontoImpressaoConfigDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("descricao"), fromText(record.descricao));
    map.insert(QStringLiteral("servidor"), fromText(record.servidor));
    map.insert(QStringLiteral("porta"), fromText(record.porta));
    map.insert(QStringLiteral("tamanho_bobina_impressora"),
               EnumTamanhoBobinaImpressoraHelper::value(record.tamanhoBobinaImpressora));
    map.insert(QStringLiteral("aumentar_fonte_impressao"), fromFlag(record.aumentarFonteImpressao));
    map.insert(QStringLiteral("numero_colunas"), record.numeroColunas);
    map.insert(QStringLiteral("impressao_habilitada"), fromFlag(record.impressaoHabilitada));
    map.insert(QStringLiteral("monitor_kds_habilitado"), fromFlag(record.monitorKdsHabilitado));
    map.insert(QStringLiteral("monitor_kds_id_vinculacao"), fromText(record.monitorKdsIdVinculacao));
    return map;
}

QList<PontoImpressaoConfigDto> PontoImpressaoConfigRepositoryLocal::getAllPontosImpressaoComImpressaoHabilitada() const {
    ReadOptions<PontoImpressaoConfigDto> options;
    options.where = QStringLiteral("impressao_habilitada = ?");
    // Flags are stored as integers, with 1 for on.
    options.whereArgs = {1};
    return getAll(options);
}

bool PontoImpressaoConfigRepositoryLocal::temPontoImpressaoConfigurado() const {
    // The raw query filters deleted rows by itself. EXISTS stops at the first match and yields one
    // row holding 0 or 1, so the count of points does not matter.
    const QList<SqlRow> rows = database()->rawQuery(
        QStringLiteral("SELECT EXISTS(SELECT 1 FROM config_ponto_impressao WHERE data_hora_deletado IS NULL "
                       "AND impressao_habilitada = 1) AS existe"));
    return !rows.isEmpty() && rows.first().value(QStringLiteral("existe")).toInt() == 1;
}

// Touches just the link id and the change time; the display switch keeps its value. The update
// still fires the name check of the update trigger.
void PontoImpressaoConfigRepositoryLocal::desvincularMonitorKds(const QString& idPonto) const {
    database()->execute(QStringLiteral("UPDATE config_ponto_impressao SET monitor_kds_id_vinculacao = NULL, "
                                       "data_hora_ultima_alteracao = ? WHERE id_config_ponto_impressao = ?"),
                        {BaseDtoTime::toIso(BaseDtoTime::now()), idPonto});
}

void PontoImpressaoConfigRepositoryLocal::vincularProdutos(const QList<std::pair<QString, QString>>& produtoPonto,
                                                           DatabaseExecutor& txn) const {
    // One statement per destination point, its products' ids as one JSON array: a move of
    // thousands of products costs about what a single UPDATE of them all does.
    QMap<QString, QJsonArray> porPonto;
    // Products without a point gather under the empty key. For (p1, A), (p2, A), (p3, none) the
    // map holds two entries: "" with [p3] and A with [p1, p2].
    for (const auto& [produto, ponto] : produtoPonto) porPonto[ponto].append(produto);
    // Taken once, so every product of the same move carries the same change time.
    const QString agora = BaseDtoTime::toIso(BaseDtoTime::now());
    // The statements run in the order of the point ids, not of the list, so a product listed under
    // two points ends up with the greater id. An empty key is bound as NULL, which unbinds the
    // product. The ids travel as one JSON parameter, so their number never meets SQLite's limit on
    // bound variables. An empty list runs nothing.
    for (auto it = porPonto.cbegin(); it != porPonto.cend(); ++it)
        txn.execute(QStringLiteral("UPDATE produto SET id_config_ponto_impressao = ?, data_hora_ultima_alteracao = ? "
                                   "WHERE id_produto IN (SELECT value FROM json_each(?))"),
                    {it.key().isEmpty() ? QVariant() : QVariant(it.key()), agora,
                     QString::fromUtf8(QJsonDocument(it.value()).toJson(QJsonDocument::Compact))});
}
