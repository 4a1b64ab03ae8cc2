#pragma once

#include <QCoroTask>
#include <optional>

#include "pkg_certificate/src/certificate.h"

class LoadingDialogController;
class QWidget;

// "Ops!": the company has no valid certificate for the SEFAZ query. "SELECIONAR CERTIFICADO"
// runs the certificate picker, a card with a spinner and the loader's text lying over the
// dialog meanwhile, when neither Escape nor a tap outside closes it; "CANCELAR" gives up.
namespace SemCertificadoDfeDialog {

// The certificate picked, or none when the operator cancelled; a pick that loaded nothing
// leaves the dialog open. `vencido` tells an expired certificate from a missing one.
QCoro::Task<std::optional<Certificate>> show(QWidget* context, bool vencido, LoadingDialogController* loading);

}  // namespace SemCertificadoDfeDialog
