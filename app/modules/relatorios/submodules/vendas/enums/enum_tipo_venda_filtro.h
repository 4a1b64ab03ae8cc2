#pragma once

#include <QString>
#include <optional>

#include "app/modules/pdv/submodules/venda/enums/enum_tipo_venda.h"

// The kind-of-sale filter of the sales report; its value is also its position.
enum class EnumTipoVendaFiltro { caixa = 0, delivery = 1, atendimento = 2, qualquer = 3, autoatendimento = 4 };

namespace EnumTipoVendaFiltroHelper {
inline int value(EnumTipoVendaFiltro tipo) { return static_cast<int>(tipo); }
// "Caixa", "Delivery", "Atendimento", "Qualquer", "Autoatendimento".
QString descricao(EnumTipoVendaFiltro tipo);
std::optional<EnumTipoVendaFiltro> getByValue(std::optional<int> value);
// The sale kind the filter keeps; none for `qualquer`.
std::optional<EnumTipoVenda> tipoVenda(EnumTipoVendaFiltro tipo);
}  // namespace EnumTipoVendaFiltroHelper
