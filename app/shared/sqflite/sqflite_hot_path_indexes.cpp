#include "app/shared/sqflite/sqflite_hot_path_indexes.h"

#include "app/shared/sqflite/database_executor.h"

const std::vector<SqfliteHotPathIndexes::Index>& SqfliteHotPathIndexes::all() {
    // A product's barcodes and platform prices are read, and soft-deleted by the product's
    // triggers, through their product. A fiscal document's number is looked up by model, series
    // and number (the last number of a series, the unused numbers of a span).
    static const std::vector<Index> indexes = {
        {QStringLiteral("prod_cod_barras"), QStringLiteral("idx_prod_cod_barras_id_produto"), QStringLiteral("id_produto")},
        {QStringLiteral("prod_preco_plataforma"), QStringLiteral("idx_prod_preco_plataforma_id_produto"),
         QStringLiteral("id_produto")},
        {QStringLiteral("nota_fiscal"), QStringLiteral("idx_nota_fiscal_modelo_serie_numero"),
         QStringLiteral("modelo, serie, numero")},
    };
    return indexes;
}

void SqfliteHotPathIndexes::criar(DatabaseExecutor& db) {
    for (const Index& index : all()) {
        const bool tabela = !db.rawQuery(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"),
                                         {index.table})
                                 .isEmpty();
        if (!tabela) continue;
        db.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                       .arg(index.name, index.table, index.columns));
    }
}
