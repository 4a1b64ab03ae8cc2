#pragma once

#include <QList>
#include <QString>

#include "app/shared/stores/observable_store.h"

// A recurring slice of time inside a report's period: a range of hours of the day, days of
// the month, days of the week or months of the year. The bounds are always values of the
// kind's own list; a start after the end is kept as chosen and read by the report.
class FiltroIntervaloDataHoraController : public ObservableStore {
    Q_OBJECT
public:
    // The kinds of `tipoIntervalo`.
    enum Tipo { hora = 0, dia = 1, semana = 2, mes = 3 };

    explicit FiltroIntervaloDataHoraController(QObject* parent = nullptr) : ObservableStore(parent) {}

    int tipoIntervalo() const { return tipoIntervalo_; }
    int intervaloInicial() const { return intervaloInicial_; }
    int intervaloFinal() const { return intervaloFinal_; }
    // The values the current kind allows, in order; none for an unknown kind.
    QList<int> intervalo() const { return valoresDe(tipoIntervalo_); }

    // Changes the kind and resets the bounds to the first and last of its values.
    void setTipoIntervalo(int tipo);
    void setIntervaloInicial(int valor) { set(intervaloInicial_, valor); }
    void setIntervaloFinal(int valor) { set(intervaloFinal_, valor); }

    // "5 horas", "dia 5", "Quinta", "Maio" under the current kind; "" under an unknown kind
    // or for a value outside the kind's list.
    QString getDescricaoIntervalo(int valor) const;

    QString toString() const;

    static QList<int> valoresDe(int tipo);

private:
    int tipoIntervalo_ = hora;
    int intervaloInicial_ = 0;
    int intervaloFinal_ = 23;
};
