#pragma once

#include <memory>
#include <vector>

#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/app_config/repositories/app_config_default_uf_repository_local.h"
#include "app/modules/app_config/repositories/app_config_repository_local.h"
#include "app/modules/app_config/services/app_config_service.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "testing/test_deployment_settings.h"

// A database of the test's own holding the settings tables, after the tables the test names
// in otherTables(), and the settings service over them.
class AppConfigDatabaseTest : public DatabaseTest {
protected:
    void SetUp() override {
        TestDeploymentSettings::install();
        DatabaseTest::SetUp();
    }

    SqfliteSchema schema() const final {
        SqfliteSchema s;
        s.tableCreators = otherTables();
        s.tableCreators.push_back([](Batch& b) {
            AppConfigRepositoryLocal().create(b);
            AppConfigDefaultUfRepositoryLocal().create(b);
            // Schema creation stores the computer's serial after the first row.
            b.execute("UPDATE app_config SET serial_hardware = 'hw'");
        });
        return s;
    }

    // The tables besides the settings ones; the company's among them where the test reads it.
    virtual std::vector<TableCreator> otherTables() const { return {}; }

    const std::shared_ptr<AppConfigService> appConfigService = std::make_shared<AppConfigService>(
        std::make_shared<AppConfigRepositoryLocal>(), std::make_shared<DadosEmpresaRepositoryLocal>(),
        std::make_shared<AppConfigDefaultUfRepositoryLocal>());
};
