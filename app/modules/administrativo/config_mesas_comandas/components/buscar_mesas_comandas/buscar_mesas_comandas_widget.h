#pragma once

#include <QPointer>
#include <QWidget>

#include "app/modules/administrativo/config_mesas_comandas/components/buscar_mesas_comandas/buscar_mesas_comandas_widget_controller.h"

class QLabel;
class QLineEdit;

// The box in which the operator types the table ("Mesa") or tab ("Comanda") a listing is
// narrowed to; hidden while table-and-tab service is off. It reads the settings when built.
class BuscarMesasComandasWidget : public QWidget {
    Q_OBJECT
public:
    explicit BuscarMesasComandasWidget(BuscarMesasComandasWidgetController* controller, QWidget* parent = nullptr);

    QLineEdit* campo() const { return campo_; }

private:
    void atualizar();

    QPointer<BuscarMesasComandasWidgetController> controller_;
    QLabel* legenda_;
    QLineEdit* campo_;
};
