/*
 * Runs the controller against the real service and repositories, then checks the stored row with
 * plain SQL, so both the fields and what reaches the table are covered. Each `controller(uf)` call
 * loads a new controller over the same database, which stands for opening the page again. The
 * tests cover the fallback of the CPF limit to the state's row, the order and guards of the
 * payment methods, and a missing settings record.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/app_config/repositories/app_config_default_uf_repository_local.h"
#include "app/modules/app_config/repositories/app_config_repository_local.h"
#include "app/modules/app_config/services/app_config_service.h"
#include "app/modules/pdv/components/customizacao_pdv/customizacao_pdv_controller.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace customizacao_pdv_controller_test {

// This device's settings record on a real file, with the per-state CPF defaults the schema
// ships.
class CustomizacaoPdvControllerTest : public ProdutoDatabaseTest {
protected:
    void SetUp() override {
        // The base comes first: the update below needs its database.
        ProdutoDatabaseTest::SetUp();
        // The record as a registered device has it: the hardware serial is mandatory.
        db()->execute("UPDATE app_config SET serial_hardware = 'este-computador'");
    }

    // Answers a controller that is already loaded; the test without a record builds its own,
    // because `load` throws there.
    std::shared_ptr<CustomizacaoPdvController> controller(const QString& uf) {
        auto c = std::make_shared<CustomizacaoPdvController>(service, uf);
        c->load();
        return c;
    }

    // Reads the table past the controller and the service. It needs a row to exist, so the test
    // that deletes the record queries the table itself.
    SqlRow linha() { return db()->rawQuery("SELECT * FROM app_config").first(); }

    std::shared_ptr<AppConfigService> service = std::make_shared<AppConfigService>(
        std::make_shared<AppConfigRepositoryLocal>(), std::make_shared<DadosEmpresaRepositoryLocal>(),
        std::make_shared<AppConfigDefaultUfRepositoryLocal>());
};

TEST_F(CustomizacaoPdvControllerTest, TheCpfLimitFollowsTheStateUntilTheDeviceSavesItsOwn) {
    struct Caso {
        const char* uf;
        bool definir;
        double valor;
    };
    // The state's flag and amount are separate: SP carries an amount of 10000 with the flag off.
    // False and 0 are what the controller uses when neither the record nor a state gives a value.
    for (const Caso& caso : {Caso{"CE", true, 200}, Caso{"SP", false, 10000}, Caso{"RJ", true, 2000}, Caso{"", false, 0}}) {
        SCOPED_TRACE(caso.uf);
        const auto c = controller(caso.uf);
        EXPECT_FALSE(c->isLoading());
        EXPECT_EQ(c->definirLimiteCpf(), caso.definir);
        EXPECT_DOUBLE_EQ(c->valorLimiteCpf(), caso.valor);
        // Values filled in by loading, defaults included, do not count as an edit.
        EXPECT_FALSE(c->alterado());
    }

    // A save with no change stores the state's values as the device's own; a later change of
    // the state's row no longer reaches it.
    controller("CE")->save();
    EXPECT_EQ(linha().value("definir_limite_cpf").toInt(), 1);
    EXPECT_DOUBLE_EQ(linha().value("valor_limite_cpf").toDouble(), 200);
    // The state's row now says 0 and 50, while the device's record holds 1 and 200; the record
    // must win for both values.
    db()->execute("UPDATE app_config_default_uf SET definir_limite_cpf = 0, valor_limite_cpf = 50 WHERE sigla_estado = 'CE'");
    const auto depois = controller("CE");
    EXPECT_TRUE(depois->definirLimiteCpf());
    EXPECT_DOUBLE_EQ(depois->valorLimiteCpf(), 200);

    // Each of the two falls back by itself.
    db()->execute("UPDATE app_config SET valor_limite_cpf = NULL");
    // With the stored amount cleared, the amount comes from the state's changed row (50), while
    // the flag is still the device's stored 1, not the state's 0.
    EXPECT_DOUBLE_EQ(controller("CE")->valorLimiteCpf(), 50);
    EXPECT_TRUE(controller("CE")->definirLimiteCpf());
}

TEST_F(CustomizacaoPdvControllerTest, MethodsAreStoredInTheOrderTheyWereEnabledAndTheDefaultCannotGo) {
    auto c = controller("SP");
    const QList<EnumFormaPagamento> todas = CustomizacaoPdvController::formasElegiveis();
    EXPECT_EQ(todas, (QList<EnumFormaPagamento>{EnumFormaPagamento::dinheiro, EnumFormaPagamento::cartaoCredito,
                                                EnumFormaPagamento::cartaoDebito, EnumFormaPagamento::valeAlimentacao,
                                                EnumFormaPagamento::valeRefeicao, EnumFormaPagamento::crediario,
                                                EnumFormaPagamento::pix}));
    // An assertion that stops the test, because the refusal below depends on dinheiro being the
    // default.
    ASSERT_EQ(c->formaPagamentoPadrao(), EnumFormaPagamento::dinheiro);

    // The pre-selected method cannot be disabled; with none pre-selected it can.
    try {
        c->habilitarFormasPagamentoPDV(EnumFormaPagamento::dinheiro, false);
        ADD_FAILURE() << "the default method was disabled";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), "A forma de pagamento padrão não pode ser desabilitada.");
    }
    // The refusal must come before any change to the list.
    EXPECT_TRUE(c->formasPagamentoHabilitadas().contains(EnumFormaPagamento::dinheiro));
    c->setFormaPagamentoPadrao(std::nullopt);
    c->habilitarFormasPagamentoPDV(EnumFormaPagamento::dinheiro, false);
    c->habilitarFormasPagamentoPDV(EnumFormaPagamento::cartaoDebito, false);
    // Enabled again: last, and only once.
    c->habilitarFormasPagamentoPDV(EnumFormaPagamento::dinheiro, true);
    // The second enabling must leave the list as it is, hence the count of 1 below.
    c->habilitarFormasPagamentoPDV(EnumFormaPagamento::dinheiro, true);
    EXPECT_TRUE(c->alterado());
    EXPECT_EQ(c->formasPagamentoHabilitadas().last(), EnumFormaPagamento::dinheiro);
    EXPECT_EQ(c->formasPagamentoHabilitadas().count(EnumFormaPagamento::dinheiro), 1);
    // The drop-down lists them in the type's order; a disabled one cannot be pre-selected.
    EXPECT_EQ(c->formasDisponiveis().first(), EnumFormaPagamento::dinheiro);
    // Debit was disabled above, so the setter ignores it without throwing and the default stays
    // empty.
    c->setFormaPagamentoPadrao(EnumFormaPagamento::cartaoDebito);
    EXPECT_FALSE(c->formaPagamentoPadrao().has_value());
    c->setFormaPagamentoPadrao(EnumFormaPagamento::pix);
    c->setPaginaPrincipalPdv(PaginasPdvEnum::resumo);
    c->save();

    const SqlRow salvo = linha();
    // dinheiro is stored as 0 and was enabled last, so it closes the stored list, although the
    // drop-down shows it first.
    EXPECT_TRUE(salvo.value("formas_pagamento_pdv_habilitadas").toString().endsWith(",0]"))
        << salvo.value("formas_pagamento_pdv_habilitadas").toString().toStdString();
    EXPECT_FALSE(salvo.value("formas_pagamento_pdv_habilitadas").toString().contains("4"));
    // pix is stored as 3 and the summary page as 1.
    EXPECT_EQ(salvo.value("forma_pagamento_padrao").toInt(), 3);
    EXPECT_EQ(salvo.value("pagina_principal_pdv").toInt(), 1);
}

TEST_F(CustomizacaoPdvControllerTest, WithoutASettingsRecordLoadingSaysSoAndSavingWritesNothing) {
    db()->execute("DELETE FROM app_config");
    CustomizacaoPdvController c(service, "SP");
    try {
        c.load();
        ADD_FAILURE() << "loaded without a record";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), "AppConfig não cadastrado.");
    }
    // The failed load must still end the loading state, or the page would keep showing its
    // progress indicator.
    EXPECT_FALSE(c.isLoading());
    EXPECT_THROW(c.save(), AppException);
    // Saving must not create the missing record.
    EXPECT_TRUE(db()->rawQuery("SELECT 1 FROM app_config").isEmpty());
}

}  // namespace customizacao_pdv_controller_test
