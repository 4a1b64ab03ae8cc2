#pragma once

#include <QLayout>
#include <QStringList>
#include <QWidget>

#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"

// The pieces a form page stacks, top to bottom, as each is drawn: "card" for the shared
// settings card, "plain" for a centred box without one, and otherwise the class of a piece
// that draws (or lays out) a box of its own. Pieces the page hides are left out.
inline QStringList pecasDoFormulario(QWidget* pagina) {
    QStringList pecas;
    auto* scaffold = pagina->findChild<ScaffoldForm*>();
    if (!scaffold) return {QStringLiteral("(sem ScaffoldForm)")};
    QWidget* form = scaffold->form();
    QLayout* layout = form->layout();
    for (int i = 0; i < layout->count(); ++i) {
        QWidget* peca = layout->itemAt(i)->widget();
        if (!peca || !peca->isVisibleTo(form)) continue;
        if (auto* caixa = qobject_cast<CenterBox*>(peca)) {
            pecas << (caixa->isCard() ? QStringLiteral("card") : QStringLiteral("plain"));
        } else {
            pecas << QString::fromLatin1(peca->metaObject()->className());
        }
    }
    return pecas;
}
