#pragma once

#include <memory>

#include "app/modules/administrativo/catalogo_online/pages/cupons/controllers/catalogo_cupom_busca_controller.h"
#include "app/modules/administrativo/catalogo_online/stores/catalogo_cupom_store.h"
#include "app/shared/components/default_list/default_list.h"

class QToolButton;

// "Cupons": every live coupon by its code, its description under it and its badge (uses over
// the limit while the total is limited, else the status) green while active and grey
// otherwise; searched by code, limited by the status filter in the title bar.
class CupomBuscaPage : public DefaultList<CatalogoCupomDto> {
public:
    CupomBuscaPage(std::shared_ptr<CatalogoCupomBuscaController> controller, std::shared_ptr<ConfiguracaoCatalogoStore> store,
                   QWidget* parent = nullptr);
    // The controller outlives the page in its module; its filter does not.
    ~CupomBuscaPage() override;

    static DefaultListItem<CatalogoCupomDto> item(const CatalogoCupomDto& cupom);
    // The badge of a coupon: its text and colour.
    static QString textoStatus(const CatalogoCupomStore& cupom, EnumStatusCupom status);
    static QColor corStatus(EnumStatusCupom status);

private:
    CupomBuscaPage(std::shared_ptr<CatalogoCupomBuscaController> controller, std::shared_ptr<ConfiguracaoCatalogoStore> store,
                   QToolButton* filtro, QWidget* parent);
    void refreshFiltro();

    std::shared_ptr<CatalogoCupomBuscaController> busca_;
    QToolButton* filtro_;
};
