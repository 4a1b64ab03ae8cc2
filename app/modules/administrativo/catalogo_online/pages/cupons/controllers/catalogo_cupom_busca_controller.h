#pragma once

#include <QObject>
#include <map>
#include <memory>
#include <set>

#include "app/modules/administrativo/catalogo_online/enums/enum_status_cupom.h"
#include "app/modules/administrativo/catalogo_online/services/catalogo_cupom_service.h"
#include "app/modules/administrativo/catalogo_online/stores/configuracao_catalogo_store.h"
#include "app/shared/components/default_list/i_default_list_controller.h"

// The coupon list: every live coupon, active ones first and the newest first within a status,
// searched by the words of the code and limited to the statuses picked in the filter. The
// coupon screen reports what it saved or deleted through this same instance.
class CatalogoCupomBuscaController : public QObject, public IDefaultListController<CatalogoCupomDto> {
    Q_OBJECT
public:
    explicit CatalogoCupomBuscaController(std::shared_ptr<CatalogoCupomService> service) : service_(std::move(service)) {}

    // Handed on to the coupon screen, which reads whether customers log in.
    std::shared_ptr<ConfiguracaoCatalogoStore> configCatalogo;

    const std::set<EnumStatusCupom>& filtroSelecionado() const { return filtroSelecionado_; }
    // Per status, the coupons the last search text matched (whatever the filter).
    const std::map<EnumStatusCupom, int>& qtdFiltradosPorStatus() const { return qtdFiltradosPorStatus_; }
    int qtdFiltrados(EnumStatusCupom status) const;

    EnumStatusCupom obterStatusCupom(const CatalogoCupomDto& cupom) const { return CatalogoCupomService::obterStatus(cupom); }
    // The list then shows only these statuses; none shows every coupon.
    void setFiltro(std::set<EnumStatusCupom> filtro);
    void atualizarQuantidadeFiltrada(const QList<CatalogoCupomDto>& cupons) const;

    // Off the interface thread: the coupons in display order. Their counts follow with the
    // search the page runs as soon as they arrive.
    QList<CatalogoCupomDto> fetch() override;
    // Every word of the text (accents and case ignored) must occur in the code, then the
    // status must be among those picked; the order given is kept.
    QList<CatalogoCupomDto> where(const QList<CatalogoCupomDto>& cupons, const QString& text) const override;
    // Active, used up, expired; within each, the newest creation first (none counts as now).
    void sort(QList<CatalogoCupomDto>& cupons) const override;
    void onTap(const CatalogoCupomDto& cupom) override;
    void addItem() override;

signals:
    // The list searches again on a new filter; the filter's icon and counts follow both.
    void filtroSelecionadoChanged();
    void qtdFiltradosPorStatusChanged();

private:
    std::shared_ptr<CatalogoCupomService> service_;
    std::set<EnumStatusCupom> filtroSelecionado_;
    // Recounted by every search, which the list page runs on a const controller.
    mutable std::map<EnumStatusCupom, int> qtdFiltradosPorStatus_;
};
