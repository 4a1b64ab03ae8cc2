#pragma once

#include <QString>

#include "app/modules/administrativo/paf/enums/enums_registros_paf_nfce.h"

// U1: the establishment. Z1 and Z2 write the same layout under their own type.
struct RegistroU1IdentificacaoEstabelecimentoPAFNFCeDto {
    QString cpfCnpj;
    QString inscricaoEstadual;
    QString inscricaoMunicipal;
    QString razaoSocial;
    EnumTipoRegistroPAFNFCe tipo = EnumTipoRegistroPAFNFCe::U1;

    QString montarLinhaArquivo() const;
};
