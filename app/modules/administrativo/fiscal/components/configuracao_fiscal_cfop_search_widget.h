#pragma once

#include "app/modules/administrativo/fiscal/dtos/configuracao_fiscal_cfop_dto.h"
#include "app/shared/components/search/fiscal/codigo_fiscal_search_widget.h"

// The CFOP picker "CFOP" over the rows its opener gives.
namespace ConfiguracaoFiscalCfopSearchWidget {

inline QCoro::Task<std::optional<ConfiguracaoFiscalCfopDto>> show(QList<ConfiguracaoFiscalCfopDto> rows) {
    return CodigoFiscalSearchWidget::escolher(QStringLiteral("CFOP"), QStringLiteral("Digite para buscar"),
                                              std::move(rows));
}

}  // namespace ConfiguracaoFiscalCfopSearchWidget
