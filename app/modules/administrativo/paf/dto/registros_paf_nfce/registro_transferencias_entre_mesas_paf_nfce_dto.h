#pragma once

#include <QList>
#include <QString>

#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_itens_transferencias_entre_mesas_paf_nfce_dto.h"

// The items moved to one table or customer account, under its display text.
struct RegistroTransferenciasEntreMesasPAFNFCeDto {
    QString titulo;
    QList<RegistroItensTransferenciasEntreMesasPAFNFCeDto> itens;
};
