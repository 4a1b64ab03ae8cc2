#pragma once

#include <memory>

#include "app/shared/dtos/cidade_dto.h"
#include "app/modules/cidade/pages/busca/cidade_busca_controller.h"
#include "app/shared/components/default_list/default_list.h"

// The list of cities ("Cidades"), searched as the operator types. In picking mode a tap
// closes it with the tapped CidadeDto; otherwise a tap opens the city's registration.
class CidadeBuscaPage : public DefaultList<CidadeDto> {
public:
    // `podeAdicionar`: shows the add button (administrators, or nobody logged in).
    CidadeBuscaPage(std::shared_ptr<cidade_busca_page::CidadeBuscaController> controller, bool selecionar,
                    bool podeAdicionar, QWidget* parent = nullptr);

protected:
    // The operator types at once, also when coming back to the list.
    void showEvent(QShowEvent* event) override;
};
