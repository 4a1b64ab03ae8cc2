/*
 * Converts stored integers to charge moments and moments to display text, treating an absent or
 * unknown number as no value rather than as an error.
 */
#include "app/modules/integracoes/delivery/enums/enum_delivery_momento_cobranca.h"

namespace EnumDeliveryMomentoCobrancaHelper {

std::optional<EnumDeliveryMomentoCobranca> getByValue(std::optional<int> value) {
    if (!value) return std::nullopt;
    // The cast is valid for integers outside the enum too, so the case labels do the checking: 2
    // comes back as cobrancaNaEntrega, while 3 matches no case and ends as nullopt.
    switch (static_cast<EnumDeliveryMomentoCobranca>(*value)) {
        case EnumDeliveryMomentoCobranca::cobrancaAntecipada:
        case EnumDeliveryMomentoCobranca::cobrancaNaEntrega:
            return static_cast<EnumDeliveryMomentoCobranca>(*value);
    }
    return std::nullopt;
}

QString descricao(EnumDeliveryMomentoCobranca member) {
    switch (member) {
        case EnumDeliveryMomentoCobranca::cobrancaAntecipada: return QStringLiteral("Cobrança antecipada");
        case EnumDeliveryMomentoCobranca::cobrancaNaEntrega: return QStringLiteral("Cobrança na entrega");
    }
    return QString();
}

}  // namespace EnumDeliveryMomentoCobrancaHelper
