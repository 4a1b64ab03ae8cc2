/*
 * Feeds the product list: it loads the products through the service, puts them in order, filters
 * them by the typed text and opens the form for a tapped or a new one. Only the service is kept
 * here; the records are handed in by the caller on each call.
 */
#include "app/modules/produto/pages/busca/produto_busca_controller.h"

#include <QVariant>

#include "app/modules/produto/classes/filter_produto_by_text.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"
#include "pkg_utils/extensions/iterable_extension.h"
#include "pkg_utils/extensions/string_extension.h"

ProdutoBuscaController::ProdutoBuscaController(std::shared_ptr<ProdutoService> service) : service_(std::move(service)) {}

// "Água" is ordered as "agua" and so stands before "Banana"; by raw character codes the accented
// capital would come after every unaccented letter.
QString ProdutoBuscaController::chaveDeOrdem(const ProdutoDto& produto) {
    return removerAcentos(produto.descricao.toLower());
}

QList<ProdutoDto> ProdutoBuscaController::fetch() {
    QList<ProdutoDto> produtos = service_->getAll();
    sort(produtos);
    return produtos;
}

QList<ProdutoDto> ProdutoBuscaController::where(const QList<ProdutoDto>& records, const QString& text) const {
    return FilterProdutoByText::search().filter(records, text);
}

void ProdutoBuscaController::sort(QList<ProdutoDto>& records) const {
    IterableExtension::sortByKey(records, chaveDeOrdem);
}

// The form receives a copy of the whole record as the list holds it, not just an id.
void ProdutoBuscaController::onTap(const ProdutoDto& record) {
    Modular::instance().pushNamed(route().page(QStringLiteral("atualizar")).to(),
                                  {{QStringLiteral("produto"), QVariant::fromValue(record)}});
}

void ProdutoBuscaController::addItem() { Modular::instance().pushNamed(route().page(QStringLiteral("adicionar")).to()); }

// The same search that where() runs, so both ways of filtering find the same products; change them
// together.
std::optional<PreparedSearch<ProdutoDto>> ProdutoBuscaController::preparedSearch() const {
    return FilterProdutoByText::search();
}

std::shared_ptr<ProdutoBuscaController> ProdutoBuscaController::clone() const {
    return std::make_shared<ProdutoBuscaController>(service_);
}
