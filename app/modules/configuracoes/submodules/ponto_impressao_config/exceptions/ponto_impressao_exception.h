#pragma once

#include "app/modules/configuracoes/submodules/ponto_impressao_config/dtos/ponto_impressao_config_dto.h"
#include "app/shared/exceptions/configuracao_impressao_exception.h"

// Printing on one print point failed; its text is that failure's. The point's settings ride
// along so the operator can fix them from where the failure is shown, on the point's own page.
class PontoImpressaoException : public ConfiguracaoImpressaoException {
public:
    PontoImpressaoException(QString message, PontoImpressaoConfigDto dto)
        : ConfiguracaoImpressaoException(std::move(message)), dto(std::move(dto)) {}

    QString rotuloConfiguracao() const override;
    QString paginaConfiguracao() const override;
    QVariantMap argumentosConfiguracao() const override;
    // A point edited there is the failure's from then on.
    void configuracaoRespondida(const QVariant& resposta) override;

    PontoImpressaoConfigDto dto;
};
