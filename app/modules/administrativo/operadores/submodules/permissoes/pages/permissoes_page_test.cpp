#include <gtest/gtest.h>

#include <QCheckBox>

#include "app/modules/administrativo/operadores/testdata/operadores_screen_test.h"

namespace permissoes_page_test {

class PermissoesPageTest : public OperadoresScreenTest {
protected:
    static QCheckBox* caixa(const QString& key) { return ScreenTest::find<QCheckBox>(key); }
    static QLineEdit* limite() { return ScreenTest::find<QLineEdit>(QStringLiteral("LimiteDesconto")); }
    static bool aberta() {
        return ScreenTest::waitFor([] { return limite() && !limite()->text().isEmpty(); });
    }
};

TEST_F(PermissoesPageTest, TheFirstSaveInsertsTheRecordAndTheNextOpeningShowsAndUpdatesIt) {
    Modular::instance().pushNamed(QStringLiteral("/permissoes/"));
    ASSERT_TRUE(aberta());
    for (QCheckBox* box : window->findChildren<QCheckBox*>()) EXPECT_FALSE(box->isChecked()) << box->text().toStdString();
    EXPECT_EQ(limite()->text(), QStringLiteral("0,00"));
    EXPECT_FALSE(limite()->isEnabled());
    EXPECT_FALSE(caixa(QStringLiteral("Aplicar também a itens adicionados antes da confirmação do pedido"))->isEnabled());

    marcar(QStringLiteral("Cancelamento de itens, vendas e pagamentos"));
    marcar(QStringLiteral("Aplicar também a itens adicionados antes da confirmação do pedido"));
    marcar(QStringLiteral("Cancelamento de itens, vendas e pagamentos"));
    EXPECT_FALSE(caixa(QStringLiteral("Aplicar também a itens adicionados antes da confirmação do pedido"))->isEnabled());
    EXPECT_TRUE(caixa(QStringLiteral("Aplicar também a itens adicionados antes da confirmação do pedido"))->isChecked())
        << "a disabled box keeps its tick";
    marcar(QStringLiteral("Reimpressão de tickets"));
    marcar(QStringLiteral("Aplicar descontos"));
    EXPECT_TRUE(limite()->isEnabled());
    const struct {
        QString texto;
        QString erro;
    } recusados[] = {{"", "O valor deve ser menor ou igual a 100"}, {"10001", "O valor deve ser menor ou igual a 100"}};
    for (const auto& caso : recusados) {
        digitar(QStringLiteral("LimiteDesconto"), caso.texto);
        clicar(QStringLiteral("Salvar"));
        EXPECT_EQ(erroDe(QStringLiteral("LimiteDesconto")), caso.erro) << caso.texto.toStdString();
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM permissoes_operadores"), 0);
    digitar(QStringLiteral("LimiteDesconto"), QStringLiteral("1000"));
    EXPECT_EQ(limite()->text(), QStringLiteral("10,00"));
    ScreenTest::saveScreenshot(QStringLiteral("restricoes_acesso_1366x768"));
    clicar(QStringLiteral("Salvar"));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("PermissoesPage")) == nullptr; }));

    const SqlRow salvo = db()->rawQuery("SELECT * FROM permissoes_operadores").first();
    EXPECT_EQ(salvo["validar_reimpressao_ticket"].toInt(), 1);
    EXPECT_EQ(salvo["validar_cancelamento"].toInt(), 0);
    EXPECT_EQ(salvo["validar_cancelamento_itens_nao_salvos"].toInt(), 1);
    EXPECT_DOUBLE_EQ(salvo["valor_maximo_desconto"].toDouble(), 10);
    ASSERT_TRUE(app->permissoes());
    EXPECT_TRUE(app->permissoes()->validarReimpressaoTicket) << "the application checks with the saved record at once";

    Modular::instance().pushNamed(QStringLiteral("/permissoes/"));
    ASSERT_TRUE(aberta());
    EXPECT_EQ(limite()->text(), QStringLiteral("10,00"));
    EXPECT_TRUE(caixa(QStringLiteral("Reimpressão de tickets"))->isChecked());
    marcar(QStringLiteral("Excluir produto"));
    clicar(QStringLiteral("Salvar"));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("PermissoesPage")) == nullptr; }));
    EXPECT_EQ(count("SELECT COUNT(*) FROM permissoes_operadores"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM permissoes_operadores WHERE validar_exclusao_produto = 1"), 1);
}

}  // namespace permissoes_page_test
