#include "app/modules/produto/exceptions/produto_tributacao_exception.h"

NoNcmException::NoNcmException(ProdutoDto produto)
    : AppException(QStringLiteral("NCM não informado para o produto \"%1\"").arg(produto.descricao)),
      produto_(std::move(produto)) {}

NoCestException::NoCestException(ProdutoDto produto)
    : AppException(QStringLiteral("CEST não informado para o produto \"%1\"").arg(produto.descricao)),
      produto_(std::move(produto)) {}

void lancarSeFaltaNcmOuCest(const QStringList& descricoesSemNcm,
                            const QStringList& descricoesSemCest) {
    // One plural mark for both texts: it follows whichever list is longer than one.
    const QString s = (descricoesSemNcm.size() >= 2 || descricoesSemCest.size() >= 2)
                          ? QStringLiteral("s")
                          : QString();
    if (!descricoesSemNcm.isEmpty()) {
        throw NcmXmlException(QStringLiteral("NCM não informado para o") + s +
                              QStringLiteral(" produto") + s + QStringLiteral(": \n\t- ") +
                              descricoesSemNcm.join(QStringLiteral("\n\t- ")) +
                              QLatin1Char('\n'));
    }
    if (!descricoesSemCest.isEmpty()) {
        throw CestXmlException(QStringLiteral("CEST não informado para o") + s +
                               QStringLiteral(" produto") + s + QStringLiteral(": \n\t-") +
                               descricoesSemCest.join(QStringLiteral("\n- ")) +
                               QLatin1Char('\n'));
    }
}
