#pragma once

#include <memory>

#include "app/modules/integracoes/delivery/submodules/ifood/cardapio/controllers/cardapio_ifood_controller.h"

class ProdutoService;
class QWidget;

// "Cardápio iFood": every product, multi-flavour ones with their price too, ticked when sold on
// the marketplace, on the product multi-selection (its search by barcode or by the words of
// the description, "Selecionar todos" over the shown rows, the question before leaving with
// changes). The check mark stores the changed flags, asks "Atualizar o cardápio no iFood?"
// and, when told to, runs the menu synchronisation under its progress and completion
// dialogs; then the screen closes, whatever the answer. A failure of the save or of the run is
// shown and keeps the screen; the run's cancel request is cleared however it ended.
class CardapioIFoodPage {
public:
    // The screen, key "CardapioIFoodPage", listing the products of `produtos`.
    static QWidget* criar(std::shared_ptr<CardapioIFoodController> controller, std::shared_ptr<ProdutoService> produtos);
};
