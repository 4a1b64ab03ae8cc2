/*
 * Builds the errors for products without NCM or CEST, in two ways. The exceptions that carry a
 * product take their text from mensagemCodigosFiscaisFaltando, unless the caller passes one. The
 * check of a built document goes through lancarSeFaltaNcmOuCest, which words its own text and
 * throws types that hold only the message.
 */
#include "app/modules/produto/exceptions/produto_tributacao_exception.h"

// `produto` is copied, not moved, into the delegated call: the other argument reads its
// description, and the order in which arguments are evaluated is not fixed.
NoNcmException::NoNcmException(ProdutoDto produto)
    : NoNcmException(produto, mensagemCodigosFiscaisFaltando({produto.descricao}, {})) {}

NoNcmException::NoNcmException(ProdutoDto produto, QString mensagem)
    : AppException(std::move(mensagem)), produto_(std::move(produto)) {}

NoCestException::NoCestException(ProdutoDto produto)
    : NoCestException(produto, mensagemCodigosFiscaisFaltando({}, {produto.descricao})) {}

NoCestException::NoCestException(ProdutoDto produto, QString mensagem)
    : AppException(std::move(mensagem)), produto_(std::move(produto)) {}

QString mensagemCodigosFiscaisFaltando(const QStringList& descricoesSemNcm, const QStringList& descricoesSemCest) {
    QStringList linhas;
    // Each list that is not empty gives one line, NCM before CEST: {A, B} and {C} give `NCM não
    // informado para os produtos "A", "B"` and below it `CEST não informado para o produto "C"`.
    // Two empty lists give an empty text.
    for (const auto& [codigo, descricoes] : {std::pair{QStringLiteral("NCM"), descricoesSemNcm},
                                             std::pair{QStringLiteral("CEST"), descricoesSemCest}}) {
        if (descricoes.isEmpty()) continue;
        QStringList citadas;
        // Joined by concatenation, so a "%1" inside a description is kept as typed and never taken
        // for a placeholder.
        for (const QString& descricao : descricoes) citadas << u'"' + descricao + u'"';
        linhas << codigo + (descricoes.size() == 1 ? QStringLiteral(" não informado para o produto ")
                                                   : QStringLiteral(" não informado para os produtos ")) +
                      citadas.join(QStringLiteral(", "));
    }
    return linhas.join(u'\n');
}

void lancarSeFaltaNcmOuCest(const QStringList& descricoesSemNcm,
                            const QStringList& descricoesSemCest) {
    // One plural mark for both texts: it follows whichever list is longer than one.
    const QString s = (descricoesSemNcm.size() >= 2 || descricoesSemCest.size() >= 2)
                          ? QStringLiteral("s")
                          : QString();
    // The throw ends the check, so items without CEST are reported only once no item lacks its
    // NCM.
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
