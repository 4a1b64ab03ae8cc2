#pragma once

#include "app/modules/comprovante/documentos/comprovante_documento.h"
#include "app/modules/pdv/submodules/fechamento_caixa/dtos/fechamento_caixa_dto.h"

// The operations of one payment method in a cash-register session, with the method's total.
// The session must carry a total for that method (AppException otherwise, before printing).
class ComprovanteConferenciaDeCaixa : public ComprovanteDocumento {
public:
    ComprovanteConferenciaDeCaixa(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora, bool logoHabilitada,
                                  FechamentoCaixaDto fechamentoCaixa, QString nomeDispositivo,
                                  EnumFormaPagamento formaPagamento);
    void build() override;

    // "Troco/Saída da Negociação: 001.57" for change given, else the kind and the sale.
    static QString descricaoOperacao(const FechamentoCaixaOperacaoItem& operacao);

private:
    FechamentoCaixaDto fechamentoCaixa_;
    QString nomeDispositivo_;
    EnumFormaPagamento formaPagamento_;
};
