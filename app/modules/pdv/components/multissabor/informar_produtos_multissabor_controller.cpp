/*
 * Holds the state of one flavour choice and turns it into sale items. abrir stores the product and
 * its candidates, filtrar narrows what is shown without touching the candidates, and
 * adicionarSabor and removerSabor change the chosen items and then recompute the total. save
 * validates the choice, asks for complements when one is mandatory, copies them to each flavour,
 * groups two or more flavours in one composition and appends them to the sale. abrir has to come
 * before save, which reads the product without testing for it.
 */
#include "app/modules/pdv/components/multissabor/informar_produtos_multissabor_controller.h"

#include <algorithm>

#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_complemento_item_store_factory.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_composicao_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_store_factory.h"
#include "app/shared/dtos/uuid.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"

namespace {

constexpr int kEsperaBuscaSabor = 300;

// Applied to the typed words and to the descriptions alike; folding only one side would lose
// matches.
QString dobrarTextoSabor(const QString& texto) { return removerAcentos(texto).toLower(); }

}  // namespace

InformarProdutosMultissaborController::InformarProdutosMultissaborController(
    std::shared_ptr<ProdComposicaoService> composicaoService, PdvController* pdv, QObject* parent)
    : ObservableStore(parent), composicaoService_(std::move(composicaoService)), pdv_(pdv) {
    debounce_.setSingleShot(true);
    debounce_.setInterval(kEsperaBuscaSabor);
    connect(&debounce_, &AppTimer::timeout, this, [this] { filtrar(textoPendente_); });
}

// The candidates go into two lists: originais_ remains the full source of every search, and
// filtrados_ is what is shown.
void InformarProdutosMultissaborController::abrir(ProdutoPdv produto, VendaItemStores candidatos) {
    action([&] {
        produto_ = std::move(produto);
        set(originais_, candidatos);
        set(filtrados_, candidatos);
        set(textoBusca_, QString());
    });
}

// 0 stands for no limit, and is also the answer when there is no product or no multissabor data.
int InformarProdutosMultissaborController::limiteSabores() const {
    if (!produto_ || !produto_->multissabor) return 0;
    return produto_->multissabor->limiteSabores.value_or(0);
}

double InformarProdutosMultissaborController::qtdTotalAdicionada() const {
    double total = 0;
    for (const auto& item : itens_) total += item->qtd();
    return total;
}

// With a limit of 3, a total of 2 still allows another flavour and a total of 3 does not.
bool InformarProdutosMultissaborController::podeInserirSabores() const {
    return limiteSabores() == 0 || qtdTotalAdicionada() < limiteSabores();
}

// Sums over the entries, because adding the same flavour twice creates two entries and not one
// with a larger quantity.
double InformarProdutosMultissaborController::qtdDoSabor(const QString& idProduto) const {
    double total = 0;
    for (const auto& item : itens_)
        if (item->idProduto == idProduto) total += item->qtd();
    return total;
}

void InformarProdutosMultissaborController::adicionarSabor(const std::shared_ptr<VendaItemStore>& candidato) {
    auto copia = candidato->clone();
    // The copy needs an id of its own: save links complements to each item by that id, and the
    // candidate remains untouched as the template for further clicks.
    copia->setBase(BaseStoreFields(Uuid::v1()));
    action([&] {
        set(itens_, itens_ + VendaItemStores{copia});
        calcularValorTotalMultissabor();
    });
}

void InformarProdutosMultissaborController::removerSabor(const std::shared_ptr<VendaItemStore>& candidato) {
    // Matches by product, since the chosen copies have ids different from the candidate's. Only
    // the first match goes, so one click removes one entry; with no match nothing changes.
    const auto escolhido = std::find_if(itens_.cbegin(), itens_.cend(),
                                        [&](const auto& item) { return item->idProduto == candidato->idProduto; });
    if (escolhido == itens_.cend()) return;
    VendaItemStores restantes = itens_;
    restantes.removeAt(escolhido - itens_.cbegin());
    action([&] {
        set(itens_, restantes);
        calcularValorTotalMultissabor();
    });
}

// Reads itens_, so callers must set the new list first.
double InformarProdutosMultissaborController::calcularValorTotalMultissabor() {
    const double total = produto_ && produto_->multissabor
                             ? composicaoService_->calcularValorTotalMultissabor(*produto_->multissabor, itens_)
                             : 0;
    return set(valorTotal_, total);
}

void InformarProdutosMultissaborController::setSearch(bool visivel) {
    set(showTextField_, visivel);
    if (!visivel && !textoBusca_.isEmpty()) {
        // Stopped before the reset, so that text still waiting cannot narrow the restored list
        // again.
        debounce_.stop();
        filtrar(QString());
    }
}

void InformarProdutosMultissaborController::filtrar(const QString& texto) {
    QStringList palavras = dobrarTextoSabor(texto.trimmed()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    VendaItemStores achados;
    for (const auto& sabor : originais_) {
        const QString descricao = dobrarTextoSabor(sabor->descricao());
        // Each word must occur somewhere in the description, in any order: "cat fran" finds
        // "Frango com Catupiry". Blank text gives no words, and all_of over nothing is true, so
        // the whole list returns.
        if (std::all_of(palavras.cbegin(), palavras.cend(), [&](const QString& p) { return descricao.contains(p); }))
            achados << sabor;
    }
    action([&] {
        set(textoBusca_, texto);
        set(filtrados_, achados);
    });
}

void InformarProdutosMultissaborController::filtrarComDebounce(const QString& texto) {
    textoPendente_ = texto;
    // Starting a running timer restarts it, so the filter runs once, 300 ms after the last edit,
    // with the latest text.
    debounce_.start();
}

void InformarProdutosMultissaborController::validate() const {
    if (itens_.isEmpty()) throw AppException(QStringLiteral("Nenhum sabor informado."));
    // Written as a negated comparison, so a price that is not a number is refused along with zero
    // and negative ones.
    if (std::any_of(itens_.cbegin(), itens_.cend(), [](const auto& item) { return !(item->valorTotalBruto() > 0); }))
        throw AppException(QStringLiteral("Os sabores devem ter o preço maior que zero."));
    if (limiteSabores() >= 1 && itens_.size() > limiteSabores())
        throw AppException(QStringLiteral("A quantidade de sabores excedeu o limite do multissabor."));
}

QCoro::Task<bool> InformarProdutosMultissaborController::save() {
    validate();
    QPointer<InformarProdutosMultissaborController> self(this);
    if (!pdv_) co_return false;
    // Ensures there is a value for the reference below to bind to.
    if (!produto_->multissabor) produto_->multissabor.emplace();
    const ProdMultissaborDto& multissabor = *produto_->multissabor;
    const VendaItemComplementoItemStores oferecidos = VendaItemComplementoItemStoreFactory::fromComplementosDto(
        composicaoService_->montarComplementosMultissabor(multissabor, itens_));
    VendaItemComplementoItemStores escolhidos;
    const bool algumObrigatorio = std::any_of(oferecidos.cbegin(), oferecidos.cend(),
                                              [](const auto& c) { return c->limiteMinimo() > 0; });
    // The dialog appears only if some complement has a minimum above 0; when all are optional
    // nothing is asked and none is added.
    if (algumObrigatorio) {
        VendaItemComplementoItemStores ordenados = oferecidos;
        std::stable_sort(ordenados.begin(), ordenados.end(),
                         [](const auto& a, const auto& b) { return a->descricao() < b->descricao(); });
        auto temporario = VendaItemStoreFactory::novo(*produto_, pdv_->venda()->base().id, 1, ordenados);
        QCoro::Task<bool> dialogo = pdv_->showDialogInformarComplementos(temporario, ordenados);
        const bool confirmado = co_await std::move(dialogo);
        // The wait may outlast this object, so self is tested before any member is read. Leaving
        // here adds nothing to the sale.
        if (!self || !pdv_ || !confirmado) co_return false;
        for (const auto& complemento : temporario->complementoItens())
            if (complemento->selecionado()) escolhidos << complemento;
    }

    // Copies the list but shares the items, so complements set below also show in itens_.
    VendaItemStores sabores = itens_;
    for (const auto& sabor : sabores) {
        // Every flavour gets its own copies with new ids: 3 flavours and 2 chosen complements make
        // 6.
        VendaItemComplementoItemStores copias;
        for (const auto& escolhido : escolhidos) {
            auto copia = escolhido->clone();
            copia->setBase(BaseStoreFields(Uuid::v1()));
            copia->idVendaItem = sabor->base().id;
            copias << copia;
        }
        sabor->setComplementoItens(copias);
    }
    const std::shared_ptr<VendaStore> venda = pdv_->venda();
    // Counts entries, so the same flavour chosen twice also forms a composition. A single entry
    // goes to the sale as an ordinary item.
    if (sabores.size() >= 2) {
        composicaoService_->calcularValorQtdItensMultissabor(multissabor, sabores);
        set(itens_, sabores);
        VendaItemComposicaoStore::Campos campos;
        campos.base = BaseStoreFields(Uuid::v1());
        campos.tipoProdutoComposicao = EnumTipoProdutoComposicao::multissabor;
        campos.qtd = 1;
        campos.idProduto = produto_->id;
        campos.descricao = produto_->descricao;
        campos.descricaoUnidade = produto_->prodUnidade().descricao;
        campos.casasDecimaisUnidade = produto_->prodUnidade().numeroCasasDecimais.value_or(0);
        if (!produto_->idPontoImpressao.isEmpty()) campos.idPontoImpressaoConfig = produto_->idPontoImpressao;
        campos.idVenda = venda->base().id;
        campos.itens = sabores;
        auto composicao = std::make_shared<VendaItemComposicaoStore>(std::move(campos));
        // All flavours refer to the same composition object, which marks them as parts of one
        // product with quantity 1.
        for (const auto& sabor : sabores) sabor->composicao = composicao;
    }
    // The sale is changed only here, after every early exit and the validation.
    venda->setItens(venda->itens() + sabores);
    emit pdv_->rolarAteUltimoItem();
    co_return true;
}
