#pragma once

#include <QWidget>

class Injector;
struct RouteArgs;

// The product form as a route's page: with the argument "produto" (a ProdutoDto) it edits that
// product, without it it creates one. Its controller is made for this opening alone.
QWidget* produtoCadastroPage(Injector& injector, const RouteArgs& args);
