#include "app/modules/administrativo/config_pix_pdv/controllers/pix_pdv_controller.h"

#include <gtest/gtest.h>

#include "app/app_controller.h"
#include "app/modules/administrativo/config_conta_digital/services/conta_digital_config_service.h"
#include "app/modules/administrativo/config_conta_digital/testdata/pix_settings_database_test.h"
#include "app/modules/administrativo/dados_empresa/exceptions/dados_empresa_incompleto_exception.h"
#include "app/modules/administrativo/pix_config/services/pix_config_service.h"
#include "app/modules/administrativo/pix_config/stores/pix_config_store.h"
#include "app/modules/integracoes/conta_digital/testdata/conta_digital_stand_in.h"
#include "app/modules/rovix/services/rovix_service.h"
#include "app/shared/api/testdata/oskel_api_stand_in.h"
#include "testing/app_exception_message.h"
#include "testing/flow_testing.h"

namespace pix_pdv_controller_test {

using json = nlohmann::ordered_json;

class PixPdvControllerTest : public PixSettingsDatabaseTest {
protected:
    void SetUp() override {
        PixSettingsDatabaseTest::SetUp();
        app = std::make_shared<AppController>();
        app->setDadosEmpresa(empresa());
        // In order: customer id, partner id, and whether the company is its own partner. The
        // company is set first because a change of its CPF/CNPJ drops the ids held.
        app->setContaPortal({5012, 77, false});
        controller = std::make_shared<PixPdvController>(std::make_shared<ContaDigitalConfigService>(),
                                                        std::make_shared<PixConfigService>(), std::make_shared<RovixService>(), *app);
    }
    static DadosEmpresaDto empresa() {
        DadosEmpresaDto dados;
        dados.razaoSocial = QStringLiteral("Mercado Boa Vista Ltda");
        dados.nome = QStringLiteral("Mercado Boa Vista");
        dados.cpfCnpj = QStringLiteral("12.345.678/0001-95");
        dados.fone = QStringLiteral("11987654321");
        return dados;
    }
    // PIX PDV on at the counter with the company as holder and its responsible person.
    void preencher() {
        ContaDigitalConfigStore& c = controller->contaDigitalConfig();
        c.setHabilitadoPixPdv(true);
        c.habilitarFormaPagamentoCaixa(true);
        c.setChavePix(QStringLiteral("caixa@boavista.com.br"));
        c.setTipoChave(EnumTipoChave::email);
        // Must precede the two lines below: choosing a company with a CNPJ empties the person's
        // name and CPF.
        controller->setTipoTitular(EnumPixPdvTitular::empresa);
        c.setNomeTitular(QStringLiteral("Ana Souza"));
        c.setCpfTitular(QStringLiteral("12345678909"));
    }
    QList<LoopbackRequest> inscricoes() { return conta.accountRequests(QStringLiteral("usuarios/inscrever")); }

    ContaDigitalStandIn conta;
    // Declared before the controller, which keeps a reference to it: members are destroyed in
    // reverse order, so the controller's pointer is released first.
    std::shared_ptr<AppController> app;
    std::shared_ptr<PixPdvController> controller;
};

// Provokes the refusals one after another, repairing the cause of one before going on to the next,
// and then shows that none of them sent or stored anything.
TEST_F(PixPdvControllerTest, TheChecksComeInOrderBeforeAnyRequest) {
    controller->load();
    controller->contaDigitalConfig().setHabilitadoPixPdv(true);
    // Goes through save() and not validate(), so a check placed after the sign-up would show up as
    // a request.
    const auto falha = [this] { return appExceptionMessage([this] { controller->save(); }); };
    EXPECT_EQ(falha(), QStringLiteral("Para habilitar o Pix PDV, é necessário selecionar ao menos um modo de utilização."));
    controller->contaDigitalConfig().habilitarFormaPagamentoAutoatendimento(true);
    // The phone is tried before the document although it is checked after it: this refusal also
    // shows that the masked document passed.
    DadosEmpresaDto semFone = empresa();
    semFone.fone.clear();
    app->setDadosEmpresa(semFone);
    EXPECT_EQ(falha(), QStringLiteral("Telefone não preenchido nos dados da empresa."));
    DadosEmpresaDto semDocumento = empresa();
    // A single space is not empty text, but the check trims it and refuses it as missing.
    semDocumento.cpfCnpj = QStringLiteral(" ");
    app->setDadosEmpresa(semDocumento);
    EXPECT_EQ(falha(), QStringLiteral("CPF/CNPJ não preenchido nos dados da empresa."));
    app->setDadosEmpresa(empresa());
    EXPECT_EQ(falha(), QStringLiteral("Chave Pix não informada."));
    controller->contaDigitalConfig().setChavePix(QStringLiteral("caixa@boavista.com.br"));
    // Empty ids mean a partner id of zero, which the last of the checks refuses.
    app->setContaPortal({});
    EXPECT_EQ(falha(), QStringLiteral("Não foi possível validar o identificador informado."));
    EXPECT_TRUE(inscricoes().isEmpty());
    EXPECT_FALSE(ContaDigitalConfigService().get()) << "nothing stored";

    // Off, nothing is checked or sent and the lists stay as they are.
    controller->contaDigitalConfig().setHabilitadoPixPdv(false);
    // The portal ids are still empty here, so this save would fail if the checks ran with Pix PDV
    // off.
    controller->save();
    EXPECT_TRUE(inscricoes().isEmpty());
    // The self-service channel enabled earlier is still stored with its payment method, although
    // the feature is off.
    EXPECT_EQ(ContaDigitalConfigService().get()->autoatendimentoFormasPagamento, QList<EnumFormaPagamento>{EnumFormaPagamento::pix});
}

TEST_F(PixPdvControllerTest, ACompanyHolderSignsUpWithItsResponsiblePersonAndTheTokenAndHolderAreKept) {
    PixConfigDto estatico = PixConfigStore().toDto();
    estatico.caixaHabilitado = true;
    estatico.chavePix = QStringLiteral("12345678000195");
    estatico.titularConta = QStringLiteral("Mercado Boa Vista");
    estatico.cidade = QStringLiteral("Sao Paulo");
    // Stored before load(), so that the controller picks the static settings up; without a row
    // pixConfig() would be empty and the change below would have nothing to act on.
    PixConfigService().saveOrUpdate(estatico);

    controller->load();
    EXPECT_TRUE(controller->titularCnpj()) << "a 14-digit company document";
    EXPECT_FALSE(controller->titularConfigurado());
    preencher();
    EXPECT_EQ(controller->contaDigitalConfig().razaoSocialTitular(), QStringLiteral("Mercado Boa Vista Ltda"));
    EXPECT_EQ(controller->contaDigitalConfig().cnpjTitular(), QStringLiteral("12345678000195"));
    // Changes the copy in memory; the row changes when save() passes it to the static Pix service.
    controller->pixConfig()->caixaHabilitado = false;
    controller->save();

    ASSERT_EQ(inscricoes().size(), 1);
    // The settings hold no token before the first sign-up, so the request must go out without the
    // header.
    EXPECT_TRUE(inscricoes()[0].header("Authorization").isNull()) << "no token yet";
    const json corpo = json::parse(inscricoes()[0].body.toStdString());
    EXPECT_EQ(corpo["nome"], "Mercado Boa Vista Ltda");
    EXPECT_EQ(corpo["cpf_cnpj"], "12345678000195");
    // The company goes in the main fields and the person in "titular", as set by preencher().
    EXPECT_EQ(corpo["titular"], (json{{"nome", "Ana Souza"}, {"cpf", "12345678909"}}));
    // An address is added for CPF holders alone.
    EXPECT_TRUE(corpo["endereco"].is_null());
    EXPECT_EQ(corpo["id_cliente_portal"], 5012);
    EXPECT_EQ(corpo["id_parceiro_portal"], 77);

    const ContaDigitalConfigDto salva = *ContaDigitalConfigService().get();
    EXPECT_EQ(salva.token, QString::fromLatin1(ContaDigitalServer::kToken));
    EXPECT_EQ(salva.tipoTitular, std::optional<EnumPixPdvTitular>(EnumPixPdvTitular::empresa));
    EXPECT_FALSE(PixConfigService().get()->caixaHabilitado) << "the static code left the counter";

    // Opened again: holder and key locked; a sign-up answer without a token keeps the stored one.
    auto outro = std::make_shared<PixPdvController>(std::make_shared<ContaDigitalConfigService>(),
                                                    std::make_shared<PixConfigService>(), std::make_shared<RovixService>(), *app);
    outro->load();
    EXPECT_TRUE(outro->titularConfigurado());
    EXPECT_FALSE(outro->titularEditavel());
    // Two spaces are trimmed to nothing, which must count as an answer without a token.
    conta.scriptAccount(QStringLiteral("POST"), QStringLiteral("usuarios/inscrever"), {LoopbackResponse::of(200, R"({"token":"  "})")});
    outro->save();
    // The repeated sign-up identifies itself with the token kept from the first.
    EXPECT_EQ(inscricoes().last().header("Authorization"), QByteArray("Bearer ") + ContaDigitalServer::kToken);
    EXPECT_EQ(ContaDigitalConfigService().get()->token, QString::fromLatin1(ContaDigitalServer::kToken));
}

TEST_F(PixPdvControllerTest, APersonHolderIsReadLockedWithCpfAndHolderChoicesEmptyTheFields) {
    // The row has a holder type and a CPF but no CNPJ, which is the combination that load() reads
    // as a configured person.
    db()->execute(QStringLiteral("INSERT INTO config_conta_digital (id_config_conta_digital, data_hora_criado, token, habilitado_pix_pdv, "
                                 "tipo_titular, cpf_titular, nome_titular, catalogo_formas_pagamento, entregador_formas_pagamento, "
                                 "caixa_formas_pagamento, autoatendimento_formas_pagamento) "
                                 "VALUES ('c', '2026-12-01T10:00:00.000', 't', 1, 1, '12345678909', 'Ana Souza', '[]', '[]', '[3]', '[]')"));
    controller->load();
    EXPECT_TRUE(controller->titularConfigurado());
    // The company in the application has a CNPJ, yet the stored CPF decides.
    EXPECT_FALSE(controller->titularCnpj());
    // Pix PDV is on in this row, so the lock comes from the configured holder and not from the
    // feature being off.
    EXPECT_FALSE(controller->titularEditavel());

    auto novo = std::make_shared<PixPdvController>(std::make_shared<ContaDigitalConfigService>(),
                                                   std::make_shared<PixConfigService>(), std::make_shared<RovixService>(), *app);
    // The company's data are filled in first, so the empty fields checked below were really
    // cleared by the second choice.
    novo->setTipoTitular(EnumPixPdvTitular::empresa);
    novo->setTipoTitular(EnumPixPdvTitular::outro);
    EXPECT_TRUE(novo->titularCnpj()) << "the CPF/CNPJ choice stays";
    EXPECT_TRUE(novo->contaDigitalConfig().razaoSocialTitular().isEmpty());
    EXPECT_TRUE(novo->contaDigitalConfig().cnpjTitular().isEmpty());
}

// Covers both outcomes of the notice request, including that the loading flag ends in the same
// state after either.
TEST_F(PixPdvControllerTest, TheNoticeIsTheAccountsOrTheUnavailableTextWhenItsRequestFails) {
    controller->load();
    // The flag starts as true, and load() does not clear it; the notice request does.
    EXPECT_TRUE(controller->carregandoInformacoes());
    ScreenTest::await(controller->carregarInformacoes());
    EXPECT_EQ(controller->informacoes(), QString::fromUtf8(ContaDigitalServer::kInfoPixPdv));
    EXPECT_TRUE(controller->informacoesCarregadas());
    EXPECT_FALSE(controller->carregandoInformacoes());

    // The failure is scripted for this path before the second controller asks; the first one has
    // already had its answer.
    conta.scriptAccount(QStringLiteral("GET"), QStringLiteral("aplicativo/info"), {LoopbackResponse::of(500, "{}")});
    auto falho = std::make_shared<PixPdvController>(std::make_shared<ContaDigitalConfigService>(),
                                                    std::make_shared<PixConfigService>(), std::make_shared<RovixService>(), *app);
    ScreenTest::await(falho->carregarInformacoes());
    // Nothing replaced the text this controller was built with, which is why the unavailable
    // message appears.
    EXPECT_EQ(falho->informacoes(), QString::fromUtf8(PixPdvController::kInformacoesIndisponiveis));
    EXPECT_FALSE(falho->informacoesCarregadas());
}

// The company's customer-portal ids as the maker's application API answers them, asked again by
// the page while they are missing.
TEST_F(PixPdvControllerTest, ThePortalIdsComeFromTheMakersApiAndWithoutThemItCannotBeSwitchedOn) {
    struct Caso {
        const char* nome;
        const char* cnpj;  // the company held, as the company data keep it (masked)
        std::optional<qint64> idCliente;
        qint64 idParceiro;
        bool parceiroProprio;
        bool identificado;
    } casos[] = {
        {"customer of a partner", "11.222.333/0001-81", 5012, 77, false, true},
        {"its own partner", "11.222.333/0001-81", std::nullopt, 5012, true, true},
        {"no partner at the portal", "11.222.333/0001-81", 5012, 0, false, false},
        {"unknown to the API", "98.765.432/0001-98", 5012, 77, false, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        OskelApiStandIn api;
        OskelApiTestCompany conhecida = OskelApiTestCompany::mercadoExemplo();
        conhecida.idClientePortal = caso.idCliente;
        conhecida.idParceiroPortal = caso.idParceiro;
        conhecida.parceiroProprio = caso.parceiroProprio;
        api.serveTestCompany(conhecida);
        // A separate application controller is used because the fixture's already holds portal
        // ids, and load() would then ask nothing.
        auto aplicativo = std::make_shared<AppController>();
        DadosEmpresaDto dados = empresa();
        dados.cpfCnpj = QString::fromLatin1(caso.cnpj);
        aplicativo->setDadosEmpresa(dados);
        PixPdvController pagina(std::make_shared<ContaDigitalConfigService>(), std::make_shared<PixConfigService>(),
                                std::make_shared<RovixService>(), *aplicativo);
        EXPECT_FALSE(pagina.portalIdentificado());
        // Empty until the answer signal arrives, so "not answered yet" differs from an answer of
        // false.
        std::optional<bool> identificada;
        // Connected before load(), which is what starts the request.
        QObject::connect(aplicativo.get(), &AppController::contaPortalCarregada,
                         [&identificada](bool valor) { identificada = valor; });
        pagina.load();
        ASSERT_TRUE(ScreenTest::waitFor([&identificada] { return identificada.has_value(); }, 20000));
        EXPECT_EQ(*identificada, caso.identificado);
        EXPECT_EQ(pagina.portalIdentificado(), caso.identificado);
        EXPECT_EQ(api.requestsTo(QStringLiteral("oskel/conta_portal")).size(), 1);
        // Without ids there is nothing held to compare, and another load would ask again.
        if (!caso.identificado) continue;
        EXPECT_EQ(aplicativo->contaPortal().idCliente, caso.idCliente);
        EXPECT_EQ(aplicativo->contaPortal().parceiroProprio, caso.parceiroProprio);

        // Held for this company, they are not asked again.
        aplicativo->carregarContaPortal();
        // load() skips the request because the ids are present, while the direct call above
        // depends on the application controller recognising them as held.
        pagina.load();
        // Gives a request that was wrongly queued the chance to go out before the count is taken.
        QCoreApplication::processEvents();
        EXPECT_EQ(api.requestsTo(QStringLiteral("oskel/conta_portal")).size(), 1);
    }
}

TEST_F(PixPdvControllerTest, TheSignUpNamesThePartnerTheMakersApiAnswered) {
    OskelApiStandIn api;
    api.serveTestCompany(OskelApiTestCompany::mercadoExemplo());
    // Removes the ids set by the fixture, so those in the sign-up can come from the API alone.
    app->setContaPortal({});
    DadosEmpresaDto dados = empresa();
    dados.cpfCnpj = QStringLiteral("11.222.333/0001-81");
    app->setDadosEmpresa(dados);
    controller->load();
    ASSERT_TRUE(ScreenTest::waitFor([this] { return controller->portalIdentificado(); }, 20000));
    // Must follow load(), which replaces the whole store and would discard what was filled in
    // before.
    preencher();
    controller->save();
    ASSERT_EQ(inscricoes().size(), 1);
    const json corpo = json::parse(inscricoes()[0].body.toStdString());
    EXPECT_EQ(corpo["id_cliente_portal"], 5012);
    EXPECT_EQ(corpo["id_parceiro_portal"], 77);
}

// The portal ids answered for one company never serve another: once the CPF/CNPJ held changes,
// whether after the answer or while it was awaited, and the new company's ask fails, the page
// cannot be switched on and no sign-up leaves with the earlier company's ids.
TEST_F(PixPdvControllerTest, ThePortalIdsOfAnEarlierCompanyAreNotKeptWhenItsCpfCnpjChanges) {
    const struct Caso {
        const char* nome;
        bool mudaDuranteAPergunta;
    } casos[] = {
        {"changed after the answer", false},
        {"changed while the answer was awaited", true},
    };
    // Loaded once, while the fixture's ids are still held, so this load sends no portal request
    // that would disturb the counts below.
    controller->load();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        OskelApiStandIn api;
        api.serveTestCompany(OskelApiTestCompany::mercadoExemplo());
        app->setContaPortal({});
        DadosEmpresaDto conhecida = empresa();
        conhecida.cpfCnpj = QStringLiteral("11.222.333/0001-81");
        DadosEmpresaDto outra = empresa();
        outra.cpfCnpj = QStringLiteral("98.765.432/0001-98");  // unknown to the API
        app->setDadosEmpresa(conhecida);
        std::optional<bool> identificada;
        // The connection is kept so that it can be cut at the end of the pass: the lambda writes
        // to a variable of this pass, while the application controller lives on into the next.
        const QMetaObject::Connection conexao = QObject::connect(
            app.get(), &AppController::contaPortalCarregada, [&identificada](bool valor) { identificada = valor; });
        app->carregarContaPortal();
        // In the first case the answer is awaited and must succeed before the company changes; in
        // the second the change follows at once, with the request still pending.
        if (!caso.mudaDuranteAPergunta) {
            ASSERT_TRUE(ScreenTest::waitFor([&identificada] { return identificada.has_value(); }, 20000));
            ASSERT_TRUE(*identificada);
            // Emptied so that the wait below ends with the answer for the second company and not
            // with this one.
            identificada.reset();
        }
        app->setDadosEmpresa(outra);
        EXPECT_EQ(app->contaPortal().idParceiro, 0) << "dropped with the company they were answered for";
        app->carregarContaPortal();
        ASSERT_TRUE(ScreenTest::waitFor([&identificada] { return identificada.has_value(); }, 20000));
        QObject::disconnect(conexao);
        EXPECT_FALSE(*identificada);
        EXPECT_EQ(app->contaPortal().idParceiro, 0);
        EXPECT_EQ(app->contaPortal().idCliente, std::nullopt);
        const QList<LoopbackRequest> perguntas = api.requestsTo(QStringLiteral("oskel/conta_portal"));
        // One request per company in both cases: the pending one for the earlier company must not
        // keep the new company from being asked about.
        ASSERT_EQ(perguntas.size(), 2);
        EXPECT_EQ(json::parse(perguntas.last().body.toStdString())["cnpj"], "98.765.432/0001-98");

        preencher();
        // The portal check comes last, so this message also shows that the channel, company data
        // and key were all accepted.
        EXPECT_EQ(appExceptionMessage([this] { controller->save(); }),
                  QStringLiteral("Não foi possível validar o identificador informado."));
        // The refusal must come before the sign-up, so no request carries the ids 5012 and 77 of
        // the earlier company.
        EXPECT_TRUE(inscricoes().isEmpty());
    }
}

}  // namespace pix_pdv_controller_test
