#pragma once

#include <QString>

// Which date of a receivable the report's period applies to: its creation, its due date or its
// receipt's settlement.
enum class EnumTipoPeriodo { emissao, vencimento, liquidacao };

// Open receivables (no live receipt), settled ones, or both.
enum class ContasReceberSituacao { Ativo, Liquidado, Qualquer };

// The sort key of the report's list.
enum class ContasReceberOrdenacao { Cliente, Valor, Vencimento };

namespace ContasReceberEnums {

// "Emissão", "Vencimento", "Liquidação": printed before the period in the exported filters.
QString label(EnumTipoPeriodo tipo);
// "Ativo", "Liquidado", "Qualquer".
QString label(ContasReceberSituacao situacao);

}  // namespace ContasReceberEnums
