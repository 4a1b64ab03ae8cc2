#pragma once

#include <QString>

// The paths of the returns' screens under the stock module.
namespace DevolucaoFornecedorRotas {

inline constexpr const char* kItem = "devolucao_fornecedor_item";

// "/estoque/devolucao_fornecedor/" followed by `pagina` (the list itself when empty).
QString de(const QString& pagina = QString());

}  // namespace DevolucaoFornecedorRotas
