#pragma once

#include <QHBoxLayout>
#include <QWidget>

// Two fields of the product form side by side, sharing the row's width.
inline QWidget* linhaFormularioProduto(QWidget* esquerda, QWidget* direita) {
    auto* linha = new QWidget;
    auto* row = new QHBoxLayout(linha);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(esquerda, 1);
    row->addWidget(direita, 1);
    return linha;
}
