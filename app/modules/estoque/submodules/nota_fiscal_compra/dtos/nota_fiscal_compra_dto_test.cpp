/*
 * Checks the purchase invoice record from import to storage: reading a full document and a
 * summary, the message for each unreadable field, and the round trip of the XML through
 * compression. Full documents come from the kNfeProcFornecedor sample, altered by text replacement
 * where a case needs another content. The tests that unzip also compare folder listings, so a file
 * left in the temporary or working folder fails them.
 */
#include "app/modules/estoque/submodules/nota_fiscal_compra/dtos/nota_fiscal_compra_dto.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>

#include "app/modules/estoque/submodules/nota_fiscal_compra/services/nota_fiscal_compra_service.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/testdata/nfe_proc_fornecedor.h"
#include "app/shared/utils/zip_utils.h"
#include "pkg_utils/utils/custom_temporary_directory.h"
#include "testing/app_exception_message.h"
#include "testing/temp_folder.h"

namespace nota_fiscal_compra_dto_test {

NFeProc lido(const QByteArray& xml) {
    NFeProc proc;
    proc.parse(XmlElement::fromXml(xml));
    return proc;
}

// Every file under the folder, as paths relative to it.
QStringList arquivos(const QString& pasta) {
    QStringList encontrados;
    // Hidden and system entries are listed too, so a leftover dotfile also fails the comparison.
    QDirIterator it(pasta, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) encontrados << QDir(pasta).relativeFilePath(it.next());
    // QDirIterator promises no order, and the callers compare whole lists, so sorting keeps equal
    // folders equal.
    encontrados.sort();
    return encontrados;
}

using NotaFiscalCompraDtoTest = WorkingFolderTest;

TEST_F(NotaFiscalCompraDtoTest, FullDocumentGivesAPendingInvoiceThatKeepsTheSuppliersBytes) {
    NotaFiscalCompraDto nota = NotaFiscalCompraDto::fromNfeProc(lido(kNfeProcFornecedor), kNfeProcFornecedor);
    ASSERT_TRUE(nota.base);
    // A UUID written without braces has 36 characters. Groups of 8 and 4 digits, each with its
    // hyphen, come first, which puts the version digit at index 14.
    EXPECT_EQ(nota.base->id.size(), 36);
    EXPECT_EQ(nota.base->id.at(14), u'1');  // version 1
    // The sample writes this name with an escaped ampersand and a character reference for the A of
    // Atacado, so the match also shows that both are decoded.
    EXPECT_EQ(nota.nomeFornecedor, QStringLiteral("Aurora & Filhos Atacado"));
    EXPECT_EQ(nota.cpfCnpjFornecedor, QStringLiteral("11222333000181"));
    EXPECT_EQ(nota.chaveAcesso, QStringLiteral("35260511222333000181550010000045611000045614"));
    EXPECT_EQ(nota.serie, 1);
    EXPECT_EQ(nota.numero, 4561);
    // The sample's 08:30 at offset -03:00 is 11:30 UTC. Comparing in UTC keeps the result
    // independent of the time zone of the machine that runs the test.
    EXPECT_EQ(nota.dataHoraEmissao.toUTC(), QDateTime(QDate(2026, 5, 9), QTime(11, 30), Qt::UTC));
    EXPECT_EQ(nota.dataHoraEmissao.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(nota.situacao, EnumSituacaoNotaFiscalCompra::entradaPendente);
    EXPECT_DOUBLE_EQ(nota.valorTotal, 1480.80);
    EXPECT_TRUE(nota.manifestacaoRealizada);
    EXPECT_FALSE(nota.operador);
    // Still the raw XML here; compactarXML below replaces the field in place with the zipped
    // bytes.
    EXPECT_EQ(nota.xmlCompactado, kNfeProcFornecedor);

    NotaFiscalCompraService::compactarXML(nota);
    // The signature of a zip's first local file header, which shows that the field now holds an
    // archive and no longer the text.
    EXPECT_TRUE(nota.xmlCompactado.startsWith("PK\x03\x04"));
    EXPECT_EQ(nota.descompactarZipXml(), kNfeProcFornecedor);
    const std::optional<NFe> nfe = nota.toNFe();
    ASSERT_TRUE(nfe && nfe->infNFe);
    EXPECT_EQ(nfe->infNFe->det.size(), 3);
    // Nothing of the way stays behind in the temporary folder.
    EXPECT_EQ(arquivos(getCustomTemporaryDirectory()), QStringList());
}

TEST_F(NotaFiscalCompraDtoTest, EachFieldItCannotReadRefusesTheDocumentInOrder) {
    // Expects the text to be present before replacing it. Otherwise a change to the sample could
    // turn a replacement into a no-op, and the case would test an intact document.
    const auto sem = [](const char* de, const char* para) {
        QByteArray xml = kNfeProcFornecedor;
        EXPECT_TRUE(xml.contains(de)) << de;
        return xml.replace(de, para);
    };
    // Each case spoils what one check needs and leaves the rest readable, so the message can come
    // only from that check. The first two must spoil a pair, since either name, or either of CNPJ
    // and CPF, is enough.
    const struct {
        QByteArray xml;
        const char* mensagem;
    } casos[] = {
        {sem("<xNome>Distribuidora Aurora Ltda</xNome><xFant>Aurora &amp; Filhos &#x41;tacado</xFant>",
             "<xNome> </xNome>"),
         "o nome do fornecedor"},
        {sem("<CNPJ>11222333000181</CNPJ><xNome>", "<CPF></CPF><xNome>"), "o CPF/CNPJ do fornecedor"},
        {sem("<chNFe>35260511222333000181550010000045611000045614</chNFe>", ""), "a chave de acesso"},
        {sem("<serie>1</serie>", "<serie>A</serie>"), "a série"},
        {sem("<nNF>4561</nNF>", ""), "o número"},
        {sem("<dhEmi>2026-05-09T08:30:00-03:00</dhEmi>", "<dhEmi> </dhEmi>"), "a data e hora de emissão"},
        {sem("<vNF>1480.80</vNF>", "<vNF>abc</vNF>"), "o valor total"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(appExceptionMessage([&] { NotaFiscalCompraDto::fromNfeProc(lido(caso.xml), caso.xml); }),
                  QStringLiteral("Não foi possível obter %1.").arg(QString::fromUtf8(caso.mensagem)));

    // A CPF stands for the CNPJ, the company name for the trade name, an empty key is a key.
    QByteArray cpf = sem("<CNPJ>11222333000181</CNPJ>", "<CPF>12345678909</CPF>");
    // With the trade name gone, the company name is the only one left to use.
    cpf.replace("<xFant>Aurora &amp; Filhos &#x41;tacado</xFant>", "");
    cpf.replace("<chNFe>35260511222333000181550010000045611000045614</chNFe>", "<chNFe/>");
    const NotaFiscalCompraDto pessoa = NotaFiscalCompraDto::fromNfeProc(lido(cpf), cpf);
    EXPECT_EQ(pessoa.cpfCnpjFornecedor, QStringLiteral("12345678909"));
    EXPECT_EQ(pessoa.nomeFornecedor, QStringLiteral("Distribuidora Aurora Ltda"));
    // QString compares null and empty as equal, so this line alone does not tell them apart; that
    // the key was not null shows in the import above not raising.
    EXPECT_EQ(pessoa.chaveAcesso, QString(""));
}

// Leaves xFant and CPF null, so the company name and the CNPJ are what the import falls back on.
ResNfe resumo() {
    ResNfe r;
    r.chNFe = QStringLiteral("35260511222333000181550010000045611000045614");
    r.CNPJ = QStringLiteral("11222333000181");
    r.xNome = QStringLiteral("Distribuidora Aurora Ltda");
    r.dhEmi = QStringLiteral("2026-05-09T08:30:00-03:00");
    r.vNF = QStringLiteral("1480.80");
    return r;
}

TEST_F(NotaFiscalCompraDtoTest, SummaryTakesSeriesAndNumberFromItsKeyAndWaitsForTheDocument) {
    const NotaFiscalCompraDto nota = NotaFiscalCompraDto::fromResNfe(resumo());
    EXPECT_EQ(nota.serie, 1);
    EXPECT_EQ(nota.numero, 4561);
    EXPECT_EQ(nota.nomeFornecedor, QStringLiteral("Distribuidora Aurora Ltda"));
    EXPECT_DOUBLE_EQ(nota.valorTotal, 1480.80) << "the list shows the summary's total";
    EXPECT_EQ(nota.situacao, EnumSituacaoNotaFiscalCompra::aguardandoXml);
    EXPECT_FALSE(nota.manifestacaoRealizada);
    EXPECT_TRUE(nota.xmlCompactado.isNull());

    // With 43 characters the key is not null and passes the first test; the refusal comes from its
    // extraction, hence the different wording.
    ResNfe curta = resumo();
    curta.chNFe.chop(1);
    EXPECT_EQ(appExceptionMessage([&] { NotaFiscalCompraDto::fromResNfe(curta); }),
              QStringLiteral("A chave de acesso deve ter 44 caracteres."));
    ResNfe semValor = resumo();
    semValor.vNF = QString();
    EXPECT_EQ(appExceptionMessage([&] { NotaFiscalCompraDto::fromResNfe(semValor); }),
              QStringLiteral("Não foi possível obter o valor total."));

    // Neither a summary nor a reference has XML: nothing to compress, nothing to read.
    const NotaFiscalCompraDto referencia = NotaFiscalCompraDto::novo(QStringLiteral("nf-1"));
    EXPECT_EQ(referencia.base->id, QStringLiteral("nf-1"));
    EXPECT_EQ(referencia.situacao, EnumSituacaoNotaFiscalCompra::aguardandoXml);
    EXPECT_EQ(referencia.serie, 0);
    EXPECT_TRUE(referencia.dataHoraEmissao.isValid());
    // Takes copies, because compactarXML changes its argument and nota and referencia are const.
    for (NotaFiscalCompraDto sem : {nota, referencia}) {
        NotaFiscalCompraService::compactarXML(sem);
        EXPECT_TRUE(sem.xmlCompactado.isEmpty());
        EXPECT_FALSE(sem.descompactarZipXml());
        EXPECT_FALSE(sem.toNFe());
    }
    EXPECT_EQ(arquivos(getCustomTemporaryDirectory()), QStringList());
}

// A key read from a document never names a path: "../x" and its like are written under a
// plain name inside a folder of the call's own, and the working folder outside the temporary
// one is left as it was.
TEST_F(NotaFiscalCompraDtoTest, AKeyThatIsNoKeyWritesNothingOutsideAFolderOfItsOwn) {
    // Taken before the first key is tried, so the comparison after the loop covers what all of
    // them wrote.
    const QStringList antes = arquivos(folder().path());
    // Two keys that climb out of a folder, an absolute one, one with a subfolder and a null one.
    for (const QString& chave : {QStringLiteral("../x"), QStringLiteral("../../escape"), QStringLiteral("/tmp/abs"),
                                 QStringLiteral("a/b"), QString()}) {
        NotaFiscalCompraDto nota = NotaFiscalCompraDto::novo(QStringLiteral("nf"));
        nota.chaveAcesso = chave;
        nota.xmlCompactado = kNfeProcFornecedor;
        NotaFiscalCompraService::compactarXML(nota);
        // The same odd key is used to zip and to unzip, and the content still has to come back
        // unchanged.
        EXPECT_EQ(nota.descompactarZipXml(), kNfeProcFornecedor) << chave.toStdString();
    }
    EXPECT_EQ(arquivos(folder().path()), antes);
    EXPECT_FALSE(QFile::exists(folder().file(QStringLiteral("x.zip"))));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/abs.zip")));
}

// An archive whose file would inflate past the largest fiscal document read is refused and
// leaves nothing; one holding no file gives no XML.
TEST_F(NotaFiscalCompraDtoTest, AnArchiveTooLargeOnceInflatedIsRefusedAndAnEmptyOneGivesNoXml) {
    const TempFolder fonte;
    QFile grande(fonte.file(QStringLiteral("grande.xml")));
    ASSERT_TRUE(grande.open(QIODevice::WriteOnly));
    // One byte beyond 64 MiB, or 67,108,865 bytes. Resizing sets the length without building the
    // content in memory.
    ASSERT_TRUE(grande.resize(64 * 1024 * 1024 + 1));
    grande.close();
    QFile bomba(ZipUtils::create(fonte.path(), QStringLiteral("bomba"), {grande.fileName()}));
    ASSERT_TRUE(bomba.open(QIODevice::ReadOnly));
    NotaFiscalCompraDto nota = NotaFiscalCompraDto::novo(QStringLiteral("nf"));
    // The field takes a finished archive directly, without compactarXML, so the refusal is that of
    // the unzipping step.
    nota.xmlCompactado = bomba.readAll();
    EXPECT_EQ(appExceptionMessage([&] { nota.descompactarZipXml(); }),
              QStringLiteral("Não foi possível extrair o arquivo compactado."));

    // An archive of no entry: its end-of-central-directory record alone.
    NotaFiscalCompraDto semArquivo = NotaFiscalCompraDto::novo(QStringLiteral("nf"));
    // The 4-byte signature and 18 zero bytes make the 22 bytes of the smallest end record. The
    // field is therefore not empty, and the none below comes from unzipping, not from the early
    // return for missing XML.
    semArquivo.xmlCompactado = QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');
    EXPECT_FALSE(semArquivo.descompactarZipXml());
    // Covers both archives: the one refused by an exception must leave the folder as clear as the
    // one read normally.
    EXPECT_EQ(arquivos(getCustomTemporaryDirectory()), QStringList());
}

}  // namespace nota_fiscal_compra_dto_test
