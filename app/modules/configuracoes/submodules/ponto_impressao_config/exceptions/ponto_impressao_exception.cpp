#include "app/modules/configuracoes/submodules/ponto_impressao_config/exceptions/ponto_impressao_exception.h"

#include "app/shared/router/routing.h"

QString PontoImpressaoException::rotuloConfiguracao() const {
    return QStringLiteral("CONFIG. PONTO DE IMPRESSÃO");
}

QString PontoImpressaoException::paginaConfiguracao() const {
    return route()
        .module(QStringLiteral("configuracoes"))
        .page(QStringLiteral("ponto_impressao_config"))
        .page(QStringLiteral("atualizar"))
        .to();
}

QVariantMap PontoImpressaoException::argumentosConfiguracao() const {
    QVariantMap arguments;
    arguments.insert(QStringLiteral("dto"), QVariant::fromValue(dto));
    arguments.insert(QStringLiteral("podeDeletar"), false);
    return arguments;
}

void PontoImpressaoException::configuracaoRespondida(const QVariant& resposta) {
    if (resposta.canConvert<PontoImpressaoConfigDto>()) dto = resposta.value<PontoImpressaoConfigDto>();
}
