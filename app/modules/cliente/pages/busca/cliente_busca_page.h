#pragma once

#include <memory>

#include "app/modules/cliente/dtos/cliente_dto.h"
#include "app/modules/cliente/pages/busca/cliente_busca_controller.h"
#include "app/shared/components/default_list/default_list.h"

// The list of customers ("Clientes"), searched as the operator types. In picking mode a tap
// closes it with the customer's full ClienteDto (nothing when it was deleted meanwhile);
// otherwise a tap opens the customer's registration.
class ClienteBuscaPage : public DefaultList<ClienteSimplesDto> {
public:
    ClienteBuscaPage(std::shared_ptr<ClienteBuscaController> controller, bool selecionar, QWidget* parent = nullptr);
};
