#pragma once

#include <QDateTime>
#include <QString>

// The food-delivery marketplace's data of an order.
struct VendaDeliveryIFood {
    QString id;
    QString codigo;
    QString motivoCancelamento;
    bool consumidorSolicitouCancelamento = false;
    bool canceladoPeloIFood = false;
    bool agendado = false;
    QDateTime dataHoraInicioAgendamento;
    QDateTime dataHoraFinalAgendamento;

    // "Sem agendamento." or "Agendado: Sex. 19:05 - 19:45".
    QString agendamentoDisplay() const;
};

namespace VendaDeliveryIFoodLabels {
// The labels of a scheduling window; a scheduled order whose marketplace left a time out
// shows "--:--" in its place.
QString agendamentoDisplay(bool agendado, const QDateTime& inicio, const QDateTime& fim);
// "Agendado para: Sexta-feira, dia 7 das 19:30 às 20:00".
QString agendamentoDisplayCompleto(bool agendado, const QDateTime& inicio, const QDateTime& fim);
}  // namespace VendaDeliveryIFoodLabels
