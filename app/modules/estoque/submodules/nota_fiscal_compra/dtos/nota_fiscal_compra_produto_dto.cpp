/*
 * Turns one item of a purchase invoice into the values a stock entry needs. camposDe copies the
 * item's texts and tax amounts into Campos, and the constructor parses the quantities and plain
 * amounts once into valores_, from which their getters answer. Changing campos afterwards does not
 * refresh valores_, while the texts, the tax amounts and the IBS/CBS rates are read from campos on
 * each call.
 */
#include "app/modules/estoque/submodules/nota_fiscal_compra/dtos/nota_fiscal_compra_produto_dto.h"

#include <algorithm>

#include "pkg_utils/extensions/double_extension.h"

namespace nota_fiscal_compra_produto_dto {

// An invoice's amounts are plain decimals of a few digits, read here without the general
// conversion: an integer of at most 15 digits and a power of ten up to 10^15 are both exact
// in a double, so their quotient is the correctly rounded value, the same the general
// conversion gives. Any other text (a sign, an exponent, blanks, more digits) goes to it.
std::optional<double> decimalSimples(const QString& texto) {
    constexpr int kDigitosExatos = 15;
    constexpr double kPotencias[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    qint64 inteiro = 0;
    int digitos = 0;
    // Stays -1 until a point is seen, becomes 0 at the point and then counts the digits after it.
    int casas = -1;
    for (const QChar c : texto) {
        // A point is taken once and only after a digit; in ".5" or "1.2.3" it falls to the check
        // below, which leaves the short path.
        if (c == u'.' && casas < 0 && digitos > 0) {
            casas = 0;
            continue;
        }
        // Leading zeros count towards the fifteen as well, which at worst sends a text to the
        // general conversion. The cap keeps inteiro below 10^15, so it cannot overflow.
        if (c < u'0' || c > u'9' || ++digitos > kDigitosExatos) return std::nullopt;
        inteiro = inteiro * 10 + (c.unicode() - u'0');
        if (casas >= 0) ++casas;
    }
    // No digit at all, or a text that ends at its point, such as "1.".
    if (digitos == 0 || casas == 0) return std::nullopt;
    // "0.58" gives inteiro 58 and casas 2, so 58 / 100. "45" leaves casas at -1, which max raises
    // to 0, so it is divided by 1.
    return double(inteiro) / kPotencias[std::max(casas, 0)];
}

double numero(const QString& texto) {
    if (const std::optional<double> simples = decimalSimples(texto)) return *simples;
    bool ok = false;
    // "-3.25" and "1e3" arrive here and read as -3.25 and 1000; "abc" or an empty text fails and
    // gives 0.
    const double valor = texto.toDouble(&ok);
    return ok ? valor : 0;
}

// A rate of the IBS/CBS group: a number (0 when absent) only where the line carries IBS/CBS.
std::optional<double> aliquota(bool temIbsCbs, const QString& texto) {
    if (!temIbsCbs) return std::nullopt;
    return numero(texto);
}

NotaFiscalCompraProdutoDto::Campos camposDe(const Det& det) {
    NotaFiscalCompraProdutoDto::Campos c;
    c.nItem = det.nItem;
    if (det.prod) {
        const Prod& p = *det.prod;
        c.cProd = p.cProd;
        c.xProd = p.xProd;
        c.NCM = p.NCM;
        c.CEST = p.CEST;
        c.EXTIPI = p.EXTIPI;
        c.uCom = p.uCom;
        c.qCom = p.qCom;
        c.cEANTrib = p.cEANTrib;
        c.uTrib = p.uTrib;
        c.qTrib = p.qTrib;
        c.vProd = p.vProd;
        c.vFrete = p.vFrete;
        c.vSeg = p.vSeg;
        c.vDesc = p.vDesc;
        c.vOutro = p.vOutro;
    }
    // An item without taxes keeps its product texts, with both tax amounts at 0 and the remaining
    // texts null.
    if (!det.imposto) return c;
    const Imposto& imposto = *det.imposto;
    if (imposto.ICMS && imposto.ICMS->item) {
        c.orig = imposto.ICMS->item->campo(QStringLiteral("orig"));
        c.vICMSST = imposto.ICMS->item->valorICMSST();
    }
    if (imposto.IPI && imposto.IPI->IPITrib) c.vIPI = imposto.IPI->IPITrib->valorIPI();
    if (imposto.IBSCBS) {
        const IbsCbs& ibsCbs = *imposto.IBSCBS;
        c.cClassTrib = ibsCbs.cClassTrib;
        // Each level is optional and tested by itself. A missing one leaves its text null, which
        // aliquota later reads as 0 if the line has a classification code.
        if (const std::optional<GIbsCbs>& g = ibsCbs.gIBSCBS) {
            if (g->gIBSUF) {
                c.pIBSUF = g->gIBSUF->pIBSUF;
                if (g->gIBSUF->gRed) c.pRedAliqIbsUf = g->gIBSUF->gRed->pRedAliq;
            }
            if (g->gCBS) {
                c.pCBS = g->gCBS->pCBS;
                if (g->gCBS->gRed) c.pRedAliqCbs = g->gCBS->gRed->pRedAliq;
            }
        }
    }
    return c;
}

}  // namespace nota_fiscal_compra_produto_dto

// The parameter hides the member of the same name and has already been moved from, so valoresDe
// must read this->campos. It also relies on campos being declared before valores_, since members
// are initialised in declaration order.
NotaFiscalCompraProdutoDto::NotaFiscalCompraProdutoDto(Campos campos, QString cpfCnpjFornecedor)
    : campos(std::move(campos)), cpfCnpjFornecedor(std::move(cpfCnpjFornecedor)), valores_(valoresDe(this->campos)) {}

NotaFiscalCompraProdutoDto::NotaFiscalCompraProdutoDto(const Det& det, QString cpfCnpjFornecedor)
    : NotaFiscalCompraProdutoDto(nota_fiscal_compra_produto_dto::camposDe(det), std::move(cpfCnpjFornecedor)) {}

// Filled by position: the order must match the fields of Valores. They are all doubles, so a swap
// would compile and silently exchange two amounts.
NotaFiscalCompraProdutoDto::Valores NotaFiscalCompraProdutoDto::valoresDe(const Campos& c) {
    using nota_fiscal_compra_produto_dto::numero;
    return {numero(c.qCom), numero(c.qTrib), numero(c.vProd), numero(c.vFrete),
            numero(c.vSeg), numero(c.vDesc), numero(c.vOutro)};
}

QString NotaFiscalCompraProdutoDto::descricao() const { return campos.xProd; }

std::optional<QString> NotaFiscalCompraProdutoDto::codigoProduto() const {
    // Only a null text means no code; an empty one that is not null is returned as it is.
    if (campos.cProd.isNull()) return std::nullopt;
    return campos.cProd;
}

QString NotaFiscalCompraProdutoDto::unidade() const { return campos.uCom; }
double NotaFiscalCompraProdutoDto::qtd() const { return valores_.qCom; }
// Counts the decimals of the parsed number, not those of the XML text: 0.58 has 2 and 45 has none,
// shown as "0,58 UN" and "45 CX".
int NotaFiscalCompraProdutoDto::qtdCasasDecimais() const { return DoubleExtension::getQtdDecimals(qtd()); }

QString NotaFiscalCompraProdutoDto::qtdDisplay() const {
    return DoubleExtension::numberFormat(qtd(), qtdCasasDecimais()) + u' ' + unidade();
}

QString NotaFiscalCompraProdutoDto::unidadeTrib() const { return campos.uTrib; }
double NotaFiscalCompraProdutoDto::qtdTrib() const { return valores_.qTrib; }

QString NotaFiscalCompraProdutoDto::eanTrib() const { return eanTribDe(campos.cEANTrib); }

QString NotaFiscalCompraProdutoDto::eanTribDe(const QString& gtin) {
    // Only a text of eight characters reads "SEM GTIN" in capitals; a GTIN is asked for it three
    // times a line while an entry is tied.
    if (gtin.isNull() || (gtin.size() == 8 && gtin.toUpper() == QLatin1String("SEM GTIN"))) return QString();
    return gtin;
}

QString NotaFiscalCompraProdutoDto::eanTribDisplay() const {
    const QString gtin = eanTrib();
    // Trimming only decides whether there is something to show; a GTIN is returned with its text
    // untouched.
    return gtin.trimmed().isEmpty() ? QStringLiteral("Não informado") : gtin;
}

double NotaFiscalCompraProdutoDto::valorProduto() const { return valores_.vProd; }
double NotaFiscalCompraProdutoDto::valorFrete() const { return valores_.vFrete; }
double NotaFiscalCompraProdutoDto::valorSeguro() const { return valores_.vSeg; }
double NotaFiscalCompraProdutoDto::valorOutrasDespesas() const { return valores_.vOutro; }
double NotaFiscalCompraProdutoDto::valorDesconto() const { return valores_.vDesc; }
double NotaFiscalCompraProdutoDto::valorIPI() const { return campos.vIPI; }
double NotaFiscalCompraProdutoDto::valorICMSST() const { return campos.vICMSST; }

// For example, 1350 of product, 15 of freight, 5 of insurance, 2.5 of other expenses, 48.6 of ICMS
// ST and 54 of IPI, less a discount of 20, cost 1455.1.
double NotaFiscalCompraProdutoDto::precoCusto() const {
    return valorProduto() + valorFrete() + valorSeguro() + valorOutrasDespesas() + valorICMSST() + valorIPI() -
           valorDesconto();
}

QString NotaFiscalCompraProdutoDto::ncm() const { return campos.NCM; }
QString NotaFiscalCompraProdutoDto::cest() const { return campos.CEST; }
QString NotaFiscalCompraProdutoDto::exTipi() const { return campos.EXTIPI; }

// 0 is a valid origin, so a null or non-numeric text has to give none instead of falling back to 0
// as the amounts do.
std::optional<int> NotaFiscalCompraProdutoDto::origemMercadoria() const {
    bool ok = false;
    const int origem = campos.orig.toInt(&ok);
    return ok ? std::optional<int>(origem) : std::nullopt;
}

bool NotaFiscalCompraProdutoDto::temIbsCbs() const { return !campos.cClassTrib.trimmed().isEmpty(); }

std::optional<QString> NotaFiscalCompraProdutoDto::cClassTrib() const {
    if (!temIbsCbs()) return std::nullopt;
    return campos.cClassTrib;
}

// With code 000001 and no gIBSUF group this gives 0; with a blank code it gives none.
std::optional<double> NotaFiscalCompraProdutoDto::pIbsUf() const {
    return nota_fiscal_compra_produto_dto::aliquota(temIbsCbs(), campos.pIBSUF);
}

std::optional<double> NotaFiscalCompraProdutoDto::pRedAliqIbsUf() const {
    return nota_fiscal_compra_produto_dto::aliquota(temIbsCbs(), campos.pRedAliqIbsUf);
}

std::optional<double> NotaFiscalCompraProdutoDto::pCbs() const {
    return nota_fiscal_compra_produto_dto::aliquota(temIbsCbs(), campos.pCBS);
}

// A text of "60.00" gives 60 when the line has a classification code, and none when that code is
// blank.
std::optional<double> NotaFiscalCompraProdutoDto::pRedAliqCbs() const {
    return nota_fiscal_compra_produto_dto::aliquota(temIbsCbs(), campos.pRedAliqCbs);
}
