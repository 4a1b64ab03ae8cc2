/*
 * Maps each outcome of a charge to two fixed texts, a description in `descricao` and an event name
 * in `evento`. The two switches are independent, so a new member needs a case in both.
 */
#pragma once

#include <QString>

// How one digital-account charge ended, as the usage reports count it.
enum class EnumStatusAnalytics {
    pixPdvPago,
    pixPdvCancelado,
    pixPdvEstornado,
    pixPdvPulado,
};

namespace EnumStatusAnalyticsHelper {

inline QString descricao(EnumStatusAnalytics status) {
    switch (status) {
        case EnumStatusAnalytics::pixPdvPago: return QStringLiteral("Cobrança paga");
        case EnumStatusAnalytics::pixPdvCancelado: return QStringLiteral("Cobrança cancelada");
        case EnumStatusAnalytics::pixPdvEstornado: return QStringLiteral("Cobrança estornada");
        case EnumStatusAnalytics::pixPdvPulado: return QStringLiteral("Cobrança pulada");
    }
    // Reached only by a value that matches no case. Leaving out `default` lets the compiler warn
    // when a member is not handled.
    return {};
}

// The usage event's name.
inline QString evento(EnumStatusAnalytics status) {
    // For example, `pixPdvEstornado` gives "Pix PDV - Estornado" here and "Cobrança estornada" in
    // `descricao`.
    switch (status) {
        case EnumStatusAnalytics::pixPdvPago: return QStringLiteral("Pix PDV - Pago");
        case EnumStatusAnalytics::pixPdvCancelado: return QStringLiteral("Pix PDV - Cancelado");
        case EnumStatusAnalytics::pixPdvEstornado: return QStringLiteral("Pix PDV - Estornado");
        case EnumStatusAnalytics::pixPdvPulado: return QStringLiteral("Pix PDV - Pulado");
    }
    return {};
}

}  // namespace EnumStatusAnalyticsHelper
