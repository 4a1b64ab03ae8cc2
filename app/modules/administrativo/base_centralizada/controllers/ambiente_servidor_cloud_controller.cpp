#include "app/modules/administrativo/base_centralizada/controllers/ambiente_servidor_cloud_controller.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/base_centralizada/services/i_base_centralizada_service.h"
#include "app/modules/administrativo/base_centralizada/stores/base_centralizada_store.h"
#include "pkg_utils/exceptions/app_exception.h"

AmbienteServidorCloudController::AmbienteServidorCloudController(std::shared_ptr<IBaseCentralizadaService> service)
    : service_(std::move(service)) {}

void AmbienteServidorCloudController::load(const BaseCentralizadaStore& store) { registro_ = store.toDto(); }

void AmbienteServidorCloudController::save() {
    if (redeLocal() && registro_.ipServidorLocal.trimmed().isEmpty()) {
        throw AppException(QStringLiteral("IP do servidor não informado."));
    }
    registro_ = service_->atualizaAmbienteServidorCloud(registro_.ambienteServidorCloud, registro_.ipServidorLocal.trimmed());
    AppController::instance().atualizarInstanciaBaseCentralizada(registro_);
}
