/*
 * Stores the add-on groups and reads each one together with its items. A read joins both tables in
 * one query and folds the rows, one per item, back into groups; the item repository passed in maps
 * the item half of each row. The rules on names and kinds are kept by triggers in the database,
 * those on limits and item counts by validate. Deletion is a time stamp on the row, which a
 * trigger passes on to the group's items.
 */
#include "app/modules/produto/submodules/prod_complemento/repositories/prod_complemento_repository_local.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "app/modules/produto/repositories/id_ifood_columns.h"
#include "app/modules/produto/submodules/prod_complemento/repositories/prod_complemento_columns.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/sqlite_database.h"
#include "app/shared/utils/coleta_erros_util.h"

// The item repository is handed to the base class as a child table and kept here as well. The base
// is initialised before the members, so it gets its copy of the pointer before the move empties
// the parameter.
ProdComplementoRepositoryLocal::ProdComplementoRepositoryLocal(std::shared_ptr<const ProdComplementoItemRepositoryLocal> itens)
    : ParentTableRepositoryLocal({itens}), itens_(std::move(itens)) {}

void ProdComplementoRepositoryLocal::create(Batch& batch) const {
    // The defaults of the limits apply only when an insert leaves the columns out; a NULL written
    // on purpose is stored, and reading that group then fails. The kind defaults to 1, the value
    // of `outro`.
    batch.execute(QStringLiteral(
        "CREATE TABLE prod_complemento (\n"
        "  id_prod_complemento TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  nome TEXT NOT NULL,\n"
        "  limite_minimo REAL DEFAULT 1,\n"
        "  limite_maximo REAL DEFAULT 1,\n"
        "  id_prod_subgrupo TEXT NOT NULL REFERENCES prod_subgrupo(id_prod_subgrupo) ON UPDATE CASCADE,\n"
        "  id_prod_complemento_ifood TEXT,\n"
        "  tipo_complemento INTEGER NOT NULL DEFAULT 1\n"
        ")"));
}

void ProdComplementoRepositoryLocal::createTriggers(Batch& batch) {
    // Refuses a live group whose trimmed name is already used by a live group of the subgroup, and
    // a second group of kind 2 or 3; kind 1 may repeat. 'Molho ' clashes with 'Molho', but 'molho'
    // doesn't, as case counts. The name is tested first and so decides the message when both
    // clash. The row is not in the table yet, so the search needs no exception for it. Nothing is
    // checked while base_centralizada has an active row.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER prod_complemento_insert_validate BEFORE INSERT ON prod_complemento
    WHEN new.data_hora_deletado IS NULL AND NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
    BEGIN
        SELECT CASE
            WHEN EXISTS (SELECT 1 FROM prod_complemento WHERE data_hora_deletado IS NULL
                AND id_prod_subgrupo = new.id_prod_subgrupo AND TRIM(nome) = TRIM(new.nome))
            THEN RAISE(ABORT, 'Já existe um complemento cadastrado com esta descrição para esse subgrupo.')
            WHEN new.tipo_complemento IN (2, 3) AND EXISTS (SELECT 1 FROM prod_complemento
                WHERE data_hora_deletado IS NULL AND id_prod_subgrupo = new.id_prod_subgrupo
                AND tipo_complemento = new.tipo_complemento)
            THEN RAISE(ABORT, 'Já existe um complemento cadastrado com este tipo.')
        END;
    END;)sql"));
    // Runs after the update, when the table already holds the new values, so the group's own row
    // must be left out by its id or each group would clash with itself. ABORT undoes the whole
    // statement, the update included. Since only the new deletion time is looked at, a deleted
    // group brought back to life is checked too.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER prod_complemento_update_validate AFTER UPDATE ON prod_complemento
    WHEN new.data_hora_deletado IS NULL AND NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
    BEGIN
        SELECT CASE
            WHEN EXISTS (SELECT 1 FROM prod_complemento WHERE data_hora_deletado IS NULL
                AND id_prod_complemento <> new.id_prod_complemento
                AND id_prod_subgrupo = new.id_prod_subgrupo AND TRIM(nome) = TRIM(new.nome))
            THEN RAISE(ABORT, 'Já existe um complemento cadastrado com esta descrição para esse subgrupo.')
            WHEN new.tipo_complemento IN (2, 3) AND EXISTS (SELECT 1 FROM prod_complemento
                WHERE data_hora_deletado IS NULL AND id_prod_complemento <> new.id_prod_complemento
                AND id_prod_subgrupo = new.id_prod_subgrupo AND tipo_complemento = new.tipo_complemento)
            THEN RAISE(ABORT, 'Já existe um complemento cadastrado com este tipo.')
        END;
    END;)sql"));
    // Passes a group's deletion on to its live items; items deleted earlier keep their own time.
    // Clearing the group's deletion time later does not fire it, so the items stay deleted. Unlike
    // the two checks above, it also works while base_centralizada has an active row.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER prod_complemento_delete_prod_complemento_item AFTER UPDATE OF data_hora_deletado ON prod_complemento
    WHEN new.data_hora_deletado IS NOT NULL
    BEGIN
        UPDATE prod_complemento_item SET data_hora_deletado = %1
        WHERE id_prod_complemento = new.id_prod_complemento AND data_hora_deletado IS NULL;
    END;)sql").arg(SqlText::localNow()));
}

ProdComplementoDto ProdComplementoRepositoryLocal::fromMap(const SqlRow& row) const {
    ProdComplementoDto grupo;
    grupo.base = baseFromMap(row);
    grupo.nome = row.value(QStringLiteral("nome")).toString();
    grupo.limiteMinimo = ProdComplementoColumns::requiredDouble(row, QStringLiteral("limite_minimo"), getTableName());
    grupo.limiteMaximo = ProdComplementoColumns::requiredDouble(row, QStringLiteral("limite_maximo"), getTableName());
    grupo.idProdSubgrupo = row.value(QStringLiteral("id_prod_subgrupo")).toString();
    grupo.idProdComplementoIFood = row.value(QStringLiteral("id_prod_complemento_ifood")).toString();
    const QVariant tipo = row.value(QStringLiteral("tipo_complemento"));
    // NULL or a number outside 1 to 3 reads as `outro` instead of failing: a stored 7 becomes
    // `outro`, and toMap would then write it back as 1.
    grupo.tipoComplemento = EnumTipoComplementoHelper::getByValue(tipo.isNull() ? std::nullopt : std::optional<int>(tipo.toInt()))
                                .value_or(EnumTipoComplemento::outro);
    return grupo;
}

// Finds the group's columns by name once, so that later rows are read by position. The plain time
// names are the group's, because the query gives the item's times a prefix.
ProdComplementoRepositoryLocal::ColunasDoComplemento::ColunasDoComplemento(const SqlRowCursor& row, const QString& colunaId)
    : id(row.column(colunaId)),
      criado(row.column(QStringLiteral("data_hora_criado"))),
      deletado(row.column(QStringLiteral("data_hora_deletado"))),
      alterado(row.column(QStringLiteral("data_hora_ultima_alteracao"))),
      nome(row.column(QStringLiteral("nome"))),
      limiteMinimo(row.column(QStringLiteral("limite_minimo"))),
      limiteMaximo(row.column(QStringLiteral("limite_maximo"))),
      idSubgrupo(row.column(QStringLiteral("id_prod_subgrupo"))),
      idIFood(row.column(QStringLiteral("id_prod_complemento_ifood"))),
      tipo(row.column(QStringLiteral("tipo_complemento"))) {}

// Maps the group's half of a joined row and leaves the item list empty; getFull fills it from this
// row and the ones that follow.
ProdComplementoDto ProdComplementoRepositoryLocal::fromGrupoRow(const SqlRowCursor& row, const ColunasDoComplemento& c) const {
    ProdComplementoDto grupo;
    BaseDtoFields base;
    base.id = row.text(c.id);
    base.dataHoraCriado = row.dateTime(c.criado);
    base.dataHoraDeletado = row.dateTime(c.deletado);
    base.dataHoraUltimaAlteracao = row.dateTime(c.alterado);
    grupo.base = base;
    grupo.nome = row.text(c.nome);
    grupo.limiteMinimo = ProdComplementoColumns::requiredDouble(row, c.limiteMinimo, getTableName());
    grupo.limiteMaximo = ProdComplementoColumns::requiredDouble(row, c.limiteMaximo, getTableName());
    grupo.idProdSubgrupo = row.text(c.idSubgrupo);
    grupo.idProdComplementoIFood = row.text(c.idIFood);
    const std::optional<qint64> tipo = row.integer(c.tipo);
    grupo.tipoComplemento = EnumTipoComplementoHelper::getByValue(tipo ? std::optional<int>(int(*tipo)) : std::nullopt)
                                .value_or(EnumTipoComplemento::outro);
    return grupo;
}

// The items are not in the map, as they have their own table. A null name or subgroup id becomes
// NULL, which the table refuses.
ColumnMap ProdComplementoRepositoryLocal::toMap(const ProdComplementoDto& record) const {
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("nome"), record.nome.isNull() ? QVariant() : QVariant(record.nome));
    map.insert(QStringLiteral("limite_minimo"), record.limiteMinimo);
    map.insert(QStringLiteral("limite_maximo"), record.limiteMaximo);
    map.insert(QStringLiteral("id_prod_subgrupo"), record.idProdSubgrupo.isNull() ? QVariant() : QVariant(record.idProdSubgrupo));
    map.insert(QStringLiteral("id_prod_complemento_ifood"),
               record.idProdComplementoIFood.isNull() ? QVariant() : QVariant(record.idProdComplementoIFood));
    map.insert(QStringLiteral("tipo_complemento"), EnumTipoComplementoHelper::value(record.tipoComplemento));
    return map;
}

// Builds the query from the inside out: a subselect picks and pages the groups, the join adds
// their items, and the outer conditions filter the joined rows. Arguments are bound by place, so
// they must be appended in the order of their question marks: limit and offset, then the caller's,
// then the id.
QList<ProdComplementoDto> ProdComplementoRepositoryLocal::getFull(const ReadOptions<ProdComplementoDto>& options) const {
    const bool byId = !options.id.isNull();
    QStringList conditions;
    QVariantList arguments;
    // Paging counts groups, so it applies to the groups alone, live ones unless deleted
    // rows are wanted; the caller's condition may name item columns and stays outside.
    QString selecaoGrupos = QStringLiteral("SELECT * FROM prod_complemento");
    if (!options.deleted) selecaoGrupos += QStringLiteral(" WHERE data_hora_deletado IS NULL");
    if (options.limit || options.offset) {
        selecaoGrupos += QStringLiteral(" LIMIT ? OFFSET ?");
        // SQLite accepts OFFSET only after a LIMIT, so an offset alone is sent with a limit of -1,
        // which means none: an offset of 20 gives LIMIT -1 OFFSET 20.
        arguments << options.limit.value_or(-1) << options.offset.value_or(0);
    }
    // The brackets keep an OR in the caller's condition from bypassing the ones joined to it with
    // AND. The condition filters groups already paged, so a page of 10 may return fewer.
    if (!options.where.trimmed().isEmpty()) {
        conditions << QLatin1Char('(') + options.where + QLatin1Char(')');
        arguments << options.whereArgs;
    }
    // A group that has no items at all passes, since the left join gives it NULL item columns. A
    // group whose items are all deleted has no row left and drops out of the result.
    if (!options.deleted)
        conditions << QStringLiteral("prod_complemento.data_hora_deletado IS NULL")
                   << QStringLiteral("prod_complemento_item.data_hora_deletado IS NULL");
    if (byId) {
        conditions << QStringLiteral("prod_complemento.id_prod_complemento = ?");
        arguments << options.id;
    }
    QString sql = QStringLiteral(
                      "SELECT prod_complemento.*, prod_complemento_item.id_prod_complemento_item, "
                      "prod_complemento_item.data_hora_criado AS prod_complemento_item_data_hora_criado, "
                      "prod_complemento_item.data_hora_ultima_alteracao AS prod_complemento_item_data_hora_ultima_alteracao, "
                      "prod_complemento_item.data_hora_deletado AS prod_complemento_item_data_hora_deletado, "
                      "prod_complemento_item.descricao, prod_complemento_item.preco, "
                      "prod_complemento_item.id_prod_complemento_item_ifood "
                      "FROM (%1) AS prod_complemento "
                      "LEFT JOIN prod_complemento_item ON prod_complemento_item.id_prod_complemento = prod_complemento.id_prod_complemento")
                      .arg(selecaoGrupos);
    if (!conditions.isEmpty()) sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    // Only a read by id is sorted, which puts its items in order of description; other reads keep
    // the order SQLite returns.
    if (byId) sql += QStringLiteral(" ORDER BY prod_complemento.nome ASC, prod_complemento_item.descricao ASC");

    // Read in place: a group is mapped from its own columns on its first row, and each item
    // from its own, with no map of names per row.
    QList<ProdComplementoDto> grupos;
    // Index of each group in `grupos` by its id. Reads without an id are unsorted, so the rows of
    // one group need not be neighbours. An index stays right when the list grows and moves its
    // elements, which a pointer would not.
    QHash<QString, qsizetype> posicao;
    QSet<QString> itensLidos;
    std::optional<ProdComplementoItemRepositoryLocal::ColunasNoComplemento> colunasItem;
    std::optional<ColunasDoComplemento> colunasGrupo;
    const auto ler = [&](const SqlRowCursor& row) {
        // The positions can be looked up only from a row, so the first one sets them for the whole
        // read; an empty result never needs them.
        if (!colunasItem) {
            colunasItem.emplace(row);
            colunasGrupo.emplace(row, getIdColumnName());
        }
        const QString id = row.text(colunasGrupo->id);
        auto found = posicao.constFind(id);
        if (found == posicao.constEnd()) {
            // The size before the append is the place the group is about to take: 0 for the first
            // group, 1 for the second. The two lines must keep this order.
            found = posicao.insert(id, grupos.size());
            grupos.append(fromGrupoRow(row, *colunasGrupo));
        }
        const QString idItem = row.text(colunasItem->id);
        // A group without items still yields one row, with no item id; the group is already in the
        // list by now and keeps an empty item list.
        if (idItem.isEmpty() || itensLidos.contains(idItem)) return;
        itensLidos.insert(idItem);
        grupos[*found].itens.append(itens_->fromComplementoRow(row, *colunasItem));
    };
    // With a transaction given, the read goes through it and so sees what that transaction has
    // written so far.
    if (options.txn)
        options.txn->forEachRow(sql, arguments, ler);
    else
        database()->forEachRow(sql, arguments, ler);
    // The test runs once the rows are folded, so it can look at a group's items as well. It comes
    // after paging and can shorten a page further.
    if (options.test) grupos.removeIf([&](const ProdComplementoDto& grupo) { return !options.test(grupo); });
    return grupos;
}

QList<ProdComplementoDto> ProdComplementoRepositoryLocal::getByIdSubgrupo(const QString& idProdSubgrupo, bool deleted) const {
    ReadOptions<ProdComplementoDto> options;
    options.where = QStringLiteral("prod_complemento.id_prod_subgrupo = ?");
    options.whereArgs = {idProdSubgrupo};
    options.deleted = deleted;
    return getAll(options);
}

// Reads the groups of several subgroups with one query and sorts them into lists by subgroup. A
// subgroup without groups in the result has no entry in the hash.
QHash<QString, QList<ProdComplementoDto>> ProdComplementoRepositoryLocal::getLiveByIdsSubgrupos(
    const QStringList& idsProdSubgrupos) const {
    QHash<QString, QList<ProdComplementoDto>> porSubgrupo;
    // Without ids there is nothing to find, and the condition below would be left with an empty IN
    // list.
    if (idsProdSubgrupos.isEmpty()) return porSubgrupo;
    ReadOptions<ProdComplementoDto> options;
    // One question mark per id, so three ids give IN (?,?,?). Each takes a bound parameter, whose
    // number per statement SQLite limits.
    options.where = QStringLiteral("prod_complemento.id_prod_subgrupo IN (%1)")
                        .arg(QStringList(idsProdSubgrupos.size(), QStringLiteral("?")).join(QLatin1Char(',')));
    for (const QString& id : idsProdSubgrupos) options.whereArgs << id;
    // The subscript reads the subgroup id before append moves the group into its list.
    for (ProdComplementoDto& grupo : getAll(options)) porSubgrupo[grupo.idProdSubgrupo].append(std::move(grupo));
    return porSubgrupo;
}

namespace {

QString mensagemComplemento(const ProdComplementoDto& grupo, const QString& problema) {
    return QStringLiteral("O complemento '") + grupo.nome + QStringLiteral("' ") + problema;
}

// The first check the group fails, or a null text.
QString problemaDoComplemento(const ProdComplementoDto& grupo) {
    // A group without base fields is treated like a deleted one and passes unchecked, while an
    // item without them counts as live below.
    const bool deletado = !grupo.base || grupo.base->isDeleted();
    if (grupo.itens.isEmpty() && !deletado) return mensagemComplemento(grupo, QStringLiteral("está sem itens."));
    if (deletado) return QString();
    // Items marked deleted don't count: a group with three items, all deleted, fails just like one
    // with an empty list.
    const qsizetype vivos = std::count_if(grupo.itens.cbegin(), grupo.itens.cend(), [](const ProdComplementoItemDto& item) {
        return !item.base || !item.base->isDeleted();
    });
    if (vivos == 0) return mensagemComplemento(grupo, QStringLiteral("está sem itens."));
    // A minimum of 2 with a maximum of 1 is refused. With a maximum of 0 this test is skipped, and
    // a minimum of 2 then only needs two live items.
    if (grupo.limiteMinimo > grupo.limiteMaximo && grupo.limiteMaximo > 0)
        return mensagemComplemento(grupo, QStringLiteral("está com o limite mínimo maior que limite máximo."));
    // Only the items the customer can pick count.
    if (grupo.limiteMinimo > double(vivos))
        return mensagemComplemento(grupo, QStringLiteral("está com a quantidade mínima maior que a quantidade de itens."));
    return QString();
}

// The group as the maker reads it; its items, which have no form of their own, by their id,
// description, price and deletion time.
nlohmann::ordered_json detalhesDoComplemento(const ProdComplementoDto& grupo) {
    using json = nlohmann::ordered_json;
    // A missing base or an invalid time becomes a JSON null, so a live record still shows the key.
    const auto quando = [](const std::optional<BaseDtoFields>& base) {
        return base && base->dataHoraDeletado.isValid() ? json(base->dataHoraDeletado.toString(Qt::ISODateWithMs).toStdString())
                                                        : json();
    };
    json itens = json::array();
    for (const ProdComplementoItemDto& item : grupo.itens)
        itens.push_back({{"idComplementoItem", (item.base ? item.base->id : QString()).toStdString()},
                         {"descricao", item.descricao.toStdString()},
                         {"preco", item.preco},
                         {"dataHoraDeletado", quando(item.base)}});
    return {{"idComplemento", (grupo.base ? grupo.base->id : QString()).toStdString()},
            {"nome", grupo.nome.toStdString()},
            {"dataHoraDeletado", quando(grupo.base)},
            {"limiteMinimo", grupo.limiteMinimo},
            {"limiteMaximo", grupo.limiteMaximo},
            {"itens", itens}};
}

}  // namespace

// Strict mode throws the first problem found. Tolerant mode passes it with the group's details to
// ColetaErrosUtil and returns normally, so the caller goes on with a group that failed a check.
void ProdComplementoRepositoryLocal::validate(const ProdComplementoDto& record, bool validacaoTolerante) const {
    const QString problema = problemaDoComplemento(record);
    // Null is the sign of a group that passed; problemaDoComplemento must keep returning a null
    // text for it.
    if (problema.isNull()) return;
    if (!validacaoTolerante) throw AppException(problema);
    ColetaErrosUtil::validaComplemento(detalhesDoComplemento(record), problema, QString());
}

void ProdComplementoRepositoryLocal::updateIdIFood(const ProdComplementoDto& record) const {
    auto db = database();
    // Hands on only the group's id and marketplace id, so neither other changed fields nor the
    // items are saved by this call.
    IdIFoodColumns::update(*db, getTableName(), QStringLiteral("id_prod_complemento_ifood"), idOf(record),
                           record.idProdComplementoIFood, true, IdIFoodColumns::LinhaAusente::falha);
}

void ProdComplementoRepositoryLocal::removerTodosIdIFood(const std::optional<QStringList>& idsComplementos) const {
    // Both tables are cleared on the same transaction, which is why the item overload taking an
    // executor is called and not the one that fetches the database itself.
    database()->transaction([&](Transaction& txn) {
        IdIFoodColumns::clear(txn, getTableName(), QStringLiteral("id_prod_complemento_ifood"), idsComplementos);
        itens_->removerTodosIdIFood(txn);
    });
}
