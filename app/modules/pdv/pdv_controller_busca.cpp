// The counter's product search and groups.
#include <QPointer>
#include <QSet>
#include <algorithm>
#include <tuple>
#include <utility>

#include "app/modules/pdv/pdv_controller.h"
#include "app/shared/utils/logger.h"
#include "app/modules/produto/utils/busca_por_palavras.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/release_off_ui_thread.h"

namespace {

bool multissabor(const ProdutoPdv& produto) {
    return produto->tipoProdutoComposicao == EnumTipoProdutoComposicao::multissabor;
}

}  // namespace

// The counter's own light read of the catalogue: what it shows, finds and sells by.
void PdvController::carregarProdutos() {
    trocarProdutos(CatalogoPdv::ler(s_.produtoService->getProdutosPdv(apenasProdutosComEstoque_, isAutoatendimento())));
}

void PdvController::recarregarProdutos() {
    if (recarregandoProdutos_) {
        recargaPedidaDuranteLeitura_ = true;
        return;
    }
    set(recarregandoProdutos_, true);
    recargaPedidaDuranteLeitura_ = false;
    // A catalogue read and never put in place is freed on a worker too, whoever drops it last
    // (this controller gone before the read ended, or a newer read asked for).
    std::shared_ptr<std::optional<CatalogoPdv>> lido(new std::optional<CatalogoPdv>, [](std::optional<CatalogoPdv>* c) {
        releaseOffUiThread(std::move(*c));
        delete c;
    });
    std::function<void()> leitura = [servico = s_.produtoService, apenasComEstoque = apenasProdutosComEstoque_,
                                     autoatendimento = isAutoatendimento(), lido] {
        lido->emplace(CatalogoPdv::ler(servico->getProdutosPdv(apenasComEstoque, autoatendimento)));
    };
    aguardarRecarga(s_.lerCatalogo(std::move(leitura)), std::move(lido));
}

QCoro::Task<> PdvController::aguardarRecarga(AsyncResult<std::exception_ptr> fim,
                                             std::shared_ptr<std::optional<CatalogoPdv>> lido) {
    QPointer<PdvController> self(this);
    const quint64 trocadosAoComecar = catalogosTrocados_;
    const std::exception_ptr falha = co_await fim;
    if (!self) co_return;
    recarregandoProdutos_ = false;
    const bool outraPedida = std::exchange(recargaPedidaDuranteLeitura_, false);
    try {
        if (falha) std::rethrow_exception(falha);
        if (!outraPedida && catalogosTrocados_ == trocadosAoComecar) {
            trocarProdutos(std::move(**lido));
            filtrarProdutos();
        }
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
    }
    lido.reset();
    if (outraPedida) recarregarProdutos();
    else notify();
}

void PdvController::trocarProdutos(CatalogoPdv novo) {
    ++catalogosTrocados_;
    // The previous index is this controller's alone; its lists and products may still be held by
    // the filtered list, the grid's model or a sale line, for whom they stay alive, the records
    // being freed off this thread when the last of them lets go.
    releaseOffUiThread(std::make_tuple(std::exchange(produtos_, std::move(novo.produtos)),
                                       std::exchange(indice_, std::move(novo.indice)),
                                       std::exchange(normaisDoCatalogo_, std::move(novo.normais)),
                                       std::exchange(multissaboresDoCatalogo_, std::move(novo.multissabores)),
                                       std::exchange(produtosPorGrupo_, std::move(novo.porGrupo)),
                                       std::exchange(ultimaBuscaPorPalavras_, std::nullopt)));
    atualizaGrupos(std::move(novo.grupos));
}

void PdvController::atualizaGrupos(QList<ProdGrupoDto> grupos) {
    grupos_ = std::move(grupos);
    if (!grupoSelecionado_ || !grupos_.contains(*grupoSelecionado_)) grupoSelecionado_ = grupos_.first();
    notify();
}

void PdvController::publicar(QList<ProdutoPdv> filtrados) {
    produtosFiltrados_ = std::move(filtrados);
    notify();
}

void PdvController::filtrarProdutos(bool forcarCarregamentoProdutos) {
    set(filtrando_, true);
    struct FimDoFiltro {
        PdvController& c;
        ~FimDoFiltro() { c.set(c.filtrando_, false); }
    } fim{*this};
    if (produtos_.isEmpty() || forcarCarregamentoProdutos) carregarProdutos();

    const QString idGrupo = grupoSelecionado_ && grupoSelecionado_->base ? grupoSelecionado_->base->id : QString();
    auto doGrupo = [&](const ProdutoPdv& produto) {
        return idGrupo.isEmpty() || (produto->prodGrupo().base && produto->prodGrupo().base->id == idGrupo);
    };
    if (ultimoTextoPesquisado_.trimmed().isEmpty()) {
        // Each group's products were listed when the catalogue was built (on a worker for a
        // reload), so choosing one scans nothing here.
        publicar(idGrupo.isEmpty() ? produtos_ : produtosPorGrupo_.value(idGrupo));
        return;
    }
    ultimoTextoPesquisado_ = removerAcentos(ultimoTextoPesquisado_);
    // A text that is the barcode of exactly one product shows it alone, whatever the group.
    const QList<int> donos = indice_.comCodigoBarras(ultimoTextoPesquisado_);
    if (donos.size() == 1) {
        publicar({produtos_[donos.first()]});
        return;
    }
    const QStringList palavras = BuscaPorPalavras::palavras(ultimoTextoPesquisado_);
    // Typing on narrows the text: when every word of the last search lies within a word of this
    // one, only the last search's products can hold all of this one's words.
    const bool estreita =
        ultimaBuscaPorPalavras_ &&
        std::all_of(ultimaBuscaPorPalavras_->palavras.cbegin(), ultimaBuscaPorPalavras_->palavras.cend(),
                    [&palavras](const QString& anterior) {
                        return std::any_of(palavras.cbegin(), palavras.cend(),
                                           [&anterior](const QString& palavra) { return palavra.contains(anterior); });
                    });
    std::vector<int> achados = indice_.comTodasAsPalavras(palavras, estreita ? &ultimaBuscaPorPalavras_->posicoes : nullptr);
    QList<ProdutoPdv> filtrados;
    filtrados.reserve(qsizetype(achados.size()));
    for (const int posicao : achados)
        if (doGrupo(produtos_[posicao])) filtrados << produtos_[posicao];
    ultimaBuscaPorPalavras_ = UltimaBuscaPorPalavras{palavras, std::move(achados)};
    publicar(std::move(filtrados));
}

void PdvController::selecionarGrupo(const ProdGrupoDto& grupo) {
    grupoSelecionado_ = grupo;
    notify();
    filtrarProdutos();
}

void PdvController::setTextoPesquisa(const QString& texto) {
    debounce_.stop();
    set(textoPesquisa_, texto);
    debounce_.start();
}

void PdvController::pesquisarTexto() {
    if (ultimoTextoPesquisado_ == textoPesquisa_) return;
    ultimoTextoPesquisado_ = textoPesquisa_;
    filtrarProdutos();
}

QCoro::Task<> PdvController::enterPressed() {
    debounce_.stop();
    if (textoPesquisa_.trimmed().isEmpty()) co_return;
    const bool soDigitos =
        std::all_of(textoPesquisa_.cbegin(), textoPesquisa_.cend(), [](QChar c) { return c.isDigit(); });
    if (soDigitos) {
        co_await adicionarItemCodigoBarras(textoPesquisa_);
        co_return;
    }
    pesquisarTexto();
    co_await adicionarProdutoFiltrado();
}

QCoro::Task<bool> PdvController::adicionarProdutoFiltrado() {
    if (produtosFiltrados_.isEmpty()) throw AppException(QStringLiteral("Nenhum produto encontrado."));
    if (produtosFiltrados_.size() > 1)
        throw AppException(QStringLiteral("Mais de um produto encontrado.\nSelecione qual deseja inserir."));
    QPointer<PdvController> self(this);
    co_await adicionarProduto(produtosFiltrados_.first());
    if (!self) co_return true;
    setTextoPesquisa(QString());
    pesquisarTexto();
    co_return true;
}

void PdvController::alterarLayoutProdutos(bool grid) {
    set(exibirProdutosEmGrid_, grid);
    s_.appConfigService->saveExibirProdutosPDVEmGrid(grid);
}

QString PdvController::getIdSubGrupo(const QString& idProduto) const {
    for (const ProdutoPdv& produto : produtos_)
        if (produto->id == idProduto) {
            if (produto->idSubgrupo.isEmpty()) break;
            return produto->idSubgrupo;
        }
    throw AppException(QStringLiteral("Produto não encontrado."));
}

bool PdvController::filtradosSaoOCatalogo() const {
    return produtosFiltrados_.constData() == produtos_.constData() && produtosFiltrados_.size() == produtos_.size();
}

QList<ProdutoPdv> PdvController::produtosNormais() const {
    if (filtradosSaoOCatalogo()) return normaisDoCatalogo_;
    QList<ProdutoPdv> normais;
    for (const ProdutoPdv& produto : produtosFiltrados_)
        if (produto->tipoProdutoComposicao == EnumTipoProdutoComposicao::normal) normais << produto;
    return normais;
}

QList<ProdutoPdv> PdvController::produtosMultissabores() const {
    if (filtradosSaoOCatalogo()) return multissaboresDoCatalogo_;
    QList<ProdutoPdv> sabores;
    for (const ProdutoPdv& produto : produtosFiltrados_)
        if (multissabor(produto)) sabores << produto;
    return sabores;
}

// Data from outside changed stock: the loaded products take the new figures in place, and only
// a product the counter does not hold yet makes it load everything again.
void PdvController::recarregarProdutosAposAlteracaoEstoque() {
    if (!apenasProdutosComEstoque_ && !exibirEstoque_) return;
    // A reload's read may have begun before this change came in, and putting its catalogue in
    // place would bring back the stock the change replaced: the read after it sees the change.
    if (recarregandoProdutos_) recargaPedidaDuranteLeitura_ = true;
    try {
        const QHash<QString, double> estoques =
            s_.produtoService->getQtdEstoqueProdutos(apenasProdutosComEstoque_, isAutoatendimento());
        QSet<QString> carregados;
        for (const ProdutoPdv& produto : produtos_) carregados.insert(produto->id);
        // Read on a worker as a sale's reload is, the counter going on with what it holds.
        for (auto it = estoques.cbegin(); it != estoques.cend(); ++it)
            if (!carregados.contains(it.key())) {
                recarregarProdutos();
                return;
            }
        QList<ProdutoPdv> mantidos;
        mantidos.reserve(produtos_.size());
        bool alterado = false;
        for (const ProdutoPdv& produto : produtos_) {
            const auto it = estoques.constFind(produto->id);
            if (it == estoques.cend()) continue;
            if (produto->qtdEstoque != *it) {
                produto->qtdEstoque = *it;
                alterado = true;
            }
            mantidos << produto;
        }
        const bool removido = mantidos.size() != produtos_.size();
        if (removido) {
            IndiceBuscaProdutos indice(mantidos);
            trocarProdutos(CatalogoPdv::de(std::move(mantidos), std::move(indice)));
        }
        if (removido || alterado) filtrarProdutos();
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
    }
}
