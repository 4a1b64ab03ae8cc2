/*
 * Holds the editable state of the invoice settings from the moment it is read until it is stored.
 * load() reads records into plain members, aplicarCarregado() turns them into the stores that the
 * widgets show, the editing methods change those stores, save() validates and writes them, and
 * afterSave() hands the result to the application and moves to the next page. Institutions and
 * authorisations both keep a list of removed entries and a changed flag beside the visible list,
 * and these decide what save() sends. Problems found on the way are thrown as exceptions for the
 * caller to show.
 */
#include "app/modules/administrativo/nfe_config/controllers/nfe_config_controller.h"

#include <QPointer>

#include "app/app_controller.h"
#include "app/modules/administrativo/autorizacao_obter_xml/factories/autorizacao_obter_xml_store_factory.h"
#include "app/modules/administrativo/instituicao_financeira/factories/instituicao_financeira_store_factory.h"
#include "app/modules/administrativo/nfe_config/services/certificado_digital_api_service.h"
#include "app/modules/app_config/services/app_config_service.h"
#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/router/modular.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/stores/loading_scope.h"
#include "app/shared/time/clock.h"
#include "app/shared/utils/logger.h"

namespace nfe_config_controller {

// Gives the company's state in capitals, or an empty string when the company or its city is
// unknown. An unknown state therefore matches neither of the state rules in this controller.
QString ufDe(const std::optional<DadosEmpresaDto>& empresa) {
    if (!empresa || !empresa->endereco.cidade) return QString();
    return empresa->endereco.cidade->siglaEstado.toUpper();
}

// Drops `store` from `lista`; a stored one goes to `deletada` with its deletion time.
template <typename Store>
void removerGuardandoExclusao(QList<std::shared_ptr<Store>>& lista, QList<std::shared_ptr<Store>>& deletada,
                              const std::shared_ptr<Store>& store) {
    // A creation time marks an entry that has been stored, whose deletion must be recorded by the
    // next save. One added and removed within the same edit has none and simply disappears.
    if (!store->base().dataHoraCriado.isNull()) {
        BaseStoreFields base = store->base();
        base.dataHoraDeletado = Clock::current().now();
        store->setBase(base);
        deletada.append(store);
    }
    // Compares pointers, so `store` must be the listed object; a clone with the same id would
    // leave the list unchanged.
    lista.removeAll(store);
}

// Finds the listed entry that an edited copy belongs to. It returns null when the id is no longer
// listed, for instance because the entry was removed meanwhile, and the callers then do nothing.
template <typename Store>
std::shared_ptr<Store> mesmoId(const QList<std::shared_ptr<Store>>& lista, const QString& id) {
    for (const std::shared_ptr<Store>& listado : lista)
        if (listado->base().id == id) return listado;
    return nullptr;
}

}  // namespace nfe_config_controller

// The services are shared, but the application controller is kept by reference and has to outlive
// this object.
NfeConfigController::NfeConfigController(std::shared_ptr<NfeConfigService> service,
                                         std::shared_ptr<NotaFiscalRepositoryLocal> notaFiscal, AppController& app,
                                         std::shared_ptr<DadosEmpresaService> dadosEmpresa,
                                         std::shared_ptr<AppConfigService> appConfig,
                                         std::shared_ptr<DispositivoClienteService> dispositivos,
                                         std::shared_ptr<InstituicaoFinanceiraService> instituicoes,
                                         std::shared_ptr<AutorizacaoObterXmlService> autorizacoes)
    : service_(std::move(service)),
      notaFiscal_(std::move(notaFiscal)),
      app_(app),
      dadosEmpresa_(std::move(dadosEmpresa)),
      appConfig_(std::move(appConfig)),
      dispositivos_(std::move(dispositivos)),
      instituicoes_(std::move(instituicoes)),
      autorizacoes_(std::move(autorizacoes)) {}

// Only fills members with records and leaves the form's stores and signals alone;
// aplicarCarregado() must follow before the form shows what was read.
void NfeConfigController::load() {
    const LoadingScope carregando(*this);
    carregado_ = service_->get();
    instituicoesCarregadas_ = instituicoes_->getAll();
    autorizacoesCarregadas_ = autorizacoes_->getAll();
    // Cleared first because the block below runs only with the centralised base on; otherwise a
    // reload after it was switched off would keep the old series and device.
    seriesUtilizadas_.clear();
    dispositivo_.reset();
    if (BaseCentralizadaState::ativada()) {
        seriesUtilizadas_ = dispositivos_->getSeriesNfceUtilizadas();
        dispositivo_ = dispositivos_->getByIdDispositivo(BaseCentralizadaState::idDispositivo());
    }
    empresa_ = dadosEmpresa_->get();
}

// Second half of loading: rebuilds the stores from the records load() left behind. The two signals
// are emitted only after both lists are complete, so a listener never reads a half-filled one.
void NfeConfigController::aplicarCarregado() {
    nfeConfigStore_->fromDto(carregado_);
    instituicoesFinanceiras_.clear();
    for (const InstituicaoFinanceiraDto& record : instituicoesCarregadas_)
        instituicoesFinanceiras_.append(InstituicaoFinanceiraStoreFactory::fromDto(record));
    instituicoesAutorizadas_.clear();
    for (const AutorizacaoObterXmlDto& record : autorizacoesCarregadas_)
        instituicoesAutorizadas_.append(AutorizacaoObterXmlStoreFactory::fromDto(record));
    emit instituicoesFinanceirasChanged();
    emit instituicoesAutorizadasChanged();
    refreshForm();
    // A device with no settings of its own yet starts from the series its record gives it: the
    // form's default 0 would otherwise replace it, and choosing it back would ask about it.
    // Otherwise, in memory only: the series this device is taken to use until the save stores it.
    if (!carregado_ && dispositivo_ && dispositivo_->numeroSerieNfce)
        nfeConfigStore_->setSerieNfce(dispositivo_->numeroSerieNfce);
    else if (dispositivo_ && nfeConfigStore_->serieNfce())
        dispositivo_->numeroSerieNfce = nfeConfigStore_->serieNfce();
    // For a company in GO that has no stored settings, the POS data and the card brand start as
    // required. Once settings exist, the user's own choice is kept.
    if (nfe_config_controller::ufDe(empresa_) == QLatin1String("GO") && !carregado_) {
        nfeConfigStore_->setInformacoesPosHabilitado(true);
        nfeConfigStore_->setObrigatorioInformarBandeiraCartao(true);
    }
}

// Throws at the first rule broken, in the order certificate file, password, institutions. With
// emission off nothing is checked, so incomplete settings can still be saved in that state.
void NfeConfigController::validate() const {
    const NfeConfigStore& store = *nfeConfigStore_;
    if (!store.isNfcHabilitada().value_or(false)) return;
    const CertificadoDigitalStore* certificado = store.certificadoDigital();
    if (!certificado || certificado->arquivo().isEmpty())
        throw AppException(QStringLiteral("É necessário selecionar o certificado digital para habilitar a emissão de notas."));
    // Trimmed only for the test: a password made of blanks is refused, but one with blanks around
    // it is kept as typed.
    if (certificado->senha().trimmed().isEmpty())
        throw AppException(QStringLiteral("A senha do certificado digital não foi informada."));
    // All three conditions are needed. A required institution with an empty list is accepted while
    // the POS data are off, because nobody is asked for the institution then.
    if (store.informacoesPosHabilitado() && store.obrigatorioInformarInstituicaoFinanceira().value_or(false) &&
        instituicoesFinanceiras_.isEmpty())
        throw AppException(QStringLiteral(
            "É necessário cadastrar pelo menos uma instituição financeira para obrigar o preenchimento deste campo."));
}

// Works in stages: check, build the records, send them to the centralised base, then write locally
// in one transaction. Checking comes first so that a refused form sends and writes nothing.
// Navigation and the application's own copy are left to afterSave().
void NfeConfigController::save() {
    validate();
    // The first set-up asks for the company's data in its very next step, so it cannot be asked
    // to have them already; a sale whose document they would lack is still refused at the counter.
    if (nfeConfigStore_->isNfcHabilitada().value_or(false) && dadosEmpresa_ && !proximaEtapaAoSalvar_)
        DadosEmpresaDto::validarParaNotaFiscal(dadosEmpresa_->get());
    // Emptied so that afterSave() cannot take the result of an earlier save for this one.
    salvo_.reset();
    // Emission is off and no settings were ever stored, so no row is created. salvo_ stays empty
    // and afterSave() only navigates.
    if (!nfeConfigStore_->isNfcHabilitada().value_or(false) && !service_->get()) return;
    // Has to come before toDto(), or the record would carry an emission type chosen earlier that
    // the company's state does not allow.
    if (!podeEmitirEmContingenciaNoEstado()) nfeConfigStore_->setTipoEmissaoNfce();
    const NfeConfigDto record = nfeConfigStore_->toDto();
    // A copy receives the new series, so a save that fails leaves dispositivo_ as it was. Without
    // the centralised base the copy is dropped and no device is written.
    std::optional<DispositivoClienteDto> dispositivo = dispositivo_;
    if (BaseCentralizadaState::ativada() && dispositivo) dispositivo->numeroSerieNfce = nfeConfigStore_->serieNfce();
    else dispositivo.reset();
    // The removals go first, so an entry removed and added again meets no live duplicate.
    QList<InstituicaoFinanceiraDto> instituicoes;
    // An untouched list is not sent at all, while a touched one goes whole. With one entry removed
    // and three kept, four records are built, the removed one first.
    if (instituicoesAlteradas_)
        for (const InstituicaoStores* lista : {&instituicoesFinanceirasDeletada_, &instituicoesFinanceiras_})
            for (const std::shared_ptr<InstituicaoFinanceiraStore>& store : *lista)
                instituicoes.append(InstituicaoFinanceiraStoreFactory::toDto(*store));
    QList<AutorizacaoObterXmlDto> autorizacoes;
    if (autorizacoesAlteradas_)
        for (const AutorizacaoStores* lista : {&instituicoesAutorizadasDeletada_, &instituicoesAutorizadas_})
            for (const std::shared_ptr<AutorizacaoObterXmlStore>& store : *lista)
                autorizacoes.append(AutorizacaoObterXmlStoreFactory::toDto(*store));
    // The settings, institutions and authorisations reach the centralised base before the
    // transaction opens, so nobody waits on the database while it answers.
    NfeConfigService::Envio configEnviada = service_->enviarBaseCentralizada(record);
    // Keeps the order of the records, so the removals are still first when the results are written
    // in the transaction.
    QList<InstituicaoFinanceiraService::Envio> envios;
    for (const InstituicaoFinanceiraDto& instituicao : instituicoes)
        envios.append(instituicoes_->enviarBaseCentralizada(instituicao));
    QList<AutorizacaoObterXmlService::Envio> autorizacoesEnviadas;
    for (const AutorizacaoObterXmlDto& autorizacao : autorizacoes)
        autorizacoesEnviadas.append(autorizacoes_->enviarBaseCentralizada(autorizacao));
    // Device, settings, institutions and authorisations share one transaction. The sent results
    // are moved into the writing calls, so `configEnviada` and the lists must not be read after
    // this point.
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
        if (dispositivo) dispositivos_->saveOrUpdateInTransaction(*dispositivo, txn);
        salvo_ = service_->gravarInTransaction(std::move(configEnviada), txn);
        for (InstituicaoFinanceiraService::Envio& envio : envios) instituicoes_->gravarInTransaction(std::move(envio), txn);
        for (AutorizacaoObterXmlService::Envio& envio : autorizacoesEnviadas)
            autorizacoes_->gravarInTransaction(std::move(envio), txn);
    });
    // With emission off only the switch was written: the application takes the row as stored.
    salvo_ = service_->get();
}

// Meant to follow a save() that did not throw. It takes the stored row back into the form and the
// application, if there is one, and then leaves the page in either case.
void NfeConfigController::afterSave() {
    if (salvo_) {
        const std::optional<NfeConfigDto>& anterior = app_.nfeConfigDto();
        // Copied before setNfeConfigDto() replaces the application's settings, since the
        // comparison below needs the certificate that was in use until now.
        const QByteArray antes = anterior && anterior->certificadoDigital
                                     ? anterior->certificadoDigital->certificadoDigitalArquivo
                                     : QByteArray();
        nfeConfigStore_->fromDto(salvo_);
        app_.setNfeConfigDto(salvo_);
        const QByteArray depois = salvo_->certificadoDigital ? salvo_->certificadoDigital->certificadoDigitalArquivo
                                                             : QByteArray();
        if (depois != antes || !anterior || !anterior->certificadoDigital) {
            try {
                app_.atualizarInstanciaCertificadoDigital();
            } catch (const std::exception& e) {
                // The settings are stored; the certificate is asked for again when it is used.
                Logger::saveLogFile(e);
            }
        }
    }
    // Reached also when salvo_ is empty: during the set-up, a user who leaves emission off still
    // goes on to the next step.
    if (proximaEtapaAoSalvar_) {
        proximaEtapa();
    } else {
        Navigator::instance().popRoute();
    }
}

// Leads from this set-up step to the company page, noting on the way whether the invoice settings
// were passed over.
void NfeConfigController::proximaEtapa() {
    const NfeConfigStore& store = *nfeConfigStore_;
    // True when emission is off, when there is no certificate store or when its file is empty.
    // Emission switched on with a certificate chosen is the one case that gives false.
    const bool semCertificado = !store.isNfcHabilitada().value_or(false) || !store.certificadoDigital() ||
                                store.certificadoDigital()->arquivo().isEmpty();
    // The flag is set only with the centralised base on. If no application settings are stored
    // there is nothing to update, and the company page opens all the same.
    if (BaseCentralizadaState::ativada() && semCertificado && appConfig_) {
        if (std::optional<AppConfigDto> config = appConfig_->get()) {
            config->hideConfigNotaFiscal = true;
            app_.updateConfig(*config);
        }
    }
    // The company page's own names for its flags: the set-up step, not after a restore.
    Modular::instance().pushNamed(QStringLiteral("/dados_empresa"), {{QStringLiteral("isPrimeirosPassos"), true},
                                                                     {QStringLiteral("isBackupRestaurado"), false}});
}

// Reads the last number from the local invoices. Numbering is looked up by series and model
// together, so series 1 of NFC-e and series 1 of NF-e are counted apart.
qint64 NfeConfigController::getUltimoNumeroNfce(qint64 serie) const {
    return notaFiscal_->getUltimoNumeroBySerieModelo(serie, EnumModelo::NFCe);
}

qint64 NfeConfigController::getUltimoNumeroNfe(qint64 serie) const {
    return notaFiscal_->getUltimoNumeroBySerieModelo(serie, EnumModelo::NFe);
}

// Cashiers and attendants are refused and every other role is allowed. With no operator signed in
// the answer is also yes.
bool NfeConfigController::podeAlterarUltimosNumeros() const {
    const std::optional<OperadorDto>& operador = app_.operador();
    return !operador || (operador->funcao != EnumFuncaoOperador::caixa && operador->funcao != EnumFuncaoOperador::atendente);
}

// An unset switch becomes false whatever `value` says, so the first call only gives it a definite
// state. After that a given value is stored as it is, and a call without one flips the switch:
// true becomes false.
void NfeConfigController::setNfceHabilitada(std::optional<bool> value) {
    const std::optional<bool> atual = nfeConfigStore_->isNfcHabilitada();
    if (!atual) {
        nfeConfigStore_->setIsNfcHabilitada(false);
        return;
    }
    nfeConfigStore_->setIsNfcHabilitada(value.value_or(!*atual));
}

// Copies a chosen certificate into the form's store, and does nothing when the settings hold no
// certificate store. The stored settings change only with the next save.
void NfeConfigController::setCertificado(const Certificate& certificate) {
    CertificadoDigitalStore* store = nfeConfigStore_->certificadoDigital();
    if (!store) return;
    store->setSujeito(certificate.subject);
    store->setArquivo(certificate.certificadoDigitalArquivo);
    // Qt tells a null string from an empty one; a certificate without a password is kept as an
    // empty, non-null text.
    store->setSenha(certificate.password.isNull() ? QStringLiteral("") : certificate.password);
    const QString vencimento = certificate.expirationTime.trimmed();
    // A blank expiry gives a null date. A text that is not ISO gives an invalid one, because
    // fromString() does not throw.
    store->setVencimento(vencimento.isEmpty() ? QDateTime() : QDateTime::fromString(vencimento, Qt::ISODateWithMs));
}

// Only CE is excluded. An unknown state counts as allowed, because ufDe() then returns an empty
// string.
bool NfeConfigController::podeEmitirEmContingenciaNoEstado() const {
    return nfe_config_controller::ufDe(empresa_) != QLatin1String("CE");
}

// Compares the newest cloud copy with the one the settings came from, by uuid and not by content.
// Without a company or a cloud copy there is nothing new to offer.
bool NfeConfigController::novoCertificadoDigitalDisponivel() const {
    if (!empresa_) return false;
    const std::optional<CertificadoDigitalApiLatestContract> latest = CertificadoDigitalApiService::of(*empresa_).latest();
    return latest && latest->uuid != nfeConfigStore_->uuidCertificadoDigital;
}

// Takes two requests: latest() only tells which copy is the newest, and its id is then used to
// fetch the contents.
std::optional<CertificadoDigitalApiContract> NfeConfigController::buscarCertificadoDigitalApi() const {
    if (!empresa_) return std::nullopt;
    const CertificadoDigitalApiService api = CertificadoDigitalApiService::of(*empresa_);
    const std::optional<CertificadoDigitalApiLatestContract> latest = api.latest();
    if (!latest) return std::nullopt;
    return api.get(latest->id);
}

// Puts a cloud copy into the form. Recording its uuid is what makes
// novoCertificadoDigitalDisponivel() stop offering the same copy.
void NfeConfigController::aplicarCertificadoDigitalApi(const CertificadoDigitalApiContract& copia) {
    if (CertificadoDigitalStore* store = nfeConfigStore_->certificadoDigital()) {
        store->setArquivo(copia.certificadoDigital);
        store->setSenha(copia.senha);
        store->setSujeito(copia.nome);
        store->setVencimento(copia.vencimento);
    }
    nfeConfigStore_->uuidCertificadoDigital = copia.uuid;
    // Id CSC and CSC are replaced only when the copy carries them, so values already typed survive
    // a copy that has only the certificate.
    if (copia.idCsc) nfeConfigStore_->setIdCsc(copia.idCsc);
    if (copia.csc) nfeConfigStore_->setCsc(*copia.csc);
}

// Lists the other devices that use the series chosen in the form. The answer is empty when
// emission or the centralised base is off, or when no series is set.
QList<DispositivoClienteDto> NfeConfigController::dispositivosComMesmaSerie() const {
    const NfeConfigStore& store = *nfeConfigStore_;
    const std::optional<qint64> serie = store.serieNfce();
    if (!store.isNfcHabilitada().value_or(false) || !BaseCentralizadaState::ativada() || !serie) return {};
    // Compared in place: an optional copied out of a conditional made GCC's optimiser warn
    // that its value might be read uninitialised.
    const bool serieDoDispositivo = dispositivo_ && dispositivo_->numeroSerieNfce == serie;
    // Uses the series read by load() to avoid a query in the common cases. If this device already
    // has series 3, choosing 3 returns at once; choosing 5 goes on to the query only if 5 is among
    // the series in use.
    if (!seriesUtilizadas_.contains(*serie) || serieDoDispositivo) return {};
    const QString idRegistro = dispositivo_ && dispositivo_->base ? dispositivo_->base->id : QString();
    QList<DispositivoClienteDto> outros;
    // This device's own record is left out by its id. A record without base fields cannot be
    // matched and counts as another device.
    for (const DispositivoClienteDto& dispositivo : dispositivos_->getBySerieNfce(*serie))
        if (!dispositivo.base || dispositivo.base->id != idRegistro) outros.append(dispositivo);
    return outros;
}

// Picks singular or plural by the number of devices: two named A and B give `os dispositivos "A",
// "B"`. A device without a name appears as a pair of empty quotes.
QString NfeConfigController::mensagemSerieEmUtilizacao(const QList<DispositivoClienteDto>& dispositivos) {
    QStringList nomes;
    for (const DispositivoClienteDto& dispositivo : dispositivos)
        nomes << QLatin1Char('"') + dispositivo.nome.value_or(QString()) + QLatin1Char('"');
    return QStringLiteral("Série está configurada para ") +
           (dispositivos.size() == 1 ? QStringLiteral("o dispositivo ") : QStringLiteral("os dispositivos ")) +
           nomes.join(QStringLiteral(", ")) +
           QStringLiteral(".\nDeseja utilizar esta série também?\n\n* Poderão ocorrer erros de duplicidade ao "
                          "transmitir a nota.");
}

// Returns whether the chosen series may be used: true when no other device has it, otherwise the
// user's answer. The reading captures the controller by plain pointer, so the controller must live
// until it ends.
QCoro::Task<bool> NfeConfigController::verificarNumerosSerieNFCe(QWidget* context) {
    QPointer<QWidget> alvo(context);
    // Shared with the reading function, so the list it fills stays valid for both sides while this
    // coroutine is suspended.
    auto outros = std::make_shared<QList<DispositivoClienteDto>>();
    std::function<void()> ler = [this, outros] { *outros = dispositivosComMesmaSerie(); };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(ler));
    // A failed read comes back as a value and is thrown again here, so it reaches whoever awaits
    // the check and is not mistaken for a free series.
    if (falha) std::rethrow_exception(falha);
    if (outros->isEmpty()) co_return true;
    // The page was closed during the read and nobody can be asked, so the series counts as not
    // confirmed.
    if (!alvo) co_return false;
    ConfirmDialogOptions opcoes;
    opcoes.textCancelButton = QStringLiteral("CANCELAR");
    opcoes.textConfirmButton = QStringLiteral("CONFIRMAR");
    co_return co_await ConfirmDialog::confirm(alvo, QStringLiteral("Série NFC-e em utilização"),
                                              mensagemSerieEmUtilizacao(*outros), opcoes);
}

// Called after the list has been changed, because the signal makes the panel rebuild its rows from
// it at once. The flag is what makes save() include the institutions.
void NfeConfigController::marcarInstituicoesAlteradas() {
    setFormChanged(true);
    instituicoesAlteradas_ = true;
    emit instituicoesFinanceirasChanged();
}

// Counterpart for the authorisations. The separate flag keeps a change to one list from sending
// the other again.
void NfeConfigController::marcarAutorizacoesAlteradas() {
    setFormChanged(true);
    autorizacoesAlteradas_ = true;
    emit instituicoesAutorizadasChanged();
}

// The entry is appended before the default is settled, since definirInstituicaoFinanceiraPadrao()
// only reaches entries already in the lists.
void NfeConfigController::adicionarInstituicaoFinanceira(std::shared_ptr<InstituicaoFinanceiraStore> store) {
    instituicoesFinanceiras_.append(store);
    if (store->padrao()) definirInstituicaoFinanceiraPadrao(*store);
    marcarInstituicoesAlteradas();
}

// Copies the edited values into the listed object instead of replacing it, so rows and callbacks
// that hold the pointer stay valid. Name, CNPJ and default flag are taken over; the id and the
// stored times are left alone.
void NfeConfigController::alterarInstituicaoFinanceira(const InstituicaoFinanceiraStore& store) {
    const std::shared_ptr<InstituicaoFinanceiraStore> listada =
        nfe_config_controller::mesmoId(instituicoesFinanceiras_, store.base().id);
    if (!listada) return;
    listada->setNome(store.nome());
    listada->setCnpj(store.cnpj());
    listada->setPadrao(store.padrao());
    // Called only for an entry marked as default, because the method would make whichever entry it
    // receives the default. Unmarking the current default therefore leaves the list without one.
    if (store.padrao()) definirInstituicaoFinanceiraPadrao(store);
    marcarInstituicoesAlteradas();
}

void NfeConfigController::removerInstituicaoFinanceira(const std::shared_ptr<InstituicaoFinanceiraStore>& store) {
    nfe_config_controller::removerGuardandoExclusao(instituicoesFinanceiras_, instituicoesFinanceirasDeletada_, store);
    marcarInstituicoesAlteradas();
}

// Leaves a single default: of A, B and C with B marked, passing C turns B off and C on. Matching
// by id lets an edited copy be passed. Removed entries are covered too, so none is stored still
// marked as default.
void NfeConfigController::definirInstituicaoFinanceiraPadrao(const InstituicaoFinanceiraStore& store) {
    for (const InstituicaoStores* lista : {&instituicoesFinanceirasDeletada_, &instituicoesFinanceiras_})
        for (const std::shared_ptr<InstituicaoFinanceiraStore>& listada : *lista)
            listada->setPadrao(listada->base().id == store.base().id);
}

void NfeConfigController::adicionarCpfCnpjAutorizadoObterXml(std::shared_ptr<AutorizacaoObterXmlStore> store) {
    instituicoesAutorizadas_.append(std::move(store));
    marcarAutorizacoesAlteradas();
}

// Updates the listed object in place, as for institutions, but the CPF or CNPJ is the only value
// taken from the edited copy.
void NfeConfigController::alterarCpfCnpjAutorizadoObterXml(const AutorizacaoObterXmlStore& store) {
    const std::shared_ptr<AutorizacaoObterXmlStore> listada =
        nfe_config_controller::mesmoId(instituicoesAutorizadas_, store.base().id);
    if (!listada) return;
    listada->setCpfCnpj(store.cpfCnpj());
    marcarAutorizacoesAlteradas();
}

// `store` has to be the listed object. If it had been stored before, it moves to the removed list,
// from which the next save() records its deletion.
void NfeConfigController::removerCpfCnpjAutorizadoObterXml(const std::shared_ptr<AutorizacaoObterXmlStore>& store) {
    nfe_config_controller::removerGuardandoExclusao(instituicoesAutorizadas_, instituicoesAutorizadasDeletada_, store);
    marcarAutorizacoesAlteradas();
}
