#include "app/modules/administrativo/config_pix_pdv/pages/pix_pdv_page.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "app/modules/administrativo/config_conta_digital/services/conta_digital_config_service.h"
#include "app/modules/administrativo/config_conta_digital/testdata/pix_settings_screen_test.h"
#include "app/modules/administrativo/config_pix_pdv/pix_pdv_module.h"
#include "app/modules/administrativo/pix_config/components/chave_pix_form_field_widget.h"
#include "app/modules/administrativo/pix_config/services/pix_config_service.h"
#include "app/modules/administrativo/pix_config/stores/pix_config_store.h"
#include "app/modules/integracoes/conta_digital/testdata/conta_digital_stand_in.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/scaffold_form/testdata/pecas_do_formulario.h"
#include "testing/flow_testing.h"

namespace pix_pdv_page_test {

class PixPdvPageTest : public PixSettingsScreenTest {
protected:
    std::vector<ModuleRoute> configuracoes() const override {
        return {ModuleRoute::mount(QStringLiteral("/pix_pdv_config"), std::make_shared<PixPdvModule>())};
    }

    void SetUp() override {
        RoutedScreenTest::SetUp();
        // Document and both names are filled in, so with the company as holder those fields come
        // out disabled. The two names differ, which lets a test tell which one the page chose.
        DadosEmpresaDto dados;
        dados.razaoSocial = QStringLiteral("Mercado Boa Vista Ltda");
        dados.nome = QStringLiteral("Mercado Boa Vista");
        dados.cpfCnpj = QStringLiteral("12345678000195");
        dados.fone = QStringLiteral("11987654321");
        app().setDadosEmpresa(dados);
        app().setContaPortal({5012, 77, false});
    }
    // Opens the page and waits until the fee inquiry is over, so that tests see the final notice
    // and not the loading text. Gives null if the page does not appear, which is why callers
    // assert on it first.
    PixPdvPage* abrir() {
        Modular::instance().pushNamed(QStringLiteral("/configuracoes/pix_pdv_config/"));
        auto* page = ScreenTest::shownWhen<PixPdvPage>(QStringLiteral("PixPdvPage"));
        if (page) ScreenTest::waitFor([page] { return !page->controller().carregandoInformacoes(); });
        return page;
    }
    static bool aberta() { return ScreenTest::find(QStringLiteral("PixPdvPage")) != nullptr; }

    ContaDigitalStandIn conta;
};

TEST_F(PixPdvPageTest, TheCounterTakesOverFromTheStaticCodeAndTheFirstSaveAsksToConfirmTheHoldersData) {
    // A static Pix that is active on the counter is what makes the page ask before the counter is
    // ticked further down.
    PixConfigDto estatico = PixConfigStore().toDto();
    estatico.caixaHabilitado = true;
    estatico.chavePix = QStringLiteral("12345678000195");
    estatico.titularConta = QStringLiteral("Mercado Boa Vista");
    estatico.cidade = QStringLiteral("Sao Paulo");
    PixConfigService().saveOrUpdate(estatico);

    ASSERT_NE(abrir(), nullptr);
    ASSERT_NE(ScreenTest::shownWhen<QLabel>(QStringLiteral("PixPdvAviso")), nullptr);
    EXPECT_EQ(pecasDoFormulario(ScreenTest::find(QStringLiteral("PixPdvPage"))),
              (QStringList{"card", "card", "card", "card", "plain"}))
        << "the shared settings cards, and the notice without one";
    EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("PixPdvAviso"))->text(), QString::fromUtf8(ContaDigitalServer::kInfoPixPdv));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("Caixa")), nullptr);
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("Caixa"))->isEnabled()) << "off, the channels cannot change";
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Nota titular configurado")), nullptr);
    // No question is expected yet: the static Pix matters only once the counter is among the
    // channels.
    marcar(QStringLiteral("Habilitar"));
    marcar(QStringLiteral("Rovix"));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("ConfirmDialog")), nullptr) << "the driver app is off";
    botao(QStringLiteral("OK"));
    ScreenTest::settle();
    // The handler returns after the notice without touching the store, so the box still shows the
    // stored value.
    EXPECT_FALSE(marcada(QStringLiteral("Rovix")));

    marcar(QStringLiteral("Caixa"));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("ConfirmDialog")), nullptr) << "the static code is on the counter";
    botao(QStringLiteral("CONFIRMAR"));
    ScreenTest::settle();
    EXPECT_TRUE(marcada(QStringLiteral("Caixa")));
    // Rebuilds the holder's fields from the company, whose document is a CNPJ; that is why the two
    // fields for the person responsible exist to be typed into below.
    marcar(QStringLiteral("Usar dados da empresa"));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("Razão social")), nullptr);
    EXPECT_EQ(texto(QStringLiteral("Razão social")), QStringLiteral("Mercado Boa Vista Ltda"));
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("Razão social"))->isEnabled()) << "the company's own data";
    digitar(ChavePixFormFieldWidget::chave(EnumTipoChave::cpfOuCnpj), QStringLiteral("12345678000195"));
    digitar(QStringLiteral("Nome do responsável"), QStringLiteral("Ana Souza"));
    digitar(QStringLiteral("CPF do responsável"), QStringLiteral("12345678909"));
    fotografar(QStringLiteral("pix_pdv_preenchido"));

    // The first attempt is dismissed: confirmarDados() gives false, so the page stays open and
    // nothing reaches storage.
    salvar();
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("PixPdvConfirmarDadosDialog")), nullptr);
    ASSERT_NE(ScreenTest::shownWhen<QLabel>(QStringLiteral("Confirmar Responsável")), nullptr);
    EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("Confirmar Responsável"))->text(), QStringLiteral("Ana Souza - 123.456.789-09"));
    fotografar(QStringLiteral("pix_pdv_confirmar_dados"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn fechar confirmar dados")));
    ScreenTest::settle();
    EXPECT_TRUE(aberta());
    EXPECT_FALSE(ContaDigitalConfigService().get()) << "closed: nothing saved";

    salvar();
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("PixPdvConfirmarDadosDialog")), nullptr);
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn confirmar dados pix")));
    // The page closes once the save has finished, so the stored values are read only after this
    // wait.
    ASSERT_TRUE(ScreenTest::waitFor([] { return !aberta(); }));
    const ContaDigitalConfigDto salva = *ContaDigitalConfigService().get();
    EXPECT_TRUE(salva.pixHabilitadoCaixa());
    EXPECT_EQ(salva.cnpjTitular, QStringLiteral("12345678000195"));
    // For a CNPJ holder cpfTitular is the CPF of the person responsible, typed as 12345678909 and
    // shown in the dialog as 123.456.789-09.
    EXPECT_EQ(salva.cpfTitular, QStringLiteral("12345678909"));
    EXPECT_EQ(salva.token, QString::fromLatin1(ContaDigitalServer::kToken));
    // The answer to the counter question changed this flag in memory only; here it is seen to be
    // stored along with the rest.
    EXPECT_FALSE(PixConfigService().get()->caixaHabilitado);

    // Opened again: both locking notes, and a save without the summary.
    ASSERT_NE(abrir(), nullptr);
    for (const char* nota : {"Nota chave configurada", "Nota titular configurado"})
        EXPECT_NE(ScreenTest::find(QString::fromLatin1(nota)), nullptr) << nota;
    ASSERT_NE(ScreenTest::shownWhen(ChavePixFormFieldWidget::chave(EnumTipoChave::cpfOuCnpj)), nullptr);
    EXPECT_FALSE(ScreenTest::find(ChavePixFormFieldWidget::chave(EnumTipoChave::cpfOuCnpj))->isEnabled());
    // The holder is now locked, so this save closes the page with no dialog to answer.
    salvar();
    ASSERT_TRUE(ScreenTest::waitFor([] { return !aberta(); }));
    // Three saves were started and two went through, the first and the one after reopening; the
    // dismissed one adds no request.
    EXPECT_EQ(conta.accountRequests(QStringLiteral("usuarios/inscrever")).size(), 2);
}

TEST_F(PixPdvPageTest, WithoutTheCompanysPortalPartnerItCannotBeSwitchedOnAndSaysWhy) {
    // Replaces the account from SetUp() before the page opens, so the page starts out blocked.
    app().setContaPortal({std::nullopt, 0, false});
    ASSERT_NE(abrir(), nullptr);
    QWidget* nota = ScreenTest::find(QStringLiteral("Nota portal indisponivel"));
    ASSERT_NE(nota, nullptr);
    EXPECT_EQ(qobject_cast<QLabel*>(nota)->text(), QString::fromUtf8(PixPdvController::kPortalIndisponivel));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("Habilitar")), nullptr);
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("Habilitar"))->isEnabled());
    // Clicking the disabled box must have no effect, in addition to it looking disabled.
    marcar(QStringLiteral("Habilitar"));
    EXPECT_FALSE(marcada(QStringLiteral("Habilitar")));
    fotografar(QStringLiteral("pix_pdv_sem_portal"));
}

TEST_F(PixPdvPageTest, SwitchedOnWhileThePortalPartnerWasKnownItCanStillBeSwitchedOffWithoutIt) {
    app().setContaPortal({std::nullopt, 0, false});
    // Starts from a stored configuration that is already on, with the counter as a channel, while
    // the portal partner is absent.
    ContaDigitalConfigDto ligada = ContaDigitalConfigStoreFactory::novo()->toDto();
    ligada.habilitadoPixPdv = true;
    ligada.token = QStringLiteral("tok");
    ligada.caixaFormasPagamento = {EnumFormaPagamento::pix};
    ContaDigitalConfigService().saveOrUpdate(ligada);
    ASSERT_NE(abrir(), nullptr);
    // The label exists on every page and is merely hidden, so null here means that find() does not
    // report hidden widgets.
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Nota portal indisponivel")), nullptr);
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("Habilitar")), nullptr);
    ASSERT_TRUE(ScreenTest::find(QStringLiteral("Habilitar"))->isEnabled());
    // This click switches off, so no question comes up even though the counter is a channel.
    marcar(QStringLiteral("Habilitar"));
    salvar();
    ASSERT_TRUE(ScreenTest::waitFor([] { return !aberta(); }));
    EXPECT_FALSE(ContaDigitalConfigService().get()->habilitadoPixPdv);
    // Saving with Pix PDV off must not enrol the account, whereas the saves with it on do send
    // this request.
    EXPECT_TRUE(conta.accountRequests(QStringLiteral("usuarios/inscrever")).empty());
}

}  // namespace pix_pdv_page_test
