/*
 * Words the scheduled time of an order, in a short and a complete form, from plain values; the
 * struct's method passes its own fields to the short one.
 */
#include "app/modules/pdv/submodules/venda/dtos/venda_delivery_i_food.h"

#include "pkg_utils/extensions/date_time_extension.h"

namespace VendaDeliveryIFoodLabels {

namespace {
QString hora(const QDateTime& moment) {
    return moment.isValid() ? moment.toString(QStringLiteral("HH:mm")) : QStringLiteral("--:--");
}
}  // namespace

// From 12:00 to 12:30 gives the weekday, then ". 12:00 - 12:30". An invalid start leaves the
// weekday empty and shows "--:--" for its hour.
QString agendamentoDisplay(bool agendado, const QDateTime& inicio, const QDateTime& fim) {
    if (!agendado) return QStringLiteral("Sem agendamento.");
    const QString dia = inicio.isValid() ? DateTimeExtension::shortWeekdayDescription(inicio) : QString();
    return QStringLiteral("Agendado: ") + dia + QStringLiteral(". ") + hora(inicio) + QStringLiteral(" - ") + hora(fim);
}

// The day comes from the start alone, without a leading zero, so an end past midnight shows only
// its hour.
QString agendamentoDisplayCompleto(bool agendado, const QDateTime& inicio, const QDateTime& fim) {
    if (!agendado) return QStringLiteral("Sem agendamento.");
    const QString dia = inicio.isValid() ? DateTimeExtension::longWeekdayDescription(inicio) : QString();
    const QString diaDoMes = inicio.isValid() ? QString::number(inicio.date().day()) : QString();
    return QStringLiteral("Agendado para: ") + dia + QStringLiteral(", dia ") + diaDoMes + QStringLiteral(" das ") +
           hora(inicio) + QStringLiteral(" às ") + hora(fim);
}

}  // namespace VendaDeliveryIFoodLabels

// The namespace must be spelled out, as the bare name would find this method.
QString VendaDeliveryIFood::agendamentoDisplay() const {
    return VendaDeliveryIFoodLabels::agendamentoDisplay(agendado, dataHoraInicioAgendamento, dataHoraFinalAgendamento);
}
