#pragma once

#include <QStringList>

#include "app/shared/sqflite/sqflite_helper.h"

// Catalogue rows the automatic-weighing app can sell, each with its description as its id;
// their units, groups and subgroups are left out of the catalogue.
inline void inserirProdutosVendidos(const QStringList& descricoes) {
    auto db = SQFLiteHelper().getDb();
    db->execute("PRAGMA foreign_keys = OFF");
    int codigo = 1;
    for (const QString& descricao : descricoes)
        db->execute("INSERT INTO produto (id_produto, descricao, id_prod_unidade, id_prod_subgrupo, id_prod_grupo, "
                    "origem_mercadoria, codigo_produto) VALUES (?, ?, 'u', 's', 'g', 0, ?)",
                    {descricao, descricao, codigo++});
    db->execute("PRAGMA foreign_keys = ON");
}
