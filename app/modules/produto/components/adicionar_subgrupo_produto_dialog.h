#pragma once

#include <QCoroTask>
#include <memory>

class ProdSubgrupoController;
class QWidget;

// "Adicionar subgrupo" from a product's screens: the name is refused when the controller's
// group already has it; an accepted name is saved with the group under the waiting dialog
// ("Salvando na nuvem" while the centralised base is active, else "Salvando") and the list
// behind hears of the new subgroup. A failure is shown and the dialog stays open.
class AdicionarSubgrupoProdutoDialog {
public:
    static QCoro::Task<> show(QWidget* context, std::shared_ptr<ProdSubgrupoController> controller);
};
