#include "app/modules/administrativo/operadores/operador_module.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/pages/operador_busca_page.h"
#include "app/modules/administrativo/operadores/pages/operador_cadastro_page.h"
#include "app/modules/administrativo/operadores/pages/recuperar_senha_page.h"
#include "app/modules/administrativo/operadores/submodules/login/login_module.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/permissoes_module.h"
#include "app/shared/router/injector.h"

std::vector<Binding> OperadorModule::binds() const {
    return {
        Bind::lazySingleton<OperadorBuscaController>([](Injector& i) {
            return std::make_shared<OperadorBuscaController>(i.get<IOperadorService>(), *i.get<AppController>());
        }),
        Bind::perPage<OperadorCadastroController>([](Injector& i) {
            return std::make_shared<OperadorCadastroController>(i.get<IOperadorService>(), i.get<OperadorBuscaController>(),
                                                                i.get<IAppConfigService>(), *i.get<AppController>());
        }),
        Bind::perPage<RecuperarSenhaController>([](Injector& i) {
            return std::make_shared<RecuperarSenhaController>(i.get<IOperadorService>(), i.get<ILoginService>(),
                                                              i.get<IAppConfigService>(), *i.get<AppController>());
        }),
    };
}

std::vector<ModuleRoute> OperadorModule::routes() const {
    const auto lista = [](bool selecionar) {
        return [selecionar](Injector& i, const RouteArgs&) -> QWidget* {
            return new OperadorBuscaPage(i.get<OperadorBuscaController>(), selecionar);
        };
    };
    const auto cadastro = [](bool primeirosPassos) {
        return [primeirosPassos](Injector& i, const RouteArgs& args) -> QWidget* {
            std::optional<OperadorDto> operador;
            if (args.data.contains(QStringLiteral("operador")))
                operador = args.data.value(QStringLiteral("operador")).value<OperadorDto>();
            const bool somenteAdministrador = args.data.value(QStringLiteral("pode_salvar_somente_administrador")).toBool();
            return new OperadorCadastroPage(i.get<OperadorCadastroController>(), operador, somenteAdministrador,
                                            primeirosPassos);
        };
    };
    const auto recuperarSenha = [](Injector& i, const RouteArgs& args) -> QWidget* {
        return new RecuperarSenhaPage(i.get<RecuperarSenhaController>(),
                                      args.data.value(QStringLiteral("operador")).value<OperadorDto>());
    };
    return {
        ModuleRoute::child(QStringLiteral("/"), lista(false)),
        ModuleRoute::child(QStringLiteral("/buscar"), lista(true)),
        ModuleRoute::child(QStringLiteral("/adicionar"), cadastro(false)),
        ModuleRoute::child(QStringLiteral("/primeiros_passos"), cadastro(true)),
        ModuleRoute::child(QStringLiteral("/atualizar"), cadastro(false)),
        ModuleRoute::child(QStringLiteral("/recuperar_senha"), recuperarSenha),
        ModuleRoute::mount(QStringLiteral("/login"), std::make_shared<LoginModule>()),
        ModuleRoute::mount(QStringLiteral("/permissoes"), std::make_shared<PermissoesModule>()),
    };
}
