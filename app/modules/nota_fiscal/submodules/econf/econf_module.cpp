/*
 * Wires the ECONF screens together: binds supplies the repository, service and controllers, and
 * routes builds the pages from them. Stores travel between pages as QVariant values in the route
 * arguments, so the key and the type used when pushing must match those used when reading. The
 * list controller knows nothing of the router; it gets a callback that pushes the editor route and
 * returns the result it waits for.
 */
#include "app/modules/nota_fiscal/submodules/econf/econf_module.h"

#include "app/modules/nota_fiscal/services/contexto_sefaz.h"
#include "app/modules/nota_fiscal/submodules/econf/pages/econf_lista_page.h"
#include "app/modules/nota_fiscal/submodules/econf/pages/econf_page.h"
#include "app/modules/nota_fiscal/submodules/econf/pages/econf_pagamento_page.h"
#include "app/modules/nota_fiscal/submodules/econf/repositories/econf_repository_local.h"
#include "app/modules/nota_fiscal/submodules/econf/services/econf_service.h"
#include "app/shared/router/injector.h"
#include "app/shared/router/modular.h"

namespace {
std::shared_ptr<EconfStore> econfDosArgumentos(const RouteArgs& args) {
    // A missing entry or one of another type gives a null pointer, as QVariant::value falls back
    // to a default-constructed value.
    return args.data.value(QStringLiteral("econf")).value<std::shared_ptr<EconfStore>>();
}

// Null is a normal result here: EconfPagamentoPage then starts a new line.
std::shared_ptr<EconfPagamentoStore> econfPagamentoDosArgumentos(const RouteArgs& args) {
    return args.data.value(QStringLiteral("pagamento")).value<std::shared_ptr<EconfPagamentoStore>>();
}
}  // namespace

EconfModule::EconfModule(VerificacaoOnline online)
    : online_(online ? std::move(online) : ContextoSefaz::verificacaoPadrao()) {}

std::vector<Binding> EconfModule::binds() const {
    return {
        Bind::lazySingleton<EconfRepositoryLocal>(As<IEconfRepositoryLocal>{}),
        Bind::lazySingleton<EconfService>(As<IEconfService>{}, [](Injector& i) {
            return std::make_shared<EconfService>(i.get<IEconfRepositoryLocal>(), i.get<INfeConfigRepositoryLocal>(),
                                                  i.get<INFeWebServiceConfigurationService>(), i.get<DadosEmpresaService>());
        }),
        Bind::lazySingleton<EconfController>([online = online_](Injector& i) {
            return std::make_shared<EconfController>(i.get<IEconfService>(), online);
        }),
        Bind::lazySingleton<EconfListaController>([](Injector& i) {
            return std::make_shared<EconfListaController>(
                i.get<IEconfService>(), [](const QString& rota, std::shared_ptr<EconfStore> econf) {
                    // "atualizar" becomes "/econf/atualizar", which has to match a child path in
                    // routes() under the module's mount point. The store goes under "econf", the
                    // name econfDosArgumentos reads.
                    return Modular::instance().pushNamed(kRota + u'/' + rota,
                                                         {{QStringLiteral("econf"), QVariant::fromValue(std::move(econf))}});
                });
        }),
    };
}

std::vector<ModuleRoute> EconfModule::routes() const {
    // Returns a page factory for each mode. The flag is captured by value because the factory runs
    // after routes() has returned.
    const auto editor = [](bool editavel) {
        return [editavel](Injector& i, const RouteArgs& args) -> QWidget* {
            return new EconfPage(i.get<EconfController>(), econfDosArgumentos(args), editavel);
        };
    };
    // These pages need nothing from the injector; they work on the store in the arguments alone.
    const auto pagamento = [](bool editavel) {
        return [editavel](Injector&, const RouteArgs& args) -> QWidget* {
            return new EconfPagamentoPage(econfPagamentoDosArgumentos(args), editavel);
        };
    };
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs& args) -> QWidget* {
                               // Without "chaveAcesso" the string is empty, and the controller's
                               // load then shows an empty list without reading.
                               return new EconfListaPage(i.get<EconfListaController>(),
                                                         args.data.value(QStringLiteral("chaveAcesso")).toString());
                           }),
        ModuleRoute::child(QStringLiteral("/adicionar"), editor(true)),
        ModuleRoute::child(QStringLiteral("/atualizar"), editor(true)),
        ModuleRoute::child(QStringLiteral("/visualizar"), editor(false)),
        ModuleRoute::child(QStringLiteral("/econf_pagamento"), pagamento(true)),
        ModuleRoute::child(QStringLiteral("/econf_pagamento/visualizar"), pagamento(false)),
    };
}
