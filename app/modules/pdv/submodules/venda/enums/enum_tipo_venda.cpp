/*
 * Names the kinds of sale for display and for their qualified form, and finds a kind by its stored
 * integer. The text functions end in a null QString for a value outside the enum.
 */
#include "app/modules/pdv/submodules/venda/enums/enum_tipo_venda.h"

namespace EnumTipoVendaHelper {

QString descricao(EnumTipoVenda tipo) {
    switch (tipo) {
        case EnumTipoVenda::negociacao: return QStringLiteral("Negociação");
        case EnumTipoVenda::delivery: return QStringLiteral("Delivery");
        case EnumTipoVenda::atendimento: return QStringLiteral("Atendimento");
        case EnumTipoVenda::autoatendimento: return QStringLiteral("Autoatendimento");
    }
    return QString();
}

QString toString(EnumTipoVenda tipo) {
    switch (tipo) {
        case EnumTipoVenda::negociacao: return QStringLiteral("EnumTipoVenda.negociacao");
        case EnumTipoVenda::delivery: return QStringLiteral("EnumTipoVenda.delivery");
        case EnumTipoVenda::atendimento: return QStringLiteral("EnumTipoVenda.atendimento");
        case EnumTipoVenda::autoatendimento: return QStringLiteral("EnumTipoVenda.autoatendimento");
    }
    return QString();
}

std::optional<EnumTipoVenda> getByValue(std::optional<int> value) {
    // Numbering starts at 1, so a stored 0 is no kind at all and gives nullopt, as 5 does; 1 gives
    // negociacao and 4 autoatendimento.
    if (!value || *value < 1 || *value > 4) return std::nullopt;
    return static_cast<EnumTipoVenda>(*value);
}

}  // namespace EnumTipoVendaHelper
