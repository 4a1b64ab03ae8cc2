#pragma once

#include "app/modules/comprovante/documentos/comprovante_documento.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_forma_pagamento_dto.h"

// The voucher of one card transaction made on a POS terminal, or of its cancellation: the
// method and amount, the instalments, the authorisation code and brand, the time.
class ComprovanteTransacaoPOS : public ComprovanteDocumento {
public:
    ComprovanteTransacaoPOS(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora, bool logoHabilitada,
                            VendaFormaPagamentoDto pagamento);
    // Refuses a payment without its transaction ("Transação não informada") before writing.
    void build() override;

private:
    VendaFormaPagamentoDto pagamento_;
};
