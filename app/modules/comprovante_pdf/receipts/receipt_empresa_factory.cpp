/*
 * Turns the shop's data into the name and the registration-and-address text that the receipts hand
 * to their base class.
 */
#include "app/modules/comprovante_pdf/receipts/receipt_empresa_factory.h"

ReceiptEmpresa ReceiptEmpresaFactory::fromDto(const DadosEmpresaDto& empresa) {
    const bool juridica = empresa.isPessoaJuridica();
    ReceiptEmpresa r;
    r.nome = juridica ? empresa.razaoSocial : empresa.nome;
    QString registro;
    if (juridica) {
        registro = QStringLiteral("CNPJ: ") + empresa.cpfCnpj.toUpper() + u' ';
        if (!empresa.inscricaoEstadual.isEmpty()) registro += QStringLiteral("IE: ") + empresa.inscricaoEstadual.toUpper();
    }
    const EnderecoDto& e = empresa.endereco;
    // An empty field takes its separators with it, so a missing piece leaves no stray comma.
    // Callers uppercase the field before it gets here where capitals are wanted.
    const auto peca = [](const QString& campo, const QString& antes, const QString& depois) {
        return campo.isEmpty() ? QString() : antes + campo + depois;
    };
    QString endereco = peca(e.logradouro.toUpper(), QString(), QStringLiteral(", ")) +
                       peca(e.numero.toUpper(), QStringLiteral(" "), QStringLiteral(", ")) + e.complemento.toUpper() +
                       peca(e.bairro.toUpper(), QStringLiteral(" "), QStringLiteral(", "));
    if (e.cidade) {
        // The city keeps its stored case while the state is uppercased: "Maringá" and "pr" give
        // "Maringá-PR ". Without a city the whole step is skipped.
        endereco += peca(e.cidade->descricao, QString(), QStringLiteral("-")) +
                    peca(e.cidade->siglaEstado.toUpper(), QString(), QStringLiteral(" "));
    }
    endereco += peca(e.cep.toUpper(), QString(), QStringLiteral(", ")) + u' ' + empresa.fone;
    // Two texts side by side on the line: a blank keeps them apart.
    r.registroEEndereco = registro.isEmpty() ? endereco : registro + u' ' + endereco;
    return r;
}
