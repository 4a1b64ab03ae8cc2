/*
 * Drives the supplier-return service through three tests: importing purchase-invoice lines,
 * composing the automatic additional information and limiting how many units of an invoice line
 * can be returned. The first two work on entries and returns built in memory, where an invoice is
 * generated as XML, compacted into an entry and read back by the service. The third stores real
 * rows, because the limit depends on what earlier returns already hold. Two of the tests run
 * tables of cases through one loop, and the fixture supplies the entry, the service with a chosen
 * company state and a one-line text of an imported line.
 */
#include "app/modules/estoque/submodules/devolucao_fornecedor/services/devolucao_fornecedor_service.h"

#include <gtest/gtest.h>

#include "app/modules/estoque/submodules/devolucao_fornecedor/repositories/devolucao_fornecedor_repository_local.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/utils/xml_compactado_nota_fiscal_compra.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "testing/app_exception_message.h"

namespace devolucao_fornecedor_service_test {

// The same key goes into the XML's Id and chNFe, the entry's chaveAcesso and the compacting call,
// and the import test expects it back on the imported line.
const QString kChave = QStringLiteral("35260311222333000181550010000045611000045614");

// A purchase invoice of one line: its number, taxable quantity and ICMS and IPI groups.
QByteArray nfeProc(const QString& nItem, const QString& icms, const QString& qTrib, const QString& ipi) {
    // All placeholders are filled by one arg call, so %1 can appear twice and a percent sign
    // inside an inserted group is not expanded again. A null qTrib or ipi drops its whole element,
    // while an empty but non-null string would still write the tag.
    const QString xml =
        QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe><infNFe Id=\"NFe%1\" versao=\"4.00\">"
                       "<ide><cUF>35</cUF><mod>55</mod><serie>1</serie><nNF>4561</nNF></ide>"
                       "<det nItem=\"%2\"><prod><cProd>1</cProd><xProd>Refrigerante</xProd><uTrib>CX</uTrib>%3"
                       "<vUnTrib>30.0000000000</vUnTrib><vFrete>15.00</vFrete><vDesc>2.00</vDesc></prod>"
                       "<imposto><ICMS>%4</ICMS>%5</imposto></det></infNFe></NFe><protNFe versao=\"4.00\"><infProt><tpAmb>1</tpAmb>"
                       "<chNFe>%1</chNFe><dhRecbto>2026-03-05T08:31:00-03:00</dhRecbto><nProt>135260000000001</nProt>"
                       "<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></nfeProc>")
            .arg(kChave, nItem, qTrib.isNull() ? QString() : QStringLiteral("<qTrib>%1</qTrib>").arg(qTrib), icms,
                 ipi.isNull() ? QString()
                              : QStringLiteral("<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vIPI>%1</vIPI></IPITrib></IPI>").arg(ipi));
    return xml.toUtf8();
}

// The product database of the base class is needed by the units test, which stores a product and
// reads rows back; the helpers below build their objects in memory.
class DevolucaoFornecedorServiceTest : public ProdutoDatabaseTest {
protected:
    // Builds an entry with one line, "ei1", of product "p1", whose supplier is in the given state.
    // Passing a null QByteArray gives an invoice that has its key and number but no XML, which is
    // enough for the tests that read states or suppliers.
    EntradaDto entrada(const QByteArray& xml, const QString& ufFornecedor = QStringLiteral("MG")) {
        EntradaDto e;
        e.base = BaseDtoFields{QStringLiteral("e1"), {}, {}, {}};
        e.fornecedor.emplace();
        e.fornecedor->endereco.emplace();
        e.fornecedor->endereco->cidade.emplace();
        e.fornecedor->endereco->cidade->siglaEstado = ufFornecedor;
        NotaFiscalCompraDto nota;
        nota.chaveAcesso = kChave;
        nota.numero = 4561;
        nota.serie = 1;
        nota.dataHoraEmissao = QDateTime(QDate(2026, 3, 5), QTime(8, 30));
        // Tests null rather than empty, so the compacted XML stays unset for QByteArray() and the
        // import then meets an invoice without content.
        if (!xml.isNull()) nota.xmlCompactado = XmlCompactadoNotaFiscalCompra::compactar(kChave, xml);
        e.notaFiscalCompra = nota;
        EntradaItemDto item;
        item.base = BaseDtoFields{QStringLiteral("ei1"), {}, {}, {}};
        // This number selects the det of the same nItem in the XML. With nfeProc("2", ...) nothing
        // matches it, and the import is expected to refuse.
        item.numeroItemNotaFiscal = QStringLiteral("1");
        item.produto.base = BaseDtoFields{QStringLiteral("p1"), {}, {}, {}};
        item.produto.descricao = QStringLiteral("Refrigerante");
        e.itens = {item};
        return e;
    }

    // Sets just the repository and the company lookup, which is what these tests use; nothing here
    // can build or transmit an NF-e. A null state yields a company without a city, whereas an
    // empty string would yield a city with a blank state.
    DevolucaoFornecedorService service(const QString& ufEmpresa = QStringLiteral("SP")) {
        DevolucaoFornecedorService::Dependencias d;
        d.repository = std::make_shared<DevolucaoFornecedorRepositoryLocal>();
        // The state is captured by value because the service keeps this function after the helper
        // has returned.
        d.dadosEmpresa = [ufEmpresa]() -> std::optional<DadosEmpresaDto> {
            DadosEmpresaDto empresa;
            if (!ufEmpresa.isNull()) {
                empresa.endereco.cidade.emplace();
                empresa.endereco.cidade->siglaEstado = ufEmpresa;
            }
            return empresa;
        };
        return DevolucaoFornecedorService(std::move(d));
    }

    // The line's fields the import fills, as one text.
    static QString resumo(const DevolucaoFornecedorItemDto& i) {
        // A dash marks an absent value, so the expected texts tell "not filled" from a filled 0:
        // CST 60 gives vBc=- but vIpiDevol=0.
        const auto v = [](const std::optional<double>& x) { return x ? QString::number(*x) : QStringLiteral("-"); };
        // The first arg fills %1, the next eight values fill %2 to %9 and the last seven fill %10
        // to %16. The order of the arguments therefore has to follow the numbering, and a field
        // added in the middle shifts everything after it.
        return QStringLiteral("q=%1 pDevol=%2 vIpiDevol=%3 vBc=%4 pIcms=%5 vIcms=%6 pRedBc=%7 st=%8/%9/%10 fcp=%11/%12/%13 csosn=%14 cfop=%15 orig=%16")
            .arg(i.quantidade)
            .arg(v(i.pDevol), v(i.vIpiDevol), v(i.vBc), v(i.pIcms), v(i.vIcms), v(i.pRedBc), v(i.vBcSt), v(i.pIcmsSt))
            .arg(v(i.vIcmsSt), v(i.vBcFcpSt), v(i.pFcpSt), v(i.vFcpSt), i.sitTribIcms ? i.sitTribIcms->codigo : QStringLiteral("-"),
                 i.cfop ? i.cfop->codigo : QStringLiteral("-"),
                 i.origemMercadoria ? QString::number(i.origemMercadoria->codigo) : QStringLiteral("-"));
    }
};

// The import of an invoice line under each kind of ICMS group and quantity, into a new line or
// over a line typed by hand, with the company in SP and the supplier in MG unless said.
TEST_F(DevolucaoFornecedorServiceTest, TheImportOfAnInvoiceLine) {
    // Shared by the cases that vary the state or the quantity, so that a difference in their
    // expected texts comes from those inputs and not from the tax group.
    const QString cst00 = QStringLiteral("<ICMS00><orig>0</orig><CST>00</CST><vBC>100.00</vBC><pICMS>18.00</pICMS><vICMS>18.00</vICMS></ICMS00>");
    struct Caso {
        const char* descricao;
        QByteArray xml;
        QString ufFornecedor;
        // Empty imports through importarNF into a new line; a value imports over a typed line of
        // that quantity through importarItemNF.
        std::optional<double> quantidadeDigitada;
        QString esperado;
    };
    // The CFOP starts with 6 between states and 5 within one, and ends in 411 for the groups with
    // ST and 202 for CST 00 and 51. Typing 3 over 7 invoiced gives 3 / 7 = 42.86 % and an IPI of
    // 10.00 x 3 / 7 = 4.29, while the ICMS base and amount stay those of the whole invoice line. A
    // missing qTrib gives quantity and percentage 0 instead of a division by zero. A CST 10
    // without FCP-ST reads as fcp=0/0/0, unlike the dashes of groups that carry no ST.
    const QList<Caso> casos{
        {"CST 00 of another state, whole", nfeProc("1", cst00, "10", "5.00"), "MG", {},
         "q=10 pDevol=100 vIpiDevol=5 vBc=100 pIcms=18 vIcms=18 pRedBc=- st=-/-/- fcp=-/-/- csosn=900 cfop=6202 orig=0"},
        {"CST 00 of the same state", nfeProc("1", cst00, "10", "5.00"), "sp", {},
         "q=10 pDevol=100 vIpiDevol=5 vBc=100 pIcms=18 vIcms=18 pRedBc=- st=-/-/- fcp=-/-/- csosn=900 cfop=5202 orig=0"},
        {"a supplier of no known state is of the same state", nfeProc("1", cst00, "10", "5.00"), "", {},
         "q=10 pDevol=100 vIpiDevol=5 vBc=100 pIcms=18 vIcms=18 pRedBc=- st=-/-/- fcp=-/-/- csosn=900 cfop=5202 orig=0"},
        {"3 typed over 7 invoiced with IPI 10", nfeProc("1", cst00, "7", "10.00"), "MG", 3,
         "q=3 pDevol=42.86 vIpiDevol=4.29 vBc=100 pIcms=18 vIcms=18 pRedBc=- st=-/-/- fcp=-/-/- csosn=900 cfop=6202 orig=0"},
        {"no taxable quantity", nfeProc("1", cst00, QString(), "10.00"), "MG", {},
         "q=0 pDevol=0 vIpiDevol=0 vBc=100 pIcms=18 vIcms=18 pRedBc=- st=-/-/- fcp=-/-/- csosn=900 cfop=6202 orig=0"},
        {"CST 60", nfeProc("1", "<ICMS60><orig>1</orig><CST>60</CST><vBCSTRet>5</vBCSTRet></ICMS60>", "2", QString()), "MG", {},
         "q=2 pDevol=100 vIpiDevol=0 vBc=- pIcms=- vIcms=- pRedBc=- st=-/-/- fcp=-/-/- csosn=500 cfop=6411 orig=1"},
        {"CSOSN 500 of the same state", nfeProc("1", "<ICMSSN500><orig>0</orig><CSOSN>500</CSOSN></ICMSSN500>", "2", QString()), "SP", {},
         "q=2 pDevol=100 vIpiDevol=0 vBc=- pIcms=- vIcms=- pRedBc=- st=-/-/- fcp=-/-/- csosn=500 cfop=5411 orig=0"},
        {"CST 10 without FCP-ST", nfeProc("1", "<ICMS10><orig>0</orig><CST>10</CST><vBC>50</vBC><pICMS>12</pICMS><vICMS>6</vICMS>"
                                               "<vBCST>60</vBCST><pICMSST>18</pICMSST><vICMSST>4.8</vICMSST></ICMS10>", "1", QString()), "MG", {},
         "q=1 pDevol=100 vIpiDevol=0 vBc=50 pIcms=12 vIcms=6 pRedBc=- st=60/18/4.8 fcp=0/0/0 csosn=900 cfop=6411 orig=0"},
        {"CST 51 takes the deferred group's final ICMS",
         nfeProc("1", "<ICMS51><orig>0</orig><CST>51</CST><pRedBC>10</pRedBC><vBC>90</vBC><pICMS>18</pICMS><vICMSOp>16.2</vICMSOp>"
                      "<vICMS>8.1</vICMS></ICMS51>", "1", QString()), "MG", {},
         "q=1 pDevol=100 vIpiDevol=0 vBc=90 pIcms=18 vIcms=8.1 pRedBc=10 st=-/-/- fcp=-/-/- csosn=900 cfop=6202 orig=0"},
        {"CSOSN 900 reads all ten but maps to nothing",
         nfeProc("1", "<ICMSSN900><orig>2</orig><CSOSN>900</CSOSN><vBC>1</vBC><pRedBC>2</pRedBC><pICMS>3</pICMS><vICMS>4</vICMS>"
                      "<vBCST>5</vBCST><pICMSST>6</pICMSST><vICMSST>7</vICMSST><vBCFCPST>8</vBCFCPST><pFCPST>9</pFCPST>"
                      "<vFCPST>10</vFCPST></ICMSSN900>", "1", QString()), "MG", {},
         "q=1 pDevol=100 vIpiDevol=0 vBc=1 pIcms=3 vIcms=4 pRedBc=2 st=5/6/7 fcp=8/9/10 csosn=- cfop=- orig=2"},
        {"CST 90 gives nothing, origin neither",
         nfeProc("1", "<ICMS90><orig>0</orig><CST>90</CST><vBC>1</vBC><pICMS>3</pICMS><vICMS>4</vICMS></ICMS90>", "1", QString()), "MG", {},
         "q=1 pDevol=100 vIpiDevol=0 vBc=- pIcms=- vIcms=- pRedBc=- st=-/-/- fcp=-/-/- csosn=- cfop=- orig=-"},
    };
    // The company stays in SP for all cases, so the supplier's state alone decides the CFOP's
    // first digit; "sp" in lower case has to count as the same state.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        const EntradaDto e = entrada(caso.xml, caso.ufFornecedor);
        DevolucaoFornecedorService s = service();
        // Its id, product and quantity differ from the entry's on purpose: the checks below can
        // then tell what was kept from what the import wrote.
        std::optional<DevolucaoFornecedorItemDto> digitado;
        if (caso.quantidadeDigitada) {
            digitado.emplace();
            digitado->base = BaseDtoFields{QStringLiteral("d1"), {}, {}, {}};
            digitado->produto.base = BaseDtoFields{QStringLiteral("p9"), {}, {}, {}};
            digitado->quantidade = *caso.quantidadeDigitada;
            // A price of 1 that has to be overwritten by the invoice's 30, unlike the typed
            // quantity, which stays.
            digitado->precoUnitario = 1;
        }
        // importarItemNF is told by its caller whether the states differ, so getOutraUF is asked
        // first; importarNF takes the entry alone. The entry has one line, hence at(0).
        const DevolucaoFornecedorItemDto item = digitado ? s.importarItemNF(digitado, e.itens[0], s.getOutraUF(e), e) : s.importarNF(e).at(0);
        EXPECT_EQ(resumo(item), caso.esperado);
        EXPECT_EQ(item.unidade, QStringLiteral("CX"));
        EXPECT_DOUBLE_EQ(item.precoUnitario, 30);
        EXPECT_EQ(item.vFrete, 15);
        EXPECT_EQ(item.vDesc, 2);
        // The XML has no vSeg element, and the import is expected to give 0 for it.
        EXPECT_EQ(item.vSeg, 0);
        EXPECT_EQ(item.chaveAcesso, kChave);
        EXPECT_EQ(item.numeroNfe, 4561);
        EXPECT_EQ(item.serieNfe, 1);
        EXPECT_EQ(item.numeroItemNfe, 1);
        EXPECT_EQ(item.idEntradaItem, QStringLiteral("ei1"));
        // "p9" shows that a typed line keeps its own product even though the entry line names
        // "p1".
        EXPECT_EQ(item.produto.base->id, digitado ? QStringLiteral("p9") : QStringLiteral("p1"));
        if (digitado) EXPECT_EQ(item.base->id, QStringLiteral("d1"));
    }

    // What the import refuses: no invoice, an invoice without the entry's line.
    EXPECT_EQ(appExceptionMessage([&] { service().importarNF(entrada(QByteArray())); }),
              QStringLiteral("Nenhum produto encontrado nesta Nota Fiscal."));
    // The XML is readable here, but its one det is number 2 while the entry's line asks for number
    // 1.
    EXPECT_EQ(appExceptionMessage([&] { service().importarNF(entrada(nfeProc("2", cst00, "1", QString()))); }),
              QStringLiteral("O item 1 não foi encontrado na nota fiscal."));
    // A company of no known state is of the supplier's.
    EXPECT_FALSE(service(QString()).getOutraUF(entrada(QByteArray())));
    // With SP against MG the answer is true although the invoice has no XML: the comparison needs
    // the two addresses and nothing of the invoice.
    EXPECT_TRUE(service().getOutraUF(entrada(QByteArray())));
}

// The automatic additional information: plain in the states that take no ICMS-ST text or
// without ST lines, with the ST sums otherwise, and the invoices' entries between MG and MG.
TEST_F(DevolucaoFornecedorServiceTest, TheAutomaticAdditionalInformation) {
    // The third value becomes the invoice number, which lets the MG to MG text show which lines
    // were listed.
    const auto linha = [](double vBcSt, double vIcmsSt, int numero) {
        DevolucaoFornecedorItemDto item;
        item.base = BaseDtoFields();
        item.vBcSt = vBcSt;
        item.vIcmsSt = vIcmsSt;
        item.numeroNfe = numero;
        item.serieNfe = 1;
        item.dataHoraEmissao = QDateTime(QDate(2026, 3, 5), QTime(8, 30));
        return item;
    };
    DevolucaoFornecedorDto d;
    d.fornecedor = entrada(QByteArray(), QStringLiteral("MG")).fornecedor;
    // The line of invoice 17 has an ST base of 10 but no ST amount, so it stays out of everything:
    // the base is 1000 + 50 = 1.050,00, the amount 180 + 9 = 189,00, and the invoice list ends at
    // 16.
    d.itens = {linha(1000, 180, 15), linha(50, 9, 16), linha(10, 0, 17)};
    const QString simples = QStringLiteral("Devolução total e/ou parcial referente as notas fiscais referenciadas.");
    EXPECT_EQ(service(QStringLiteral("GO")).montarInfCplImportacaoNFDevolucao(d), simples);
    EXPECT_EQ(service(QStringLiteral("SP")).montarInfCplImportacaoNFDevolucao(d),
              simples + QStringLiteral(" ICMS-ST: BC R$ 1.050,00 Valor R$ 189,00."));
    EXPECT_EQ(service(QStringLiteral("MG")).montarInfCplImportacaoNFDevolucao(d),
              simples + QStringLiteral(" ICMS-ST: BC R$ 1.050,00 Valor R$ 189,00.NF 15/1 emitida em 05/03/2026; NF 16/1 emitida em 05/03/2026"));
    // A base without an amount does not make a line an ST line, so the plain sentence is all that
    // remains even in SP.
    d.itens = {linha(10, 0, 17)};
    EXPECT_EQ(service(QStringLiteral("SP")).montarInfCplImportacaoNFDevolucao(d), simples);

    // Sixty lines of half a cent state the 60 cents their NF-e lines write, not the 30 of their
    // summed amounts.
    d.itens.clear();
    // Rounding comes before adding: 0.125 is written as 0.13 and 60 x 0.13 = 7.80, where the raw
    // sum would be 7.50. Likewise 0.005 is written as 0.01, giving 0.60.
    for (int i = 0; i < 60; ++i) d.itens << linha(0.125, 0.005, 15);
    EXPECT_EQ(service(QStringLiteral("SP")).montarInfCplImportacaoNFDevolucao(d),
              simples + QStringLiteral(" ICMS-ST: BC R$ 7,80 Valor R$ 0,60."));
}

// How much of a purchase-invoice line of 12 a return may still take, with earlier returns on
// the same line stored but never sent to SEFAZ: every live return's units count; a deleted
// return or a removed line gives its units back; a return saved again with the units it held
// passes, also where earlier data already took more than the invoice brought.
TEST_F(DevolucaoFornecedorServiceTest, TheUnitsOfAnInvoiceLineLeftToReturn) {
    // The supplier, entry and product rows come first because the entry lines and the returns
    // below refer to them by id.
    db()->execute(QStringLiteral("INSERT INTO fornecedor (id_fornecedor, razao_social, nome_fantasia, cpf_cnpj) VALUES "
                                 "('f1', 'Distribuidora Aurora Ltda', 'Distribuidora Aurora', '11222333000181')"));
    db()->execute(QStringLiteral("INSERT INTO entrada (id_entrada, tipo_entrada, data_hora) VALUES ('e1', 2, '2026-03-01T10:00:00.000')"));
    ProdutoRepositoryLocal produtos;
    ProdutoDto refrigerante = novoProduto(QStringLiteral("Refrigerante"));
    produtos.save(refrigerante);
    // Both rows share the product, entry, item number and quantity and differ in id, so the case
    // on "ei2" passes just when units are counted by entry line.
    for (const char* id : {"ei1", "ei2"})
        db()->execute(QStringLiteral("INSERT INTO entrada_item (id_entrada_item, quantidade, preco_custo, preco_custo_total, "
                                     "numero_item_nota_fiscal, id_produto, id_entrada) VALUES (?, 12, 4.79, 57.5, '1', ?, 'e1')"),
                      {QString::fromLatin1(id), refrigerante.base->id});
    const auto linha = [&](double quantidade, const QString& idEntradaItem = QStringLiteral("ei1")) {
        DevolucaoFornecedorItemDto item;
        item.base = BaseDtoFields();
        item.produto = refrigerante;
        item.quantidade = quantidade;
        item.unidade = QStringLiteral("UN");
        item.precoUnitario = 4.79;
        item.origemMercadoria = OrigemMercadoriaDto::getByCodigo(0);
        item.idEntradaItem = idEntradaItem;
        // Equal to the quantity stored in entrada_item, so the invoiced amount is 12 whichever of
        // the two is read.
        item.qTribOriginal = 12;
        return item;
    };
    // Each call gives a new, unsaved return to supplier "f1"; its id is left empty.
    const auto devolucao = [](QList<DevolucaoFornecedorItemDto> itens) {
        DevolucaoFornecedorDto d;
        d.base = BaseDtoFields();
        d.fornecedor.emplace();
        d.fornecedor->base = BaseDtoFields{QStringLiteral("f1"), {}, {}, {}};
        d.itens = std::move(itens);
        return d;
    };
    // Expected by two cases: a second return when the first took all 12, and a raise from 11 to 12
    // when another return holds 12. Units held by the return being saved are not among the "outras
    // devoluções".
    const QString esgotada = QStringLiteral(
        "A quantidade devolvida do produto \"Refrigerante\" não pode ser maior que a que resta da nota fiscal de origem (0): "
        "outras devoluções já levam 12 de 12.");
    struct Caso {
        const char* descricao;
        // The returns stored before, each through the service, then changed as the case says.
        std::function<void(DevolucaoFornecedorService&)> antes;
        // A function rather than a value, because some cases build their attempt from the record
        // that the previous step stored.
        std::function<DevolucaoFornecedorDto(DevolucaoFornecedorService&)> tentada;
        QString recusa;  // empty: saved
    };
    // The record a case works on later, shared by reference between the steps; the lambdas run
    // inside the loop, long after the table is built.
    std::optional<DevolucaoFornecedorDto> primeira;
    // Returns a step to run later. The lines are copied into it because the parameter no longer
    // exists by then, while primeira is written through its reference.
    const auto guardarPrimeira = [&](QList<DevolucaoFornecedorItemDto> itens) {
        return [&, itens](DevolucaoFornecedorService& s) { primeira = s.saveOrUpdate(devolucao(itens)); };
    };
    const auto nova = [&](QList<DevolucaoFornecedorItemDto> itens) {
        return [&, itens](DevolucaoFornecedorService&) { return devolucao(itens); };
    };
    // The limit is what other live returns leave: with 5 taken, 7 passes and 8 is refused. The
    // fractions check binary rounding, since 0.1 + 0.2 comes out slightly above 0.3 and 0.1 + 0.7
    // slightly below 0.8, yet 11.7 must fit and the message must say 0,8 and 11,2. Lines that
    // exceed 12 within one return, such as 8 + 8, get a different message that names no other
    // returns.
    const QList<Caso> casos{
        {"the whole line again in a second return", guardarPrimeira({linha(12)}), nova({linha(12)}), esgotada},
        {"one unit more than is left", guardarPrimeira({linha(5)}), nova({linha(8)}),
         QStringLiteral("A quantidade devolvida do produto \"Refrigerante\" não pode ser maior que a que resta da nota fiscal de "
                        "origem (7): outras devoluções já levam 5 de 12.")},
        {"what is left, to the unit", guardarPrimeira({linha(5)}), nova({linha(7)}), {}},
        {"fractions that add up to the line", guardarPrimeira({linha(0.1), linha(0.2)}), nova({linha(11.7)}), {}},
        {"fractions over the line, named as typed", guardarPrimeira({linha(0.1), linha(0.7)}), nova({linha(11.3)}),
         QStringLiteral("A quantidade devolvida do produto \"Refrigerante\" não pode ser maior que a que resta da nota fiscal de "
                        "origem (11,2): outras devoluções já levam 0,8 de 12.")},
        {"another line of the same invoice is its own", guardarPrimeira({linha(12)}), nova({linha(12, QStringLiteral("ei2"))}), {}},
        {"one return's two lines above the invoice", [](DevolucaoFornecedorService&) {}, nova({linha(8), linha(8)}),
         QStringLiteral("A quantidade devolvida não pode ser maior que a da nota fiscal de origem (12).")},
        {"a deleted return gives its units back",
         [&](DevolucaoFornecedorService& s) {
             // The step is built and run at once, so primeira is already filled when the next
             // statement uses it.
             guardarPrimeira({linha(12)})(s);
             s.deleteDevolucao(*primeira);
         },
         nova({linha(12)}), {}},
        {"a removed line gives its units back",
         [&](DevolucaoFornecedorService& s) {
             // The second line, on "ei2", keeps the return alive with one unit after the first
             // line is removed, so the case covers a removed line and not an emptied return.
             guardarPrimeira({linha(12), linha(1, QStringLiteral("ei2"))})(s);
             // A line is removed by marking it deleted and saving the return again; taking it out
             // of the list would be another path.
             primeira->itens[0].base->dataHoraDeletado = BaseDtoTime::now();
             primeira = s.saveOrUpdate(*primeira);
         },
         nova({linha(12)}), {}},
        {"the same return saved again with its units", guardarPrimeira({linha(12)}),
         [&](DevolucaoFornecedorService&) { return *primeira; }, {}},
        {"the same return raised above the line",
         guardarPrimeira({linha(10)}),
         [&](DevolucaoFornecedorService&) {
             // Works on a copy, so the stored record in primeira keeps its 10. The 13 exceeds the
             // line on its own, which is why the message speaks of the invoice and not of other
             // returns.
             DevolucaoFornecedorDto d = *primeira;
             d.itens[0].quantidade = 13;
             return d;
         },
         QStringLiteral("A quantidade devolvida não pode ser maior que a da nota fiscal de origem (12).")},
        {"a return stored beyond the line still saves with what it held",
         [&](DevolucaoFornecedorService& s) {
             guardarPrimeira({linha(12)})(s);
             DevolucaoFornecedorDto antiga = devolucao({linha(12)});
             // Goes straight to the repository because the service would refuse these units: the
             // line then carries 12 + 12 against 12 invoiced. The attempt is this second return,
             // saved again unchanged.
             DevolucaoFornecedorRepositoryLocal().save(antiga, false);
             primeira = antiga;
         },
         [&](DevolucaoFornecedorService&) { return *primeira; }, {}},
        {"but takes no unit more",
         [&](DevolucaoFornecedorService& s) {
             guardarPrimeira({linha(12)})(s);
             // Holds 11 beside the other return's 12. Raising it to 12 would fit the invoice line
             // taken alone, but the other return leaves nothing, so the one extra unit is refused.
             DevolucaoFornecedorDto antiga = devolucao({linha(11)});
             DevolucaoFornecedorRepositoryLocal().save(antiga, false);
             primeira = antiga;
         },
         [&](DevolucaoFornecedorService&) {
             DevolucaoFornecedorDto d = *primeira;
             d.itens[0].quantidade = 12;
             return d;
         },
         esgotada},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        // The cases share one database, so it is emptied before each; the lines go before the
        // returns they belong to.
        db()->execute(QStringLiteral("DELETE FROM devolucao_fornecedor_item"));
        db()->execute(QStringLiteral("DELETE FROM devolucao_fornecedor"));
        // Keeps a case from picking up the record of the one before it.
        primeira.reset();
        DevolucaoFornecedorService s = service();
        // Has to run before tentada, which may dereference primeira.
        caso.antes(s);
        const DevolucaoFornecedorDto tentada = caso.tentada(s);
        // TOTAL gives 0.0 when no row matches, where SUM would give NULL. It is read after the
        // preparation and before the attempt.
        const double antes = db()->rawQuery(QStringLiteral("SELECT TOTAL(quantidade) AS q FROM devolucao_fornecedor_item WHERE "
                                                           "data_hora_deletado IS NULL")).first().value(QStringLiteral("q")).toDouble();
        // An empty expected text means that the save throws nothing.
        EXPECT_EQ(appExceptionMessage([&] { s.saveOrUpdate(tentada); }).toStdString(), caso.recusa.toStdString());
        // For the case with 5 stored and 8 refused, the live total has to stay 5 and not become
        // 13.
        if (!caso.recusa.isEmpty())  // a refusal writes nothing
            EXPECT_DOUBLE_EQ(db()->rawQuery(QStringLiteral("SELECT TOTAL(quantidade) AS q FROM devolucao_fornecedor_item WHERE "
                                                           "data_hora_deletado IS NULL")).first().value(QStringLiteral("q")).toDouble(),
                             antes);
    }
}

}  // namespace devolucao_fornecedor_service_test
