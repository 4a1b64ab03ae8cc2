#include "app/modules/pdv/utils/tratar_codigo_balanca_etiquetadora_utils.h"

#include "pkg_utils/exceptions/app_exception.h"

namespace TratarCodigoBalancaEtiquetadoraUtils {

bool isCodigoBalancaEtiquetadora(const QString& codigo) {
    return codigo.size() == 13 && codigo.startsWith(QLatin1Char('2'));
}

qint64 getCodigoProdutoBalancaEtiquetadora(const QString& codigo) {
    bool ok = false;
    const qint64 valor = codigo.mid(1, 6).toLongLong(&ok);
    if (ok && valor == 0) throw AppException(QStringLiteral("O código do produto da balança etiquetadora não pode ser zero."));
    if (!ok)
        throw AppException(QStringLiteral("Falha ao converter o código do produto: '%1' não é um número válido.")
                               .arg(codigo.mid(1, 6)));
    return valor;
}

double getPesoOuValor(const QString& codigo) {
    const QString texto = codigo.mid(7, codigo.size() - 8);
    bool ok = false;
    const double valor = texto.toDouble(&ok);
    if (!ok || texto.trimmed() != texto || texto.isEmpty())
        throw AppException(QStringLiteral("Falha ao converter o valor do peso/valor: '%1' não é um número válido.").arg(texto));
    return valor;
}

}  // namespace TratarCodigoBalancaEtiquetadoraUtils
