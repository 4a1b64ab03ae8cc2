#pragma once

#include <QCoroTask>
#include <QString>
#include <functional>
#include <memory>

class AppController;
class CertificadoDigitalDisponivelController;
class DashboardController;
class QWidget;

// The dialogs the home screen's start-up checks open.

// "NFC-e em contingência offline": the message, and the box "Emitir em contingência offline"
// that the controller keeps. "CONFIRMAR" with the box unticked returns the application to
// normal emission (a failure is shown and the dialog stays); "IGNORAR" ticks the box again
// for the next time and changes nothing. No cancel button.
namespace AvisoDiasEmContingenciaDialog {
QCoro::Task<> show(QWidget* context, std::shared_ptr<DashboardController> controller, QString mensagem);
}

// "Certificado Digital" / "Novo certificado digital disponível": "ATUALIZAR" brings the cloud's
// copy in under the loading dialog, says "Certificado digital atualizado." and closes; a
// failure is shown and the dialog stays. A tap outside does not close it.
namespace CertificadoDigitalDisponivelDialog {
QCoro::Task<> show(QWidget* context, std::shared_ptr<CertificadoDigitalDisponivelController> controller,
                   AppController& app);
}

// "Certificado Digital" with the expiry message and "OK". No cancel button.
namespace CertificadoVencidoDialog {
QCoro::Task<> show(QWidget* context, QString mensagem);
}

// "Sistema desatualizado": only "ATUALIZAR", which runs `atualizar`; neither a tap outside,
// Escape nor the back key closes it, so the operator can only update.
namespace VersaoMinimaDialog {
QCoro::Task<bool> show(QWidget* context, std::function<QCoro::Task<>()> atualizar);
}
