#include "app/modules/comprovante/blocos/cabecalho_bloco.h"

#include <QStringList>

#include "app/modules/comprovante/blocos/linhas_de_palavras.h"

CabecalhoBloco::CabecalhoBloco(IComprovante& comprovante, DadosCabecalho dadosCabecalho, QByteArray logo, bool fiscal,
                               bool logoHabilitada, bool aguardeEmissao)
    : comprovante_(comprovante),
      dadosCabecalho_(std::move(dadosCabecalho)),
      logo_(std::move(logo)),
      fiscal_(fiscal),
      logoHabilitada_(logoHabilitada),
      aguardeEmissao_(aguardeEmissao) {}

IComprovante& CabecalhoBloco::build() {
    const DadosCabecalho& d = dadosCabecalho_;
    const TextoOpcoes centro{.alignment = ComprovanteAlignment::center};
    const bool juridica = d.isPessoaJuridica();
    const QString nome = juridica ? d.razaoSocial : d.nomeFantasia;
    const bool comLogo = !logo_.isEmpty() && logoHabilitada_;
    // The name and the address break between words, so a postcode or a street is never cut in two.
    const auto emPalavras = [this](const QString& texto) {
        return comprovante_texto::emLinhasDePalavras(texto, comprovante_.numeroColunas());
    };
    if (comLogo)
        comprovante_.addImage(logo_, nome);
    else
        comprovante_.text(emPalavras(fiscal_ ? d.razaoSocial : nome), centro);
    if (juridica || fiscal_)
        comprovante_.text(QStringLiteral("CNPJ: ") + StringExtension::formatCpfCnpj(d.cpfCnpj), centro);
    // The address always comes as three lines, any of them empty when its parts are blank;
    // only the filled ones are printed, so a short address leaves no gap in the header.
    for (const QString& linha : d.endereco.split(u'\n'))
        if (!linha.trimmed().isEmpty()) comprovante_.text(emPalavras(linha), centro);
    if (fiscal_) return comprovante_;
    if (!d.telefone.isEmpty()) comprovante_.text(d.telefone, centro);
    comprovante_.text(QStringLiteral("NÃO É DOCUMENTO FISCAL"), centro);
    if (aguardeEmissao_) comprovante_.text(QStringLiteral("AGUARDE A EMISSÃO DO DOCUMENTO FISCAL"), centro);
    return comprovante_;
}
