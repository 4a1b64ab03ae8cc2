/*
 * Drives the PIX settings page as a user would: it opens the page by its route, flips switches and
 * types through the fixture's helpers, then compares what the page shows, what the service reads
 * back and what the route answers. abrir() comes before any step on the page, since it pushes the
 * route and keeps the pending answer in resultado_. Rows the page must know about on opening are
 * inserted before that call. The second test also passes through a warning dialog and a plain page
 * that it closes by hand with a store.
 */
#include "app/modules/administrativo/pix_config/pages/pix_config_page.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/modules/administrativo/config_conta_digital/services/conta_digital_config_service.h"
#include "app/modules/administrativo/config_conta_digital/testdata/pix_settings_screen_test.h"
#include "app/modules/administrativo/pix_config/components/chave_pix_form_field_widget.h"
#include "app/modules/administrativo/pix_config/pix_config_module.h"
#include "app/modules/administrativo/pix_config/services/pix_config_service.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/scaffold_form/testdata/pecas_do_formulario.h"
#include "testing/flow_testing.h"

namespace pix_config_page_test {

class PixConfigPageTest : public PixSettingsScreenTest {
protected:
    // The PIX-at-the-counter page stands in as a plain page that a test closes with a store.
    std::vector<ModuleRoute> configuracoes() const override {
        // Both paths sit under /configuracoes; the trailing slash in the path abrir() pushes is
        // the "/" route of the mounted module.
        return {ModuleRoute::mount(QStringLiteral("/pix_config"), std::make_shared<PixConfigModule>()),
                ModuleRoute::child(QStringLiteral("/pix_pdv_config"), [](Injector&, const RouteArgs&) {
                    return pix_settings_screen_test::paginaDeTeste(QStringLiteral("PixPdvConfig"));
                })};
    }

    PixConfigPage* abrir() {
        // The answer is still pending here; it can be read only after the page has closed.
        resultado_ = Modular::instance().pushNamed(QStringLiteral("/configuracoes/pix_config/"));
        auto* page = ScreenTest::shownWhen<PixConfigPage>(QStringLiteral("PixConfigPage"));
        // Without a page there is nothing to settle, and the null goes back for the test's own
        // ASSERT_NE to report.
        if (page) ScreenTest::settle();
        return page;
    }
    // A note of the page, shown or hidden.
    static bool notaMostrada(const QString& texto) {
        // The label is found by its object name, which is its text. isHidden() looks at the
        // label's own state, so a note does not count as hidden merely because a parent is not on
        // screen. A missing label and a hidden one both answer false.
        auto* nota = Navigator::instance().mainWindow()->findChild<QLabel*>(texto);
        return nota && !nota->isHidden();
    }
    static bool aberta() { return ScreenTest::find(QStringLiteral("PixConfigPage")) != nullptr; }
    static void escolherTipo(EnumTipoChave tipo) {
        auto* combo = ScreenTest::shownWhen<QComboBox>(QStringLiteral("Tipo de chave"));
        // A failed ASSERT leaves only this helper, so the calling test carries on with the old key
        // type.
        ASSERT_NE(combo, nullptr);
        // The enum's number is used as the index, so the combo has to list the types in enum
        // order. setCurrentIndex() does not send activated(), which Qt keeps for a user's choice,
        // so it is emitted by hand.
        combo->setCurrentIndex(static_cast<int>(tipo));
        emit combo->activated(static_cast<int>(tipo));
        ScreenTest::settle();
    }
    static QString erroDoCampo(const QString& chave) {
        QWidget* campo = ScreenTest::find(chave);
        // The key may belong to an inner widget, so the walk starts there and climbs to the form
        // field that holds the error. If none is found the marker text is returned, which cannot
        // be mistaken for a field without an error.
        for (QWidget* w = campo; w; w = w->parentWidget())
            if (auto* f = qobject_cast<TextFormFieldWidget*>(w)) return f->shownError();
        return QStringLiteral("<sem campo>");
    }
    void pixPdvNoCaixa() {
        // The account itself is off (habilitado 0) while habilitado_pix_pdv is 1, and the
        // counter's list is the one with an entry. That is enough for the page to treat the
        // counter as taken.
        db()->execute("INSERT INTO config_conta_digital (id_config_conta_digital, habilitado, token, habilitado_pix_pdv, "
                      "catalogo_formas_pagamento, entregador_formas_pagamento, caixa_formas_pagamento, "
                      "autoatendimento_formas_pagamento) VALUES ('cd', 0, 't', 1, '[]', '[]', '[3]', '[]')");
    }

    std::optional<RouteResult> resultado_;
};

TEST_F(PixConfigPageTest, SwitchedOnForTheCounterTheKeyHolderAndCityAreCheckedAndSavedAndThePageReturnsItsStore) {
    ASSERT_NE(abrir(), nullptr);
    EXPECT_EQ(pecasDoFormulario(ScreenTest::find(QStringLiteral("PixConfigPage"))), (QStringList{"card", "card"}))
        << "the shared settings cards";
    // The field's key depends on the key type, so this name finds it only while the type is
    // CPF/CNPJ, the one a page without a stored row starts with.
    const QString chaveCpf = ChavePixFormFieldWidget::chave(EnumTipoChave::cpfOuCnpj);
    ASSERT_NE(ScreenTest::shownWhen(chaveCpf), nullptr);
    EXPECT_FALSE(ScreenTest::find(chaveCpf)->isEnabled()) << "both switches off: the fields are inert";
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("Tipo de chave")), nullptr);
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("Tipo de chave"))->isEnabled());
    EXPECT_FALSE(notaMostrada(QStringLiteral("Habilitado no Pix PDV.")));
    // The form is stricter than the repository here: validate() lets a record with both switches
    // off through, yet the page still stops on the empty key.
    salvar();
    EXPECT_EQ(erroDoCampo(chaveCpf), QStringLiteral("Campo obrigatório")) << "the key is needed even when off";
    EXPECT_TRUE(aberta());

    marcar(QStringLiteral("Caixa"));
    ASSERT_NE(ScreenTest::shownWhen(chaveCpf), nullptr);
    EXPECT_TRUE(ScreenTest::find(chaveCpf)->isEnabled());
    escolherTipo(EnumTipoChave::telefone);
    const QString chaveFone = ChavePixFormFieldWidget::chave(EnumTipoChave::telefone);
    ASSERT_NE(ScreenTest::find(chaveFone), nullptr) << "the field is rebuilt for the new type";
    EXPECT_EQ(ScreenTest::find(chaveCpf), nullptr);
    digitar(chaveFone, QStringLiteral("11987654321"));
    // The mask adds brackets and a space but no hyphen, so 11 digits become 14 characters, and the
    // key is stored in that form.
    EXPECT_EQ(texto(chaveFone), QStringLiteral("(11) 987654321")) << "the phone mask";
    digitar(QStringLiteral("Nome do beneficiário"), QStringLiteral("Mercado Boa Vista de Sao Paulo Capital"));
    // The first 25 characters end just after the space that follows "Sao". That trailing space is
    // kept and shows up again in the stored holder below.
    EXPECT_EQ(texto(QStringLiteral("Nome do beneficiário")).size(), 25) << "the QR code's limit";
    digitar(QStringLiteral("Cidade do beneficiário"), QStringLiteral("Sao Jose dos Campos"));
    EXPECT_EQ(texto(QStringLiteral("Cidade do beneficiário")), QStringLiteral("Sao Jose dos Ca"));
    fotografar(QStringLiteral("pix_config_caixa"));
    salvar();
    // Saving finishes asynchronously, so the row is read only once the page has gone.
    ASSERT_TRUE(ScreenTest::waitFor([] { return !aberta(); }));

    // A separate service reads the row, so these checks see what was stored and not what the page
    // holds.
    const std::optional<PixConfigDto> salva = PixConfigService().get();
    ASSERT_TRUE(salva);
    EXPECT_TRUE(salva->caixaHabilitado);
    EXPECT_EQ(salva->tipoChave, EnumTipoChave::telefone);
    EXPECT_EQ(salva->chavePix, QStringLiteral("(11) 987654321"));
    EXPECT_EQ(salva->titularConta, QStringLiteral("Mercado Boa Vista de Sao "));
    EXPECT_EQ(salva->cidade, QStringLiteral("Sao Jose dos Ca"));
    ASSERT_TRUE(resultado_);
    // The page leaving the screen does not prove that the answer has arrived, so that is waited
    // for separately before value() is called.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return resultado_->isGiven(); }));
    const RouteAnswer resposta = resultado_->value();
    // The type is checked first because value() on another type would give a null pointer, which
    // the next line dereferences.
    ASSERT_TRUE(resposta && resposta->canConvert<std::shared_ptr<PixConfigStore>>());
    EXPECT_EQ(resposta->value<std::shared_ptr<PixConfigStore>>()->chavePix(), salva->chavePix);
}

TEST_F(PixConfigPageTest, TheCounterCannotBeSwitchedOnWhileTheDigitalAccountsPixTakesIt) {
    // The row has to exist before the page opens, as the note is expected straight away.
    pixPdvNoCaixa();
    ASSERT_NE(abrir(), nullptr);
    EXPECT_TRUE(notaMostrada(QStringLiteral("Habilitado no Pix PDV.")));
    marcar(QStringLiteral("Caixa"));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("ConfirmDialog")), nullptr);
    fotografar(QStringLiteral("pix_config_aviso_pix_pdv"));
    botao(QStringLiteral("CANCELAR"));
    ScreenTest::settle();
    EXPECT_FALSE(marcada(QStringLiteral("Caixa"))) << "closed without changing the PIX PDV setting";

    // Led to the PIX PDV settings, which come back with PIX taken off the counter.
    marcar(QStringLiteral("Caixa"));
    botao(QStringLiteral("CONFIGURAR PIX PDV"));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("PixPdvConfig")), nullptr);
    EXPECT_FALSE(marcada(QStringLiteral("Caixa"))) << "judged as soon as the warning closed";
    // The plain page writes nothing and the row in the database still gives PIX to the counter, so
    // the note can clear only through the store answered here.
    auto semPix = ContaDigitalConfigStoreFactory::novo();
    Navigator::instance().popRoute(QVariant::fromValue(semPix));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("PixPdvConfig")) == nullptr; }));
    ScreenTest::settle();
    EXPECT_FALSE(notaMostrada(QStringLiteral("Habilitado no Pix PDV.")));
    marcar(QStringLiteral("Caixa"));
    EXPECT_TRUE(marcada(QStringLiteral("Caixa")));
    EXPECT_EQ(ScreenTest::find(QStringLiteral("ConfirmDialog")), nullptr);
}

}  // namespace pix_config_page_test
