#pragma once

#include <QList>
#include <QVariantMap>
#include <functional>
#include <memory>

#include "app/modules/administrativo/dispositivo_cliente/repositories/dispositivo_cliente_repository_local.h"
#include "app/shared/stores/observable_store.h"

class AppController;

// The choice of the device whose cash totals are shown: the company's devices by name, when a
// centralised base shares several; otherwise this device's totals at once.
class FechamentoCaixaBuscaController : public ObservableStore {
    Q_OBJECT
public:
    // Where the selection leads: a totals route and its arguments.
    struct Destino {
        QString rota;
        QVariantMap argumentos;
    };

    FechamentoCaixaBuscaController(std::shared_ptr<DispositivoClienteRepositoryLocal> dispositivos,
                                   std::function<bool()> baseAtivada, std::function<QString()> meuDispositivo,
                                   QObject* parent = nullptr);

    const QList<DispositivoClienteDto>& dispositivos() const { return dispositivos_; }
    // This device: its row ends with "(Meu Dispositivo)".
    bool meuDispositivo(const DispositivoClienteDto& dispositivo) const;
    QString nomeExibido(const DispositivoClienteDto& dispositivo) const;

    // Reads and sorts the devices (case and accents ignored, a nameless one first). With one
    // device or no centralised base, answers the totals of this device to show instead.
    std::optional<Destino> load();
    // The totals of the chosen device (read-only: no "read_only" argument).
    Destino totaisEmCaixa(const QString& idDispositivo, const QString& nomeDispositivo) const;

private:
    std::shared_ptr<DispositivoClienteRepositoryLocal> repositorio_;
    std::function<bool()> baseAtivada_;
    std::function<QString()> meuDispositivo_;
    QList<DispositivoClienteDto> dispositivos_;
};
