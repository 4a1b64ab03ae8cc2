#pragma once

#include <memory>

#include "app/modules/produto/submodules/prod_unidade/services/prod_unidade_service.h"
#include "app/shared/components/default_list/i_default_list_controller.h"

// The list of units: every live unit by name, searched by the words of the name or by the
// decimal places; a tap opens the unit's form, the add button a new one.
class ProdUnidadeController : public IDefaultListController<ProdUnidadeDto> {
public:
    explicit ProdUnidadeController(std::shared_ptr<ProdUnidadeService> service);

    const std::shared_ptr<ProdUnidadeService>& service() const { return service_; }

    QList<ProdUnidadeDto> fetch() override;
    QList<ProdUnidadeDto> where(const QList<ProdUnidadeDto>& records, const QString& text) const override;
    // By name, in code-unit order, a missing name first.
    void sort(QList<ProdUnidadeDto>& records) const override;
    void onTap(const ProdUnidadeDto& record) override;
    void addItem() override;

private:
    std::shared_ptr<ProdUnidadeService> service_;
};
