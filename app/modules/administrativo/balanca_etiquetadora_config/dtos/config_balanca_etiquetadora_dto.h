#pragma once

#include "app/modules/administrativo/balanca_etiquetadora_config/enums/enum_modo_utilizacao_balanca_etiquetadora.h"
#include "app/shared/dtos/i_base_dto.h"

// The label-scale settings of the store.
class ConfigBalancaEtiquetadoraDto : public IBaseDto {
public:
    bool habilitadoBalancaEtiquetadora = false;
    int casasDecimais = 3;
    EnumModoUtilizacaoBalancaEtiquetadora modoUtilizacao = EnumModoUtilizacaoBalancaEtiquetadora::Peso;
    int modeloBalancaEtiquetadora = 0;
};
