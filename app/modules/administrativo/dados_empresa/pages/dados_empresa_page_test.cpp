#include <gtest/gtest.h>

#include <QCheckBox>

#include "app/modules/administrativo/operadores/testdata/operadores_screen_test.h"
#include "pkg_utils/extensions/string_extension.h"

namespace dados_empresa_page_test {

class DadosEmpresaPageTest : public OperadoresScreenTest {
protected:
    void SetUp() override {
        OperadoresScreenTest::SetUp();
        db()->execute("INSERT INTO cidade (id_cidade, data_hora_criado, codigo_cidade, descricao, sigla_estado) "
                      "VALUES ('c1', '2024-01-01T00:00:00.000', 3550308, 'São Paulo', 'SP')");
        db()->execute(
            "INSERT INTO dados_empresa (id_dados_empresa, data_hora_criado, data_hora_ultima_alteracao, nome, razao_social, "
            "cpf_cnpj, inscricao_estadual, email, fone, logradouro, numero, cep, bairro, id_cidade) VALUES ('e1', "
            "'2024-01-01T00:00:00.000', '2024-01-01T00:00:00.000', 'Mercado Bom Preço', 'Bom Preço Ltda', "
            "'11222333000181', '123456', 'contato@bompreco.com.br', '1133334444', 'Rua A', '10', '01001000', 'Centro', 'c1')");
    }
    static bool aberta() {
        // Read, and laid out: the card around the fields grew to hold them all.
        return ScreenTest::waitFor([] {
            QWidget* campos = ScreenTest::find(QStringLiteral("CamposPadroesDadosEmpresa"));
            QWidget* card = campos ? campos->parentWidget() : nullptr;
            while (card && card->objectName() != QStringLiteral("CenterBoxCard")) card = card->parentWidget();
            // Nothing squeezed: the fields have the height they ask for, the address among them.
            return campos && card && campos->isVisible() && campos->height() >= campos->sizeHint().height() &&
                   card->height() >= campos->height();
        });
    }
    static QLineEdit* campo(const QString& key) { return ScreenTest::find<QLineEdit>(key); }
    static QString rotulo(const QString& key) {
        for (QWidget* w = ScreenTest::find(key); w; w = w->parentWidget())
            if (auto* field = qobject_cast<TextFormFieldWidget*>(w)) return field->labelText();
        return QString();
    }
};

TEST_F(DadosEmpresaPageTest, TheSettingsVariantKeepsTheCnpjAndGoesBackWhenSaved) {
    Modular::instance().pushNamed(QStringLiteral("/dados_empresa/"));
    ASSERT_TRUE(aberta());
    EXPECT_EQ(ScreenTest::find(QStringLiteral("btn pular config dados empresa")), nullptr);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Varejo em geral")), nullptr);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Email")), nullptr);
    EXPECT_NE(ScreenTest::find(QStringLiteral("Salvar")), nullptr);
    EXPECT_TRUE(campo(QStringLiteral("CPF/CNPJ"))->isReadOnly());
    EXPECT_EQ(campo(QStringLiteral("CPF/CNPJ"))->text(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(rotulo(QStringLiteral("Nome empresa")), QStringLiteral("* Nome fantasia"));
    EXPECT_EQ(campo(QStringLiteral("Razão social"))->text(), QStringLiteral("Bom Preço Ltda"));
    EXPECT_EQ(campo(QStringLiteral("IE"))->text(), QStringLiteral("123456"));
    ASSERT_NE(campo(QStringLiteral("Logradouro")), nullptr);
    EXPECT_EQ(campo(QStringLiteral("Logradouro"))->text(), QStringLiteral("Rua A"));
    EXPECT_GE(campo(QStringLiteral("Logradouro"))->height(), campo(QStringLiteral("Logradouro"))->sizeHint().height());
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Btn whatsapp")), nullptr) << "a phone of ten characters";
    ScreenTest::saveScreenshot(QStringLiteral("dados_empresa_1366x768"));

    digitar(QStringLiteral("Nome empresa"), QStringLiteral("Mercado Bom Preco Centro"));
    clicar(QStringLiteral("Salvar"));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("DadosEmpresaPage")) == nullptr; }));
    const SqlRow salvo = db()->rawQuery("SELECT * FROM dados_empresa").first();
    EXPECT_EQ(salvo["nome"].toString(), QStringLiteral("Mercado Bom Preco Centro"));
    EXPECT_EQ(salvo["razao_social"].toString(), QStringLiteral("Bom Preço Ltda"));
    ASSERT_TRUE(app->dadosEmpresa());
    EXPECT_EQ(app->dadosEmpresa()->nome, QStringLiteral("Mercado Bom Preco Centro")) << "the application's copy is read again";
}

TEST_F(DadosEmpresaPageTest, AfterARestoreTheCpfCnpjAndEmailAreEditedAndACpfDropsTheLegalEntityFields) {
    Modular::instance().pushNamed(QStringLiteral("/dados_empresa/"), {{QStringLiteral("isBackupRestaurado"), true}});
    ASSERT_TRUE(aberta());
    EXPECT_FALSE(campo(QStringLiteral("CPF/CNPJ"))->isReadOnly());
    ASSERT_NE(campo(QStringLiteral("Email")), nullptr);
    digitar(QStringLiteral("Email"), QStringLiteral("contato@"));
    digitar(QStringLiteral("CPF/CNPJ"), QStringLiteral("12345678900"));
    clicar(QStringLiteral("Salvar"));
    EXPECT_EQ(erroDe(QStringLiteral("Email")), QStringLiteral("E-mail inválido"));
    EXPECT_EQ(erroDe(QStringLiteral("CPF/CNPJ")), QStringLiteral("CPF/CNPJ inválido"));

    digitar(QStringLiteral("CPF/CNPJ"), QStringLiteral("52998224725"));
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Razão social")), nullptr) << "a CPF has no legal name";
    EXPECT_NE(ScreenTest::find(QStringLiteral("IE")), nullptr) << "the registration stays until saved";
    EXPECT_EQ(rotulo(QStringLiteral("Nome empresa")), QStringLiteral("* Nome fantasia"));
    EXPECT_EQ(rotulo(QStringLiteral("CPF/CNPJ")), QStringLiteral("* CNPJ")) << "a legal entity's record until saved";
    digitar(QStringLiteral("Email"), QStringLiteral("dono@bompreco.com.br"));
    ScreenTest::saveScreenshot(QStringLiteral("dados_empresa_backup_restaurado"));
    clicar(QStringLiteral("Salvar"));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("DadosEmpresaPage")) == nullptr; }));
    const SqlRow salvo = db()->rawQuery("SELECT * FROM dados_empresa").first();
    EXPECT_EQ(StringExtension::removerMaskCpfCnpj(salvo["cpf_cnpj"].toString()), QStringLiteral("52998224725"));
    EXPECT_EQ(salvo["email"].toString(), QStringLiteral("dono@bompreco.com.br"));
    EXPECT_TRUE(salvo["razao_social"].isNull() || salvo["razao_social"].toString().isEmpty());
    EXPECT_TRUE(salvo["inscricao_estadual"].isNull() || salvo["inscricao_estadual"].toString().isEmpty());
}

TEST_F(DadosEmpresaPageTest, TheSetUpStepAsksTheLinesOfBusinessAndLeadsOnSavedOrSkipped) {
    const QVariantMap passo{{QStringLiteral("isPrimeirosPassos"), true}};
    Modular::instance().pushNamed(QStringLiteral("/dados_empresa/"), passo);
    ASSERT_TRUE(aberta());
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Salvar")), nullptr);
    EXPECT_NE(ScreenTest::find(QStringLiteral("ScaffoldFormButton")), nullptr);
    marcar(QStringLiteral("Varejo em geral"));
    EXPECT_TRUE(ScreenTest::find<QCheckBox>(QStringLiteral("Varejo em geral"))->isChecked());
    ScreenTest::saveScreenshot(QStringLiteral("dados_empresa_primeiros_passos"));
    clicar(QStringLiteral("ScaffoldFormButton"));
    ASSERT_TRUE(paginaAtual(QStringLiteral("OperadorCadastroPage"))) << "a shop goes on to the operators' step";
    EXPECT_TRUE(ScreenTest::find<QCheckBox>(QStringLiteral("Habilitar controle de usuários")));
}

}  // namespace dados_empresa_page_test
