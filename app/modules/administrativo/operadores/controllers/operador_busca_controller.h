#pragma once

#include <memory>

#include "app/modules/administrativo/operadores/services/operador_service.h"
#include "app/shared/components/default_list/i_default_list_controller.h"

class AppController;

// The list "Usuários": every live operator by name (accents and capitals ignored), the
// logged-in one marked, searched by the words of the name. The add button and a tap open the
// form; while the list is empty only an administrator can be registered.
class OperadorBuscaController : public IDefaultListController<OperadorDto> {
public:
    OperadorBuscaController(std::shared_ptr<IOperadorService> service, AppController& app);

    QList<OperadorDto> fetch() override;
    QList<OperadorDto> where(const QList<OperadorDto>& records, const QString& text) const override;
    void sort(QList<OperadorDto>& records) const override;
    void onTap(const OperadorDto& record) override;
    void addItem() override;

    // Asked of the stored operators at the time, not of the rows last read: an operator saved
    // since the list opened counts.
    bool listaVazia() const;

private:
    std::shared_ptr<IOperadorService> service_;
    AppController& app_;
};
