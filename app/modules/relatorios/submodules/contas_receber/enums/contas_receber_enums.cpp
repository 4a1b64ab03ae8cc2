/*
 * Gives the Portuguese label of a period kind or of a situation.
 */
#include "app/modules/relatorios/submodules/contas_receber/enums/contas_receber_enums.h"

QString ContasReceberEnums::label(EnumTipoPeriodo tipo) {
    switch (tipo) {
    case EnumTipoPeriodo::emissao: return QStringLiteral("Emissão");
    case EnumTipoPeriodo::vencimento: return QStringLiteral("Vencimento");
    case EnumTipoPeriodo::liquidacao: return QStringLiteral("Liquidação");
    }
    // Reached only by a value cast from outside the enumerators; the switch has no default, so
    // compilers can warn when a new enumerator lacks its label.
    return {};
}

QString ContasReceberEnums::label(ContasReceberSituacao situacao) {
    switch (situacao) {
    case ContasReceberSituacao::Ativo: return QStringLiteral("Ativo");
    case ContasReceberSituacao::Liquidado: return QStringLiteral("Liquidado");
    case ContasReceberSituacao::Qualquer: return QStringLiteral("Qualquer");
    }
    return {};
}
