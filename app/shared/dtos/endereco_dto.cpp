/*
 * Decides whether an address is empty or incomplete and lays it out as three lines of text. A city
 * counts only when it has its IBGE code, a rule all three methods share through one helper. Blank
 * parts are dropped before joining, so no stray separators appear.
 */
#include "app/shared/dtos/endereco_dto.h"

#include <QStringList>

#include "pkg_utils/extensions/string_extension.h"

namespace {

bool enderecoTemCodigoIbge(const std::optional<CidadeDto>& cidade) {
    return cidade && cidade->codigoCidade.has_value();
}

QString enderecoJuntaPreenchidos(const QStringList& values) {
    QStringList filled;
    for (const QString& value : values)
        if (notIsNullOrWhiteSpace(value)) filled << value;
    return filled.join(QStringLiteral(", "));
}

}  // namespace

// Blanks count as nothing here, so an address can be both empty and, if its required fields hold
// blanks, not missing them for incompleto.
bool EnderecoDto::isEmpty() const {
    return isNullOrWhiteSpace(logradouro) && isNullOrWhiteSpace(numero) &&
           isNullOrWhiteSpace(cep) && isNullOrWhiteSpace(complemento) &&
           isNullOrWhiteSpace(bairro) && !enderecoTemCodigoIbge(cidade) &&
           isNullOrWhiteSpace(pontoReferencia);
}

bool EnderecoDto::incompleto() const {
    // Only absent or empty counts here: a value of blanks was typed, so it is filled.
    return logradouro.isEmpty() || numero.isEmpty() || cep.isEmpty() || bairro.isEmpty() ||
           !enderecoTemCodigoIbge(cidade);
}

QString EnderecoDto::enderecoCompleto() const {
    const QString linhaLogradouro = enderecoJuntaPreenchidos({logradouro, numero, complemento});

    QStringList bairroCep;
    // Without a coded city the district is left out too, even when filled.
    if (enderecoTemCodigoIbge(cidade)) bairroCep << bairro << cidade->descricao << cidade->siglaEstado;
    // The dash is added only after other parts, giving "SP, - CEP: 13015-100", while a CEP alone
    // starts the line.
    if (notIsNullOrWhiteSpace(cep))
        bairroCep << (bairroCep.isEmpty() ? QString() : QStringLiteral("- ")) +
                         QStringLiteral("CEP: ") + cep;
    const QString linhaBairro = enderecoJuntaPreenchidos(bairroCep);

    const QString linhaReferencia = notIsNullOrWhiteSpace(pontoReferencia)
                                        ? QStringLiteral("Referência: ") + pontoReferencia
                                        : QString();
    return linhaLogradouro + QLatin1Char('\n') + linhaBairro + QLatin1Char('\n') + linhaReferencia;
}
