/*
 * Checks that the keyboard and the button both give the notice's positive answer, running the same
 * dialog once for each.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "app/modules/pdv/components/confirmacao_fiscal/dialog_confirmar_homologacao.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "testing/flow_testing.h"

namespace dialog_confirmar_homologacao_test {

using DialogConfirmarHomologacaoTest = DialogScreenTest;

TEST_F(DialogConfirmarHomologacaoTest, EnterConfirmsTheNoticeAsItsButtonDoes) {
    // Both passes expect true; the flag only picks the way of confirming. With true, Return goes
    // to the focused child, or to the dialog if none has focus; with false, the button is clicked.
    for (const bool teclado : {true, false}) {
        SCOPED_TRACE(teclado);
        ScreenTest::whenShown(QStringLiteral("DialogConfirmarHomologacao"), [teclado](QWidget* dialogo) {
            if (teclado)
                QTest::keyClick(dialogo->focusWidget() ? dialogo->focusWidget() : dialogo, Qt::Key_Return);
            else
                ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Confirmar")));
        });
        EXPECT_TRUE(ScreenTest::await(DialogConfirmarHomologacao::show(page(), EnumModelo::NFCe)));
    }
}

}  // namespace dialog_confirmar_homologacao_test
