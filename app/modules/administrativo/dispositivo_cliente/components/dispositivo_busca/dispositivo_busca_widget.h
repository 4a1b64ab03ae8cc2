#pragma once

#include "app/modules/administrativo/dispositivo_cliente/components/dispositivo_busca/dispositivo_busca_widget_controller.h"
#include "app/shared/components/busca/entidade_busca/entidade_busca_widget.h"

// The device search box "Dispositivo"; it decides once, when it is built, whether it shows.
class DispositivoBuscaWidget : public EntidadeBuscaWidget {
    Q_OBJECT
public:
    explicit DispositivoBuscaWidget(DispositivoBuscaWidgetController* controller, QWidget* parent = nullptr)
        : EntidadeBuscaWidget(QStringLiteral("Dispositivo"), controller, QStringLiteral("DispositivoBuscaWidget"),
                              parent) {
        controller->init();
    }
};
