/*
 * Ties the shared search box to the controller that holds the chosen fee. The caller supplies that
 * controller; the fixed texts and all behaviour go through the base class.
 */
#pragma once

#include "app/modules/administrativo/config_taxa_servico/components/taxa_servico_busca/taxa_servico_busca_widget_controller.h"
#include "app/shared/components/busca/entidade_busca/entidade_busca_widget.h"

// The service-fee search box "Taxa de serviço".
class TaxaServicoBuscaWidget : public EntidadeBuscaWidget {
    Q_OBJECT
public:
    explicit TaxaServicoBuscaWidget(TaxaServicoBuscaWidgetController* controller, QWidget* parent = nullptr)
        : EntidadeBuscaWidget(QStringLiteral("Taxa de serviço"), controller, QStringLiteral("TaxaServicoBuscaWidget"),
                              parent) {}
};
