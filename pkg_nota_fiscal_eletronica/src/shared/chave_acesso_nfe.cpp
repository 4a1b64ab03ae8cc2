/*
 * Cuts the series and number out of an access key by position, and computes the check digit from
 * the value of each character.
 */
#include "pkg_nota_fiscal_eletronica/src/shared/chave_acesso_nfe.h"

#include "pkg_utils/exceptions/app_exception.h"

namespace chave_acesso_nfe_impl {

int valorChaveAcesso(QChar c) {
    const char16_t u = c.toUpper().unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'Z')
        return u - 48;
    throw FormatException(QStringLiteral("Caractere inválido na chave de acesso: ") + c);
}

} // namespace chave_acesso_nfe_impl

ChaveAcessoNFe ChaveAcessoNFe::extract(const QString& chave) {
    if (chave.size() != 44)
        throw FormatException(QStringLiteral("A chave de acesso deve ter 44 caracteres."));
    ChaveAcessoNFe result;
    result.serie = chave.mid(22, 3);
    result.numero = chave.mid(25, 9);
    return result;
}

int ChaveAcessoNFe::calculaDigitoVerificador(const QString& chaveSemDigito) {
    int soma = 0;
    int peso = 2;
    // Weights run from the last character leftwards, 2 to 9 and over again: "12" gives 2*2 + 1*3 =
    // 7, so the digit is 4.
    for (qsizetype i = chaveSemDigito.size() - 1; i >= 0; --i) {
        soma += chave_acesso_nfe_impl::valorChaveAcesso(chaveSemDigito[i]) * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which are not single digits.
    return resto < 2 ? 0 : 11 - resto;
}
