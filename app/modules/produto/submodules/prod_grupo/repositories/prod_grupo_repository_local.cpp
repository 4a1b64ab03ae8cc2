/*
 * Stores product groups in SQLite and reads each one back as an object that holds its subgroups.
 * The read joins both tables and folds a group's subgroups into one JSON array, which fromMap
 * unpacks again, so the names written into the JSON must be those the subgroup repository reads.
 * Triggers refuse to delete a group in use and fill the queue table sincronizacao_ifood, which can
 * also be refilled in bulk from the products.
 */
#include "app/modules/produto/submodules/prod_grupo/repositories/prod_grupo_repository_local.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/modules/produto/repositories/id_ifood_columns.h"
#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/sqflite_utils.h"
#include "app/shared/sqflite/sqlite_database.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace prod_grupo_repository_local {

// Null text becomes an invalid QVariant, Qt's usual form of SQL NULL, while empty text stays empty
// text. The NOT NULL on descricao therefore stops a missing name but not an empty one.
QVariant nullable(const QString& text) { return text.isNull() ? QVariant() : QVariant(text); }

// The subgroup columns that travel in each group's row, under their own names.
QString subgruposJson() {
    QStringList pares;
    QStringList colunas{QStringLiteral("id_prod_subgrupo"), QStringLiteral("data_hora_criado"),
                        QStringLiteral("data_hora_deletado"), QStringLiteral("data_hora_ultima_alteracao"),
                        QStringLiteral("descricao")};
    colunas << ProdSubgrupoRepositoryLocal::colunasIFood();
    // One arg() call fills both places: descricao gives 'descricao', prod_subgrupo.descricao. The
    // parent's id is not among the columns, so fromMap has to add it to each subgroup.
    for (const QString& coluna : colunas) pares << QStringLiteral("'%1', prod_subgrupo.%1").arg(coluna);
    return QStringLiteral("json_group_array(json_object(") + pares.join(QStringLiteral(", ")) + QStringLiteral("))");
}

}  // namespace prod_grupo_repository_local

// The base class is initialised before the member, so it takes its copy of the pointer before
// std::move empties the parameter.
ProdGrupoRepositoryLocal::ProdGrupoRepositoryLocal(std::shared_ptr<const ProdSubgrupoRepositoryLocal> subgrupos)
    : ParentTableRepositoryLocal({subgrupos}), subgrupos_(std::move(subgrupos)) {}

void ProdGrupoRepositoryLocal::create(Batch& batch) const {
    // A group needs only its id and its description. The seed row leaves the deletion time null,
    // so it counts as a live group from the start.
    batch.execute(QStringLiteral(
        "CREATE TABLE prod_grupo (\n"
        "  id_prod_grupo TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  descricao TEXT NOT NULL,\n"
        "  id_prod_grupo_ifood TEXT\n"
        ")"));
    // The sub-group seed looks this row up by its description, so it must come first.
    batch.execute(QStringLiteral("INSERT INTO prod_grupo (id_prod_grupo, data_hora_criado, descricao) VALUES (?, ?, ?);"),
                  {Uuid::v1(), BaseDtoTime::toIso(BaseDtoTime::now()), QStringLiteral("Geral")});
}

// The validation triggers stand aside while the centralised base is active: the central
// server owns these rules then.
void ProdGrupoRepositoryLocal::createTrigger(Batch& batch) const {
    SQFliteUtils::adicionarTriggersDescricaoUnica(batch, QStringLiteral("prod_grupo"), QStringLiteral("id_prod_grupo"),
                                                  QStringLiteral("Já existe um grupo cadastrado com esta descrição."));
    // The check runs after the update, and ABORT undoes the statement. Only live products hold a
    // group back: with one live and one deleted product the deletion fails, and once the live one
    // is deleted too it goes through.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER prod_grupo_delete_validate AFTER UPDATE OF data_hora_deletado ON prod_grupo
    WHEN new.data_hora_deletado IS NOT NULL AND NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
    BEGIN
        SELECT RAISE(ABORT, 'Há produto(s) utilizando este grupo.')
        WHERE EXISTS (SELECT 1 FROM produto WHERE data_hora_deletado IS NULL
            AND id_prod_grupo = new.id_prod_grupo);
    END;)sql"));
    // Storing an id also stamps the last change, which fires this trigger. Giving a live group its
    // first id (null to 'x') is therefore excepted, or the group would be queued again at once;
    // going from 'x' to 'y' or back to null does queue it. DISTINCT keeps a group with several
    // matching products to one row.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER prod_grupo_sincronizacao_ifood_update
    AFTER UPDATE OF data_hora_ultima_alteracao, data_hora_deletado ON prod_grupo
    WHEN EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 0)
        AND NOT EXISTS (SELECT 1 FROM sincronizacao_ifood WHERE nome_entidade = 'prod_grupo'
            AND id_entidade = new.id_prod_grupo)
        AND (NOT (new.data_hora_deletado IS NULL AND old.id_prod_grupo_ifood IS NULL
                AND new.id_prod_grupo_ifood IS NOT NULL)
            OR old.id_prod_grupo_ifood IS NOT NULL)
    BEGIN
        INSERT INTO sincronizacao_ifood (id_entidade, nome_entidade)
        SELECT DISTINCT new.id_prod_grupo, 'prod_grupo' FROM produto
        WHERE produto.id_prod_grupo = new.id_prod_grupo AND tipo_produto_composicao = 1
            AND vendido_no_ifood = 1;
    END;)sql"));
}

// Expects the column `subgrupos` that getFull adds to the row. Without it the text is empty,
// parses to an empty array and gives a group with no subgroups.
ProdGrupoDto ProdGrupoRepositoryLocal::fromMap(const SqlRow& row) const {
    ProdGrupoDto grupo;
    grupo.base = baseFromMap(row);
    grupo.descricao = row.value(QStringLiteral("descricao")).toString();
    const QVariant idIFood = row.value(QStringLiteral("id_prod_grupo_ifood"));
    if (!idIFood.isNull()) grupo.idProdGrupoIFood = idIFood.toString();
    // Each subgroup is a JSON object of its own columns, so a name holding any text at all
    // comes back whole; a group without subgroups has one object of nulls.
    const QJsonArray subgrupos =
        QJsonDocument::fromJson(row.value(QStringLiteral("subgrupos")).toString().toUtf8()).array();
    for (const QJsonValue& value : subgrupos) {
        const QVariantMap colunas = value.toObject().toVariantMap();
        // The LEFT JOIN fills the subgroup columns with nulls when a group has no subgroup;
        // without this test such a group would gain a blank one.
        if (colunas.value(subgrupos_->getIdColumnName()).isNull()) continue;
        ProdSubgrupoDto subgrupo = subgrupos_->fromMap(colunas);
        subgrupo.idProdGrupo = grupo.base->id;
        grupo.prodSubgrupos.append(std::move(subgrupo));
    }
    return grupo;
}

// Holds the group's own columns only; subgroups have a table of their own and are left out of this
// map.
ColumnMap ProdGrupoRepositoryLocal::toMap(const ProdGrupoDto& record) const {
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("descricao"), prod_grupo_repository_local::nullable(record.descricao));
    map.insert(QStringLiteral("id_prod_grupo_ifood"), prod_grupo_repository_local::nullable(record.idProdGrupoIFood));
    return map;
}

// Conditions and arguments grow side by side, because the placeholders are bound by position: the
// caller's first, then the id, then limit and offset. A new condition must add its argument at the
// same point.
QList<ProdGrupoDto> ProdGrupoRepositoryLocal::getFull(const ReadOptions<ProdGrupoDto>& options) const {
    QStringList conditions;
    QVariantList arguments;
    if (!options.where.trimmed().isEmpty()) {
        // The parentheses keep an OR in the caller's text together. Without them "a = 1 OR b = 2"
        // followed by AND would tie the later conditions to b = 2 alone.
        conditions << QLatin1Char('(') + options.where + QLatin1Char(')');
        arguments << options.whereArgs;
    }
    if (!options.deleted)
        conditions << QStringLiteral("prod_grupo.data_hora_deletado IS NULL")
                   << QStringLiteral("prod_subgrupo.data_hora_deletado IS NULL");
    if (!options.id.isNull()) {
        conditions << QStringLiteral("prod_grupo.id_prod_grupo = ?");
        arguments << options.id;
    }
    QString sql = QStringLiteral("SELECT prod_grupo.*, %1 AS subgrupos FROM prod_grupo "
                                 "LEFT JOIN prod_subgrupo ON prod_grupo.id_prod_grupo = prod_subgrupo.id_prod_grupo")
                      .arg(prod_grupo_repository_local::subgruposJson());
    if (!conditions.isEmpty()) sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    // A group with three subgroups comes out of the join as three rows, which this turns into one
    // row with an array of three objects.
    sql += QStringLiteral(" GROUP BY prod_grupo.id_prod_grupo");
    // SQLite takes OFFSET only after LIMIT, and a negative limit means no limit, so an offset of
    // 20 alone becomes LIMIT -1 OFFSET 20.
    if (options.limit || options.offset) {
        sql += QStringLiteral(" LIMIT ? OFFSET ?");
        arguments << options.limit.value_or(-1) << options.offset.value_or(0);
    }
    // Inside a caller's transaction the query must run on that transaction, so that it sees the
    // rows written there and not yet committed.
    const QList<SqlRow> rows = options.txn ? options.txn->rawQuery(sql, arguments) : database()->rawQuery(sql, arguments);
    QList<ProdGrupoDto> grupos;
    grupos.reserve(rows.size());
    for (const SqlRow& row : rows) {
        ProdGrupoDto grupo = fromMap(row);
        // The test runs after limit and offset have been applied, so a page may come back short:
        // with a limit of 10 and four groups failing the test, six are returned.
        if (!options.test || options.test(grupo)) grupos.append(std::move(grupo));
    }
    return grupos;
}

void ProdGrupoRepositoryLocal::validate(const ProdGrupoDto& record, bool) const {
    if (record.prodSubgrupos.isEmpty()) throw AppException(QStringLiteral("Adicione pelo menos um subgrupo."));
}

void ProdGrupoRepositoryLocal::updateIdIFood(const ProdGrupoDto& record) const {
    auto db = database();
    IdIFoodColumns::update(*db, getTableName(), QStringLiteral("id_prod_grupo_ifood"), idOf(record), record.idProdGrupoIFood,
                           true, IdIFoodColumns::LinhaAusente::falha);
}

void ProdGrupoRepositoryLocal::removerTodosIdIFood() const {
    auto db = database();
    IdIFoodColumns::clear(*db, getTableName(), QStringLiteral("id_prod_grupo_ifood"));
    subgrupos_->removerTodosIdIFood();
}

void ProdGrupoRepositoryLocal::recarregarGruposParaSincronizacaoIFood() const {
    // EXCEPT drops the pairs already queued and also removes duplicates: products in groups A, A
    // and B with A queued add only B. Its two columns must stay in the same order as in the first
    // SELECT.
    database()->execute(QStringLiteral(
        "INSERT INTO sincronizacao_ifood (nome_entidade, id_entidade) "
        "SELECT 'prod_grupo', id_prod_grupo FROM produto "
        "WHERE data_hora_deletado IS NULL AND vendido_no_ifood = 1 AND tipo_produto_composicao IN (1, 2) "
        "EXCEPT SELECT nome_entidade, id_entidade FROM sincronizacao_ifood WHERE nome_entidade = 'prod_grupo'"));
}
