#pragma once

#include <QWidget>

class Injector;
struct RouteArgs;

// The product form as a route's page: with the argument "produto" (a ProdutoDto) it edits that
// product, without it it creates one. Its controller is made for this opening alone and tells
// the module's product list (ProdutoBuscaController) of each product it saves or deletes.
QWidget* produtoCadastroPage(Injector& injector, const RouteArgs& args);
