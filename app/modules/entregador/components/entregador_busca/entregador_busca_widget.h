/*
 * Gives the shared entity search box its driver label and a fixed name string, and the driver
 * controller that knows which route to open and which text to show.
 */
#pragma once

#include "app/modules/entregador/components/entregador_busca/entregador_busca_widget_controller.h"
#include "app/shared/components/busca/entidade_busca/entidade_busca_widget.h"

// The driver search box "Entregador".
class EntregadorBuscaWidget : public EntidadeBuscaWidget {
    Q_OBJECT
public:
    explicit EntregadorBuscaWidget(EntregadorBuscaWidgetController* controller, QWidget* parent = nullptr)
        : EntidadeBuscaWidget(QStringLiteral("Entregador"), controller, QStringLiteral("EntregadorBuscaWidget"),
                              parent) {}
};
