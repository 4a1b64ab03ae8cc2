#include <gtest/gtest.h>

#include <QApplication>

#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include "app/modules/administrativo/dados_empresa/stores/dados_empresa_store.h"
#include "app/shared/components/dialogs/app_updating_dialog.h"
#include "app/shared/components/dialogs/backup_restaurado_successs_dialog.h"
#include "app/shared/components/dialogs/share/choose_share_dialog.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/plugins/share_plugin.h"
#include "testing/flow_testing.h"

namespace {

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

}  // namespace

using ShareBackupUpdateDialogsTest = DialogScreenTest;

TEST_F(ShareBackupUpdateDialogsTest, ShareSheetOffersTwoOrThreeTargetsAndAnswersTheChosenOne) {
    struct Case {
        bool reduzido;
        QString choose;  // empty: dismissed by a click outside
        std::optional<EnumSharingMode> expected;
        int offered;
    };
    const Case cases[] = {
        {false, "Compartilhar", EnumSharingMode::SO, 2},
        {false, "Link de download", EnumSharingMode::AWS, 2},
        {true, "Link de download (Backup reduzido)", EnumSharingMode::AWS_SEM_COMPACTAR, 3},
        {false, "", std::nullopt, 2},
    };
    for (const Case& c : cases) {
        int offered = 0;
        ScreenTest::whenShown(QStringLiteral("ChooseShareDialog"), [&](QWidget*) {
            for (const char* label : {"Compartilhar", "Link de download", "Link de download (Backup reduzido)"}) {
                if (ScreenTest::find(QString::fromUtf8(label))) ++offered;
            }
            if (c.choose.isEmpty()) {
                DialogRoute* route = Navigator::instance().topDialog();
                QTest::mouseClick(route, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            } else {
                ScreenTest::click(ScreenTest::find(c.choose));
            }
        });
        EXPECT_EQ(ScreenTest::await(ChooseShareDialog::show(page(), c.reduzido)), c.expected) << c.choose.toStdString();
        EXPECT_EQ(offered, c.offered) << c.choose.toStdString();
    }
}

TEST_F(ShareBackupUpdateDialogsTest, ShareAdapterAsksWithTheSheet) {
    ShareEnvironment environment;
    ChooseShareDialog::install(environment);
    ASSERT_TRUE(environment.askMode);
    ASSERT_TRUE(environment.showOpenFile);
    ScreenTest::whenShown(QStringLiteral("Link de download"), [](QWidget* item) { ScreenTest::click(item); });
    EXPECT_EQ(ScreenTest::await(environment.askMode()), std::optional<EnumSharingMode>(EnumSharingMode::AWS));
}

TEST_F(ShareBackupUpdateDialogsTest, RestoredBackupRefusesToContinueUntilTheCompanyDataIsComplete) {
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

TEST_F(ShareBackupUpdateDialogsTest, RestoredBackupShowsTheCompanyAndFollowsItsEdits) {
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

TEST(AppUpdatingPercent, RoundsTheDownloadedShareAndStaysAtZeroWithoutATotal) {
    const std::tuple<qint64, qint64, QString> cases[] = {
        {512, 1024, "50%"}, {0, 1024, "0%"}, {1024, 1024, "100%"}, {1, 3, "33%"}, {2, 3, "67%"},
        {0, 0, "0%"}, {500, 0, "0%"}, {500, -1, "0%"},
    };
    for (const auto& [downloaded, size, expected] : cases) {
        EXPECT_EQ(AppUpdatingDialog::percentText(downloaded, size), expected) << downloaded << "/" << size;
    }
}

TEST_F(ShareBackupUpdateDialogsTest, UpdatingDialogFollowsTheProgressAndCannotBeDismissed) {
    AppUpdatingProgress progress;
    AppUpdatingDialog dialog(page(), progress);
    QString shown;
    int bar = -1;
    bool stayed = false;
    ScreenTest::whenShown(QStringLiteral("AppUpdatingCard"), [&](QWidget*) {
        emit progress.record({{"progress", 0.5}, {"downloaded", 512}, {"size", 1024}});
        shown = ScreenTest::find<QLabel>(QStringLiteral("AppUpdatingPercent"))->text();
        bar = ScreenTest::find<QProgressBar>(QStringLiteral("AppUpdatingBar"))->value();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        stayed = !dialog.isClosed();
        emit progress.failed(QStringLiteral("Falha no download."));
        emit progress.record({{"progress", 0.9}, {"downloaded", 900}, {"size", 1000}});
        dialog.closeRoute();
    });
    ScreenTest::await(dialog.openRoute());
    EXPECT_EQ(shown, QStringLiteral("50%"));
    EXPECT_EQ(bar, 500);
    EXPECT_TRUE(stayed);
    EXPECT_DOUBLE_EQ(dialog.progress(), 0.5);  // nothing arrives after a failure
}
