#pragma once

#include <QCoroTask>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/app_config/dtos/app_config_dto.h"

class ConfiguracoesPendentesNFeService;

// Whether the home screen tells a company (a legal entity) that the settings NFC-e needs are
// incomplete; once dismissed, never again on this installation.
class AvisoConfigNFCePendenteController : public QObject {
    Q_OBJECT
public:
    struct Dependencias {
        std::shared_ptr<ConfiguracoesPendentesNFeService> pendencias;
        // Read off the interface's thread.
        std::function<std::optional<DadosEmpresaDto>()> dadosEmpresa;
        std::function<std::optional<AppConfigDto>()> appConfig;
        // Stores the settings for the whole application (on the interface's thread).
        std::function<void(const AppConfigDto&)> salvarAppConfig;
    };
    explicit AvisoConfigNFCePendenteController(Dependencias d, QObject* parent = nullptr);

    bool exibir() const { return exibir_; }

    // Fails with "Não foi possível obter os dados da empresa." without company data and "Não foi
    // possível obter as configurações do sistema." without settings; `exibir` stays as it was
    // for a natural person or once dismissed.
    QCoro::Task<> load();
    // Hides the notice at once, then stores that it stays hidden; a failure to store is passed on.
    QCoro::Task<> hide();

signals:
    void changed();

private:
    Dependencias d_;
    bool exibir_ = false;
};
