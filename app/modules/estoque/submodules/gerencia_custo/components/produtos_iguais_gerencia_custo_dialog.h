#pragma once

#include <QCoroTask>

#include "app/modules/estoque/submodules/gerencia_custo/controllers/gerencia_custo_controller.h"

class QWidget;

// "Diferença nos Preços de Custo": the distinct costs of one product in the entry, in order,
// the one used for its price (the highest, a later one winning a tie) marked "(Utilizado)".
class ProdutosIguaisGerenciaCustoDialog {
public:
    static QCoro::Task<> show(QWidget* context, GerenciaCustoStores registros);
};
