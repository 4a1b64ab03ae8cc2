#include "app/modules/estoque/submodules/nota_fiscal_compra/dtos/nota_fiscal_compra_produto_dto.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "app/modules/estoque/submodules/nota_fiscal_compra/testdata/nfe_proc_fornecedor.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/nfe_proc.h"

namespace nota_fiscal_compra_produto_dto_test {

QList<NotaFiscalCompraProdutoDto> linhas(const QByteArray& xml) {
    NFeProc proc;
    proc.parse(XmlElement::fromXml(xml));
    QList<NotaFiscalCompraProdutoDto> lidas;
    for (const Det& det : proc.NFe.infNFe->det) lidas.append(NotaFiscalCompraProdutoDto(det, QStringLiteral("11222333000181")));
    return lidas;
}

struct Esperado {
    const char* descricao;
    std::optional<QString> codigoProduto;
    const char* unidade;
    double qtd;
    int qtdCasasDecimais;
    const char* qtdDisplay;
    const char* unidadeTrib;
    double qtdTrib;
    const char* eanTrib;
    const char* eanTribDisplay;
    double valorProduto, valorFrete, valorSeguro, valorOutrasDespesas, valorDesconto, valorIPI, valorICMSST;
    double precoCusto;
    const char* ncm;
    std::optional<int> origemMercadoria;
    bool temIbsCbs;
    std::optional<QString> cClassTrib;
    std::optional<double> pIbsUf, pRedAliqIbsUf, pCbs, pRedAliqCbs;
};

void comparar(const NotaFiscalCompraProdutoDto& l, const Esperado& e) {
    EXPECT_EQ(l.descricao(), QString::fromUtf8(e.descricao));
    EXPECT_EQ(l.codigoProduto(), e.codigoProduto);
    EXPECT_EQ(l.unidade(), QString::fromUtf8(e.unidade));
    EXPECT_DOUBLE_EQ(l.qtd(), e.qtd);
    EXPECT_EQ(l.qtdCasasDecimais(), e.qtdCasasDecimais);
    EXPECT_EQ(l.qtdDisplay(), QString::fromUtf8(e.qtdDisplay));
    EXPECT_EQ(l.unidadeTrib(), QString::fromUtf8(e.unidadeTrib));
    EXPECT_DOUBLE_EQ(l.qtdTrib(), e.qtdTrib);
    EXPECT_EQ(l.eanTrib(), QString::fromUtf8(e.eanTrib));
    EXPECT_EQ(l.eanTribDisplay(), QString::fromUtf8(e.eanTribDisplay));
    EXPECT_DOUBLE_EQ(l.valorProduto(), e.valorProduto);
    EXPECT_DOUBLE_EQ(l.valorFrete(), e.valorFrete);
    EXPECT_DOUBLE_EQ(l.valorSeguro(), e.valorSeguro);
    EXPECT_DOUBLE_EQ(l.valorOutrasDespesas(), e.valorOutrasDespesas);
    EXPECT_DOUBLE_EQ(l.valorDesconto(), e.valorDesconto);
    EXPECT_DOUBLE_EQ(l.valorIPI(), e.valorIPI);
    EXPECT_DOUBLE_EQ(l.valorICMSST(), e.valorICMSST);
    EXPECT_NEAR(l.precoCusto(), e.precoCusto, 1e-9);
    EXPECT_EQ(l.ncm(), QString::fromUtf8(e.ncm));
    EXPECT_EQ(l.origemMercadoria(), e.origemMercadoria);
    EXPECT_EQ(l.temIbsCbs(), e.temIbsCbs);
    EXPECT_EQ(l.cClassTrib(), e.cClassTrib);
    EXPECT_EQ(l.pIbsUf(), e.pIbsUf);
    EXPECT_EQ(l.pRedAliqIbsUf(), e.pRedAliqIbsUf);
    EXPECT_EQ(l.pCbs(), e.pCbs);
    EXPECT_EQ(l.pRedAliqCbs(), e.pRedAliqCbs);
    EXPECT_EQ(l.cpfCnpjFornecedor, QStringLiteral("11222333000181"));
}

// Line 1: ICMS10 and IPI go into the cost with freight, insurance and other expenses, less
// the discount. Line 2: ICMSSN900's ST amount counts, "sem gtin" is no GTIN whatever its case.
// Line 3: ICMS00 carries no ST, and an IBS/CBS group whose cClassTrib is blank is no IBS/CBS.
TEST(NotaFiscalCompraProdutoDtoTest, EachLineOfTheInvoiceReadsItsMembers) {
    const Esperado esperados[] = {
        {"Refrigerante lata 350 ml cx 12", QStringLiteral("REF-350"), "CX", 45, 0, "45 CX", "CX", 45, "7891000100103",
         "7891000100103", 1350, 15, 5, 2.5, 20, 54, 48.6, 1455.1, "22021000", 0, false, std::nullopt, std::nullopt,
         std::nullopt, std::nullopt, std::nullopt},
        {"Biscoito recheado 140 g", QStringLiteral("BIS-01"), "UN", 0.58, 2, "0,58 UN", "un", 0.58, "", "Não informado",
         0.58, 0, 0, 0, 0, 0, 0.12, 0.70, "19053100", 0, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
         std::nullopt},
        {"Água mineral 5 L", QStringLiteral("AGUA-5L"), "FD", 2, 0, "2 FD", "UN", 12, "", "Não informado", 25, 0, 0, 0, 0,
         0, 0, 25, "22011000", 0, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    const QList<NotaFiscalCompraProdutoDto> lidas = linhas(kNfeProcFornecedor);
    ASSERT_EQ(lidas.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        comparar(lidas[i], esperados[i]);
    }
}

// With a classification code the rates are numbers, 0 where their group is missing; without
// an ICMS group there is no origin; a discount above the rest leaves the cost negative.
TEST(NotaFiscalCompraProdutoDtoTest, IbsCbsWithACodeGivesItsRatesAndNothingClampsTheCost) {
    QByteArray xml = kNfeProcFornecedor;
    xml.replace("<cClassTrib></cClassTrib>",
                "<cClassTrib>000001</cClassTrib><gIBSCBS><vBC>25.00</vBC><vIBS>0.03</vIBS><gCBS><pCBS>0.90</pCBS>"
                "<gRed><pRedAliq>60.00</pRedAliq><pAliqEfet>0.36</pAliqEfet></gRed><vCBS>0.09</vCBS></gCBS></gIBSCBS>");
    xml.replace("<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>25.00</vBC><pICMS>18.00</pICMS>"
                "<vICMS>4.50</vICMS></ICMS00></ICMS>",
                "");
    xml.replace("<vProd>25.00</vProd>", "<vProd>25.00</vProd><vDesc>30.00</vDesc>");
    const NotaFiscalCompraProdutoDto linha = linhas(xml).at(2);
    EXPECT_TRUE(linha.temIbsCbs());
    EXPECT_EQ(linha.cClassTrib(), QStringLiteral("000001"));
    EXPECT_EQ(linha.pIbsUf(), 0.0);
    EXPECT_EQ(linha.pRedAliqIbsUf(), 0.0);
    EXPECT_EQ(linha.pCbs(), 0.90);
    EXPECT_EQ(linha.pRedAliqCbs(), 60.0);
    EXPECT_EQ(linha.origemMercadoria(), std::nullopt);
    EXPECT_DOUBLE_EQ(linha.precoCusto(), -5);
}

// Each amount is the very double the general text-to-number conversion gives (0 where it
// finds no number), bit for bit: plain decimals are read on a shorter path, and a last-digit
// slip there would move a unit cost by a cent after its cuts.
TEST(NotaFiscalCompraProdutoDtoTest, AmountsReadAsTheGeneralConversionReadsThem) {
    const char* const textos[] = {
        "0", "45", "0.58", "0.1", "0.3", "1.50", "7.2000000000", "0000012.5", "123456789.012345",
        "999999999999999", "9999999999999999", "0.0000000000000001", "1234567890.123456789",
        "1.", ".5", "1.2.3", "-3.25", "+3.25", " 4.5", "4.5 ", "1e3", "1,5", "abc", "", "١٢",
    };
    for (const char* texto : textos) {
        SCOPED_TRACE(texto);
        NotaFiscalCompraProdutoDto::Campos campos;
        campos.qCom = campos.qTrib = campos.vProd = campos.vFrete = campos.vSeg = campos.vDesc = campos.vOutro =
            QString::fromUtf8(texto);
        const NotaFiscalCompraProdutoDto linha(campos, QString());
        bool ok = false;
        const double geral = QString::fromUtf8(texto).toDouble(&ok);
        const double esperado = ok ? geral : 0;
        for (const double lido : {linha.qtd(), linha.qtdTrib(), linha.valorProduto(), linha.valorFrete(),
                                  linha.valorSeguro(), linha.valorDesconto(), linha.valorOutrasDespesas()})
            EXPECT_EQ(std::bit_cast<quint64>(lido), std::bit_cast<quint64>(esperado)) << lido << " " << esperado;
    }
    EXPECT_EQ(NotaFiscalCompraProdutoDto(NotaFiscalCompraProdutoDto::Campos(), QString()).qtd(), 0) << "an absent element";
}

// The same across the plain decimals a document can hold: every count of digits up to the
// fifteen the short path takes, every place of the point, and the digits drawn from a fixed
// seed, so a last-bit slip on any of them shows.
TEST(NotaFiscalCompraProdutoDtoTest, EveryPlainDecimalOfUpToFifteenDigitsReadsAsTheGeneralConversion) {
    std::mt19937_64 sorteio(92);
    int lidos = 0;
    for (int digitos = 1; digitos <= 15; ++digitos)
        for (int casas = 0; casas < digitos; ++casas)
            for (int vez = 0; vez < 200; ++vez) {
                QString texto;
                for (int d = 0; d < digitos; ++d) {
                    if (d == digitos - casas && casas > 0) texto += u'.';
                    texto += QChar(u'0' + int(sorteio() % 10));
                }
                NotaFiscalCompraProdutoDto::Campos campos;
                campos.vProd = texto;
                const double esperado = texto.toDouble();
                const double lido = NotaFiscalCompraProdutoDto(campos, QString()).valorProduto();
                ASSERT_EQ(std::bit_cast<quint64>(lido), std::bit_cast<quint64>(esperado)) << qPrintable(texto);
                ++lidos;
            }
    EXPECT_EQ(lidos, 120 * 200);
}

}  // namespace nota_fiscal_compra_produto_dto_test
