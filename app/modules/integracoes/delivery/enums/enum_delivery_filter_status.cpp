/*
 * Gives each filter status its display order, its label and its stored number, and turns a stored
 * number back into a status. value() is the only place the numbers are written; getByValue()
 * searches values() with it, so a new status has to be added to values(), label() and value()
 * alike.
 */
#include "app/modules/integracoes/delivery/enums/enum_delivery_filter_status.h"

// A status left out of this list could not be found by getByValue(), even if value() had a number
// for it.
QList<EnumDeliveryFilterStatus> EnumDeliveryFilterStatusHelper::values() {
    return {EnumDeliveryFilterStatus::aguardandoConfirmacao, EnumDeliveryFilterStatus::aberto,
            EnumDeliveryFilterStatus::emPreparo,             EnumDeliveryFilterStatus::prontoParaRetirar,
            EnumDeliveryFilterStatus::prontoParaEntregar,    EnumDeliveryFilterStatus::saiuParaEntrega,
            EnumDeliveryFilterStatus::recusadoPeloEntregador, EnumDeliveryFilterStatus::entregue,
            EnumDeliveryFilterStatus::finalizado};
}

// No default case, so a compiler with switch warnings on reports a status without a label; the
// empty text after the switch covers only a value outside the enumerators.
QString EnumDeliveryFilterStatusHelper::label(EnumDeliveryFilterStatus status) {
    switch (status) {
        case EnumDeliveryFilterStatus::aguardandoConfirmacao: return QStringLiteral("A confirmar");
        case EnumDeliveryFilterStatus::aberto: return QStringLiteral("Aberto");
        case EnumDeliveryFilterStatus::emPreparo: return QStringLiteral("Em preparo");
        case EnumDeliveryFilterStatus::prontoParaRetirar: return QStringLiteral("Pronto para retirar");
        case EnumDeliveryFilterStatus::prontoParaEntregar: return QStringLiteral("Pronto para entregar");
        case EnumDeliveryFilterStatus::saiuParaEntrega: return QStringLiteral("Saiu para entrega");
        case EnumDeliveryFilterStatus::recusadoPeloEntregador: return QStringLiteral("Recusado pelo entregador");
        case EnumDeliveryFilterStatus::entregue: return QStringLiteral("Entregue");
        case EnumDeliveryFilterStatus::finalizado: return QStringLiteral("Finalizado");
    }
    return QString();
}

// Do not replace this with a cast: recusadoPeloEntregador is at position 6 in the enum but stored
// as 13, while 6 is the stored number of finalizado.
int EnumDeliveryFilterStatusHelper::value(EnumDeliveryFilterStatus status) {
    switch (status) {
        case EnumDeliveryFilterStatus::aguardandoConfirmacao: return 0;
        case EnumDeliveryFilterStatus::aberto: return 1;
        case EnumDeliveryFilterStatus::emPreparo: return 2;
        case EnumDeliveryFilterStatus::prontoParaRetirar: return 3;
        case EnumDeliveryFilterStatus::prontoParaEntregar: return 4;
        case EnumDeliveryFilterStatus::saiuParaEntrega: return 5;
        case EnumDeliveryFilterStatus::recusadoPeloEntregador: return 13;
        case EnumDeliveryFilterStatus::entregue: return 7;
        case EnumDeliveryFilterStatus::finalizado: return 6;
    }
    return -1;
}

// The numbers are all different, so at most one status matches. For 6 the loop passes eight
// statuses and returns finalizado, the last; 8 matches nothing and gives none.
std::optional<EnumDeliveryFilterStatus> EnumDeliveryFilterStatusHelper::getByValue(int stored) {
    for (EnumDeliveryFilterStatus status : values()) {
        if (value(status) == stored) return status;
    }
    return std::nullopt;
}
