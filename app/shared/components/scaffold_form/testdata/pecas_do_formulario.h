#pragma once

#include <QLayout>
#include <QStringList>
#include <QWidget>

#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"

// The pieces `coluna` stacks in its own layout, top to bottom, as each is drawn: "card" for the
// shared settings card, "plain" for a centred box without one, and otherwise the class of a
// piece that draws (or lays out) a box of its own. Pieces it hides are left out.
inline QStringList pecasDaColuna(QWidget* coluna) {
    QStringList pecas;
    QLayout* layout = coluna->layout();
    if (!layout) return {QStringLiteral("(sem layout)")};
    for (int i = 0; i < layout->count(); ++i) {
        QWidget* peca = layout->itemAt(i)->widget();
        if (!peca || !peca->isVisibleTo(coluna)) continue;
        if (auto* caixa = qobject_cast<CenterBox*>(peca)) {
            pecas << (caixa->isCard() ? QStringLiteral("card") : QStringLiteral("plain"));
        } else {
            pecas << QString::fromLatin1(peca->metaObject()->className());
        }
    }
    return pecas;
}

// The pieces a form page stacks, the same way.
inline QStringList pecasDoFormulario(QWidget* pagina) {
    auto* scaffold = pagina->findChild<ScaffoldForm*>();
    if (!scaffold) return {QStringLiteral("(sem ScaffoldForm)")};
    return pecasDaColuna(scaffold->form());
}
