#pragma once

#include <QString>
#include <optional>

// The kind of a sale, stored by its integer value in venda.tipo_venda (triggers and queries
// use the numbers directly).
enum class EnumTipoVenda { negociacao = 1, delivery = 2, atendimento = 3, autoatendimento = 4 };

namespace EnumTipoVendaHelper {
inline int value(EnumTipoVenda tipo) { return static_cast<int>(tipo); }
QString descricao(EnumTipoVenda tipo);
// "EnumTipoVenda.delivery".
QString toString(EnumTipoVenda tipo);
std::optional<EnumTipoVenda> getByValue(std::optional<int> value);
}  // namespace EnumTipoVendaHelper
