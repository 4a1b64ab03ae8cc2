#pragma once

#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_u1_identificacao_estabelecimento_paf_nfce_dto.h"

// Z1: the establishment that uses the application, in the U1 layout.
struct RegistroZ1IdentificacaoUsuarioPAFNFCeDto : RegistroU1IdentificacaoEstabelecimentoPAFNFCeDto {
    explicit RegistroZ1IdentificacaoUsuarioPAFNFCeDto(const RegistroU1IdentificacaoEstabelecimentoPAFNFCeDto& u1 = {})
        : RegistroU1IdentificacaoEstabelecimentoPAFNFCeDto(u1) {
        tipo = EnumTipoRegistroPAFNFCe::Z1;
    }
};
