#pragma once

#include <functional>
#include <memory>

#include "app/app_schema.h"
#include "app/modules/administrativo/operadores/services/operador_service.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/repositories/permissoes_repository_local.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/services/permissoes_service.h"
#include "app/modules/administrativo/operadores/utils/operador_senha.h"
#include "app/testdata/app_controller_fixture.h"
#include "testing/test_deployment_settings.h"

// A real database file holding every table and trigger of the application, the application
// controller over it (its centralised base inactive until a test turns it on) and the
// operators' service.
class OperadoresDatabaseTest : public AppControllerDatabaseTest {
protected:
    void SetUp() override {
        TestDeploymentSettings::install();
        AppControllerDatabaseTest::SetUp();
        Batch triggers;
        SQFLiteHelper::habilitarTriggers(triggers, AppSchema::application());
        db()->commit(triggers);
        AppController::Services services = localAppControllerServices();
        services.permissoes = permissoesService;
        services.operador = operadorService;
        newController(std::move(services));
    }

    // A live operator with its password in the stored form of `senha`.
    OperadorDto cadastrar(const QString& nome, const QString& login, const QString& senha,
                          EnumFuncaoOperador funcao = EnumFuncaoOperador::admin) {
        OperadorDto operador = OperadorDto::novo();
        operador.nome = nome;
        operador.login = login;
        operador.senha = OperadorSenha::armazenada(senha);
        operador.funcao = funcao;
        return operadorService->saveOrUpdate(operador);
    }

    // The message of what `action` throws; a null text when it throws nothing.
    static QString falha(const std::function<void()>& action) {
        try {
            action();
        } catch (const AppException& e) {
            return e.message();
        }
        return QString();
    }

    std::shared_ptr<OperadorRepositoryLocal> operadorRepository = std::make_shared<OperadorRepositoryLocal>();
    std::shared_ptr<OperadorService> operadorService = std::make_shared<OperadorService>(operadorRepository);
    std::shared_ptr<PermissoesService> permissoesService =
        std::make_shared<PermissoesService>(std::make_shared<PermissoesRepositoryLocal>());
};
