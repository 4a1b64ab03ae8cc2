#pragma once

#include <QCoro/QCoroTask>

class QWidget;

// The notice, over the delivery screens, that the maps key the driver's location needs is not
// set. Its one action, "CONFIGURAR", opens the driver-app settings; when they close, the notice
// closes too. Resumes when the notice has closed.
namespace GoogleMapsApiKeyNaoConfiguradaDialog {

inline constexpr const char* kRotaConfiguracao = "/configuracoes/entregador_config_route/";

QCoro::Task<> show(QWidget* context);

}  // namespace GoogleMapsApiKeyNaoConfiguradaDialog
