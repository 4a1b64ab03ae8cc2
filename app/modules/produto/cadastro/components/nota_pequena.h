#pragma once

#include <QLabel>

// The small-type note the product form's sections put under a title or a box.
inline QLabel* notaPequena(const QString& texto = QString()) {
    auto* nota = new QLabel(texto);
    nota->setWordWrap(true);
    nota->setStyleSheet(QStringLiteral("font-size: 12px;"));
    return nota;
}
