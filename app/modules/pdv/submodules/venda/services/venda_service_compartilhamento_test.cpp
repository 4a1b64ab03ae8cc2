#include <QFile>
#include <QFileInfo>

#include "app/modules/comprovante/testdata/comprovante_fixture.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_nota_fiscal_fixture.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_service_fixture.h"
#include "app/shared/utils/zip_utils.h"
#include "pkg_printer_plugin/exceptions/printer_exception.h"
#include "pkg_utils/utils/custom_temporary_directory.h"
#include "testing/pdf_command_line_tools.h"

namespace venda_service_compartilhamento_test {

// The PDF receipts as a test plays them: each writes a small file under its builder's own
// name into the temporary folder and is counted.
class ComprovantesPdfGravados : public IComprovantesPdfVenda {
public:
    QString conferencia(const VendaDto&, const DadosEmpresaDto&, const QString& observacao) override {
        // Kept so a test can see that the configured text reached the builder.
        observacaoConferencia = observacao;
        return escrever(QStringLiteral("conferencia"));
    }
    QString naoFiscalVenda(const VendaDto&, const DadosEmpresaDto&) override { return escrever(QStringLiteral("nao_fiscal")); }
    QString recebimento(const VendaDto&, const DadosEmpresaDto&) override { return escrever(QStringLiteral("recebimento")); }
    QString devolucao(const VendaDto&, const DadosEmpresaDto&) override { return escrever(QStringLiteral("devolucao")); }
    QString carnePagamento(const VendaDto&, const DadosEmpresaDto&, const QList<ContaPagarReceberDto>& contas) override {
        // The number of accounts received, which shows that the list arrived whole.
        parcelasCarne = int(contas.size());
        return escrever(QStringLiteral("carne"));
    }

    // The builders' names in the order they were called; an empty list proves that no receipt was
    // built.
    QStringList gerados;
    QString observacaoConferencia;
    int parcelasCarne = 0;

private:
    // Writes a real file because the service renames what it gets and may zip it. The name has no
    // date, so the date in the shared names can come only from the service.
    QString escrever(const QString& nome) {
        gerados << nome;
        // The folder and the name are joined directly, so the folder's path has to end with a
        // separator.
        const QString caminho = getCustomTemporaryDirectory() + nome + QStringLiteral(".pdf");
        QFile arquivo(caminho);
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
        // The QFile closes when it goes out of scope on return, before the service renames the
        // file.
        arquivo.write("%PDF-1.4 " + nome.toUtf8());
        return caminho;
    }
};

// What reached the share dialog: the files and the subject of each share.
struct Compartilhamentos {
    // arquivos and assuntos grow together, one entry for each share.
    QList<QStringList> arquivos;
    QStringList assuntos;

    // The returned function captures this, so the object must outlive every service that holds it.
    std::function<std::optional<SharePluginResponse>(const QStringList&, const QString&)> dialogo() {
        return [this](const QStringList& lista, const QString& assunto) -> std::optional<SharePluginResponse> {
            arquivos << lista;
            assuntos << assunto;
            // Answers as a completed share, with the paths joined by ";".
            return SharePluginResponse{lista.join(u';'), EnumSharingMode::SO};
        };
    }
};

// Drops the folders, so expectations do not depend on where the temporary folder is.
QStringList nomes(const QStringList& arquivos) {
    QStringList lista;
    for (const QString& arquivo : arquivos) lista << QFileInfo(arquivo).fileName();
    return lista;
}

// Sales without fiscal document, shared through the receipts they call for.
class CompartilharVendaTest : public VendaServiceTest {
protected:
    // Sets the three dependencies that sharing uses: the receipt builders, their configuration and
    // the dialog. The doubles stay with the fixture for inspection.
    VendaService servico() {
        VendaService::Dependencias d = dependencias();
        d.comprovantesPdf = pdfs;
        d.configComprovantes = config;
        d.compartilhar = compartilhados.dialogo();
        return VendaService(d);
    }

    // A counter sale stored at a known moment, so its files' names are known.
    static VendaDto vendaDoBalcao() {
        VendaDto v = venda(EnumTipoVenda::negociacao);
        // Shows up as "001.42" in the subject and in the zip's name.
        v.codigoVenda = 42;
        // Without a fixed time the file names would follow the moment of the run and could not be
        // predicted.
        v.base->dataHoraCriado = QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9));
        return v;
    }

    // Two blank accounts: only their number matters to the tests.
    static QList<ContaPagarReceberDto> duasContas() { return {ContaPagarReceberDto(), ContaPagarReceberDto()}; }

    std::shared_ptr<ComprovantesPdfGravados> pdfs = std::make_shared<ComprovantesPdfGravados>();
    std::shared_ptr<comprovante_fixture::Comprovantes> config = std::make_shared<comprovante_fixture::Comprovantes>();
    Compartilhamentos compartilhados;
    DadosEmpresaDto empresa;
};

TEST_F(CompartilharVendaTest, TheReceiptsASaleCallsForAreNamedAfterItsCreationAndZippedWhenMoreThanThree) {
    // Formats the same moment in the same way as the service, giving "05-03-2026 14-07-09".
    const QString data = QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)).toLocalTime().toString("dd-MM-yyyy HH-mm-ss");
    VendaService s = servico();

    VendaDto v = vendaDoBalcao();
    // One blank payment is enough, since the receipt depends only on the list not being empty.
    v.recebimentosPagamentos << RecebimentoPagamentoDto();
    // Three conditions hold: there is content to show, a payment and some accounts. Three files is
    // the most that goes without a zip.
    s.compartilharVendaNaoFiscal(empresa, duasContas(), v);
    ASSERT_EQ(compartilhados.arquivos.size(), 1);
    // The order is part of the expectation, not just the names.
    EXPECT_EQ(nomes(compartilhados.arquivos.last()),
              QStringList({"Comprovante nao fiscal " + data + ".pdf", "Recebimento " + data + ".pdf", "Carne " + data + ".pdf"}));
    EXPECT_EQ(compartilhados.assuntos.last(), QStringLiteral("Negociação 001.42"));
    EXPECT_EQ(pdfs->parcelasCarne, 2);
    // The shared paths must lead to files that exist after the rename, not to the builders' first
    // names.
    for (const QString& arquivo : compartilhados.arquivos.last()) EXPECT_TRUE(QFileInfo::exists(arquivo)) << arquivo.toStdString();

    // A returned item (a deleted return does not count) makes four files: one zip goes.
    VendaItemDevolvidoDto apagado;
    // The deletion time is what marks a return as deleted.
    apagado.base.dataHoraDeletado = QDateTime::currentDateTime();
    v.itensDevolvidos << apagado;
    s.compartilharVendaNaoFiscal(empresa, duasContas(), v);
    // Still three: the deleted return adds no receipt and so does not cause a zip.
    EXPECT_EQ(compartilhados.arquivos.last().size(), 3);
    // A return that is not deleted brings the count to four, one over the limit. The deleted one
    // is still in the list and must not hide it.
    v.itensDevolvidos << VendaItemDevolvidoDto();
    // Uses the other entry point on purpose: without a fiscal id it gathers the same receipts as
    // compartilharVendaNaoFiscal.
    s.compartilharNFCeOuRecebimento(v, empresa, duasContas());
    ASSERT_EQ(compartilhados.arquivos.last().size(), 1);
    EXPECT_EQ(nomes(compartilhados.arquivos.last()), QStringList{"Negociação 001.42.zip"});
    // The zip keeps the order in which the files were gathered, with the returns between the
    // payments and the booklet.
    EXPECT_EQ(nomes(ZipUtils::extract(compartilhados.arquivos.last().first())),
              QStringList({"Comprovante nao fiscal " + data + ".pdf", "Recebimento " + data + ".pdf",
                           "Devolucao " + data + ".pdf", "Carne " + data + ".pdf"}));
}

TEST_F(CompartilharVendaTest, ADeliveryGetsItsConferenceReceiptAndASaleWithNothingToShowSharesNothing) {
    VendaService s = servico();
    // Has to travel from the configuration through the service to the builder, where it is checked
    // below.
    config->dados.observacaoConferencia = QStringLiteral("Confira os itens na entrega");
    VendaDto entrega = venda(EnumTipoVenda::delivery);
    // Cancelling the item leaves the sale with nothing to print.
    entrega.itens.first().cancelado = true;
    // Guards the premise: if the sale still had content, the test would not show that a delivery
    // is exempt from that condition.
    ASSERT_FALSE(entrega.possuiConteudoParaComprovante());
    s.compartilharVendaNaoFiscal(empresa, {}, entrega);
    // One receipt and no other, so the delivery does not also get the non-fiscal one.
    EXPECT_EQ(pdfs->gerados, QStringList{"conferencia"});
    EXPECT_EQ(pdfs->observacaoConferencia, QStringLiteral("Confira os itens na entrega"));
    // Only the start of the name is checked, because this sale's creation time is not fixed by the
    // test.
    EXPECT_TRUE(nomes(compartilhados.arquivos.last()).first().startsWith(QStringLiteral("Conferencia ")));

    // The same lack of content in a counter sale leaves no file at all, which is an error and not
    // an empty share.
    VendaDto cancelada = vendaDoBalcao();
    cancelada.itens.first().cancelado = true;
    // The delivery above has already been shared, so the check compares counts and does not expect
    // an empty list.
    const qsizetype antes = compartilhados.arquivos.size();
    try {
        s.compartilharVendaNaoFiscal(empresa, {}, cancelada);
        // Reached only if the refusal did not come; the test would otherwise pass in silence.
        ADD_FAILURE();
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não há comprovantes para serem compartilhados."));
    }
    EXPECT_EQ(compartilhados.arquivos.size(), antes);
}

TEST_F(CompartilharVendaTest, WithoutThePdfReceiptsAShareThatNeedsThemIsRefusedAndAReprintNeedsADocument) {
    // Only the dialog is set here; comprovantesPdf is left as the common dependencies give it,
    // which for this test means absent.
    VendaService::Dependencias d = dependencias();
    d.compartilhar = compartilhados.dialogo();
    VendaService s(d);
    try {
        // This sale has content, so it needs the non-fiscal receipt and reaches the missing
        // builder.
        s.compartilharVendaNaoFiscal(empresa, {}, vendaDoBalcao());
        ADD_FAILURE();
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Os comprovantes em PDF não estão disponíveis nesta versão do aplicativo."));
    }
    // The error comes while the files are gathered, so the dialog is not reached.
    EXPECT_TRUE(compartilhados.arquivos.isEmpty());
    try {
        // The sale has no fiscal id; the expected message also shows that the document is checked
        // before the printer.
        s.reimprimirVenda(vendaDoBalcao());
        ADD_FAILURE();
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Nota fiscal não encontrada."));
    }
}

// The receipt printer as a test plays it: only the reprint is expected.
class ImpressoraDeDanfe : public IComprovanteService {
public:
    // The queries give fixed answers and do not fail the test, since asking them prints nothing.
    bool temImpressoraHabilitada() const override { return true; }
    bool temPontoImpressaoConfigurado() const override { return false; }
    // From here on, each print that is not the DANFE fails the test as soon as it is called, so an
    // unexpected receipt cannot go unnoticed.
    void imprimirTeste(const ImpressoraConfigDto&) override { ADD_FAILURE(); }
    void imprimirTestePontoImpressao(bool, const PontoImpressaoConfigDto&) override { ADD_FAILURE(); }
    // Keeps what the reprint passed on. The company and printer arguments are ignored.
    void imprimirDANFE(const NotaFiscalDto& nota, bool logo, std::optional<int> numeroAtendimento, const QString& observacao,
                       const std::optional<DadosEmpresaDto>&, const std::optional<ImpressoraConfigDto>&) override {
        impressas << nota.chaveAcesso;
        // The parameters have the same names as the fields, so this-> is needed for the assignment
        // to reach the field.
        this->logo = logo;
        this->numeroAtendimento = numeroAtendimento;
        this->observacao = observacao;
    }
    void imprimirPedidoAtendimento(const VendaDto&, bool, bool) override { ADD_FAILURE(); }
    void imprimirCancelamentoPedidoAtendimento(const VendaDto&, bool, const QList<VendaItemComposicaoDto>&,
                                               const QList<VendaItemDto>&) override {
        ADD_FAILURE();
    }
    // Answers no, so code that asks first has no reason to print automatically.
    bool temImpressoesAutomaticas(EnumModelo, const std::optional<NfeConfigDto>&, bool, const VendaDto&,
                                  const VendaDto&) const override {
        return false;
    }
    bool temImpressaoAutomaticaDoPedidoParaRealizar(const VendaDto&) const override { return false; }
    void imprimirQrCodePix(const QString&, int, int, const QString&, bool, double) override { ADD_FAILURE(); }
    // Only the DANFE is reprinted here: every other document is a fault of the test.
    void imprimirVendaNaoFiscal(const VendaDto&, const std::optional<NotaFiscalDto>&, bool,
                                const std::optional<DadosEmpresaDto>&, const std::optional<ImpressoraConfigDto>&) override {
        ADD_FAILURE();
    }
    void imprimirConferencia(const VendaDto&, const std::optional<NotaFiscalDto>&, bool, const QString&) override {
        ADD_FAILURE();
    }
    void imprimirPedidoEntrega(const VendaDto&, const std::optional<NotaFiscalDto>&, bool) override { ADD_FAILURE(); }
    void imprimirCancelamento(const VendaDto&, const std::optional<NotaFiscalDto>&, bool) override { ADD_FAILURE(); }
    void imprimirItensDevolvidos(const VendaDto&, bool, const std::optional<DadosEmpresaDto>&,
                                 const std::optional<ImpressoraConfigDto>&) override {
        ADD_FAILURE();
    }
    void imprimirNumeroAtendimento(const VendaDto&, bool, const std::optional<DadosEmpresaDto>&,
                                   const std::optional<ImpressoraConfigDto>&) override {
        ADD_FAILURE();
    }
    void imprimirTicket(const VendaDto&, bool, const std::optional<DadosEmpresaDto>&,
                        const std::optional<ImpressoraConfigDto>&) override {
        ADD_FAILURE();
    }
    void imprimirRecebimento(const VendaDto&, bool, const std::optional<DadosEmpresaDto>&,
                             const std::optional<ImpressoraConfigDto>&) override {
        ADD_FAILURE();
    }
    void imprimirCrediario(const VendaDto&, const QList<ContaPagarReceberDto>&, bool,
                           const std::optional<DadosEmpresaDto>&, const std::optional<ImpressoraConfigDto>&) override {
        ADD_FAILURE();
    }
    void imprimirComprovantePix(const VendaDto&, const QList<VendaFormaPagamentoDto>&, bool,
                                const std::optional<DadosEmpresaDto>&, const std::optional<ImpressoraConfigDto>&) override {
        ADD_FAILURE();
    }
    void imprimirComprovanteTransacaoPOS(const VendaFormaPagamentoDto&, bool) override { ADD_FAILURE(); }
    void imprimirCuponsTroca(const VendaDto&, const QList<CupomTrocaDto>&, bool) override { ADD_FAILURE(); }
    void imprimirMesasAbertasPAFNFCe(const QList<RegistroS2MesaContaDeClienteAbertasPAFNFCeDto>&, bool) override {
        ADD_FAILURE();
    }
    void imprimirTransferenciasEntreMesasPAFNFCe(const QList<RegistroTransferenciasEntreMesasPAFNFCeDto>&, bool) override {
        ADD_FAILURE();
    }
    void imprimirSangriaSuprimento(const std::optional<QString>&, bool, double) override { ADD_FAILURE(); }
    void imprimirCancelamentoSangriaSuprimento(const QString&, bool, double) override { ADD_FAILURE(); }
    void imprimirFechamentoCaixa(const FechamentoCaixaDto&, const QString&, bool) override { ADD_FAILURE(); }
    void imprimirConferenciaDeCaixa(const FechamentoCaixaDto&, EnumFormaPagamento, const QString&, bool) override {
        ADD_FAILURE();
    }
    // Automatic printing counts as an unexpected document too, because these tests print solely
    // through the reprint.
    void impressoesAutomaticas(const std::optional<NfeConfigDto>&, const std::optional<NotaFiscalDto>&,
                               const QList<ContaPagarReceberDto>&, const VendaDto&, const VendaDto&) override {
        ADD_FAILURE();
    }

    // Grows with each reprint, while the three fields below keep the values of the last one.
    QStringList impressas;
    bool logo = false;
    std::optional<int> numeroAtendimento;
    QString observacao;
};

// Sales issued through the SEFAZ stand-in, shared and reprinted from their stored documents.
class CompartilharNotaDaVendaTest : public VendaNotaFiscalTest {
protected:
    // Two units at 10 paid with 20 in cash, so the payment matches the total. The note and the
    // number 17 are set so that they can be followed into the DANFE and the reprint. The stored
    // sale is returned, not the one built here.
    VendaDto vendaSalva() {
        VendaDto v = venda({item("p1", "Arroz", 2, 10)}, {}, 0, {pagamento(EnumFormaPagamento::dinheiro, 20)});
        v.observacao = QStringLiteral("Entregar no balcão");
        v.numeroAtendimento = 17;
        return servico.saveOrUpdate(v);
    }

    BaseCentralizadaDeTeste base;
    std::shared_ptr<ComprovantesPdfGravados> pdfs = std::make_shared<ComprovantesPdfGravados>();
    std::shared_ptr<comprovante_fixture::Comprovantes> config = std::make_shared<comprovante_fixture::Comprovantes>();
    std::shared_ptr<ImpressoraDeDanfe> impressora = std::make_shared<ImpressoraDeDanfe>();
    Compartilhamentos compartilhados;
    // The function reads pdfs, config, impressora and compartilhados. Members are initialised in
    // the order they are declared, so servico has to come after them.
    VendaService servico = vendaService([this](VendaService::Dependencias& d) {
        d.comprovantesPdf = pdfs;
        d.configComprovantes = config;
        d.comprovanteService = impressora;
        d.compartilhar = compartilhados.dialogo();
    });
};

TEST_F(CompartilharNotaDaVendaTest, AnAuthorisedDocumentIsSharedAsItsDanfeAndTheXmlAsSentWithTheProtocolAsReceived) {
    VendaDto v = vendaSalva();
    // The same v is shared below as a fiscal sale, so this relies on the emission leaving the
    // document's id in it.
    const NotaFiscalDto nota = servico.emitirNotaFiscal(v);
    // Stops the test here if the document was not authorised, since all the later checks depend on
    // the protocol.
    ASSERT_EQ(nota.situacao, EnumSituacaoNotaFiscal::autorizada);
    servico.compartilharNFCeOuRecebimento(v, DadosEmpresaDto(), {});
    ASSERT_EQ(compartilhados.arquivos.size(), 1);
    const QStringList arquivos = compartilhados.arquivos.first();
    // The PDF is named by number and series and the XML by the access key, with the PDF first.
    EXPECT_EQ(nomes(arquivos), QStringList({QStringLiteral("NFC-e %1 Serie %2.pdf").arg(nota.numero).arg(nota.serie),
                                            nota.chaveAcesso + QStringLiteral(".xml")}));
    EXPECT_TRUE(pdfs->gerados.isEmpty()) << "a fiscal sale gets no non-fiscal receipt";

    // Reads the text back from the PDF, which shows that the sale's note was passed on to the
    // DANFE.
    const QString texto = pdfTexto(arquivos.first());
    EXPECT_TRUE(texto.contains(QStringLiteral("Entregar no balcão"))) << texto.toStdString();
    QFile xml(arquivos.last());
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    const QByteArray conteudo = xml.readAll();
    // Reads the document again from the database, so the comparison is with the stored bytes.
    const NotaFiscalDto guardada = *armazenada(nota.chaveAcesso);
    // Drops whatever wraps the document in what was sent, keeping it from the "<NFe" tag onwards.
    const QByteArray nfe = guardada.autorizacao.xmlEnviado.mid(guardada.autorizacao.xmlEnviado.indexOf("<NFe"));
    // The 6 is the length of "</NFe>", so the closing tag is included. Comparing bytes matters
    // because the signature covers the exact text.
    EXPECT_TRUE(conteudo.contains(nfe.left(nfe.indexOf("</NFe>") + 6))) << "the signed document as sent";
    // The protocol's own content as received (its element may carry the namespace it inherited).
    const QByteArray ret = guardada.autorizacao.xmlRetornado;
    // mid takes a start and a length: the length is the position of the closing tag, plus its 10
    // characters, minus the start.
    const QByteArray infProt = ret.mid(ret.indexOf("<infProt"), ret.indexOf("</infProt>") + 10 - ret.indexOf("<infProt"));
    // Checked first because an empty infProt would be found in any text, and the next check would
    // then prove nothing.
    EXPECT_TRUE(infProt.contains("<nProt>"));
    EXPECT_TRUE(conteudo.contains(infProt)) << "the protocol as received";
    EXPECT_TRUE(conteudo.startsWith("<?xml")) << conteudo.left(80).toStdString();

    // The reprint gets only the sale and has to find the document by the id the sale holds.
    servico.reimprimirVenda(v);
    EXPECT_EQ(impressora->impressas, QStringList{nota.chaveAcesso});
    // The number and the note come from the sale, while the access key above comes from the stored
    // document.
    EXPECT_EQ(impressora->numeroAtendimento, 17);
    EXPECT_EQ(impressora->observacao, QStringLiteral("Entregar no balcão"));
}

// The sale points to its NFC-e only, so the NF-e can be found just through the reference it
// carries back to that document.
TEST_F(CompartilharNotaDaVendaTest, AnNfeIssuedFromTheSalesNfceGoesWithItAndTheFourFilesAsOneZip) {
    VendaDto v = vendaSalva();
    const NotaFiscalDto nfce = servico.emitirNotaFiscal(v);
    ASSERT_EQ(nfce.situacao, EnumSituacaoNotaFiscal::autorizada);
    // A second customer, a company with an address, is the recipient of the NF-e.
    const VendaClienteDto empresa = clienteComEndereco("cli2", QString(), "11.222.333/0001-81");
    // Passing nfce as the last argument is what makes the new document refer to it.
    NotaFiscalDto nfe = servico.montarNotaFiscal(v, EnumModelo::NFe, false, empresa, nfce);
    nfe = servico.transmitirNotaFiscal(nfe);
    ASSERT_EQ(nfe.situacao, EnumSituacaoNotaFiscal::autorizada);
    // This link is what the service searches by when it shares, so it is confirmed before the
    // share.
    ASSERT_EQ(nfe.idNotaFiscalReferenciada, nfce.base->id);

    servico.compartilharNFCeOuRecebimento(v, DadosEmpresaDto(), {});
    ASSERT_EQ(compartilhados.arquivos.size(), 1);
    // Two documents with a PDF and an XML each make four files, one over the limit of three, so
    // the dialog gets a single zip.
    ASSERT_EQ(nomes(compartilhados.arquivos.last()), QStringList{QStringLiteral("Negociação ") + v.codigoVendaDisplay() + ".zip"});
    // Builds the expected PDF name from the document's own model, so one function serves both the
    // NFC-e and the NF-e.
    const auto danfe = [](const NotaFiscalDto& nota) {
        return EnumModeloHelper::descricao(nota.modelo) + QStringLiteral(" %1 Serie %2.pdf").arg(nota.numero).arg(nota.serie);
    };
    // The sale's own document first, then the one issued in consequence of it, each PDF then XML.
    const QStringList dentro = ZipUtils::extract(compartilhados.arquivos.last().first());
    EXPECT_EQ(nomes(dentro), QStringList({danfe(nfce), nfce.chaveAcesso + ".xml", danfe(nfe), nfe.chaveAcesso + ".xml"}));
    EXPECT_TRUE(pdfs->gerados.isEmpty()) << "a fiscal sale gets no non-fiscal receipt";
    // The last file is the XML of the NF-e, as the order checked above guarantees.
    QFile xml(dentro.last());
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    // The reference must also be in the XML itself, carrying the access key of the NFC-e and not
    // its database id.
    EXPECT_TRUE(xml.readAll().contains("<refNFe>" + nfce.chaveAcesso.toLatin1() + "</refNFe>"));
}

// Two situations without a protocol are told apart: a document issued offline may still be shared
// as its PDF, while one that has an answer without an authorisation is refused.
TEST_F(CompartilharNotaDaVendaTest, AnOfflineDocumentGoesWithoutXmlAndOneAnsweredWithoutAuthorisationIsNotShared) {
    VendaDto offline = vendaSalva();
    // The last argument asks for the offline emission; the document kept here is the one the loop
    // below alters.
    const NotaFiscalDto guardada = servico.emitirNotaFiscal(offline, std::nullopt, true);
    servico.compartilharNFCeOuRecebimento(offline, DadosEmpresaDto(), {});
    ASSERT_EQ(compartilhados.arquivos.size(), 1);
    // A single PDF and no XML, because there is no protocol yet to go with the signed document.
    EXPECT_EQ(nomes(compartilhados.arquivos.last()),
              QStringList{QStringLiteral("NFC-e %1 Serie %2.pdf").arg(guardada.numero).arg(guardada.serie)});

    // A batch only received, and a rejection (its protNFe carries no protocol number).
    const QByteArray recebido = "<retEnviNFe versao=\"4.00\"><tpAmb>2</tpAmb><cStat>103</cStat>"
                                "<xMotivo>Lote recebido com sucesso</xMotivo></retEnviNFe>";
    // Carries the access key of this very document, so the missing protocol number, and not a
    // mismatched key, is what makes it unfit to share.
    const QByteArray rejeitado = "<retEnviNFe versao=\"4.00\"><tpAmb>2</tpAmb><cStat>104</cStat><xMotivo>Lote processado"
                                 "</xMotivo><protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><chNFe>" +
                                 guardada.chaveAcesso.toLatin1() +
                                 "</chNFe><cStat>233</cStat><xMotivo>Rejeição: IE do destinatário não cadastrada"
                                 "</xMotivo></infProt></protNFe></retEnviNFe>";
    // Both answers are written over the same stored document, one after the other, and each has to
    // give the same refusal.
    for (const QByteArray& resposta : {recebido, rejeitado}) {
        db()->execute("UPDATE nota_fiscal SET xml_retornado_autorizacao = ? WHERE id_nota_fiscal = ?",
                      {resposta, guardada.base->id});
        try {
            // The sale is unchanged since the share that worked; only the stored answer differs.
            servico.compartilharNFCeOuRecebimento(offline, DadosEmpresaDto(), {});
            ADD_FAILURE() << resposta.toStdString();
        } catch (const AppException& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Nota fiscal sem protocolo de autorização da SEFAZ. Consulte a situação da "
                                                  "nota no módulo de Notas Pendentes antes de compartilhar."));
        }
    }
    // Still the one share made before the loop: neither refusal reached the dialog.
    EXPECT_EQ(compartilhados.arquivos.size(), 1);
}

}  // namespace venda_service_compartilhamento_test
