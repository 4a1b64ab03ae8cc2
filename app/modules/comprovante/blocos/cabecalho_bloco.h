#pragma once

#include <QByteArray>

#include "app/modules/comprovante/blocos/dados_cabecalho.h"
#include "pkg_comprovante_impresso/i_comprovante.h"

// The company header of a receipt: the logo with the name beside it (when there is a logo
// and the settings allow it) or the name, the CNPJ of a legal entity, the address and phone,
// and for a non-fiscal receipt "NÃO É DOCUMENTO FISCAL". A fiscal header (the NFC-e's) names
// the legal entity and ends with the address.
class CabecalhoBloco {
public:
    CabecalhoBloco(IComprovante& comprovante, DadosCabecalho dadosCabecalho, QByteArray logo, bool fiscal,
                   bool logoHabilitada, bool aguardeEmissao);

    IComprovante& build();

private:
    IComprovante& comprovante_;
    DadosCabecalho dadosCabecalho_;
    QByteArray logo_;
    bool fiscal_;
    bool logoHabilitada_;
    bool aguardeEmissao_;
};
