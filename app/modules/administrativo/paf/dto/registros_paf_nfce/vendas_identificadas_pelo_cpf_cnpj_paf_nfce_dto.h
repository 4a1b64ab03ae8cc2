#pragma once

#include <QList>
#include <QString>

#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_z1_identificacao_usuario_paf_nfce_dto.h"
#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_z2_identificacao_empresa_desenvolvedora_paf_nfce_dto.h"
#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_z3_identificacao_do_aplicativo_paf_nfce_dto.h"
#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_z4_totalizacao_saidas_ao_cpf_cnpj_paf_nfce_dto.h"

// The file of the month's sales identified by the buyer's CPF/CNPJ: Z1, Z2, Z3, the Z4 records
// and a Z9 that counts them.
struct VendasIdentificadasPeloCpfCnpjPAFNFCeDto {
    RegistroZ1IdentificacaoUsuarioPAFNFCeDto identificacaoDoUsuario;
    RegistroZ2IdentificacaoEmpresaDesenvolvedoraPAFNFCeDto identificacaoEmpresaDesenvolvedora;
    RegistroZ3IdentificacaoDoAplicativoPAFNFCeDto identificacaoDoAplicativo;
    QList<RegistroZ4TotalizacaoSaidasAoCpfCnpjPAFNFCeDto> totalizacaoSaidasAoCpfCnpj;

    QString montarArquivo() const;
};
