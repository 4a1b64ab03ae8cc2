#pragma once

#include <memory>

#include "app/modules/cidade/dtos/cidade_dto.h"
#include "app/shared/components/default_list/i_default_list_controller.h"

class CidadeService;

// The city list page's own controller. The city search boxes' selection store carries the
// same name (app/modules/cidade/controllers/), so this one lives in its page's namespace.
namespace cidade_busca_page {

// Reads the cities for the list page straight from the table: a limited page for the
// opening and for each search text, so the widgets stay few among thousands of cities.
class CidadeBuscaController : public IDefaultListController<CidadeDto> {
public:
    // The most rows a page shows; the operator types more to reach the others.
    static constexpr int kLimite = 50;

    explicit CidadeBuscaController(std::shared_ptr<CidadeService> service);

    QList<CidadeDto> fetch() override;
    // A blank text keeps the records at hand; any other asks the table for its matches.
    QList<CidadeDto> where(const QList<CidadeDto>& records, const QString& text) const override;
    // By name folded to lower case without accents, then by state.
    void sort(QList<CidadeDto>& records) const override;
    // Opens the city's registration page.
    void onTap(const CidadeDto& record) override;
    void addItem() override;

private:
    std::shared_ptr<CidadeService> service_;
};

}  // namespace cidade_busca_page
