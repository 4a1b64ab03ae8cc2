#pragma once

#include <memory>

#include "app/modules/integracoes/delivery/submodules/ifood/cardapio/controllers/cardapio_ifood_controller.h"
#include "app/modules/produto/pages/busca/selecionar/produto_selecionar_page.h"

// "Cardápio iFood": every product, multi-flavour ones with their price too, ticked when sold on
// the marketplace, over the product multi-selection (its search by barcode or by the words of
// the description, "Selecionar todos" over the shown rows, the question before leaving with
// changes). The check mark stores the changed flags, asks "Atualizar o cardápio no iFood?"
// and, when told to, runs the menu synchronisation under its progress and completion
// dialogs; then the screen closes, whatever the answer. A failure of the save or of the run is
// shown and keeps the screen; the run's cancel request is cleared however it ended.
class CardapioIFoodPage : public ProdutoSelecionarPage {
    Q_OBJECT
public:
    CardapioIFoodPage(std::shared_ptr<CardapioIFoodController> controller, std::shared_ptr<ProdutoSelecionarController> lista,
                      QWidget* parent = nullptr);

    CardapioIFoodController& cardapio() const { return *controller_; }

private:
    std::shared_ptr<CardapioIFoodController> controller_;
};
