#pragma once

#include <QCoroTask>
#include <memory>
#include <optional>

#include "app/modules/administrativo/operadores/dtos/operador_dto.h"

class AdicionarOperadorVendaItemDialogController;
class AppController;
class QWidget;

// "Selecione o atendente": who is credited with the new lines of a table or tab. The list is
// read under "Buscando usuários..."; with one operator or none to choose from nothing is asked
// and the logged-in operator is the answer.
class AdicionarOperadorVendaItemDialog {
public:
    // The operator tapped; none when cancelled, and none when nothing is asked and nobody is
    // logged in.
    static QCoro::Task<std::optional<OperadorDto>> show(QWidget* context,
                                                        std::shared_ptr<AdicionarOperadorVendaItemDialogController> controller,
                                                        const AppController* app);
};
