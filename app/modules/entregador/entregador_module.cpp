/*
 * Wires the drivers' pages to their controllers and routes. A route builds its page from the
 * injector and the route arguments. The list controller is shared, so a change made on the
 * registration page reaches the list behind it.
 */
#include "app/modules/entregador/entregador_module.h"

#include "app/modules/entregador/pages/busca/entregador_busca_page.h"
#include "app/modules/entregador/pages/cadastro/entregador_cadastro_page.h"
#include "app/modules/entregador/services/i_entregador_service.h"
#include "app/modules/rovix/services/i_app_entregador_api_service.h"
#include "app/modules/rovix/services/i_rovix_service.h"
#include "app/shared/router/injector.h"

namespace entregador_module {

// A missing key gives `padrao`, but a key that is present goes through `toBool`: an invalid
// QVariant stored under the name counts as false, not as the default.
bool argumento(const RouteArgs& args, const QString& nome, bool padrao) {
    return args.data.contains(nome) ? args.data.value(nome).toBool() : padrao;
}

}  // namespace entregador_module

std::vector<Binding> EntregadorModule::binds() const {
    return {
        Bind::lazySingleton<EntregadorBuscaController>([](Injector& i) {
            // This one instance is also handed to the registration controllers below; with a
            // separate one, their notices would not reach the list on screen.
            return std::make_shared<EntregadorBuscaController>(i.get<IEntregadorService>(), i.get<IRovixService>());
        }),
        Bind::perPage<EntregadorCadastroController>([](Injector& i) {
            return std::make_shared<EntregadorCadastroController>(i.get<IEntregadorService>(), i.get<EntregadorBuscaController>(),
                                                                  i.get<IAppEntregadorApiService>(), i.get<IRovixService>());
        }),
    };
}

std::vector<ModuleRoute> EntregadorModule::routes() const {
    using entregador_module::argumento;
    const auto lista = [](bool modoSelecao) {
        return [modoSelecao](Injector& i, const RouteArgs& args) -> QWidget* {
            std::shared_ptr<EntregadorBuscaController> controller = i.get<EntregadorBuscaController>();
            // Set at each opening because the controller is shared: otherwise the value of an
            // earlier opening would be passed on to the registration page.
            controller->setRovixArgumento(argumento(args, QStringLiteral("rovix"), false));
            return new EntregadorBuscaPage(std::move(controller), modoSelecao);
        };
    };
    const auto cadastro = [](bool atualizar) {
        return [atualizar](Injector& i, const RouteArgs& args) -> QWidget* {
            std::optional<EntregadorConfigDto> entregador;
            // Without a `dto` the page gets no driver, even on the update route.
            if (atualizar && args.data.contains(QStringLiteral("dto")))
                entregador = args.data.value(QStringLiteral("dto")).value<EntregadorConfigDto>();
            // For the third argument, adding gives true whatever the arguments say, while updating
            // reads `podeDeletar` and falls back to true.
            return new EntregadorCadastroPage(i.get<EntregadorCadastroController>(), entregador,
                                              !atualizar || argumento(args, QStringLiteral("podeDeletar"), true),
                                              argumento(args, QStringLiteral("rovix"), false));
        };
    };
    return {
        ModuleRoute::child(QStringLiteral("/"), lista(false)),
        ModuleRoute::child(QStringLiteral("/buscar"), lista(true)),
        ModuleRoute::child(QStringLiteral("/adicionar"), cadastro(false)),
        ModuleRoute::child(QStringLiteral("/atualizar"), cadastro(true)),
    };
}
