#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include "app/shared/components/filtros/filtro_intervalo_data_hora/filtro_intervalo_data_hora_controller.h"

class FiltroChip;
class QComboBox;

// "Intervalo": the chips of the four kinds (Hora, Dia, Semana, Mês) over the drop-downs
// "Inicial" and "Final", which list the kind's values by their descriptions. A kind's chip
// resets both bounds to the kind's whole range.
class FiltroIntervaloDataHoraWidget : public QWidget {
    Q_OBJECT
public:
    explicit FiltroIntervaloDataHoraWidget(FiltroIntervaloDataHoraController* controller, QWidget* parent = nullptr);

    const QList<FiltroChip*>& chips() const { return chips_; }
    QComboBox* inicial() const { return inicial_; }
    QComboBox* final() const { return final_; }

private:
    QComboBox* novoCampo(const QString& rotulo, const QString& key);
    void atualizar();

    QPointer<FiltroIntervaloDataHoraController> controller_;
    QList<FiltroChip*> chips_;
    QComboBox* inicial_;
    QComboBox* final_;
};
