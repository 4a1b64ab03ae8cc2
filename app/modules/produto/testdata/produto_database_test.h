#pragma once

#include "app/app_controller.h"
#include "app/app_schema.h"
#include "app/modules/administrativo/base_centralizada/stores/base_centralizada_store.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/testdata/app_database_test.h"

// A real database file with the application's tables and its whole trigger set, and the
// records a product needs: the seeded unit, group and subgroup.
class ProdutoDatabaseTest : public AppDatabaseTest {
protected:
    void SetUp() override {
        AppDatabaseTest::SetUp();
        BaseCentralizadaState::setStore(&central);
    }

    void TearDown() override {
        // The state other tests of the same program rely on comes back: the living application
        // controller's. Never the pointer found at SetUp, whose controller may have gone during
        // the test (a deferred deletion) and would be left dangling for the next test.
        BaseCentralizadaState::setStore(&AppController::instance().baseCentralizada());
        DatabaseTest::TearDown();
    }

    // The state the triggers read: no row, a local base (ativada 0) or an active one.
    void setBaseCentralizada(std::optional<bool> ativada) {
        db()->execute("DELETE FROM base_centralizada");
        if (ativada)
            db()->execute("INSERT INTO base_centralizada (id_base_centralizada, ativada) VALUES ('b', ?)",
                          {*ativada ? 1 : 0});
        central.setAtivada(ativada.value_or(false));
    }

    ProdUnidadeDto unidade(const QString& descricao) {
        const SqlRow row = db()->rawQuery("SELECT * FROM prod_unidade WHERE descricao = ?", {descricao}).first();
        ProdUnidadeDto u;
        u.base = BaseDtoFields{row["id_prod_unidade"].toString(), {}, {}, {}};
        u.descricao = descricao;
        u.numeroCasasDecimais = row["numero_casas_decimais"].toInt();
        return u;
    }

    // A new product of the seeded group and subgroup, in units.
    ProdutoDto novoProduto(const QString& descricao) {
        ProdutoDto p = ProdutoDto::novo();
        p.base = BaseDtoFields();
        p.descricao = descricao;
        p.prodUnidade = unidade("UN");
        const SqlRow ids = db()->rawQuery("SELECT id_prod_grupo, id_prod_subgrupo FROM prod_subgrupo LIMIT 1").first();
        p.prodGrupo.base = BaseDtoFields{ids["id_prod_grupo"].toString(), {}, {}, {}};
        p.prodSubgrupo.base = BaseDtoFields{ids["id_prod_subgrupo"].toString(), {}, {}, {}};
        p.origemMercadoria = OrigemMercadoriaDto::getByCodigo(0);
        return p;
    }

    // The same, carrying these barcodes.
    ProdutoDto novoProduto(const QString& descricao, const QStringList& codigosBarras) {
        ProdutoDto p = novoProduto(descricao);
        for (const QString& codigo : codigosBarras) {
            ProdCodBarrasDto c;
            c.base = BaseDtoFields();
            c.codigoBarra = codigo;
            p.codigosBarras << c;
        }
        return p;
    }

    // Saves and answers the stored record as read back.
    ProdutoDto salvar(ProdutoDto p) {
        const QString id = repository.save(p);
        return *repository.getById(id, true);
    }

    // The message a failing write reached its caller with.
    template <typename Write>
    QString falha(Write&& write) {
        try {
            write();
        } catch (const AppException& e) {
            return e.message();
        }
        return QString();
    }

    BaseCentralizadaStore central;
    ProdutoRepositoryLocal repository;
};
