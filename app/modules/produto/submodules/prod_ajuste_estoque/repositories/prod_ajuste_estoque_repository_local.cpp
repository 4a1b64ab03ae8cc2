/*
 * Defines the table of stock adjustments, the triggers that apply them to the product's stock, and
 * the mapping between rows and records. Saving a record is enough to move the stock: the trigger
 * runs as part of the same statement, so the row and the new stock are kept or undone together.
 * Code that also added the quantity to produto would count the movement twice.
 */
#include "app/modules/produto/submodules/prod_ajuste_estoque/repositories/prod_ajuste_estoque_repository_local.h"

#include "app/shared/repositories/column_values.h"

void ProdAjusteEstoqueRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(
        "CREATE TABLE prod_ajuste_estoque (\n"
        "  id_prod_ajuste_estoque TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  id_produto TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE,\n"
        "  id_dispositivo TEXT NOT NULL DEFAULT '00000000-0000-0000-0000-000000000000',\n"
        "  qtd_ajuste DOUBLE NOT NULL,\n"
        "  id_entrada TEXT REFERENCES entrada(id_entrada) ON UPDATE CASCADE\n"
        ")"));
}

// Stock moves only here, whatever the state of the centralised base.
void ProdAjusteEstoqueRepositoryLocal::createTriggers(Batch& batch) {
    // NULL plus a number is NULL in SQL, so without COALESCE an unset stock would stay unset. The
    // deletion time is not tested: a row inserted already deleted moves the stock too.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER update_estoque_ajuste_estoque_insert AFTER INSERT ON prod_ajuste_estoque
    BEGIN
        UPDATE produto SET qtd_estoque = COALESCE(qtd_estoque, 0) + new.qtd_ajuste
        WHERE id_produto = new.id_produto;
    END;)sql"));
    // Adds only the difference, since the old quantity is already in the stock: 5 changed to 3
    // adds -2. A soft delete that leaves the quantity as it was therefore changes nothing.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER update_estoque_ajuste_estoque_update AFTER UPDATE OF qtd_ajuste ON prod_ajuste_estoque
    BEGIN
        UPDATE produto SET qtd_estoque = COALESCE(qtd_estoque, 0) + (new.qtd_ajuste - old.qtd_ajuste)
        WHERE id_produto = new.id_produto;
    END;)sql"));
}

ProdAjusteEstoqueDto ProdAjusteEstoqueRepositoryLocal::fromMap(const SqlRow& row) const {
    ProdAjusteEstoqueDto dto;
    dto.base = baseFromMap(row);
    dto.idProduto = ColumnValues::text(row, QStringLiteral("id_produto"));
    dto.idDispositivo = ColumnValues::text(row, QStringLiteral("id_dispositivo"));
    dto.qtdAjuste = ColumnValues::real(row, QStringLiteral("qtd_ajuste")).value_or(0);
    dto.idEntrada = ColumnValues::text(row, QStringLiteral("id_entrada"));
    return dto;
}

ColumnMap ProdAjusteEstoqueRepositoryLocal::toMap(const ProdAjusteEstoqueDto& record) const {
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("id_produto"), ColumnValues::fromText(record.idProduto));
    map.insert(QStringLiteral("id_dispositivo"), ColumnValues::fromText(record.idDispositivo));
    map.insert(QStringLiteral("qtd_ajuste"), record.qtdAjuste);
    map.insert(QStringLiteral("id_entrada"), ColumnValues::fromText(record.idEntrada));
    return map;
}
