#pragma once

#include "app/modules/produto/dtos/origem_mercadoria_dto.h"
#include "app/shared/components/search/fiscal/codigo_fiscal_search_widget.h"

// The goods-origin picker "Orig. Mercadoria" over the rows its opener gives, usually the whole
// origin table.
namespace OrigemMercadoriaSearchWidget {

inline QCoro::Task<std::optional<OrigemMercadoriaDto>> show(QList<OrigemMercadoriaDto> rows) {
    return CodigoFiscalSearchWidget::escolher(QStringLiteral("Orig. Mercadoria"),
                                              QStringLiteral("Busque pelo código ou descrição..."), std::move(rows));
}

}  // namespace OrigemMercadoriaSearchWidget
