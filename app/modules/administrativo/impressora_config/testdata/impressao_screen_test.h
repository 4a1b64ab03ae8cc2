#pragma once

#include <memory>

#include "app/modules/administrativo/impressora_config/testdata/print_settings_root.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/shared/testdata/routed_screen_test.h"

// The print settings screens under "/configuracoes" over the whole schema, with a company
// whose data heads the test receipts, the root services the receipt engine reads and the
// catalogue the print points bind.
class ImpressaoScreenTest : public RoutedScreenTest<ProdutoDatabaseTest> {
protected:
    using RootModule = PrintSettingsRoot;

    std::shared_ptr<Module> rootModule() override { return std::make_shared<RootModule>(app); }

    void SetUp() override {
        RoutedScreenTest::SetUp();
        db()->execute("INSERT INTO cidade (id_cidade, data_hora_criado, codigo_cidade, descricao, sigla_estado) "
                      "VALUES ('c-sp', '2024-01-01T00:00:00.000', 3550308, 'São Paulo', 'SP')");
        db()->execute("INSERT INTO dados_empresa (id_dados_empresa, data_hora_criado, cpf_cnpj, nome, razao_social, id_cidade) "
                      "VALUES ('e1', '2026-01-05T09:00:00.000', '12345678000195', 'Pão Quente', 'Padaria Pão Quente Ltda', 'c-sp')");
    }

    std::shared_ptr<AppController> app = std::make_shared<AppController>();
};
