#pragma once

#include <QWidget>
#include <memory>

#include "app/modules/administrativo/dispositivo_cliente/dtos/dispositivo_cliente_dto.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

class DispositivoClienteService;
class DispositivoClienteStore;

// The name this device goes by among the company's devices: saved trimmed on its
// dispositivo_cliente row, which the sync queue carries to the others.
class IdentificacaoBaseCentralizadaController : public IFormController {
    Q_OBJECT
public:
    explicit IdentificacaoBaseCentralizadaController(std::shared_ptr<DispositivoClienteService> service);

    void load(const DispositivoClienteDto& dispositivo) { editado_ = dispositivo; }
    const DispositivoClienteDto& dispositivo() const { return editado_; }
    void setNome(const QString& nome) { editado_.nome = nome; }

    void load() override {}
    void save() override;
    void deleteRecord() override {}
    bool canDelete() const override { return false; }
    // Closes the page with the saved device.
    void afterSave() override;

private:
    std::shared_ptr<DispositivoClienteService> service_;
    DispositivoClienteDto editado_;
};

// "Identificação": the field "Nome deste dispositivo" and the installation's serial beneath.
class IdentificacaoBaseCentralizadaPage : public QWidget {
    Q_OBJECT
public:
    IdentificacaoBaseCentralizadaPage(std::shared_ptr<IdentificacaoBaseCentralizadaController> controller,
                                      const DispositivoClienteDto& dispositivo, const QString& serial,
                                      QWidget* parent = nullptr);

private:
    std::shared_ptr<IdentificacaoBaseCentralizadaController> controller_;
};
