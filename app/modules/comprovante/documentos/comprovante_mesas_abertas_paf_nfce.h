#pragma once

#include <QList>

#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_s2_mesa_conta_de_cliente_abertas_paf_nfce_dto.h"
#include "app/modules/comprovante/documentos/comprovante_documento.h"

// The fiscal menu's report of the tables and customer accounts still open, with their
// opening times.
class ComprovanteMesasAbertasPAFNFCe : public ComprovanteDocumento {
public:
    ComprovanteMesasAbertasPAFNFCe(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora, bool logoHabilitada,
                                   QList<RegistroS2MesaContaDeClienteAbertasPAFNFCeDto> mesasAbertas);
    void build() override;

private:
    QList<RegistroS2MesaContaDeClienteAbertasPAFNFCeDto> mesasAbertas_;
};
