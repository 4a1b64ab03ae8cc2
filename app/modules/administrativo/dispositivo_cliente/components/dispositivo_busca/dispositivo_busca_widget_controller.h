#pragma once

#include <functional>

#include "app/modules/administrativo/dispositivo_cliente/dtos/dispositivo_cliente_dto.h"
#include "app/shared/components/busca/entidade_busca/entidade_busca_controller.h"

// The company device chosen in a device search box. The box is worth showing only where
// records come from several devices: `init` shows it while the centralised base is on and
// the company has two devices or more.
class DispositivoBuscaWidgetController : public EntidadeBusca<DispositivoClienteDto> {
    Q_OBJECT
public:
    inline static const QString kRotaBusca = QStringLiteral("/dispositivo/buscar");

    DispositivoBuscaWidgetController(std::function<bool()> baseAtivada,
                                     std::function<QList<DispositivoClienteDto>()> dispositivos,
                                     AbrirRota abrirRota = {}, QObject* parent = nullptr);

    const std::optional<DispositivoClienteDto>& dispositivo() const { return escolha(); }
    void setDispositivo(std::optional<DispositivoClienteDto> dispositivo) { escolher(std::move(dispositivo)); }
    QCoro::Task<> selecionarDispositivo() { return selecionar(); }
    // The chosen device record's id, not its centralised-base `idDispositivo` column.
    std::optional<QString> idDispositivo() const { return idEscolha(); }

    bool visibility() const { return visibility_; }
    bool visivel() const override { return visibility_; }
    // Decides `visibility` from the centralised base and the company's devices.
    void init();

private:
    std::function<bool()> baseAtivada_;
    std::function<QList<DispositivoClienteDto>()> dispositivos_;
    bool visibility_ = false;
};
