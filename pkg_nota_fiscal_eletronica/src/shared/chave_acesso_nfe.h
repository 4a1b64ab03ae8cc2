#pragma once

#include <QString>

// The series and number of a document, read from its 44-character access key.
class ChaveAcessoNFe {
public:
    // Raises FormatException "A chave de acesso deve ter 44 caracteres." for another length.
    static ChaveAcessoNFe extract(const QString& chave);

    // Modulo-11 check digit of the first 43 characters of a key (digits, and letters of an
    // alphanumeric CNPJ worth their code minus 48); raises FormatException for any other
    // character.
    static int calculaDigitoVerificador(const QString& chaveSemDigito);

    QString serie;
    QString numero;
};
