#pragma once

#include <memory>

#include "app/modules/administrativo/ponto_impressao_config/pages/ponto_impressao_config_busca_controller.h"
#include "app/shared/components/default_list/default_list.h"

// The print points: each with its name's letter, "Servidor: host:port" while it prints and
// "habilitado" while it prints or shows on a linked monitor. Picking, a tap closes it with
// the tapped point.
class PontoImpressaoConfigBuscaPage : public DefaultList<PontoImpressaoConfigDto> {
public:
    PontoImpressaoConfigBuscaPage(std::shared_ptr<PontoImpressaoConfigBuscaController> controller, bool selecionar,
                                  QWidget* parent = nullptr);

    static DefaultListItem<PontoImpressaoConfigDto> item(const PontoImpressaoConfigDto& ponto);
};
