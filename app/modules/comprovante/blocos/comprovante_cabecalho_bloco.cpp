/*
 * Copies the company's record into the header data that CabecalhoBloco prints, and lets that block
 * do all the writing with its fiscal flag off.
 */
#include "app/modules/comprovante/blocos/comprovante_cabecalho_bloco.h"

#include "app/modules/comprovante/blocos/cabecalho_bloco.h"

ComprovanteCabecalhoBloco::ComprovanteCabecalhoBloco(IComprovante& comprovante, const DadosEmpresaDto& dadosEmpresa,
                                                     bool logoHabilitada, bool aguardeEmissao)
    : comprovante_(comprovante),
      dadosEmpresa_(dadosEmpresa),
      logoHabilitada_(logoHabilitada),
      aguardeEmissao_(aguardeEmissao) {}

IComprovante& ComprovanteCabecalhoBloco::build() {
    const DadosEmpresaDto& d = dadosEmpresa_;
    // Turns a null text into an empty one, so the header data hold no null strings.
    const auto texto = [](const QString& valor) { return valor.isNull() ? QStringLiteral("") : valor; };
    DadosCabecalho dados{texto(d.razaoSocial), texto(d.nome), texto(d.cpfCnpj),
                         texto(d.inscricaoEstadual), texto(d.fone), texto(d.endereco.enderecoCompleto())};
    // The inner block is a temporary, but build returns the receipt it was given, so the reference
    // stays valid.
    return CabecalhoBloco(comprovante_, std::move(dados), d.logoEmpresa, false, logoHabilitada_, aguardeEmissao_).build();
}
