#pragma once

#include <memory>

#include "app/modules/administrativo/dispositivo_cliente/repositories/dispositivo_cliente_repository_local.h"
#include "app/shared/components/default_list/i_default_list_controller.h"

// The company's devices to pick one from, by name (accents and capitals ignored), searched by
// the words of the name. Devices come from the cloud: nothing is added or opened here.
class DispositivoClienteBuscaController : public IDefaultListController<DispositivoClienteDto> {
public:
    explicit DispositivoClienteBuscaController(
        std::shared_ptr<DispositivoClienteRepositoryLocal> repository = std::make_shared<DispositivoClienteRepositoryLocal>());

    QList<DispositivoClienteDto> fetch() override;
    QList<DispositivoClienteDto> where(const QList<DispositivoClienteDto>& records, const QString& text) const override;
    void sort(QList<DispositivoClienteDto>& records) const override;
    void onTap(const DispositivoClienteDto&) override {}
    void addItem() override {}

    // A device without a name shows its id.
    static QString nome(const DispositivoClienteDto& dispositivo);

private:
    std::shared_ptr<DispositivoClienteRepositoryLocal> repository_;
};
