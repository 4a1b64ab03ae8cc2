/*
 * Wires the invoice entry's controllers and services for the injector and supplies the step to
 * cost management as a plain coroutine. The products controller receives that coroutine as a
 * callable, so it can open the route and await its answer without knowing the router. Services and
 * repositories are shared, while the controllers get shorter lives.
 */
#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/entrada_nota_fiscal_compra_export_module.h"

#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/controllers/produto_nota_fiscal_controller.h"
#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/controllers/produtos_nota_fiscal_controller.h"
#include "app/shared/router/injector.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"

namespace entrada_nota_fiscal_compra_export_module {

// Cost management of the entry, the route beside the invoice's products: the finished entry,
// or none when the operator left it.
QCoro::Task<std::optional<EstoqueFinalizacaoEntradaDto>> abrirGerenciaCustos(std::shared_ptr<EntradaStore> entrada) {
    // The argument carries the shared pointer, so cost management works on the page's own entry
    // and not on a copy.
    const QVariantMap argumentos{{QStringLiteral("entrada"), QVariant::fromValue(entrada)}};
    RouteResult aberta = Modular::instance().pushNamed(QStringLiteral("./gerencia_custo"), argumentos);
    const RouteAnswer resposta = co_await aberta;
    // Leaving without an answer and answering with another type both count as not finished.
    if (!resposta || !resposta->canConvert<EstoqueFinalizacaoEntradaDto>()) co_return std::nullopt;
    co_return resposta->value<EstoqueFinalizacaoEntradaDto>();
}

}  // namespace entrada_nota_fiscal_compra_export_module

std::vector<Binding> EntradaNotaFiscalCompraExportModule::binds() const {
    // The product, entry and invoice repositories and services asked for below but not bound in
    // this list must be bound elsewhere for the injector to resolve them.
    return {
        Bind::lazySingleton<ProdutoFornecedorRepositoryLocal>().exportedBinding(),
        Bind::lazySingleton<ProdutoFornecedorService>([](Injector& i) {
            return std::make_shared<ProdutoFornecedorService>(i.get<ProdutoFornecedorRepositoryLocal>());
        }).exportedBinding(),
        Bind::lazySingleton<EntradaNotaFiscalCompraService>([](Injector& i) {
            // The sync service is optional: getIfBound lets the entry's service be built where
            // none is bound, whereas the three repositories are required.
            return std::make_shared<EntradaNotaFiscalCompraService>(i.get<EntradaRepositoryLocal>(), i.get<ProdutoRepositoryLocal>(),
                                                                    i.get<ProdutoFornecedorRepositoryLocal>(),
                                                                    i.getIfBound<ProdutoFornecedorSincService>());
        }).exportedBinding(),
        Bind::perPage<ProdutosNotaFiscalController>([](Injector& i) {
            return std::make_shared<ProdutosNotaFiscalController>(i.get<EntradaNotaFiscalCompraService>(),
                                                                  i.get<NotaFiscalCompraService>(),
                                                                  entrada_nota_fiscal_compra_export_module::abrirGerenciaCustos);
        }).exportedBinding(),
        Bind::factory<ProdutoNotaFiscalController>([](Injector& i) {
            // No parent is passed, so the shared pointer alone owns each card's controller.
            return std::make_shared<ProdutoNotaFiscalController>(i.get<EntradaNotaFiscalCompraService>(), i.get<ProdUnidadeService>(),
                                                                 i.get<ProdGrupoService>(), i.get<ProdutoFornecedorService>());
        }).exportedBinding(),
    };
}
