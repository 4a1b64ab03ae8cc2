/*
 * Lists how the catalogue's repositories and services are built from one another. Each is a lazy
 * singleton, built at its first request and then shared, and is exported to importing modules. A
 * factory asks the injector for what it needs by type, so the request for one service also builds
 * the chain beneath it, down to the local repositories.
 */
#include "app/modules/produto/produto_export_module.h"

#include "app/modules/produto/services/produto_service.h"
#include "app/modules/produto/submodules/prod_complemento/services/prod_complemento_item_service.h"
#include "app/modules/produto/submodules/prod_complemento/services/prod_complemento_service.h"
#include "app/modules/produto/submodules/prod_composicao/services/prod_composicao_service.h"
#include "app/modules/produto/submodules/prod_foto/services/prod_foto_service.h"
#include "app/shared/router/injector.h"

std::vector<Binding> ProdutoExportModule::binds() const {
    return {
        Bind::lazySingleton<ProdutoRepositoryLocal>().exportedBinding(),
        // A flavour's product is read as every product read is: whole, by the product repository.
        Bind::lazySingleton<ProdComposicaoItemRepositoryLocal>([](Injector& i) {
            // The closure holds the product repository by shared pointer, so it stays alive as
            // long as this one does. The dependency must stay one-way: a product repository that
            // asked for this one while being built would send the resolution round in a circle.
            return std::make_shared<ProdComposicaoItemRepositoryLocal>(
                [produtos = i.get<ProdutoRepositoryLocal>()](const QStringList& ids) { return produtos->getByIds(ids); });
        }).exportedBinding(),
        Bind::lazySingleton<ProdComposicaoItemService>([](Injector& i) {
            // The exchange is asked for with getIfBound because the service must also be built
            // when nothing is bound for it; a plain get would make it a requirement.
            return std::make_shared<ProdComposicaoItemService>(i.get<ProdComposicaoItemRepositoryLocal>(),
                                                               i.getIfBound<IProdComposicaoItemSincService>());
        }).exportedBinding(),
        Bind::lazySingleton<ProdComplementoRepositoryLocal>().exportedBinding(),
        Bind::lazySingleton<ProdComplementoService>(As<IProdComplementoService>{}, [](Injector& i) {
            // Bound under its interface, so users ask for `IProdComplementoService`, as the
            // composition and product services below do.
            return std::make_shared<ProdComplementoService>(i.get<ProdComplementoRepositoryLocal>());
        }).exportedBinding(),
        Bind::lazySingleton<ProdComplementoItemRepositoryLocal>().exportedBinding(),
        Bind::lazySingleton<ProdComplementoItemService>([](Injector& i) {
            return std::make_shared<ProdComplementoItemService>(i.get<ProdComplementoItemRepositoryLocal>(),
                                                                i.getIfBound<IComplementoItemSincService>());
        }).exportedBinding(),
        Bind::lazySingleton<ProdComposicaoService>([](Injector& i) {
            return std::make_shared<ProdComposicaoService>(i.get<IProdComplementoService>());
        }).exportedBinding(),
        Bind::lazySingleton<ProdGrupoRepositoryLocal>().exportedBinding(),
        Bind::lazySingleton<ProdGrupoService>([](Injector& i) {
            return std::make_shared<ProdGrupoService>(i.get<ProdGrupoRepositoryLocal>(), i.getIfBound<IGrupoSincService>());
        }).exportedBinding(),
        Bind::lazySingleton<ProdFotoRepositoryLocal>().exportedBinding(),
        Bind::lazySingleton<ProdFotoService>([](Injector& i) {
            return std::make_shared<ProdFotoService>(i.get<ProdFotoRepositoryLocal>(), i.getIfBound<IProdFotoSincService>());
        }).exportedBinding(),
        Bind::lazySingleton<ProdutoService>([](Injector& i) {
            // The arguments go by position. The first request for this service also builds the
            // composition item, add-on and group services; photos are not among them, so a screen
            // that needs them asks for `ProdFotoService` itself.
            return std::make_shared<ProdutoService>(i.get<ProdutoRepositoryLocal>(), i.getIfBound<IProdutoSincService>(),
                                                    i.get<ProdComposicaoItemService>(), i.get<IProdComplementoService>(),
                                                    i.get<ProdGrupoService>());
        }).exportedBinding(),
    };
}
