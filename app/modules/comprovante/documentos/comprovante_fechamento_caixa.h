#pragma once

#include "app/modules/comprovante/documentos/comprovante_documento.h"
#include "app/modules/pdv/submodules/fechamento_caixa/dtos/fechamento_caixa_dto.h"

// The closing report of a cash-register session: the total of each payment method, cash
// broken down by operation kind and credit card by instalment kind, and the grand total.
class ComprovanteFechamentoCaixa : public ComprovanteDocumento {
public:
    ComprovanteFechamentoCaixa(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora, bool logoHabilitada,
                               FechamentoCaixaDto fechamentoCaixa, QString nomeDispositivo);
    void build() override;

private:
    void detalhamento(const QList<FechamentoCaixaOperacaoItem>& somadas, bool cartao);

    FechamentoCaixaDto fechamentoCaixa_;
    QString nomeDispositivo_;
};
