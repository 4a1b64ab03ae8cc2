/*
 * Sets up the generic entity search box for customers, passing the base its label, its object key
 * and the controller that holds the chosen customer.
 */
#pragma once

#include "app/modules/cliente/components/cliente_busca/cliente_busca_widget_controller.h"
#include "app/shared/components/busca/entidade_busca/entidade_busca_widget.h"

// The customer search box "Cliente".
class ClienteBuscaWidget : public EntidadeBuscaWidget {
    Q_OBJECT
public:
    explicit ClienteBuscaWidget(ClienteBuscaWidgetController* controller, QWidget* parent = nullptr)
        : EntidadeBuscaWidget(QStringLiteral("Cliente"), controller, QStringLiteral("ClienteBuscaWidget"), parent) {}
};
