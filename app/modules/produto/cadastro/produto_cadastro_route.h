#pragma once

#include <QWidget>

#include "app/modules/produto/cadastro/controllers/produto_cadastro_controller.h"

class Injector;
struct RouteArgs;

// The product form as a route's page: with the argument "produto" (a ProdutoDto) it edits that
// product, without it it creates one. Its controller is made for this opening alone and tells
// the module's product list (ProdutoBuscaController) of each product it saves or deletes.
QWidget* produtoCadastroPage(Injector& injector, const RouteArgs& args);

// The unit, group and subgroup pickers a product's screens share: the unit and group lists,
// and a menu of the group's live subgroups.
ProdutoCadastroController::Seletores seletoresClassificacaoProduto();
