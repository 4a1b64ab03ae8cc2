#include <gtest/gtest.h>

#include <atomic>

#include "app/modules/administrativo/config_conta_digital/services/conta_digital_config_service.h"
#include "app/modules/administrativo/configuracoes_pendentes_nfe/services/configuracoes_pendentes_nfe_service.h"
#include "app/modules/dashboard/controllers/aviso_config_nfce_pendente_controller.h"
#include "app/modules/dashboard/controllers/conta_digital_card_controller.h"
#include "app/modules/dashboard/controllers/dashboard_alertas_controller.h"
#include "app/modules/dashboard/controllers/dorvak_card_controller.h"
#include "app/modules/dashboard/controllers/total_a_receber_card_controller.h"
#include "app/modules/dashboard/controllers/total_vendas_hoje_card_controller.h"
#include "app/modules/dashboard/testdata/dashboard_service_local.h"
#include "app/modules/dashboard/testdata/dorvak_card_database_test.h"
#include "app/modules/integracoes/conta_digital/testdata/conta_digital_stand_in.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_service_fixture.h"
#include "app/modules/relatorios/submodules/contas_receber/testdata/contas_receber_database_test.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "testing/flow_testing.h"
#include "testing/screen_testing.h"

namespace dashboard_cards_controllers_test {

using contas_receber_database_test::dia;

// The figures on the application's tables in a real file, at noon on 1 March 2026.
class DashboardServiceTest : public contas_receber_database_test::ContasReceberDatabaseTest {
protected:
    void vendaHoje(const QString& id, const QDateTime& criada, double liquido, bool finalizada = true, bool apagada = false) {
        VendaBancoFixture::inserir(*db(), QStringLiteral("venda"),
                                   {{"id_venda", id}, {"codigo_venda", 1}, {"valor_total_liquido", liquido},
                                    {"data_hora_criado", BaseDtoTime::toIso(criada)},
                                    {"data_hora_finalizada", finalizada ? QVariant(BaseDtoTime::toIso(criada)) : QVariant()},
                                    {"data_hora_deletado", apagada ? QVariant(BaseDtoTime::toIso(criada)) : QVariant()}});
    }
    void produto(const QString& id, const QVariant& estoque, double minimo, const QString& ncm, bool apagado = false) {
        VendaBancoFixture::inserir(*db(), QStringLiteral("produto"),
                                   {{"id_produto", id}, {"descricao", id}, {"codigo_produto", ++codigo}, {"qtd_estoque", estoque}, {"qtd_estoque_minimo", minimo},
                                    {"ncm", ncm}, {"data_hora_deletado", apagado ? QVariant(BaseDtoTime::toIso(dia(2, 1))) : QVariant()}});
    }

    std::shared_ptr<DashboardService> service = dashboardServiceLocal();
    int codigo = 0;
};

// Only today's finished live sales above zero count, up to the day's last instant.
TEST_F(DashboardServiceTest, TodaysSalesLeaveOutUnfinishedDeletedAndZeroSales) {
    const QDate hoje = clock.now().date();
    vendaHoje("manha", QDateTime(hoje, QTime(8, 0)), 10.5);
    vendaHoje("ultimo-instante", QDateTime(hoje, QTime(23, 59, 59, 999)), 4.25);
    vendaHoje("zero", QDateTime(hoje, QTime(9, 0)), 0);
    vendaHoje("aberta", QDateTime(hoje, QTime(9, 0)), 7, false);
    vendaHoje("apagada", QDateTime(hoje, QTime(9, 0)), 7, true, true);
    vendaHoje("ontem", QDateTime(hoje.addDays(-1), QTime(23, 59, 59, 999)), 100);
    vendaHoje("amanha", QDateTime(hoje.addDays(1), QTime(0, 0)), 100);
    const IDashboardService::TotalVendasHoje total = service->getTotalVendasHoje();
    EXPECT_EQ(total.quantidade, 2);
    EXPECT_DOUBLE_EQ(total.valorTotal, 14.75);
}

// Open instalments are worth their amount with the fine and the interest owed now; a live
// receipt settles one, a deleted receipt does not, a deleted instalment is gone.
TEST_F(DashboardServiceTest, TheTotalToReceiveValuesOpenInstalmentsWithTheirInterestAndFineNow) {
    cliente("c1", "Ana");
    conta("em-dia", "c1", 50, dia(3, 10));
    conta("atrasada", "c1", 100, dia(2, 1));
    conta("paga", "c1", 80, dia(2, 1));
    receber("paga", dia(2, 5), 80);
    conta("recibo-apagado", "c1", 20, dia(3, 20));
    receber("recibo-apagado", dia(2, 5), 20, QStringLiteral("r-apagado"));
    apagar("recebimento_pagamento", "r-apagado");
    conta("apagada", "c1", 999, dia(3, 20));
    apagar("conta_pagar_receber", "apagada");

    IDashboardService::TotalAReceber total = service->getTotalAReceber();
    EXPECT_EQ(total.numParcelas, 3);
    EXPECT_DOUBLE_EQ(total.valorTotal, 170.0) << "no interest under the seed settings";

    // Simple interest of 3 % a month over the 28 days since 1 February, a 2 % fine.
    juros(0, 3, 2, 0);
    total = service->getTotalAReceber();
    EXPECT_EQ(total.numParcelas, 3);
    EXPECT_DOUBLE_EQ(total.valorTotal, 170.0 + 2.80 + 2.00);
}

TEST_F(DashboardServiceTest, AlertCountsCountLiveProductsOnly) {
    VendaBancoFixture::inserir(*db(), QStringLiteral("ncm_config"), {{"id_ncm_config", "n1"}, {"codigo_ncm", "10063021"}});
    produto("abaixo", 4, 5, "10063021");
    produto("sem-estoque", QVariant(), 5, "99999999");
    produto("no-minimo", 5, 5, "");
    produto("sem-minimo", -3, 0, "10063021");
    produto("apagado", 0, 5, "99999999", true);
    EXPECT_EQ(service->getQtdProdutosComEstoqueMenorMinimo(), 2);
    EXPECT_EQ(service->getQtdProdutosNcmInvalido(), 2) << "an unknown NCM and an empty one";
}

// The figures that read through every open instalment or the whole catalogue do so on the
// read-only connection: a write the counter holds open is neither waited for nor seen, so the
// counter's commits never queue behind the home screen.
TEST_F(DashboardServiceTest, TheLongFiguresReadWhatIsCommittedBesideAWriteHeldOpen) {
    cliente("c1", "Ana");
    conta("aberta", "c1", 50, dia(3, 10));
    produto("abaixo", 4, 5, "99999999");
    db()->transaction([&](Transaction&) {
        conta("na-transacao", "c1", 70, dia(3, 10));
        produto("tambem-abaixo", 1, 5, "99999999");
        EXPECT_EQ(service->getTotalAReceber().numParcelas, 1);
        EXPECT_EQ(service->getQtdProdutosComEstoqueMenorMinimo(), 1);
        EXPECT_EQ(service->getQtdProdutosNcmInvalido(), 1);
    });
    EXPECT_EQ(service->getTotalAReceber().numParcelas, 2);
    EXPECT_EQ(service->getQtdProdutosComEstoqueMenorMinimo(), 2);
    EXPECT_EQ(service->getQtdProdutosNcmInvalido(), 2);
}

// A reader of fixed figures that counts its reads and can fail.
class FigurasFake : public IDashboardService {
public:
    int getQtdProdutosComEstoqueMenorMinimo() const override { return falharEstoque ? throw AppException(QStringLiteral("estoque")) : 1; }
    int getQtdNotasContingenciaOffline(const QString&) const override { return 0; }
    int getQtdProdutosNcmInvalido() const override { return 2500; }
    TotalAReceber getTotalAReceber() const override { return {4, 12.5}; }
    TotalVendasHoje getTotalVendasHoje() const override {
        ++leituras;
        if (falhar) throw AppException(QStringLiteral("Banco de dados indisponível."));
        return {3, 99.9};
    }
    mutable std::atomic<int> leituras{0};
    std::atomic<bool> falhar{false};
    std::atomic<bool> falharEstoque{false};
};

class DashboardCardsControllersTest : public AppDatabaseTest {};

// load() shows the spinner while it reads, keeps a failure's text for the card and clears it
// on the next success; the figures read before the failure stay.
TEST_F(DashboardCardsControllersTest, ACardsLoadKeepsTheFailureTextUntilTheNextSuccess) {
    auto figuras = std::make_shared<FigurasFake>();
    TotalVendasHojeCardController card(figuras, nullptr);
    QList<bool> carregando;
    QObject::connect(&card, &DashboardCardItemController::changed, [&] { carregando << card.loading(); });
    ScreenTest::await(card.load());
    EXPECT_EQ(card.quantidade(), 3);
    EXPECT_DOUBLE_EQ(*card.valorTotal(), 99.9);
    EXPECT_TRUE(card.error().isEmpty());
    EXPECT_EQ(carregando.first(), true);
    EXPECT_EQ(carregando.last(), false);

    figuras->falhar = true;
    ScreenTest::await(card.load());
    EXPECT_EQ(card.error(), QStringLiteral("Banco de dados indisponível."));
    EXPECT_FALSE(card.loading());
    EXPECT_EQ(card.quantidade(), 3) << "the last figures stay";

    figuras->falhar = false;
    ScreenTest::await(card.load());
    EXPECT_TRUE(card.error().isEmpty());
}

// A burst of 1,000 sales from the cloud, told from the sync's worker as the sync tells them:
// nothing is read while they come and once when they stop; a sync that goes on is read every
// two seconds meanwhile, however steady; a failure of a refresh is only logged and never reaches
// the card's error.
TEST_F(DashboardCardsControllersTest, ABurstOfCloudSalesIsReadOnceTheyStopAndALongSyncEveryTwoSeconds) {
    ManualClock relogio;
    auto figuras = std::make_shared<FigurasFake>();
    auto vendaSinc = std::make_shared<VendaSincGravada>();
    TotalVendasHojeCardController vendas(figuras, vendaSinc);
    TotalAReceberCardController receber(dashboardServiceLocal(), vendaSinc);
    const auto lidas = [&] {
        return ScreenTest::waitFor([&] { return !vendas.atualizando() && !receber.atualizando(); }, 10000);
    };
    QObject dono;
    VendaDto venda;
    for (int i = 0; i < 1000; ++i) vendaSinc->salvas().savedOnThreadOf(&dono, venda);
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(figuras->leituras, 0) << "nothing read while they come";
    relogio.advance(DashboardCardItemController::kSossegoMs);
    ASSERT_TRUE(lidas());
    EXPECT_EQ(figuras->leituras, 1);
    EXPECT_EQ(vendas.quantidade(), 3);
    EXPECT_EQ(receber.numParcelas(), 0);
    EXPECT_FALSE(vendas.loading()) << "no spinner for a refresh";

    // A sale every 100 ms: one read two seconds after the first one waiting, one after the last.
    // With the reads ending only after the stream, the sales told while one runs wait behind it;
    // with each read ending before the next sale, a steady stream is read every two seconds.
    struct Fluxo {
        int vendas;
        bool leituraAcabaEntreVendas;
        int leituras;
    };
    for (const Fluxo& fluxo : {Fluxo{25, false, 2}, Fluxo{45, true, 3}}) {
        SCOPED_TRACE(fluxo.vendas);
        const int antes = figuras->leituras;
        for (int i = 0; i < fluxo.vendas; ++i) {
            vendaSinc->salvas().saved(venda);
            relogio.advance(100);
            if (fluxo.leituraAcabaEntreVendas) ASSERT_TRUE(ScreenTest::settle());
        }
        ASSERT_TRUE(ScreenTest::settle());
        relogio.advance(DashboardCardItemController::kSossegoMs);
        ASSERT_TRUE(lidas());
        EXPECT_EQ(figuras->leituras - antes, fluxo.leituras);
    }

    figuras->falhar = true;
    vendaSinc->salvas().saved(venda);
    relogio.advance(DashboardCardItemController::kSossegoMs);
    ASSERT_TRUE(lidas());
    EXPECT_EQ(figuras->leituras, 7);
    EXPECT_TRUE(vendas.error().isEmpty());
    EXPECT_EQ(vendas.quantidade(), 3);
}

// Only an online-catalogue sale with a live integrated transaction can move the balance.
TEST(ContaDigitalCardControllerTest, OnlyCatalogueSalesPaidThroughTheAccountRefreshTheBalance) {
    VendaFormaPagamentoDto paga;
    paga.transacao = VendaFormaPagamentoTransacaoDto();
    struct Caso {
        const char* nome;
        bool catalogo;
        bool transacao;
        bool muda;
    };
    for (const Caso& c : {Caso{"catálogo pago na conta", true, true, true}, Caso{"catálogo sem transação", true, false, false},
                          Caso{"balcão com transação", false, true, false}}) {
        SCOPED_TRACE(c.nome);
        VendaDto venda;
        if (c.catalogo) {
            venda.delivery = VendaDelivery();
            venda.delivery->idCatalogoOnline = QStringLiteral("ped-9");
        }
        venda.pagamento = VendaPagamento({c.transacao ? paga : VendaFormaPagamentoDto()});
        EXPECT_EQ(ContaDigitalCardController::mudaSaldo(venda), c.muda);
    }
}

class ContaDigitalCardControllerContaTest : public AppDatabaseTest {
protected:
    void configurar(bool habilitado) {
        db()->execute("DELETE FROM config_conta_digital");
        db()->execute("INSERT INTO config_conta_digital (id_config_conta_digital, habilitado, token, habilitado_pix_pdv, "
                      "catalogo_formas_pagamento, entregador_formas_pagamento, caixa_formas_pagamento, "
                      "autoatendimento_formas_pagamento) VALUES ('cd', ?, ?, 0, '[]', '[]', '[]', '[]')",
                      {habilitado ? 1 : 0, QString::fromLatin1(ContaDigitalServer::kToken)});
    }
    ContaDigitalStandIn conta;
};

// The balance against the account's double: read when the account is on; zeros and no error
// when it is off; the account's refusals (401, 500) are the card's error.
TEST_F(ContaDigitalCardControllerContaTest, TheBalanceComesFromTheAccountAndItsRefusalsAreTheCardsError) {
    ContaDigitalCardController card(std::make_shared<ContaDigitalConfigService>(), nullptr);
    ScreenTest::await(card.load());
    EXPECT_FALSE(card.saldo());
    EXPECT_TRUE(card.error().isEmpty()) << "no settings: zeros";

    configurar(false);
    ScreenTest::await(card.load());
    EXPECT_FALSE(card.saldo());
    EXPECT_TRUE(card.error().isEmpty());
    EXPECT_TRUE(conta.accountRequests(QStringLiteral("usuarios/me/saldo")).isEmpty());

    configurar(true);
    ScreenTest::await(card.load());
    ASSERT_TRUE(card.saldo());
    EXPECT_DOUBLE_EQ(card.saldo()->saldoDisponivel, 1520.75);
    EXPECT_DOUBLE_EQ(card.saldo()->saldoAReceber, 310.2);

    for (int status : {401, 500}) {
        SCOPED_TRACE(status);
        conta.scriptAccount(QStringLiteral("GET"), QStringLiteral("usuarios/me/saldo"),
                            {LoopbackResponse::of(status, R"({"message":"Falha da conta."})")});
        ScreenTest::await(card.load());
        EXPECT_FALSE(card.saldo()) << "nothing shown from before";
        EXPECT_FALSE(card.error().isEmpty());
        conta.scriptAccount(QStringLiteral("GET"), QStringLiteral("usuarios/me/saldo"),
                            {LoopbackResponse::of(200, R"({"saldo_disponivel":"1","saldo_a_receber":"2"})")});
        ScreenTest::await(card.load());
        EXPECT_TRUE(card.error().isEmpty());
    }
}

// The tax-data card against the service's double, on a manual clock.
class DorvakCardControllerTest : public DorvakCardDatabaseTest {
protected:
    // Moves the clock just to the next read (so the service's clock, which checks the request's
    // signature, stands there too) and waits for its answer.
    void proximaLeitura() {
        const qsizetype antes = leituras();
        ASSERT_EQ(clock.dueIn().size(), 1);
        clock.advance(int(clock.dueIn().first()));
        ASSERT_TRUE(ScreenTest::waitFor([&] { return leituras() == antes + 1 && !controller->loading(); }));
    }
};

TEST_F(DorvakCardControllerTest, FailuresInARowStretchThePeriodAndOneSuccessBringsItBack) {
    EXPECT_TRUE(controller->loading()) << "not read yet";
    standIn->dorvak.setPainel(DorvakServer::Painel::pendenteAprovacao, 12);
    ScreenTest::await(controller->load());
    ASSERT_TRUE(controller->resultado());
    EXPECT_EQ(controller->resultado()->titulo(), QStringLiteral("Pendente de aprovação: 12"));
    EXPECT_EQ(controller->proximaLeituraEmMs(), 60'000);

    const LoopbackResponse falha = LoopbackResponse::of(500, R"({"message":"Erro interno."})");
    standIn->dorvak.script(QStringLiteral("GET"), QStringLiteral("Dashboard/Integracao"), 
                           {falha, falha, falha, falha, LoopbackResponse::of(200, R"({"quantidade":0,"status":"correto",)"
                                                                                  R"("urlRedirecionamento":"https://x.example"})")});
    for (int esperado : {180'000, 300'000, 600'000, 600'000}) {
        proximaLeitura();
        EXPECT_FALSE(controller->resultado());
        EXPECT_FALSE(controller->erro().isEmpty());
        EXPECT_EQ(controller->proximaLeituraEmMs(), esperado);
    }
    clock.advance(599'000);
    EXPECT_EQ(leituras(), 5) << "nothing before its time";
    proximaLeitura();
    EXPECT_TRUE(controller->erro().isEmpty()) << controller->erro().toStdString();
    ASSERT_TRUE(controller->resultado());
    EXPECT_EQ(controller->proximaLeituraEmMs(), 60'000);
}

// Stopping while the service has not answered: the card stays empty when the answer comes, and
// no read is due any more. An unknown status is an error, not a card.
TEST_F(DorvakCardControllerTest, AnAnswerAfterStoppingIsDroppedAndAnUnknownStatusIsAnError) {
    LoopbackResponse parada = LoopbackResponse::of(200, R"({"quantidade":1,"status":"correto","urlRedirecionamento":"https://x.example"})");
    parada.held = true;
    // Then a status no client knows, which holds from then on.
    const LoopbackResponse desconhecido = LoopbackResponse::of(200, R"({"quantidade":1,"status":"arquivado","urlRedirecionamento":""})");
    standIn->dorvak.script(QStringLiteral("GET"), QStringLiteral("Dashboard/Integracao"), {parada, desconhecido});
    QCoro::Task<> lendo = controller->load();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return standIn->server.heldAnswers() == 1; }));
    controller->parar();
    EXPECT_FALSE(controller->loading());
    standIn->server.releaseHeldAnswers();
    ScreenTest::await(std::move(lendo));
    EXPECT_FALSE(controller->resultado());
    EXPECT_TRUE(controller->erro().isEmpty());
    EXPECT_FALSE(controller->ativo());
    EXPECT_EQ(controller->proximaLeituraEmMs(), -1);

    ScreenTest::await(controller->load());
    EXPECT_FALSE(controller->resultado());
    EXPECT_FALSE(controller->erro().isEmpty());
    EXPECT_EQ(controller->proximaLeituraEmMs(), 180'000);
}

// The alerts: each count read on its own, a failed one keeping its value; NCM only with NFC-e on.
TEST_F(DashboardCardsControllersTest, AlertCountsFollowTheirReadsAndNcmNeedsNfceOn) {
    auto figuras = std::make_shared<FigurasFake>();
    bool nfce = false;
    DashboardAlertasController alertas(
        {figuras, [] { return QStringLiteral("dev"); }, [&nfce] { return nfce; }});
    ScreenTest::await(alertas.load());
    EXPECT_EQ(alertas.qtdEstoqueMinimo(), 1);
    EXPECT_EQ(alertas.qtdNotasOffline(), 0);
    EXPECT_EQ(alertas.qtdProdutosNcmInvalido(), 0) << "NFC-e off";
    EXPECT_EQ(alertas.qtd(), 1);

    nfce = true;
    figuras->falharEstoque = true;
    EXPECT_THROW(ScreenTest::await(alertas.load()), AppException);
    EXPECT_EQ(alertas.qtdEstoqueMinimo(), 1) << "kept";
    EXPECT_EQ(alertas.qtdProdutosNcmInvalido(), 2500) << "read though another failed";
    EXPECT_EQ(alertas.qtd(), 2);
}

// The NFC-e notice: only for a legal entity with a step missing; dismissed for good.
TEST_F(DashboardCardsControllersTest, TheNfceNoticeShowsForACompanyMissingAStepUntilDismissed) {
    DadosEmpresaDto empresa;
    empresa.cpfCnpj = QStringLiteral("123.456.789-09");
    std::optional<DadosEmpresaDto> dados = empresa;
    std::optional<AppConfigDto> config = AppConfigDto();
    QList<AppConfigDto> salvas;
    AvisoConfigNFCePendenteController aviso({std::make_shared<ConfiguracoesPendentesNFeService>(
                                                 std::make_shared<DadosEmpresaRepositoryLocal>(),
                                                 std::make_shared<ConfiguracaoFiscalRepositoryLocal>(),
                                                 std::make_shared<NfeConfigRepositoryLocal>()),
                                             [&dados] { return dados; }, [&config] { return config; },
                                             [&](const AppConfigDto& c) {
                                                 salvas << c;
                                                 config = c;
                                             }});
    ScreenTest::await(aviso.load());
    EXPECT_FALSE(aviso.exibir()) << "a natural person";

    dados->cpfCnpj = QStringLiteral("11.222.333/0001-81");
    ScreenTest::await(aviso.load());
    EXPECT_TRUE(aviso.exibir()) << "nothing of NFC-e is set up";

    ScreenTest::await(aviso.hide());
    EXPECT_FALSE(aviso.exibir());
    ASSERT_EQ(salvas.size(), 1);
    EXPECT_TRUE(salvas.first().hideConfigNotaFiscal);
    ScreenTest::await(aviso.load());
    EXPECT_FALSE(aviso.exibir()) << "dismissed for good";

    struct Caso {
        bool semEmpresa;
        const char* mensagem;
    };
    for (const Caso& c : {Caso{true, "Não foi possível obter os dados da empresa."},
                          Caso{false, "Não foi possível obter as configurações do sistema."}}) {
        if (c.semEmpresa) dados.reset();
        else {
            dados = empresa;
            config.reset();
        }
        try {
            ScreenTest::await(aviso.load());
            ADD_FAILURE() << c.mensagem;
        } catch (const AppException& e) {
            EXPECT_EQ(e.text(), QString::fromUtf8(c.mensagem));
        }
    }
}

}  // namespace dashboard_cards_controllers_test
