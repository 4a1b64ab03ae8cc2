/*
 * Supplies the coupon list with its data, its search, its order and its navigation. fetch reads
 * the coupons and sorts them, where narrows them by text and then by status, and onTap and addItem
 * open the coupon pages with the settings store attached. The counts per status are shared state:
 * where refreshes them between its two steps, and the filter menu reads them through qtdFiltrados.
 * Signals go out only when the filter or the counts really differ.
 */
#include "app/modules/administrativo/catalogo_online/pages/cupons/controllers/catalogo_cupom_busca_controller.h"

#include <algorithm>

#include "app/shared/router/modular.h"
#include "app/shared/time/clock.h"
#include "pkg_utils/extensions/string_extension.h"

namespace catalogo_cupom_busca_controller {

constexpr EnumStatusCupom kStatus[] = {EnumStatusCupom::ativo, EnumStatusCupom::esgotado, EnumStatusCupom::expirado};

}  // namespace catalogo_cupom_busca_controller

int CatalogoCupomBuscaController::qtdFiltrados(EnumStatusCupom status) const {
    const auto it = qtdFiltradosPorStatus_.find(status);
    return it == qtdFiltradosPorStatus_.end() ? 0 : it->second;
}

void CatalogoCupomBuscaController::setFiltro(std::set<EnumStatusCupom> filtro) {
    // An equal set emits nothing, which spares the listeners a needless search.
    if (filtro == filtroSelecionado_) return;
    filtroSelecionado_ = std::move(filtro);
    emit filtroSelecionadoChanged();
}

void CatalogoCupomBuscaController::atualizarQuantidadeFiltrada(const QList<CatalogoCupomDto>& cupons) const {
    std::map<EnumStatusCupom, int> contagem;
    // Seeds a zero for each status, so one without matches still has an entry: two active and one
    // expired give 2, 0 and 1.
    for (EnumStatusCupom status : catalogo_cupom_busca_controller::kStatus) contagem[status] = 0;
    for (const CatalogoCupomDto& cupom : cupons) ++contagem[obterStatusCupom(cupom)];
    // Unchanged counts stay silent, so repeating a search does not notify again.
    if (contagem == qtdFiltradosPorStatus_) return;
    qtdFiltradosPorStatus_ = std::move(contagem);
    // The signal is not const, while where, which leads here, is.
    emit const_cast<CatalogoCupomBuscaController*>(this)->qtdFiltradosPorStatusChanged();
}

QList<CatalogoCupomDto> CatalogoCupomBuscaController::fetch() {
    QList<CatalogoCupomDto> cupons = service_->getAll();
    sort(cupons);
    return cupons;
}

QList<CatalogoCupomDto> CatalogoCupomBuscaController::where(const QList<CatalogoCupomDto>& cupons, const QString& text) const {
    QStringList palavras;
    if (!text.trimmed().isEmpty()) {
        // Repeated spaces yield empty pieces, which are dropped; "10  bla" becomes "10" and "BLA".
        for (const QString& palavra : removerAcentos(text).toUpper().split(QLatin1Char(' ')))
            if (!palavra.trimmed().isEmpty()) palavras << palavra;
    }
    QList<CatalogoCupomDto> encontrados;
    if (palavras.isEmpty()) {
        encontrados = cupons;
    } else {
        for (const CatalogoCupomDto& cupom : cupons) {
            const QString codigo = removerAcentos(cupom.codigoCupom).toUpper();
            if (std::all_of(palavras.cbegin(), palavras.cend(), [&codigo](const QString& p) { return codigo.contains(p); }))
                encontrados << cupom;
        }
    }
    // Must come before the status filter, or the menu would show 0 for the statuses left out.
    atualizarQuantidadeFiltrada(encontrados);
    if (filtroSelecionado_.empty()) return encontrados;
    QList<CatalogoCupomDto> filtrados;
    for (const CatalogoCupomDto& cupom : encontrados)
        if (filtroSelecionado_.count(obterStatusCupom(cupom))) filtrados << cupom;
    return filtrados;
}

void CatalogoCupomBuscaController::sort(QList<CatalogoCupomDto>& cupons) const {
    // Read once for the whole sort, so coupons without a creation date tie with each other instead
    // of shifting between comparisons.
    const QDateTime agora = Clock::current().now();
    struct Chave {
        EnumStatusCupom status;
        QDateTime criado;
    };
    const auto chave = [&](const CatalogoCupomDto& c) {
        const QDateTime criado = c.base ? c.base->dataHoraCriado : QDateTime();
        return Chave{obterStatusCupom(c), criado.isNull() ? agora : criado};
    };
    // Stable, so coupons with equal status and date keep their incoming order. Statuses compare by
    // their enum values, so changing those reorders the list.
    std::stable_sort(cupons.begin(), cupons.end(), [&](const CatalogoCupomDto& a, const CatalogoCupomDto& b) {
        const Chave ka = chave(a);
        const Chave kb = chave(b);
        if (ka.status != kb.status) return ka.status < kb.status;
        return ka.criado > kb.criado;
    });
}

void CatalogoCupomBuscaController::onTap(const CatalogoCupomDto& cupom) {
    Modular::instance().pushNamed(QStringLiteral("./editar_cupom_catalogo"),
                                  {{QStringLiteral("dto"), QVariant::fromValue(cupom)},
                                   {QStringLiteral("podeDeletar"), true},
                                   {ConfiguracaoCatalogoStore::kArgumentoRota, QVariant::fromValue(configCatalogo)}});
}

void CatalogoCupomBuscaController::addItem() {
    Modular::instance().pushNamed(QStringLiteral("./criar_cupom_catalogo"),
                                  {{ConfiguracaoCatalogoStore::kArgumentoRota, QVariant::fromValue(configCatalogo)}});
}
