#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/shared/reports/report.h"

class AppController;

// The company's part of a report's header, as every report of this module prints it.
struct CabecalhoRelatorio {
    QString nomeEmpresa;
    QByteArray logo;
    bool exibirLogo = false;

    // Fails with "Não foi possível carregar os dados da empresa." without company data; the logo
    // shows when the receipt settings print it.
    static CabecalhoRelatorio ler(AppController* app, const std::shared_ptr<IConfigComprovantesService>& config);

    template <typename T>
    void aplicar(Report<T>& relatorio) const {
        relatorio.companyName = nomeEmpresa;
        relatorio.logo = logo;
        relatorio.showLogo = exibirLogo;
    }
};
