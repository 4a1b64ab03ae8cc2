#pragma once

#include <functional>
#include <memory>

#include "app/modules/aplicativo_vinculado/services/contexto_vinculacao_aplicativo.h"

class AppController;

// The linking context as the application holds it at the moment of each request; an empty
// one once the controller is gone.
std::function<ContextoVinculacaoAplicativo()> contextoVinculacaoAplicativo(std::weak_ptr<AppController> app);
