/*
 * Gives the shared entity search widget its supplier label and object name; the choice itself is
 * held by the controller passed in, and the behaviour comes from the base.
 */
#pragma once

#include "app/modules/fornecedor/components/fornecedor_busca/fornecedor_busca_widget_controller.h"
#include "app/shared/components/busca/entidade_busca/entidade_busca_widget.h"

// The supplier search box "Fornecedor".
class FornecedorBuscaWidget : public EntidadeBuscaWidget {
    Q_OBJECT
public:
    explicit FornecedorBuscaWidget(FornecedorBuscaWidgetController* controller, QWidget* parent = nullptr)
        : EntidadeBuscaWidget(QStringLiteral("Fornecedor"), controller, QStringLiteral("FornecedorBuscaWidget"),
                              parent) {}
};
