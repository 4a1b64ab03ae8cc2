#pragma once

#include <memory>

#include "app/modules/administrativo/ponto_impressao_config/services/ponto_impressao_config_service.h"

class Injector;

// The print-point service over the bound repository and the app-linking client, linking with
// what the application controller holds of the company and the centralised base; `produtos`
// serves the point's product operations (none where only the points are read).
std::shared_ptr<PontoImpressaoConfigService> novoPontoImpressaoConfigService(Injector& i,
                                                                            std::shared_ptr<ProdutoService> produtos = nullptr);
