#pragma once

#include <QString>

#include "app/modules/estoque/controllers/estoque_rotas.h"

// The paths of the stock counts' screens under the stock module.
namespace BalancoEstoqueRotas {

inline constexpr const char* kSemContagem = "balanco_estoque_sem_contagem_estoque";
inline constexpr const char* kQuebra = "balanco_estoque_quebra_estoque";

// "/estoque/balanco_estoque/" followed by `pagina` (the list itself when empty).
inline QString de(const QString& pagina = QString()) { return EstoqueRotas::de(QStringLiteral("balanco_estoque"), pagina); }

}  // namespace BalancoEstoqueRotas
