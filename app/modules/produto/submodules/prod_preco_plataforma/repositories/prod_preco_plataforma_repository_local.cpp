/*
 * Stores a product's own price for each sales platform and converts its rows to and from records.
 * Triggers refuse a second live price for the same product and platform, except while the
 * centralised base is active. Another trigger, on the product table, soft-deletes a price when its
 * product is no longer offered on that platform.
 */
#include "app/modules/produto/submodules/prod_preco_plataforma/repositories/prod_preco_plataforma_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"

void ProdPrecoPlataformaRepositoryLocal::create(Batch& batch) const {
    // The reference has no delete action, so with foreign keys enforced a product row cannot be
    // removed while prices point to it; a changed product id is carried over to them.
    batch.execute(QStringLiteral(R"sql(CREATE TABLE prod_preco_plataforma (
        id_prod_preco_plataforma TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        plataforma_venda INTEGER NOT NULL,
        preco_venda REAL NOT NULL DEFAULT 0,
        id_produto TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE
    );)sql"));
}

// The last trigger acts only when the product's row is updated. A product with prices on platforms
// 0 and 2 that is saved with vendido_no_ifood = 0 keeps the first and loses the second.
void ProdPrecoPlataformaRepositoryLocal::createTrigger(Batch& batch) const {
    // Runs before the insert, so the new row cannot match itself. Deleted prices do not count:
    // once the old price has a deletion time, another may be added for that platform.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER prod_preco_diferente_insert BEFORE INSERT ON prod_preco_plataforma
    BEGIN
        SELECT RAISE(ABORT, 'Esse produto já possui um preço diferente para essa plataforma.')
        WHERE EXISTS (SELECT 1 FROM prod_preco_plataforma WHERE data_hora_deletado IS NULL
                          AND id_produto = new.id_produto AND plataforma_venda = new.plataforma_venda)
          AND NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1);
    END;)sql"));
    // Covers a price being restored. The row's own id is left out because a save may write a null
    // deletion time to a row that is already live, which would otherwise clash with itself.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER prod_preco_diferente_update BEFORE UPDATE OF data_hora_deletado ON prod_preco_plataforma
    WHEN new.data_hora_deletado IS NULL
    BEGIN
        SELECT RAISE(ABORT, 'Esse produto já possui um preço diferente para essa plataforma.')
        WHERE EXISTS (SELECT 1 FROM prod_preco_plataforma WHERE data_hora_deletado IS NULL
                          AND id_produto = new.id_produto AND plataforma_venda = new.plataforma_venda
                          AND id_prod_preco_plataforma <> new.id_prod_preco_plataforma)
          AND NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1);
    END;)sql"));
    // Asked first whether the product has a live price at all: most have none, and the update
    // below, which would then change nothing, costs every product's update (the stock of each
    // sale line among them) far more than the look-up.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER prod_preco_diferente_delete AFTER UPDATE ON produto
    WHEN EXISTS (SELECT 1 FROM prod_preco_plataforma WHERE id_produto = new.id_produto AND data_hora_deletado IS NULL)
    BEGIN
        UPDATE prod_preco_plataforma SET data_hora_deletado = %1
        WHERE id_produto = new.id_produto AND data_hora_deletado IS NULL
          AND ((plataforma_venda = 0 AND new.vendido_no_catalogo = 0)
               OR (plataforma_venda = 1 AND new.exibido_no_menu_digital = 0)
               OR (plataforma_venda = 2 AND new.vendido_no_ifood = 0));
    END;)sql").arg(SqlText::localNow()));
}

ProdPrecoPlataformaDto ProdPrecoPlataformaRepositoryLocal::fromMap(const SqlRow& row) const {
    ProdPrecoPlataformaDto dto;
    dto.base = baseFromMap(row);
    // A missing value becomes -1, which matches no platform and so ends in the exception; a
    // fallback of 0 would pass it off as catalogoOnline.
    const auto plataforma = EnumPlataformaVendaHelper::getByValue(
        int(ColumnValues::integer(row, QStringLiteral("plataforma_venda")).value_or(-1)));
    if (!plataforma) throw AppException(QStringLiteral("Plataforma de venda inválida."));
    dto.plataformaVenda = *plataforma;
    dto.precoVenda = ColumnValues::real(row, QStringLiteral("preco_venda")).value_or(0);
    dto.idProduto = ColumnValues::text(row, QStringLiteral("id_produto"));
    return dto;
}

ColumnMap ProdPrecoPlataformaRepositoryLocal::toMap(const ProdPrecoPlataformaDto& record) const {
    ColumnMap map = baseToMap(record.base);
    // The enum's numbers are stored as they are, and the trigger on the product table compares
    // with 0, 1 and 2, so renumbering the enum would break both.
    map.insert(QStringLiteral("plataforma_venda"), EnumPlataformaVendaHelper::value(record.plataformaVenda));
    map.insert(QStringLiteral("preco_venda"), record.precoVenda);
    // The column is NOT NULL, so the record needs its product id by now; setParentId is what fills
    // it in.
    map.insert(QStringLiteral("id_produto"), ColumnValues::fromText(record.idProduto));
    return map;
}
