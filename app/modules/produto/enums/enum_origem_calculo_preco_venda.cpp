/*
 * Gives each origin of a price recalculation its qualified name as text, such as
 * "EnumOrigemCalculoPrecoVenda.Margem".
 */
#include "app/modules/produto/enums/enum_origem_calculo_preco_venda.h"

QString EnumOrigemCalculoPrecoVendaHelper::toString(EnumOrigemCalculoPrecoVenda origem) {
    switch (origem) {
        case EnumOrigemCalculoPrecoVenda::PrecoCusto: return QStringLiteral("EnumOrigemCalculoPrecoVenda.PrecoCusto");
        case EnumOrigemCalculoPrecoVenda::OutrosCustos: return QStringLiteral("EnumOrigemCalculoPrecoVenda.OutrosCustos");
        case EnumOrigemCalculoPrecoVenda::Margem: return QStringLiteral("EnumOrigemCalculoPrecoVenda.Margem");
        case EnumOrigemCalculoPrecoVenda::PrecoVenda: return QStringLiteral("EnumOrigemCalculoPrecoVenda.PrecoVenda");
    }
    // Reached only by a value cast from outside the enumerators, which yields a null string.
    return {};
}
