/*
 * Shows the coupons as list rows and ties the title bar's filter button to the search controller.
 * A click opens the filter popup, the popup works on the controller, and the controller's change
 * signal comes back here to redraw the button and search again. The controller is shared and lives
 * longer than the page, so the destructor has to undo what the page left on it. Rows are built by
 * static functions that depend on nothing but the coupon they are given.
 */
#include "app/modules/administrativo/catalogo_online/pages/cupons/cupom_busca_page.h"

#include <QLineEdit>
#include <QToolButton>

#include "app/modules/administrativo/catalogo_online/factories/catalogo_cupom_factory.h"
#include "app/modules/administrativo/catalogo_online/pages/cupons/components/popup_opcoes_filtro.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/app_bar/search_bar_widget.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/icons/app_icons.h"

namespace cupom_busca_page {

DefaultListOptions opcoes(QToolButton* filtro) {
    DefaultListOptions o;
    o.actions = {filtro};
    // The rows stand as wide as the settings cards of the catalogue's pages, the coupon's own included.
    o.maxWidth = CenterBoxOptions{}.maxWidth;
    return o;
}

QToolButton* botaoFiltro() {
    return AppBarWidget::iconButton(AppIcons::filter(24, Qt::black), QStringLiteral("Filtrar"),
                                    QStringLiteral("FiltroEnum"));
}

}  // namespace cupom_busca_page

// Creates the button before delegating, because the base class's options and the filtro_ member
// must both receive the same pointer.
CupomBuscaPage::CupomBuscaPage(std::shared_ptr<CatalogoCupomBuscaController> controller,
                               std::shared_ptr<ConfiguracaoCatalogoStore> store, QWidget* parent)
    : CupomBuscaPage(std::move(controller), std::move(store), cupom_busca_page::botaoFiltro(), parent) {}

// The base is initialised before the members, so it copies the controller pointer before busca_
// moves it away.
CupomBuscaPage::CupomBuscaPage(std::shared_ptr<CatalogoCupomBuscaController> controller,
                               std::shared_ptr<ConfiguracaoCatalogoStore> store, QToolButton* filtro, QWidget* parent)
    : DefaultList<CatalogoCupomDto>(controller, item, false, QStringLiteral("Cupons"), cupom_busca_page::opcoes(filtro), parent),
      busca_(std::move(controller)),
      filtro_(filtro) {
    setObjectName(QStringLiteral("CupomBuscaPage"));
    busca_->configCatalogo = std::move(store);
    connect(filtro_, &QToolButton::clicked, this, [this] {
        // Opens at the button's lower left corner, in screen coordinates.
        PopupOpcoesFiltro::show(this, *busca_, filtro_->mapToGlobal(QPoint(0, filtro_->height())));
    });
    // A new filter runs the search again with the text shown.
    connect(busca_.get(), &CatalogoCupomBuscaController::filtroSelecionadoChanged, this, [this] {
        refreshFiltro();
        // With the search bar closed no text is passed at all, rather than whatever its field may
        // hold.
        const bool aberta = searchBar() && searchBar()->isOpen();
        search(aberta ? std::optional<QString>(searchBar()->field()->text()) : std::nullopt);
    });
    refreshFiltro();
}

CupomBuscaPage::~CupomBuscaPage() {
    // Disconnecting comes first: a change signal caused by clearing the filter would otherwise
    // start a search on a page being destroyed.
    QObject::disconnect(busca_.get(), nullptr, this, nullptr);
    busca_->setFiltro({});
}

void CupomBuscaPage::refreshFiltro() {
    const bool algum = !busca_->filtroSelecionado().empty();
    filtro_->setIcon(QIcon(algum ? AppIcons::filterFilled(24, Qt::black) : AppIcons::filter(24, Qt::black)));
    filtro_->setProperty("preenchido", algum);
}

QString CupomBuscaPage::textoStatus(const CatalogoCupomStore& cupom, EnumStatusCupom status) {
    // The count replaces the label whatever the status, so an expired coupon with 3 of 10 uses
    // reads "3/10" and only the grey colour tells it apart.
    if (cupom.habilitarLimiteUsoGeral())
        return QString::number(cupom.vezesUtilizado()) + QLatin1Char('/') + QString::number(cupom.limiteUsoGeral());
    return EnumStatusCupomHelper::label(status);
}

QColor CupomBuscaPage::corStatus(EnumStatusCupom status) {
    return status == EnumStatusCupom::ativo ? QColor(0x43, 0xa0, 0x47) : QColor(0x75, 0x75, 0x75);
}

DefaultListItem<CatalogoCupomDto> CupomBuscaPage::item(const CatalogoCupomDto& cupom) {
    const EnumStatusCupom status = CatalogoCupomService::obterStatus(cupom);
    DefaultListTile tile;
    tile.title = cupom.codigoCupom;
    tile.subtitle = cupom.descricaoCupom;
    // The store exists only for this call, since textoStatus reads a store while the row starts
    // from a DTO.
    tile.badge = textoStatus(*CatalogoCupomFactory::fromDto(cupom), status);
    tile.badgeColor = corStatus(status);
    // A coupon without a base record gets an empty id.
    return {tile, cupom, cupom.base ? cupom.base->id : QString()};
}
