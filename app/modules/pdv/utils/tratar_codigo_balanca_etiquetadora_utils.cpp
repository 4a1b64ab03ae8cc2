#include "app/modules/pdv/utils/tratar_codigo_balanca_etiquetadora_utils.h"

#include <QRegularExpression>

#include "pkg_utils/exceptions/app_exception.h"

namespace tratar_codigo_balanca_etiquetadora_detail {

// A barcode holds digits only: a sign, a space or an exponent would read as a number and turn
// into a negative or scaled weight on the sale.
bool digitos(const QString& texto) {
    static const QRegularExpression padrao(QStringLiteral("^[0-9]+$"));
    return padrao.match(texto).hasMatch();
}

}  // namespace tratar_codigo_balanca_etiquetadora_detail

namespace TratarCodigoBalancaEtiquetadoraUtils {

bool isCodigoBalancaEtiquetadora(const QString& codigo) {
    return codigo.size() == 13 && codigo.startsWith(QLatin1Char('2'));
}

qint64 getCodigoProdutoBalancaEtiquetadora(const QString& codigo) {
    const QString texto = codigo.mid(1, 6);
    static const QRegularExpression zerosIniciais(QStringLiteral("^0+"));
    QString semZeros = texto;
    semZeros.remove(zerosIniciais);
    if (semZeros.isEmpty()) throw AppException(QStringLiteral("O código do produto da balança etiquetadora não pode ser zero."));
    if (!tratar_codigo_balanca_etiquetadora_detail::digitos(semZeros))
        throw FormatException(QStringLiteral("Falha ao converter o código do produto: '%1' não é um número válido.").arg(texto));
    return semZeros.toLongLong();
}

double getPesoOuValor(const QString& codigo) {
    const QString texto = codigo.mid(7, codigo.size() - 8);
    if (!tratar_codigo_balanca_etiquetadora_detail::digitos(texto))
        throw FormatException(QStringLiteral("Falha ao converter o valor do peso/valor: '%1' não é um número válido.").arg(texto));
    return texto.toDouble();
}

}  // namespace TratarCodigoBalancaEtiquetadoraUtils
