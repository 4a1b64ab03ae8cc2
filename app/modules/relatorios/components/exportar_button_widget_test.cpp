/*
 * Triggers the menu's actions without opening it and records which callbacks ran.
 */
#include <gtest/gtest.h>

#include <QMenu>

#include "app/modules/relatorios/components/exportar_button_widget.h"

namespace exportar_button_widget_test {

TEST(ExportarButtonWidgetTest, EachChoiceRunsItsExport) {
    QStringList feitos;
    ExportarButtonWidget botao([&] { feitos << "pdf"; }, [&] { feitos << "csv"; });
    EXPECT_EQ(botao.toolTip(), "Exportar relatório");
    const QList<QAction*> acoes = botao.opcoes()->actions();
    ASSERT_EQ(acoes.size(), 2);
    EXPECT_EQ(acoes[0]->text(), "Exportar para PDF");
    EXPECT_EQ(acoes[1]->text(), "Exportar para CSV");
    // The second entry goes first, so the recorded order shows that each entry is tied to its own
    // function.
    acoes[1]->trigger();
    acoes[0]->trigger();
    EXPECT_EQ(feitos, (QStringList{"csv", "pdf"}));
}

}  // namespace exportar_button_widget_test
