#pragma once

#include <QCoroTask>
#include <QObject>
#include <functional>
#include <memory>

#include "app/modules/administrativo/base_centralizada/dtos/base_centralizada_dto.h"
#include "app/modules/pagamento_integrado/services/i_pagamento_hub.h"
#include "app/modules/pagamento_integrado/services/pagamento_integrado_pos_service.h"
#include "app/modules/pagamento_integrado/submodules/config/services/pagamento_integrado_config_service.h"

class QWidget;

// The integrated-payment screen's state: the POS apps linked to this device through the
// payment hub and the name the apps show for this device.
class PagamentoIntegradoPOSController : public QObject {
    Q_OBJECT
public:
    struct Dependencias {
        std::shared_ptr<PagamentoIntegradoPOSService> posService;
        std::shared_ptr<PagamentoIntegradoConfigService> configService;
        // None while the hub's client is not part of the build: a link then says so.
        std::shared_ptr<IPagamentoHubFactory> hubs;
        // The centralised base as it is now, for the device's default name.
        std::function<BaseCentralizadaDto()> baseCentralizada;
    };

    explicit PagamentoIntegradoPOSController(Dependencias d);

    const QList<PagamentoIntegradoPOSDto>& aplicativos() const { return aplicativos_; }
    bool isLoading() const { return isLoading_; }
    // Raised while `load` runs; the page shows its loading indicator meanwhile.
    void setIsLoading(bool isLoading);
    const QString& nomeDispositivo() const { return nomeDispositivo_; }

    // Reads the linked apps and this device's name; a failure is raised.
    void load();
    // Links the app showing `codigo` (sent in capitals) through a hub connection of its own
    // under "Conectando POS...", asks its name and stores it. A name refused or not given
    // stores nothing.
    QCoro::Task<> adicionaNovoPOS(QWidget* context, QString codigo);
    // Unlinks the app on this device under "Removendo aplicativo...".
    QCoro::Task<> deletarPos(QWidget* context, PagamentoIntegradoPOSDto pos);
    // Stores `nome` as this device's name, making its identity when there is none.
    void alterarNomeDispositivo(const QString& nome);

    // The picker's order: by name, in small letters without accents.
    static void sort(QList<PagamentoIntegradoPOSDto>& aplicativos);
    // The picker's search: those whose name, in small letters without accents, holds every word
    // of `filtro` (accents ignored); a blank filter keeps them all.
    static QList<PagamentoIntegradoPOSDto> where(const QList<PagamentoIntegradoPOSDto>& aplicativos,
                                                 const QString& filtro);

signals:
    void changed();

private:
    Dependencias d_;
    QList<PagamentoIntegradoPOSDto> aplicativos_;
    QString nomeDispositivo_;
    bool isLoading_ = false;
};
