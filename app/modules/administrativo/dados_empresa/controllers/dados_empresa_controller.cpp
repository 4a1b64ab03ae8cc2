/*
 * Holds the edited company record between loading and saving, and decides what follows a save.
 * load() only fills carregado_, and the caller copies it into the store; save() then writes the
 * store, and afterSave() relies on the salvo_ it leaves behind before it navigates.
 */
#include "app/modules/administrativo/dados_empresa/controllers/dados_empresa_controller.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/administrativo/ncm_config/services/i_ncm_config_service.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/router/modular.h"
#include "app/shared/stores/loading_scope.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {
// No record and no city both give an empty state, so save() can compare before and after without
// special cases.
QString siglaDe(const std::optional<DadosEmpresaDto>& empresa) {
    if (!empresa || !empresa->endereco.cidade) return QString();
    return empresa->endereco.cidade->siglaEstado;
}
}  // namespace

DadosEmpresaController::DadosEmpresaController(std::shared_ptr<DadosEmpresaService> service,
                                               std::shared_ptr<INcmConfigService> ncmConfig,
                                               std::shared_ptr<ConfiguracaoCatalogoService> catalogo, AppController& app)
    : service_(std::move(service)), ncmConfig_(std::move(ncmConfig)), catalogo_(std::move(catalogo)), app_(app) {}

void DadosEmpresaController::ramosAtividadeChanged(EnumRamosAtividade ramo, std::optional<bool> marcado) {
    // Removing before appending keeps each line of business at most once, even when one already
    // marked is marked again.
    const bool marcar = marcado.value_or(!ramosAtividade_.contains(ramo));
    ramosAtividade_.removeAll(ramo);
    if (marcar) ramosAtividade_ << ramo;
    emit ramosAtividadeAlterados();
}

void DadosEmpresaController::setIsPessoaJuridica(bool pessoaJuridica) {
    // An unchanged value emits nothing, so listeners must read the initial state themselves.
    if (isPessoaJuridica_ == pessoaJuridica) return;
    isPessoaJuridica_ = pessoaJuridica;
    emit isPessoaJuridicaChanged(pessoaJuridica);
}

void DadosEmpresaController::load() {
    const LoadingScope carregando(*this);
    carregado_ = service_->get();
}

void DadosEmpresaController::save() {
    // Must be read before the write, or the old state would be lost and no move could be noticed.
    const std::optional<DadosEmpresaDto> anterior = service_->get();
    if (catalogo_) {
        const std::optional<ConfiguracaoCatalogoDto> configuracao = catalogo_->get();
        // Checked before anything is written; a phone of blanks counts as empty.
        if (configuracao && configuracao->habilitado && empresa_.fone().trimmed().isEmpty())
            throw AppException(QStringLiteral("O telefone é obrigatório quando o Catálogo Online estiver habilitado."));
    }
    salvo_ = service_->saveOrUpdate(empresa_.toDto());
    // The state as the local cities table holds it: a record the cloud answered carries only
    // the city's id.
    const std::optional<DadosEmpresaDto> atual = service_->get();
    const QString uf = siglaDe(atual);
    // A first save goes from empty to PR and loads PR; PR to PR loads nothing; PR to SC loads SC.
    // A record without a state never triggers a load.
    if (uf != siglaDe(anterior) && !uf.isEmpty() && ncmConfig_) ncmConfig_->fillNcmConfig(uf);
    if (atual) salvo_ = atual;
}

void DadosEmpresaController::afterSave() {
    // Brings the record as stored back into the edited store.
    if (salvo_) empresa_.setDto(*salvo_);
    app_.carregarDadosEmpresa();
    if (proximaEtapaAoSalvar_)
        proximaEtapa();
    else
        Navigator::instance().popRoute();
}

void DadosEmpresaController::proximaEtapa() {
    if (ramosAtividade_.contains(EnumRamosAtividade::baresERestaurantes)) {
        Modular::instance().pushNamed(QStringLiteral("/configuracoes/mesas_comandas_config/primeiros_passos"));
    } else {
        Modular::instance().pushNamed(QStringLiteral("/operador/primeiros_passos"),
                                      {{QStringLiteral("pode_salvar_somente_administrador"), true}});
    }
}
