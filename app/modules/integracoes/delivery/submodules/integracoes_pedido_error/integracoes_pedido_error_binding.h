#pragma once

#include "app/shared/router/binding.h"

// The "Pedidos com erro" controller as a module binds it: one per module that shows the
// badge (the delivery board, the tables screen), made at its first use.
Binding integracoesPedidoErrorControllerBinding();
