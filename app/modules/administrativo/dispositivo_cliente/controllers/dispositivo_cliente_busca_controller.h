#pragma once

#include <memory>

#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/shared/components/default_list/i_default_list_controller.h"

// The company's devices to pick one from, in the order the service gives them, searched by
// the words of their names (accents and capitals ignored). Devices come from the cloud:
// nothing is added or opened here.
class DispositivoClienteBuscaController : public IDefaultListController<DispositivoClienteDto> {
public:
    explicit DispositivoClienteBuscaController(std::shared_ptr<DispositivoClienteService> service);

    QList<DispositivoClienteDto> fetch() override;
    // A device without a name never matches a word that is not blank.
    QList<DispositivoClienteDto> where(const QList<DispositivoClienteDto>& records, const QString& text) const override;
    void sort(QList<DispositivoClienteDto>&) const override {}
    void onTap(const DispositivoClienteDto&) override {}
    void addItem() override {}

    // What a filter's box shows for the device: a device without a name shows its id.
    static QString nome(const DispositivoClienteDto& dispositivo);

private:
    std::shared_ptr<DispositivoClienteService> service_;
};
