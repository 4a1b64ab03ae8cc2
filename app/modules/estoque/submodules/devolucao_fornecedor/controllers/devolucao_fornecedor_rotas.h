#pragma once

#include <QString>

#include "app/modules/estoque/controllers/estoque_rotas.h"

// The paths of the returns' screens under the stock module.
namespace DevolucaoFornecedorRotas {

inline constexpr const char* kItem = "devolucao_fornecedor_item";

// "/estoque/devolucao_fornecedor/" followed by `pagina` (the list itself when empty).
inline QString de(const QString& pagina = QString()) {
    return EstoqueRotas::de(QStringLiteral("devolucao_fornecedor"), pagina);
}

}  // namespace DevolucaoFornecedorRotas
