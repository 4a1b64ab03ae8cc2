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
            return std::make_shared<ProdComposicaoItemRepositoryLocal>(
                [produtos = i.get<ProdutoRepositoryLocal>()](const QStringList& ids) { return produtos->getByIds(ids); });
        }).exportedBinding(),
        Bind::lazySingleton<ProdComposicaoItemService>([](Injector& i) {
            return std::make_shared<ProdComposicaoItemService>(i.get<ProdComposicaoItemRepositoryLocal>(), nullptr);
        }).exportedBinding(),
        Bind::lazySingleton<ProdComplementoRepositoryLocal>().exportedBinding(),
        Bind::lazySingleton<ProdComplementoService>(As<IProdComplementoService>{}, [](Injector& i) {
            return std::make_shared<ProdComplementoService>(i.get<ProdComplementoRepositoryLocal>());
        }).exportedBinding(),
        Bind::lazySingleton<ProdComplementoItemRepositoryLocal>().exportedBinding(),
        // The items' cloud exchange is not bound yet: while the centralised base is active a
        // new item is refused instead of being kept only here.
        Bind::lazySingleton<ProdComplementoItemService>([](Injector& i) {
            return std::make_shared<ProdComplementoItemService>(i.get<ProdComplementoItemRepositoryLocal>(), nullptr);
        }).exportedBinding(),
        Bind::lazySingleton<ProdComposicaoService>([](Injector& i) {
            return std::make_shared<ProdComposicaoService>(i.get<IProdComplementoService>());
        }).exportedBinding(),
        Bind::lazySingleton<ProdGrupoRepositoryLocal>().exportedBinding(),
        Bind::lazySingleton<ProdGrupoService>([](Injector& i) {
            return std::make_shared<ProdGrupoService>(i.get<ProdGrupoRepositoryLocal>(), nullptr);
        }).exportedBinding(),
        Bind::lazySingleton<ProdFotoRepositoryLocal>().exportedBinding(),
        // The photos are read locally; their cloud exchange is not bound yet.
        Bind::lazySingleton<ProdFotoService>([](Injector& i) {
            return std::make_shared<ProdFotoService>(i.get<ProdFotoRepositoryLocal>(), nullptr);
        }).exportedBinding(),
        Bind::lazySingleton<ProdutoService>([](Injector& i) {
            return std::make_shared<ProdutoService>(i.get<ProdutoRepositoryLocal>(), nullptr,
                                                    i.get<ProdComposicaoItemService>(), i.get<IProdComplementoService>(),
                                                    i.get<ProdGrupoService>());
        }).exportedBinding(),
    };
}
