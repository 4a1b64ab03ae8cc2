/*
 * Loads the products with an invalid NCM, filters them, and writes back the codes changed on
 * screen. `buscar` and `salvar` go through the service, while `aplicarCarregados` turns the
 * fetched products into row stores. The loaded list is the full set; the displayed list is rebuilt
 * from it by each search and shares its stores. Bulk changes and saving walk the full set, whereas
 * selecting all touches the displayed rows only.
 */
#include "app/modules/administrativo/ncm_config/controllers/ncm_produtos_invalidos_controller.h"

#include <algorithm>

#include "app/modules/administrativo/ncm_config/services/ncm_config_service.h"
#include "pkg_utils/extensions/string_extension.h"

namespace ncm_produtos_invalidos_controller {

// Makes descriptions comparable without accents or case: "Açúcar" becomes "acucar". Search and
// sorting share it.
QString chaveDeBusca(const QString& texto) {
    return removerAcentos(texto).toLower();
}

}  // namespace ncm_produtos_invalidos_controller

NcmProdutosInvalidosController::NcmProdutosInvalidosController(std::shared_ptr<NcmConfigService> service)
    : service_(std::move(service)) {}

QList<ProdutoDto> NcmProdutosInvalidosController::buscar() const {
    return service_->buscarProdutosNcmInvalido();
}

// Builds new stores, so selections and unsaved codes of an earlier load are dropped.
void NcmProdutosInvalidosController::aplicarCarregados(const QList<ProdutoDto>& produtos) {
    produtos_.clear();
    for (const ProdutoDto& produto : produtos) produtos_.append(std::make_shared<ProdutoAlteracaoNcmStore>(produto));
    produtosDisplayed_ = produtos_;
    ordenar();
    emit produtosDisplayedChanged();
}

void NcmProdutosInvalidosController::search(const std::optional<QString>& texto) {
    searchValue_ = texto;
    const QString busca = texto.value_or(QString());
    produtosDisplayed_.clear();
    if (busca.trimmed().isEmpty()) {
        produtosDisplayed_ = produtos_;
    } else {
        Stores porCodigo;
        // The barcode is compared with the whole text as typed. The break counts a product once
        // even if it lists the same code twice, which would otherwise defeat the single-match test
        // below.
        for (const std::shared_ptr<ProdutoAlteracaoNcmStore>& linha : produtos_)
            for (const ProdCodBarrasDto& codigo : linha->produto().codigosBarras)
                if (codigo.codigoBarra == busca) {
                    porCodigo.append(linha);
                    break;
                }
        // Two products sharing the barcode are not shown through it.
        if (porCodigo.size() == 1) produtosDisplayed_.append(porCodigo.first());
        for (const QString& palavra : busca.split(QLatin1Char(' '))) {
            if (palavra.trimmed().isEmpty()) continue;
            // The word is only lowercased, while the description's key has lost its accents:
            // "feijao" finds "Feijão Preto" and "feijão" does not.
            const QString procurada = palavra.toLower();
            for (const std::shared_ptr<ProdutoAlteracaoNcmStore>& linha : produtos_) {
                // A row already found by its barcode or an earlier word is not added twice.
                if (produtosDisplayed_.contains(linha)) continue;
                if (ncm_produtos_invalidos_controller::chaveDeBusca(linha->produto().descricao).contains(procurada))
                    produtosDisplayed_.append(linha);
            }
        }
    }
    // Sorting comes last, so rows stand by description whichever word or barcode found them.
    ordenar();
    emit produtosDisplayedChanged();
}

void NcmProdutosInvalidosController::alterarNcmProdutosSelecionados(const QString& ncm) {
    if (ncm.trimmed().isEmpty()) return;
    for (const std::shared_ptr<ProdutoAlteracaoNcmStore>& linha : produtos_)
        if (linha->selecionado()) linha->setNcm(ncm);
    emit produtosDisplayedChanged();
}

void NcmProdutosInvalidosController::setSelecionadoTodosExibidos(bool selecionado) {
    for (const std::shared_ptr<ProdutoAlteracaoNcmStore>& linha : produtosDisplayed_) linha->setSelecionado(selecionado);
    emit produtosDisplayedChanged();
}

void NcmProdutosInvalidosController::salvar() {
    QList<ProdutoDto> alterados;
    for (const std::shared_ptr<ProdutoAlteracaoNcmStore>& linha : produtos_) {
        // Rows without a change are left out, so the service receives only products whose code
        // differs.
        if (!linha->alterado()) continue;
        ProdutoDto produto = linha->produto();
        produto.ncm = linha->ncm();
        alterados.append(produto);
    }
    service_->alterarNcm(alterados);
}

void NcmProdutosInvalidosController::setLoading(bool loading) {
    // Setting the same value again emits nothing, which spares listeners a needless update.
    if (loading_ == loading) return;
    loading_ = loading;
    emit loadingChanged();
}

bool NcmProdutosInvalidosController::changed() const {
    return std::any_of(produtos_.begin(), produtos_.end(), [](const auto& linha) { return linha->alterado(); });
}

bool NcmProdutosInvalidosController::todosExibidosSelecionados() const {
    // all_of is true for an empty list, so without this test an empty result would count as fully
    // selected.
    return !produtosDisplayed_.isEmpty() &&
           std::all_of(produtosDisplayed_.begin(), produtosDisplayed_.end(),
                       [](const auto& linha) { return linha->selecionado(); });
}

void NcmProdutosInvalidosController::ordenar() {
    // The sort is stable: products with equal keys keep the order they had before it.
    std::stable_sort(produtosDisplayed_.begin(), produtosDisplayed_.end(), [](const auto& a, const auto& b) {
        return ncm_produtos_invalidos_controller::chaveDeBusca(a->produto().descricao) <
               ncm_produtos_invalidos_controller::chaveDeBusca(b->produto().descricao);
    });
}
