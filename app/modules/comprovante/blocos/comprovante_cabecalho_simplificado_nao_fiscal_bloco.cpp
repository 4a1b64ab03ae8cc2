/*
 * Prints the company's name as one centred line, or hands it to the receipt together with the logo
 * when the logo is enabled and has data.
 */
#include "app/modules/comprovante/blocos/comprovante_cabecalho_simplificado_nao_fiscal_bloco.h"

ComprovanteCabecalhoSimplificadoNaoFiscalBloco::ComprovanteCabecalhoSimplificadoNaoFiscalBloco(
    IComprovante& comprovante, const DadosEmpresaDto& dadosEmpresa, bool logoHabilitada)
    : comprovante_(comprovante), dadosEmpresa_(dadosEmpresa), logoHabilitada_(logoHabilitada) {}

IComprovante& ComprovanteCabecalhoSimplificadoNaoFiscalBloco::build() {
    const DadosEmpresaDto& d = dadosEmpresa_;
    const QString nome = d.isPessoaJuridica() ? d.razaoSocial : d.nome;
    // A null name becomes an empty text, so neither branch passes a null string on.
    const QString texto = nome.isNull() ? QStringLiteral("") : nome;
    if (logoHabilitada_ && !d.logoEmpresa.isEmpty())
        comprovante_.addImage(d.logoEmpresa, texto);
    else
        comprovante_.text(texto, {.alignment = ComprovanteAlignment::center});
    return comprovante_;
}
