#pragma once

#include <memory>

#include "app/shared/dtos/cidade_dto.h"
#include "app/shared/components/default_list/i_default_list_controller.h"

class CidadeService;

// The city list page's own controller. The city search boxes' selection store carries the
// same name (app/modules/cidade/controllers/), so this one lives in its page's namespace.
namespace cidade_busca_page {

// Every city of the table, searched in memory as the operator types: by name, whatever its
// case and accents, or by the state's abbreviation.
class CidadeBuscaController : public IDefaultListController<CidadeDto> {
public:
    explicit CidadeBuscaController(std::shared_ptr<CidadeService> service);

    // Every live city, in name order.
    QList<CidadeDto> fetch() override;
    QList<CidadeDto> where(const QList<CidadeDto>& records, const QString& text) const override;
    // By name folded to lower case without accents, then by state.
    void sort(QList<CidadeDto>& records) const override;
    // Opens the city's registration page.
    void onTap(const CidadeDto& record) override;
    void addItem() override;
    // A city's key: its name folded to lower case without accents, and its state's
    // abbreviation in lower case. A text, trimmed, matches a folded name holding it folded or
    // an abbreviation holding it in lower case; a blank text matches every city.
    std::optional<PreparedSearch<CidadeDto>> preparedSearch() const override;

private:
    std::shared_ptr<CidadeService> service_;
};

}  // namespace cidade_busca_page
