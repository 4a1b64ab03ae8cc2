/*
 * Checks a product's fiscal codes in two stages: the form of whatever is filled in, for every
 * product, then the presence of the codes the documents need. The single checks answer a text and
 * throw nothing; validar turns the first non-null one into an exception. Since a blank code passes
 * the first stage, only the second can refuse a missing one.
 */
#include "app/modules/produto/utils/campos_fiscais_produto.h"

#include <QStringList>
#include <algorithm>

#include "pkg_utils/exceptions/app_exception.h"

bool CamposFiscaisProduto::vazioOuDigitos(const QString& texto, qsizetype minimo, qsizetype maximo) {
    // Blanks at the ends do not count towards the length, but the caller's text keeps them.
    const QString codigo = texto.trimmed();
    if (codigo.isEmpty()) return true;
    if (codigo.size() < minimo || codigo.size() > maximo) return false;
    // Compared with '0' to '9' because QChar::isDigit would also accept the digits of other
    // scripts.
    return std::all_of(codigo.begin(), codigo.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// Two exact lengths, not a range: "22" and "22030000" pass, "2203" does not.
QString CamposFiscaisProduto::validarNcm(const QString& ncm) {
    // The document takes a chapter (2 digits, "00" for what is not goods) as well as a full code.
    return vazioOuDigitos(ncm, 2, 2) || vazioOuDigitos(ncm, 8, 8) ? QString() : QStringLiteral("NCM deve conter 8 dígitos.");
}

QString CamposFiscaisProduto::validarExTipi(const QString& exTipi) {
    return vazioOuDigitos(exTipi, 2, 3) ? QString() : QStringLiteral("EX TIPI deve conter 2 ou 3 dígitos");
}

QString CamposFiscaisProduto::validarCest(const QString& cest) {
    return vazioOuDigitos(cest, 7, 7) ? QString() : QStringLiteral("CEST deve conter 7 dígitos.");
}

QString CamposFiscaisProduto::validarCBenef(const QString& cBenef) {
    // Only the length is checked here, so letters pass.
    const qsizetype tamanho = cBenef.trimmed().size();
    return tamanho == 0 || tamanho == 8 || tamanho == 10
               ? QString()
               : QStringLiteral("Código de benefício fiscal (cBenef) deve conter 8 ou 10 caracteres.");
}

void CamposFiscaisProduto::validar(const ProdutoDto& produto, const Emissao& emissao) {
    for (const QString& erro : {validarNcm(produto.ncm), validarExTipi(produto.exTipi), validarCest(produto.cest),
                                validarCBenef(produto.cBenef)})
        if (!erro.isNull()) throw AppException(erro);
    // A financial line carries fixed codes, as the builder writes it; a multi-flavour product
    // has no fiscal fields on the form to fill, and the fiscal step's own editor serves it.
    if (!emissao.emite || (produto.produtoFinanceiro && !emissao.mei) ||
        produto.tipoProdutoComposicao == EnumTipoProdutoComposicao::multissabor)
        return;
    // The product's own situation wins over the company's default. With neither, no CEST is
    // demanded.
    const std::optional<SituacaoTributariaIcmsDto>& situacao =
        produto.sitTribIcms ? produto.sitTribIcms : emissao.situacaoIcmsPadrao;
    // Gathered before throwing, so a product lacking both codes gets them in one message, joined
    // by a comma. Under mei only the CEST can end up here.
    QStringList faltando;
    if (produto.ncm.trimmed().isEmpty() && !emissao.mei) faltando << QStringLiteral("Código NCM");
    if (produto.cest.trimmed().isEmpty() && situacao && situacao->codigo == QLatin1String("500"))
        faltando << QStringLiteral("Código CEST (CSOSN 500)");
    if (!faltando.isEmpty())
        throw AppException(QStringLiteral("Informe para a emissão da nota fiscal: ") + faltando.join(QStringLiteral(", ")) +
                           QLatin1Char('.'));
}
