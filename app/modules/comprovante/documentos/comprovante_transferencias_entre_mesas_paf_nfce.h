#pragma once

#include <QList>

#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_transferencias_entre_mesas_paf_nfce_dto.h"
#include "app/modules/comprovante/documentos/comprovante_documento.h"

// The fiscal menu's report of the items moved between tables and customer accounts, grouped by
// where they went.
class ComprovanteTransferenciasEntreMesasPAFNFCe : public ComprovanteDocumento {
public:
    ComprovanteTransferenciasEntreMesasPAFNFCe(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora,
                                               bool logoHabilitada,
                                               QList<RegistroTransferenciasEntreMesasPAFNFCeDto> transferencias);
    void build() override;

private:
    QList<RegistroTransferenciasEntreMesasPAFNFCeDto> transferencias_;
};
