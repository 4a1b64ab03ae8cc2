#include "app/modules/backup/submodules/restaurar_backup/components/backup_restaurado_successs_dialog.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTest>

#include "app/modules/administrativo/dados_empresa/stores/dados_empresa_store.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "testing/flow_testing.h"

namespace backup_restaurado_successs_dialog_test {

DadosEmpresaDto empresa(const QString& nome, const QString& cpfCnpj, const QString& razao, const QString& email) {
    DadosEmpresaDto dto;
    dto.nome = nome;
    dto.cpfCnpj = cpfCnpj;
    dto.razaoSocial = razao;
    dto.email = email;
    return dto;
}

QString lineText(const QString& key) {
    auto* line = ScreenTest::find<QLabel>(key);
    return line ? line->text() : QStringLiteral("<oculta>");
}

using BackupRestauradoSuccesssDialogTest = DialogScreenTest;

TEST_F(BackupRestauradoSuccesssDialogTest, RestoredBackupRefusesToContinueUntilTheCompanyDataIsComplete) {
    struct Case {
        const char* name;
        DadosEmpresaDto dto;
        QString refusal;  // null: continues
    };
    const Case cases[] = {
        {"no name", empresa("", "12345678909", "", "a@b.com"), "O nome da empresa é obrigatório."},
        {"no document", empresa("Mercado", "", "", "a@b.com"), "O CPF/CNPJ é obrigatório."},
        {"legal entity without legal name", empresa("Mercado", "11222333000181", "", "a@b.com"),
         "A razão social é obrigatória."},
        {"no e-mail", empresa("Mercado", "11222333000181", "Mercado Ltda", ""), "O e-mail da empresa é obrigatório."},
        {"natural person needs no legal name", empresa("Maria", "12345678909", "", "m@b.com"), QString()},
        {"spaces count as present", empresa(" ", "12345678909", "", " "), QString()},
    };
    for (const Case& c : cases) {
        DadosEmpresaStore store;
        store.setDto(c.dto);
        EXPECT_EQ(BackupRestauradoSuccesssDialog::faltando(store), c.refusal) << c.name;
    }
}

TEST_F(BackupRestauradoSuccesssDialogTest, RestoredBackupShowsTheCompanyAndFollowsItsEdits) {
    DadosEmpresaStore store;
    store.setDto(empresa("Maria", "12345678909", "", ""));
    QStringList before;
    QStringList after;
    QString refusal;
    bool stayedOnEscape = false;
    ScreenTest::whenShown(QStringLiteral("BackupRestauradoSuccesssDialogCard"), [&](QWidget*) {
        before << lineText("Info nome") << lineText("Info cpf cnpj") << lineText("Info razao social")
               << lineText("Info email");
        QTest::keyClick(Navigator::instance().topDialog(), Qt::Key_Escape);
        stayedOnEscape = Navigator::instance().topDialog() != nullptr;
        ScreenTest::whenShown(QStringLiteral("dialog error"), [&](QWidget*) {
            refusal = ScreenTest::find<QLabel>(QStringLiteral("DialogMessage"))->text();
            ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
        });
        QWidget* restored = Navigator::instance().topDialog();
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn continuar")));
        // The refusal is a dialog of its own, answered before the edit.
        ASSERT_TRUE(ScreenTest::waitFor([&] { return !refusal.isEmpty() && Navigator::instance().topDialog() == restored; }));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn editar dados empresa")));
        ASSERT_TRUE(ScreenTest::waitFor([&] { return lineText("Info email") != QStringLiteral("Email: "); }));
        after << lineText("Info nome") << lineText("Info cpf cnpj") << lineText("Info razao social")
              << lineText("Info email");
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn continuar")));
    });
    ScreenTest::await(BackupRestauradoSuccesssDialog::show(page(), store, [&store] {
        store.setDto(empresa("Mercado Bom Preço", "11222333000181", "Bom Preço Ltda", "contato@bompreco.com.br"));
    }));
    EXPECT_EQ(before, (QStringList{"Nome: Maria", "CNPJ/CPF: 123.456.789-09", "<oculta>", "Email: "}));
    EXPECT_TRUE(stayedOnEscape);
    EXPECT_EQ(refusal, QStringLiteral("O e-mail da empresa é obrigatório."));
    EXPECT_EQ(after, (QStringList{"Nome: Mercado Bom Preço", "CNPJ/CPF: 11.222.333/0001-81",
                                  "Razão social: Bom Preço Ltda", "Email: contato@bompreco.com.br"}));
}

class BackupRestauradoSuccesssDialogLooksTest : public DialogLooksTest {};

TEST_P(BackupRestauradoSuccesssDialogLooksTest, FitsTheWindow) {
    DadosEmpresaStore empresaRestaurada;
    empresaRestaurada.setDto(empresa(QStringLiteral("Mercado Bom Preço"), QStringLiteral("11222333000181"),
                                     QStringLiteral("Bom Preço Comércio de Alimentos Ltda"),
                                     QStringLiteral("contato@bompreco.com.br")));
    QString saved;
    ScreenTest::whenShown(QStringLiteral("BackupRestauradoSuccesssDialogCard"), [&](QWidget*) {
        saved = ScreenTest::saveScreenshot(shotName(QStringLiteral("dialog_backup_restaurado")));
        Navigator::instance().topDialog()->closeRoute();
    });
    ScreenTest::await(BackupRestauradoSuccesssDialog::show(page(), empresaRestaurada, {}));
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_EQ(QImage(saved).size(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(CounterScreens, BackupRestauradoSuccesssDialogLooksTest,
                         ::testing::Values(ScreenTest::kLandscape, ScreenTest::kPortrait));

}  // namespace backup_restaurado_successs_dialog_test
