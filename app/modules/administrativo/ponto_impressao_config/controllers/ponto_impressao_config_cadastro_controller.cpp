/*
 * Drives the form of one print point, from loading its product rows to saving, deleting, test
 * printing and linking a display. The worker methods share one pattern: they copy the state on the
 * controller's own thread, call the services outside it, and go back to that thread to change the
 * store or the rows. `save` and `deleteRecord` leave their result in `gravado_`, which `afterSave`
 * and `afterDelete` then read to tell the list and close the page. Those two must therefore follow
 * a call that succeeded.
 */
#include "app/modules/administrativo/ponto_impressao_config/controllers/ponto_impressao_config_cadastro_controller.h"

#include <cmath>

#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/modules/administrativo/ponto_impressao_config/ponto_impressao_config_coleta.h"
#include "app/modules/administrativo/ponto_impressao_config/services/ponto_impressao_config_service.h"
#include "app/modules/comprovante/services/i_comprovante_service.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/navigation/navigator.h"
#include "pkg_utils/exceptions/app_exception.h"

// The form starts on a new point, so the setters have a store to write to even when
// `setPontoImpressaoConfig` is never called.
PontoImpressaoConfigCadastroController::PontoImpressaoConfigCadastroController(
    std::shared_ptr<PontoImpressaoConfigService> service, std::shared_ptr<Lista> lista,
    std::shared_ptr<IComprovanteService> comprovantes, std::shared_ptr<IConfigComprovantesService> configComprovantes)
    : service_(std::move(service)),
      lista_(std::move(lista)),
      comprovantes_(std::move(comprovantes)),
      configComprovantes_(std::move(configComprovantes)),
      ponto_(PontoImpressaoConfigStoreFactory::novo()) {}

void PontoImpressaoConfigCadastroController::setPontoImpressaoConfig(const PontoImpressaoConfigDto& record) {
    // This swaps the store object itself, so a reference obtained earlier from
    // `pontoImpressaoConfig()` does not follow the change and must be fetched again.
    ponto_ = PontoImpressaoConfigStoreFactory::fromDto(record);
}

int PontoImpressaoConfigCadastroController::quantidadeProdutosSelecionados() const {
    int ticados = 0;
    for (const auto& linha : produtos_) ticados += linha->selecionado() ? 1 : 0;
    return ticados;
}

void PontoImpressaoConfigCadastroController::setDescricao(const QString& texto) {
    // A null text is stored as an empty one that is not null, so the value never turns null
    // through this setter.
    ponto_->setDescricao(texto.isNull() ? QString(u""_qs) : texto);
    setFormChanged(true);
}
void PontoImpressaoConfigCadastroController::setServidor(const QString& texto) {
    ponto_->setServidor(texto.isNull() ? QString(u""_qs) : texto);
    setFormChanged(true);
}
void PontoImpressaoConfigCadastroController::setPorta(const QString& texto) {
    ponto_->setPorta(texto.isNull() ? QString(u""_qs) : texto);
    setFormChanged(true);
}
void PontoImpressaoConfigCadastroController::setImpressaoHabilitada(bool ligado) {
    ponto_->setImpressaoHabilitada(ligado);
    setFormChanged(true);
}
void PontoImpressaoConfigCadastroController::setAumentarFonteImpressao(std::optional<bool> ligado) {
    ponto_->setAumentarFonteImpressao(ligado.value_or(false));
    setFormChanged(true);
}
void PontoImpressaoConfigCadastroController::setTamanhoBobina(std::optional<EnumTamanhoBobinaImpressora> tamanho) {
    ponto_->setTamanhoBobinaImpressora(tamanho.value_or(EnumTamanhoBobinaImpressora::bobina80MM));
    setFormChanged(true);
}
void PontoImpressaoConfigCadastroController::setNumeroColunas(std::optional<double> colunas) {
    const bool largo = ponto_->valores.tamanhoBobinaImpressora == EnumTamanhoBobinaImpressora::bobina80MM;
    // 51.2 becomes 51. With no number, the default follows the paper size the store holds at this
    // moment, so the size has to be set first.
    ponto_->setNumeroColunas(colunas ? static_cast<int>(std::trunc(*colunas)) : (largo ? 48 : 32));
    setFormChanged(true);
}
void PontoImpressaoConfigCadastroController::setMonitorKdsHabilitado(bool ligado) {
    // The check comes before both writes, so a refusal leaves the value and the changed mark
    // alone. It applies to switching off as well as on.
    if (!ponto_->salvo())
        throw AppException(QStringLiteral("Salve o ponto de impressão antes de vincular o Zevedar od Uzoduva."));
    ponto_->setMonitorKdsHabilitado(ligado);
    setFormChanged(true);
}

void PontoImpressaoConfigCadastroController::atualizarProdutos(const QList<std::shared_ptr<ProdutoSelecionarStore>>& linhas) {
    setFormChanged(true);
    for (const auto& linha : linhas) {
        const QString id = linha->produto.base ? linha->produto.base->id : QString();
        // Rows are matched by product id. A listed row without base fields never matches, so it is
        // never replaced.
        auto igual = std::find_if(produtos_.begin(), produtos_.end(), [&id](const auto& l) {
            return l->produto.base && l->produto.base->id == id;
        });
        // Replacing in place keeps the row's position, and the list never holds two rows with the
        // same product id.
        if (igual != produtos_.end())
            *igual = linha;
        else
            produtos_.append(linha);
    }
    emit produtosChanged();
}

void PontoImpressaoConfigCadastroController::load() {
    QString id;
    // The lambda fills a local by reference and the next line uses it, so this relies on
    // `runOnThreadOf` returning after the lambda has run.
    OffUiThread::runOnThreadOf(this, [&] { id = ponto_->base.id; });
    const QList<ProdutoDto> proprios = service_->getProdutosByIdPontoImpressao(id);
    QList<ProdutoDto> outros = service_->produtosConfiguradosEmOutroPontoImpressao(id);
    // Both lists change in one visit to the controller's thread, and the signal comes last, so
    // listeners find them complete.
    OffUiThread::runOnThreadOf(this, [&] {
        for (const ProdutoDto& produto : proprios) {
            // Ticked now and ticked at first: the row counts as selected but not as modified, so
            // an untouched product is not written by `save`.
            auto linha = std::make_shared<ProdutoSelecionarStore>(produto, true, true);
            const QString pid = produto.base ? produto.base->id : QString();
            auto igual = std::find_if(produtos_.begin(), produtos_.end(),
                                      [&pid](const auto& l) { return l->produto.base && l->produto.base->id == pid; });
            // Loading again resets the rows of the point's own products to their stored tick,
            // while rows of other products stay as they were.
            if (igual != produtos_.end())
                *igual = linha;
            else
                produtos_.append(linha);
        }
        outroPonto_ = std::move(outros);
        emit produtosChanged();
    });
}

void PontoImpressaoConfigCadastroController::save() {
    PontoImpressaoConfigDto record;
    QList<std::shared_ptr<ProdutoSelecionarStore>> linhas;
    OffUiThread::runOnThreadOf(this, [&] {
        record = ponto_->toDto();
        linhas = produtos_;
    });
    // The point goes first because the products are bound to the record this call returns. If it
    // throws, no product has been touched.
    const PontoImpressaoConfigDto salvo = service_->saveOrUpdate(record);
    // From here the point is stored: a repeated save after a failed product write updates it.
    OffUiThread::runOnThreadOf(this, [&] { ponto_->base.fromBaseDtoFields(salvo.base); });
    QList<ProdutoDto> modificados;
    int ticados = 0;
    for (const auto& linha : linhas) {
        // Counted before unmodified rows are skipped, since the report wants all ticked rows. With
        // one row newly unticked and another newly ticked, the count is 1 but two products are
        // written.
        ticados += linha->selecionado() ? 1 : 0;
        if (!linha->modificado()) continue;
        ProdutoDto produto = linha->produto;
        // A ticked product is bound to the point just stored, and an unticked one is left with no
        // point.
        produto.pontoImpressao = linha->selecionado() ? std::optional<PontoImpressaoConfigDto>(salvo) : std::nullopt;
        modificados << produto;
    }
    service_->saveOrUpdateProdutosModificados(modificados);
    // Reached only when both writes went through, so a failed save sends no report.
    ponto_impressao_config_coleta::enviar(salvo, ticados);
    // Set last, so a save that throws leaves the earlier value in place.
    gravado_ = salvo;
}

void PontoImpressaoConfigCadastroController::deleteRecord() {
    PontoImpressaoConfigDto record;
    OffUiThread::runOnThreadOf(this, [&] { record = ponto_->toDto(); });
    // The service may refuse by throwing, for instance while products use the point, and then
    // `gravado_` stays as it was.
    service_->deleteRecord(record);
    gravado_ = record;
}

void PontoImpressaoConfigCadastroController::notificar(const PontoImpressaoConfigDto& record, bool deletado) {
    // The list is optional: without one, nobody is told.
    if (lista_) lista_->notifyOnDataChanged(record, deletado);
}

void PontoImpressaoConfigCadastroController::afterSave() {
    // The deleted flag comes from the stored record, whereas `afterDelete` passes true itself
    // because its record was copied before the deletion.
    notificar(*gravado_, gravado_->base.isDeleted());
    Navigator::instance().popRoute();
}

void PontoImpressaoConfigCadastroController::afterDelete() {
    notificar(*gravado_, true);
    Navigator::instance().popRoute();
}

void PontoImpressaoConfigCadastroController::imprimirTeste() {
    // Without a stored receipt configuration, the default one decides whether the logo is printed.
    const ConfigComprovantesDto config = configComprovantes_->get().value_or(ConfigComprovantesDto());
    PontoImpressaoConfigDto record;
    // The record comes from the form, so unsaved edits such as a new server or port are what gets
    // tested.
    OffUiThread::runOnThreadOf(this, [&] { record = ponto_->toDto(); });
    comprovantes_->imprimirTestePontoImpressao(config.habilitadoLogoEmpresa, record);
}

void PontoImpressaoConfigCadastroController::vincularMonitorKds(const QString& codigo) {
    PontoImpressaoConfigDto record;
    OffUiThread::runOnThreadOf(this, [&] { record = ponto_->toDto(); });
    const PontoImpressaoConfigDto vinculado = service_->vincularMonitorKDS(codigo, record);
    OffUiThread::runOnThreadOf(this, [&] {
        // Only the link id is copied back, so edits made to other fields while the service was
        // working are kept.
        ponto_->setMonitorKdsIdVinculacao(vinculado.monitorKdsIdVinculacao);
        // A null creation time means the point was never stored, so the list has nothing to
        // update.
        if (!vinculado.base.dataHoraCriado.isNull()) notificar(vinculado, vinculado.base.isDeleted());
    });
}

void PontoImpressaoConfigCadastroController::desvincularMonitorKds() {
    PontoImpressaoConfigDto record;
    OffUiThread::runOnThreadOf(this, [&] { record = ponto_->toDto(); });
    const std::optional<PontoImpressaoConfigDto> armazenado = service_->desvincularMonitorKDS(record);
    OffUiThread::runOnThreadOf(this, [&] {
        // The link is cleared in the form in either case, but the list hears of it only when the
        // service returns a stored record.
        ponto_->setMonitorKdsIdVinculacao(QString());
        if (armazenado) notificar(*armazenado, armazenado->base.isDeleted());
    });
}
