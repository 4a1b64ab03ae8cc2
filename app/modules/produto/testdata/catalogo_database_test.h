#pragma once

#include "app/testdata/app_database_test.h"

// A database file with the application's tables and its whole trigger set (no cities), plus
// one group "Lanches" with the subgroups "Pizzas" (s1) and "Pizzas doces" (s2).
class CatalogoDatabaseTest : public AppDatabaseTest {
protected:
    void SetUp() override {
        AppDatabaseTest::SetUp();
        db()->execute(QStringLiteral("INSERT INTO prod_grupo (id_prod_grupo, descricao) VALUES ('g1', 'Lanches')"));
        db()->execute(QStringLiteral(
            "INSERT INTO prod_subgrupo (id_prod_subgrupo, descricao, id_prod_grupo) VALUES ('s1', 'Pizzas', 'g1'), "
            "('s2', 'Pizzas doces', 'g1')"));
    }

    // The centralised base's state row: active (the cloud decides) or a local base.
    void setBaseCentralizadaAtivada(bool ativada) {
        db()->execute(QStringLiteral("DELETE FROM base_centralizada"));
        db()->execute(QStringLiteral("INSERT INTO base_centralizada (id_base_centralizada, ativada) VALUES ('b', ?)"),
                      {ativada ? 1 : 0});
    }
};
