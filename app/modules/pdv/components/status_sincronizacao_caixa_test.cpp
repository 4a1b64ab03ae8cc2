/*
 * Checks the sync line in two ways: a table of cases builds it from different base states and
 * compares its label and dialog text, and a second test taps it in a shown window and follows the
 * dialog until OK closes it. The table needs no visible window because the text comes straight
 * from the widget, while the tap test depends on theme, window, line and dialog coming up in that
 * order.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "app/modules/pdv/components/status_sincronizacao_caixa.h"
#include "app/shared/components/theme/app_theme.h"
#include "testing/flow_testing.h"

namespace status_sincronizacao_caixa_test {

TEST(StatusSincronizacaoCaixaTest, AnErrorOfAnActiveBaseIsAFailureAndTheLastSyncFollowsEitherText) {
    struct Caso {
        const char* nome;
        bool ativada;
        QString erro;
        QDateTime ultima;
        QString estado;
        QString mensagem;
    };
    // Day 2, month 1 and 9:07 are single digits, so the expected "02/01/2026 09:07" proves both
    // the zero padding and the day-before-month order.
    const QDateTime quando(QDate(2026, 1, 2), QTime(9, 7));
    const QString sincronizando = QStringLiteral("As operações feitas neste dispositivo estão sendo sincronizadas.");
    // The cases cross the active flag, the error text and the last sync time. An error counts when
    // the base is active and the text is not blank, so "  " on an active base and "Tempo
    // esgotado." on an inactive one both expect "Sincronizado".
    const Caso casos[] = {
        {"synchronised, never yet", true, QString(), QDateTime(), "Sincronizado", sincronizando},
        {"synchronised", true, QString(), quando, "Sincronizado",
         sincronizando + "\n\nÚltima sincronização: 02/01/2026 09:07"},
        {"a blank error is none", true, QStringLiteral("  "), QDateTime(), "Sincronizado", sincronizando},
        {"failed", true, QStringLiteral("Tempo esgotado."), quando, "Erro ao sincronizar",
         "Tempo esgotado.\n\nÚltima sincronização: 02/01/2026 09:07"},
        {"an inactive base never failed", false, QStringLiteral("Tempo esgotado."), QDateTime(), "Sincronizado",
         sincronizando},
    };
    for (const Caso& c : casos) {
        // Names the running case in a failure message, since all the cases share the same two
        // expectations.
        SCOPED_TRACE(c.nome);
        BaseCentralizadaDto base;
        base.ativada = c.ativada;
        base.mensagemErro = c.erro;
        base.dataUltimaSincronizacao = c.ultima;
        StatusSincronizacaoCaixa linha(base);
        EXPECT_EQ(linha.findChild<QLabel*>(QStringLiteral("StatusSincronizacaoCaixa estado"))->text(), c.estado);
        EXPECT_EQ(linha.mensagem(), c.mensagem);
    }
}

TEST(StatusSincronizacaoCaixaTest, ATapOpensTheStatusWithOnlyOk) {
    AppTheme().apply(*static_cast<QApplication*>(QCoreApplication::instance()));
    QWidget janela;
    ScreenTest::showAt(&janela, ScreenTest::kLandscape);
    BaseCentralizadaDto base;
    base.ativada = true;
    base.mensagemErro = QStringLiteral("Tempo esgotado.");
    // The window is the parent and owns the line, so the test does not delete it.
    auto* linha = new StatusSincronizacaoCaixa(base, &janela);
    // The window has no layout, so the line gets its place and size by hand before it is clicked.
    linha->setGeometry(0, 0, 360, 48);
    linha->show();
    ScreenTest::click(linha);
    QWidget* dialogo = ScreenTest::shownWhen(QStringLiteral("ConfirmDialog"));
    // Stops the test here on failure, because the next lines dereference the dialog.
    ASSERT_NE(dialogo, nullptr);
    bool titulo = false;
    for (QLabel* l : dialogo->findChildren<QLabel*>()) titulo |= l->text() == "Status da Sincronização";
    EXPECT_TRUE(titulo);
    EXPECT_EQ(ScreenTest::findButton(QStringLiteral("CANCELAR")), nullptr) << "no cancel button";
    ScreenTest::saveScreenshot(QStringLiteral("pdv_status_sincronizacao"));
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("OK")));
    // Waits for the dialog to go instead of checking once, as it need not be gone the moment the
    // click returns.
    EXPECT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("ConfirmDialog")); }));
    ScreenTest::stopWatching();
    ScreenTest::settle(3000);
}

}  // namespace status_sincronizacao_caixa_test
