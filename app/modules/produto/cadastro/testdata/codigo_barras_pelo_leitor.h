#pragma once

#include <QTest>

#include "app/modules/produto/cadastro/components/produto_codigos_barras_expanded.h"
#include "testing/screen_testing.h"

// Adds a barcode to the open product form as a reader does: the section opened when it is closed,
// "Adicionar código de barras", the
// digits into the dialog's keypad (which holds the focus), then the keypad's Enter. False when
// the dialog did not open or did not close.
inline bool adicionarCodigoBarrasPeloLeitor(QWidget* page, const QString& codigo) {
    auto* secao = page->findChild<ProdutoCodigosBarrasExpanded*>();
    if (!secao) return false;
    if (!secao->isExpanded()) ScreenTest::click(secao->findChild<QWidget*>(secao->objectName() + QStringLiteral(" header")));
    if (!secao->isExpanded()) return false;
    ScreenTest::click(secao->findChild<QWidget*>(QStringLiteral("Btn add")));
    QWidget* teclado = ScreenTest::shownWhen<QWidget>(QStringLiteral("Teclado numérico"), [](QWidget* t) { return t->hasFocus(); });
    if (!teclado) return false;
    QTest::keyClicks(teclado, codigo);
    QTest::keyClick(teclado, Qt::Key_Enter, Qt::KeypadModifier);
    // The section's flow resumes a turn after the dialog closed.
    return ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("AdicionarCodigoBarrasDialog")); }) &&
           ScreenTest::settle();
}
