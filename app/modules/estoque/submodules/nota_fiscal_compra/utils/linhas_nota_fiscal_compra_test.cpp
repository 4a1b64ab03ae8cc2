/*
 * Checks the streaming reader against the fiscal model: the same XML is read both ways and the
 * results are compared line by line, text by text and amount by amount. One fixture is generated
 * by repeating a line with small tax changes, to exercise the values carried from one line to the
 * next. Further tests pin the values of the difficult items and require faulty documents to fail
 * with the model's own message.
 */
#include "app/modules/estoque/submodules/nota_fiscal_compra/utils/linhas_nota_fiscal_compra.h"

#include <gtest/gtest.h>

#include <utility>

#include "app/modules/estoque/submodules/nota_fiscal_compra/testdata/nfe_proc_fornecedor.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/testdata/nfe_proc_linhas_variadas.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/nfe_proc.h"

namespace linhas_nota_fiscal_compra_test {

// Given to both readings, so the supplier never accounts for a difference between them.
const QString kFornecedor = QStringLiteral("11222333000181");
using Campos = NotaFiscalCompraProdutoDto::Campos;

// The lines as the whole document's model reads them.
QList<NotaFiscalCompraProdutoDto> peloModelo(const QByteArray& xml) {
    NFeProc proc;
    proc.parse(XmlElement::fromXml(xml));
    QList<NotaFiscalCompraProdutoDto> linhas;
    // A document without `infNFe` gives an empty list, not a failure.
    if (proc.NFe.infNFe)
        for (const Det& det : proc.NFe.infNFe->det) linhas.append(NotaFiscalCompraProdutoDto(det, kFornecedor));
    return linhas;
}

// The name is there only to label a failed comparison.
struct Texto {
    const char* nome;
    QString Campos::*valor;
};

// The ICMS ST and IPI amounts are missing here because the line holds them as numbers; mesmaLinha
// compares them through valorICMSST and valorIPI.
const Texto kTextos[] = {
    {"nItem", &Campos::nItem},   {"cProd", &Campos::cProd},       {"xProd", &Campos::xProd},
    {"NCM", &Campos::NCM},       {"CEST", &Campos::CEST},         {"EXTIPI", &Campos::EXTIPI},
    {"uCom", &Campos::uCom},     {"qCom", &Campos::qCom},         {"cEANTrib", &Campos::cEANTrib},
    {"uTrib", &Campos::uTrib},   {"qTrib", &Campos::qTrib},       {"vProd", &Campos::vProd},
    {"vFrete", &Campos::vFrete}, {"vSeg", &Campos::vSeg},         {"vDesc", &Campos::vDesc},
    {"vOutro", &Campos::vOutro}, {"orig", &Campos::orig},         {"cClassTrib", &Campos::cClassTrib},
    {"pIBSUF", &Campos::pIBSUF}, {"pRedAliqIbsUf", &Campos::pRedAliqIbsUf}, {"pCBS", &Campos::pCBS},
    {"pRedAliqCbs", &Campos::pRedAliqCbs},
};

// Every text as it stands (absent apart from empty) and every member the entry reads.
void mesmaLinha(const NotaFiscalCompraProdutoDto& lida, const NotaFiscalCompraProdutoDto& modelo) {
    for (const Texto& t : kTextos) {
        EXPECT_EQ(lida.campos.*t.valor, modelo.campos.*t.valor) << t.nome;
        // Needed beside the comparison above, since Qt holds a null string equal to an empty one.
        EXPECT_EQ((lida.campos.*t.valor).isNull(), (modelo.campos.*t.valor).isNull()) << t.nome;
    }
    EXPECT_EQ(lida.codigoProduto(), modelo.codigoProduto());
    EXPECT_EQ(lida.qtd(), modelo.qtd());
    EXPECT_EQ(lida.qtdDisplay(), modelo.qtdDisplay());
    EXPECT_EQ(lida.qtdTrib(), modelo.qtdTrib());
    EXPECT_EQ(lida.eanTrib(), modelo.eanTrib());
    EXPECT_EQ(lida.valorIPI(), modelo.valorIPI());
    EXPECT_EQ(lida.valorICMSST(), modelo.valorICMSST());
    EXPECT_EQ(lida.precoCusto(), modelo.precoCusto());
    EXPECT_EQ(lida.origemMercadoria(), modelo.origemMercadoria());
    EXPECT_EQ(lida.temIbsCbs(), modelo.temIbsCbs());
    EXPECT_EQ(lida.cClassTrib(), modelo.cClassTrib());
    EXPECT_EQ(lida.pIbsUf(), modelo.pIbsUf());
    EXPECT_EQ(lida.pRedAliqIbsUf(), modelo.pRedAliqIbsUf());
    EXPECT_EQ(lida.pCbs(), modelo.pCbs());
    EXPECT_EQ(lida.pRedAliqCbs(), modelo.pRedAliqCbs());
    EXPECT_EQ(lida.cpfCnpjFornecedor, kFornecedor);
}

// The supplier's first line again and again, each copy changing one tax text of the copy
// before it (or none), so a line that took its neighbour's taxes would differ from the model.
QByteArray linhasVizinhas() {
    QByteArray xml = kNfeProcFornecedor;
    const qsizetype inicio = xml.indexOf("<det nItem='1'>");
    // The 6 is the length of `</det>`, so the piece cut out includes its end tag.
    const qsizetype fim = xml.indexOf("</det>", inicio) + 6;
    QByteArray linha = xml.mid(inicio, fim - inicio);
    // The changes build on one another, so their order matters: the fourth removes the 12.00 that
    // the second wrote, and the last empties the 7.00 of the one before. `ICMS10>` matches the
    // start and the end tag alike, which keeps the group well-formed.
    const std::pair<QByteArray, QByteArray> mudancas[] = {
        {"", ""},
        {"<vICMSST>48.60</vICMSST>", "<vICMSST>12.00</vICMSST>"},
        {"<orig>0</orig>", "<orig>2</orig>"},
        {"<vICMSST>12.00</vICMSST>", ""},
        {"ICMS10>", "ICMS30>"},
        {"<vIPI>54.00</vIPI>", "<vIPI>7.00</vIPI>"},
        {"<vIPI>7.00</vIPI>", "<vIPI></vIPI>"},
    };
    QByteArray linhas;
    int nItem = 0;
    for (const auto& [de, para] : mudancas) {
        // The first pair is empty, so the first copy stays as the supplier wrote it.
        if (!de.isEmpty()) linha.replace(de, para);
        // The number is changed in a copy: linha keeps nItem='1', which the next round has to find
        // again. The seven pairs give items 1 to 7.
        linhas += QByteArray(linha).replace("nItem='1'", "nItem='" + QByteArray::number(++nItem) + "'");
    }
    // The copies take the place of the one line they came from, leaving the rest of the document
    // as it was.
    return xml.replace(inicio, fim - inicio, linhas);
}

TEST(LinhasNotaFiscalCompraTest, EachItemReadsAsTheWholeDocumentsModelReadsIt) {
    for (const QByteArray& xml : {kNfeProcLinhasVariadas, kNfeProcFornecedor, linhasVizinhas()}) {
        const QList<NotaFiscalCompraProdutoDto> lidas = LinhasNotaFiscalCompra::ler(xml, kFornecedor);
        const QList<NotaFiscalCompraProdutoDto> doModelo = peloModelo(xml);
        // Stops the test on a difference in size, as the loop would otherwise index past the
        // shorter list.
        ASSERT_EQ(lidas.size(), doModelo.size());
        for (qsizetype i = 0; i < lidas.size(); ++i) {
            SCOPED_TRACE("line " + std::to_string(i + 1));
            mesmaLinha(lidas[i], doModelo[i]);
        }
    }
}

// What the cases of the fixture are there for, so a fixture that stopped showing them fails
// here rather than passing the comparison on plain lines.
TEST(LinhasNotaFiscalCompraTest, TheTrickyItemsGiveTheirOwnValues) {
    const QList<NotaFiscalCompraProdutoDto> l = LinhasNotaFiscalCompra::ler(kNfeProcLinhasVariadas, kFornecedor);
    ASSERT_EQ(l.size(), 6) << "the det inside infAdic is no line";
    EXPECT_EQ(l[0].descricao(), QStringLiteral("Dipirona 500 mg & gotas ética"));
    // The parts add up to 135.40: six amounts that raise the cost, less the 1.00 that lowers it.
    EXPECT_DOUBLE_EQ(l[0].precoCusto(), 125 + 3.10 + 0.90 + 0.40 + 4.50 + 2.50 - 1.00);
    EXPECT_EQ(l[1].eanTrib(), l[0].eanTrib()) << "the same product on two lines";
    // Absent, not empty: the item has no such element, so its text stays null.
    EXPECT_TRUE(l[1].campos.vFrete.isNull());
    EXPECT_EQ(l[1].valorICMSST(), 0) << "ICMS00 carries no ST";
    EXPECT_EQ(l[1].origemMercadoria(), 1);
    EXPECT_EQ(l[2].descricao(), QStringLiteral("Bolacha <maria> 200 g"));
    EXPECT_EQ(l[2].eanTrib(), QString());
    EXPECT_EQ(l[2].valorIPI(), 0);
    EXPECT_EQ(l[2].pRedAliqIbsUf(), 60.0);
    EXPECT_EQ(l[2].pRedAliqCbs(), 0.0);
    EXPECT_EQ(l[3].codigoProduto(), QStringLiteral("AG-5"));
    EXPECT_EQ(l[3].descricao(), QStringLiteral("Agua 5 L"));
    // The trailing blank belongs to the field's text and is kept.
    EXPECT_EQ(l[3].unidade(), QStringLiteral("FD "));
    EXPECT_DOUBLE_EQ(l[3].valorICMSST(), 0.75);
    EXPECT_FALSE(l[3].temIbsCbs());
    // No value, which a reader must not confuse with origin 0, a valid origin.
    EXPECT_EQ(l[4].origemMercadoria(), std::nullopt);
    EXPECT_EQ(l[5].valorICMSST(), 0);
    EXPECT_EQ(l[5].origemMercadoria(), std::nullopt);
}

QByteArray semSituacao(QByteArray xml) {
    // Replaces the first ICMS60 group together with the `ICMS` around it by an empty `ICMS`, which
    // stays well-formed and lacks only the situation.
    const qsizetype inicio = xml.indexOf("<ICMS><ICMS60>");
    const QByteArray fim = "</ICMS60></ICMS>";
    return xml.replace(inicio, xml.indexOf(fim) + fim.size() - inicio, "<ICMS></ICMS>");
}

// A document that cannot be read fails as the model's read does, with the same words.
TEST(LinhasNotaFiscalCompraTest, AFaultyDocumentFailsWithTheModelsMessage) {
    const QByteArray bom = kNfeProcLinhasVariadas;
    // Each case spoils one thing in a document that otherwise reads well. The cut at 40 bytes
    // falls 25 bytes after the 15-byte start tag of item 3, so the item is left open; renaming
    // `ICMS60>` changes both tags, so only the unknown situation is left to fail.
    const struct {
        const char* caso;
        QByteArray xml;
    } casos[] = {
        {"truncated inside an item", bom.left(bom.indexOf("<det nItem='3'>") + 40)},
        {"end tag of another element", QByteArray(bom).replace("</vProd>", "</vprod>")},
        {"undeclared entity", QByteArray(bom).replace("&amp; gotas", "&gotas; gotas")},
        {"document type", "<!DOCTYPE nfeProc [<!ENTITY a 'b'>]>" + bom.mid(bom.indexOf("<nfeProc"))},
        {"ICMS of no known situation", QByteArray(bom).replace("ICMS60>", "ICMS61X>")},
        {"ICMS without its situation", semSituacao(bom)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QString doModelo;
        try {
            peloModelo(c.xml);
        } catch (const AppException& e) {
            doModelo = e.text();
        }
        // An empty message means that the model accepted the document, and the case would then
        // prove nothing.
        ASSERT_FALSE(doModelo.isEmpty()) << "the model reads it";
        try {
            LinhasNotaFiscalCompra::ler(c.xml, kFornecedor);
            // Reached only if the reader raised nothing; without it, a fault that went unnoticed
            // would pass.
            ADD_FAILURE() << "read";
        } catch (const AppException& e) {
            EXPECT_EQ(e.text(), doModelo);
        }
    }
}

}  // namespace linhas_nota_fiscal_compra_test
