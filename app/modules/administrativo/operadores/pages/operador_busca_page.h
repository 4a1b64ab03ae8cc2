#pragma once

#include <memory>

#include "app/modules/administrativo/operadores/controllers/operador_busca_controller.h"
#include "app/shared/components/default_list/default_list.h"

// The list "Usuários": each operator with the initial of his name, his role under it and
// "Logado" at the end of the logged-in one's row. In pick mode a tap closes the page with the
// tapped OperadorDto; otherwise it opens the operator's form.
class OperadorBuscaPage : public DefaultList<OperadorDto> {
public:
    OperadorBuscaPage(std::shared_ptr<OperadorBuscaController> controller, bool selecionar, QWidget* parent = nullptr);

    // An operator's row is keyed "Operador " and his login.
    static QString chave(const OperadorDto& operador) { return QStringLiteral("Operador ") + operador.login; }
};
