/*
 * Defines the subgroup table, its seed row and its triggers, and converts between rows and
 * records. Reading and writing share two parallel lists, the id columns and pointers to the
 * matching record fields, paired by position. Deleting is a time set in data_hora_deletado, and
 * the triggers react to that update. Null strings and SQL NULL stand for each other in both
 * directions.
 */
#include "app/modules/produto/submodules/prod_subgrupo/repositories/prod_subgrupo_repository_local.h"

#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/sqflite_utils.h"
#include "app/shared/sqflite/sqlite_database.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace prod_subgrupo_repository_local {

// NULL is read as a null string, not just an empty one, so nullable can write it back as NULL.
QString text(const SqlRow& row, const QString& column) {
    const QVariant value = row.value(column);
    return value.isNull() ? QString() : value.toString();
}

// Tests isNull, not isEmpty: an empty but non-null string is stored as empty text, and only a null
// one becomes NULL.
QVariant nullable(const QString& text) { return text.isNull() ? QVariant() : QVariant(text); }

// The record's marketplace ids, in the order of colunasIFood().
QList<QString*> idsIFood(ProdSubgrupoDto& s) {
    // The pointers lead into s and are valid only while it lives. Position decides the column:
    // index 3 here is idGrupoOpcoesTamanhosPizzaIFood, and index 3 of colunasIFood() is
    // id_grupo_opcoes_tamanhos_pizza_ifood. A change to one list needs the same change in the
    // other, or ids land in the wrong columns.
    return {&s.idProdSubgrupoIFood,          &s.idItemPizzaIFood,
            &s.idItemProductPizzaIFood,      &s.idGrupoOpcoesTamanhosPizzaIFood,
            &s.idGrupoOpcoesMassasPizzaIFood, &s.idGrupoOpcoesBordasPizzaIFood,
            &s.idGrupoOpcoesSaboresPizzaIFood};
}

}  // namespace prod_subgrupo_repository_local

const QStringList& ProdSubgrupoRepositoryLocal::colunasIFood() {
    static const QStringList colunas{
        QStringLiteral("id_prod_subgrupo_ifood"),
        QStringLiteral("id_item_pizza_ifood"),
        QStringLiteral("id_item_product_pizza_ifood"),
        QStringLiteral("id_grupo_opcoes_tamanhos_pizza_ifood"),
        QStringLiteral("id_grupo_opcoes_massas_pizza_ifood"),
        QStringLiteral("id_grupo_opcoes_bordas_pizza_ifood"),
        QStringLiteral("id_grupo_opcoes_sabores_pizza_ifood"),
    };
    return colunas;
}

void ProdSubgrupoRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(
        "CREATE TABLE prod_subgrupo (\n"
        "  id_prod_subgrupo TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  id_prod_grupo TEXT NOT NULL REFERENCES prod_grupo(id_prod_grupo) ON UPDATE CASCADE,\n"
        "  descricao TEXT NOT NULL,\n"
        "  id_prod_subgrupo_ifood TEXT,\n"
        "  id_item_pizza_ifood TEXT,\n"
        "  id_item_product_pizza_ifood TEXT,\n"
        "  id_grupo_opcoes_tamanhos_pizza_ifood TEXT,\n"
        "  id_grupo_opcoes_massas_pizza_ifood TEXT,\n"
        "  id_grupo_opcoes_bordas_pizza_ifood TEXT,\n"
        "  id_grupo_opcoes_sabores_pizza_ifood TEXT\n"
        ")"));
    // The seed takes its group id from the group named "Geral", so prod_grupo and that row must
    // exist by the time this statement runs. Without such a group the SELECT is empty and nothing
    // is inserted; LIMIT 1 keeps it to one row if several share the name.
    batch.execute(QStringLiteral("INSERT INTO prod_subgrupo (id_prod_subgrupo, data_hora_criado, descricao, id_prod_grupo) "
                                 "SELECT ?, ?, ?, id_prod_grupo FROM prod_grupo WHERE descricao = ? LIMIT 1;"),
                  {Uuid::v1(), BaseDtoTime::toIso(BaseDtoTime::now()), QStringLiteral("Geral"), QStringLiteral("Geral")});
}

void ProdSubgrupoRepositoryLocal::createTrigger(Batch& batch) const {
    SQFliteUtils::adicionarTriggersDescricaoUnica(batch, QStringLiteral("prod_subgrupo"), QStringLiteral("id_prod_subgrupo"),
                                                  QStringLiteral("Já existe um subgrupo cadastrado com esta descrição no mesmo grupo."),
                                                  QStringLiteral("id_prod_grupo"));
    // Refuses to delete a subgroup that a live product still uses, unless base_centralizada has a
    // row with ativada = 1. Deleted products do not count: with two products on the subgroup, one
    // of them deleted, the other still aborts the update. ABORT undoes the whole statement,
    // including what the trigger below may have changed.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER IF NOT EXISTS prod_subgrupo_delete_validate AFTER UPDATE OF data_hora_deletado ON prod_subgrupo
    WHEN new.data_hora_deletado IS NOT NULL AND NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
    BEGIN
        SELECT RAISE(ABORT, 'Há produto(s) utilizando este subgrupo.')
        WHERE EXISTS (SELECT 1 FROM produto WHERE data_hora_deletado IS NULL
            AND id_prod_subgrupo = new.id_prod_subgrupo);
    END;)sql"));
    // Deleting a subgroup also deletes its live add-on groups; those already deleted keep their
    // earlier time. The time expression is spliced in with arg because a trigger body cannot hold
    // bound parameters.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER prod_subgrupo_delete_complemento AFTER UPDATE OF data_hora_deletado ON prod_subgrupo
    WHEN new.data_hora_deletado IS NOT NULL
    BEGIN
        UPDATE prod_complemento SET data_hora_deletado = %1
        WHERE id_prod_subgrupo = new.id_prod_subgrupo AND data_hora_deletado IS NULL;
    END;)sql").arg(SqlText::localNow()));
}

ProdSubgrupoDto ProdSubgrupoRepositoryLocal::fromMap(const SqlRow& row) const {
    ProdSubgrupoDto subgrupo;
    subgrupo.base = baseFromMap(row);
    subgrupo.idProdGrupo = prod_subgrupo_repository_local::text(row, QStringLiteral("id_prod_grupo"));
    subgrupo.descricao = prod_subgrupo_repository_local::text(row, QStringLiteral("descricao"));
    const QList<QString*> ids = prod_subgrupo_repository_local::idsIFood(subgrupo);
    // Writes through the pointers straight into subgrupo, which is why it must be declared before
    // the list is built.
    for (qsizetype i = 0; i < ids.size(); ++i) *ids[i] = prod_subgrupo_repository_local::text(row, colunasIFood()[i]);
    return subgrupo;
}

ColumnMap ProdSubgrupoRepositoryLocal::toMap(const ProdSubgrupoDto& record) const {
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("descricao"), prod_subgrupo_repository_local::nullable(record.descricao));
    map.insert(QStringLiteral("id_prod_grupo"), prod_subgrupo_repository_local::nullable(record.idProdGrupo));
    // idsIFood needs a record it may change, so the ids are read from a copy and the const
    // argument stays untouched.
    ProdSubgrupoDto copia = record;
    const QList<QString*> ids = prod_subgrupo_repository_local::idsIFood(copia);
    for (qsizetype i = 0; i < ids.size(); ++i) map.insert(colunasIFood()[i], prod_subgrupo_repository_local::nullable(*ids[i]));
    return map;
}

void ProdSubgrupoRepositoryLocal::validate(const ProdSubgrupoDto& record, bool) const {
    // A null name is empty too, so it is refused here before it could reach the NOT NULL column.
    // The second argument makes no difference to this check.
    if (record.descricao.isEmpty()) throw AppException(QStringLiteral("Campo descrição é obrigatório"));
}

void ProdSubgrupoRepositoryLocal::removerTodosIdIFood() const {
    QStringList sets;
    for (const QString& coluna : colunasIFood()) sets << coluna + QStringLiteral(" = NULL");
    try {
        // One statement without a WHERE covers the whole table, its SET list reading
        // "id_prod_subgrupo_ifood = NULL, id_item_pizza_ifood = NULL" and so on. It leaves
        // data_hora_deletado alone, so the two deletion triggers written out above do not fire.
        database()->execute(QStringLiteral("UPDATE prod_subgrupo SET ") + sets.join(QStringLiteral(", ")));
    } catch (const DatabaseException& e) {
        SQFLiteHelper::throwable(e, getTableName(), QString(), Operacao::Delete);
    }
}
