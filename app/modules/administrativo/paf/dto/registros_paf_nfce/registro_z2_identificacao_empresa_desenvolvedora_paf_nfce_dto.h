#pragma once

#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_u1_identificacao_estabelecimento_paf_nfce_dto.h"

// Z2: the developer company, in the U1 layout; its address, person responsible and phone are
// shown by the identification dialog only. Its values are deployment settings (Settings).
struct RegistroZ2IdentificacaoEmpresaDesenvolvedoraPAFNFCeDto : RegistroU1IdentificacaoEstabelecimentoPAFNFCeDto {
    QString endereco;
    QString responsavel;
    QString telefone;

    RegistroZ2IdentificacaoEmpresaDesenvolvedoraPAFNFCeDto() { tipo = EnumTipoRegistroPAFNFCe::Z2; }

    // The developer company as the installation is deployed with it; empty texts for settings
    // left unset.
    static RegistroZ2IdentificacaoEmpresaDesenvolvedoraPAFNFCeDto daInstalacao();
};
