/*
 * Configures the shared search box for products by passing the label, the controller and a name to
 * the base class, which does the rest.
 */
#pragma once

#include "app/modules/produto/components/produto_select/produto_select_widget_controller.h"
#include "app/shared/components/busca/entidade_busca/entidade_busca_widget.h"

// The product search box "Produto" of a filter panel.
class ProdutoSelectWidget : public EntidadeBuscaWidget {
    Q_OBJECT
public:
    explicit ProdutoSelectWidget(ProdutoSelectWidgetController* controller, QWidget* parent = nullptr)
        : EntidadeBuscaWidget(QStringLiteral("Produto"), controller, QStringLiteral("ProdutoSelectWidget"), parent) {}
};
