#pragma once

#include <QLineEdit>

#include "app/app_controller.h"
#include "app/modules/produto/cadastro/pages/produto_cadastro_page.h"
#include "app/modules/produto/testdata/catalogo_screen_test.h"
#include "app/modules/produto/testdata/produto_rotas_test_module.h"
#include "app/shared/components/scaffold_form/testdata/form_loaded.h"

// The product form reached by its route, on the test's database, with the application's
// controller reading the store's settings from it.
class ProdutoCadastroScreenTest : public CatalogoScreenTest {
protected:
    std::shared_ptr<Module> rootModule() override {
        comApp = std::make_shared<AppController>(localAppControllerServices());
        return std::make_shared<ProdutoRotasTestModule>(comApp);
    }

    // A new product's form, once it has loaded its defaults.
    ProdutoCadastroPage* abrirNovo() {
        Modular::instance().pushNamed(QStringLiteral("/produto/adicionar"));
        return ScreenTest::shownWhen<ProdutoCadastroPage>(QStringLiteral("ProdutoCadastroPage"), [](ProdutoCadastroPage* p) {
            return showsItsFields(p) && !ScreenTest::find<QLineEdit>(QStringLiteral("Busca widget unidade"))->text().isEmpty();
        });
    }

    int count(const QString& sql, const QVariantList& args = {}) { return db()->rawQuery(sql, args).first().first().toInt(); }

    std::shared_ptr<AppController> comApp;
};
