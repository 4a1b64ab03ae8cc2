#include <gtest/gtest.h>

#include <QLineEdit>

#include "app/modules/produto/components/editar_cest_dialog.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "testing/flow_testing.h"

namespace editar_cest_dialog_test {

using EditarCestDialogTest = DialogScreenTest;

// The dialog starts empty whatever the product held, takes digits only, refuses a code of
// the wrong length with the field's message and answers a seven-digit code or an empty one.
TEST_F(EditarCestDialogTest, AnswersSevenDigitsOrNothingTypedAndRefusesAnyOtherLength) {
    struct Caso {
        const char* digitado;
        std::optional<QString> resposta;
    } casos[] = {
        {"0300700", QStringLiteral("0300700")},
        {"", QString(QLatin1String(""))},
        {"03a00 7009", QStringLiteral("0300700")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        QString inicial;
        ScreenTest::whenShown(QStringLiteral("EditarCestDialog"), [&](QWidget*) {
            auto* campo = ScreenTest::find<QLineEdit>(QStringLiteral("Código CEST"));
            ASSERT_NE(campo, nullptr);
            inicial = campo->text();
            ScreenTest::type(campo, QString::fromUtf8(caso.digitado));
            ScreenTest::click(ScreenTest::findButton(QStringLiteral("CONFIRMAR")));
        });
        EXPECT_EQ(ScreenTest::await(EditarCestDialog::show(QStringLiteral("2100100"), page())), caso.resposta);
        EXPECT_TRUE(inicial.isEmpty());
    }

    // Six digits stay in the dialog with its message until the seventh comes.
    QString mensagem;
    ScreenTest::whenShown(QStringLiteral("EditarCestDialog"), [&](QWidget*) {
        auto* campo = ScreenTest::find<QLineEdit>(QStringLiteral("Código CEST"));
        ScreenTest::type(campo, QStringLiteral("030070"));
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CONFIRMAR")));
        EXPECT_NE(ScreenTest::find(QStringLiteral("EditarCestDialog")), nullptr);
        mensagem = EditarCestDialog::validar(campo->text());
        ScreenTest::saveScreenshot(QStringLiteral("editar_cest_seis_digitos"));
        ScreenTest::type(campo, QStringLiteral("0"));
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CONFIRMAR")));
    });
    EXPECT_EQ(ScreenTest::await(EditarCestDialog::show(std::nullopt, page())), QStringLiteral("0300700"));
    EXPECT_EQ(mensagem, QStringLiteral("CEST deve conter 7 dígitos."));
}

}  // namespace editar_cest_dialog_test
