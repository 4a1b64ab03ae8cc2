/*
 * Turns three local reads into four flags, where an absent record makes its items incomplete
 * instead of failing.
 */
#include "app/modules/administrativo/configuracoes_pendentes_nfe/services/configuracoes_pendentes_nfe_service.h"

QList<std::pair<ConfiguracoesPendentesNFeDescription, bool>> ConfiguracoesPendentesNFeService::get() const {
    using Item = ConfiguracoesPendentesNFeDescription;
    // Read once for two items: a street of only spaces fails the first, while a filled state
    // registration still passes the second.
    const std::optional<DadosEmpresaDto> empresa = dadosEmpresa_->get();
    const std::optional<NfeConfigDto> nfeConfig = nfeConfig_->get();
    // The tax rules need only exist; the NFC-e settings must also have their flag present and
    // true.
    return {
        {Item::DadosEmpresa, empresa && !empresa->endereco.logradouro.trimmed().isEmpty()},
        {Item::IeDadosEmpresa, empresa && !empresa->inscricaoEstadual.trimmed().isEmpty()},
        {Item::ConfigFiscal, configuracaoFiscal_->get().has_value()},
        {Item::ConfigNFe, nfeConfig && nfeConfig->nfcHabilitada.value_or(false)},
    };
}
