// The accountant's XML archive of a month of 10,000 NFC-e, 100 of them cancelled, beside a
// reference measured in the same run: the same XML columns read with SQLite's C API and each
// written as it is into a Deflate zip with libzip ("plain_us", goal: ratio at most 1.5).

#include <benchmark/benchmark.h>

#include <QFile>
#include <sqlite3.h>
#include <zip.h>

#include "app/modules/relatorios/submodules/exportar_xml/services/exportar_xml_service.h"
#include "bench/bench_database.h"
#include "bench/peak_memory.h"
#include "bench/service_against_plain.h"
#include "pkg_utils/utils/custom_temporary_directory.h"

namespace exportar_xml_bench {

constexpr int kNotas = 10000;
constexpr int kCanceladas = 100;
// Both ends belong to the period. semear spreads its dates over these 31 days, so a change of
// month length must be made there too.
const QDate kInicio(2026, 3, 1);
const QDate kFim(2026, 3, 31);

// A signed NFC-e batch of about 6 KB (four items) and SEFAZ's answer, as the counter stores them.
QByteArray enviado(const QByteArray& chave) {
    // The key goes into both the Id and the QR code. The runs of one letter add 1200 + 344 + 1800
    // = 3344 bytes per document and deflate to very little, so the sizes of the archives say
    // nothing about real signatures.
    QByteArray itens;
    for (int i = 1; i <= 4; ++i)
        itens += "<det nItem=\"" + QByteArray::number(i) +
                 "\"><prod><cProd>" + QByteArray::number(1000 + i) +
                 "</cProd><cEAN>SEM GTIN</cEAN><xProd>PRODUTO DE TESTE NUMERO " + QByteArray::number(i) +
                 "</xProd><NCM>19052090</NCM><CFOP>5102</CFOP><uCom>UN</uCom><qCom>1.0000</qCom><vUnCom>10.00</vUnCom>"
                 "<vProd>10.00</vProd><cEANTrib>SEM GTIN</cEANTrib><uTrib>UN</uTrib><qTrib>1.0000</qTrib><vUnTrib>10.00</vUnTrib>"
                 "<indTot>1</indTot></prod><imposto><ICMS><ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102></ICMS>"
                 "<PIS><PISOutr><CST>99</CST><vBC>0.00</vBC><pPIS>0.00</pPIS><vPIS>0.00</vPIS></PISOutr></PIS><COFINS><COFINSOutr>"
                 "<CST>99</CST><vBC>0.00</vBC><pCOFINS>0.00</pCOFINS><vCOFINS>0.00</vCOFINS></COFINSOutr></COFINS></imposto></det>";
    return "<enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><idLote>1</idLote><indSinc>1</indSinc>"
           "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe" + chave + "\" versao=\"4.00\">" + itens +
           "</infNFe><infNFeSupl><qrCode><![CDATA[https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=" + chave +
           "|2|2|1|ABCDEF]]></qrCode><urlChave>https://www.homologacao.nfce.fazenda.sp.gov.br/consulta</urlChave></infNFeSupl>"
           "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>" + QByteArray(1200, 'S') +
           "</SignedInfo><SignatureValue>" + QByteArray(344, 'V') + "</SignatureValue><KeyInfo><X509Data><X509Certificate>" +
           QByteArray(1800, 'C') + "</X509Certificate></X509Data></KeyInfo></Signature></NFe></enviNFe>";
}

// The outer cStat belongs to the batch and the one inside infProt to the document. The key must be
// the one given to enviado, as the two texts describe the same document.
QByteArray retornado(const QByteArray& chave) {
    return "<retEnviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb><cStat>104</cStat>"
           "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><chNFe>" + chave +
           "</chNFe><dhRecbto>2026-03-10T10:00:00-03:00</dhRecbto><nProt>135260000000001</nProt><digVal>abc=</digVal>"
           "<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></retEnviNFe>";
}

// The event's Id joins the event type, the document's key and a two-digit sequence, here 01.
QByteArray eventoEnviado(const QByteArray& chave) {
    return "<envEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>1</idLote><evento versao=\"1.00\">"
           "<infEvento Id=\"ID110111" + chave + "01\"><chNFe>" + chave + "</chNFe><tpEvento>110111</tpEvento></infEvento>"
           "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">" + QByteArray(3000, 'S') + "</Signature></evento></envEvento>";
}

QByteArray eventoRetornado(const QByteArray& chave) {
    return "<retEnvEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>1</idLote><cStat>128</cStat>"
           "<retEvento versao=\"1.00\"><infEvento><cStat>135</cStat><chNFe>" + chave +
           "</chNFe><nProt>135260000000002</nProt></infEvento></retEvento></retEnvEvento>";
}

// The month's documents written straight, in one transaction: one in a hundred cancelled.
void semear(sqlite3* db, int notas = kNotas) {
    // One transaction around the inserts spares a commit per row, which would otherwise dominate
    // the seeding of 10,000 documents.
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO nota_fiscal (id_nota_fiscal, modelo, chave_acesso, serie, numero, data_hora_emissao, cnf, "
                       "valor_total, situacao, id_dispositivo, xml_enviado_autorizacao, xml_retornado_autorizacao, "
                       "xml_enviado_cancelamento, xml_retornado_cancelamento) VALUES (?, '65', ?, 1, ?, ?, '12345678', 40, ?, "
                       "'d1', ?, ?, ?, ?)",
                       -1, &insert, nullptr);
    for (int n = 1; n <= notas; ++n) {
        // The key has 27 fixed digits, the number padded to eight and nine fixed digits, 44 in
        // total. The padding keeps keys distinct and of equal length, so documents differ in
        // content but not in size.
        const QByteArray chave = "352603123456780001956500100" + QByteArray::number(n).rightJustified(8, '0') + "100000001";
        const QByteArray id = "nf-" + QByteArray::number(n);
        // n % 31 picks a day from March 1 to 31 and n % 36000 a second from 08:00:00 to 17:59:59.
        // For n = 10000 that gives day offset 18 and 10,000 seconds: March 19, 10:46:40.
        const QByteArray emissao =
            QDateTime(kInicio.addDays(n % 31), QTime(8, 0).addSecs(n % 36000)).toString(Qt::ISODateWithMs).toUtf8();
        // 10000 / 100 = 100, so each hundredth document is cancelled. The step does not depend on
        // notas: a month of 2,000 has 20 cancelled.
        const bool cancelada = n % (kNotas / kCanceladas) == 0;
        // The order here is that of the four XML columns, bound as parameters 6 to 9 below.
        const QByteArray xmls[] = {enviado(chave), retornado(chave), eventoEnviado(chave), eventoRetornado(chave)};
        // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes.
        sqlite3_bind_text(insert, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, chave.constData(), int(chave.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 3, n);
        sqlite3_bind_text(insert, 4, emissao.constData(), int(emissao.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 5, cancelada ? 3 : 1);
        for (int c = 0; c < 4; ++c) {
            // Entries 2 and 3 are the cancellation's XML. The null has to be bound explicitly
            // because bindings outlive sqlite3_reset: without it, document 101 would keep the
            // cancellation of document 100.
            if (c >= 2 && !cancelada) sqlite3_bind_null(insert, 6 + c);
            else sqlite3_bind_blob(insert, 6 + c, xmls[c].constData(), int(xmls[c].size()), SQLITE_TRANSIENT);
        }
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

// The reference: every stored XML of the month, as it is, one Deflate entry each.
void zipCru(sqlite3* db, const QString& caminho) {
    // Each run starts without the previous archive, so its time covers writing a whole new one.
    QFile::remove(caminho);
    int erro = 0;
    zip_t* zip = zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT chave_acesso, xml_enviado_autorizacao, xml_retornado_autorizacao, xml_enviado_cancelamento, "
                       "xml_retornado_cancelamento FROM nota_fiscal WHERE data_hora_emissao >= ? AND data_hora_emissao <= ?",
                       -1, &select, nullptr);
    // The dates are compared as text, which follows time order because the limits use the same ISO
    // format with milliseconds as semear. The upper limit is the last millisecond of the day, so
    // March 31 is included.
    const QByteArray de = QDateTime(kInicio, QTime(0, 0)).toString(Qt::ISODateWithMs).toUtf8();
    const QByteArray ate = QDateTime(kFim, QTime(23, 59, 59, 999)).toString(Qt::ISODateWithMs).toUtf8();
    sqlite3_bind_text(select, 1, de.constData(), int(de.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(select, 2, ate.constData(), int(ate.size()), SQLITE_TRANSIENT);
    // zip_source_buffer is called with 0 as its last argument and keeps pointers to these bytes
    // without copying them. libzip reads them in zip_close, so the list must outlive that call.
    // Growth of the list moves the QByteArray objects but not the heap data they point to.
    QList<QByteArray> guardados;
    while (sqlite3_step(select) == SQLITE_ROW) {
        const QByteArray chave(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
        // Column 1 is the authorisation as sent and column 3 the cancellation, each with its
        // answer in the next column. A document that was not cancelled has null in column 3 and
        // gives one entry, so 10,000 documents with 100 cancelled make 10,100 entries.
        for (int c = 1; c <= 3; c += 2) {
            if (sqlite3_column_type(select, c) == SQLITE_NULL) continue;
            // Sent and answered, side by side, as the archive puts them in one file.
            guardados << QByteArray(static_cast<const char*>(sqlite3_column_blob(select, c)), sqlite3_column_bytes(select, c)) +
                             QByteArray(static_cast<const char*>(sqlite3_column_blob(select, c + 1)),
                                        sqlite3_column_bytes(select, c + 1));
            const QByteArray nome = chave + (c == 3 ? "-can.xml" : ".xml");
            zip_source_t* fonte = zip_source_buffer(zip, guardados.last().constData(), zip_uint64_t(guardados.last().size()), 0);
            const zip_int64_t i = zip_file_add(zip, nome.constData(), fonte, ZIP_FL_ENC_UTF_8);
            // The compression is set by the index zip_file_add returned; 0 asks for the method's
            // default level.
            zip_set_file_compression(zip, zip_uint64_t(i), ZIP_CM_DEFLATE, 0);
        }
    }
    sqlite3_finalize(select);
    // The compression and the writing happen here, while guardados is still alive, so this call is
    // the bulk of the reference's work.
    zip_close(zip);
}

void BM_ExportarXmlMesDe10000NFCe(benchmark::State& state) {
    BenchDatabase database;
    auto db = SQFLiteHelper().getDb();
    {
        // The lock covers the seeding alone and is released at the end of this block, before the
        // service is timed.
        auto guard = db->lock();
        semear(db->handle());
    }
    const ExportarXmlService service(std::make_shared<NotaFiscalRepositoryLocal>(),
                                     std::make_shared<NotaFiscalInutilizacaoRepositoryLocal>());
    const QString cru = getCustomTemporaryDirectory() + QStringLiteral("cru.zip");
    qsizetype falhas = 0;
    timeServiceAgainstPlain(
        state, *db, [&] { falhas += service.createZipFileExportarXml(kInicio, kFim).falhas.size(); },
        [&](sqlite3* handle) { zipCru(handle, cru); });
    // The failures are added up over the runs and checked at the end, because a time for an
    // incomplete archive would not compare with the reference.
    if (falhas) state.SkipWithError("a document failed");
}
BENCHMARK(BM_ExportarXmlMesDe10000NFCe)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

// What the archive adds to the process's peak memory over a month of 2,000 and of 10,000
// documents: what grows with the documents is what it must not hold. Beside it, one
// document's XML (as sent and as answered) twice over ("pico_sobre_dois_xml").
void BM_ExportarXmlPicoDeMemoria(benchmark::State& state) {
    BenchDatabase database;
    auto db = SQFLiteHelper().getDb();
    {
        auto guard = db->lock();
        semear(db->handle(), int(state.range(0)));
    }
    const ExportarXmlService service(std::make_shared<NotaFiscalRepositoryLocal>(),
                                     std::make_shared<NotaFiscalInutilizacaoRepositoryLocal>());
    // The adjacent literals join into the key semear builds for n = 1. Keys have one length, so
    // this document's size holds for any other in the month.
    const QByteArray chave = "352603123456780001956500100" "00000001" "100000001";
    const double umXml = double(enviado(chave).size() + retornado(chave).size());
    double pico = 0;
    for (auto _ : state) {
        // The peak is restarted before the first reading, so the difference is what the export
        // adds and not what the seeding had reached.
        PeakMemory::restart();
        const double antes = PeakMemory::kb();
        if (!service.createZipFileExportarXml(kInicio, kFim).falhas.isEmpty()) state.SkipWithError("a document failed");
        pico = (PeakMemory::kb() - antes) * 1e3;
    }
    state.counters["documentos"] = double(state.range(0));
    state.counters["pico_mb"] = pico / 1e6;
    state.counters["xml_de_um_kb"] = umXml / 1e3;
    // Both figures are in bytes. With documents of 7,000 bytes, a peak of 1.4 MB would give
    // 1,400,000 / 14,000 = 100. A value that climbs from 2,000 to 10,000 documents means memory
    // grows with the month.
    state.counters["pico_sobre_dois_xml"] = pico / (2 * umXml);
}
// pico is overwritten on each pass, so a single iteration makes the counter the figure of one
// export.
BENCHMARK(BM_ExportarXmlPicoDeMemoria)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace exportar_xml_bench
