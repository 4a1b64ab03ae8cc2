/*
 * Drives the kiosk's flow through a real controller and database, with scripted screens in place
 * of the user. The screens record each route and permission asked for, and the tests compare these
 * texts with the state the controller ends in. Covered are the choice of the next page, the
 * delivery option, the end of an order, the device written on each sale and the authorised exit.
 * The fixture loads the controller as autoatendimento before each test, so a test starts with a
 * kiosk sale already open.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/modules/administrativo/config_autoatendimento/services/config_autoatendimento_service.h"
#include "app/modules/pdv/testdata/pdv_controller_banco_fixture.h"
#include "app/modules/pdv/testdata/pdv_finalizacao_fixture.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "testing/flow_testing.h"
#include "testing/venda_de_teste.h"

namespace pdv_controller_autoatendimento_test {

// The kiosk's screens as a test plays them: the routes asked for are recorded, a replacing
// route answers its scripted value, and an authorisation answers its scripted operator.
class TelasDoQuiosque : public PdvDialogosSemRespostas {
public:
    QStringList rotas;
    // Empty means that the page closed without an answer.
    std::optional<QVariant> respostaSubstituicao;
    // Empty, as each test starts, means that the permission is refused.
    std::optional<OperadorDto> autorizador;
    QStringList permissoes;

    QCoro::Task<std::optional<OperadorDto>> solicitarPermissao(const QString& mensagem, const QString& texto,
                                                               EnumTipoAutenticacao tipo) override {
        // Message, text and type are joined into one entry, so a single comparison covers all that
        // the request said.
        permissoes << mensagem + " / " + texto + " / " + EnumTipoAutenticacaoExtension::toString(tipo);
        co_return autorizador;
    }
    QCoro::Task<std::optional<QVariant>> abrirRota(QString rota, QVariantMap argumentos) override {
        // The suffix appears only when the controller argument is missing, so a test that expects
        // the bare route also checks that the page was given its controller.
        rotas << QStringLiteral("abrir ") + rota + (argumentos.contains("controller") ? "" : " sem controller");
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<QVariant>> substituirRota(QString rota, QVariantMap argumentos) override {
        rotas << QStringLiteral("substituir ") + rota + (argumentos.contains("controller") ? "" : " sem controller");
        // The scripted answer is returned as it is, including when it is empty.
        co_return respostaSubstituicao;
    }
    // Closing routes goes into the same list as opening them, which lets a test check the order of
    // both.
    void fecharRotasAcima(QString rota) override { rotas << QStringLiteral("até ") + rota; }
};

class PdvControllerAutoatendimentoTest : public PdvControllerBancoTest {
protected:
    // The base set-up comes first because the settings row needs its database. The row is in place
    // before the controller is built and loaded.
    void SetUp() override {
        PdvControllerBancoTest::SetUp();
        VendaBancoFixture::inserir(*db(), "config_autoatendimento", {{"id_config_autoatendimento", "k"}, {"habilitado", 1}});
        PdvController::ServicosAdicionais a = adicionais();
        a.configAutoatendimentoService = std::make_shared<ConfigAutoatendimentoService>();
        controller = std::make_unique<PdvController>(servicos(telas), std::move(a));
        controller->load(EnumTipoVenda::autoatendimento);
    }

    // Fiscal documents on (a certificate and the NFC-e switch) or off.
    void notaFiscal(bool habilitada) {
        // The old row is deleted first, so a single configuration is left however often a test
        // switches the setting.
        db()->execute("DELETE FROM config_nfe");
        db()->execute(
            "INSERT INTO config_nfe (id_config_nfe, senha, certificado_digital_arquivo, id_csc, csc, "
            "motivo_cancelamento_nfce, tipo_emissao_nfce, justificativa_contingencia_nfce, serie_nfce, ultimo_numero_nfce, "
            "serie_nfe, ultimo_numero_nfe, nfc_habilitada, informacoes_pos_habilitado) "
            "VALUES ('n', '', x'00', 1, '', '', 1, '', 1, 0, 1, 0, ?, 0)",
            {habilitada ? 1 : 0});
    }

    std::shared_ptr<TelasDoQuiosque> telas = std::make_shared<TelasDoQuiosque>();
};

TEST_F(PdvControllerAutoatendimentoTest, ContinuingOpensTheFirstPageThatAppliesWithTheSettingsReadAgain) {
    struct Caso {
        const char* nome;
        bool opcoesEntrega;
        bool notaFiscal;
        bool solicitarCpf;
        // The page expected when the sale is confirmed; the next field is the one expected once
        // the delivery page is behind. Both refer to the controller's static route constants,
        // which outlive the table.
        const QString& depoisDaVenda;
        const QString& depoisDaEntrega;
    };
    // The third case tells the two calls apart: delivery is on, so confirming opens that page, but
    // with fiscal documents off the step after it goes to payment although the CPF setting is on.
    const Caso casos[] = {
        {"delivery option on", true, true, true, PdvController::kRotaOpcaoEntrega, PdvController::kRotaInserirCpfCnpj},
        {"no delivery option, the note asks the CPF", false, true, true, PdvController::kRotaInserirCpfCnpj,
         PdvController::kRotaInserirCpfCnpj},
        {"fiscal documents off: never the CPF", true, false, true, PdvController::kRotaOpcaoEntrega,
         PdvController::kRotaPagamentoAutoatendimento},
        {"the CPF not asked", false, true, false, PdvController::kRotaPagamentoAutoatendimento,
         PdvController::kRotaPagamentoAutoatendimento},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Changed after the counter opened: continuing reads them again.
        db()->execute("UPDATE config_autoatendimento SET opcoes_entrega_habilitadas = ?", {caso.opcoesEntrega ? 1 : 0});
        db()->execute("UPDATE app_config SET solicitar_cpf = ?", {caso.solicitarCpf ? 1 : 0});
        notaFiscal(caso.notaFiscal);
        // The fiscal and CPF settings are reloaded here by the test, while the delivery option is
        // left for the controller to read again when it picks the page.
        controller->carregarNfeConfig();
        controller->carregarCustomizacaoPDV();
        telas->rotas.clear();
        ScreenTest::await(controller->confirmar());
        EXPECT_EQ(telas->rotas, QStringList{"abrir " + caso.depoisDaVenda});
        EXPECT_EQ(controller->proximaPaginaAutoatendimento(false), caso.depoisDaEntrega);
    }
}

TEST_F(PdvControllerAutoatendimentoTest, TheLastDeliveryChoiceIsTheOnlyOne) {
    controller->setOpcaoEntregaAutoatendimento(EnumDeliveryTipoEntrega::retiradaNoLocal);
    // A status is put on the first delivery so that there is something to lose; if the second
    // choice only changed the type, emPreparo would still be there.
    controller->venda()->delivery()->setStatus(EnumDeliveryPedidoStatus::emPreparo);
    controller->setOpcaoEntregaAutoatendimento(EnumDeliveryTipoEntrega::consumirNoLocal);
    const VendaDelivery entrega = *controller->venda()->toDto().delivery;
    EXPECT_EQ(entrega.tipoEntrega, EnumDeliveryTipoEntrega::consumirNoLocal);
    EXPECT_FALSE(entrega.status) << "nothing of the earlier choice stays";
}

TEST_F(PdvControllerAutoatendimentoTest, AFinishedOrderShowsTheOrderDonePageAndItsAnswerPicksTheNextScreen) {
    struct Caso {
        const char* nome;
        std::optional<QVariant> resposta;
        bool inicio;
    };
    // Only an answer of true goes straight to the next order. False and no answer both lead back
    // to the start screen.
    for (const Caso& caso : {Caso{"a tap: the next order", QVariant(true), false},
                             Caso{"the countdown ran out", QVariant(false), true},
                             Caso{"the page went without an answer", std::nullopt, true}}) {
        SCOPED_TRACE(caso.nome);
        controller->iniciarAutoatendimento();
        // Holding the old sale keeps it alive, so a new sale cannot reuse its address and the
        // comparison of pointers below is reliable.
        const std::shared_ptr<VendaStore> anterior = controller->venda();
        telas->rotas.clear();
        telas->respostaSubstituicao = caso.resposta;
        ScreenTest::await(controller->voltarAoCaixa());
        // The order matters here: the order-done page replaces the current one first, and the
        // routes above the sale screen are closed after it.
        EXPECT_EQ(telas->rotas, (QStringList{"substituir " + PdvController::kRotaPedidoRealizado, "até /pdv/"}));
        EXPECT_EQ(controller->inicioAutoatendimento(), caso.inicio);
        EXPECT_NE(controller->venda(), anterior);
        EXPECT_TRUE(controller->isAutoatendimento());
        EXPECT_TRUE(controller->venda()->itens().isEmpty());
    }
}

TEST_F(PdvControllerAutoatendimentoTest, EveryNewSaleCarriesThisDeviceAndIsSavedWithIt) {
    // The first pass looks at the sale opened by the set-up, the second at the one left by a
    // reset, so both ways of starting a sale are covered.
    for (int vez = 0; vez < 2; ++vez) {
        const VendaDto venda = controller->venda()->toDto();
        EXPECT_EQ(venda.idDispositivo, QStringLiteral("d1")) << vez;
        EXPECT_EQ(venda.codigoDispositivo, BaseCentralizadaState::codigoDispositivo()) << vez;
        controller->resetarAutoatendimento();
    }
    // Saved as it stands, not through the finishing: the device's columns are filled.
    VendaBancoFixture::inserir(*db(), "produto", {{"id_produto", "p1"}, {"descricao", "Item"}, {"codigo_produto", 1}});
    // The line refers to product p1, whose row is inserted just before.
    controller->venda()->setItens({linhaDeVenda(QStringLiteral("i1"), QStringLiteral("p1"), QStringLiteral("Item"), 1, 12)});
    // The service gets only a repository, which is enough for a plain save.
    VendaService::Dependencias d;
    d.repository = std::make_shared<VendaRepositoryLocal>();
    VendaDto registro = controller->venda()->toDto();
    EXPECT_NO_THROW(VendaService(d).saveOrUpdate(registro));
    // The column is read back with plain SQL, so the check does not depend on how the repository
    // maps a sale.
    EXPECT_EQ(db()->rawQuery("SELECT id_dispositivo FROM venda").first().value("id_dispositivo").toString(), "d1");
}

TEST_F(PdvControllerAutoatendimentoTest, LeavingTheStartScreenNeedsAnAuthorisation) {
    QSignalSpy dashboard(controller.get(), &PdvController::voltarAoDashboard);
    // No authoriser is set yet, so this first request is refused. It must leave the kiosk active
    // and send no signal to the dashboard.
    ScreenTest::await(controller->solicitarSaidaAutoatendimento());
    EXPECT_EQ(telas->permissoes,
              QStringList{"É necessário permissão para sair do Autoatendimento. / Permissão concedida para sair do "
                          "Autoatendimento. / EnumTipoAutenticacao.sairAutoatendimento"});
    EXPECT_TRUE(app.autoatendimentoAtivo()) << "refused: the kiosk goes on";
    EXPECT_EQ(dashboard.count(), 0);

    OperadorDto ana;
    ana.login = QStringLiteral("ana");
    ana.funcao = EnumFuncaoOperador::caixa;
    // Ana has to be logged in before the second request, since the last check is that she still is
    // after someone with another login authorised the exit.
    app.setOperador(ana);
    OperadorDto supervisor;
    supervisor.login = QStringLiteral("sup");
    supervisor.funcao = EnumFuncaoOperador::supervisor;
    telas->autorizador = supervisor;
    ScreenTest::await(controller->solicitarSaidaAutoatendimento());
    EXPECT_FALSE(app.autoatendimentoAtivo());
    // The spy has counted since before the refusal, so a count of 1 shows that only the authorised
    // request led to the dashboard.
    EXPECT_EQ(dashboard.count(), 1);
    ASSERT_TRUE(app.operador());
    EXPECT_EQ(app.operador()->login, QStringLiteral("ana")) << "a supervisor only authorises";
}

}  // namespace pdv_controller_autoatendimento_test
