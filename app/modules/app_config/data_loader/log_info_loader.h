#pragma once

#include <QString>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"

class DatabaseExecutor;

// The usage summary sent once per run to the maker's application API: which features are on,
// when delivery, PIX and table service were last used and how many tables or tabs exist.
// Made for one report and dropped.
class LogInfoLoader {
public:
    // `deviceInfo` is the map the shell gathered at start-up (DeviceInfoLoader).
    LogInfoLoader(nlohmann::ordered_json deviceInfo,
                  std::shared_ptr<IDadosEmpresaRepositoryLocal> dadosEmpresaRepository);

    nlohmann::ordered_json fetch();
    nlohmann::ordered_json toMap() const;

private:
    // Creation time of the newest row of `table` matching `column` = `value`, deleted rows
    // included, as "yyyy-MM-dd HH:mm:ss.zzz"; empty when there is none.
    static QString ultimaCriacao(DatabaseExecutor& db, const QString& table, const QString& column, int value);

    nlohmann::ordered_json deviceInfo_;
    std::shared_ptr<IDadosEmpresaRepositoryLocal> dadosEmpresaRepository_;

    QString appVersion_;
    QString operationalSystem_;
    QString serialDispositivo_;
    QString cnpj_;
    bool nfceHabilitado_ = false;
    bool nfeConfigurado_ = false;
    bool ifoodHabilitado_ = false;
    bool qrCodePixHabilitado_ = false;
    bool impressoraHabilitado_ = false;
    QString deliveryUltimo_;
    QString pixUltimo_;
    QString atendimentoUltimaVenda_;
    bool mesasComandasHabilitado_ = false;
    std::optional<qint64> qtdMesasCadastradas_;
    std::optional<qint64> qtdComandasCadastradas_;
};
