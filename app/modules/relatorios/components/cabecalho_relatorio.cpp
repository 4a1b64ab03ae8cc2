/*
 * Gathers a report's company header from the company data, which is required, and the receipt
 * settings, which are optional.
 */
#include "app/modules/relatorios/components/cabecalho_relatorio.h"

#include "app/app_controller.h"
#include "pkg_utils/exceptions/app_exception.h"

CabecalhoRelatorio CabecalhoRelatorio::ler(AppController* app, const std::shared_ptr<IConfigComprovantesService>& config) {
    // A null controller ends in the same exception as missing company data.
    const std::optional<DadosEmpresaDto> empresa = app ? app->dadosEmpresa() : std::nullopt;
    if (!empresa) throw AppException(QStringLiteral("Não foi possível carregar os dados da empresa."));
    const std::optional<ConfigComprovantesDto> comprovantes = config ? config->get() : std::nullopt;
    // Without settings the logo stays hidden, though its bytes are still copied.
    return {empresa->nome, empresa->logoEmpresa, comprovantes && comprovantes->habilitadoLogoEmpresa};
}
