/*
 * Exercises VendaService against a real SQL database and a recorded centralised base. The fixture
 * supplies the sales, the database and two switches: base turns the centralised base on or off,
 * and online sets the connectivity answer. sinc keeps the calls, sales and patches it receives and
 * gives back the answers a test prepares. Tests that need an existing sale often save it while the
 * base is off and turn it on afterwards, so the recorded calls belong to the step under test.
 * Results are checked both in the returned objects and in the stored rows, since the two can drift
 * apart.
 */
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_ordem_pagamento_repository_local.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_service_fixture.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/utils/testdata/coleta_dados_stand_in.h"
#include "pkg_utils/exceptions/connection_exception.h"
#include "testing/screen_testing.h"

namespace venda_service_test {

// Saves one sale of three types in turn. The codes run 1, 2, 3 across the types, so they share one
// sequence, while the version ends at 2 for autoatendimento and atendimento and at 1 for
// negociacao.
TEST_F(VendaServiceTest, ANewServiceSaleTakesTheNextCodeAndAVersionMoreWhileACounterSaleKeepsItsVersion) {
    VendaService servico(dependencias());
    struct Caso {
        EnumTipoVenda tipo;
        int versao;
    } casos[] = {{EnumTipoVenda::autoatendimento, 2}, {EnumTipoVenda::negociacao, 1}, {EnumTipoVenda::atendimento, 2}};
    int codigo = 0;
    for (const Caso& caso : casos) {
        VendaDto v = venda(caso.tipo);
        const VendaDto salva = servico.saveOrUpdate(v);
        EXPECT_EQ(salva.codigoVenda, ++codigo) << int(caso.tipo);
        EXPECT_EQ(salva.versao, caso.versao) << int(caso.tipo);
        EXPECT_EQ(coluna("SELECT versao FROM venda WHERE id_venda = ?", {salva.base->id}).toInt(), caso.versao);
    }
    // The result is dropped and mesa itself is read, so the save has to raise the session's
    // version in the caller's object and not just in the copy it returns.
    VendaDto mesa = venda(EnumTipoVenda::atendimento);
    servico.saveOrUpdate(mesa);
    EXPECT_EQ(mesa.atendimento->versao, 2) << "the session's version follows the sale's";
}

// Both orders are created without a base, as new ones. The query sorts by order id, which is what
// makes the first row order 1, the imported one, and the second row order 2.
TEST_F(VendaServiceTest, ImportedPaymentOrdersAreSavedFinishedAndPendingOnesStayPending) {
    VendaService servico(dependencias());
    VendaDto v = venda(EnumTipoVenda::negociacao);
    v.ordensPagamento << VendaOrdemPagamentoDto(std::nullopt, 1, QString(), EnumStatusOrdemPagamento::importada, "POS")
                      << VendaOrdemPagamentoDto(std::nullopt, 2, QString(), EnumStatusOrdemPagamento::pendente, "POS");
    const VendaDto salva = servico.saveOrUpdate(v);
    const QList<SqlRow> rows =
        db()->rawQuery("SELECT status FROM venda_ordem_pagamento WHERE id_venda = ? ORDER BY id_ordem_pagamento",
                       {salva.base->id});
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].first().toInt(), int(EnumStatusOrdemPagamento::finalizada));
    EXPECT_EQ(rows[1].first().toInt(), int(EnumStatusOrdemPagamento::pendente));
}

// The payments are passed as {b, a}, later due date first. The expected documents still number the
// 12 due in one month as 1/2 and the 8 due in two months as 2/2, so instalments follow the due
// date and not the list order.
TEST_F(VendaServiceTest, ATableSaleOnAccountGetsItsReceivablesOnlyOnceFinishedAndNeverTwice) {
    VendaService servico(dependencias());
    VendaFormaPagamentoDto a = pagamento(EnumFormaPagamento::crediario, 12);
    a.vencimento = BaseDtoTime::now().addMonths(1);
    VendaFormaPagamentoDto b = pagamento(EnumFormaPagamento::crediario, 8);
    b.vencimento = BaseDtoTime::now().addMonths(2);
    VendaDto v = venda(EnumTipoVenda::atendimento, 20, {b, a});
    v.cliente = cliente();
    v.codigoVenda = 57;
    // Lists the receivables not marked deleted, by due date, as document and value in one string.
    // Rows made twice would show up as extra entries.
    const auto contas = [&] {
        QStringList documentos;
        for (const SqlRow& r : db()->rawQuery("SELECT documento, valor FROM conta_pagar_receber "
                                              "WHERE data_hora_deletado IS NULL ORDER BY vencimento"))
            documentos << r.value("documento").toString() + QStringLiteral(" ") + r.value("valor").toString();
        return documentos;
    };
    VendaDto salva = servico.saveOrUpdate(v);
    EXPECT_TRUE(contas().isEmpty()) << "an open table owes nothing yet";

    // Finishing is just this timestamp followed by another save; the payments were already on the
    // sale when the first save created no receivables.
    salva.dataHoraFinalizada = BaseDtoTime::now();
    salva = servico.saveOrUpdate(salva);
    EXPECT_EQ(contas(), (QStringList{"001.57-1/2 12", "001.57-2/2 8"}));

    salva = servico.saveOrUpdate(salva);
    EXPECT_EQ(contas().size(), 2) << "open receivables are kept, not made again";
}

// Two tabs are stored first, then merged into a new sale whose line records where it came from.
// The tabs must end up marked deleted with both their versions raised by one, while the merged
// sale stays readable.
TEST_F(VendaServiceTest, ClosingTabsIntoOneSaleDeletesThemWithTheirVersionsAndStoresTheTransfers) {
    VendaService servico(dependencias());
    VendaDto primeira = venda(EnumTipoVenda::atendimento);
    VendaDto segunda = venda(EnumTipoVenda::atendimento);
    primeira = servico.saveOrUpdate(primeira);
    segunda = servico.saveOrUpdate(segunda);

    VendaDto resultado = venda(EnumTipoVenda::atendimento);
    resultado.finalizacaoAtendimentos = true;
    for (const VendaDto& origem : {primeira, segunda}) {
        VendaItemTransferenciaDto t;
        t.base = novo();
        t.idVendaOriginal = origem.base->id;
        t.idVendaItem = resultado.itens[0].base.id;
        t.qtd = 1;
        t.dataHoraAberturaVendaOriginal = origem.base->dataHoraCriado;
        t.operacao = EnumOperacaoTransferencia::finalizacaoAtendimentos;
        // Both passes assign the transfer of the same line, so the one naming segunda remains.
        // That is why one stored transfer is expected below and not two.
        resultado.itens[0].vendaItemTransferencia = t;
    }
    // The list holds copies, so primeira and segunda keep the versions they had before the merge
    // and can serve as the baseline for the raised ones.
    const VendaDto salva = servico.saveOrUpdate(resultado, {primeira, segunda});

    for (const VendaDto& origem : {primeira, segunda}) {
        // The join needs the session row to survive the deletion: the tab is flagged with a
        // deletion time and its rows stay in place, which the size check of 1 confirms.
        const QList<SqlRow> row = db()->rawQuery(
            "SELECT v.data_hora_deletado, v.versao, a.versao AS versao_atendimento FROM venda v "
            "JOIN venda_atendimento a ON a.id_venda = v.id_venda WHERE v.id_venda = ?", {origem.base->id});
        ASSERT_EQ(row.size(), 1);
        EXPECT_FALSE(row[0].value("data_hora_deletado").isNull());
        EXPECT_EQ(row[0].value("versao").toInt(), origem.versao + 1);
        EXPECT_EQ(row[0].value("versao_atendimento").toInt(), origem.atendimento->versao + 1);
    }
    EXPECT_TRUE(servico.getById(salva.base->id));
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM venda_item_transferencia WHERE id_venda_item = ?",
                     {salva.itens[0].base.id}).toInt(), 1);
    EXPECT_TRUE(sinc->chamadas.isEmpty()) << "nothing goes to the centralised base while it is inactive";

    // finalizacaoAtendimentos on its own does not demand tabs to close; with no list given, the
    // sale goes through the ordinary save.
    VendaDto semLista = venda(EnumTipoVenda::atendimento);
    semLista.finalizacaoAtendimentos = true;
    EXPECT_TRUE(servico.getById(servico.saveOrUpdate(semLista).base->id)) << "an empty list saves normally";
}

// The order of steps is what matters: the merge has to be refused before the call to the
// centralised base, since a rejection after it would leave the tabs closed there and open here.
TEST_F(VendaServiceTest, AMergeThatBreaksARuleReachesNeitherTheCentralisedBaseNorTheFile) {
    base.setAtivada(true);
    VendaService servico(dependencias());
    VendaDto aberta = venda(EnumTipoVenda::atendimento);
    aberta.base->dataHoraCriado = BaseDtoTime::now();
    VendaDto resultado = venda(EnumTipoVenda::atendimento);
    resultado.finalizacaoAtendimentos = true;
    resultado.descontoPercentual = 100;
    resultado.descontoReais = 1;
    EXPECT_ANY_THROW(servico.saveOrUpdate(resultado, {aberta}));
    EXPECT_FALSE(sinc->chamadas.contains("finalizarAtendimentos"));
    // aberta was never saved either, so a count of zero shows that neither the merged sale nor the
    // tab was written before the exception.
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM venda").toInt(), 0);
}

// Runs validarVenda over a table of sales with a total of 100 and compares the message text, where
// an empty text means the sale was accepted.
TEST_F(VendaServiceTest, ValidationChecksCardsPendingOrdersAndTheDeviceClock) {
    VendaService servico(dependencias());
    const QString cartao = QStringLiteral("O valor pago em \"Cartão\" não pode ultrapassar o valor total da negociação.");
    const QString ordens = QStringLiteral("Existem ordens de pagamento pendentes na negociação.");
    // The clock message below contains this moment as text, so the two have to change together.
    const QDateTime criada = QDateTime(QDate(2025, 3, 5), QTime(12, 0));
    const QString relogio = QStringLiteral(
        "A data e hora do dispositivo estão anteriores à data e hora de criação da venda (registrada em "
        "2025-03-05 12:00:00). Verifique se estão corretas. É permitida uma diferença de até 1 hora.");
    // The rows sit on both sides of each limit. 100.004 rounds to 100.00 and passes while 100.01
    // is over the total; finishing 60 minutes before creation is still allowed and 61 is refused,
    // so the one-hour tolerance includes its end.
    struct Caso {
        const char* nome;
        double cartao;
        bool finalizada;
        int minutosAntes;
        bool ordemPendente;
        QString erro;
    } casos[] = {
        {"card rounded to the total", 100.004, true, 0, false, {}},
        {"card above the total", 100.01, true, 0, false, cartao},
        {"finish 59 minutes before creation", 100, true, 59, false, {}},
        {"finish 60 minutes before creation", 100, true, 60, false, {}},
        {"finish 61 minutes before creation", 100, true, 61, false, relogio},
        {"pending order of a finished sale", 100, true, 0, true, ordens},
        {"unfinished sale skips orders and clock", 100, false, 61, true, {}},
    };
    for (const Caso& caso : casos) {
        // An unfinished sale is a table's: a counter sale is always finished.
        VendaDto v = venda(caso.finalizada ? EnumTipoVenda::negociacao : EnumTipoVenda::atendimento, 100,
                           {pagamento(EnumFormaPagamento::cartaoDebito, caso.cartao)});
        v.base->dataHoraCriado = criada;
        // Moves the finish back from the creation time: 61 minutes become -3660 seconds, giving
        // 10:59 for a sale created at 12:00.
        if (caso.finalizada) v.dataHoraFinalizada = criada.addSecs(-60 * caso.minutosAntes);
        if (caso.ordemPendente)
            v.ordensPagamento << VendaOrdemPagamentoDto(std::nullopt, 1, QString(), EnumStatusOrdemPagamento::pendente, "POS");
        // Stays null when nothing is thrown, which compares equal to the empty erro of the
        // accepted rows. An exception of another type is not caught here and fails the test.
        QString erro;
        try {
            servico.validarVenda(v);
        } catch (const AppException& e) {
            erro = e.message();
        }
        EXPECT_EQ(erro, caso.erro) << caso.nome;
    }
}

// The stored sale was paid in cash. Replacing its payments with a single pix one drops the cash
// payment without marking it deleted, which validation treats as a payment that was never loaded
// and not as one the user removed.
TEST_F(VendaServiceTest, ADeliveryOrderMissingAStoredPaymentIsRefused) {
    VendaService servico(dependencias());
    VendaDto v = venda(EnumTipoVenda::delivery, 20, {pagamento(EnumFormaPagamento::dinheiro, 20)});
    VendaDto salva = servico.saveOrUpdate(v);
    salva.pagamento = VendaPagamento({pagamento(EnumFormaPagamento::pix, 20)});
    try {
        servico.validarVenda(salva);
        // FAIL records the failure and returns from the test; it does not throw an AppException,
        // so the catch below cannot hide a missing refusal.
        FAIL() << "expected a refusal";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não é possível salvar a negociação, pois existem formas de pagamento "
                                              "não carregadas."));
    }
}

// The refusal is reported with both sales as the maker reads them: the one being saved first.
TEST_F(VendaServiceTest, TheLostPaymentsRefusalReportsBothSales) {
    // Has to exist before the refusal, because it collects the usage requests that the refusal
    // sends out.
    ColetaDadosStandIn uso;
    VendaService servico(dependencias());
    VendaDto v = venda(EnumTipoVenda::delivery, 20, {pagamento(EnumFormaPagamento::dinheiro, 20)});
    VendaDto salva = servico.saveOrUpdate(v);
    salva.pagamento = VendaPagamento({pagamento(EnumFormaPagamento::pix, 20)});
    EXPECT_THROW(servico.validarVenda(salva), AppException);
    // The report is not there as soon as validarVenda throws, so the test waits for it; reading
    // the first request without this assertion could hit an empty list.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !uso.usageRequestsTo(QStringLiteral("Main/Erro")).isEmpty(); }));
    const nlohmann::ordered_json corpo =
        nlohmann::ordered_json::parse(uso.usageRequestsTo(QStringLiteral("Main/Erro")).first().body.toStdString());
    EXPECT_EQ(corpo.at("evento"), "Venda");
    EXPECT_EQ(corpo.at("notificar"), false);
    const nlohmann::ordered_json& aSalvar = corpo.at("detalhe").at("vendaASalvar");
    const nlohmann::ordered_json& guardada = corpo.at("detalhe").at("vendaSalva");
    // ordered_json keeps the keys in the order they were written, so this comparison fixes the
    // order of the report's fields as well as their names.
    QStringList chaves;
    for (const auto& [chave, valor] : aSalvar.items()) chaves << QString::fromStdString(chave);
    EXPECT_EQ(chaves, QStringList({"idVenda", "tipoVenda", "finalizada", "cliente", "idNotaFiscal", "taxaEntrega",
                                   "valorTotalBrutoItens", "valorTotalLiquido", "valorTotal", "valorPago", "valorTroco",
                                   "isIFood", "isCatalogoOnline", "formasPagamento"}));
    EXPECT_EQ(aSalvar.at("cliente"), salva.cliente ? salva.cliente->nomeCliente.toStdString() : "Não selecionado");
    // The payment method tells the two sales apart: pix belongs to the one being saved and cash to
    // the stored one, so swapped sales would fail here.
    EXPECT_EQ(aSalvar.at("formasPagamento")[0].at("formaPagamento"),
              EnumFormaPagamentoExtension::descricao(EnumFormaPagamento::pix).toStdString());
    EXPECT_EQ(guardada.at("formasPagamento")[0].at("formaPagamento"),
              EnumFormaPagamentoExtension::descricao(EnumFormaPagamento::dinheiro).toStdString());
}

// Covers a sale that was never stored, which is refused by message, and a finished delivery on
// account, whose cancelling has to undo its receivable and its stock movement too.
TEST_F(VendaServiceTest, CancellingAndDeleting) {
    VendaService servico(dependencias());
    VendaDto nunca = venda(EnumTipoVenda::negociacao);
    try {
        servico.cancelar(nunca);
        FAIL();
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Negociação não cadastrada."));
    }

    VendaFormaPagamentoDto crediario = pagamento(EnumFormaPagamento::crediario, 20);
    VendaDto v = venda(EnumTipoVenda::delivery, 20, {crediario});
    v.cliente = cliente();
    v.dataHoraFinalizada = BaseDtoTime::now();
    VendaDto salva = servico.saveOrUpdate(v);
    // Confirms that a receivable exists before cancelling; otherwise the later count of zero would
    // prove nothing.
    ASSERT_EQ(coluna("SELECT COUNT(*) FROM conta_pagar_receber WHERE data_hora_deletado IS NULL").toInt(), 1);
    // Taken beforehand because cancelar raises the version in salva itself.
    const int versao = salva.versao;
    servico.cancelar(salva);
    EXPECT_EQ(salva.versao, versao + 1) << "a delivery's deletion raises its version";
    EXPECT_FALSE(servico.getById(salva.base->id));
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM conta_pagar_receber WHERE data_hora_deletado IS NULL").toInt(), 0);
    EXPECT_EQ(coluna("SELECT qtd_estoque FROM produto WHERE id_produto = 'p1'").toDouble(), 10)
        << "the stock of the lines comes back";
}

TEST_F(VendaServiceTest, ASaleOfAClosedCashSessionIsNotCancelledAndKeepsEverything) {
    VendaService servico(dependencias());
    VendaDto v = venda(EnumTipoVenda::negociacao);
    // The sale is finished a day before the opening time of the fechamento_caixa row inserted
    // below for the same device, which places it in an earlier cash session.
    v.dataHoraFinalizada = BaseDtoTime::now().addDays(-1);
    VendaDto salva = servico.saveOrUpdate(v);
    db()->execute("INSERT INTO fechamento_caixa (id_fechamento_caixa, data_abertura, id_dispositivo) VALUES ('f1', ?, ?)",
                  {BaseDtoTime::toIso(BaseDtoTime::now()), BaseCentralizadaState::idDispositivo()});
    // No such document is stored. Expecting the exact closed-session message shows that this check
    // decides the outcome before the fiscal document can.
    salva.idNotaFiscal = QStringLiteral("nota-que-nao-deve-ser-lida");
    try {
        servico.cancelar(salva);
        FAIL();
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não é possível excluir uma venda de um caixa já fechado."));
    }
    EXPECT_TRUE(servico.getById(salva.base->id));
}

// With the base active, a negociacao sale is stored without any call, while a delivery is posted
// first and the answer is what gets stored. The prepared answer differs from the sale sent, which
// makes it visible which of the two was written.
TEST_F(VendaServiceTest, WithTheCentralisedBaseServiceSalesAreWrittenThroughAndCounterSalesAreNot) {
    base.setAtivada(true);
    VendaService servico(dependencias());
    VendaDto balcao = venda(EnumTipoVenda::negociacao);
    servico.saveOrUpdate(balcao);
    EXPECT_TRUE(sinc->chamadas.isEmpty());

    VendaBancoFixture::inserir(*db(), "operador", {{"id_operador", "op1"}, {"nome", "Bia"}});
    VendaDto entrega = venda(EnumTipoVenda::delivery);
    entrega.itens[0].operador = OperadorSimple{QStringLiteral("op1"), QStringLiteral("Bia")};
    VendaDto respondida = entrega;
    respondida.observacao = QStringLiteral("da base centralizada");
    // The answer comes back without the operator and with one line more than was sent. The
    // operator has to be restored from the line sent, and the extra line must not receive one.
    respondida.itens[0].operador.reset();
    respondida.itens << item(1);
    sinc->resposta = std::optional<VendaDto>(respondida);
    const VendaDto salva = servico.saveOrUpdate(entrega);
    EXPECT_EQ(sinc->chamadas, QStringList{"post"});
    const std::optional<VendaDto> lida = servico.getById(salva.base->id);
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->observacao, QStringLiteral("da base centralizada"));
    ASSERT_EQ(salva.itens.size(), 2);
    EXPECT_EQ(salva.itens[0].operador->nome, QStringLiteral("Bia")) << "the operator stays with the line sent";
    EXPECT_FALSE(salva.itens[1].operador) << "a line only the server knew has no operator";

    // An answer without a sale has to stop the save. The count stays at 2, the counter sale and
    // the delivery stored above.
    sinc->resposta = std::optional<VendaDto>(std::nullopt);
    VendaDto recusada = venda(EnumTipoVenda::autoatendimento);
    EXPECT_ANY_THROW(servico.saveOrUpdate(recusada));
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM venda").toInt(), 2) << "an empty answer writes nothing";
}

// The centralised base's answer to a written-through sale never names the fiscal document this
// device linked to it: the sale is stored with the link kept, not cleared by the answer.
TEST_F(VendaServiceTest, AWrittenThroughSaleKeepsTheFiscalDocumentTheAnswerLacks) {
    // The base is still inactive for this first save, so it makes no call and the later put is the
    // single one recorded.
    VendaService servico(dependencias());
    VendaDto v = venda(EnumTipoVenda::autoatendimento, 20, {pagamento(EnumFormaPagamento::dinheiro, 20)});
    const VendaDto salva = servico.saveOrUpdate(v);
    VendaBancoFixture::inserir(*db(), "nota_fiscal",
                               {{"id_nota_fiscal", "nf1"}, {"modelo", "65"}, {"chave_acesso", "k"}, {"serie", 1}, {"numero", 1},
                                {"data_hora_emissao", "2026-12-01T10:00:00.000"}, {"cnf", "1"}, {"valor_total", 20.0},
                                {"situacao", 1}, {"id_dispositivo", BaseCentralizadaState::idDispositivo()}});
    // Links the document directly in the table, so the sale object saved earlier knows nothing of
    // it; the sale is therefore read again below before it is changed.
    db()->execute("UPDATE venda SET id_nota_fiscal = 'nf1' WHERE id_venda = ?", {salva.base->id});
    base.setAtivada(true);

    VendaDto lida = *servico.getById(salva.base->id);
    ASSERT_EQ(lida.idNotaFiscal, QStringLiteral("nf1"));
    VendaDto respondida = lida;
    // Imitates an answer without the link. If it were stored as it came, the column checked at the
    // end would be cleared.
    respondida.idNotaFiscal.clear();
    sinc->resposta = std::optional<VendaDto>(respondida);
    lida.observacao = QStringLiteral("entregue");
    servico.saveOrUpdate(lida);

    ASSERT_EQ(sinc->chamadas, QStringList{"put"});
    EXPECT_EQ(coluna("SELECT id_nota_fiscal FROM venda WHERE id_venda = ?", {salva.base->id}).toString(), QStringLiteral("nf1"));
}

// The returns screen takes a return off the sale's list; written through, the sale must carry it
// deleted, or the central server keeps it and its answer brings it back into the sale's credit.
TEST_F(VendaServiceTest, AReturnTakenOffAWrittenThroughSaleTravelsDeletedAndCreditsNothing) {
    VendaBancoFixture::inserir(*db(), "cupom_troca", {{"id_cupom_troca", "cupom1"}, {"codigo_barras", "007000001"}});
    VendaService servico(dependencias());
    VendaDto v = venda(EnumTipoVenda::atendimento, 20);
    // Builds a returned item of product p1 at 5 each. The id is set by hand after novo() so that
    // the test can find the same return again after the sale has been stored and reloaded.
    const auto devolvido = [](const QString& id, const QString& idCupom, double quantidade) {
        VendaItemDevolvidoDto d;
        d.base = novo();
        d.base.id = id;
        d.idProduto = QStringLiteral("p1");
        d.idCupomTroca = idCupom;
        d.descricao = QStringLiteral("Arroz");
        d.unidade = QStringLiteral("UN");
        d.quantidade = quantidade;
        d.precoVenda = 5;
        return d;
    };
    v.itensDevolvidos << devolvido("dv-cupom", "cupom1", 1) << devolvido("dv-fica", QString(), 2);
    const VendaDto salva = servico.saveOrUpdate(v);
    // Baseline taken with both returns counted into stock, 1 and 2 units. Dropping the voucher's
    // return must take exactly its 1 unit out again.
    const double estoqueComAsDuas = coluna("SELECT qtd_estoque FROM produto WHERE id_produto = 'p1'").toDouble();
    base.setAtivada(true);

    VendaDto lida = *servico.getById(salva.base->id);
    // Takes the return out of the list without marking it, so the save has to compare with the
    // stored sale to discover what is gone.
    lida.itensDevolvidos.removeIf([](const VendaItemDevolvidoDto& d) { return d.base.id == "dv-cupom"; });
    const VendaDto respondida = servico.saveOrUpdate(lida);

    ASSERT_EQ(sinc->chamadas, QStringList{"put"});
    const QList<VendaItemDevolvidoDto>& enviados = sinc->enviadas.first().itensDevolvidos;
    // The kept return comes first and the removed one is added behind it with its deletion time,
    // though they were first saved in the opposite order.
    ASSERT_EQ(enviados.size(), 2) << "the one taken off travels too";
    EXPECT_FALSE(enviados[0].base.isDeleted());
    EXPECT_EQ(enviados[1].base.id, "dv-cupom");
    EXPECT_TRUE(enviados[1].base.isDeleted());
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM venda_item_devolvido WHERE id_cupom_troca = 'cupom1' AND data_hora_deletado IS NULL")
                  .toInt(),
              0)
        << "the voucher is free again";
    EXPECT_DOUBLE_EQ(coluna("SELECT qtd_estoque FROM produto WHERE id_produto = 'p1'").toDouble(), estoqueComAsDuas - 1);
    // The kept return gives 2 x 5 = 10; counting the deleted one as well would make it 15.
    EXPECT_DOUBLE_EQ(VendaStoreFactory::fromDto(respondida)->valorTotalLiquidoDevolucoes(), 10)
        << "the answer's deleted return credits nothing at the counter";
}

// A deletion travels as a put of the whole sale, not as a call of its own. The line and the
// payment carry the very same deletion time as the sale, so the comparison is for equality and not
// just for being set.
TEST_F(VendaServiceTest, DeletingAKioskSaleSendsItStampedDeletedOnItAndEveryChild) {
    VendaService servico(dependencias());
    VendaDto v = venda(EnumTipoVenda::autoatendimento, 20, {pagamento(EnumFormaPagamento::dinheiro, 20)});
    VendaDto salva = servico.saveOrUpdate(v);
    base.setAtivada(true);
    servico.deleteVenda(salva);
    ASSERT_EQ(sinc->chamadas, QStringList{"put"});
    const VendaDto& enviada = sinc->enviadas.first();
    ASSERT_TRUE(enviada.base->isDeleted());
    EXPECT_EQ(enviada.itens[0].base.dataHoraDeletado, enviada.base->dataHoraDeletado);
    EXPECT_EQ(enviada.pagamento.todas()[0].base->dataHoraDeletado, enviada.base->dataHoraDeletado);
    EXPECT_EQ(enviada.versao, salva.versao) << "a kiosk sale keeps its version";
    EXPECT_FALSE(servico.getById(salva.base->id));
}

// Checks the exact path list of the patches, because the number in front of each path is the
// operation's position and any field added, removed or moved shifts those after it.
TEST_F(VendaServiceTest, StatusPatchesCarryTheirOperationsInOrder) {
    base.setAtivada(true);
    VendaService servico(dependencias());
    VendaDto v = venda(EnumTipoVenda::delivery, 20);
    // Turned off for the save so that the delivery is stored locally without a call, then on again
    // for the patches.
    base.setAtivada(false);
    VendaDto salva = servico.saveOrUpdate(v);
    base.setAtivada(true);
    // The update replaces salva with this answer, so a copy of the same sale keeps the following
    // steps working on known content.
    sinc->respostaPatch = {salva};

    const auto operacoes = [&](const nlohmann::ordered_json& patch) {
        QStringList caminhos;
        for (const auto& op : patch["JsonPatchDocument"]) caminhos << QString::fromStdString(op["path"].get<std::string>());
        return caminhos;
    };
    servico.updateStatusPedidoDelivery(salva);
    const nlohmann::ordered_json status = sinc->patches.last();
    EXPECT_EQ(operacoes(status),
              (QStringList{"0/Versao", "1/DeliveryStatus", "2/DeliveryStatusDataHora", "3/IdPedidoAppEntregador",
                           "4/LinkLocalizacaoEntregador", "5/IdEntregador", "6/NomeEntregador", "7/CpfCnpjEntregador",
                           "8/FoneEntregador", "9/IdVinculacaoEntregador", "10/RovixHabilitado",
                           "11/DeliveryIFoodConsumidorSolicitouCancelamento", "12/Observacao"}));
    EXPECT_EQ(status["Ids"].size(), 13u);
    EXPECT_EQ(status["Ids"][0].get<std::string>(), salva.base->id.toStdString());
    // Operations 5 to 9 are the courier's fields, null because the sale has no courier.
    // RovixHabilitado, operation 10, goes out as false in that case instead of null.
    for (int i = 5; i <= 9; ++i) EXPECT_TRUE(status["JsonPatchDocument"][i]["value"].is_null()) << i;
    EXPECT_EQ(status["JsonPatchDocument"][10]["value"], false);

    // A copy, since updatePedidoRovix raises the version and overwrites its argument. Without
    // payments the patch has five fixed fields plus the Rovix status, six in all.
    VendaDto semPagamento = salva;
    servico.updatePedidoRovix(semPagamento);
    EXPECT_EQ(operacoes(sinc->patches.last()).size(), 6);
    EXPECT_EQ(operacoes(sinc->patches.last()).last(), QStringLiteral("5/DeliveryStatusRovix"));
    VendaDto comPagamento = salva;
    // One payment adds an operation between the fixed fields and the Rovix status, which moves
    // from 5 to 6.
    comPagamento.pagamento = VendaPagamento({pagamento(EnumFormaPagamento::dinheiro, 20)});
    sinc->respostaPatch = {comPagamento};
    servico.updatePedidoRovix(comPagamento);
    EXPECT_EQ(operacoes(sinc->patches.last()).mid(5), (QStringList{"5/VendaFormasPagamentos", "6/DeliveryStatusRovix"}));

    online = false;
    // Counted before the offline attempt, since the earlier updates have already left patches in
    // the list.
    const qsizetype enviados = sinc->patches.size();
    EXPECT_THROW(servico.updatePedidoRovix(comPagamento), ConnectionException);
    EXPECT_EQ(sinc->patches.size(), enviados) << "offline, nothing is sent";

    // Order 11 is second in the list, so its path carries index 1. The leading 1 in the same path
    // is the operation's number, after Versao at 0; the two match here by coincidence.
    VendaDto ordens = salva;
    ordens.ordensPagamento << VendaOrdemPagamentoDto(std::nullopt, 10, ordens.base->id, EnumStatusOrdemPagamento::pendente, "POS")
                           << VendaOrdemPagamentoDto(std::nullopt, 11, ordens.base->id, EnumStatusOrdemPagamento::pendente, "POS");
    servico.atualizarVendaOrdemPagamento(
        ordens, VendaOrdemPagamentoDto(std::nullopt, 11, ordens.base->id, EnumStatusOrdemPagamento::cancelada, "POS"));
    EXPECT_EQ(operacoes(sinc->patches.last()), (QStringList{"0/Versao", "1/OrdensPagamento/1/Status"}));
    EXPECT_EQ(sinc->patches.last()["JsonPatchDocument"][1]["value"], int(EnumStatusOrdemPagamento::cancelada));
    servico.atualizarVendaOrdemPagamento(
        ordens, VendaOrdemPagamentoDto(std::nullopt, 99, ordens.base->id, EnumStatusOrdemPagamento::cancelada, "POS"));
    EXPECT_EQ(operacoes(sinc->patches.last())[1], QStringLiteral("1/OrdensPagamento/-1/Status"));

    // With no sale in the answer, the update throws instead of going on to its local write.
    sinc->respostaPatch.clear();
    EXPECT_ANY_THROW(servico.updateStatusPedidoDelivery(salva)) << "an empty answer fails before any local write";
}

// Recording an order's status writes the order's row alone: the table session's version it
// hands back is still the stored one, so the session's next save is not taken for a stale one.
TEST_F(VendaServiceTest, RecordingAnOrdersStatusLeavesTheTableSessionOnItsStoredVersion) {
    VendaService servico(dependencias());
    VendaDto mesa = venda(EnumTipoVenda::atendimento);
    mesa.ordensPagamento << VendaOrdemPagamentoDto(std::nullopt, 12, mesa.base->id, EnumStatusOrdemPagamento::pendente, "POS");
    VendaDto salva = servico.saveOrUpdate(mesa);
    // Both versions are noted before the call, which changes salva in place. Afterwards the sale's
    // must be one higher and the session's the same, in memory and in the stored row.
    const int sessao = salva.atendimento->versao;
    const int versao = salva.versao;
    servico.atualizarVendaOrdemPagamento(
        salva, VendaOrdemPagamentoDto(std::nullopt, 12, salva.base->id, EnumStatusOrdemPagamento::cancelada, "POS"));
    EXPECT_EQ(salva.versao, versao + 1);
    EXPECT_EQ(salva.atendimento->versao, sessao);
    EXPECT_EQ(coluna("SELECT versao FROM venda_atendimento WHERE id_venda = ?", {salva.base->id}).toInt(), sessao);
}

// The sale's version the order's status raised is the stored one: the order's store takes it,
// and a next save from the screen must not run a version ahead of the row.
TEST_F(VendaServiceTest, RecordingAnOrdersStatusStoresTheSalesRaisedVersion) {
    VendaService servico(dependencias());
    VendaDto v = venda(EnumTipoVenda::delivery);
    v.ordensPagamento << VendaOrdemPagamentoDto(std::nullopt, 14, v.base->id, EnumStatusOrdemPagamento::pendente, "POS");
    VendaDto salva = servico.saveOrUpdate(v);
    // The sale in memory is compared with this number and the row with the sale, so a raise that
    // reached just one of them would fail.
    const int versao = salva.versao;
    servico.atualizarVendaOrdemPagamento(
        salva, VendaOrdemPagamentoDto(std::nullopt, 14, salva.base->id, EnumStatusOrdemPagamento::cancelada, "POS"));
    EXPECT_EQ(salva.versao, versao + 1);
    EXPECT_EQ(coluna("SELECT versao FROM venda WHERE id_venda = ?", {salva.base->id}).toInt(), salva.versao);
    EXPECT_EQ(coluna("SELECT status FROM venda_ordem_pagamento WHERE id_venda = ?", {salva.base->id}).toInt(),
              int(EnumStatusOrdemPagamento::cancelada));
}

// A reopened bill withdraws its order and deletes it in one save: the row keeps the status it
// was deleted with, so the pending check, which counts deleted rows, no longer finds it.
TEST_F(VendaServiceTest, AnOrderDeletedAsCancelledIsNoLongerPending) {
    VendaService servico(dependencias());
    VendaDto mesa = venda(EnumTipoVenda::atendimento);
    // Saved first with order number 0 and as pending, so the second save has to change an existing
    // row and not add one.
    mesa.ordensPagamento << VendaOrdemPagamentoDto(std::nullopt, 0, mesa.base->id, EnumStatusOrdemPagamento::pendente, "POS");
    VendaDto salva = servico.saveOrUpdate(mesa);
    // The order was created without a base, so reading ordem.base below relies on the first save
    // having filled it in. The reference points into salva, and the changes therefore go along
    // with the next save.
    VendaOrdemPagamentoDto& ordem = salva.ordensPagamento.first();
    ordem.idOrdemPagamento = 13;
    ordem.status = EnumStatusOrdemPagamento::cancelada;
    // This timestamp is what marks the order deleted. Number, status and deletion are all set
    // before one save, which must write the three together.
    ordem.base->dataHoraDeletado = QDateTime(QDate(2026, 1, 2), QTime(10, 0));
    servico.saveOrUpdate(salva);
    EXPECT_FALSE(VendaOrdemPagamentoRepositoryLocal().ordemPagamentoPendenteByIdVenda(salva.base->id));
    // The number 13 was set in the same save as the deletion, so finding it shows that a deleted
    // order's other fields are still updated.
    EXPECT_EQ(coluna("SELECT id_ordem_pagamento FROM venda_ordem_pagamento WHERE id_venda = ?", {salva.base->id}).toInt(), 13);
}

// With the base off, the patch is skipped and the local write alone carries the change. The new
// status is set just in memory beforehand, so its value in the row has to come from
// updateStatusPedidoDelivery.
TEST_F(VendaServiceTest, AStatusChangeWithoutTheCentralisedBaseIsWrittenLocallyWithItsVersion) {
    VendaService servico(dependencias());
    VendaDto v = venda(EnumTipoVenda::delivery);
    VendaDto salva = servico.saveOrUpdate(v);
    salva.delivery->status = EnumDeliveryPedidoStatus::emPreparo;
    const int versao = salva.versao;
    servico.updateStatusPedidoDelivery(salva);
    EXPECT_TRUE(sinc->chamadas.isEmpty());
    EXPECT_EQ(coluna("SELECT versao FROM venda WHERE id_venda = ?", {salva.base->id}).toInt(), versao + 1);
    EXPECT_EQ(coluna("SELECT delivery_status FROM venda WHERE id_venda = ?", {salva.base->id}).toInt(),
              EnumDeliveryPedidoStatusHelper::value(EnumDeliveryPedidoStatus::emPreparo));
}

// An empty id list gives an empty result, not every sale. The last part shows that deletion keeps
// the row: getById no longer finds the sale by default but does when its second argument is true.
TEST_F(VendaServiceTest, SalesAreReadByTheirIdsInOneQuery) {
    VendaService servico(dependencias());
    QStringList ids;
    for (int i = 0; i < 3; ++i) {
        VendaDto v = venda(EnumTipoVenda::negociacao);
        ids << servico.saveOrUpdate(v).base->id;
    }
    EXPECT_EQ(servico.getVendasById(ids).size(), 3);
    EXPECT_EQ(servico.getVendasById(ids.mid(1)).size(), 2);
    EXPECT_TRUE(servico.getVendasById({}).isEmpty());
    VendaDto apagada = *servico.getById(ids[0]);
    servico.deleteVenda(apagada);
    EXPECT_FALSE(servico.getById(ids[0]));
    EXPECT_TRUE(servico.getById(ids[0], true));
}

}  // namespace venda_service_test
