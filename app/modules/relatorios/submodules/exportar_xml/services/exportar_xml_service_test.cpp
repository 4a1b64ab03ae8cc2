#include "app/modules/relatorios/submodules/exportar_xml/services/exportar_xml_service.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QSet>
#include <chrono>
#include <future>
#include <utility>

#include "app/modules/nota_fiscal/exceptions/exc_rejeicao.h"
#include "app/modules/nota_fiscal/testdata/sefaz_emissao_fixture.h"
#include "pkg_nota_fiscal_eletronica/src/shared/xml_raw_slice.h"
#include "pkg_nota_fiscal_eletronica/testdata/schema_validation.h"
#include "pkg_utils/utils/custom_temporary_directory.h"

namespace exportar_xml_service_test {

// What `unzip` reads in an archive: each entry's name and its line of `unzip -Z` (mode, method).
struct Lido {
    QStringList nomes;
    QStringList linhas;
};

Lido lerZip(const QString& arquivo) {
    Lido lido;
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), arquivo});
    unzip.waitForFinished();
    lido.nomes = QString::fromUtf8(unzip.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Zs"), arquivo});
    unzip.waitForFinished();
    lido.linhas = QString::fromUtf8(unzip.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    return lido;
}

QByteArray conteudo(const QString& arquivo, const QString& entrada) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, entrada});
    unzip.waitForFinished();
    return unzip.readAllStandardOutput();
}

// The period's documents as the export reads them, with a pause at the `em`-th one, where the
// reading's cursor is open.
class NotasComPausa : public NotaFiscalRepositoryLocal {
public:
    NotasComPausa(int em, std::function<void()> pausa) : em_(em), pausa_(std::move(pausa)) {}
    void forEachByFilters(const FiltroNotas& filtro, const std::function<void(const NotaFiscalDto&)>& nota,
                          DatabaseExecutor* db) const override {
        int lidas = 0;
        const auto comPausa = [&](const NotaFiscalDto& lida) {
            if (++lidas == em_) pausa_();
            nota(lida);
        };
        NotaFiscalRepositoryLocal::forEachByFilters(filtro, comPausa, db);
    }

private:
    int em_;
    std::function<void()> pausa_;
};

class ExportarXmlServiceTest : public SefazEmissaoTest {
protected:
    // An NFC-e (or NF-e) sent to the stand-in and stored as it answered.
    NotaFiscalDto emitir(qint64 numero, EnumModelo modelo = EnumModelo::NFCe) {
        NotaFiscalDto nota = novaNota(numero, modelo);
        try {
            servico().emitir(nota);
        } catch (const ExcRejeicao&) {
            // A denial is stored as such.
        }
        return *armazenada(nota.chaveAcesso);
    }

    void emitidaEm(const NotaFiscalDto& nota, const QDateTime& quando) {
        db()->execute("UPDATE nota_fiscal SET data_hora_emissao = ? WHERE chave_acesso = ?",
                      {BaseDtoTime::toIso(quando), nota.chaveAcesso});
    }

    ExportarXmlResponse exportar(const QDate& inicio, const QDate& fim) {
        return service.createZipFileExportarXml(inicio, fim);
    }

    ExportarXmlService comPausa(int em, std::function<void()> pausa) const {
        return ExportarXmlService(std::make_shared<NotasComPausa>(em, std::move(pausa)),
                                  std::make_shared<NotaFiscalInutilizacaoRepositoryLocal>());
    }

    // `quantas` copies of a stored document under keys of their own, as other sales' documents
    // are stored, in one transaction of the shared connection; their keys.
    QStringList copias(const NotaFiscalDto& modelo, int quantas) {
        QStringList chaves;
        db()->transaction([&](Transaction& txn) {
            txn.execute("CREATE TEMP TABLE copia AS SELECT * FROM nota_fiscal WHERE chave_acesso = ?", {modelo.chaveAcesso});
            for (int i = 1; i <= quantas; ++i) {
                chaves << modelo.chaveAcesso.left(34) + QStringLiteral("%1").arg(i, 10, 10, QLatin1Char('0'));
                txn.execute("UPDATE copia SET id_nota_fiscal = ?, chave_acesso = ?, numero = ?",
                            {QStringLiteral("copia-%1").arg(i), chaves.last(), 1000 + i});
                txn.execute("INSERT INTO nota_fiscal SELECT * FROM copia");
            }
            txn.execute("DROP TABLE copia");
        });
        return chaves;
    }

    // The files of the temporary folder, by name.
    static QStringList arquivosTemporarios() {
        return QDir(getCustomTemporaryDirectory()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    const QDate hoje = QDate::currentDate();
    ExportarXmlService service{notas, std::make_shared<NotaFiscalInutilizacaoRepositoryLocal>()};
};

// The archive holds, per situation and model, each document's processed XML as the schemas
// want it: an authorised one (the one of the period's last millisecond too), a denied one, a
// cancelled one with its event exactly as SEFAZ keeps it, and a voided range; a document of the
// next day is out, and one whose XML is not on this device is a failure line.
TEST_F(ExportarXmlServiceTest, TheArchiveHoldsEachDocumentAsStoredInTheFolderOfItsSituationAndModel) {
    const NotaFiscalDto autorizada = emitir(1);
    NotaFiscalDto cancelada = emitir(2);
    servico().cancelar(cancelada);
    sefaz.roteirizar(SefazServico::Autorizacao, QStringLiteral("301"));
    const NotaFiscalDto denegada = emitir(3, EnumModelo::NFe);
    ASSERT_EQ(denegada.situacao, EnumSituacaoNotaFiscal::denegada);
    const NotaFiscalDto ultima = emitir(4);
    emitidaEm(ultima, QDateTime(hoje, QTime(23, 59, 59, 999)));
    const NotaFiscalDto amanha = emitir(5);
    emitidaEm(amanha, QDateTime(hoje.addDays(1), QTime(0, 0)));
    const NotaFiscalDto limpa = emitir(6);
    db()->execute("UPDATE nota_fiscal SET xml_enviado_autorizacao = NULL WHERE chave_acesso = ?", {limpa.chaveAcesso});
    auto inutilizacao = inutilizacaoServico();
    inutilizacao->salvarInutilizada(inutilizacao->inutilizar(faixaInutilizacao(25, 30)));

    const ExportarXmlResponse resposta = exportar(hoje.addDays(-1), hoje);
    EXPECT_EQ(QFileInfo(resposta.arquivo).fileName(),
              QStringLiteral("Documentos_fiscais_de_%1_a_%2.zip")
                  .arg(hoje.addDays(-1).toString(QStringLiteral("dd-MM-yyyy")), hoje.toString(QStringLiteral("dd-MM-yyyy"))));
    EXPECT_EQ(resposta.falhas, QStringList{"NFC-e Série/Número: 1/6 - O XML desta nota fiscal não está neste dispositivo."});
    const Lido lido = lerZip(resposta.arquivo);
    const QString a = QStringLiteral("DocumentosAutorizados/NFCe/");
    const QString c = QStringLiteral("DocumentosCancelados/NFCe/");
    EXPECT_EQ(lido.nomes, (QStringList{a, a + ultima.chaveAcesso + ".xml", a + autorizada.chaveAcesso + ".xml",
                                       "DocumentosDenegados/NFe/", "DocumentosDenegados/NFe/" + denegada.chaveAcesso + ".xml", c,
                                       c + cancelada.chaveAcesso + "-can.xml", c + cancelada.chaveAcesso + ".xml",
                                       "DocumentosInutilizados/NFCe/", "DocumentosInutilizados/NFCe/1_000000025a000000030.xml"}));
    for (const QString& linha : lido.linhas) {
        if (linha.endsWith(u'/')) EXPECT_TRUE(linha.startsWith(QStringLiteral("drwxr-xr-x"))) << linha.toStdString();
        else if (linha.endsWith(QStringLiteral(".xml")))
            EXPECT_TRUE(linha.startsWith(QStringLiteral("-rw-r--r--")) && linha.contains(QStringLiteral(" def")))
                << linha.toStdString();
    }

    const QString arquivo = resposta.arquivo;
    for (const QString& nome : {a + autorizada.chaveAcesso + ".xml", "DocumentosDenegados/NFe/" + denegada.chaveAcesso + ".xml",
                                c + cancelada.chaveAcesso + ".xml"}) {
        SCOPED_TRACE(nome.toStdString());
        EXPECT_VALID_NFE_SCHEMA(conteudo(arquivo, nome), QStringLiteral("procNFe_v4.00.xsd"));
    }
    const QByteArray evento = conteudo(arquivo, c + cancelada.chaveAcesso + "-can.xml");
    EXPECT_EQ(evento, sefaz.nota(cancelada.chaveAcesso)->procEvento.toUtf8());
    EXPECT_VALID_SCHEMA_OF(kPacoteMensagens, evento, QStringLiteral("procEventoCancNFe_v1.00.xsd"));
    const QByteArray inutilizada = conteudo(arquivo, "DocumentosInutilizados/NFCe/1_000000025a000000030.xml");
    EXPECT_TRUE(inutilizada.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?><ProcInutNFe ")) << inutilizada.left(80).toStdString();
    EXPECT_VALID_NFE_SCHEMA(inutilizada, QStringLiteral("procInutNFe_v4.00.xsd"));
    // Our signed NFe goes exactly as it was sent.
    const auto nfe = XmlRawSlice::firstElement(QString::fromUtf8(autorizada.autorizacao.xmlEnviado), QStringLiteral("NFe"));
    ASSERT_TRUE(nfe);
    EXPECT_TRUE(conteudo(arquivo, a + autorizada.chaveAcesso + ".xml").contains(nfe->toUtf8()));
}

// A cancelled document whose cancellation is not stored, or a denied one without its answer,
// gives a failure line and no file; an empty period fails; the same period again replaces
// the archive.
TEST_F(ExportarXmlServiceTest, ADocumentThatCannotBeWrittenIsAFailureLineAndNothingElse) {
    NotaFiscalDto cancelada = emitir(2);
    servico().cancelar(cancelada);
    db()->execute("UPDATE nota_fiscal SET xml_retornado_cancelamento = NULL WHERE chave_acesso = ?", {cancelada.chaveAcesso});
    sefaz.roteirizar(SefazServico::Autorizacao, QStringLiteral("110"));
    const NotaFiscalDto denegada = emitir(3);
    db()->execute("UPDATE nota_fiscal SET xml_retornado_autorizacao = NULL WHERE chave_acesso = ?", {denegada.chaveAcesso});
    const NotaFiscalDto autorizada = emitir(4);
    const ExportarXmlResponse primeira = exportar(hoje, hoje);
    EXPECT_EQ(primeira.falhas, (QStringList{"NFC-e Série/Número: 1/3 - O XML desta nota fiscal não está neste dispositivo.",
                                            "NFC-e Série/Número: 1/2 - O XML do cancelamento não está neste dispositivo."}));
    EXPECT_EQ(lerZip(primeira.arquivo).nomes,
              (QStringList{"DocumentosAutorizados/NFCe/", "DocumentosAutorizados/NFCe/" + autorizada.chaveAcesso + ".xml"}));
    db()->execute("UPDATE nota_fiscal SET data_hora_deletado = ? WHERE chave_acesso = ?",
                  {BaseDtoTime::toIso(BaseDtoTime::now()), autorizada.chaveAcesso});
    const ExportarXmlResponse segunda = exportar(hoje, hoje);
    EXPECT_EQ(segunda.arquivo, primeira.arquivo);
    EXPECT_TRUE(lerZip(segunda.arquivo).nomes.isEmpty()) << "the earlier archive is replaced";
    try {
        exportar(hoje.addDays(1), hoje.addDays(2));
        ADD_FAILURE() << "no failure";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Nenhuma nota fiscal encontrada neste período."));
    }
}

// One key stored twice (a record copied by a sync) would name one file twice: the document
// read first keeps it and the other is a failure line, never a file replacing the first.
TEST_F(ExportarXmlServiceTest, ADocumentWhoseFileNameIsTakenIsAFailureLineAndTheFirstKeepsTheFile) {
    const NotaFiscalDto primeira = emitir(1);
    const NotaFiscalDto copia = emitir(2);
    emitidaEm(primeira, QDateTime(hoje, QTime(10, 0)));
    emitidaEm(copia, QDateTime(hoje, QTime(9, 0)));
    db()->execute("UPDATE nota_fiscal SET chave_acesso = ? WHERE chave_acesso = ?", {primeira.chaveAcesso, copia.chaveAcesso});

    const ExportarXmlResponse resposta = exportar(hoje, hoje);
    const QString nome = QStringLiteral("DocumentosAutorizados/NFCe/") + primeira.chaveAcesso + ".xml";
    EXPECT_EQ(resposta.falhas, QStringList{"NFC-e Série/Número: 1/2 - Outro documento deste período já tem o arquivo " + nome + "."});
    EXPECT_EQ(lerZip(resposta.arquivo).nomes, (QStringList{"DocumentosAutorizados/NFCe/", nome}));
    const auto nfe = XmlRawSlice::firstElement(QString::fromUtf8(primeira.autorizacao.xmlEnviado), QStringLiteral("NFe"));
    ASSERT_TRUE(nfe);
    EXPECT_TRUE(conteudo(resposta.arquivo, nome).contains(nfe->toUtf8()));
}

// The documents' bytes wait in a file of their own while the archive is made, with a cancelled
// document's two files and a failure among them: each entry holds its own document's bytes,
// and the waiting file goes with the export, made or failed, leaving the archive alone.
TEST_F(ExportarXmlServiceTest, EachEntryHoldsItsOwnBytesAndTheExportLeavesOnlyItsArchive) {
    const NotaFiscalDto primeira = emitir(1);
    NotaFiscalDto cancelada = emitir(2);
    servico().cancelar(cancelada);
    const NotaFiscalDto limpa = emitir(3);
    db()->execute("UPDATE nota_fiscal SET xml_retornado_autorizacao = NULL WHERE chave_acesso = ?", {limpa.chaveAcesso});
    const NotaFiscalDto ultima = emitir(4);
    const auto arquivos = [] {
        const QStringList nomes = QDir(getCustomTemporaryDirectory()).entryList(QDir::Files | QDir::Hidden);
        return QSet<QString>(nomes.cbegin(), nomes.cend());
    };
    QSet<QString> esperados = arquivos();

    const ExportarXmlResponse resposta = exportar(hoje, hoje);
    EXPECT_EQ(resposta.falhas.size(), 1);
    const QString a = QStringLiteral("DocumentosAutorizados/NFCe/");
    const QString c = QStringLiteral("DocumentosCancelados/NFCe/");
    for (const auto& [pasta, nota] : {std::pair(a, primeira), std::pair(a, ultima), std::pair(c, cancelada)}) {
        const auto nfe = XmlRawSlice::firstElement(QString::fromUtf8(nota.autorizacao.xmlEnviado), QStringLiteral("NFe"));
        ASSERT_TRUE(nfe);
        EXPECT_TRUE(conteudo(resposta.arquivo, pasta + nota.chaveAcesso + ".xml").contains(nfe->toUtf8())) << nota.numero;
    }
    EXPECT_EQ(conteudo(resposta.arquivo, c + cancelada.chaveAcesso + "-can.xml"), sefaz.nota(cancelada.chaveAcesso)->procEvento.toUtf8());
    esperados.insert(QFileInfo(resposta.arquivo).fileName());
    EXPECT_EQ(arquivos(), esperados);

    EXPECT_THROW(exportar(hoje.addDays(1), hoje.addDays(1)), AppException);
    EXPECT_EQ(arquivos(), esperados);
}

// A month of documents takes a while to read: the document of a counter sale finished while
// the export's reading is open is saved then, not after the export (the bound only keeps a
// fault from hanging the suite).
TEST_F(ExportarXmlServiceTest, ASaleSavedWhileTheExportReadsIsSavedAtOnce) {
    const NotaFiscalDto primeira = emitir(1);
    const NotaFiscalDto segunda = emitir(2);
    std::future<QStringList> venda;
    bool salvaDurante = false;
    const auto durante = comPausa(1, [&] {
        venda = std::async(std::launch::async, [&] { return copias(segunda, 1); });
        salvaDurante = venda.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    });

    const ExportarXmlResponse resposta = durante.createZipFileExportarXml(hoje, hoje);
    const QStringList nova = venda.get();
    EXPECT_TRUE(salvaDurante) << "the sale waited for the export";
    EXPECT_TRUE(armazenada(nova.value(0))) << "the sale's document is saved";
    const QStringList nomes = lerZip(resposta.arquivo).nomes;
    for (const NotaFiscalDto& nota : {primeira, segunda})
        EXPECT_TRUE(nomes.contains("DocumentosAutorizados/NFCe/" + nota.chaveAcesso + ".xml")) << nota.numero;
}

// The documents' bytes wait in a file while the archive is made: a program killed halfway
// through an export leaves nothing of it in the temporary folder, since the waiting file has
// no name there while it is in use. The pause comes once the bytes of the first few hundred
// documents are in the file.
TEST_F(ExportarXmlServiceTest, AnExportCutShortLeavesNoWaitingFileBehind) {
    const NotaFiscalDto nota = emitir(1);
    const QStringList chaves = copias(nota, 599);
    const QStringList antes = arquivosTemporarios();
    QStringList durante;
    const ExportarXmlResponse resposta = comPausa(600, [&] { durante = arquivosTemporarios(); }).createZipFileExportarXml(hoje, hoje);
    EXPECT_EQ(durante, antes);
    const auto nfe = XmlRawSlice::firstElement(QString::fromUtf8(nota.autorizacao.xmlEnviado), QStringLiteral("NFe"));
    ASSERT_TRUE(nfe);
    for (const QString& chave : {nota.chaveAcesso, chaves.first(), chaves.last()})
        EXPECT_TRUE(conteudo(resposta.arquivo, "DocumentosAutorizados/NFCe/" + chave + ".xml").contains(nfe->toUtf8()))
            << "the archive reads the file without its name";
}

}  // namespace exportar_xml_service_test
