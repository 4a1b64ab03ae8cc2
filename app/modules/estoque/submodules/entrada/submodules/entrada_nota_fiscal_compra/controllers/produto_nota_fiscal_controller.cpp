/*
 * Holds the state behind one invoice line's product card: the product shown, its supplier link,
 * the quantity and the pending option. A line must be set before any operation that reads it.
 * Linking and unlinking call the service at once, while registering first prepares a draft that
 * `salvar` later sends. The asynchronous operations give a worker its own copies, wait for it,
 * check that the controller still exists and then update card and line inside one action. A
 * failure is thrown at the wait, so that update is skipped.
 */
#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/controllers/produto_nota_fiscal_controller.h"

#include <QLocale>
#include <QPointer>

#include "app/modules/produto/factories/produto_store_factory.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"

namespace produto_nota_fiscal_controller {

// The line's cost over the quantity received, cut to the cent on whole millionths; nothing
// for no quantity.
double precoCustoUnitario(const EntradaItemStore& item, double quantidade) {
    // The zero test also guards the division. A cost of 20 over 3 gives 6.66, not 6.67, since the
    // result is cut rather than rounded.
    if (!item.produtoNotaFiscal || quantidade == 0) return 0;
    return DoubleExtension::truncateMillionths(item.produtoNotaFiscal->precoCusto() / quantidade, 2);
}

std::shared_ptr<ProdutoStore> paraStore(const ProdutoDto& produto) {
    return std::shared_ptr<ProdutoStore>(ProdutoStoreFactory::fromDto(produto));
}

// The supplier's stored link of the line's unit to `idProduto`, if any: a line holds no link
// when it was tied by its GTIN, yet one may have been written for it since.
std::optional<ProdutoFornecedorDto> vinculoGuardado(const ProdutoFornecedorService& links,
                                                    const std::optional<NotaFiscalCompraProdutoDto>& linha,
                                                    const QString& idProduto) {
    // A product without an id cannot have a stored link, so the lookup is skipped.
    if (!linha || idProduto.isEmpty()) return std::nullopt;
    return links.getVinculoDaLinha(linha->cpfCnpjFornecedor, idProduto, linha->unidadeTrib());
}

// Runs `work` off the interface thread and rethrows its failure here.
QCoro::Task<> foraDaInterface(std::function<void()> work) {
    // The failure comes back as a value and is thrown again after the wait, so whoever awaits the
    // operation can catch it as usual.
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(work));
    if (falha) std::rethrow_exception(falha);
}

}  // namespace produto_nota_fiscal_controller

ProdutoNotaFiscalController::ProdutoNotaFiscalController(std::shared_ptr<EntradaNotaFiscalCompraService> service,
                                                         std::shared_ptr<ProdUnidadeService> unidades,
                                                         std::shared_ptr<ProdGrupoService> grupos,
                                                         std::shared_ptr<ProdutoFornecedorService> produtosFornecedor,
                                                         QObject* parent)
    : ObservableStore(parent),
      service_(std::move(service)),
      unidades_(std::move(unidades)),
      grupos_(std::move(grupos)),
      produtosFornecedor_(std::move(produtosFornecedor)) {
    // The getters dereference `produto_` without a test, so an empty product stands in until a
    // line is set.
    setProduto(std::shared_ptr<ProdutoStore>(ProdutoStoreFactory::novo()));
}

// Registration is judged by the creation date, not by the id. `desvincularProduto` uses the same
// test to decide whether the service has anything to undo.
bool ProdutoNotaFiscalController::produtoNaoEncontradoVisible() const { return produto_->base().dataHoraCriado.isNull(); }

int ProdutoNotaFiscalController::numeroCasasDecimaisQuantidade() const {
    // The larger count wins: a quantity with 3 places on a product that keeps 0 is still shown
    // with 3, so its fraction is not hidden.
    return std::max(numeroCasasDecimais_, produto_->numeroCasasDecimaisEstoque());
}

QString ProdutoNotaFiscalController::quantidadeProdutoEntradaDisplay() const {
    return DoubleExtension::numberFormat(quantidade_, numeroCasasDecimaisQuantidade());
}

QString ProdutoNotaFiscalController::quantidadeProdutoNotaFiscalDisplay() const {
    if (!item_ || !item_->produtoNotaFiscal) return QStringLiteral("0");
    return DoubleExtension::numberFormat(item_->produtoNotaFiscal->qtd(), item_->produtoNotaFiscal->qtdCasasDecimais());
}

QString ProdutoNotaFiscalController::unidadeProdutoNotaFiscalDisplay() const {
    return item_ && item_->produtoNotaFiscal ? item_->produtoNotaFiscal->unidade() : QString();
}

void ProdutoNotaFiscalController::setQuantidade(double quantidade) {
    action([&] {
        set(quantidade_, quantidade);
        const std::shared_ptr<ProdUnidadeStore>& unidade = produto_->prodUnidade();
        // Extra places brought by an earlier quantity last until the quantity is cleared under a
        // registered unit. With 3 places held and a product that keeps 0, setting 0 brings the
        // display back to 0 places; setting 5 leaves it at 3.
        if (quantidade == 0 && unidade && !unidade->base.dataHoraCriado.isNull())
            set(numeroCasasDecimais_, produto_->numeroCasasDecimaisEstoque());
    });
}

void ProdutoNotaFiscalController::setProduto(std::shared_ptr<ProdutoStore> produto) {
    if (produto_ == produto) return;
    // The former product may live on in the line; left connected, its changes would still notify
    // this card.
    if (produto_) disconnect(produto_.get(), &ObservableStore::changed, this, nullptr);
    produto_ = std::move(produto);
    // Edits made directly on the product reach the card's observers through this forwarding.
    connect(produto_.get(), &ObservableStore::changed, this, [this] { notify(); });
    notify();
}

void ProdutoNotaFiscalController::setProdutoFornecedor(std::optional<ProdutoFornecedorDto> link) {
    produtoFornecedor_ = std::move(link);
    notify();
}

void ProdutoNotaFiscalController::setEntradaItemStore(std::shared_ptr<EntradaItemStore> item) {
    action([&] {
        // The line is stored first because `criarProdutoDaNota` reads it.
        item_ = std::move(item);
        set(quantidade_, item_->quantidade());
        set(numeroCasasDecimais_, DoubleExtension::getQtdDecimals(item_->quantidade()));
        // An untied line gets a draft for display; the draft is not put on the line, which stays
        // untied.
        setProduto(item_->produto() ? item_->produto() : criarProdutoDaNota());
        setProdutoFornecedor(item_->produtoFornecedor);
        notify();
    });
}

std::shared_ptr<ProdutoStore> ProdutoNotaFiscalController::criarProdutoDaNota() const {
    return produto_nota_fiscal_controller::paraStore(service_->criarProdutoDaNota(item_->toDto()));
}

// Works on a copy, so the line keeps its old quantity until the service has succeeded.
EntradaItemDto ProdutoNotaFiscalController::itemComQuantidade(double quantidade) const {
    EntradaItemDto item = item_->toDto();
    item.quantidade = quantidade;
    return item;
}

// Callers replace `produto_` first, since that is what the line receives here.
void ProdutoNotaFiscalController::atualizarItem(double quantidade) {
    item_->setProduto(produto_);
    item_->setQuantidade(quantidade);
    item_->setPrecoCusto(produto_nota_fiscal_controller::precoCustoUnitario(*item_, quantidade));
}

// Prepares the registration form without registering anything: it looks up the unit and the
// default group, then fills a new draft with them.
QCoro::Task<> ProdutoNotaFiscalController::cadastrar() {
    QPointer<ProdutoNotaFiscalController> self(this);
    const QString unidadeTrib = item_->produtoNotaFiscal ? item_->produtoNotaFiscal->unidadeTrib() : QString();
    // The worker writes into shared holders, which stay valid even if the controller is destroyed
    // during the wait.
    auto unidade = std::make_shared<std::optional<ProdUnidadeDto>>();
    auto grupo = std::make_shared<std::optional<ProdGrupoDto>>();
    std::function<void()> ler = [unidades = unidades_, grupos = grupos_, unidadeTrib, unidade, grupo] {
        *unidade = unidades->getUnidadeFromDescricao(unidadeTrib);
        *grupo = grupos->getGrupoPadrao();
    };
    co_await produto_nota_fiscal_controller::foraDaInterface(std::move(ler));
    // The controller may be gone after the wait, and touching a member then would be invalid.
    if (!self) co_return;
    action([&] {
        // The draft is rebuilt before it is filled, because the setters below act on the current
        // product.
        setProduto(criarProdutoDaNota());
        if (*grupo) {
            produto_->setProdGrupo(ProdGrupoStoreFactory::fromDto(**grupo));
            // A sole subgroup leaves nothing to choose and is filled in; with two or more the
            // choice stays with the user.
            if ((*grupo)->prodSubgrupos.size() == 1)
                produto_->setProdSubgrupo(ProdSubgrupoStoreFactory::fromDto((*grupo)->prodSubgrupos.first()));
        }
        // Without a matching unit the draft keeps whatever unit it was built with.
        if (*unidade) produto_->setProdUnidade(ProdUnidadeStoreFactory::fromDto(**unidade));
        setFormChanged(true);
        setOpcao(Opcao::cadastrar);
    });
}

// Ties the line to a chosen product right away, reusing the supplier's stored link when there is
// one.
QCoro::Task<> ProdutoNotaFiscalController::vincularProduto(ProdutoDto escolhido) {
    QPointer<ProdutoNotaFiscalController> self(this);
    // A choice without a base record counts as another product, as it has no id to compare.
    const bool outroProduto = !escolhido.base || escolhido.base->id != produto_->base().id;
    const std::optional<NotaFiscalCompraProdutoDto> linha = item_->produtoNotaFiscal;
    EntradaItemDto item = itemComQuantidade(quantidade_);
    auto resultado = std::make_shared<std::optional<EntradaNotaFiscalCompraService::ProdutoVinculado>>();
    auto quantidade = std::make_shared<double>(quantidade_);
    std::function<void()> vincular = [service = service_, links = produtosFornecedor_, outroProduto, linha, item, escolhido,
                                      resultado, quantidade]() mutable {
        // The product already shown keeps its link (and the quantity it gave), never a second one.
        std::optional<ProdutoFornecedorDto> link =
            produto_nota_fiscal_controller::vinculoGuardado(*links, linha, escolhido.base ? escolhido.base->id : QString());
        // A stored factor sets the quantity only when the product changes; choosing the same one
        // again keeps what the card holds. A converted 24.5678 becomes 24.56 for a product with 2
        // places.
        if (link && outroProduto)
            *quantidade = DoubleExtension::truncateMillionths(service->aplicarFatorConversao(item, *link),
                                                              escolhido.numeroCasasDecimaisEstoque());
        // The service must receive the final quantity, after any conversion, and not the one
        // copied before the lookup.
        item.quantidade = *quantidade;
        *resultado = service->vincularProduto(item, std::move(escolhido), std::move(link));
    };
    co_await produto_nota_fiscal_controller::foraDaInterface(std::move(vincular));
    if (!self) co_return;
    action([&] {
        // Product and link are replaced before the line is updated, because the line takes both
        // from the card.
        setProduto(produto_nota_fiscal_controller::paraStore((*resultado)->produto));
        setProdutoFornecedor((*resultado)->produtoFornecedor);
        setQuantidade(*quantidade);
        item_->produtoFornecedor = produtoFornecedor_;
        item_->analytics.vinculadoManualmente = true;
        atualizarItem(*quantidade);
        // The link has already gone through the service, so nothing is pending. A later `salvar`
        // under this option takes the conversion factor path.
        setFormChanged(false);
        setOpcao(Opcao::vincular);
    });
}

QCoro::Task<> ProdutoNotaFiscalController::desvincularProduto() {
    QPointer<ProdutoNotaFiscalController> self(this);
    // A product that is not registered skips the service, and just the card and the line are
    // reset.
    if (!produtoNaoEncontradoVisible()) {
        std::function<void()> desvincular = [service = service_, item = item_->toDto(), produto = produto_->toDto()]() mutable {
            service->desvincularProduto(item, produto);
        };
        co_await produto_nota_fiscal_controller::foraDaInterface(std::move(desvincular));
        if (!self) co_return;
    }
    action([&] {
        item_->setProduto(nullptr);
        item_->produtoFornecedor.reset();
        // The quantity returns to the invoice's own `qtdTrib`, dropping any converted or typed
        // value; a line without invoice data gets 0.
        item_->setQuantidade(item_->produtoNotaFiscal ? item_->produtoNotaFiscal->qtdTrib() : 0);
        item_->analytics = EntradaItemAnalytics{};
        set(numeroCasasDecimais_, DoubleExtension::getQtdDecimals(item_->quantidade()));
        // The line has lost its product and link by now, so the new draft is built from an untied
        // line.
        setProduto(criarProdutoDaNota());
        setProdutoFornecedor(std::nullopt);
        setQuantidade(item_->quantidade());
        setFormChanged(false);
        setOpcao(Opcao::nenhuma);
    });
}

// Takes one of two paths: a pending registration creates the product, and any other option saves
// the conversion factor implied by the quantity.
QCoro::Task<> ProdutoNotaFiscalController::salvar() {
    QPointer<ProdutoNotaFiscalController> self(this);
    // Taken once before the wait, so the line receives the same quantity the service was given
    // even if the card changes meanwhile.
    const double quantidade = quantidade_;
    const EntradaItemDto item = itemComQuantidade(quantidade);
    const ProdutoDto produto = produto_->toDto();
    if (opcao_ == Opcao::cadastrar) {
        auto cadastrado = std::make_shared<std::optional<EntradaNotaFiscalCompraService::ProdutoVinculado>>();
        std::function<void()> cadastrar = [service = service_, item, produto, cadastrado] {
            *cadastrado = service->cadastrarProduto(item, produto);
        };
        co_await produto_nota_fiscal_controller::foraDaInterface(std::move(cadastrar));
        if (!self) co_return;
        action([&] {
            setProduto(produto_nota_fiscal_controller::paraStore((*cadastrado)->produto));
            setProdutoFornecedor((*cadastrado)->produtoFornecedor);
            item_->produtoFornecedor = produtoFornecedor_;
            item_->analytics = EntradaItemAnalytics{};
            // Runs after the product is replaced, so the line gets the registered product and not
            // the draft.
            atualizarItem(quantidade);
            setOpcao(Opcao::nenhuma);
            setFormChanged(false);
        });
        co_return;
    }
    auto salvo = std::make_shared<ProdutoFornecedorDto>();
    // The link is sought in order: the card's own, then the one stored for this supplier and unit,
    // and a newly built one when neither exists. Looking in storage avoids building a second link
    // beside an existing one.
    std::function<void()> salvarFator = [service = service_, links = produtosFornecedor_, item, produto, link = produtoFornecedor_, salvo] {
        std::optional<ProdutoFornecedorDto> existente =
            link ? link : produto_nota_fiscal_controller::vinculoGuardado(*links, item.produtoNotaFiscal, produto.base ? produto.base->id : QString());
        *salvo = service->salvarFatorConversao(item, existente ? *existente : service->montarProdutoFornecedor(item, produto));
    };
    co_await produto_nota_fiscal_controller::foraDaInterface(std::move(salvarFator));
    if (!self) co_return;
    action([&] {
        setProdutoFornecedor(*salvo);
        // A line that came with a link holds the card's one, now with the new factor; a line
        // without one stays without, the link waiting for the supplier's next invoice.
        if (item_->produtoFornecedor) item_->produtoFornecedor = *salvo;
        // The product is unchanged on this path, so just the quantity and the cost that depends on
        // it are written.
        item_->setQuantidade(quantidade);
        item_->setPrecoCusto(produto_nota_fiscal_controller::precoCustoUnitario(*item_, quantidade));
        setOpcao(Opcao::nenhuma);
        setFormChanged(false);
    });
}

// Answers true when the caller still has to ask for a subgroup.
bool ProdutoNotaFiscalController::escolherGrupo(const ProdGrupoDto& grupo) {
    bool escolherSubgrupo = false;
    action([&] {
        produto_->setProdGrupo(ProdGrupoStoreFactory::fromDto(grupo));
        const std::shared_ptr<ProdSubgrupoStore>& subgrupo = produto_->prodSubgrupo();
        // Leaves the action alone, not the method; the answer stays false because the current
        // subgroup already fits the group.
        if (subgrupo && grupo.base && subgrupo->idProdGrupo == grupo.base->id) return;
        if (grupo.prodSubgrupos.size() == 1) {
            produto_->setProdSubgrupo(ProdSubgrupoStoreFactory::fromDto(grupo.prodSubgrupos.first()));
            return;
        }
        // The old subgroup belongs to another group, so it is cleared. This happens for a group
        // with no subgroups as well as for one with several.
        produto_->clearProdSubgrupo();
        escolherSubgrupo = true;
    });
    return escolherSubgrupo;
}

// The product keeps its subgroup when the one chosen belongs to another group, so what the
// field shows is what the product holds.
void ProdutoNotaFiscalController::escolherSubgrupo(const ProdSubgrupoDto& subgrupo) {
    const std::shared_ptr<ProdGrupoStore>& grupo = produto_->prodGrupo();
    // Throws before anything is changed, also when the product has no group yet.
    if (!grupo || subgrupo.idProdGrupo != grupo->base.id)
        throw AppException(QStringLiteral("Subgrupo não está associado ao grupo"));
    produto_->setProdSubgrupo(ProdSubgrupoStoreFactory::fromDto(subgrupo));
}

void ProdutoNotaFiscalController::escolherUnidade(const ProdUnidadeDto& unidade) {
    action([&] {
        produto_->setProdUnidade(ProdUnidadeStoreFactory::fromDto(unidade));
        // The old quantity was counted in the former unit. It is cleared after the new unit is
        // set, because `setQuantidade` looks at the product's current unit to decide whether the
        // decimal places are reset too.
        setQuantidade(0);
    });
}

QString ProdutoNotaFiscalController::toString() const {
    const auto texto = [](bool valor) { return valor ? QStringLiteral("true") : QStringLiteral("false"); };
    // All nine values go into a single `arg` call, so a percent sign inside a unit or an id is not
    // taken for another placeholder.
    return QStringLiteral("formChanged: %1\nproduto: %2\nprodutoFornecedor: %3\nquantidade: %4\nprodutoNaoEncontradoVisible: %5\n"
                          "unidadeProdutoNotaFiscalDisplay: %6\nquantidadeProdutoNotaFiscalDisplay: %7\n"
                          "quantidadeProdutoEntradaDisplay: %8\nnumeroCasasDecimaisQuantidade: %9")
        .arg(texto(formChanged_), produto_->base().id,
             produtoFornecedor_ && produtoFornecedor_->base ? produtoFornecedor_->base->id : QStringLiteral("null"),
             QString::number(quantidade_, 'g', QLocale::FloatingPointShortest), texto(produtoNaoEncontradoVisible()),
             unidadeProdutoNotaFiscalDisplay(), quantidadeProdutoNotaFiscalDisplay(), quantidadeProdutoEntradaDisplay(),
             QString::number(numeroCasasDecimaisQuantidade()));
}
