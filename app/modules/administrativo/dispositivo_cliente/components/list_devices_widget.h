#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "app/modules/administrativo/dispositivo_cliente/dtos/dispositivo_cliente_dto.h"

class QComboBox;

// Chooses one of the company's devices (key "Drop dispositivo"), for the settings that name
// the one device that polls an outside service. This device is marked " (Meu dispositivo)".
// With fewer than two devices, or without a change handler, there is nothing to choose and
// the list is drawn disabled.
class ListDevicesWidget : public QWidget {
    Q_OBJECT
public:
    struct Options {
        bool visible = true;
        std::optional<QString> idDispositivoSelecionado{};
        QList<DispositivoClienteDto> dispositivos{};
        std::function<void(const QString& idDispositivo)> onChanged{};
        // "Dispositivo que receberá os pedidos" when absent.
        std::optional<QString> label{};
    };

    explicit ListDevicesWidget(Options options, QWidget* parent = nullptr);

    // How a device is named in the list.
    QString getNome(const DispositivoClienteDto& dispositivo) const;
    QComboBox* comboBox() const { return combo_; }

private:
    Options options_;
    // Read once: a later change of the centralised base is seen by a new list only.
    QString meuIdDispositivo_;
    QComboBox* combo_ = nullptr;
};
