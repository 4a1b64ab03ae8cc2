/*
 * Holds the state of the Pix PDV page and moves it between the settings services, the digital
 * account and the form. Loading and saving do their service calls on the calling thread and hop to
 * the controller's own thread whenever they touch its members. A save validates, signs up with the
 * account, stores the account settings and then the static Pix ones, in that order. The company
 * data and portal ids stay in the application controller and are read from there when needed,
 * while changed() tells the page to refresh.
 */
#include "app/modules/administrativo/config_pix_pdv/controllers/pix_pdv_controller.h"

#include <QPointer>
#include <QCoroFuture>
#include <QtConcurrentRun>

#include "app/app_controller.h"
#include "app/modules/administrativo/dados_empresa/exceptions/dados_empresa_incompleto_exception.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"

PixPdvController::PixPdvController(std::shared_ptr<IContaDigitalConfigService> service,
                                   std::shared_ptr<IPixConfigService> pixConfig, std::shared_ptr<IRovixService> rovix,
                                   AppController& app)
    : service_(std::move(service)), pixConfigService_(std::move(pixConfig)), rovix_(std::move(rovix)), app_(app) {
    // The portal ids may arrive after the page is open, so their change is passed on as a change
    // of this controller.
    connect(&app_, &AppController::contaPortalChanged, this, &PixPdvController::changed);
}

const std::optional<DadosEmpresaDto>& PixPdvController::dadosEmpresa() const { return app_.dadosEmpresa(); }

// Fills the pair of fields that titularCnpj_ selects and empties the other, so no value of the
// earlier kind of holder remains. For a CNPJ the person's name and CPF end up empty and must be
// entered afterwards. The mask is removed: "12.345.678/0001-95" is kept as "12345678000195".
void PixPdvController::preencherTitular(const std::optional<DadosEmpresaDto>& empresa) {
    const QString documento = empresa ? StringExtension::removerMaskCpfCnpj(empresa->cpfCnpj) : QString();
    ContaDigitalConfigStore& c = *contaDigitalConfig_;
    if (titularCnpj_) {
        // A company without a legal name falls back to its ordinary name.
        c.setRazaoSocialTitular(!empresa ? QString() : !empresa->razaoSocial.isEmpty() ? empresa->razaoSocial : empresa->nome);
        c.setCnpjTitular(documento);
        c.setNomeTitular(QString());
        c.setCpfTitular(QString());
    } else {
        c.setRazaoSocialTitular(QString());
        c.setCnpjTitular(QString());
        c.setNomeTitular(empresa ? empresa->nome : QString());
        c.setCpfTitular(documento);
    }
}

void PixPdvController::setTipoTitular(EnumPixPdvTitular tipo) {
    const std::optional<DadosEmpresaDto> empresa = tipo == EnumPixPdvTitular::empresa ? dadosEmpresa() : std::nullopt;
    tipoTitular_ = tipo;
    // Must come before preencherTitular, which chooses the fields by this flag. For another holder
    // the flag keeps its value.
    if (empresa) titularCnpj_ = empresa->isPessoaJuridica();
    preencherTitular(empresa);
    emit changed();
}

void PixPdvController::setTitularCnpj(bool valor) {
    titularCnpj_ = valor;
    preencherTitular(std::nullopt);
    emit changed();
}

bool PixPdvController::isRovixHabilitado() const {
    const std::optional<RovixDto> rovix = rovix_->get();
    return rovix && rovix->rovixHabilitado;
}

// Zero stands for "no partner id held", whatever the customer id says.
bool PixPdvController::portalIdentificado() const { return app_.contaPortal().idParceiro != 0; }

void PixPdvController::load() {
    setIsLoading(true);
    try {
        const std::optional<ContaDigitalConfigDto> conta = service_->get();
        const std::optional<PixConfigDto> pix = pixConfigService_->get();
        // The lambda captures locals by reference, which relies on runOnThreadOf returning after
        // the lambda has run; save() reads its results in the same way.
        OffUiThread::runOnThreadOf(this, [&] {
            contaDigitalConfig_ = ContaDigitalConfigStoreFactory::fromDto(conta);
            tipoTitular_ = conta && conta->tipoTitular ? *conta->tipoTitular : EnumPixPdvTitular::outro;
            // A stored type without a document does not lock the holder; both are needed.
            titularConfigurado_ = conta && conta->tipoTitular && (!conta->cnpjTitular.isEmpty() || !conta->cpfTitular.isEmpty());
            pixConfig_ = pix;
            const std::optional<DadosEmpresaDto>& empresa = dadosEmpresa();
            // A stored CNPJ decides first. Otherwise a configured holder must be a person with a
            // CPF, and an unconfigured one follows the company, with CNPJ as the choice when there
            // is no company data.
            if (!contaDigitalConfig_->cnpjTitular().isEmpty())
                titularCnpj_ = true;
            else if (titularConfigurado_)
                titularCnpj_ = false;
            else
                titularCnpj_ = !empresa || empresa->isPessoaJuridica();
            // The type was stored but no document was, so the fields are filled again from the
            // current company data.
            if (!titularConfigurado_ && tipoTitular_ == EnumPixPdvTitular::empresa) setTipoTitular(EnumPixPdvTitular::empresa);
            // An ask at the start that failed (no network then) is made again here, so the page
            // need not wait for the next start.
            if (!portalIdentificado()) app_.carregarContaPortal();
            emit changed();
        });
    } catch (...) {
        // The flag is cleared on failure too, otherwise the page would stay in its loading state;
        // the exception still reaches the caller.
        setIsLoading(false);
        throw;
    }
    setIsLoading(false);
}

// Fetches the notice on a pool thread. The worker gets copies of the token and the service
// pointer, not the controller, which may be destroyed while the request runs; the guarded pointer
// is tested after the wait for that reason.
QCoro::Task<> PixPdvController::carregarInformacoes() {
    QPointer<PixPdvController> self(this);
    const QString token = contaDigitalConfig_->token().trimmed();
    std::shared_ptr<IContaDigitalConfigService> service = service_;
    // A failure comes back as an empty optional plus its log text, so the code after the wait
    // handles both outcomes without a try block.
    auto buscar = [service, token]() -> std::pair<std::optional<QString>, QString> {
        try {
            return {service->getInfo(token).info, QString()};
        } catch (const std::exception& falha) {
            return {std::nullopt, AppException::logTextOf(falha)};
        }
    };
    const auto resposta = co_await QtConcurrent::run(std::move(buscar));
    if (!self) co_return;
    if (resposta.first) {
        informacoes_ = *resposta.first;
        informacoesCarregadas_ = true;
    } else {
        Logger::saveLogFile(QStringLiteral("Pix PDV, taxas e prazos: ") + resposta.second);
        // The notice text is left untouched, so after a failed first request it is still the
        // unavailable message it started with.
        informacoesCarregadas_ = false;
    }
    carregandoInformacoes_ = false;
    emit changed();
}

void PixPdvController::validate() const {
    const ContaDigitalConfigStore& c = *contaDigitalConfig_;
    if (!c.habilitadoPixPdv()) return;
    if (c.caixaFormasPagamento().isEmpty() && c.entregadorFormasPagamento().isEmpty() &&
        c.autoatendimentoFormasPagamento().isEmpty())
        throw AppException(QStringLiteral("Para habilitar o Pix PDV, é necessário selecionar ao menos um modo de utilização."));
    const std::optional<DadosEmpresaDto>& empresa = dadosEmpresa();
    if (!empresa)
        throw DadosEmpresaIncompletoException(QStringLiteral("Os dados da empresa, nas configurações, estão incompletos."));
    if (empresa->cpfCnpj.trimmed().isEmpty())
        throw DadosEmpresaIncompletoException(QStringLiteral("CPF/CNPJ não preenchido nos dados da empresa."));
    if (empresa->fone.trimmed().isEmpty())
        throw DadosEmpresaIncompletoException(QStringLiteral("Telefone não preenchido nos dados da empresa."));
    if (c.chavePix().isEmpty()) throw AppException(QStringLiteral("Chave Pix não informada."));
    if (!portalIdentificado())
        throw AppException(QStringLiteral("Não foi possível validar o identificador informado."));
}

// Expects validate() to have passed, because the company data are dereferenced without a test. A
// CNPJ holder is sent with its responsible person, a CPF holder with the company's address if that
// is complete.
std::optional<QString> PixPdvController::cadastrarContaDigital(const ContaDigitalConfigDto& config) const {
    const DadosEmpresaDto& empresa = *dadosEmpresa();
    const AppController::ContaPortal portal = app_.contaPortal();
    ContaDigitalInscricaoDto inscricao;
    inscricao.nome = titularCnpj_ ? config.razaoSocialTitular : config.nomeTitular;
    inscricao.cpfCnpj = titularCnpj_ ? config.cnpjTitular : config.cpfTitular;
    inscricao.telefone = empresa.fone;
    inscricao.chavePixRecebimento = config.chavePix;
    if (titularCnpj_)
        inscricao.titular = TitularDto{config.nomeTitular, config.cpfTitular};
    else if (!empresa.endereco.incompleto())
        inscricao.endereco = empresa.endereco;
    // A company that is its own partner has no customer id to send, just the partner id.
    inscricao.idClientePortal = portal.parceiroProprio ? std::nullopt : portal.idCliente;
    inscricao.idParceiroPortal = portal.idParceiro;
    return service_->cadastrar(inscricao, config.token.trimmed());
}

void PixPdvController::save() {
    OffUiThread::runOnThreadOf(this, [&] { validate(); });
    ContaDigitalConfigDto config;
    OffUiThread::runOnThreadOf(this, [&] { config = contaDigitalConfig_->toDto(); });
    if (config.habilitadoPixPdv) {
        // Signing up comes before storing, so an exception here leaves the stored settings as they
        // were.
        const std::optional<QString> token = cadastrarContaDigital(config);
        // A missing or blank token in the answer keeps the one already in the settings.
        if (token && !token->trimmed().isEmpty()) config.token = token->trimmed();
        // The type is written while the holder is not yet configured; afterwards the stored one
        // stands.
        if (!titularConfigurado_) config.tipoTitular = tipoTitular_;
    }
    const ContaDigitalConfigDto salva = service_->saveOrUpdate(config);
    std::optional<PixConfigDto> pix;
    OffUiThread::runOnThreadOf(this, [&] {
        // The store is rebuilt from what the service returned, so references taken to the earlier
        // store must not be used after a save.
        contaDigitalConfig_ = ContaDigitalConfigStoreFactory::fromDto(salva);
        pix = pixConfig_;
    });
    if (pix) {
        const PixConfigDto pixSalva = pixConfigService_->saveOrUpdate(*pix);
        OffUiThread::runOnThreadOf(this, [&] { pixConfig_ = pixSalva; });
    }
}

// The route's answer is the shared pointer to the store, so the opener receives the saved
// settings.
void PixPdvController::afterSave() { Navigator::instance().popRoute(QVariant::fromValue(contaDigitalConfig_)); }
