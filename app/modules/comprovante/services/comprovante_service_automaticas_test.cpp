/*
 * Checks which documents follow the finishing of a sale, first as the query methods foretell them
 * and then as they reach a printer. Tables of cases change the receipt settings and two copies of
 * a sale, the current one and the initial one, before calling the service. The printing test
 * captures the jobs sent over the network, has documentoDoJob turn each into a short name and
 * compares the names in order. The last test covers a refusing printer, a missing one and a sale
 * with nothing to print.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/modules/comprovante/testdata/comprovante_fixture.h"
#include "app/shared/exceptions/ticket_impressao_exception.h"
#include "pkg_nota_fiscal_eletronica/testdata/danfe_fixture.h"
#include "testing/network_printer_capture.h"

namespace comprovante_service_automaticas_test {

using namespace comprovante_fixture;

// Whether a payment is new is told by its base fields: left empty the payment counts as new, while
// novo = false fills them as if it had been saved before. The PIX cases depend on this difference.
VendaFormaPagamentoDto pagamento(EnumFormaPagamento forma, bool novo = true) {
    VendaFormaPagamentoDto p;
    p.formaPagamento = forma;
    if (!novo) {
        BaseDtoFields base;
        base.generateInitialFields();
        p.base = base;
    }
    return p;
}

// The smallest sale that automatic printing accepts: finished, with one line and no payments,
// fiscal document or attendance number. Its line has no creation time and so counts as new for the
// kitchen order. Cases add whatever else they need.
VendaDto vendaFinalizada(EnumTipoVenda tipo) {
    VendaDto venda;
    venda.tipoVenda = tipo;
    // A fixed date will do, since what counts is that it is set; the unfinished case further down
    // clears it and loses the receipt and the ticket.
    venda.dataHoraFinalizada = QDateTime(QDate(2026, 1, 2), QTime(10, 0));
    VendaItemDto item;
    item.descricao = QStringLiteral("Café");
    item.qtd = 1;
    venda.itens = {item};
    return venda;
}

// Each row asks temImpressoesAutomaticas a single question, and refusals are mostly paired with an
// accepted twin. The first two rows, for example, differ only in nfce: false gives a receipt, true
// gives none, although the sale issues no document in either.
TEST(ComprovanteServiceAutomaticasTest, WhatFollowsTheFinishingOfASaleByTheReceiptSettings) {
    struct Case {
        const char* nome;
        std::function<void(ConfigComprovantesDto&)> settings;
        std::function<void(VendaDto& venda, VendaDto& inicial)> venda;
        EnumTipoVenda tipo;
        // Passed straight on as emitiraNotaFiscal, apart from nfce, which says whether NFC-e is
        // enabled in the fiscal configuration. A sale may issue nothing while NFC-e is on.
        bool emitira;
        EnumModelo modelo;
        bool nfce;
        bool impressora;
        bool esperado;
    };
    // Assigning a fresh DTO first drops what an earlier setup left, then the listed flags go off.
    // A flag missing from this list keeps its default, so a new setting that starts switched on
    // has to be added here, or the rows expecting false may turn true.
    const auto semNada = [](ConfigComprovantesDto& c) {
        c = ConfigComprovantesDto();
        c.habilitadoVenda = c.habilitadoDanfeSimplificadoNFe = c.habilitadoNFCe = c.habilitadoCarnePagamento = false;
        c.habilitadoRecebimento = c.habilitadoDevolucao = c.habilitadoPix = c.habilitadoTransacaoPOS = false;
    };
    // Takes a pointer to member, so a row names the one flag it wants on. The inner lambda
    // outlives this call and therefore captures both semNada and flag by value.
    const auto com = [semNada](bool ConfigComprovantesDto::*flag) {
        return [semNada, flag](ConfigComprovantesDto& c) {
            semNada(c);
            c.*flag = true;
        };
    };
    const auto nada = [](VendaDto&, VendaDto&) {};
    // Changes to v describe the sale as it stands now, changes to i the sale as handed in at
    // first. The PIX rows touch just i, which shows that new payments are looked for there.
    const Case cases[] = {
        {"receipt of a plain sale", com(&ConfigComprovantesDto::habilitadoVenda), nada, EnumTipoVenda::negociacao, false,
         EnumModelo::NFCe, false, true, true},
        {"no receipt where NFC-e is on", com(&ConfigComprovantesDto::habilitadoVenda), nada, EnumTipoVenda::negociacao, false,
         EnumModelo::NFCe, true, true, false},
        {"no receipt of a delivery", com(&ConfigComprovantesDto::habilitadoVenda), nada, EnumTipoVenda::delivery, false,
         EnumModelo::NFCe, false, true, false},
        {"nothing without an enabled printer", com(&ConfigComprovantesDto::habilitadoVenda), nada, EnumTipoVenda::negociacao,
         false, EnumModelo::NFCe, false, false, false},
        {"the NFC-e DANFE", com(&ConfigComprovantesDto::habilitadoNFCe), nada, EnumTipoVenda::negociacao, true,
         EnumModelo::NFCe, true, true, true},
        {"no NF-e DANFE when only the NFC-e one is on", com(&ConfigComprovantesDto::habilitadoNFCe), nada,
         EnumTipoVenda::negociacao, true, EnumModelo::NFe, true, true, false},
        {"no DANFE of an open delivery", com(&ConfigComprovantesDto::habilitadoNFCe),
         [](VendaDto& v, VendaDto&) { v.delivery = VendaDelivery{}; v.delivery->status = EnumDeliveryPedidoStatus::aberto; },
         EnumTipoVenda::delivery, true, EnumModelo::NFCe, true, true, false},
        {"the DANFE of a finished delivery", com(&ConfigComprovantesDto::habilitadoNFCe),
         [](VendaDto& v, VendaDto&) { v.delivery = VendaDelivery{}; v.delivery->status = EnumDeliveryPedidoStatus::finalizado; },
         EnumTipoVenda::delivery, true, EnumModelo::NFCe, true, true, true},
        {"the booklet of a sale on credit", com(&ConfigComprovantesDto::habilitadoCarnePagamento),
         [](VendaDto& v, VendaDto&) { v.pagamento = VendaPagamento({pagamento(EnumFormaPagamento::crediario)}); },
         EnumTipoVenda::negociacao, false, EnumModelo::NFCe, false, true, true},
        {"the attendance number", com(&ConfigComprovantesDto::habilitadoNumeroAtendimento),
         [](VendaDto& v, VendaDto&) { v.numeroAtendimento = 3; }, EnumTipoVenda::autoatendimento, false, EnumModelo::NFCe,
         false, true, true},
        {"a kiosk sale without attendance number", com(&ConfigComprovantesDto::habilitadoNumeroAtendimento), nada,
         EnumTipoVenda::autoatendimento, false, EnumModelo::NFCe, false, true, false},
        {"a new PIX payment", com(&ConfigComprovantesDto::habilitadoPix),
         [](VendaDto&, VendaDto& i) { i.pagamento = VendaPagamento({pagamento(EnumFormaPagamento::pix)}); },
         EnumTipoVenda::negociacao, false, EnumModelo::NFCe, false, true, true},
        {"a PIX payment saved before", com(&ConfigComprovantesDto::habilitadoPix),
         [](VendaDto&, VendaDto& i) { i.pagamento = VendaPagamento({pagamento(EnumFormaPagamento::pix, false)}); },
         EnumTipoVenda::negociacao, false, EnumModelo::NFCe, false, true, false},
        {"returned items of a table sale", com(&ConfigComprovantesDto::habilitadoDevolucao),
         [](VendaDto& v, VendaDto&) { v.itensDevolvidos = {VendaItemDevolvidoDto()}; }, EnumTipoVenda::atendimento, false,
         EnumModelo::NFCe, false, true, false},
        {"returned items of a counter sale", com(&ConfigComprovantesDto::habilitadoDevolucao),
         [](VendaDto& v, VendaDto&) { v.itensDevolvidos = {VendaItemDevolvidoDto()}; }, EnumTipoVenda::negociacao, false,
         EnumModelo::NFCe, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        // A capture and a service for each row keep settings and jobs of one case from leaking
        // into the next.
        NetworkPrinterCapture impressora;
        Servico s;
        // Without this assignment the service has no enabled printer, and the answer must be false
        // even though the receipt itself is switched on.
        if (c.impressora) s.impressora->dados = impressoraDeRede(impressora.endereco());
        c.settings(s.comprovantes->dados);
        VendaDto venda = vendaFinalizada(c.tipo);
        // Copied before the row's change runs, so that a row can alter one of the two sales and
        // leave the other as it was.
        VendaDto inicial = venda;
        c.venda(venda, inicial);
        NfeConfigDto nfe;
        nfe.nfcHabilitada = c.nfce;
        EXPECT_EQ(s.servico.temImpressoesAutomaticas(c.modelo, nfe, c.emitira, venda, inicial), c.esperado);
    }
}

// Follows one table sale through the conditions of a kitchen order: a new line, a line already
// saved, a configured point that does not take the line, and the setting switched off.
TEST(ComprovanteServiceAutomaticasTest, AKitchenOrderIsDueForNewLinesOfOpenServiceAndAlwaysForTheKiosk) {
    NetworkPrinterCapture cozinha, principal;
    Servico s;
    s.impressora->dados = impressoraDeRede(principal.endereco());
    VendaDto mesa = vendaFinalizada(EnumTipoVenda::atendimento);
    // No point is configured yet, so the general printer is enough for the order to be due.
    EXPECT_TRUE(s.servico.temImpressaoAutomaticaDoPedidoParaRealizar(mesa));
    // The creation time is what marks a line as already saved. Its value does not matter, and with
    // the sale's single line marked nothing is left to print.
    mesa.itens.first().base.dataHoraCriado = QDateTime::currentDateTime();
    EXPECT_FALSE(s.servico.temImpressaoAutomaticaDoPedidoParaRealizar(mesa)) << "only new lines are due";
    EXPECT_TRUE(s.servico.temImpressaoAutomaticaDoPedidoParaRealizar(vendaFinalizada(EnumTipoVenda::autoatendimento)));
    // From here on a point exists, and the line is not assigned to it. The general printer is
    // still configured, so the false below also shows that such a line does not fall back to it.
    s.pontos->pontos = {ponto("A", "Cozinha", cozinha)};
    EXPECT_FALSE(s.servico.temImpressaoAutomaticaDoPedidoParaRealizar(vendaFinalizada(EnumTipoVenda::atendimento)))
        << "a line of no enabled point prints nowhere";
    s.comprovantes->dados.habilitadoPedidoAtendimento = false;
    EXPECT_FALSE(s.servico.temImpressaoAutomaticaDoPedidoParaRealizar(vendaFinalizada(EnumTipoVenda::autoatendimento)));
}

// What a printed job is, by the line that only that document has.
QString documentoDoJob(const QByteArray& job) {
    // The job is raw printer data; decoding it to text lines lets the marks below be compared as
    // plain prefixes.
    const QStringList linhas = EscPosDecoder::linhas(job);
    // The order is a priority, because the first mark found anywhere in the job wins. A job with
    // "PIX" on its second line and "AUT " on its ninth is named pos, since "AUT " is tried
    // earlier. Marks that other documents might also contain belong at the end.
    const QList<std::pair<QString, QString>> marcas = {
        {QStringLiteral("Documento Auxiliar"), QStringLiteral("danfe")},
        {QStringLiteral("CONFERENCIA - VENDA"), QStringLiteral("conferencia")},
        {QStringLiteral("CARNE DE PAGAMENTO"), QStringLiteral("carne")},
        {QStringLiteral("NRO. ATENDIMENTO"), QStringLiteral("atendimento")},
        {QStringLiteral("TICKET - VENDA"), QStringLiteral("ticket")},
        {QStringLiteral("RECEBIMENTO DE CREDIARIO"), QStringLiteral("recebimento")},
        {QStringLiteral("DEVOLUCAO"), QStringLiteral("devolucao")},
        {QStringLiteral("AUT "), QStringLiteral("pos")},
        {QStringLiteral("PIX"), QStringLiteral("pix")},
        {QStringLiteral("VENDA 0"), QStringLiteral("venda")},
    };
    // Marks form the outer loop and lines the inner one; the other way round, the position in the
    // print would decide instead of the priority. Trimming lets indented or centred lines match
    // too.
    for (const auto& [marca, nome] : marcas)
        for (const QString& linha : linhas)
            if (linha.trimmed().startsWith(marca)) return nome;
    // An unknown job still gets a name, so it shows up as a difference in the compared list
    // instead of vanishing from it.
    return QStringLiteral("?");
}

// Runs the real printing for each row and compares what arrived, in order, along with the error
// text. A row with an error expects no job at all, which shows that the fiscal document is checked
// before anything is printed.
TEST(ComprovanteServiceAutomaticasTest, TheAutomaticPrintsRunInOrderAsTheSettingsAndTheSaleAsk) {
    struct Case {
        const char* nome;
        std::function<void(ConfigComprovantesDto&)> settings;
        std::function<void(VendaDto& venda, VendaDto& inicial)> venda;
        // The fiscal document given: none, the sale's or another one.
        enum { semNota, daVenda, outra } nota = semNota;
        // Goes to imprimirComprovanteNaoFiscal. With NFC-e on, the plain receipt is normally
        // dropped; this brings it back behind the DANFE, as in the row expecting danfe and then
        // venda.
        bool naoFiscalComNota = false;
        bool nfce = false;
        // Names as documentoDoJob gives them, in printing order; an empty list means that no job
        // may arrive.
        QStringList esperado;
        // Text of the expected AppException. The default lets rows without an error leave it out,
        // and stays equal to the empty text kept when nothing is thrown.
        QString erro = QString();
    };
    // The flags are copied out of the list, whose array ends with the call that gave it.
    const auto apenas = [](std::initializer_list<bool ConfigComprovantesDto::*> lista) {
        return [flags = std::vector<bool ConfigComprovantesDto::*>(lista)](ConfigComprovantesDto& c) {
            // Same idea as semNada above, but the attendance number and ticket flags are cleared
            // as well, because here every extra job would break the comparison.
            c = ConfigComprovantesDto();
            for (auto flag : {&ConfigComprovantesDto::habilitadoVenda, &ConfigComprovantesDto::habilitadoDanfeSimplificadoNFe,
                              &ConfigComprovantesDto::habilitadoNFCe, &ConfigComprovantesDto::habilitadoCarnePagamento,
                              &ConfigComprovantesDto::habilitadoNumeroAtendimento, &ConfigComprovantesDto::habilitadoTicket,
                              &ConfigComprovantesDto::habilitadoRecebimento, &ConfigComprovantesDto::habilitadoDevolucao,
                              &ConfigComprovantesDto::habilitadoPix, &ConfigComprovantesDto::habilitadoTransacaoPOS})
                c.*flag = false;
            // Has to come after the clearing loop, which would otherwise switch the wanted flags
            // off again.
            for (auto flag : flags) c.*flag = true;
        };
    };
    // The id is set on venda alone. The loop below copies it into the document for daVenda, so the
    // two agree, while outra gets a different id.
    const auto comNfce = [](VendaDto& v, VendaDto&) { v.idNotaFiscal = QStringLiteral("nfce-1"); };
    // An open delivery holds back the DANFE even though the document is given and its setting is
    // on; with the non-fiscal receipt asked for, a conference is printed in its place.
    const auto entregaAberta = [comNfce](VendaDto& v, VendaDto& i) {
        comNfce(v, i);
        v.tipoVenda = EnumTipoVenda::delivery;
        v.delivery = VendaDelivery{};
        v.delivery->status = EnumDeliveryPedidoStatus::aberto;
    };
    // Both records go into venda, the current state, unlike the payments of pixEPos, which go into
    // the initial one.
    const auto recebeEDevolve = [](VendaDto& v, VendaDto&) {
        RecebimentoPagamentoDto recebido;
        recebido.valor = recebido.valorLiquido = 20;
        v.recebimentosPagamentos = {recebido};
        VendaItemDevolvidoDto devolvido;
        devolvido.descricao = QStringLiteral("Camisa");
        devolvido.quantidade = 1;
        v.itensDevolvidos = {devolvido};
    };
    // Puts three payments into the initial sale: a new PIX of 10, a saved PIX and a new card
    // payment of 30 with a payment order. Two jobs are expected, pix and pos, as the saved payment
    // must not be printed again.
    const auto pixEPos = [](VendaDto&, VendaDto& i) {
        VendaFormaPagamentoDto pix = pagamento(EnumFormaPagamento::pix);
        pix.valor = 10;
        VendaFormaPagamentoDto gravado = pagamento(EnumFormaPagamento::pix, false);
        VendaFormaPagamentoDto ordem = pagamento(EnumFormaPagamento::cartaoCredito);
        ordem.valor = 30;
        // The serial makes this card payment a payment order, which is what the transaction
        // voucher is printed for.
        ordem.serialOrdemPagamentoAplicativo = QStringLiteral("POS-1");
        VendaFormaPagamentoTransacaoDto transacao;
        transacao.base = BaseDtoFields();
        transacao.codigoAutorizacao = QStringLiteral("X1");
        ordem.transacao = transacao;
        i.pagamento = VendaPagamento({pix, gravado, ordem});
    };
    const auto nada = [](VendaDto&, VendaDto&) {};
    const Case cases[] = {
        {"a plain sale's receipt", apenas({&ConfigComprovantesDto::habilitadoVenda}), nada, Case::semNota, false, false,
         {"venda"}},
        {"no receipt where NFC-e is on", apenas({&ConfigComprovantesDto::habilitadoVenda}), nada, Case::semNota, false, true,
         {}},
        {"the NFC-e's DANFE and then its non-fiscal receipt",
         apenas({&ConfigComprovantesDto::habilitadoNFCe, &ConfigComprovantesDto::habilitadoVenda}), comNfce, Case::daVenda,
         true, true, {"danfe", "venda"}},
        {"no DANFE of an open delivery, but its conference", apenas({&ConfigComprovantesDto::habilitadoNFCe}),
         entregaAberta, Case::daVenda, true, true, {"conferencia"}},
        {"the sale's document not given", apenas({&ConfigComprovantesDto::habilitadoNFCe}), comNfce, Case::semNota, false,
         true, {}, QStringLiteral("Nota fiscal não carregada.")},
        {"another sale's document", apenas({&ConfigComprovantesDto::habilitadoNFCe, &ConfigComprovantesDto::habilitadoPix}),
         [&](VendaDto& v, VendaDto& i) {
             // The PIX payments are here on purpose: their setting is on and they would be due,
             // yet the mismatched document must stop the run before they print.
             comNfce(v, i);
             pixEPos(v, i);
         },
         Case::outra, false, true, {}, QStringLiteral("Nota fiscal carregada não é a mesma da venda.")},
        {"booklet, attendance number and tickets after the receipt",
         apenas({&ConfigComprovantesDto::habilitadoVenda, &ConfigComprovantesDto::habilitadoCarnePagamento,
                 &ConfigComprovantesDto::habilitadoNumeroAtendimento, &ConfigComprovantesDto::habilitadoTicket}),
         [](VendaDto& v, VendaDto&) { v.numeroAtendimento = 5; }, Case::semNota, false, false,
         {"venda", "carne", "atendimento", "ticket"}},
        {"a kiosk sale without attendance number skips only that print",
         apenas({&ConfigComprovantesDto::habilitadoNumeroAtendimento, &ConfigComprovantesDto::habilitadoTicket}),
         [](VendaDto& v, VendaDto&) {
             // The type changes but numeroAtendimento stays empty. That skips the attendance print
             // without an error, and the ticket after it still comes out.
             v.tipoVenda = EnumTipoVenda::autoatendimento;
             v.codigoVenda = 31;
         },
         Case::semNota, false, false, {"ticket"}},
        {"instalments received and returns",
         apenas({&ConfigComprovantesDto::habilitadoRecebimento, &ConfigComprovantesDto::habilitadoDevolucao}),
         recebeEDevolve, Case::semNota, false, false, {"recebimento", "devolucao"}},
        {"no receipts nor returns of a table sale",
         apenas({&ConfigComprovantesDto::habilitadoRecebimento, &ConfigComprovantesDto::habilitadoDevolucao}),
         [&](VendaDto& v, VendaDto& i) {
             // The same records as in the row before, now on a table sale: with both settings
             // still on, the type alone suppresses the two prints.
             recebeEDevolve(v, i);
             v.tipoVenda = EnumTipoVenda::atendimento;
         },
         Case::semNota, false, false, {}},
        {"the new PIX payments in one voucher, then each new payment order",
         apenas({&ConfigComprovantesDto::habilitadoPix, &ConfigComprovantesDto::habilitadoTransacaoPOS}), pixEPos,
         Case::semNota, false, false, {"pix", "pos"}},
        {"nothing of an unfinished sale but what is not bound to the finishing",
         apenas({&ConfigComprovantesDto::habilitadoVenda, &ConfigComprovantesDto::habilitadoTicket,
                 &ConfigComprovantesDto::habilitadoRecebimento}),
         [&](VendaDto& v, VendaDto& i) {
             // Clearing the finishing date must drop the receipt and the ticket, while received
             // instalments do not wait for the finishing and are still printed.
             recebeEDevolve(v, i);
             v.dataHoraFinalizada = QDateTime();
         },
         Case::semNota, false, false, {"recebimento"}},
    };
    // Built once for the whole table, since rows differ in the id given to the document and not in
    // its content.
    const NFe nfe = documentoDanfe(QStringLiteral("65"), [](Ide::Args&, InfNFe::Args& args) { comItens(args, 1); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        NetworkPrinterCapture impressora;
        Servico s;
        s.impressora->dados = impressoraDeRede(impressora.endereco());
        c.settings(s.comprovantes->dados);
        VendaDto venda = vendaFinalizada(EnumTipoVenda::negociacao);
        // Set before the copy, so both states of the sale carry the same codes unless a row
        // changes them.
        venda.codigoDispositivo = 1;
        venda.codigoVenda = 57;
        VendaDto inicial = venda;
        c.venda(venda, inicial);
        NfeConfigDto nfeConfig;
        nfeConfig.nfcHabilitada = c.nfce;
        nfeConfig.imprimirComprovanteNaoFiscal = c.naoFiscalComNota;
        std::optional<NotaFiscalDto> nota;
        if (c.nota != Case::semNota) {
            nota = notaDe(nfe, EnumModelo::NFCe);
            // base is an optional and needs a value before its id can be written. The id is read
            // after the row's change has run, so daVenda sees the "nfce-1" put there by comNfce.
            nota->base = BaseDtoFields();
            nota->base->id = c.nota == Case::daVenda ? venda.idNotaFiscal : QStringLiteral("outra");
        }
        // One instalment is given to all rows, so the booklet's setting decides: it prints just in
        // the row that turns habilitadoCarnePagamento on.
        const QList<ContaPagarReceberDto> contas = {ContaPagarReceberDto()};
        QString erro;
        // An AppException is kept as text, so a row that should succeed fails with the message
        // shown. Exceptions of other kinds leave the loop and fail the test.
        try {
            s.servico.impressoesAutomaticas(nfeConfig, nota, contas, venda, inicial);
        } catch (const AppException& e) {
            erro = e.text();
        }
        EXPECT_EQ(erro, c.erro);
        // Jobs arrive over the network, so the test waits for the expected number before looking
        // at them; with none expected there is nothing to wait for.
        if (!c.esperado.isEmpty()) {
            EXPECT_TRUE(impressora.esperarJobs(int(c.esperado.size())));
        }
        // Guards against extra prints: with two jobs expected it waits briefly for a third, which
        // must not come. The short limit is spent in full on each passing row, so raising it slows
        // the whole table.
        EXPECT_FALSE(impressora.esperarJobs(int(c.esperado.size()) + 1, 200));
        QStringList impressos;
        for (const QByteArray& job : impressora.jobs()) impressos << documentoDoJob(job);
        EXPECT_EQ(impressos, c.esperado);
    }
}

TEST(ComprovanteServiceAutomaticasTest, AFailedTicketStopsTheRestAsATicketErrorAndAMissingPrinterIsToldByTheFirstPrint) {
    NetworkPrinterCapture recusa(NetworkPrinterCapture::Modo::recusar);
    Servico s;
    s.impressora->dados = impressoraDeRede(recusa.endereco());
    // With the receipt off, the ticket is the first print to be tried, so the refusal hits the
    // ticket and not an earlier document.
    s.comprovantes->dados.habilitadoVenda = false;
    s.comprovantes->dados.habilitadoTicket = true;
    s.comprovantes->dados.habilitadoPix = true;
    VendaDto venda = vendaFinalizada(EnumTipoVenda::negociacao);
    VendaDto inicial = venda;
    // Gives the run a PIX voucher that would be due after the ticket; the exception leaves before
    // it is reached.
    inicial.pagamento = VendaPagamento({pagamento(EnumFormaPagamento::pix)});
    EXPECT_THROW(s.servico.impressoesAutomaticas(std::nullopt, std::nullopt, {}, venda, inicial), TicketImpressaoException);

    NetworkPrinterCapture impressora;
    // The same service now has no printer. The ticket is again the first print due, so the missing
    // printer is reported as a ticket error too.
    s.impressora->dados.reset();
    try {
        s.servico.impressoesAutomaticas(std::nullopt, std::nullopt, {}, venda, inicial);
        // Reached only if the call returns normally, which would otherwise let the test pass
        // without checking anything.
        ADD_FAILURE() << "printed without a printer";
    } catch (const TicketImpressaoException& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Impressora não configurada."));
    }
    // Back to the default settings, less the receipt and PIX, and still without a printer. That no
    // exception comes shows that the printer is asked for only once a document is due.
    s.comprovantes->dados = ConfigComprovantesDto();
    s.comprovantes->dados.habilitadoVenda = s.comprovantes->dados.habilitadoPix = false;
    EXPECT_NO_THROW(s.servico.impressoesAutomaticas(std::nullopt, std::nullopt, {}, vendaFinalizada(EnumTipoVenda::atendimento),
                                                    vendaFinalizada(EnumTipoVenda::atendimento)))
        << "nothing to print asks for no printer";
}

}  // namespace comprovante_service_automaticas_test
