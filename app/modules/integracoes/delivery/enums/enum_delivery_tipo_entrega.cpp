/*
 * Converts stored integers to delivery types and types to display text, with an absent or unknown
 * number giving no value.
 */
#include "app/modules/integracoes/delivery/enums/enum_delivery_tipo_entrega.h"

namespace EnumDeliveryTipoEntregaHelper {

std::optional<EnumDeliveryTipoEntrega> getByValue(std::optional<int> value) {
    if (!value) return std::nullopt;
    // Casting an arbitrary integer is valid here, and only the listed cases let it through: 3
    // returns consumirNoLocal, while 0 or 4 falls to the nullopt below.
    switch (static_cast<EnumDeliveryTipoEntrega>(*value)) {
        case EnumDeliveryTipoEntrega::retiradaNoLocal:
        case EnumDeliveryTipoEntrega::entregaNoEndereco:
        case EnumDeliveryTipoEntrega::consumirNoLocal:
            return static_cast<EnumDeliveryTipoEntrega>(*value);
    }
    return std::nullopt;
}

QString descricao(EnumDeliveryTipoEntrega member) {
    switch (member) {
        case EnumDeliveryTipoEntrega::retiradaNoLocal: return QStringLiteral("Retirada no local");
        case EnumDeliveryTipoEntrega::entregaNoEndereco: return QStringLiteral("Entrega no endereço");
        case EnumDeliveryTipoEntrega::consumirNoLocal: return QStringLiteral("Consumir no local");
    }
    // An enum value without a case yields a null string, not an error.
    return QString();
}

}  // namespace EnumDeliveryTipoEntregaHelper
