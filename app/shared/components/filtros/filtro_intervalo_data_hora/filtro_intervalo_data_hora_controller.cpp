/*
 * Derives everything about an interval from its kind: the list of allowed values, the bounds a
 * change of kind resets to, and the text of each value. valoresDe() is the single source of those
 * lists, so a new kind needs a case there and another in getDescricaoIntervalo().
 */
#include "app/shared/components/filtros/filtro_intervalo_data_hora/filtro_intervalo_data_hora_controller.h"

#include <QStringList>

namespace filtro_intervalo_data_hora_controller {

// Both ends are included; a last value below the first gives an empty list.
QList<int> faixa(int primeiro, int ultimo) {
    QList<int> valores;
    for (int v = primeiro; v <= ultimo; ++v) valores << v;
    return valores;
}

}  // namespace filtro_intervalo_data_hora_controller

QList<int> FiltroIntervaloDataHoraController::valoresDe(int tipo) {
    using filtro_intervalo_data_hora_controller::faixa;
    switch (tipo) {
        case hora: return faixa(0, 23);
        case dia: return faixa(1, 31);
        case semana: return faixa(0, 6);
        case mes: return faixa(1, 12);
        default: return {};
    }
}

void FiltroIntervaloDataHoraController::setTipoIntervalo(int tipo) {
    action([&] {
        // Tapping the kind already chosen resets its bounds too.
        set(tipoIntervalo_, tipo);
        // The bounds follow the new kind's list, since the old ones may not exist in it: going
        // from hours to months turns 0 and 23 into 1 and 12. An unknown kind has no values and
        // gets 0 for both.
        const QList<int> valores = valoresDe(tipo);
        set(intervaloInicial_, valores.isEmpty() ? 0 : valores.first());
        set(intervaloFinal_, valores.isEmpty() ? 0 : valores.last());
    });
}

QString FiltroIntervaloDataHoraController::getDescricaoIntervalo(int valor) const {
    static const QStringList diasDaSemana{"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"};
    static const QStringList nomesDosMeses{"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho",
                                   "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    // The position doubles as the index into the name lists. Month 5 stands at position 4, "Maio",
    // because months start at 1, while weekday values equal their positions. A value outside the
    // list stops here, before any indexing.
    const qsizetype posicao = intervalo().indexOf(valor);
    if (posicao < 0) return {};
    switch (tipoIntervalo_) {
        case hora: return QStringLiteral("%1 horas").arg(valor);
        case dia: return QStringLiteral("dia %1").arg(valor);
        case semana: return diasDaSemana[posicao];
        case mes: return nomesDosMeses[posicao];
        default: return {};
    }
}

QString FiltroIntervaloDataHoraController::toString() const {
    QStringList valores;
    for (int v : intervalo()) valores << QString::number(v);
    return QStringLiteral("tipoIntervalo: %1\nintervaloInicial: %2\nintervaloFinal: %3\nintervalo: [%4]")
        .arg(tipoIntervalo_)
        .arg(intervaloInicial_)
        .arg(intervaloFinal_)
        .arg(valores.join(QStringLiteral(", ")));
}
