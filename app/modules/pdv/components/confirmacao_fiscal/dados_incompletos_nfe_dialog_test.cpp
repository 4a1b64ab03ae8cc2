/*
 * Drives the dialog through both of its outcomes, by button and by keyboard, and compares what
 * show returns with the one expected.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "app/modules/pdv/components/confirmacao_fiscal/dados_incompletos_nfe_dialog.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "testing/flow_testing.h"

namespace dados_incompletos_nfe_dialog_test {

using DadosIncompletosNFeDialogTest = DialogScreenTest;

// "EDITAR" goes on to the recipient's panel; Escape backs out of the document.
TEST_F(DadosIncompletosNFeDialogTest, EditarGoesOnAndEscapeBacksOut) {
    for (const bool editar : {true, false}) {
        SCOPED_TRACE(editar);
        // Registered before show is called, since the await below cannot finish until this handler
        // has closed the dialog. When no child holds focus, the key goes to the dialog itself.
        ScreenTest::whenShown(QStringLiteral("DadosIncompletosNFeDialog"), [editar](QWidget* dialogo) {
            if (editar)
                ScreenTest::click(ScreenTest::find(QStringLiteral("Btn EDITAR")));
            else
                QTest::keyClick(dialogo->focusWidget() ? dialogo->focusWidget() : dialogo, Qt::Key_Escape);
        });
        EXPECT_EQ(ScreenTest::await(DadosIncompletosNFeDialog::show(page())), editar);
    }
}

}  // namespace dados_incompletos_nfe_dialog_test
