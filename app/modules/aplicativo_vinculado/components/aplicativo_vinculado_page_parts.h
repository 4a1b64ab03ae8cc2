#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class QToolButton;
class QWidget;

// The pieces the companion apps' settings screens are built from.
namespace AplicativoVinculadoPageParts {

// "Cadastre a senha que será utilizada para acessar as configurações do aplicativo " with the
// app's name in bold.
QLabel* textoSenha(const QString& aplicativoEmNegrito);
QWidget* divisor();
// The title-bar help button ("Ajuda").
QToolButton* botaoAjuda();
// The help dialog: the app's name as its title, then the texts, closed with "OK".
void mostrarAjuda(QWidget* context, const QString& aplicativo, const QStringList& textos);

}  // namespace AplicativoVinculadoPageParts
