/*
 * Gives each event state its badge text and colour, and turns stored numbers back into states.
 */
#include "app/modules/nota_fiscal/submodules/econf/enums/enum_situacao_econf.h"

namespace EnumSituacaoEconfHelper {

QString descricao(EnumSituacaoEconf situacao) {
    switch (situacao) {
        case EnumSituacaoEconf::naoEnviado: return QStringLiteral("Não enviado");
        case EnumSituacaoEconf::autorizado: return QStringLiteral("Autorizado");
        case EnumSituacaoEconf::cancelado: return QStringLiteral("Cancelado");
        case EnumSituacaoEconf::indefinida: return QStringLiteral("Indefinida");
    }
    // Reached only by a number cast to the enum that matches no state. With no default case,
    // compilers can warn when a new state is not handled above.
    return QString();
}

QColor cor(EnumSituacaoEconf situacao) {
    switch (situacao) {
        case EnumSituacaoEconf::naoEnviado: return QColor(0x75, 0x75, 0x75);
        case EnumSituacaoEconf::autorizado: return QColor(0x2e, 0x7d, 0x32);
        case EnumSituacaoEconf::cancelado: return QColor(0xc6, 0x28, 0x28);
        case EnumSituacaoEconf::indefinida: return QColor(0xef, 0x6c, 0x00);
    }
    return QColor();
}

std::optional<EnumSituacaoEconf> getByValue(std::optional<qint64> value) {
    if (!value) return std::nullopt;
    // Compares against the listed states instead of casting, so 3 gives cancelado while the unused
    // 2 gives nullopt. A new state must be added here too, or it reads as unknown.
    for (EnumSituacaoEconf s : {EnumSituacaoEconf::naoEnviado, EnumSituacaoEconf::autorizado, EnumSituacaoEconf::cancelado,
                                EnumSituacaoEconf::indefinida})
        if (EnumSituacaoEconfHelper::value(s) == *value) return s;
    return std::nullopt;
}

}  // namespace EnumSituacaoEconfHelper
