/*
 * Stores which flavour products make up a composite, as rows that link two product ids. fromMap
 * attaches a product that has just an id; the two reads then collect or reuse that id, load the
 * products through the injected function and replace the attached ones. Deletion is a timestamp,
 * which triggers on the product table also set, so rows follow their products without a call to
 * this class. The marketplace topping ids are written separately, through IdIFoodColumns.
 */
#include "app/modules/produto/submodules/prod_composicao/repositories/prod_composicao_item_repository_local.h"

#include <algorithm>

#include "app/modules/produto/dtos/produto_dto.h"
#include "app/modules/produto/repositories/id_ifood_columns.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/sqlite_database.h"
#include "pkg_utils/extensions/string_extension.h"

ProdComposicaoItemRepositoryLocal::ProdComposicaoItemRepositoryLocal(ProdutosPorIds produtosPorIds)
    : produtosPorIds_(std::move(produtosPorIds)) {}

void ProdComposicaoItemRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(
        "CREATE TABLE prod_composicao_item (\n"
        "  id_prod_composicao_item TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  id_produto_composto TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE,\n"
        "  id_produto_item TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE,\n"
        "  qtd DOUBLE NOT NULL,\n"
        "  id_topping_pizza_ifood TEXT\n"
        ")"));
}

// SQLite refuses a trigger on a table that does not exist, so produto and prod_composicao_item
// must be created first.
void ProdComposicaoItemRepositoryLocal::createTriggers(Batch& batch) {
    // Deleting the composite, or turning it into type 1 (normal), ends its items. Rows already
    // marked are skipped, so they keep their first deletion time.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER prod_composicao_item_delete_produto_composto
    AFTER UPDATE OF data_hora_deletado, tipo_produto_composicao ON produto
    WHEN new.data_hora_deletado IS NOT NULL OR new.tipo_produto_composicao = 1
    BEGIN
        UPDATE prod_composicao_item SET data_hora_deletado = %1
        WHERE id_produto_composto = new.id_produto AND data_hora_deletado IS NULL;
    END;)sql").arg(SqlText::localNow()));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER prod_composicao_item_delete_produto_item AFTER UPDATE OF data_hora_deletado ON produto
    WHEN new.data_hora_deletado IS NOT NULL
    BEGIN
        UPDATE prod_composicao_item SET data_hora_deletado = %1
        WHERE id_produto_item = new.id_produto AND data_hora_deletado IS NULL;
    END;)sql").arg(SqlText::localNow()));
    // Blocks a second level of flavours: with a live row (pizza, broto), inserting (broto, Atum)
    // aborts with this message. The check is off while the centralised base is active.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER prod_composicao_item_insert BEFORE INSERT ON prod_composicao_item
    WHEN NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)
    BEGIN
        SELECT RAISE(ABORT, 'Já existe um multissabor utilizando este produto.')
        WHERE EXISTS (SELECT 1 FROM prod_composicao_item WHERE data_hora_deletado IS NULL
            AND id_produto_item = new.id_produto_composto);
    END;)sql"));
}

ProdComposicaoItemDto ProdComposicaoItemRepositoryLocal::fromMap(const SqlRow& row) const {
    ProdComposicaoItemDto item;
    item.base = baseFromMap(row);
    item.idProdutoComposto = row.value(QStringLiteral("id_produto_composto")).toString();
    auto produto = std::make_shared<ProdutoDto>();
    const QVariant idProduto = row.value(QStringLiteral("id_produto_item"));
    // idProdutoItem reads the id through base, so base has to be filled before the id is set.
    produto->base = BaseDtoFields();
    produto->base->id = idProduto.isNull() ? QString() : idProduto.toString();
    item.produtoItem = produto;
    const QVariant qtd = row.value(QStringLiteral("qtd"));
    if (!qtd.isNull()) item.qtd = qtd.toDouble();
    item.idToppingPizzaIFood = row.value(QStringLiteral("id_topping_pizza_ifood")).toString();
    return item;
}

ColumnMap ProdComposicaoItemRepositoryLocal::toMap(const ProdComposicaoItemDto& record) const {
    const QString idProdutoItem = record.idProdutoItem();
    // Stops before the row is built, so the caller gets a named argument instead of a constraint
    // error.
    if (idProdutoItem.isNull()) throw ArgumentError::notNull(QStringLiteral("produtoItem"));
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("id_produto_composto"),
               record.idProdutoComposto.isNull() ? QVariant() : QVariant(record.idProdutoComposto));
    map.insert(QStringLiteral("id_produto_item"), idProdutoItem);
    // An unset quantity becomes SQL NULL, which the column's NOT NULL does not accept; the topping
    // id may be NULL.
    map.insert(QStringLiteral("qtd"), record.qtd ? QVariant(*record.qtd) : QVariant());
    map.insert(QStringLiteral("id_topping_pizza_ifood"),
               record.idToppingPizzaIFood.isNull() ? QVariant() : QVariant(record.idToppingPizzaIFood));
    return map;
}

QList<ProdutoDto> ProdComposicaoItemRepositoryLocal::produtos(const QStringList& ids) const {
    // Without a loader the result is empty too: getByProdutoComposicao then returns nothing, and
    // getByProdutoItemComposicao returns rows without products.
    if (ids.isEmpty() || !produtosPorIds_) return {};
    return produtosPorIds_(ids);
}

namespace {
// Searches in list order and returns a copy of its own for each call, or null when the id was not
// loaded.
std::shared_ptr<const ProdutoDto> produtoDeId(const QList<ProdutoDto>& produtos, const QString& id) {
    for (const ProdutoDto& produto : produtos)
        if (produto.base && produto.base->id == id) return std::make_shared<ProdutoDto>(produto);
    return nullptr;
}
}  // namespace

QList<ProdComposicaoItemDto> ProdComposicaoItemRepositoryLocal::getByProdutoComposicao(const QString& idProdutoComposto) const {
    ReadOptions<ProdComposicaoItemDto> options;
    options.where = QStringLiteral("id_produto_composto = ?");
    options.whereArgs = {idProdutoComposto};
    QList<ProdComposicaoItemDto> itens = getAll(options);
    QStringList ids;
    for (const auto& item : itens) ids << item.idProdutoItem();
    // Several rows may name the same flavour; its product is asked for once.
    ids.removeDuplicates();
    const QList<ProdutoDto> carregados = produtos(ids);
    // The id is still read from the id-only product that this assignment replaces.
    for (auto& item : itens) item.produtoItem = produtoDeId(carregados, item.idProdutoItem());
    // Must come before the sort, whose comparison dereferences the product.
    itens.removeIf([](const ProdComposicaoItemDto& item) { return !item.produtoItem; });
    std::stable_sort(itens.begin(), itens.end(), [](const ProdComposicaoItemDto& a, const ProdComposicaoItemDto& b) {
        // "Ácaí" compares as "acai" and so comes before "atum". Equal descriptions keep the order
        // in which the rows were read.
        return removerAcentos(a.produtoItem->descricao).toLower() < removerAcentos(b.produtoItem->descricao).toLower();
    });
    return itens;
}

QList<ProdComposicaoItemDto> ProdComposicaoItemRepositoryLocal::getByProdutoItemComposicao(const QString& idProduto) const {
    ReadOptions<ProdComposicaoItemDto> options;
    options.where = QStringLiteral("id_produto_item = ?");
    options.whereArgs = {idProduto};
    options.deleted = true;
    QList<ProdComposicaoItemDto> itens = getAll(options);
    const QList<ProdutoDto> carregados = produtos({idProduto});
    // Where the product was not loaded, this also drops the id that fromMap had attached, so
    // idProdutoItem() is null for those items.
    for (auto& item : itens) item.produtoItem = produtoDeId(carregados, idProduto);
    return itens;
}

void ProdComposicaoItemRepositoryLocal::updateIdIFood(const QList<ProdComposicaoItemDto>& itens) const {
    auto db = database();
    // Items are written one by one, so a row listed twice ends with the later id.
    for (const ProdComposicaoItemDto& item : itens)
        IdIFoodColumns::update(*db, getTableName(), QStringLiteral("id_topping_pizza_ifood"), idOf(item),
                               item.idToppingPizzaIFood, false, IdIFoodColumns::LinhaAusente::ignorada);
}

void ProdComposicaoItemRepositoryLocal::removerTodosIdIFood(const std::optional<QStringList>& ids) const {
    auto db = database();
    IdIFoodColumns::clear(*db, getTableName(), QStringLiteral("id_topping_pizza_ifood"), ids);
}
