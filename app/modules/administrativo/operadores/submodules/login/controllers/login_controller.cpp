/*
 * Lists the operators for the login screen, checks and completes a login, and sends the recovery
 * e-mail. aplicar builds the list from one reading and usarEntrada makes an entry's login and
 * stored password current; conferir checks such a pair, and the concluir methods save the settings
 * before entrarComo hands the operator to the application. settings_ is the screen's copy, while
 * the sending works on a record of its own and returns only the resend count and time through
 * guardarContagem.
 */
#include "app/modules/administrativo/operadores/submodules/login/controllers/login_controller.h"

#include <QThread>
#include <algorithm>

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/utils/operador_senha.h"
#include "app/shared/api/oskel_api.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/exceptions/operador_permissao_exception.h"
#include "app/shared/time/clock.h"
#include "app/shared/utils/coleta_dados_util.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"

namespace {
constexpr qint64 kUmMinutoUs = 60000000LL;

// The entry carries two identities: base for the remembered-login record and baseOperador for the
// operator. The password is a separate argument because an operator who is not remembered must be
// listed with an empty one, not with the one in his record.
LoginStore entradaDe(const OperadorDto& operador, const BaseDtoFields& base, const QString& senha) {
    LoginStore entrada;
    entrada.base = base;
    entrada.baseOperador = operador.base.value_or(BaseDtoFields());
    entrada.nome = operador.nome;
    entrada.login = operador.login;
    entrada.senha = senha;
    entrada.funcao = operador.funcao;
    entrada.comissaoPercentual = operador.comissaoPercentual;
    return entrada;
}

// A failure of the cloud sync's start or stop does not keep anybody from logging in.
template <typename Action>
void semInterromper(Action&& action) {
    // Only exceptions derived from std::exception are logged and swallowed; anything else still
    // reaches the caller.
    try {
        action();
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
    }
}
}  // namespace

LoginController::LoginController(std::shared_ptr<ILoginService> loginService,
                                 std::shared_ptr<IOperadorService> operadorService,
                                 std::shared_ptr<IAppConfigService> appConfigService, AppController& app,
                                 std::shared_ptr<IFechamentoCaixaService> caixas, QString cnpjIsento)
    : loginService_(std::move(loginService)),
      operadorService_(std::move(operadorService)),
      appConfigService_(std::move(appConfigService)),
      app_(app),
      caixas_(std::move(caixas)),
      cnpjIsento_(std::move(cnpjIsento)) {}

LoginController::Leitura LoginController::ler() const {
    return {loginService_->buscarOperadores(), operadorService_->buscarOperadoresParaLogin(), appConfigService_->get()};
}

void LoginController::aplicar(const Leitura& leitura) {
    semInterromper([this] { app_.pararSincronizacao(); });
    settings_ = leitura.settings;
    operadores_.clear();
    for (const LoginDto& lembrado : leitura.lembrados) {
        operadores_ << entradaDe(lembrado.operador, lembrado.base.value_or(BaseDtoFields()), lembrado.operador.senha);
    }
    for (const OperadorDto& operador : leitura.operadores) {
        // Remembered entries were added first, so an operator with the same login is skipped here
        // and the entry that holds the password stays.
        const bool listado = std::any_of(operadores_.cbegin(), operadores_.cend(),
                                         [&](const LoginStore& e) { return e.login == operador.login; });
        if (!listado) operadores_ << entradaDe(operador, BaseDtoFields{Uuid::v1(), {}, {}, {}}, QString());
    }
    operadorSelecionado_.reset();
    if (settings_ && !settings_->idOperador.isEmpty()) {
        for (const LoginStore& entrada : operadores_) {
            if (entrada.baseOperador.id == settings_->idOperador) {
                // A copy, not a reference into the list, so the sort below cannot make it point at
                // another operator.
                operadorSelecionado_ = entrada;
                break;
            }
        }
    }
    // Code-unit order puts capitals before small letters: "Zeca" comes before "ana", as 'Z' is 90
    // and 'a' is 97.
    std::stable_sort(operadores_.begin(), operadores_.end(),
                     [](const LoginStore& a, const LoginStore& b) { return a.login < b.login; });
    // With nobody preselected this is true, even though operadorLogado may still fall back to the
    // first entry and fill in its login.
    usarNovaConta_ = !operadorSelecionado_ || !operadorSelecionado_->lembrada();
    usarEntrada(operadorLogado());
}

std::optional<LoginStore> LoginController::operadorLogado() const {
    if (operadorSelecionado_) return operadorSelecionado_;
    // Both the id and the password must match the settings; an empty saved password skips this
    // search, or it would match entries that are not remembered.
    if (settings_ && !settings_->senhaOperadorLogado.isEmpty() && !settings_->idOperador.isEmpty()) {
        for (const LoginStore& entrada : operadores_) {
            if (entrada.senha == settings_->senhaOperadorLogado && entrada.baseOperador.id == settings_->idOperador)
                return entrada;
        }
    }
    if (operadores_.isEmpty()) return std::nullopt;
    return operadores_.first();
}

// Login and password are replaced together, so a password left from the previous entry is never
// paired with the new login. No entry clears both.
void LoginController::usarEntrada(const std::optional<LoginStore>& entrada) {
    login_ = entrada ? entrada->login : QString();
    senhaArmazenada_ = entrada ? entrada->senha : QString();
    emit changed();
}

void LoginController::setOperadorSelecionado(const std::optional<LoginStore>& operador) {
    operadorSelecionado_ = operador;
    usarNovaConta_ = !operador || !operador->lembrada();
    usarEntrada(operadorLogado());
}

void LoginController::setLembrarLogin(bool lembrar) {
    lembrarLogin_ = lembrar;
    emit changed();
}

bool LoginController::setMostrarSenha() {
    mostrarSenha_ = !mostrarSenha_;
    emit changed();
    return mostrarSenha_;
}

// A null string becomes an empty one. The stored password stays as it is and changed() is not
// emitted.
void LoginController::setLogin(const QString& login) { login_ = login.isNull() ? QStringLiteral("") : login; }

void LoginController::setSenha(const QString& senhaDigitada) {
    senhaArmazenada_ = OperadorSenha::armazenada(senhaDigitada.isNull() ? QStringLiteral("") : senhaDigitada);
}

AppConfigDto& LoginController::settings() {
    // Read again when the last reading brought no settings. The throw below ensures that the
    // reference returned always has a value behind it.
    if (!settings_) settings_ = appConfigService_->get();
    if (!settings_) throw AppException(QStringLiteral("Não foi possível carregar as informações."));
    return *settings_;
}

OperadorDto LoginController::conferir(const QString& login, const QString& senhaArmazenada) const {
    // An unknown login and a wrong password end in the same message, so the caller cannot tell
    // them apart.
    const std::optional<OperadorDto> operador = operadorService_->getByLoginAndSenhaArmazenada(login, senhaArmazenada);
    if (!operador) throw AppException(QStringLiteral("Usuário não encontrado com este login e senha."));
    if (operador->funcao == EnumFuncaoOperador::supervisor) throw SupervisorNaoPodeFazerLoginException();
    return *operador;
}

// Has to be asked before concluirLogin, which overwrites the id of the previous operator in
// settings_. Without a register service, without a previous operator or when the same one returns,
// it answers nothing and does not query the register.
std::optional<QString> LoginController::perguntaAssumirCaixa(const OperadorDto& operador) const {
    // The register keeps no operator of its own: the last one to log in here is who left it open.
    const QString anterior = settings_ ? settings_->idOperador : QString();
    if (!caixas_ || anterior.isEmpty() || (operador.base && operador.base->id == anterior)) return std::nullopt;
    if (!caixas_->temCaixaAberto(BaseCentralizadaState::idDispositivo())) return std::nullopt;
    // The previous operator may no longer be found or may have no name; the question is still
    // asked, with a generic name.
    const std::optional<OperadorDto> dono = operadorService_->getById(anterior);
    const QString nome = dono && !dono->nome.isEmpty() ? dono->nome : QStringLiteral("outro operador");
    return QStringLiteral("O caixa deste dispositivo foi deixado aberto por %1. Deseja continuar com esse caixa?").arg(nome);
}

OperadorDto LoginController::concluirLogin(const OperadorDto& operador) {
    // Works on a copy, so settings_ keeps its old values if one of the saves below throws. The
    // operator must have a base, since its id is read without a check.
    AppConfigDto config = settings();
    config.idOperador = operador.base->id;
    if (lembrarLogin_) {
        // The operator's record holds the password in the stored form the check compared.
        const auto lembrado = std::find_if(operadores_.cbegin(), operadores_.cend(), [&](const LoginStore& e) {
            return e.login == operador.login && e.senha == operador.senha;
        });
        // A matching entry is saved again under the identity it already has; otherwise a new
        // record is made, for instance when the entry was listed without a password.
        loginService_->saveOrUpdate(lembrado != operadores_.cend() ? lembrado->toDto() : LoginDto::novo(operador));
        config.senhaOperadorLogado = operador.senha;
    } else {
        // Only the password in the settings is cleared; a remembered-login record stays until
        // esquecerOperador deletes it.
        config.senhaOperadorLogado.clear();
    }
    settings_ = appConfigService_->saveOrUpdate(config);
    return entrarComo(operador);
}

OperadorDto LoginController::concluirLoginAposRecuperarSenha(const OperadorDto& operador) {
    // Read again: the recovery may have changed the remembered password since the list loaded.
    std::optional<AppConfigDto> config = appConfigService_->get();
    if (!config) throw AppException(QStringLiteral("Não foi possível carregar as informações."));
    // For the same operator the password in the settings is kept as just read.
    if (config->idOperador != operador.base->id) {
        config->idOperador = operador.base->id;
        config->senhaOperadorLogado.clear();
    }
    settings_ = appConfigService_->saveOrUpdate(*config);
    return entrarComo(operador);
}

// Last step of both ways to log in. The sync that aplicar stopped is taken up again only after the
// operator and permissions are set, and a std::exception from it does not undo the login.
OperadorDto LoginController::entrarComo(const OperadorDto& operador) {
    app_.setOperador(operador);
    ColetaDadosUtil::realizouLogin();
    // Every session starts on the permissions as they are saved now.
    app_.loadPermissoes();
    semInterromper([this] { app_.verificarServicoSincronizacao(); });
    return operador;
}

void LoginController::esquecerOperador() {
    const std::optional<OperadorDto> operador = operadorService_->getByLoginAndSenhaArmazenada(login_, senhaArmazenada_);
    if (!operador) throw AppException(QStringLiteral("Usuário não encontrado."));
    const std::optional<LoginDto> lembrado = loginService_->getByIdOperador(operador->base->id);
    // Returning here leaves the list, the selection and the settings as they were.
    if (!lembrado) return;
    loginService_->deleteRecord(*lembrado);
    if (settings_ && settings_->idOperador == operador->base->id) {
        settings_->idOperador.clear();
        app_.setOperador(std::nullopt);
    }
    // The entry stays in the list, only without its password, so the operator can still be chosen.
    // The selection is a separate copy and has to be cleared as well.
    for (LoginStore& entrada : operadores_)
        if (entrada.baseOperador.id == operador->base->id) entrada.senha.clear();
    if (operadorSelecionado_ && operadorSelecionado_->baseOperador.id == operador->base->id)
        operadorSelecionado_->senha.clear();
    lembrarLogin_ = false;
    usarNovaConta_ = true;
    // Uses the selection itself, not operadorLogado, whose fallbacks could bring in another
    // operator. With no selection, login and password become empty.
    usarEntrada(operadorSelecionado_);
}

OperadorDto LoginController::getOperador(const QString& login) const {
    // The trimming serves only this test; the search uses the login exactly as typed.
    if (login.trimmed().isEmpty()) throw AppException(QStringLiteral("Preencha o login."));
    const std::optional<OperadorDto> operador = operadorService_->getByLogin(login);
    if (!operador) throw AppException(QStringLiteral("Usuário não encontrado com o login: ") + login + QLatin1Char('.'));
    return *operador;
}

AppConfigDto LoginController::registroDeEnvio() const {
    const std::optional<AppConfigDto> registro = appConfigService_->get();
    if (!registro) throw AppException(QStringLiteral("Não foi possível carregar as informações."));
    return *registro;
}

void LoginController::verificarLimite(AppConfigDto& registro) const {
    const QDateTime agora = Clock::current().now();
    const std::optional<DadosEmpresaDto> empresa = app_.dadosEmpresa();
    // An empty setting exempts nobody. Both numbers go through the same mask removal, so one
    // written with punctuation can match one without.
    const bool isento = empresa && !cnpjIsento_.isEmpty() &&
                        StringExtension::removerMaskCpfCnpj(empresa->cpfCnpj) ==
                            StringExtension::removerMaskCpfCnpj(cnpjIsento_);
    if (registro.isReenvioEmailRecuperacaoSenhaBloqueado(agora) && !isento) {
        // Whole minutes, rounded down: 150000000 / 60000000 gives 2.
        const qint64 minutos = registro.tempoRestanteLiberacaoReenvioEmailRecuperacaoSenha(agora) / kUmMinutoUs;
        throw AppException(QStringLiteral("Você ultrapassou o limite permitido de reenvio de e-mails. Aguarde ") +
                           QString::number(minutos) + QStringLiteral(" minuto(s)."));
    }
    // Reached when no block holds or the company is exempt. Each sending adds one, so the count
    // goes 0, 1, 2, 3; at 3 it returns to 0 here and the next sending makes it 1. The caller's
    // record is replaced by the saved one, so it goes on counting from there.
    if (registro.qtdReenvioEmailRecuperarSenha > 2) {
        registro.qtdReenvioEmailRecuperarSenha = 0;
        registro = appConfigService_->saveOrUpdate(registro);
    }
}

void LoginController::guardarContagem(const AppConfigDto& salvo) {
    // The controller's copy of the settings belongs to the screen's thread, which reads and
    // writes it for the login: the sending, on a worker, leaves it the count to take there.
    const auto guardar = [this, quantidade = salvo.qtdReenvioEmailRecuperarSenha,
                          ultimo = salvo.dataHoraUltimoReenvioEmailRecuperarSenha] {
        if (!settings_) return;
        settings_->qtdReenvioEmailRecuperarSenha = quantidade;
        settings_->dataHoraUltimoReenvioEmailRecuperarSenha = ultimo;
    };
    if (QThread::currentThread() == thread())
        guardar();
    else
        QMetaObject::invokeMethod(this, guardar, Qt::QueuedConnection);
}

bool LoginController::podeEnviarEmailRecuperarSenha() {
    AppConfigDto registro = registroDeEnvio();
    verificarLimite(registro);
    // Needed even though nothing is sent, because verificarLimite may have put the count back to
    // 0.
    guardarContagem(registro);
    return true;
}

QString LoginController::enviarEmail() {
    const std::optional<DadosEmpresaDto> empresa = app_.dadosEmpresa();
    // Read and written here, in the database, never through the screen's copy.
    AppConfigDto registro = registroDeEnvio();
    // Checked before the network call, so a blocked request sends nothing.
    verificarLimite(registro);
    guardarContagem(registro);
    if (!empresa) throw AppException(QStringLiteral("Não foi possível encontrar os dados da empresa."));
    const nlohmann::ordered_json resposta =
        OskelApi::post(QStringLiteral("operador/confirmar_email"), {{"cnpj", empresa->cpfCnpj.toStdString()}});
    // Counted only after the post has returned: if it throws, the count stays. A reply without a
    // usable code still counts, as the save comes before the code is read.
    registro.qtdReenvioEmailRecuperarSenha += 1;
    registro.dataHoraUltimoReenvioEmailRecuperarSenha = Clock::current().now();
    registro = appConfigService_->saveOrUpdate(registro);
    guardarContagem(registro);
    // A reply that is not an object is treated like one without a code. The code may be text or an
    // integer, so "4821" and 4821 both give the same string.
    const auto code = resposta.is_object() ? resposta.find("code") : resposta.end();
    if (code != resposta.end()) {
        if (code->is_string()) return QString::fromStdString(code->get<std::string>());
        if (code->is_number_integer()) return QString::number(code->get<qint64>());
    }
    throw AppException(QStringLiteral("Não foi possível gerar o código de verificação."));
}
