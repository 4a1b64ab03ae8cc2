#pragma once

#include "app/modules/administrativo/fiscal/dtos/situacao_tributaria_pis_cofins_dto.h"
#include "app/shared/components/search/fiscal/codigo_fiscal_search_widget.h"

// The PIS/COFINS situation picker "CST PIS/COFINS" over the rows its opener gives.
namespace SituacaoTributariaPisCofinsSearchWidget {

inline QCoro::Task<std::optional<SituacaoTributariaPisCofinsDto>> show(QList<SituacaoTributariaPisCofinsDto> rows) {
    return CodigoFiscalSearchWidget::escolher(QStringLiteral("CST PIS/COFINS"), QStringLiteral("Digite para buscar"),
                                              std::move(rows));
}

}  // namespace SituacaoTributariaPisCofinsSearchWidget
