#pragma once

#include "app/modules/administrativo/fiscal/dtos/situacao_tributaria_icms_dto.h"
#include "app/shared/components/search/fiscal/codigo_fiscal_search_widget.h"

// The CSOSN picker "CSOSN ICMS": the rows given, or the whole CSOSN table.
namespace SituacaoTributariaIcmsSearchWidget {

inline QCoro::Task<std::optional<SituacaoTributariaIcmsDto>> show(
    std::optional<QList<SituacaoTributariaIcmsDto>> rows = std::nullopt) {
    return CodigoFiscalSearchWidget::escolher(QStringLiteral("CSOSN ICMS"), QStringLiteral("Digite para buscar"),
                                              rows.value_or(SituacaoTributariaIcmsDto::values()));
}

}  // namespace SituacaoTributariaIcmsSearchWidget
