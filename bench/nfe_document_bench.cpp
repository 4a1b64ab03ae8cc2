#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/xmlsave.h>

#include <QElapsedTimer>

#include "bench/xmlsec1_ratio.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/envi_nfe.h"
#include "pkg_nota_fiscal_eletronica/testdata/nfce_fixture.h"
#include "pkg_nota_fiscal_eletronica/testdata/test_signer.h"

namespace {

// A document of the test fixture with `items` items of 10.00 each.
InfNFe::Args documentOf(int items) {
    InfNFe::Args args = documentArgs();
    args.det.clear();
    for (int i = 1; i <= items; ++i) {
        Det item = nfceItem();
        item.nItem = QString::number(i);
        args.det.append(item);
    }
    args.total = Total(ICMSTot({.vNF = 10.0 * items, .vProd = 10.0 * items}));
    args.pag = Pag({DetPag({.tPag = QStringLiteral("01"), .vPag = 10.0 * items})});
    return args;
}

// What the emission does for an NFC-e: construct the groups, sign while writing, fill the QR code.
QByteArray buildAndSignNfce(int items) {
    Ide ide(ideArgs());
    NFe nfe;
    nfe.infNFe = InfNFe(ide, documentOf(items));
    nfe.signatureHelper = TestSigner::instance().helper(QStringLiteral("infNFe"));
    nfe.infNFeSupl = InfNFeSupl({.urlQrCode = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode"),
                                 .urlChave = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/consulta"),
                                 .versaoQrCode = QStringLiteral("2"),
                                 .idCsc = 1,
                                 .csc = QStringLiteral("0123456789ABCDEF")});
    return nfe.build().toXml();
}

void BM_BuildAndSignNfce(benchmark::State& state) {
    const int items = int(state.range(0));
    // The throw-away certificate is made once, outside the timing.
    TestSigner::instance();
    for (auto _ : state)
        benchmark::DoNotOptimize(buildAndSignNfce(items));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BuildAndSignNfce)->Arg(50)->Unit(benchmark::kMillisecond);

// xmlsec1 signing the same unsigned document from a template, one process per document;
// "xmlsec1_over_ours" is the ratio of its time per document to the whole of ours.
void BM_BuildAndSignNfceBesideXmlsec1(benchmark::State& state) {
    const int items = int(state.range(0));
    Ide ide(ideArgs());
    NFe unsignedNfe;
    unsignedNfe.infNFe = InfNFe(ide, documentOf(items));
    QByteArray templateXml = unsignedNfe.build().toXml();
    templateXml.insert(templateXml.lastIndexOf("</NFe>"), xmlsecSignatureTemplate(u'#' + unsignedNfe.infNFe->id()));

    TempFolder folder;
    const Certificate certificate = TestSigner::instance().certificate();
    const QString key = folder.file(QStringLiteral("key.pem"));
    const QString cert = folder.file(QStringLiteral("cert.pem"));
    for (const auto& [path, pem] : {std::pair{key, certificate.privateKeyCertBase64}, std::pair{cert, certificate.rootCertBase64}}) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("could not write the key files");
            return;
        }
        file.write(pem.toLatin1());
    }
    const QStringList ids{QStringLiteral("http://www.portalfiscal.inf.br/nfe:infNFe")};
    reportXmlsec1OverOurs(
        state, [items] { return buildAndSignNfce(items); },
        [&] { return signWithXmlsec(templateXml, key, cert, ids); });
}
BENCHMARK(BM_BuildAndSignNfceBesideXmlsec1)->Arg(50)->Unit(benchmark::kMillisecond);

// libxml2 reading the same bytes into its tree and writing the tree out again, without an XML
// declaration as ours writes none: the reference of a read and a write of a document.
QByteArray readAndWriteWithLibxml2(const QByteArray& xml) {
    xmlDocPtr doc = xmlReadMemory(xml.constData(), int(xml.size()), nullptr, "UTF-8", XML_PARSE_NONET);
    if (!doc) return {};
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlSaveCtxtPtr save = xmlSaveToBuffer(buffer, "UTF-8", XML_SAVE_NO_DECL);
    xmlSaveDoc(save, doc);
    xmlSaveClose(save);
    QByteArray written(reinterpret_cast<const char*>(xmlBufferContent(buffer)), xmlBufferLength(buffer));
    xmlBufferFree(buffer);
    xmlFreeDoc(doc);
    return written;
}

// A stored NF-e read back and written again, as the export and the DANFE do, beside libxml2's
// read and write of the same bytes in the same run: "ours_over_libxml2" is the ratio of the time
// per document, the goal at most 1.5. The two take turns, so a load that comes and goes weighs
// on both alike.
void BM_ReadAndWriteNfe(benchmark::State& state) {
    const int items = int(state.range(0));
    Ide::Args ideArgs_ = ideArgs();
    ideArgs_.mod = QStringLiteral("55");
    Ide ide(ideArgs_);
    NFe nfe;
    nfe.infNFe = InfNFe(ide, documentOf(items));
    nfe.signatureHelper = TestSigner::instance().helper(QStringLiteral("infNFe"));
    const QByteArray stored = nfe.build().toXml();
    if (readAndWriteWithLibxml2(stored).isEmpty()) {
        state.SkipWithError("libxml2 could not read the document");
        return;
    }
    qint64 oursNs = 0;
    qint64 libxml2Ns = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        NFe read;
        read.parse(XmlElement::fromXml(stored));
        benchmark::DoNotOptimize(read.build().toXml());
        oursNs += timer.nsecsElapsed();
        state.PauseTiming();
        timer.start();
        benchmark::DoNotOptimize(readAndWriteWithLibxml2(stored));
        libxml2Ns += timer.nsecsElapsed();
        state.ResumeTiming();
    }
    const double iterations = double(state.iterations());
    state.counters["ours_ms"] = double(oursNs) / 1e6 / iterations;
    state.counters["libxml2_ms"] = double(libxml2Ns) / 1e6 / iterations;
    state.counters["ours_over_libxml2"] = double(oursNs) / double(libxml2Ns);
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * stored.size());
}
BENCHMARK(BM_ReadAndWriteNfe)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
