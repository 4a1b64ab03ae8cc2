#pragma once

#include "app/modules/administrativo/balanca_etiquetadora_config/enums/enum_modelo_balanca_etiquetadora.h"
#include "app/modules/administrativo/balanca_etiquetadora_config/enums/enum_modo_utilizacao_balanca_etiquetadora.h"
#include "app/shared/dtos/i_base_dto.h"

// The label-scale settings of the store: whether the counter reads label barcodes, what their
// value digits carry (casasDecimais: 3 for a weight, 2 for a price) and the scale model.
class ConfigBalancaEtiquetadoraDto : public IBaseDto {
public:
    bool habilitadoBalancaEtiquetadora = false;
    int casasDecimais = 2;
    EnumModoUtilizacaoBalancaEtiquetadora modoUtilizacao = EnumModoUtilizacaoBalancaEtiquetadora::Valor;
    EnumModeloBalancaEtiquetadora modeloBalancaEtiquetadora = EnumModeloBalancaEtiquetadora::filizola;
};
