/*
 * Runs the stock options of either channel through one table of member pointers, so no method here
 * asks which channel it serves. The switch and the out-of-stock choice edit the page's copy, while
 * the products are loaded apart and written by the product choice itself. Changes to either end in
 * changed(), which redraws the page, but only the first kind calls setChanged().
 */
#include "app/modules/administrativo/catalogo_online/pages/opcoes_estoque/controllers/opcoes_estoque_controller.h"

#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/shared/components/dialogs/off_ui_thread.h"

// The values are matched to the fields of Canal by position. The two getters share a type, and so
// do the two setters, so swapping either pair would compile and quietly exchange the switch with
// the hide choice.
const OpcoesEstoqueController::Canal OpcoesEstoqueController::kCatalogoOnline{
    &ConfiguracaoCatalogoStore::controleEstoqueCatalogoOnlineHabilitado,
    &ConfiguracaoCatalogoStore::setControleEstoqueCatalogoOnlineHabilitado,
    &ConfiguracaoCatalogoStore::ocultarProdutosSemEstoqueCatalogoOnline,
    &ConfiguracaoCatalogoStore::setOcultarProdutosSemEstoqueCatalogoOnline,
    &ConfiguracaoCatalogoService::getProdutosEstoqueHabilitadoNoCatalogo,
    &ConfiguracaoCatalogoService::getIdsProdutosNaoVendidoCatalogo,
    &ConfiguracaoCatalogoService::salvarProdutosEstoqueCatalogoOnline,
    &ProdutoDto::controleEstoqueProdutoCatalogoOnlineHabilitado,
    QStringLiteral("Selecione os produtos com tratamento de estoque no Catálogo Online."),
    QStringLiteral("Ocultar do Catálogo Online"),
};

const OpcoesEstoqueController::Canal OpcoesEstoqueController::kMenuDigital{
    &ConfiguracaoCatalogoStore::controleEstoqueMenuDigitalHabilitado,
    &ConfiguracaoCatalogoStore::setControleEstoqueMenuDigitalHabilitado,
    &ConfiguracaoCatalogoStore::ocultarProdutosSemEstoqueMenuDigital,
    &ConfiguracaoCatalogoStore::setOcultarProdutosSemEstoqueMenuDigital,
    &ConfiguracaoCatalogoService::getProdutosEstoqueHabilitadoNoMenuDigital,
    &ConfiguracaoCatalogoService::getIdsProdutosNaoExibidosNoMenuDigital,
    &ConfiguracaoCatalogoService::salvarProdutosEstoqueMenuDigital,
    &ProdutoDto::controleEstoqueProdutoMenuDigitalHabilitado,
    QStringLiteral("Selecione os produtos com tratamento de estoque no Menú Digital."),
    QStringLiteral("Ocultar do Menu Digital"),
};

// canal_ is a reference, not a copy, so the Canal passed in must outlive the controller; the two
// static ones do.
OpcoesEstoqueController::OpcoesEstoqueController(std::shared_ptr<ConfiguracaoCatalogoService> service, const Canal& canal,
                                                 QObject* parent)
    : ConfiguracaoCatalogoSubPaginaController(std::move(service), parent), canal_(canal) {}

QString OpcoesEstoqueController::subtituloProdutos() const {
    const qsizetype n = produtos_.size();
    if (n == 0) return QStringLiteral("Nenhum produto selecionado.");
    // Zero has returned above, so only 1 takes the singular: 1 gives "1 produto selecionado." and
    // 3 gives "3 produtos selecionados."
    return QString::number(n) + (n == 1 ? QStringLiteral(" produto selecionado.") : QStringLiteral(" produtos selecionados."));
}

void OpcoesEstoqueController::setControleEstoque(bool valor) {
    (config().*canal_.setControleEstoque)(valor);
    setChanged();
    emit changed();
}

void OpcoesEstoqueController::setOcultarSemEstoque(bool valor) {
    // With stock control off the call changes nothing, emits nothing and leaves the page unmarked.
    if (!controleEstoque()) return;
    (config().*canal_.setOcultarSemEstoque)(valor);
    setChanged();
    emit changed();
}

void OpcoesEstoqueController::load() {
    setIsLoading(true);
    try {
        const QList<ProdutoDto> produtos = (service().*canal_.produtosListados)();
        // The query runs on the calling thread, but produtos_ is read by the page, so the
        // assignment and the signal are handed to this object's thread. The closure takes the
        // local list by reference and must therefore have run before load() returns.
        OffUiThread::runOnThreadOf(this, [&] {
            produtos_ = produtos;
            emit changed();
        });
    } catch (...) {
        // The loading state is ended on failure too, or the page would stay loading; the exception
        // then goes on to the caller.
        setIsLoading(false);
        throw;
    }
    setIsLoading(false);
}

// Packs the current products and the channel's calls into one object for the choice page. Reading
// the ignored ids and writing the flags use only the service, while applying the result comes back
// to this controller.
std::shared_ptr<const EscolhaProdutosCanal> OpcoesEstoqueController::escolhaDeProdutos() {
    auto escolha = std::make_shared<EscolhaProdutosCanal>();
    escolha->flag = canal_.flagProduto;
    escolha->selecao.titulo = QStringLiteral("Produtos");
    escolha->selecao.subtitulo = canal_.subtituloSelecao;
    for (const ProdutoDto& produto : produtos_) {
        const bool marcado = produto.*canal_.flagProduto;
        escolha->selecao.produtosSelecionados << std::make_shared<ProdutoSelecionarStore>(produto, marcado, marcado);
    }
    // The two callbacks below share ownership of the service and do not touch `this`, so they do
    // not depend on the controller's lifetime.
    const std::shared_ptr<ConfiguracaoCatalogoService> service = servicePtr();
    escolha->lerIdsIgnorados = [service, listar = canal_.idsIgnorados] { return ((*service).*listar)(); };
    escolha->gravar = [service, salvarProdutos = canal_.salvarProdutos](const QList<ProdutoDto>& mudados) {
        ((*service).*salvarProdutos)(mudados);
    };
    // Replaces the whole list with the ticked products, so an empty list is valid and reads
    // "Nenhum produto selecionado." setChanged() is left out because these flags are not part of
    // what the page saves. The callback holds `this`, so the controller must be alive when it
    // runs.
    escolha->aplicar = [this](QList<ProdutoDto> marcados) {
        produtos_ = std::move(marcados);
        emit changed();
    };
    return escolha;
}

QCoro::Task<> OpcoesEstoqueController::selecionarProdutos() {
    QCoro::Task<> escolhida = EscolhaProdutosCanal::abrir(escolhaDeProdutos(), this);
    co_await std::move(escolhida);
}
