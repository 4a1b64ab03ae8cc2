#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include "app/modules/integracoes/conta_digital/testdata/conta_digital_stand_in.h"
#include "app/modules/pdv/components/pdv_transacao_dialogos.h"
#include "app/modules/pdv/submodules/venda/submodules/atendimento/services/venda_atendimento_service.h"
#include "app/shared/components/filtros/testdata/consulta_retida.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "app/modules/pdv/testdata/janela_pagamento_de_teste.h"
#include "app/modules/pdv/testdata/pdv_finalizacao_fixture.h"
#include "app/shared/utils/coleta_dados.h"
#include "pkg_utils/http/http_client.h"
#include "testing/scoped_environment_variable.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/venda_de_teste.h"

namespace pdv_controller_finalizacao_test {

// Hands back `quantidade` of product p1 at `preco` (from an exchange voucher when `cupom` is
// given) on the counter's sale.
void devolverArroz(PdvController& controller, double preco, double quantidade, const QString& cupom = QString()) {
    // The return carries the id of the sale the controller holds at this moment, so a sale must be
    // loaded before the call. The list passed has this one entry: 2 units at 10 on a sale with no
    // goods give a total of -20.
    VendaItemDevolvidoStore::Campos devolvido;
    devolvido.idVenda = controller.venda()->base().id;
    devolvido.idProduto = QStringLiteral("p1");
    devolvido.idCupomTroca = cupom;
    devolvido.descricao = QStringLiteral("Arroz");
    devolvido.unidade = QStringLiteral("UN");
    devolvido.precoVenda = preco;
    devolvido.quantidade = quantidade;
    controller.venda()->setItensDevolvidos({std::make_shared<VendaItemDevolvidoStore>(devolvido)});
}

using namespace pdv_finalizacao_fixture;

TEST_F(PdvControllerFinalizacaoTest, AFinishedSaleIsSavedAuthorisedPrintedAndOpensTheDrawer) {
    // The payments add up to 55 for 50 of goods, so 5 of change is due. That amount is given
    // without a question: the homologation notice is the single dialog recorded.
    venda({{EnumFormaPagamento::dinheiro, 35}, {EnumFormaPagamento::cartaoDebito, 20}});
    dialogos->respostas = {true};  // the homologation notice
    ASSERT_TRUE(finalizar());

    EXPECT_EQ(dialogos->pedidos, QStringList{"homologação NFC-e"});
    EXPECT_EQ(dialogos->passos, (QStringList{"Finalizar negociação ok", "Emitir NFC-e ok", "Imprimir comprovantes ok"}));
    // The inner join drops a sale with no linked note, so one row proves at once that the sale was
    // saved and that its note was stored and linked to it.
    const QList<SqlRow> linhas = db()->rawQuery(
        "SELECT v.id_venda, v.data_hora_finalizada, n.chave_acesso, n.situacao FROM venda v JOIN nota_fiscal n "
        "ON n.id_nota_fiscal = v.id_nota_fiscal");
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_FALSE(linhas.first().value("data_hora_finalizada").toString().isEmpty());
    const QString chave = linhas.first().value("chave_acesso").toString();
    // Stops here if the tax service does not know the access key, since the next line dereferences
    // the result.
    ASSERT_TRUE(sefaz.nota(chave));
    EXPECT_EQ(sefaz.nota(chave)->situacao, SefazNota::Situacao::Autorizada);

    // The counter holds the saved sale, shown on the banner with nothing pending.
    EXPECT_EQ(controller->venda()->base().id, linhas.first().value("id_venda").toString());
    EXPECT_FALSE(controller->venda()->idNotaFiscal().isEmpty());
    ASSERT_TRUE(controller->ultimaVendaStore().venda());
    EXPECT_EQ(controller->ultimaVendaStore().venda()->base().id, controller->venda()->base().id);
    EXPECT_FALSE(controller->ultimaVendaStore().finalizadaComPendencia());

    // The DANFE and the drawer's pulse (ESC p) reached the printer.
    ASSERT_TRUE(impressora.esperarJobs(2));
    const QByteArray impresso = tudoImpresso();
    EXPECT_TRUE(impresso.contains(QByteArray("\x1b\x70", 2))) << "the drawer was not opened";
    EXPECT_TRUE(EscPosDecoder::linhas(impresso).join('\n').contains(QStringLiteral("NFC-e")));
}

// With the stock shown, finishing a sale returns while the catalogue's reload still reads, the
// counter selling on the catalogue it had; the reload then brings the stock the sale left.
TEST_F(PdvControllerFinalizacaoTest, FinishingASaleWithTheStockShownDoesNotWaitForTheCatalogue) {
    // Both products start at 10, so the units sold can be read straight off the figures at the
    // end: 2 of p1 and 1 of p2.
    db()->execute("UPDATE produto SET qtd_estoque = 10");
    db()->execute("UPDATE app_config SET exibir_estoque = 1");
    ConsultaRetida retida;
    retida.reter = true;
    PdvController::Servicos s = servicos();
    s.lerCatalogo = retida.executor();
    // The controller is rebuilt because the catalogue reader is handed over with its services; the
    // new one reads through the held executor.
    controller = std::make_unique<PdvController>(s, adicionais(), transacao());
    // Looks the stock up in the catalogue the controller holds, not in the database. A product
    // that is absent gives -1, which cannot be taken for any of the expected 10, 8 or 9.
    const auto estoque = [this](const QString& id) {
        for (const ProdutoPdv& p : controller->produtos())
            if (p->id == id) return p->qtdEstoque;
        return -1.0;
    };
    venda({{EnumFormaPagamento::dinheiro, 50}});
    controller->filtrarProdutos();
    ASSERT_TRUE(controller->exibirEstoque());
    dialogos->respostas = {true};  // the homologation notice
    ASSERT_TRUE(finalizar());
    // The read is still held after finishing has returned, which is the proof that finishing did
    // not wait for it. Without this check the old stock below could merely mean that no reload had
    // begun.
    ASSERT_TRUE(retida.retendo());
    EXPECT_EQ(estoque("p1"), 10);
    EXPECT_EQ(controller->produtosFiltrados().size(), controller->produtos().size());

    retida.soltar(false);
    // The reload ends through the event loop, so the new stock is read once the controller says it
    // is no longer reloading: 10 - 2 = 8 and 10 - 1 = 9.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return !controller->recarregandoProdutos(); }));
    EXPECT_EQ(estoque("p1"), 8);
    EXPECT_EQ(estoque("p2"), 9);
    // The controller belongs to the fixture and would outlive this function, while its catalogue
    // reader comes from the local held query. It is destroyed here, before that local goes out of
    // scope.
    controller.reset();
}

// Goods handed back worth more than the goods sold pay money out of the drawer: a cashier under
// the cancellation rule needs a supervisor for it, and refused the sale stays open; let through,
// the sale is saved and the returned units are back in stock.
TEST_F(PdvControllerFinalizacaoTest, ARefundLeavingTheSaleNegativeFinishesOnlyPastTheCancellationCheck) {
    controller->load(EnumTipoVenda::negociacao);
    devolverArroz(*controller, 10, 2);
    // Nothing is sold in this sale, so the total is just the return: 2 units at 10 make -20.
    ASSERT_DOUBLE_EQ(controller->venda()->valorTotal(), -20);
    OperadorDto caixa;
    caixa.nome = QStringLiteral("Bia");
    caixa.funcao = EnumFuncaoOperador::caixa;
    app.setOperador(caixa);
    // The rule is stored before the permissions service is created and given to the application,
    // so it is in place whenever that service reads it.
    db()->execute("INSERT INTO permissoes_operadores (id_permissoes_operadores, validar_cancelamento) VALUES ('perm', 1)");
    app.setPermissoesService(std::make_shared<PermissoesService>(std::make_shared<PermissoesRepositoryLocal>()));
    const auto estoque = [this] {
        return db()->rawQuery("SELECT qtd_estoque FROM produto WHERE id_produto = 'p1'").first().value("qtd_estoque").toDouble();
    };
    // Taken before both attempts and compared after the second. The final figure of two more units
    // therefore also shows that the refused attempt put nothing back in stock.
    const double antes = estoque();

    // No authoriser has been set on the pages, so the supervisor's authorisation is not given and
    // the finish returns false instead of throwing.
    EXPECT_FALSE(finalizar());
    // The recorded request joins the kind of authorisation, the refusal text and the text for a
    // granted permission. The amount is shown as a positive 20 although the sale's total is -20.
    EXPECT_EQ(paginas->pedidos, QStringList{"EnumTipoAutenticacao.cancelamentoVenda: Usuário sem permissão para efetuar a "
                                            "devolução. | Permissão concedida para finalizar a devolução de " +
                                            DoubleExtension::money(20) + "."});
    EXPECT_EQ(vendasSalvas(), 0);
    EXPECT_FALSE(controller->venda()->dataHoraFinalizada().isValid());
    // The refusal must not empty the sale: the returned line is still there, so the same sale can
    // be finished in the second attempt without entering it again.
    EXPECT_EQ(controller->venda()->itensDevolvidos().size(), 1);

    // An operator with nothing filled in is enough here, since its presence is what makes the
    // pages answer that someone authorised.
    paginas->autorizador = OperadorDto();
    dialogos->respostas = {true};  // the homologation notice
    ASSERT_TRUE(finalizar());
    EXPECT_EQ(vendasSalvas(), 1);
    EXPECT_DOUBLE_EQ(estoque(), antes + 2);
}

// A return typed in at a price other than its product's, or one that pays money out of the
// drawer, needs the cancellation right; at its product's own price inside an exchange, or
// through an exchange voucher (credited at what its sale charged), it needs nobody. A refused
// sale stays open, and a supervisor lets it through.
TEST_F(PdvControllerFinalizacaoTest, AReturnAtAPriceOfTheCashiersOwnOrPaidOutInCashNeedsTheCancellationRight) {
    // The catalogue prices now differ from the 10 at which the earlier sale charges its Arroz. A
    // voucher credited at 10 therefore does not match the product's present price of 6,99, and its
    // case passes because of the voucher.
    db()->execute("UPDATE produto SET preco_venda = 6.99 WHERE id_produto = 'p1'");
    db()->execute("UPDATE produto SET preco_venda = 30 WHERE id_produto = 'p2'");
    // An earlier sale, whose Arroz line an exchange voucher names.
    venda({{EnumFormaPagamento::dinheiro, 50}});
    dialogos->respostas = {true};  // the homologation notice
    ASSERT_TRUE(finalizar());
    // The voucher row refers to the sale's line and not to the product, so the generated line id
    // has to be read back once the earlier sale is saved.
    const QString linhaArroz =
        db()->rawQuery("SELECT id_venda_item FROM venda_item WHERE id_produto = 'p1'").first().value("id_venda_item").toString();
    db()->execute("INSERT INTO cupom_troca (id_cupom_troca, codigo_barras, codigo_cupom, quantidade, id_venda_item) "
                  "VALUES ('cupom', '2000001', 1, 1, ?)",
                  {linhaArroz});
    // The counter's catalogue, as its screen loads it.
    controller->filtrarProdutos();
    // The cancellation rule comes after the earlier sale, which is finished without it, and
    // governs the cases below.
    db()->execute("INSERT INTO permissoes_operadores (id_permissoes_operadores, validar_cancelamento) VALUES ('perm', 1)");
    app.setPermissoesService(std::make_shared<PermissoesService>(std::make_shared<PermissoesRepositoryLocal>()));

    // One combination of return and operator. The fields say what goes into the sale and whose
    // session it is, and the last one whether a supervisor's authorisation must be asked.
    struct Caso {
        const char* nome;
        bool comMercadoria;  // a Refrigerante of 30,00 sold with the return
        double preco;
        QString cupom;
        EnumFuncaoOperador funcao;
        bool pede;
    };
    // Each case isolates one reason. With goods of 30, a return at 20 still leaves 10 to pay, so
    // the request there comes from the price alone; at 6,99 without goods it comes from the money
    // paid out. The manager is asked like the cashier, while the administrator is not, although
    // that case has both a different price and a payout.
    const Caso casos[] = {
        {"its product's price in an exchange", true, 6.99, {}, EnumFuncaoOperador::caixa, false},
        {"a price of the cashier's own", true, 20, {}, EnumFuncaoOperador::caixa, true},
        {"a voucher at what its sale charged", true, 10, QStringLiteral("cupom"), EnumFuncaoOperador::caixa, false},
        {"paid out in cash", false, 6.99, {}, EnumFuncaoOperador::caixa, true},
        {"a manager pays out in cash", false, 6.99, {}, EnumFuncaoOperador::gerente, true},
        {"an administrator", false, 20, {}, EnumFuncaoOperador::admin, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        OperadorDto operador;
        operador.nome = QStringLiteral("Bia");
        operador.funcao = c.funcao;
        app.setOperador(operador);
        controller->load(EnumTipoVenda::negociacao);
        if (c.comMercadoria) controller->venda()->setItens({linhaDeVenda(Uuid::v1(), "p2", "Refrigerante", 1, 30)});
        devolverArroz(*controller, c.preco, 1, c.cupom);
        // Cash is added only while something remains to be paid, for example 30 - 6,99 = 23,01.
        // When the return stands alone nothing is left to receive and the sale goes on without a
        // payment.
        if (controller->venda()->valorRestante() > 0)
            ScreenTest::await(
                controller->adicionarFormaPagamento(EnumFormaPagamento::dinheiro, true, controller->venda()->valorRestante()));
        // The pages live through the whole loop. Requests left from the case before would break
        // the comparison of the full list, and an authoriser left set would let this case through.
        paginas->pedidos.clear();
        paginas->autorizador.reset();
        const int antes = vendasSalvas();

        dialogos->respostas = {true};
        // The first attempt has no authoriser, so it succeeds exactly in the cases that need none.
        EXPECT_EQ(finalizar(), !c.pede);
        const QStringList pedido{"EnumTipoAutenticacao.cancelamentoVenda: Usuário sem permissão para efetuar a devolução. | "
                                 "Permissão concedida para finalizar a devolução de " +
                                 DoubleExtension::money(c.preco) + "."};
        EXPECT_EQ(paginas->pedidos, c.pede ? pedido : QStringList());
        // The count is compared with the one taken at the start of the case, because the earlier
        // sale and the cases before this one have already been saved.
        EXPECT_EQ(vendasSalvas(), antes + (c.pede ? 0 : 1));
        // A case that asked for nothing is already finished; what follows repeats the finish of a
        // refused sale with a supervisor present.
        if (!c.pede) continue;
        EXPECT_FALSE(controller->venda()->dataHoraFinalizada().isValid()) << "the sale stays open";
        paginas->autorizador = OperadorDto();
        dialogos->respostas = {true};
        EXPECT_TRUE(finalizar());
        EXPECT_EQ(vendasSalvas(), antes + 1);
    }
}

// The money a return hands back over the goods leaves the drawer as a line of its own,
// "Devolução", beside the change the sales gave: the register's totals show what was refunded.
TEST_F(PdvControllerFinalizacaoTest, ACashRefundIsTheRegistersOwnLineApartFromTheChangeGiven) {
    venda({{EnumFormaPagamento::dinheiro, 60}});  // 50,00 of goods, 10,00 of change
    dialogos->respostas = {true};
    ASSERT_TRUE(finalizar());
    controller->load(EnumTipoVenda::negociacao);
    // The second sale holds nothing but the return, so its 20 leave the drawer as a refund, while
    // the 10 given back in the first sale were change.
    devolverArroz(*controller, 20, 1);
    dialogos->respostas = {true};
    ASSERT_TRUE(finalizar());

    FechamentoCaixaService caixas(std::make_shared<FechamentoCaixaRepositoryLocal>(),
                                  FechamentoCaixaService::Fontes{std::make_shared<SuprimentoRepositoryLocal>(),
                                                                 std::make_shared<SangriaRepositoryLocal>(),
                                                                 std::make_shared<VendaRepositoryLocal>()});
    // The register's current figures are computed from the stored sales, supplies and withdrawals,
    // so both sales have to be finished before this call.
    const std::optional<FechamentoCaixaDto> caixa = caixas.getCurrent(QStringLiteral("d1"));
    ASSERT_TRUE(caixa);
    QStringList linhas;
    for (const FechamentoCaixaOperacaoItem& soma : caixa->operacoesEmDinheiroSomadas())
        linhas << TipoOperacaoFechamentoCaixaEnumExtension::descricao(soma.tipoOperacao) + " " +
                      DoubleExtension::moneyWithoutSymbol(soma.valor);
    // The sale counts net of its change, 60 - 10 = 50, and the refund stands apart as -20. The
    // whole list is compared, so its order and the two zero lines are part of what is checked.
    EXPECT_EQ(linhas, (QStringList{"Negociação 50,00", "Devolução " + DoubleExtension::moneyWithoutSymbol(-20),
                                   "Suprimento 0,00", "Sangria 0,00"}));
    // Stays at zero if the register has no cash entry, so a missing entry fails the comparison.
    // The expected 30 is the 50 kept from the sale less the 20 refunded.
    double dinheiro = 0;
    for (const FechamentoCaixaFormaPagamentoDto& forma : caixa->fechamentoCaixaFormaPagamentos)
        if (forma.formaPagamento == EnumFormaPagamento::dinheiro) dinheiro = forma.valor;
    EXPECT_DOUBLE_EQ(dinheiro, 30);
}

// "Salvar" of a table's service stores it unfinished, with its session, and goes back to the
// tables, where the table's card now shows it occupied.
TEST_F(PdvControllerFinalizacaoTest, SavingATableServiceStoresItOpenAndGoesBackToTheTables) {
    // The table has to exist before a service is opened on it; its id m5 is what the stored
    // session is compared with below.
    VendaBancoFixture::inserir(*db(), "mesa_config", {{"id_mesa_config", "m5"}, {"numero", 5}});
    VendaAtendimentoService atendimentos(std::make_shared<VendaAtendimentoRepository>(), nullptr,
                                         std::make_shared<TaxaServicoRepositoryLocal>());
    // The controller receives a sale already tied to a table session, which is what lets it be
    // saved without being finished.
    controller->load(EnumTipoVenda::atendimento, atendimentos.montarVendaComAtendimento("m5", QString(), "5"));
    controller->venda()->setItens({linhaDeVenda(Uuid::v1(), QStringLiteral("p1"), QStringLiteral("Arroz"), 2, 10)});

    ASSERT_TRUE(ScreenTest::await(controller->salvarAtendimento()));
    // The join requires the session row, so a sale stored without its session would give no row
    // and fail the size check.
    const QList<SqlRow> linhas = db()->rawQuery(
        "SELECT v.data_hora_finalizada, v.valor_total, a.id_mesa_config, a.identificador FROM venda v "
        "JOIN venda_atendimento a ON a.id_venda = v.id_venda");
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_TRUE(linhas.first().value("data_hora_finalizada").isNull()) << "saved, not finished";
    EXPECT_EQ(linhas.first().value("valor_total").toDouble(), 20);
    EXPECT_EQ(linhas.first().value("id_mesa_config").toString(), "m5");
    EXPECT_EQ(paginas->rotas, QStringList{"voltar /mesas_comandas/"});

    // Loading a counter sale replaces the table's one, and the same call must now be refused.
    controller->load(EnumTipoVenda::negociacao);
    try {
        ScreenTest::await(controller->salvarAtendimento());
        // Reached only when no exception was thrown, so a save that goes through silently also
        // fails the test.
        ADD_FAILURE() << "a counter sale is not a service";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Apenas atendimentos podem ser salvos."));
    }
}

// The usage service hears of every finished sale, with its figures and how the counter shows
// its products.
TEST_F(PdvControllerFinalizacaoTest, AFinishedSaleIsReportedToTheUsageService) {
    OskelApiServer uso;
    HttpClient::trustCertificateAuthorities(uso.certificateAuthorityPem());
    uso.serveUsageReports();
    ScopedEnvironmentVariable endereco(ColetaDados::kBaseUrlSetting);
    ScopedEnvironmentVariable chave(ColetaDados::kChaveSetting);
    // The address and the key of the usage service are taken from these two settings, so they are
    // set before any sale is finished.
    endereco.set(uso.usageUrl().toUtf8());
    chave.set(OskelApiServer::kUsageKey);
    // The n-th sale's report; the sale's NFC-e is reported beside it.
    const auto relatorio = [&uso](qsizetype n) {
        // Filters the requests afresh at every call, so the wait below sees the reports that
        // arrive while it is polling.
        const auto vendas = [&uso] {
            QList<QJsonObject> corpos;
            for (const LoopbackRequest& pedido : uso.usageRequestsTo("Main/Inserir"))
                if (const QJsonObject corpo = QJsonDocument::fromJson(pedido.body).object(); corpo.value("evento") == "Venda")
                    corpos << corpo;
            return corpos;
        };
        // Reports arrive after the finish has returned, hence the wait of up to 20 seconds. If too
        // few come, the failure is recorded and an empty object is returned, so the checks that
        // follow fail on missing values instead of reading past the list.
        EXPECT_TRUE(ScreenTest::waitFor([&] { return vendas().size() >= n; }, 20000));
        const QList<QJsonObject> corpos = vendas();
        return corpos.size() >= n ? corpos[n - 1] : QJsonObject();
    };

    venda({{EnumFormaPagamento::dinheiro, 35}, {EnumFormaPagamento::cartaoDebito, 15}});
    dialogos->respostas = {true};
    ASSERT_TRUE(finalizar());
    const QJsonObject corpo = relatorio(1);
    EXPECT_EQ(corpo.value("evento").toString(), "Venda");
    const QJsonObject detalhe = corpo.value("detalhe").toObject();
    EXPECT_EQ(detalhe.value("valorTotal").toDouble(), 50);
    EXPECT_EQ(detalhe.value("tipoVenda").toString(), EnumTipoVendaHelper::descricao(EnumTipoVenda::negociacao));
    EXPECT_TRUE(detalhe.value("finalizada").toBool());
    EXPECT_EQ(detalhe.value("idVenda").toString(), controller->venda()->base().id);
    EXPECT_EQ(detalhe.value("modoVisualizacao").toString(), "Grid");
    // The payments keep the order in which they were entered: cash is at index 0 and the debit
    // card at index 1.
    const QJsonArray formas = detalhe.value("formasPagamento").toArray();
    ASSERT_EQ(formas.size(), 2);
    EXPECT_EQ(formas[1].toObject().value("formaPagamento").toString(),
              EnumFormaPagamentoExtension::descricao(EnumFormaPagamento::cartaoDebito));
    EXPECT_EQ(detalhe.value("totalOperacoes").toObject().value("venda").toDouble(), 50);

    // In list view.
    controller->alterarLayoutProdutos(false);
    // The layout is changed before this sale is finished, because the report describes how the
    // products are shown at that time.
    venda({{EnumFormaPagamento::dinheiro, 50}});
    dialogos->respostas = {true};
    ASSERT_TRUE(finalizar());
    EXPECT_EQ(relatorio(2).value("detalhe").toObject().value("modoVisualizacao").toString(), "Lista");
}

TEST_F(PdvControllerFinalizacaoTest, TheLoggedInCashierIsTheAttendantOfTheLinesSaved) {
    // The operator in session and the stored row must share one id. It is generated here and
    // written to the table below, so the ids on the saved lines can be compared with it.
    OperadorDto bia = OperadorDto::novo();
    bia.nome = QStringLiteral("Bia");
    bia.funcao = EnumFuncaoOperador::caixa;
    bia.comissaoPercentual = 2;
    VendaBancoFixture::inserir(*db(), "operador",
                               {{"id_operador", "dono"}, {"nome", "Dono"}, {"login", "dono"}, {"senha", "-"},
                                {"funcao", static_cast<int>(EnumFuncaoOperador::admin)}});
    VendaBancoFixture::inserir(*db(), "operador",
                               {{"id_operador", bia.base->id}, {"nome", "Bia"}, {"login", "bia"}, {"senha", "-"},
                                {"funcao", static_cast<int>(EnumFuncaoOperador::caixa)}, {"comissao_percentual", 2}});
    app.setOperador(bia);
    venda({{EnumFormaPagamento::dinheiro, 50}});
    dialogos->respostas = {true};
    ASSERT_TRUE(finalizar());
    // Both tables have an id_operador column; the alias keeps the sale's cashier apart from the
    // attendant of the line.
    const QList<SqlRow> linhas = db()->rawQuery(
        "SELECT i.id_operador, i.comissao_percentual, v.id_operador AS caixa FROM venda_item i JOIN venda v "
        "ON v.id_venda = i.id_venda");
    // The sale has two lines, and the loop requires the operator and the 2 percent commission on
    // each of them, not just on the first.
    ASSERT_EQ(linhas.size(), 2);
    for (const SqlRow& l : linhas) {
        EXPECT_EQ(l.value("id_operador").toString(), bia.base->id);
        EXPECT_EQ(l.value("comissao_percentual").toDouble(), 2);
        EXPECT_EQ(l.value("caixa").toString(), bia.base->id);
    }
}

TEST_F(PdvControllerFinalizacaoTest, ChecksBeforeSavingLeaveNothingSavedAndNoFinalisationTime) {
    // One way of being stopped before saving. The cases are measured against goods of 50: paying
    // 300.050,01 leaves a change of 300.000,01, one cent over the cap, and paying 250 leaves the
    // 200 that must be confirmed.
    struct Caso {
        const char* nome;
        QList<std::pair<EnumFormaPagamento, double>> pagamentos;
        QList<bool> respostas;
        // Holds the message of the exception, or "(nenhum erro)" when none was thrown: an operator
        // who says no stops the sale without that being an error.
        std::string erro;
        QStringList pedidos;
    } casos[] = {
        {"change above the cap", {{EnumFormaPagamento::dinheiro, 300050.01}}, {},
         "Não é possível finalizar a venda com troco maior que R$ 300.000,00.", {}},
        {"change of 200 refused", {{EnumFormaPagamento::dinheiro, 250}}, {false}, "(nenhum erro)",
         {"Você está finalizando uma negociação com o troco de " + DoubleExtension::money(200) + "."}},
        {"homologation refused", {{EnumFormaPagamento::dinheiro, 50}}, {false}, "(nenhum erro)", {"homologação NFC-e"}},
        {"the note's CPF/CNPJ asked and left with VOLTAR", {{EnumFormaPagamento::dinheiro, 50}}, {false}, "(nenhum erro)",
         {"CPF/CNPJ na nota [VOLTAR/CONTINUAR]"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The setting is chosen by the beginning of the case's name, so renaming the last case
        // would switch the CPF/CNPJ question off and make it fail.
        db()->execute("UPDATE app_config SET solicitar_cpf = ?", {QString(caso.nome).startsWith("the note") ? 1 : 0});
        venda(caso.pagamentos);
        // The recorded dialogs add up across cases and are compared as a whole list, so they are
        // cleared each time.
        dialogos->pedidos.clear();
        dialogos->respostas = caso.respostas;
        EXPECT_EQ(erro(), caso.erro);
        EXPECT_EQ(dialogos->pedidos, caso.pedidos);
        EXPECT_FALSE(controller->venda()->dataHoraFinalizada().isValid());
        // An absolute zero, not a difference: no case in this loop may save a sale, or the ones
        // after it fail too.
        EXPECT_EQ(vendasSalvas(), 0);
    }
    // Exactly at the cap the sale goes on (here to the change confirmation, refused).
    venda({{EnumFormaPagamento::dinheiro, 300050}});
    dialogos->respostas = {false};
    EXPECT_FALSE(finalizar());
}

// A sale that will issue a document is refused before it takes stock or cash when the company
// lacks what the document's issuer needs, every missing field named at once.
TEST_F(PdvControllerFinalizacaoTest, ACompanyWithoutIeOrAddressRefusesTheSaleBeforeAnythingIsSaved) {
    // A missing value and an empty text both count as not filled in: two fields are NULL and the
    // number is an empty string, and the message names all three.
    db()->execute("UPDATE dados_empresa SET inscricao_estadual = NULL, numero = '', cep = NULL");
    venda({{EnumFormaPagamento::dinheiro, 50}});
    dialogos->respostas = {true};
    EXPECT_EQ(erro(), "Para emitir notas fiscais, preencha nos dados da empresa: IE do emitente, Número, CEP.");
    EXPECT_FALSE(controller->venda()->dataHoraFinalizada().isValid());
    EXPECT_EQ(vendasSalvas(), 0);
    // Not a single authorisation request reached the tax service, so the refusal came before the
    // note was sent.
    EXPECT_TRUE(sefaz.mensagens(SefazServico::Autorizacao).isEmpty());
}

TEST_F(PdvControllerFinalizacaoTest, ARejectedNoteSkippedLeavesTheSaleSavedPrintedAndTheBannerPending) {
    // The tax service is scripted before the finish to answer the authorisation with a rejection.
    sefaz.roteirizar(SefazServico::Autorizacao, QStringLiteral("999"));
    venda({{EnumFormaPagamento::dinheiro, 50}});
    dialogos->respostas = {true};
    // Chooses what the operator does when the fiscal step fails, here skipping it, so the finish
    // goes on and still returns true.
    dialogos->naFalhaFiscal = QStringLiteral("pular");
    ASSERT_TRUE(finalizar());

    ASSERT_TRUE(dialogos->passoFiscal);
    // A rejection is an answer from the tax service, so the failed step must not offer issuing
    // offline.
    EXPECT_FALSE(dialogos->passoFiscal->podeHabilitarEmissaoOffline());
    // A skipped step is shown as "ok" like a completed one; that the note is missing can be told
    // from the banner's pending state.
    EXPECT_EQ(dialogos->passos, (QStringList{"Finalizar negociação ok", "Emitir NFC-e ok", "Imprimir comprovantes ok"}));
    EXPECT_EQ(vendasSalvas(), 1);
    EXPECT_TRUE(controller->ultimaVendaStore().finalizadaComPendencia());
    EXPECT_EQ(controller->ultimaVendaStore().mensagemFinalizadaComPendencia(), QStringLiteral("NFC-e não vinculada"));
    EXPECT_TRUE(impressora.esperarJobs(1));
}

// SEFAZ may have authorised a document whose answer was cut: the sale is linked to it at once,
// "TENTAR NOVAMENTE" never numbers a second one, and skipping the step prints no DANFE of it.
TEST_F(PdvControllerFinalizacaoTest, AnUnansweredSendingIsLinkedAndItsRetrySendsNoSecondDocument) {
    // The request reaches the tax service but the body of its answer is cut, so the sender cannot
    // tell whether the note was authorised.
    sefaz.roteirizar(SefazServico::Autorizacao, SefazRoteiro{.cortarCorpo = true});
    venda({{EnumFormaPagamento::dinheiro, 50}});
    dialogos->respostas = {true};
    // The operator presses retry; the single message counted below shows that the retry did not
    // send the note again.
    dialogos->naFalhaFiscal = QStringLiteral("tentar");
    ASSERT_TRUE(finalizar());

    EXPECT_EQ(sefaz.mensagens(SefazServico::Autorizacao).size(), 1);
    EXPECT_EQ(dialogos->passos, (QStringList{"Finalizar negociação ok", "Emitir NFC-e ok", "Imprimir comprovantes ok"}));
    const QList<SqlRow> notas = db()->rawQuery("SELECT id_nota_fiscal, situacao FROM nota_fiscal");
    // A second number would have left a second row here. The sole note is then compared with both
    // the stored sale and the one in memory, which must agree on the link.
    ASSERT_EQ(notas.size(), 1);
    const QList<SqlRow> vendas = db()->rawQuery("SELECT id_nota_fiscal FROM venda");
    ASSERT_EQ(vendas.size(), 1);
    EXPECT_EQ(vendas.first().value("id_nota_fiscal").toString(), notas.first().value("id_nota_fiscal").toString());
    EXPECT_EQ(controller->venda()->idNotaFiscal(), notas.first().value("id_nota_fiscal").toString());
    EXPECT_EQ(controller->ultimaVendaStore().mensagemFinalizadaComPendencia(), QStringLiteral("NFC-e não vinculada"));
    // The drawer's pulse is the first job: no DANFE went before it.
    ASSERT_TRUE(impressora.esperarJobs(1));
    // Checking the first two bytes of the first job pins the order, while the search over all the
    // output below covers any job that came later.
    EXPECT_EQ(impressora.jobs().first().left(2), QByteArray("\x1b\x70", 2));
    EXPECT_FALSE(EscPosDecoder::linhas(tudoImpresso()).join('\n').contains(QStringLiteral("NFC-e")));
}

TEST_F(PdvControllerFinalizacaoTest, AFailedSaveStillOpensTheDrawerForTheMoneyTaken) {
    // The trigger aborts the insert of the sale, which makes the save fail inside the database
    // while everything before it works as usual.
    db()->execute("CREATE TRIGGER venda_falha BEFORE INSERT ON venda BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    venda({{EnumFormaPagamento::dinheiro, 50}});
    dialogos->respostas = {true};
    EXPECT_FALSE(finalizar());
    // The run stops at the first failed step: the note and the receipts stay pending and are not
    // tried.
    EXPECT_EQ(dialogos->passos,
              (QStringList{"Finalizar negociação falhou", "Emitir NFC-e pendente", "Imprimir comprovantes pendente"}));
    // A sale that was not saved must carry no finish time, and the banner must not show it as the
    // last sale.
    EXPECT_FALSE(controller->venda()->dataHoraFinalizada().isValid());
    EXPECT_FALSE(controller->ultimaVendaStore().venda());
    ASSERT_TRUE(impressora.esperarJobs(1));
    EXPECT_EQ(impressora.jobs().first().left(2), QByteArray("\x1b\x70", 2));
}

TEST_F(PdvControllerFinalizacaoTest, TheRecipientCannotBeTheCompanyAndTheCpfLimitIsStrict) {
    venda({{EnumFormaPagamento::dinheiro, 50}});
    // The company's own number is refused with and without its mask, so the comparison cannot
    // depend on how it was typed.
    for (const QString& documento : {QStringLiteral("12.345.678/0001-95"), QStringLiteral("12345678000195")})
        EXPECT_THROW(controller->adicionarCpfCnpjNota(documento), DestinatarioMesmoDoEmitenteNotaFiscalException);
    controller->adicionarCpfCnpjNota(QStringLiteral("529.982.247-25"));
    EXPECT_EQ(controller->venda()->cpfCnpjNotaFiscal(), QStringLiteral("529.982.247-25"));
    // Text made only of blanks clears the document typed before instead of being stored or
    // refused.
    controller->adicionarCpfCnpjNota(QStringLiteral("   "));
    EXPECT_TRUE(controller->venda()->cpfCnpjNotaFiscal().isEmpty());

    db()->execute("UPDATE app_config SET definir_limite_cpf = 1, valor_limite_cpf = 50");
    venda({{EnumFormaPagamento::dinheiro, 50}});
    // The total equals the limit of 50 and still passes, so the document becomes mandatory only
    // above it.
    EXPECT_NO_THROW(controller->verificarValorLimiteCpf());
    // Raising the unit price of one line takes the total just above 50, the smallest kind of
    // excess that must be caught.
    controller->venda()->itens().first()->setValorUnitario(10.01);
    try {
        controller->verificarValorLimiteCpf();
        ADD_FAILURE() << "one cent above the limit passed";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), "O CPF/CNPJ é obrigatório para vendas acima de " + DoubleExtension::money(50) + ".");
    }
    // The tax service's own limit for a note without a recipient is a separate check, which a
    // total barely above 50 does not reach.
    EXPECT_FALSE(controller->valorTotalVendaUltrapassaPermitidoSemDestinatariaNotaSefaz());
}

TEST_F(PdvControllerFinalizacaoTest, ARegisteredCustomersDocumentBringsTheCustomerAndATypedOneIsStoredOnTheRecord) {
    // The record holds the CPF with its mask while the test types bare digits, so the customer is
    // found only if the two forms are matched.
    db()->execute("UPDATE cliente SET cpf = '529.982.247-25' WHERE id_cliente = 'cli1'");
    venda({{EnumFormaPagamento::dinheiro, 50}});
    // Typed without its mask, the CPF of a registered customer makes her the sale's customer.
    controller->adicionarCpfCnpjNota(QStringLiteral("52998224725"));
    ASSERT_TRUE(controller->venda()->cliente());
    EXPECT_EQ(controller->venda()->cliente()->idCliente, QStringLiteral("cli1"));
    EXPECT_EQ(controller->venda()->cliente()->nome(), QStringLiteral("Ana"));
    // Once the customer is on the sale the document comes from the customer, and the one typed for
    // the note is left empty.
    EXPECT_TRUE(controller->venda()->cpfCnpjNotaFiscal().isEmpty());

    // "Cliente sem CPF/CNPJ" for a registered customer: the typed CNPJ goes onto the record too.
    ClienteDto oficina;
    // The base fields are optional and absent in a new customer, so they have to be created before
    // the id can be set.
    oficina.base.emplace().id = QStringLiteral("cli2");
    oficina.nome = QStringLiteral("Oficina Ltda");
    controller->venda()->setCliente(VendaClienteStoreFactory::fromClienteDto(oficina, QString()));
    dialogos->documentoCliente = DocumentoClienteResponse{QStringLiteral("11.444.777/0001-61"), false};
    EXPECT_TRUE(ScreenTest::await(controller->informarCnpjCpfNotaAntesDeFinalizar()));
    // The document must end up in both places, on the customer of the sale in memory and in the
    // stored record read next.
    EXPECT_EQ(controller->venda()->cliente()->cnpj(), QStringLiteral("11.444.777/0001-61"));
    EXPECT_EQ(db()->rawQuery("SELECT cnpj FROM cliente WHERE id_cliente = 'cli2'").first().value("cnpj").toString(),
              QStringLiteral("11.444.777/0001-61"));

    // A customer gone from the file is refused and the sale keeps its customer as it was.
    db()->execute("UPDATE cliente SET data_hora_deletado = '2026-01-01T00:00:00.000' WHERE id_cliente = 'cli2'");
    // A fresh customer without a document replaces the one filled in above; otherwise the check at
    // the end would find the earlier CNPJ.
    controller->venda()->setCliente(VendaClienteStoreFactory::fromClienteDto(oficina, QString()));
    try {
        ScreenTest::await(controller->informarCnpjCpfNotaAntesDeFinalizar());
        ADD_FAILURE() << "a customer no longer stored took the document";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Cliente não encontrado."));
    }
    // Still empty after the failure: the document may go onto the sale's customer only if the
    // record took it.
    EXPECT_TRUE(controller->venda()->cliente()->cnpj().isEmpty());
}

// A sale on the customer's account with a customer typed on the counter, never registered.
std::shared_ptr<VendaClienteStore> clienteDigitado(bool comEndereco) {
    // The pointer stays null when no address is asked for, and the customer is then built without
    // one. An address that is made gets a street and a number but no city, which the registration
    // has to supply.
    std::shared_ptr<EnderecoStore> endereco;
    if (comEndereco) {
        endereco = std::make_shared<EnderecoStore>();
        endereco->setLogradouro(QStringLiteral("Rua das Flores"));
        endereco->setNumero(QStringLiteral("12"));
    }
    // The first argument is the customer's id, and leaving it empty is what makes this customer
    // count as not registered.
    return std::make_shared<VendaClienteStore>(QString(), QStringLiteral("123.456.789-09"), QString(), QString(),
                                               QStringLiteral("Joana Prado"), QString(), endereco,
                                               QStringLiteral("(11) 98888-7777"), QString());
}

TEST_F(PdvControllerFinalizacaoTest, ACustomerTypedForTheAccountIsRegisteredWithTheCompanysCity) {
    venda({{EnumFormaPagamento::crediario, 40}});
    controller->venda()->setCliente(clienteDigitado(true));
    // Kept so that the sale's address can be compared afterwards by identity and not only by
    // content.
    const std::shared_ptr<EnderecoStore> endereco = controller->venda()->cliente()->endereco();
    dialogos->respostas = {true};  // the homologation notice
    try {
        finalizar();
    } catch (const AppException&) {
        // What comes after the customer (the account's entries) is not what this test looks at.
    }
    // Only the first two requests are compared, because the finish may go on to ask for other
    // things after the customer is saved.
    EXPECT_EQ(paginas->pedidos.mid(0, 2), (QStringList{"não cadastrado Joana Prado", "Salvando cliente..."}));
    const QList<SqlRow> clientes = db()->rawQuery("SELECT id_cliente, nome, cpf, fone FROM cliente WHERE nome = 'Joana Prado'");
    ASSERT_EQ(clientes.size(), 1);
    EXPECT_EQ(clientes.first().value("cpf").toString(), "123.456.789-09");
    // The address had no city: it was stored with the company's, and the sale keeps its own.
    const QList<SqlRow> enderecos = db()->rawQuery("SELECT id_cliente_endereco, id_cidade, logradouro, principal FROM "
                                                   "cliente_endereco WHERE id_cliente = ?",
                                                   {clientes.first().value("id_cliente")});
    ASSERT_EQ(enderecos.size(), 1);
    EXPECT_EQ(enderecos.first().value("id_cidade").toString(), "cid-sp");
    EXPECT_EQ(enderecos.first().value("principal").toInt(), 1);
    const std::shared_ptr<VendaClienteStore>& cliente = controller->venda()->cliente();
    // The sale's customer takes over the id of the new record, so the sale refers to a registered
    // customer from here on.
    EXPECT_EQ(cliente->idCliente, clientes.first().value("id_cliente").toString());
    // Compares pointers: registering the customer must leave the same address object on the sale,
    // which a replacement with equal content would not satisfy.
    EXPECT_EQ(cliente->endereco(), endereco);
    EXPECT_EQ(cliente->idEnderecoSelecionado(), enderecos.first().value("id_cliente_endereco").toString());
}

TEST_F(PdvControllerFinalizacaoTest, SearchingForTheTypedCustomerTakesTheOneChosenOrRefuses) {
    venda({{EnumFormaPagamento::crediario, 40}});
    controller->venda()->setCliente(clienteDigitado(false));
    // Answers the notice about the unregistered customer with a search instead of a registration.
    // No customer is set as found yet, so the first search comes back empty.
    paginas->buscarNaoCadastrado = true;
    // Left without a choice: the account cannot be charged to a customer not registered.
    EXPECT_EQ(erro(), "O cliente deve ser informado para negociações com a forma de pagamento \"Crediário\".");
    EXPECT_EQ(paginas->pedidos, (QStringList{"não cadastrado Joana Prado", "buscar cliente"}));
    EXPECT_EQ(vendasSalvas(), 0);
    // Refusing the sale must not leave the typed customer registered as a side effect.
    EXPECT_TRUE(db()->rawQuery("SELECT 1 FROM cliente WHERE nome = 'Joana Prado'").isEmpty());

    ClienteDto ana;
    ana.base = BaseDtoFields{"cli1", QDateTime(QDate(2026, 1, 1), QTime(8, 0)), {}, {}};
    ana.nome = "Ana";
    paginas->clienteBuscado = ana;
    paginas->pedidos.clear();
    // The typed customer is put back so that the second run meets the same situation, this time
    // with a customer to be chosen.
    controller->venda()->setCliente(clienteDigitado(false));
    dialogos->respostas = {true};
    try {
        finalizar();
    } catch (const AppException&) {
    }
    EXPECT_EQ(paginas->pedidos.mid(0, 2), (QStringList{"não cadastrado Joana Prado", "buscar cliente"}));
    EXPECT_EQ(controller->venda()->cliente()->idCliente, "cli1");
}

TEST_F(PdvControllerFinalizacaoTest, OfflineContingencyIsStoredAndLeftKeepingItsJustification) {
    venda({});
    // The time of entry comes from the application's current clock, the same source the rest of
    // the program can be given in tests.
    const QDateTime entrada = Clock::current().now();
    controller->atualizarNfcConfingenciaOffline(entrada, QStringLiteral("Internet fora do ar desde cedo"));
    // Read back through a new service on the repository, so this checks what was stored; the
    // application's own copy is checked separately below.
    NfeConfigDto lida = *NfeConfigService(nfeConfig).get();
    EXPECT_EQ(lida.tipoEmissaoNfce, EnumTipoEmissaoNfce::contingencia);
    EXPECT_EQ(lida.justificativaContingenciaNfce, QStringLiteral("Internet fora do ar desde cedo"));
    EXPECT_TRUE(lida.dataHoraEntradaEmContingencia.isValid());
    ASSERT_TRUE(app.nfeConfigDto());
    EXPECT_EQ(app.nfeConfigDto()->tipoEmissaoNfce, EnumTipoEmissaoNfce::contingencia);

    // An invalid date and time means leaving contingency. The empty justification passed with it
    // must not overwrite the stored one.
    controller->atualizarNfcConfingenciaOffline(QDateTime(), QString());
    lida = *NfeConfigService(nfeConfig).get();
    EXPECT_EQ(lida.tipoEmissaoNfce, EnumTipoEmissaoNfce::normal);
    EXPECT_FALSE(lida.dataHoraEntradaEmContingencia.isValid());
    EXPECT_EQ(lida.justificativaContingenciaNfce, QStringLiteral("Internet fora do ar desde cedo"));

    // Ceará forbids entering; leaving stays possible.
    db()->execute("UPDATE cidade SET sigla_estado = 'CE'");
    // The sale is loaded again after the state was changed, so what follows runs on a counter
    // opened with the company in the new state.
    controller->load(EnumTipoVenda::negociacao);
    try {
        controller->atualizarNfcConfingenciaOffline(entrada, QStringLiteral("Internet fora do ar desde cedo"));
        ADD_FAILURE() << "entered contingency in Ceará";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Emissão de NFC-e em contingência offline não permitida para a UF do emitente"));
    }
    // The same call with an invalid date must pass here: the state's ban applies to entering, and
    // a counter already in contingency must be able to get out.
    EXPECT_NO_THROW(controller->atualizarNfcConfingenciaOffline(QDateTime(), QString()));
}

// Finishing with one POS app linked: the card payments are charged through the payment hub's
// fake, their dialog over the payment page.
class FinalizacaoComCobrancaTest : public PdvControllerFinalizacaoTest {
protected:
    // The base set-up comes first because the POS is linked in the database it prepares. The
    // window is created before its page is handed out as the context of the dialogs.
    void SetUp() override {
        PdvControllerFinalizacaoTest::SetUp();
        vincularPosDeTeste(*db(), QStringLiteral("pos1"), QStringLiteral("Maquininha 1"));
        janela = std::make_unique<JanelaPagamentoDeTeste>();
        contexto = janela->pagina();
    }
    // Undone from the outside in: open dialogs are closed, the controller goes, and then the
    // window whose page served as context. The base tear-down comes last, as the members released
    // here build on what it prepared.
    void TearDown() override {
        janela->fecharDialogos();
        controller.reset();
        janela.reset();
        PdvControllerFinalizacaoTest::TearDown();
    }
    // The card transactions stored with the saved sales: payment method and NSU.
    QStringList transacoesSalvas() {
        // The joins leave out payments that have no card transaction, so cash does not appear. The
        // query sets no order, so callers should not rely on one when several rows come back.
        QStringList r;
        for (const SqlRow& l : db()->rawQuery(
                 "SELECT p.forma_pagamento, t.nsu_transacao FROM venda_forma_pagamento_transacao t "
                 "JOIN venda_forma_pagamento p ON p.id_venda_forma_pagamento = t.id_venda_forma_pagamento"))
            r << l.value("forma_pagamento").toString() + " " + l.value("nsu_transacao").toString();
        return r;
    }

    // The charge asked of the hub came back failed: its step offers the retry.
    static bool cobrancaFalhou() {
        // The button may not exist yet, or may be shown disabled while the charge runs; both count
        // as not failed, which makes this usable as a condition to wait on.
        QAbstractButton* retry = ScreenTest::findButton(QStringLiteral("TENTAR NOVAMENTE"));
        return retry && retry->isEnabled();
    }

    std::unique_ptr<JanelaPagamentoDeTeste> janela;
};

TEST_F(FinalizacaoComCobrancaTest, TheCardIsChargedBeforeSavingAndADeclinedOrAbortedChargeSavesNothing) {
    PagamentoHubFake::Roteiro negada;
    negada.desfecho = PagamentoHubFake::Desfecho::recusada;
    // Three states 150 ms apart keep the charge running long enough for CANCELAR to be pressed
    // before it ends.
    PagamentoHubFake::Roteiro lenta;
    lenta.status = {QStringLiteral("Aguardando cartão"), QStringLiteral("Aguardando senha"), QStringLiteral("Processando")};
    lenta.intervaloMs = 150;
    // The approved case has to stay last: the number of saved sales is compared with 0 or 1 for
    // the whole database, so a sale saved earlier would break the cases after it.
    struct Caso {
        const char* nome;
        PagamentoHubFake::Roteiro roteiro;
        // CANCELAR pressed while the charge runs, asking the POS to abort.
        bool abortar;
        bool salva;
    } casos[] = {
        {"declined", negada, false, false},
        {"aborted on the POS", lenta, true, false},
        {"approved", PagamentoHubFake::Roteiro{}, false, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        venda({{EnumFormaPagamento::dinheiro, 35}, {EnumFormaPagamento::cartaoDebito, 20}});
        hub->roteirizar(caso.roteiro);
        // The hub's list of charges grows over the cases, so a new charge is recognised by
        // comparing with the size it had before.
        const qsizetype cobrancas = hub->pedidos.size();
        dialogos->respostas = {true};  // the homologation notice
        dialogos->passos.clear();
        if (!caso.salva) {
            // Registered before the finish starts, because the call does not return while the
            // dialog is open and the buttons have to be pressed from inside it. The approved case
            // needs no hand and registers nothing.
            ScreenTest::whenShown(QStringLiteral("StepperLoadingDialog"), [&](QWidget*) {
                if (caso.abortar) {
                    // Waits until the hub has the charge, so that the first press asks for an
                    // abort of something that is running.
                    ASSERT_TRUE(ScreenTest::waitFor([&] { return hub->pedidos.size() > cobrancas; }));
                    ScreenTest::click(botaoCobrancaPos(QStringLiteral("CANCELAR")));
                }
                // Failed: CANCELAR now closes the dialog and stops the finishing.
                ASSERT_TRUE(ScreenTest::waitFor([&] { return hub->pedidos.size() > cobrancas && cobrancaFalhou(); }));
                ScreenTest::click(botaoCobrancaPos(QStringLiteral("CANCELAR")));
            });
        }
        EXPECT_EQ(finalizar(), caso.salva);
        EXPECT_EQ(hub->pedidos.size(), cobrancas + 1);
        // Just the card's share is charged, 20 of the 55 paid; the 35 in cash do not go to the
        // hub.
        EXPECT_EQ(hub->pedidos.last().valor, 20);
        EXPECT_EQ(vendasSalvas(), caso.salva ? 1 : 0);
        EXPECT_EQ(dialogos->passos.isEmpty(), !caso.salva) << "the finishing stepper runs only once charged";
        EXPECT_EQ(controller->venda()->dataHoraFinalizada().isValid(), caso.salva);
    }
    // Of the three cases one asked the POS to abort; closing the dialog after a failure must not
    // count as another abort.
    EXPECT_EQ(hub->abortos(), 1);
    EXPECT_EQ(transacoesSalvas(), QStringList{QString::number(static_cast<int>(EnumFormaPagamento::cartaoDebito)) + " NSU0001"})
        << "the cash payment takes no charge";
}

// The customer's card is not charged for a sale whose document the company cannot issue.
TEST_F(FinalizacaoComCobrancaTest, ACompanyWithoutIeRefusesTheSaleBeforeTheCardIsCharged) {
    db()->execute("UPDATE dados_empresa SET inscricao_estadual = NULL");
    venda({{EnumFormaPagamento::dinheiro, 35}, {EnumFormaPagamento::cartaoDebito, 20}});
    dialogos->respostas = {true};
    EXPECT_EQ(erro(), "Para emitir notas fiscais, preencha nos dados da empresa: IE do emitente.");
    // No charge was asked of the hub, so the company's data is checked before the card and not
    // merely before the sale is saved.
    EXPECT_TRUE(hub->pedidos.isEmpty());
    EXPECT_EQ(vendasSalvas(), 0);
}

TEST_F(FinalizacaoComCobrancaTest, APaymentChargedInAStoppedRunIsNotChargedAgain) {
    PagamentoHubFake::Roteiro negada;
    negada.desfecho = PagamentoHubFake::Desfecho::recusada;
    // The scripts are used in the order they are queued: the default one approves the credit card
    // of 30, the next declines the debit card of 20.
    hub->roteirizar({});
    hub->roteirizar(negada);
    venda({{EnumFormaPagamento::cartaoCredito, 30}, {EnumFormaPagamento::cartaoDebito, 20}});
    dialogos->respostas = {true};
    ScreenTest::whenShown(QStringLiteral("StepperLoadingDialog"), [&](QWidget*) {
        // Both charges must have been asked for and the second have failed before CANCELAR is
        // pressed, or the run could be stopped with the first still open.
        ASSERT_TRUE(ScreenTest::waitFor([&] { return hub->pedidos.size() == 2 && cobrancaFalhou(); }));
        ScreenTest::click(botaoCobrancaPos(QStringLiteral("CANCELAR")));
    });
    EXPECT_FALSE(finalizar());
    EXPECT_EQ(vendasSalvas(), 0);

    // Finishing again charges only the declined card, and both are saved with their charges.
    dialogos->respostas = {true};
    EXPECT_TRUE(finalizar());
    // Two charges from the stopped run and one from this one. Charging the credit card again would
    // make it four, and the last charge would not tell that apart from a repeat by itself.
    ASSERT_EQ(hub->pedidos.size(), 3);
    EXPECT_EQ(hub->pedidos[2].valor, 20);
    // The charge approved in the stopped run must be stored as well, so it has to survive on the
    // sale between the two attempts.
    EXPECT_EQ(transacoesSalvas().size(), 2);
}

// A card charged on the POS and a PIX charged at the digital account each finish a sale whose
// NFC-e SEFAZ authorises with the charge in its payment group as an integrated payment.
TEST_F(FinalizacaoComCobrancaTest, ASaleChargedOnThePosOrAtTheDigitalAccountHasItsNfceAuthorisedAsIntegrated) {
    ContaDigitalStandIn conta;
    ContaDigitalApi::forgetJwks();
    conta.setPollsUntilPaid(1);
    // This row has to be in place before the controller loads its digital account settings below;
    // it enables the account and its PIX at the counter.
    VendaBancoFixture::inserir(*db(), "config_conta_digital",
                               {{"id_config_conta_digital", "cd1"},
                                {"habilitado", 1},
                                {"token", ContaDigitalServer::kToken},
                                {"habilitado_pix_pdv", 1},
                                {"catalogo_formas_pagamento", "[]"},
                                {"entregador_formas_pagamento", "[]"},
                                {"caixa_formas_pagamento", "[3]"},
                                {"autoatendimento_formas_pagamento", "[]"}});
    // The dialogs are replaced before the controller is rebuilt, so the new one is made with those
    // that know the digital account.
    dialogosDaTela = std::make_shared<PdvTransacaoDialogos>(&app, std::make_shared<ContaDigitalService>());
    controller = std::make_unique<PdvController>(servicos(), adicionais(), transacao());
    controller->carregarContaDigitalConfig();
    // The charge dialog asks every second and closes a few seconds after the payment: the
    // dialogs' time runs by itself, ten times as fast.
    ManualClock relogio(QDateTime::currentDateTime());
    // Declared after the clock, whose reference its callback holds, so the timer is destroyed
    // first and cannot fire on a clock that is gone.
    QTimer andando;
    andando.callOnTimeout([&relogio] { relogio.advance(100); });
    andando.start(10);

    const struct Caso {
        const char* nome;
        QList<std::pair<EnumFormaPagamento, double>> pagamentos;
        // What the payment group of the charged payment holds, its kind first, and what it
        // must not.
        QStringList grupo;
        QStringList ausentes;
    } casos[] = {
        {"card on the POS",
         {{EnumFormaPagamento::dinheiro, 10}, {EnumFormaPagamento::cartaoDebito, 40}},
         {"<tPag>04</tPag>", "<vPag>40.00</vPag>", "<tpIntegra>1</tpIntegra>", "<CNPJ>01027058000191</CNPJ>",
          "<tBand>02</tBand>", "<cAut>AUT001</cAut>", "<idTermPag>SER-pos1</idTermPag>"},
         {}},
        {"PIX at the digital account",
         {{EnumFormaPagamento::pix, 50}},
         {"<tPag>17</tPag>", "<vPag>50.00</vPag>", "<tpIntegra>1</tpIntegra>",
          QStringLiteral("<cAut>E18236120202612281016s0%1</cAut>").arg(ContaDigitalServer::kPrimeiraFatura)},
         {"<tBand>"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        venda(caso.pagamentos);
        dialogos->respostas = {true};  // the homologation notice
        ASSERT_TRUE(finalizar());
        const QString chave = notaAutorizada(controller->venda()->base().id);
        ASSERT_FALSE(chave.isEmpty());
        const QStringList grupos = gruposDePagamento(chave);
        // The note must have one group for each payment, two in the first case and one in the
        // second, so the cash is declared beside the card.
        ASSERT_EQ(grupos.size(), caso.pagamentos.size());
        const auto cobrado = std::find_if(grupos.cbegin(), grupos.cend(),
                                          [&caso](const QString& g) { return g.contains(caso.grupo.first()); });
        // Ends the test with the groups printed if none matches, since the iterator is
        // dereferenced in the checks below.
        ASSERT_NE(cobrado, grupos.cend()) << grupos.join(u'\n').toStdString();
        for (const QString& parte : caso.grupo) EXPECT_TRUE(cobrado->contains(parte)) << parte.toStdString() << " in "
                                                                                        << cobrado->toStdString();
        for (const QString& parte : caso.ausentes) EXPECT_FALSE(cobrado->contains(parte)) << parte.toStdString() << " in "
                                                                                            << cobrado->toStdString();
    }
    EXPECT_EQ(hub->pedidos.size(), 1) << "the PIX went to the digital account, not the POS";
    EXPECT_EQ(conta.receivedCharges().size(), 1);
}

}  // namespace pdv_controller_finalizacao_test
