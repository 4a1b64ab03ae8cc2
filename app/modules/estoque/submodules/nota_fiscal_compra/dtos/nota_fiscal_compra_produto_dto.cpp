#include "app/modules/estoque/submodules/nota_fiscal_compra/dtos/nota_fiscal_compra_produto_dto.h"

#include "pkg_utils/extensions/double_extension.h"

namespace nota_fiscal_compra_produto_dto {

double numero(const QString& texto) {
    bool ok = false;
    const double valor = texto.toDouble(&ok);
    return ok ? valor : 0;
}

// A rate of the IBS/CBS group: a number (0 when absent) only where the line carries IBS/CBS.
std::optional<double> aliquota(bool temIbsCbs, const QString* texto) {
    if (!temIbsCbs) return std::nullopt;
    return texto ? numero(*texto) : 0;
}

const Prod kSemProd;

}  // namespace nota_fiscal_compra_produto_dto

const Prod& NotaFiscalCompraProdutoDto::prod() const { return det.prod ? *det.prod : nota_fiscal_compra_produto_dto::kSemProd; }

QString NotaFiscalCompraProdutoDto::descricao() const { return prod().xProd; }

std::optional<QString> NotaFiscalCompraProdutoDto::codigoProduto() const {
    if (prod().cProd.isNull()) return std::nullopt;
    return prod().cProd;
}

QString NotaFiscalCompraProdutoDto::unidade() const { return prod().uCom; }
double NotaFiscalCompraProdutoDto::qtd() const { return nota_fiscal_compra_produto_dto::numero(prod().qCom); }
int NotaFiscalCompraProdutoDto::qtdCasasDecimais() const { return DoubleExtension::getQtdDecimals(qtd()); }

QString NotaFiscalCompraProdutoDto::qtdDisplay() const {
    return DoubleExtension::numberFormat(qtd(), qtdCasasDecimais()) + u' ' + unidade();
}

QString NotaFiscalCompraProdutoDto::unidadeTrib() const { return prod().uTrib; }
double NotaFiscalCompraProdutoDto::qtdTrib() const { return nota_fiscal_compra_produto_dto::numero(prod().qTrib); }

QString NotaFiscalCompraProdutoDto::eanTrib() const {
    const QString& gtin = prod().cEANTrib;
    if (gtin.isNull() || gtin.toUpper() == QLatin1String("SEM GTIN")) return QString();
    return gtin;
}

QString NotaFiscalCompraProdutoDto::eanTribDisplay() const {
    const QString gtin = eanTrib();
    return gtin.trimmed().isEmpty() ? QStringLiteral("Não informado") : gtin;
}

double NotaFiscalCompraProdutoDto::valorProduto() const { return nota_fiscal_compra_produto_dto::numero(prod().vProd); }
double NotaFiscalCompraProdutoDto::valorFrete() const { return nota_fiscal_compra_produto_dto::numero(prod().vFrete); }
double NotaFiscalCompraProdutoDto::valorSeguro() const { return nota_fiscal_compra_produto_dto::numero(prod().vSeg); }
double NotaFiscalCompraProdutoDto::valorOutrasDespesas() const { return nota_fiscal_compra_produto_dto::numero(prod().vOutro); }
double NotaFiscalCompraProdutoDto::valorDesconto() const { return nota_fiscal_compra_produto_dto::numero(prod().vDesc); }

double NotaFiscalCompraProdutoDto::valorIPI() const {
    if (!det.imposto || !det.imposto->IPI || !det.imposto->IPI->IPITrib) return 0;
    return det.imposto->IPI->IPITrib->valorIPI();
}

double NotaFiscalCompraProdutoDto::valorICMSST() const {
    if (!det.imposto || !det.imposto->ICMS || !det.imposto->ICMS->item) return 0;
    return det.imposto->ICMS->item->valorICMSST();
}

double NotaFiscalCompraProdutoDto::precoCusto() const {
    return valorProduto() + valorFrete() + valorSeguro() + valorOutrasDespesas() + valorICMSST() + valorIPI() -
           valorDesconto();
}

QString NotaFiscalCompraProdutoDto::ncm() const { return prod().NCM; }
QString NotaFiscalCompraProdutoDto::cest() const { return prod().CEST; }
QString NotaFiscalCompraProdutoDto::exTipi() const { return prod().EXTIPI; }

std::optional<int> NotaFiscalCompraProdutoDto::origemMercadoria() const {
    if (!det.imposto || !det.imposto->ICMS || !det.imposto->ICMS->item) return std::nullopt;
    bool ok = false;
    const int origem = det.imposto->ICMS->item->campo(QStringLiteral("orig")).toInt(&ok);
    return ok ? std::optional<int>(origem) : std::nullopt;
}

bool NotaFiscalCompraProdutoDto::temIbsCbs() const {
    return det.imposto && det.imposto->IBSCBS && !det.imposto->IBSCBS->cClassTrib.trimmed().isEmpty();
}

std::optional<QString> NotaFiscalCompraProdutoDto::cClassTrib() const {
    if (!temIbsCbs()) return std::nullopt;
    return det.imposto->IBSCBS->cClassTrib;
}

const GIbsCbs* NotaFiscalCompraProdutoDto::grupoIbsCbs() const {
    return temIbsCbs() && det.imposto->IBSCBS->gIBSCBS ? &*det.imposto->IBSCBS->gIBSCBS : nullptr;
}

std::optional<double> NotaFiscalCompraProdutoDto::pIbsUf() const {
    const GIbsCbs* g = grupoIbsCbs();
    return nota_fiscal_compra_produto_dto::aliquota(temIbsCbs(), g && g->gIBSUF ? &g->gIBSUF->pIBSUF : nullptr);
}

std::optional<double> NotaFiscalCompraProdutoDto::pRedAliqIbsUf() const {
    const GIbsCbs* g = grupoIbsCbs();
    return nota_fiscal_compra_produto_dto::aliquota(temIbsCbs(),
                                                    g && g->gIBSUF && g->gIBSUF->gRed ? &g->gIBSUF->gRed->pRedAliq : nullptr);
}

std::optional<double> NotaFiscalCompraProdutoDto::pCbs() const {
    const GIbsCbs* g = grupoIbsCbs();
    return nota_fiscal_compra_produto_dto::aliquota(temIbsCbs(), g && g->gCBS ? &g->gCBS->pCBS : nullptr);
}

std::optional<double> NotaFiscalCompraProdutoDto::pRedAliqCbs() const {
    const GIbsCbs* g = grupoIbsCbs();
    return nota_fiscal_compra_produto_dto::aliquota(temIbsCbs(), g && g->gCBS && g->gCBS->gRed ? &g->gCBS->gRed->pRedAliq : nullptr);
}
