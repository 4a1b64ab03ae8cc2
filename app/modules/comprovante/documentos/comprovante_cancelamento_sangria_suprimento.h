#pragma once

#include "app/modules/comprovante/documentos/comprovante_documento.h"

// The voucher of a cancelled withdrawal (a value below zero) or deposit, with the reason.
class ComprovanteCancelamentoSangriaSuprimento : public ComprovanteDocumento {
public:
    ComprovanteCancelamentoSangriaSuprimento(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora,
                                             bool logoHabilitada, double valor, QString motivoExclusao);
    void build() override;

private:
    double valor_;
    QString motivoExclusao_;
};
