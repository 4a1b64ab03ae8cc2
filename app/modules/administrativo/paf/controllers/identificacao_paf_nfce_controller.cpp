/*
 * Reads both records from the service in one synchronous pass and notifies once at the end.
 */
#include "app/modules/administrativo/paf/controllers/identificacao_paf_nfce_controller.h"

#include "app/shared/utils/coleta_dados_util.h"
#include "pkg_utils/exceptions/app_exception.h"

void IdentificacaoPAFNFCeController::load() {
    error_.reset();
    ColetaDadosUtil::menuFiscalPAFNFCe(QStringLiteral("Identificação do PAF-NFC-e"));
    try {
        desenvolvedora_ = service_->getRegistroZ2IdentificacaoEmpresaDesenvolvedora();
        aplicativo_ = service_->getRegistroZ3IdentificacaoDoAplicativo();
    } catch (const AppException& e) {
        // A failure of the second read leaves the new developer record in place beside the error.
        error_ = e.text();
    }
    notify();
}
