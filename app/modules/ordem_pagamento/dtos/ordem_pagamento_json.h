#pragma once

#include <QString>

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

namespace OrdemPagamentoJson {
// A text the service's reader requires: written as "" when it was never set, so a record
// built here always reads back.
inline ContractJson::Json textoObrigatorio(const QString& value) {
    return ContractJson::Json(value.toUtf8().toStdString());
}
}  // namespace OrdemPagamentoJson
