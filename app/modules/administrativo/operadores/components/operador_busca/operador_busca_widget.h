#pragma once

#include "app/modules/administrativo/operadores/components/operador_busca/operador_busca_widget_controller.h"
#include "app/shared/components/busca/entidade_busca/entidade_busca_widget.h"

// The operator search box, captioned with the caller's `label` ("Atendente", "Usuário",
// "Operador", "Autorizador").
class OperadorBuscaWidget : public EntidadeBuscaWidget {
    Q_OBJECT
public:
    OperadorBuscaWidget(OperadorBuscaWidgetController* controller, const QString& label, QWidget* parent = nullptr)
        : EntidadeBuscaWidget(label, controller, QStringLiteral("OperadorBuscaWidget"), parent) {}
};
