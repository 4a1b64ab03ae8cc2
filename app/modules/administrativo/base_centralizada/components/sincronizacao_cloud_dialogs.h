#pragma once

#include <QCoroTask>
#include <functional>

class LoadingDialogController;
class QWidget;

// What sync with other devices is for and which modules work without the server; closes on
// "OK" or a tap outside.
namespace AjudaSincronizacaoCloudDialog {
QCoro::Task<> show(QWidget* context);
}

// "Carga inicial interrompida": "ABORTAR" gives the load up (`onAbortar`, under "Liberando o
// aplicativo, um momento...") and then closes; "TENTAR NOVAMENTE" closes at once and runs the
// activation again (`onTentarNovamente`, under a cancellable progress dialog). Both run off the
// interface thread; their failures show in the error dialog.
namespace CancelarSincronizacaoDialog {
using Abortar = std::function<void()>;
using TentarNovamente = std::function<void(LoadingDialogController&)>;
// `depoisDeTentarNovamente`, when given, runs on the interface thread once a retry has ended,
// told whether it succeeded (after a failure, once its error dialog has closed); the dialog is
// closed by then, so its caller cannot wait for the retry.
QCoro::Task<> show(QWidget* context, Abortar onAbortar, TentarNovamente onTentarNovamente,
                   std::function<void(bool sucesso)> depoisDeTentarNovamente = {});
}

// "Habilitado com sucesso"; only its "OK" closes it.
namespace SincronizacaoHabilitadaSuccessDialog {
QCoro::Task<> show(QWidget* context);
}
