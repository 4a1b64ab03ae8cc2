/*
 * Signs one generated NFC-e with SignatureHelper and, for comparison, with the xmlsec1 tool, using
 * the same test company's key and certificate. Both sides start from unsignedNfce, but xmlsec1
 * gets the document with a signature template already inserted. The first benchmark times our
 * signature alone; the second hands both signers to reportXmlsec1OverOurs. The key material comes
 * from signer(), which builds it on first use and keeps it for the rest of the run.
 */
#include <benchmark/benchmark.h>

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include "bench/xmlsec1_ratio.h"
#include "pkg_xml_signature/src/signature_helper.h"
#include "testing/test_certificate_authority.h"
#include "testing/xml_command_line_tools.h"

namespace {

// Used in two places that must agree: the Id of infNFe ("NFe" plus this key) and the "#NFe..."
// reference in the xmlsec1 template. If they differ, the reference points to no element.
const QString kAccessKey = QStringLiteral("35240112345678000195650010000000011000000010");

// An NFC-e as the sale services write it: identification, issuer, 50 items with their taxes,
// totals and payment, compact, in the layout's namespace.
QByteArray unsignedNfce(int items) {
    QString xml = QStringLiteral(
                      "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe%1\" versao=\"4.00\">"
                      "<ide><cUF>35</cUF><cNF>00000001</cNF><natOp>VENDA</natOp><mod>65</mod><serie>1</serie>"
                      "<nNF>1</nNF><dhEmi>2024-01-10T10:00:00-03:00</dhEmi><tpNF>1</tpNF><idDest>1</idDest>"
                      "<cMunFG>3550308</cMunFG><tpImp>4</tpImp><tpEmis>1</tpEmis><cDV>0</cDV><tpAmb>2</tpAmb>"
                      "<finNFe>1</finNFe><indFinal>1</indFinal><indPres>1</indPres><procEmi>0</procEmi>"
                      "<verProc>1.0.0</verProc></ide><emit><CNPJ>12345678000195</CNPJ>"
                      "<xNome>EMPRESA TESTE LTDA</xNome><enderEmit><xLgr>RUA DAS FLORES</xLgr><nro>100</nro>"
                      "<xBairro>CENTRO</xBairro><cMun>3550308</cMun><xMun>SAO PAULO</xMun><UF>SP</UF>"
                      "<CEP>01001000</CEP></enderEmit><IE>123456789012</IE><CRT>1</CRT></emit>")
                      .arg(kAccessKey);
    // The single arg(i) fills every %1 of the item: its number, its code and its name. Each item
    // is worth 2 x 3.50 = 7.00, the figure the totals below rely on.
    for (int i = 1; i <= items; ++i)
        xml += QStringLiteral(
                   "<det nItem=\"%1\"><prod><cProd>%1</cProd><cEAN>SEM GTIN</cEAN>"
                   "<xProd>PRODUTO DE TESTE NUMERO %1</xProd><NCM>22021000</NCM><CFOP>5102</CFOP><uCom>UN</uCom>"
                   "<qCom>2.0000</qCom><vUnCom>3.5000</vUnCom><vProd>7.00</vProd><cEANTrib>SEM GTIN</cEANTrib>"
                   "<uTrib>UN</uTrib><qTrib>2.0000</qTrib><vUnTrib>3.5000</vUnTrib><indTot>1</indTot></prod>"
                   "<imposto><ICMS><ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102></ICMS>"
                   "<PIS><PISOutr><CST>49</CST><vBC>0.00</vBC><pPIS>0.00</pPIS><vPIS>0.00</vPIS></PISOutr></PIS>"
                   "<COFINS><COFINSOutr><CST>49</CST><vBC>0.00</vBC><pCOFINS>0.00</pCOFINS><vCOFINS>0.00</vCOFINS>"
                   "</COFINSOutr></COFINS></imposto></det>")
                   .arg(i);
    // One value fills the products' total, the document's total and the payment: 50 items give
    // 350.00. A change to the item price has to be repeated here.
    xml += QStringLiteral(
               "<total><ICMSTot><vBC>0.00</vBC><vICMS>0.00</vICMS><vProd>%1</vProd><vNF>%1</vNF></ICMSTot></total>"
               "<transp><modFrete>9</modFrete></transp><pag><detPag><tPag>01</tPag><vPag>%1</vPag></detPag></pag>"
               "</infNFe></NFe>")
               .arg(QString::number(7.0 * items, 'f', 2));
    return xml.toUtf8();
}

// The order of the members matters: the authority is given the folder's path and the company
// certificate is issued by the authority. Destruction runs the other way, so the temporary folder
// is removed last.
struct BenchSigner {
    QTemporaryDir folder;
    TestCertificateAuthority authority{folder.path()};
    TestCertificate company = authority.issueClientCertificate();

    Certificate certificate() const {
        Certificate c;
        c.rootCertBase64 = QString::fromLatin1(company.certificatePem);
        c.privateKeyCertBase64 = QString::fromLatin1(company.privateKeyPem);
        return c;
    }
};

// The instance lives until the program exits, so the folder and the PEM paths handed to xmlsec1
// stay valid through all iterations.
BenchSigner& signer() {
    static BenchSigner instance;
    return instance;
}

QByteArray signOurs(int items) {
    // Generating the document and preparing the certificate are part of each call, so a timing of
    // this function covers more than the signature itself.
    return SignatureHelper(QStringLiteral("infNFe"), signer().certificate()).sign(unsignedNfce(items));
}

void BM_SignNfceOurs(benchmark::State& state) {
    const int items = int(state.range(0));
    // The test authority's keys are made once, not inside the first timed signature.
    signer();
    for (auto _ : state)
        benchmark::DoNotOptimize(signOurs(items));
    // An item here is a signed document, not one of its 50 product lines.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SignNfceOurs)->Arg(50)->Unit(benchmark::kMillisecond);

// xmlsec1 signing the same document from a template, one process per document as a program
// calling it would; "ours_per_doc" is the ratio of its time to ours for the same document.
void BM_SignNfceXmlsec1(benchmark::State& state) {
    const int items = int(state.range(0));
    QByteArray templateXml = unsignedNfce(items);
    // Inserted just before the closing NFe tag, which makes the signature a sibling that follows
    // infNFe, outside the element it refers to. This is done once, ahead of the timing.
    templateXml.insert(templateXml.lastIndexOf("</NFe>"), xmlsecSignatureTemplate(u'#' + QStringLiteral("NFe") + kAccessKey));
    // Names the element, as namespace and local name, whose Id attribute xmlsec1 must treat as an
    // identifier. With no DTD to declare it, the "#NFe..." reference would not resolve otherwise.
    const QStringList ids{QStringLiteral("http://www.portalfiscal.inf.br/nfe:infNFe")};
    reportXmlsec1OverOurs(
        state, [items] { return signOurs(items); },
        [&] {
            return signWithXmlsec(templateXml, signer().company.privateKeyPemPath, signer().company.certificatePemPath,
                                  ids);
        });
}
BENCHMARK(BM_SignNfceXmlsec1)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
