/*
 * Drives the receipt service from a sale, a fiscal document or a printer configuration through to
 * the bytes a network printer receives. A test points the settings held by Servico at the address
 * of a capture, calls a print method, waits for the jobs, then decodes them into text lines,
 * images and codes to compare. The wait must come before the jobs are read, since a job counts
 * once it has arrived. A printer that should stay silent is checked with a short wait that must
 * end without a job. Tests of the layout repeat at several paper widths and save the rendered
 * receipt as a screenshot.
 */
#include "app/modules/comprovante/services/comprovante_service.h"

#include <gtest/gtest.h>

#include "app/modules/comprovante/testdata/comprovante_fixture.h"
#include "app/modules/configuracoes/submodules/ponto_impressao_config/exceptions/ponto_impressao_exception.h"
#include "pkg_nota_fiscal_eletronica/testdata/danfe_fixture.h"
#include "pkg_printer_plugin/exceptions/printer_exception.h"
#include "testing/barcode_reader.h"
#include "testing/escpos_decoder.h"
#include "testing/network_printer_capture.h"
#include "testing/screen_testing.h"
#include "testing/venda_de_teste.h"

namespace comprovante_service_test {

using namespace comprovante_fixture;

// The price is fixed at 5, so a quantity of 2 comes out as "2UN X 5,00 10,00" where values are
// printed. An empty ponto makes a line that belongs to no print point.
VendaItemDto item(const QString& descricao, const QString& ponto, double qtd = 1) {
    VendaItemDto i = itemDeVenda(QString(), QString(), descricao, qtd, 5);
    i.idPontoImpressaoConfig = ponto;
    return i;
}

// No totals, payments or customer are filled in, because kitchen orders and their cancellations
// print without them. The number 12 is what the order shows as "Nro. atendimento 12". An empty
// list of items is valid input here and is used to test the refusals.
VendaDto vendaDeMesa(QList<VendaItemDto> itens, QList<VendaItemComposicaoDto> composicoes = {}) {
    VendaDto venda;
    venda.tipoVenda = EnumTipoVenda::atendimento;
    venda.codigoDispositivo = 1;
    venda.codigoVenda = 57;
    venda.numeroAtendimento = 12;
    venda.itens = std::move(itens);
    venda.composicoes = std::move(composicoes);
    return venda;
}

// The text lines of the one job a printer got.
QStringList linhasDoUnico(const NetworkPrinterCapture& impressora) {
    // Waits first, then counts, so that a job still on its way is not taken for a missing one.
    // These are EXPECT checks because the fatal ASSERT macros can't be used in a function that
    // returns a value; without a job the caller gets an empty list.
    EXPECT_TRUE(impressora.esperarJobs(1));
    const QList<QByteArray> jobs = impressora.jobs();
    EXPECT_EQ(jobs.size(), 1);
    return jobs.isEmpty() ? QStringList() : EscPosDecoder::linhas(jobs.first());
}

// Matches a piece of a single line, so padding and neighbouring columns don't matter, but a text
// wrapped over two lines is not found. An empty list gives false, which means a negative check
// proves something only once the job is known to have arrived.
bool contem(const QStringList& linhas, const QString& texto) {
    return std::any_of(linhas.cbegin(), linhas.cend(), [&](const QString& l) { return l.contains(texto); });
}

void salvar(const QByteArray& job, const QString& nome) {
    EXPECT_TRUE(EscPosDecoder::comoImagem(job).save(ScreenTest::screenshotPath(nome)));
}

TEST(ComprovanteServiceTest, KitchenOrdersGoToTheirPrintPointsAndNothingElsePrints) {
    // One capture for each print point and one for the main printer, so the test can tell both who
    // printed and who stayed silent.
    NetworkPrinterCapture cozinha, bar, copa, desligado, principal;
    Servico s;
    // The main printer is configured and reachable on purpose: its silence at the end then shows a
    // choice of the service and not a lack of settings.
    s.impressora->dados = impressoraDeRede(principal.endereco());
    // The trailing false switches point D off. Its item must then be left out rather than sent to
    // another printer.
    s.pontos->pontos = {ponto("A", "Cozinha", cozinha), ponto("B", "Bar", bar), ponto("C", "Copa", copa),
                        ponto("D", "Desligado", desligado, false)};
    // With values hidden an order line is quantity, unit and name, as in "2UN Feijoada"; the
    // checks below are written for that form.
    s.comprovantes->dados.habilitadoExibirValoresItens = false;
    VendaItemComposicaoDto pizza;
    pizza.base.id = QStringLiteral("pizza");
    pizza.descricao = QStringLiteral("Pizza grande");
    pizza.unidade = QStringLiteral("UN");
    pizza.qtd = 1;
    pizza.idPontoImpressaoConfig = QStringLiteral("A");
    VendaItemDto calabresa = item(QStringLiteral("Calabresa"), QStringLiteral("B"));
    // The link to the composition must be set before the item is copied into pizza.itens and into
    // the sale, since both hold copies. The two flavours name point B themselves, while their
    // pizza names A, which sets up the conflict this test decides.
    calabresa.idVendaItemComposicao = pizza.base.id;
    VendaItemDto mussarela = item(QStringLiteral("Mussarela"), QStringLiteral("B"));
    mussarela.idVendaItemComposicao = pizza.base.id;
    pizza.itens = {calabresa, mussarela};
    // The flavours appear twice, as plain items of the sale and inside the composition, so the
    // service has to recognise them by their link and keep them off the bar's order. "Sem ponto"
    // has no print point, and since the main printer stays silent it is printed nowhere.
    const VendaDto venda = vendaDeMesa({item("Feijoada", "A", 2), item("Caipirinha", "B"), item("Salada", "C"),
                                        item("Sorvete", "D"), item("Sem ponto", QString()), calabresa, mussarela},
                                       {pizza});
    s.servico.imprimirPedidoAtendimento(venda, false);

    const QStringList linhasCozinha = linhasDoUnico(cozinha);
    EXPECT_EQ(linhasCozinha.first().trimmed(), QStringLiteral("Cozinha"));
    EXPECT_TRUE(contem(linhasCozinha, QStringLiteral("2UN Feijoada")));
    // The composition's lines go with it to its point, not to their own.
    EXPECT_TRUE(contem(linhasCozinha, QStringLiteral("1UN Pizza grande")));
    // Two flavours share one pizza, so each is printed as the fraction 1/2 under it.
    EXPECT_TRUE(contem(linhasCozinha, QStringLiteral(" 1/2 Calabresa")));
    EXPECT_TRUE(contem(linhasCozinha, QStringLiteral("Nro. atendimento 12")));
    const QStringList linhasBar = linhasDoUnico(bar);
    EXPECT_TRUE(contem(linhasBar, QStringLiteral("1UN Caipirinha")));
    EXPECT_FALSE(contem(linhasBar, QStringLiteral("Calabresa")));
    EXPECT_TRUE(contem(linhasDoUnico(copa), QStringLiteral("1UN Salada")));
    // These two waits come after the three orders have arrived, so the service has already
    // finished its work and a stray job would have had time to show up.
    EXPECT_FALSE(desligado.esperarJobs(1, 200));
    EXPECT_FALSE(principal.esperarJobs(1, 200));
    salvar(cozinha.jobs().first(), QStringLiteral("pedido_atendimento_cozinha_48"));
}

TEST(ComprovanteServiceTest, AFailureOnTheFirstPointPrintsNothingOnTheOthersAndNamesIt) {
    // The refusing printer belongs to the first point of the list, and the two healthy ones come
    // after it. That order is what makes the silence of B and C meaningful.
    NetworkPrinterCapture recusada(NetworkPrinterCapture::Modo::recusar), bar, copa;
    Servico s;
    s.pontos->pontos = {ponto("A", "Cozinha", recusada), ponto("B", "Bar", bar), ponto("C", "Copa", copa)};
    try {
        s.servico.imprimirPedidoAtendimento(vendaDeMesa({item("Feijoada", "A"), item("Chopp", "B"), item("Salada", "C")}),
                                            false);
        // Reached only when no exception was thrown. An exception of another type is not caught
        // below and fails the test as well.
        ADD_FAILURE() << "printed";
    } catch (const PontoImpressaoException& error) {
        // The exception carries the point itself, so a caller can tell which of several printers
        // failed without parsing the message.
        EXPECT_EQ(error.dto.descricao, QStringLiteral("Cozinha"));
        // The whole message is compared, including the quoted address, because a user with several
        // printers needs it to find the wrong configuration.
        EXPECT_EQ(error.message(), QStringLiteral("A impressora recusou a comunicação. Verifique o IP configurado.\n"
                                                 "IP configurado: \"") + recusada.endereco() + u'"');
    }
    EXPECT_FALSE(bar.esperarJobs(1, 200));
    EXPECT_FALSE(copa.esperarJobs(1, 200));
}

TEST(ComprovanteServiceTest, WithoutEnabledPointsOneOrderOfTheNewLinesGoesToTheMainPrinter) {
    // A fresh capture and service are built for each width, so the check for exactly one job is
    // not disturbed by the previous round.
    for (const int colunas : {32, 48}) {
        SCOPED_TRACE(colunas);
        NetworkPrinterCapture principal, desligado;
        Servico s;
        s.impressora->dados = impressoraDeRede(principal.endereco(), colunas);
        // "Pastel" names this point, but the point is switched off and no other exists. The order
        // then falls back to the main printer instead of dropping the line, unlike the case where
        // some other point is enabled.
        s.pontos->pontos = {ponto("A", "Cozinha", desligado, false)};
        // Ties the setting to the width so that two rounds cover two layouts: values shown at 32
        // columns, values hidden at 48.
        s.comprovantes->dados.habilitadoExibirValoresItens = colunas < 48;
        VendaItemDto jaEnviado = item("Ja enviado", "A");
        // A creation time marks a line as already stored, and so already ordered. The other items
        // leave it empty, which is how the service picks out the new ones.
        jaEnviado.base.dataHoraCriado = QDateTime::currentDateTime();
        VendaItemDto cancelado = item("Cancelado", QString());
        cancelado.cancelado = true;
        VendaItemDto operadoraAna = item("Refrigerante", QString(), 2);
        // This line has an operator and "Pastel" has none, so the order must show both a named
        // attendant and the text for an unknown one.
        operadoraAna.operador = OperadorSimple{QStringLiteral("1"), QStringLiteral("Ana")};
        s.servico.imprimirPedidoAtendimento(vendaDeMesa({jaEnviado, cancelado, operadoraAna, item("Pastel", "A")}), false);
        const QStringList linhas = linhasDoUnico(principal);
        // With values, on two lines below 48 columns; without, quantity and unit before the name.
        if (colunas < 48) {
            // Two units at the fixed price of 5 make 10,00. The name is checked separately because
            // at this width it stands on a line of its own.
            EXPECT_TRUE(contem(linhas, QStringLiteral("2UN X 5,00 10,00")));
            EXPECT_TRUE(contem(linhas, QStringLiteral("Refrigerante")));
        } else {
            EXPECT_TRUE(contem(linhas, QStringLiteral("2UN Refrigerante")));
            EXPECT_TRUE(contem(linhas, QStringLiteral("1UN Pastel")));
        }
        EXPECT_TRUE(contem(linhas, QStringLiteral("Atendente: Ana")));
        EXPECT_TRUE(contem(linhas, QStringLiteral("Atendente: Nao informado.")));
        EXPECT_FALSE(contem(linhas, QStringLiteral("Ja enviado")));
        EXPECT_FALSE(contem(linhas, QStringLiteral("Cancelado")));
        // A disabled point must stay silent even when it is the only one configured and an item
        // names it.
        EXPECT_FALSE(desligado.esperarJobs(1, 200));
        salvar(principal.jobs().first(), QStringLiteral("pedido_atendimento_principal_%1").arg(colunas));
    }
}

TEST(ComprovanteServiceTest, KitchenCancellationsSayNotToProduceAndNothingHappensWithoutLines) {
    NetworkPrinterCapture cozinha;
    Servico s;
    s.pontos->pontos = {ponto("A", "Cozinha", cozinha)};
    const VendaDto venda = vendaDeMesa({});
    // Both lists of lines are empty, so the call has to return quietly. The count of zero reads
    // shows that it leaves before it even loads the receipt settings.
    s.servico.imprimirCancelamentoPedidoAtendimento(venda, false, {}, {});
    EXPECT_EQ(s.comprovantes->leituras, 0);
    EXPECT_FALSE(cozinha.esperarJobs(1, 200));

    // The cancelled line is handed over in the last argument while the sale itself still has no
    // items, so what is printed comes from the arguments and not from the sale.
    VendaItemDto cancelado = item("Feijoada", "A");
    cancelado.cancelado = true;
    s.servico.imprimirCancelamentoPedidoAtendimento(venda, false, {}, {cancelado});
    const QStringList linhas = linhasDoUnico(cozinha);
    EXPECT_TRUE(contem(linhas, QStringLiteral("NAO PRODUZIR")));
    EXPECT_TRUE(contem(linhas, QStringLiteral("ITEM JA CANCELADO")));
    EXPECT_TRUE(contem(linhas, QStringLiteral("1UN Feijoada - CANCELADO")));
}

TEST(ComprovanteServiceTest, TheTestPageExercisesEveryLineAndItsQrCodeReadsBack) {
    for (const int colunas : {32, 48}) {
        SCOPED_TRACE(colunas);
        NetworkPrinterCapture impressora;
        Servico s;
        // The printer is passed as an argument and none is stored in the service's settings. A
        // configuration can therefore be tried out before it is saved.
        s.servico.imprimirTeste(impressoraDeRede(impressora.endereco(), colunas));
        ASSERT_TRUE(impressora.esperarJobs(1));
        const QByteArray job = impressora.jobs().first();
        const QStringList linhas = EscPosDecoder::linhas(job);
        EXPECT_TRUE(contem(linhas, QStringLiteral("TESTE DE IMPRESSAO")));
        EXPECT_TRUE(contem(linhas, QStringLiteral("CNPJ: 12.345.678/0001-95")));
        // Comparing with the condition checks both directions at once: the two-line sample must be
        // there at 32 columns and absent at 48, and the right-hand text the other way round.
        EXPECT_EQ(contem(linhas, QStringLiteral("Impressao em duas linhas")), colunas < 48);
        EXPECT_EQ(contem(linhas, QStringLiteral("TEXTO A DIREITA")), colunas >= 48);
        const QList<QImage> imagens = EscPosDecoder::imagens(job);
        // Fatal, because first() on an empty list is invalid. The test page holds one image, the
        // QR code, and decoding it shows that it was drawn large and sharp enough to be read.
        ASSERT_EQ(imagens.size(), 1);
        const QList<CodigoLido> lidos = lerCodigos(imagens.first());
        ASSERT_EQ(lidos.size(), 1);
        EXPECT_EQ(lidos.first().texto, QStringLiteral("QR Code de exemplo."));
        salvar(job, QStringLiteral("comprovante_teste_%1").arg(colunas));
    }
}

TEST(ComprovanteServiceTest, TheHeaderPrintsOnlyTheAddressLinesThatHoldSomething) {
    // A row pairs an address with the exact header lines it must give, in order. The name is only
    // for the trace, which tells the rows apart when one fails.
    struct Caso {
        const char* nome;
        EnderecoDto endereco;
        QStringList linhas;
    };
    EnderecoDto completo;
    completo.logradouro = QStringLiteral("Rua das Flores");
    completo.numero = QStringLiteral("100");
    completo.cep = QStringLiteral("01001-000");
    completo.pontoReferencia = QStringLiteral("Ao lado do banco");
    EnderecoDto soRua;
    // Without a number the street must print alone, with no dangling comma or empty label after
    // it.
    soRua.logradouro = QStringLiteral("Rua das Flores");
    EnderecoDto soReferencia;
    soReferencia.pontoReferencia = QStringLiteral("Perto da praça");
    // Its district line is wider than the 32 columns just after "CEP:".
    EnderecoDto cepNaQuebra = completo;
    cepNaQuebra.pontoReferencia.clear();
    // Together the parts make "Centro, Sao Paulo, SP, - CEP: 01001-000", 39 characters. Column 32
    // falls inside the postcode, so a plain break at the last blank would strand "CEP:". The
    // expected break comes before the dash instead, giving lines of 22 and 16 characters.
    cepNaQuebra.bairro = QStringLiteral("Centro");
    CidadeDto saoPaulo;
    saoPaulo.codigoCidade = 3550308;
    saoPaulo.descricao = QStringLiteral("São Paulo");
    saoPaulo.siglaEstado = QStringLiteral("SP");
    cepNaQuebra.cidade = saoPaulo;
    // A reference that fills a line alone, too wide to share one with its label.
    EnderecoDto referenciaLonga;
    // The value has 29 characters and fits in 32 columns, but with "Referencia: " before it the
    // line would need 41. The label therefore gets its own line and the value is not cut.
    referenciaLonga.pontoReferencia = QStringLiteral("Condomínio-Parque-das-Árvores");
    // The expected lines are written without accents, because that is how the text reads back from
    // the job: "praça" becomes "praca".
    const QList<Caso> casos = {
        {"three lines", completo,
         {QStringLiteral("Rua das Flores, 100"), QStringLiteral("CEP: 01001-000"),
          QStringLiteral("Referencia: Ao lado do banco")}},
        {"street only", soRua, {QStringLiteral("Rua das Flores")}},
        {"reference only", soReferencia, {QStringLiteral("Referencia: Perto da praca")}},
        {"the postcode's label kept with it", cepNaQuebra,
         {QStringLiteral("Rua das Flores, 100"), QStringLiteral("Centro, Sao Paulo, SP,"),
          QStringLiteral("- CEP: 01001-000")}},
        {"a label apart from a value that fills the line", referenciaLonga,
         {QStringLiteral("Referencia:"), QStringLiteral("Condominio-Parque-das-Arvores")}},
        {"no address", EnderecoDto(), {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        NetworkPrinterCapture impressora;
        Servico s;
        s.empresa->dados->endereco = caso.endereco;
        s.servico.imprimirTeste(impressoraDeRede(impressora.endereco(), 32));
        QStringList linhas;
        // Trimming removes the blanks used for alignment, which would otherwise defeat the exact
        // searches below.
        for (const QString& linha : linhasDoUnico(impressora)) linhas.append(linha.trimmed());
        // Between the CNPJ and the phone stand the address lines and nothing else.
        const qsizetype cnpj = linhas.indexOf(QStringLiteral("CNPJ: 12.345.678/0001-95"));
        const qsizetype fone = linhas.indexOf(QStringLiteral("(11) 3333-4444"));
        ASSERT_GE(cnpj, 0);
        ASSERT_GT(fone, cnpj);
        EXPECT_EQ(linhas.mid(cnpj + 1, fone - cnpj - 1), caso.linhas);
    }
}

TEST(ComprovanteServiceTest, ImagePrintersGetOnePngWhoseCodesReadBack) {
    NetworkPrinterCapture impressora;
    Servico s;
    s.servico.imprimirTeste(impressoraDeRede(impressora.endereco(), 32, EnumPrinterMode::pos));
    ASSERT_TRUE(impressora.esperarJobs(1));
    const QByteArray job = impressora.jobs().first();
    // In this mode the job is the picture itself, with no ESC/POS commands around it, so it is
    // loaded directly instead of going through the decoder.
    ASSERT_TRUE(job.startsWith("\x89PNG"));
    const QImage imagem = QImage::fromData(job, "PNG");
    EXPECT_EQ(imagem.width(), 400);
    const QList<CodigoLido> lidos = lerCodigos(imagem);
    ASSERT_EQ(lidos.size(), 1);
    EXPECT_EQ(lidos.first().texto, QStringLiteral("QR Code de exemplo."));
    EXPECT_TRUE(imagem.save(ScreenTest::screenshotPath(QStringLiteral("comprovante_teste_pos"))));
}

TEST(ComprovanteServiceTest, AnOfflineNfceReceiptPrintsBothCopiesConsumersFirst) {
    for (const int colunas : {32, 48}) {
        SCOPED_TRACE(colunas);
        NetworkPrinterCapture impressora;
        Servico s;
        s.impressora->dados = impressoraDeRede(impressora.endereco(), colunas);
        // The function changes the arguments before the document is built from them. Emission type
        // 9 is the offline contingency of the NFC-e: the document is not authorised yet, so the
        // copies must announce that and show no protocol.
        const NFe nfe = documentoDanfe(QStringLiteral("65"), [](Ide::Args& ide, InfNFe::Args& args) {
            ide.tpEmis = QStringLiteral("9");
            comItens(args, 3);
        });
        // The 7 and the text are not part of the fiscal document. They travel beside it and must
        // appear on both copies as attendance number and note.
        s.servico.imprimirDANFE(notaDe(nfe, EnumModelo::NFCe), false, 7, QStringLiteral("Sem cebola"));
        ASSERT_TRUE(impressora.esperarJobs(2));
        const QList<QByteArray> jobs = impressora.jobs();
        ASSERT_EQ(jobs.size(), 2);
        const QStringList consumidor = EscPosDecoder::linhas(jobs[0]);
        const QStringList estabelecimento = EscPosDecoder::linhas(jobs[1]);
        EXPECT_TRUE(contem(consumidor, QStringLiteral("Via consumidor")));
        EXPECT_FALSE(contem(consumidor, QStringLiteral("Via estabelecimento")));
        EXPECT_TRUE(contem(estabelecimento, QStringLiteral("Via estabelecimento")));
        for (const QStringList& via : {consumidor, estabelecimento}) {
            EXPECT_TRUE(contem(via, QStringLiteral("EMITIDA EM CONTINGENCIA")));
            EXPECT_FALSE(contem(via, QStringLiteral("Protocolo de Autorizacao:")));
            EXPECT_TRUE(contem(via, QStringLiteral("Obs.: Sem cebola")));
            EXPECT_TRUE(contem(via, QStringLiteral("Nro. atendimento: 7")));
            EXPECT_TRUE(contem(via, QStringLiteral("PRODUTO 3")));
        }
        const QList<QImage> imagens = EscPosDecoder::imagens(jobs[0]);
        ASSERT_FALSE(imagens.isEmpty());
        // The QR code is the last image of the copy. It is compared with the text held by the
        // document itself, so no second copy of the expected value can drift.
        const QList<CodigoLido> qr = lerCodigos(imagens.last());
        ASSERT_EQ(qr.size(), 1);
        EXPECT_EQ(qr.first().texto, nfe.infNFeSupl->qrCode);
        salvar(jobs[0], QStringLiteral("danfe_nfce_contingencia_%1").arg(colunas));
    }
}

TEST(ComprovanteServiceTest, TheNfceReceiptBreaksLinesBetweenWordsAndKeyGroupsAndCreditsNoEmptySource) {
    for (const int colunas : {32, 40, 48}) {
        SCOPED_TRACE(colunas);
        NetworkPrinterCapture impressora;
        Servico s;
        s.impressora->dados = impressoraDeRede(impressora.endereco(), colunas);
        // A street wider than the narrow receipts, as the header prints it.
        s.empresa->dados->endereco.logradouro = QStringLiteral("Avenida Senador Vergueiro de Almeida Prado");
        const NFe nfe = documentoDanfe(QStringLiteral("65"), [](Ide::Args& ide, InfNFe::Args& args) {
            ide.tpAmb = QStringLiteral("2");
            comItens(args, 1);
            // In homologation SEFAZ wants the first item described by this sentence.
            args.det.first().prod->xProd = QStringLiteral("NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
        });
        // Neither an attendance number nor a note is given here, which keeps the receipt down to
        // what comes from the document and the company.
        s.servico.imprimirDANFE(notaDe(nfe, EnumModelo::NFCe), false, std::nullopt, QString());
        QStringList linhas;
        for (const QString& linha : linhasDoUnico(impressora)) linhas << linha.trimmed();
        // Whole sentences, each over as many lines as it needs, none cut inside a word.
        const QString juntas = linhas.join(u' ');
        QStringList frases = {QStringLiteral("EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"),
                              QStringLiteral("Documento Auxiliar da Nota Fiscal de Consumidor Eletronica"),
                              QStringLiteral("Avenida Senador Vergueiro de Almeida Prado, 100")};
        // A wide printer gives the item one line beside its figures, as long as it fits.
        if (colunas < 48) frases << QStringLiteral("1001 NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
        // Joining with one blank restores a sentence that was broken between words. A cut inside a
        // word would leave a blank in its middle, and the search would fail. The street with its
        // number takes 47 characters: it wraps at 32 and 40 columns and fits at 48.
        for (const QString& frase : frases)
            EXPECT_TRUE(juntas.contains(frase)) << frase.toStdString() << "\n" << linhas.join(u'\n').toStdString();
        // The address to look the key up, too wide for a line and without blanks, breaks after a
        // "/" or a ".", never inside a name.
        const QString url = nfe.infNFeSupl->urlChave;
        const qsizetype consulte = linhas.indexOf(QStringLiteral("Consulte pela Chave de Acesso em"));
        ASSERT_GE(consulte, 0);
        QStringList pedacos;
        // Collects lines until they hold as many characters as the address. If one was lost or
        // altered, the loop takes in the line after it or runs to the end, and the comparison
        // below fails.
        for (qsizetype i = consulte + 1; i < linhas.size() && pedacos.join(QString()).size() < url.size(); ++i) pedacos << linhas[i];
        EXPECT_EQ(pedacos.join(QString()), url) << linhas.join(u'\n').toStdString();
        // The last piece is skipped, since it ends where the address ends. Three pieces, for
        // example, are checked at 0 and 1.
        for (qsizetype i = 0; i + 1 < pedacos.size(); ++i)
            EXPECT_TRUE(pedacos[i].endsWith(u'/') || pedacos[i].endsWith(u'.')) << pedacos[i].toStdString();
        // The access key in groups of four, each group whole on its line.
        const QString chave = nfe.infNFe->chaveAcesso();
        QStringList grupos;
        for (const QString& linha : linhas) {
            const QStringList partes = linha.split(u' ', Qt::SkipEmptyParts);
            // A line belongs to the key when its parts are short numbers found in the key. Up to
            // four digits are accepted, not exactly four, so that a group cut in two still gets in
            // and fails the size check below. Words convert to 0 and drop out.
            if (partes.isEmpty() || !std::all_of(partes.cbegin(), partes.cend(), [&chave](const QString& p) {
                    return p.size() <= 4 && chave.contains(p) && p.toULongLong() > 0;
                }))
                continue;
            for (const QString& parte : partes) EXPECT_EQ(parte.size(), 4) << linha.toStdString();
            grupos << partes;
        }
        // Joined again, the groups must give the whole key, which proves that none is missing,
        // repeated or out of order.
        EXPECT_EQ(grupos.join(QString()), chave);
        EXPECT_FALSE(std::any_of(linhas.cbegin(), linhas.cend(), [](const QString& l) { return l.startsWith("Fonte:"); }))
            << "no source of the tax estimate: no line for it";
        salvar(impressora.jobs().first(), QStringLiteral("danfe_nfce_homologacao_%1").arg(colunas));
    }
}

TEST(ComprovanteServiceTest, AnNfePrintsOneSimplifiedDanfeWhoseBarcodeIsTheAccessKey) {
    for (const int colunas : {32, 48}) {
        SCOPED_TRACE(colunas);
        NetworkPrinterCapture impressora;
        Servico s;
        s.impressora->dados = impressoraDeRede(impressora.endereco(), colunas);
        const NFe nfe = documentoDanfe(QStringLiteral("55"), [](Ide::Args&, InfNFe::Args& args) { comItens(args, 2); });
        s.servico.imprimirDANFE(notaDe(nfe, EnumModelo::NFe), false, std::nullopt, QString());
        ASSERT_TRUE(impressora.esperarJobs(1));
        // An authorised document prints a single copy, so a second job within the wait is an
        // error.
        ASSERT_FALSE(impressora.esperarJobs(2, 200));
        const QByteArray job = impressora.jobs().first();
        const QStringList linhas = EscPosDecoder::linhas(job);
        EXPECT_TRUE(contem(linhas, QStringLiteral("DANFE SIMPLIFICADO")));
        EXPECT_TRUE(contem(linhas, QStringLiteral("Protocolo: 135240000012345")));
        const QList<QImage> imagens = EscPosDecoder::imagens(job);
        ASSERT_EQ(imagens.size(), 1);
        QString lido;
        QList<CodigoLido> codigos = lerCodigos(imagens.first());
        std::sort(codigos.begin(), codigos.end(), [](const auto& a, const auto& b) { return a.texto.size() > b.texto.size(); });
        for (const CodigoLido& c : codigos) EXPECT_EQ(c.formato, QStringLiteral("Code128"));
        const QString chave = nfe.infNFe->chaveAcesso();
        // At 32 columns the 44 digits are too many for one barcode and are split into two of 22.
        // Both lists are sorted before comparing, so the order in which the reader finds the codes
        // doesn't matter.
        if (colunas < 48) {
            ASSERT_EQ(codigos.size(), 2);
            QStringList metades{codigos[0].texto, codigos[1].texto};
            metades.sort();
            QStringList esperadas{chave.left(22), chave.mid(22)};
            esperadas.sort();
            EXPECT_EQ(metades, esperadas);
        } else {
            ASSERT_EQ(codigos.size(), 1);
            EXPECT_EQ(codigos.first().texto, chave);
        }
        salvar(job, QStringLiteral("danfe_simplificado_%1").arg(colunas));
    }
}

TEST(ComprovanteServiceTest, MissingSettingsAndCompanyAreRefusedBeforeAnythingPrints) {
    Servico s;
    // A new service has no printer stored, and the call must say so with its own exception type,
    // which callers can tell from other failures.
    EXPECT_THROW(s.servico.imprimirQrCodePix(QStringLiteral("pix"), 1, 1, QStringLiteral("R$ 1,00"), false),
                 PrinterNotConfiguredException);
    EXPECT_FALSE(s.servico.temImpressoraHabilitada());
    NetworkPrinterCapture impressora;
    s.impressora->dados = impressoraDeRede(impressora.endereco());
    EXPECT_TRUE(s.servico.temImpressoraHabilitada());
    s.empresa->dados.reset();
    try {
        // The printer is valid and passed directly, so the missing company is the one thing left
        // to refuse.
        s.servico.imprimirTeste(*s.impressora->dados);
        ADD_FAILURE() << "printed";
    } catch (const AppException& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Dados da empresa não encontrados."));
    }
    try {
        // The company is still missing at this point, yet the expected message is about the items:
        // an empty order is refused for that reason first.
        s.servico.imprimirPedidoAtendimento(vendaDeMesa({}), false);
        ADD_FAILURE() << "printed";
    } catch (const AppException& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Nenhum item encontrado para impressão."));
    }
    // One wait at the end covers the refusals above, since the printer configured for them is this
    // one.
    EXPECT_FALSE(impressora.esperarJobs(1, 200));
}

TEST(ComprovanteServiceTest, APixQrCodeReadsBackWithItsChargeNumber) {
    NetworkPrinterCapture impressora;
    Servico s;
    s.impressora->dados = impressoraDeRede(impressora.endereco(), 32);
    const QString payload = QStringLiteral("00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204000053039865802BR5913Fulano de Tal6008BRASILIA62070503***63041D3D");
    // The count of charges comes before the number of this one: 2 and then 1 print as "1/2".
    s.servico.imprimirQrCodePix(payload, 2, 1, QStringLiteral("R$ 10,00"), false);
    ASSERT_TRUE(impressora.esperarJobs(1));
    const QByteArray job = impressora.jobs().first();
    EXPECT_TRUE(contem(EscPosDecoder::linhas(job), QStringLiteral("Pagamento PIX 1/2")));
    const QList<CodigoLido> lidos = lerCodigos(EscPosDecoder::imagens(job).first());
    ASSERT_EQ(lidos.size(), 1);
    // The whole payload is compared, as a single changed character would make the code useless for
    // paying.
    EXPECT_EQ(lidos.first().texto, payload);
}

}  // namespace comprovante_service_test
