#pragma once

#include <QString>

class QWidget;

// The help of a channel's stock options, told in the channel's name ("Catálogo Online",
// "Menu Digital"); each channel opens it through its own AjudaOpcoesEstoqueDialog.
namespace AjudaOpcoesEstoque {

void mostrar(QWidget* context, const QString& canal);

}  // namespace AjudaOpcoesEstoque
