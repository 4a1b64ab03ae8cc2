#pragma once

#include "app/modules/configuracoes/submodules/ponto_impressao_config/dtos/ponto_impressao_config_dto.h"

// A print point as the maker's usage service counts it.
namespace ponto_impressao_config_coleta {

// Sends "Ponto de impressão" with the point's printer and its ticked products, without waiting.
void enviar(const PontoImpressaoConfigDto& ponto, int quantidadeProdutos);

}  // namespace ponto_impressao_config_coleta
