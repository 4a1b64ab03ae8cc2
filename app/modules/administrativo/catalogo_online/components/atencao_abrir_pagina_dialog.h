#pragma once

#include <QCoroTask>
#include <QString>
#include <QVariantMap>

class QWidget;

// "Atenção" with a message and one button that opens a settings page; the dialog closes once
// that page does. "CANCELAR" only closes it. Neither answer is used by the callers.
namespace AtencaoAbrirPaginaDialog {

QCoro::Task<> show(QWidget* context, QString key, QString mensagem, QString botao, QString rota, QVariantMap argumentos);

}  // namespace AtencaoAbrirPaginaDialog
