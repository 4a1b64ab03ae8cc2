/*
 * Keeps one encrypted message channel to the payment hub open and turns its callbacks into
 * coroutines that requests can await. A request goes through iniciar, which connects in three
 * timed steps (negotiation, WebSocket opening, handshake), then through invocar, which sends a
 * numbered record and waits for the completion with the same number. Received text is cut into
 * records, which complete requests or become signals. The state decides who handles a failure:
 * while connecting it ends the current step, once connected it starts the reconnection. Any
 * co_await may outlive the object or the connection, so both are checked again afterwards.
 */
#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QThread>
#include <QUrlQuery>
#include <QUuid>
#include <QWebSocket>

#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub_mensagens.h"
#include "app/shared/time/app_timer.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/deployment_settings.h"

using nlohmann::ordered_json;

namespace pagamento_hub_cpp {

constexpr QChar kSeparador(0x1E);
// The hub's records are a few kilobytes; a peer sending more in one record, or one message,
// is faulty or hostile, and what it sends is held in memory until its separator comes.
constexpr qsizetype kMaiorRegistro = qsizetype(1) << 20;

// Values of a record's "type" field. Received pings need no case in aoRegistro: their arrival
// alone has already restarted the silence timer.
enum TipoRegistro { invocacao = 1, completude = 3, ping = 6, fechamento = 7 };

// A missing key, a value that is not text and a json that is not an object all give an empty text,
// so a failed parse can be passed in directly.
QString textoDe(const ordered_json& json, const char* key) {
    const auto found = json.find(key);
    return found != json.end() && found->is_string() ? QString::fromStdString(found->get<std::string>()) : QString();
}

}  // namespace pagamento_hub_cpp

PagamentoHubOpcoes PagamentoHubOpcoes::fromSettings() {
    PagamentoHubOpcoes opcoes;
    const QString url = qEnvironmentVariable(kUrlSetting);
    if (url.isEmpty())
        throw DeploymentSettingException(QStringLiteral("%1 não definido.").arg(QLatin1String(kUrlSetting)));
    opcoes.url = QUrl(url);
    opcoes.chave = DeploymentSettings::requiredAscii(DeploymentSettings::kPagamentoHubChave, 64);
    const QString extra = qEnvironmentVariable(DeploymentSettings::kExtraCertificateAuthorityFile);
    if (!extra.isEmpty()) {
        // setCaCertificates replaces the whole list, so the extra authority is appended to those
        // already configured.
        QList<QSslCertificate> autoridades = opcoes.ssl.caCertificates();
        autoridades << QSslCertificate::fromPath(extra, QSsl::Pem);
        opcoes.ssl.setCaCertificates(autoridades);
    }
    return opcoes;
}

PagamentoHub::PagamentoHub(Preparar preparar, QObject* parent)
    : QObject(parent),
      preparar_(std::move(preparar)),
      rede_(new QNetworkAccessManager(this)),
      ping_(new AppTimer(this)),
      silencio_(new AppTimer(this)),
      prazoEtapa_(new AppTimer(this)) {
    // The silence and step timers fire once per start; the ping timer repeats until stopped.
    silencio_->setSingleShot(true);
    prazoEtapa_->setSingleShot(true);
    connect(ping_, &AppTimer::timeout, this, [this] { enviarRegistro({{"type", pagamento_hub_cpp::ping}}); });
    connect(silencio_, &AppTimer::timeout, this, [this] {
        // abort() may already report the loss through the disconnected slot; the call below then
        // finds the state changed and does nothing.
        if (socket_) socket_->abort();
        aoPerderConexao(QStringLiteral("o hub ficou em silêncio além do tempo do servidor"));
    });
    connect(prazoEtapa_, &AppTimer::timeout, this,
            [this] { encerrarEtapa(QStringLiteral("tempo esgotado ao conectar ao hub de pagamentos")); });
}

std::shared_ptr<PagamentoHub> PagamentoHub::novo(Preparar preparar) {
    return std::shared_ptr<PagamentoHub>(new PagamentoHub(std::move(preparar)), [](PagamentoHub* hub) {
        if (QThread::currentThread() == hub->thread()) delete hub;
        else hub->deleteLater();
    });
}

PagamentoHub::~PagamentoHub() {
    // Whoever still waits resumes with a failure and finds this object gone.
    encerrarEtapa(kConexaoPerdida);
    if (inicio_) inicio_->give(kConexaoPerdida);
    if (pausaReconexao_) pausaReconexao_->give(false);
    falharPendentes(kConexaoPerdida);
}

// Runs once per object, with cliente_ as the mark that it is done. If preparar_ throws, nothing
// has been stored and the state is still `novo`, so a later request tries again.
void PagamentoHub::preparar() {
    if (cliente_) return;
    Preparo preparo = preparar_();
    opcoes_ = std::move(preparo.opcoes);
    encrypter_.emplace(std::move(preparo.encrypter));
    // Built before preparo.cliente is moved from. It stays the same across reconnections, so
    // requests sent after one carry the same origin.
    userId_ = QStringLiteral("group_") + preparo.cliente.cpfCnpj + u'_' + preparo.cliente.serial + u'_' +
              QUuid::createUuid().toString(QUuid::WithoutBraces);
    cliente_ = std::move(preparo.cliente);
    aoMudarConexao_ = std::move(preparo.aoMudarConexao);
}

// Each step gets the full time anew: with the default 3000 ms, the three steps of one connection
// attempt may take about 9 seconds together.
PagamentoHub::Desfecho PagamentoHub::iniciarEtapa() {
    etapa_.emplace();
    prazoEtapa_->start(opcoes_.timeoutRequisicaoMs);
    return *etapa_;
}

// The first outcome wins; a later timeout, reply or socket signal finds no step and is ignored.
// The step is cleared before it is given its outcome, since whoever resumes may start the next
// one.
void PagamentoHub::encerrarEtapa(const QString& falha) {
    if (!etapa_) return;
    prazoEtapa_->stop();
    const Desfecho etapa = *std::exchange(etapa_, std::nullopt);
    etapa.give(falha);
}

// The first request makes the connection; requests arriving while it is being made, or remade
// after a loss, wait on the same inicio_. A closed hub is never reopened.
QCoro::Task<> PagamentoHub::iniciar() {
    QPointer<PagamentoHub> self(this);
    if (estado_ == Estado::conectado) co_return;
    if (estado_ == Estado::fechado) throw AppException(kConexaoPerdida);
    if (estado_ == Estado::novo) {
        preparar();
        estado_ = Estado::conectando;
        inicio_.emplace();
        // A copy, so the waiters can still be answered below if this object is destroyed during
        // the connection.
        const Desfecho inicio = *inicio_;
        const QString falha = co_await conectar();
        // fechar() may have run meanwhile; its state must not be overwritten. A plain failure
        // returns to `novo`, which lets the next request connect again.
        if (self && estado_ == Estado::conectando) {
            estado_ = falha.isEmpty() ? Estado::conectado : Estado::novo;
            if (falha.isEmpty()) {
                // Announced on the first connection only; a reconnection keeps the same userId_,
                // so the identity stays right.
                cliente_->conexaoId = userId_;
                if (aoMudarConexao_) aoMudarConexao_(userId_);
            }
        }
        inicio.give(falha);
    }
    if (!self || !inicio_) throw AppException(kConexaoPerdida);
    const Desfecho inicio = *inicio_;
    const QString falha = co_await inicio;
    if (!self) throw AppException(kConexaoPerdida);
    // The technical reason goes to the log, while the operator gets the general message.
    if (!falha.isEmpty()) {
        Logger::saveLogFile(QStringLiteral("Hub de pagamentos: ") + falha, QString(), true);
        throw AppException(kSemConexao);
    }
}

// One connection attempt, for both iniciar and reconectar. It returns the failure's text, empty on
// success, and leaves the change of estado_ to the caller.
QCoro::Task<QString> PagamentoHub::conectar() {
    QPointer<PagamentoHub> self(this);
    {
        QUrl url = opcoes_.url;
        // With the path "/pagamento" the request goes to
        // "/pagamento/negotiate?negotiateVersion=1".
        url.setPath(url.path() + QStringLiteral("/negotiate"));
        url.setQuery(QStringLiteral("negotiateVersion=1"));
        QNetworkRequest pedido(url);
        pedido.setRawHeader("chave", opcoes_.chave);
        pedido.setRawHeader("userId", userId_.toUtf8());
        pedido.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain;charset=UTF-8"));
        pedido.setSslConfiguration(opcoes_.ssl);
        const Desfecho etapa = iniciarEtapa();
        QPointer<QNetworkReply> resposta = rede_->post(pedido, QByteArray());
        connect(resposta, &QNetworkReply::finished, this, [this, resposta] {
            if (!resposta) return;
            resposta->deleteLater();
            const int status = resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            // Status 0 means that no HTTP answer came, so the network error is the reason to
            // report; an answer with a bad status is reported by its number below.
            if (resposta->error() != QNetworkReply::NoError && status == 0)
                return encerrarEtapa(QStringLiteral("negociação: ") + resposta->errorString());
            if (status != 200) return encerrarEtapa(QStringLiteral("negociação recusada com o status %1").arg(status));
            const ordered_json corpo = ordered_json::parse(resposta->readAll().toStdString(), nullptr, false);
            token_ = pagamento_hub_cpp::textoDe(corpo, "connectionToken");
            if (token_.isEmpty()) token_ = pagamento_hub_cpp::textoDe(corpo, "connectionId");
            bool webSockets = false;
            if (corpo.is_object() && corpo.contains("availableTransports") && corpo["availableTransports"].is_array())
                for (const ordered_json& t : corpo["availableTransports"])
                    if (t.is_object() && pagamento_hub_cpp::textoDe(t, "transport") == QLatin1String("WebSockets"))
                        webSockets = true;
            if (token_.isEmpty() || !webSockets)
                return encerrarEtapa(QStringLiteral("negociação sem conexão por WebSockets"));
            encerrarEtapa(QString());
        });
        const QString falha = co_await etapa;
        if (!self) co_return kConexaoPerdida;
        // After a timeout the request is still running. Aborting it emits finished, whose slot
        // releases the reply; this must happen before the next step starts, or that slot would end
        // the wrong step.
        if (resposta && !resposta->isFinished()) resposta->abort();
        if (!falha.isEmpty()) co_return falha;
    }

    QUrl url = opcoes_.url;
    // "http" becomes "ws"; any other scheme becomes "wss".
    url.setScheme(url.scheme() == QLatin1String("http") ? QStringLiteral("ws") : QStringLiteral("wss"));
    QUrlQuery query;
    // QUrlQuery leaves a "+" as it is, which a server may read as a space. Encoded first, a token
    // "a+b" travels as "a%2Bb".
    query.addQueryItem(QStringLiteral("id"), QString::fromLatin1(QUrl::toPercentEncoding(token_)));
    url.setQuery(query);
    QNetworkRequest pedido(url);
    pedido.setRawHeader("chave", opcoes_.chave);
    pedido.setRawHeader("userId", userId_.toUtf8());
    if (socket_) socket_->deleteLater();
    auto* socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    // Every slot below compares its own socket with socket_, so late signals of a replaced or
    // dropped socket are ignored.
    socket_ = socket;
    // An unfinished record of the previous connection must not be joined to the first one of this
    // connection.
    recebido_.clear();
    socket->setSslConfiguration(opcoes_.ssl);
    socket->setMaxAllowedIncomingMessageSize(quint64(pagamento_hub_cpp::kMaiorRegistro));
    socket->setMaxAllowedIncomingFrameSize(quint64(pagamento_hub_cpp::kMaiorRegistro));
    connect(socket, &QWebSocket::connected, this, [this, socket] {
        if (socket == socket_) encerrarEtapa(QString());
    });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] {
        if (socket != socket_) return;
        // While a step runs, the closing is that step's failure and conectar returns it; otherwise
        // an established connection was lost.
        if (etapa_) return encerrarEtapa(QStringLiteral("WebSocket fechado: ") + socket->errorString());
        aoPerderConexao(socket->errorString());
    });
    connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this, socket](QAbstractSocket::SocketError) {
        if (socket == socket_ && etapa_) encerrarEtapa(QStringLiteral("WebSocket: ") + socket->errorString());
    });
    connect(socket, &QWebSocket::textMessageReceived, this, [this, socket](const QString& texto) {
        if (socket == socket_) aoReceber(texto);
    });
    // The step exists before open() is called, so an early signal already finds it.
    const Desfecho abertura = iniciarEtapa();
    socket->open(pedido);
    QString falha = co_await abertura;
    if (!self) co_return kConexaoPerdida;
    if (falha.isEmpty()) {
        const Desfecho handshake = iniciarEtapa();
        // Set before sending, so the next record received is read as the handshake's answer. It is
        // cleared again below in case no answer came in time.
        aguardandoHandshake_ = true;
        enviarRegistro({{"protocol", "json"}, {"version", 1}});
        falha = co_await handshake;
        if (!self) co_return kConexaoPerdida;
        aguardandoHandshake_ = false;
    }
    if (!falha.isEmpty()) {
        // fechar() may already have taken the socket and scheduled its deletion; the local pointer
        // is then left alone. Clearing socket_ before abort() keeps the disconnected slot from
        // reacting.
        if (socket == socket_) {
            socket_ = nullptr;
            socket->abort();
            socket->deleteLater();
        }
        co_return falha;
    }
    // Both timers start only now: pings are not sent before the handshake is accepted, and until
    // then the step's deadline does the watching.
    ping_->start(opcoes_.keepAliveMs);
    silencio_->start(opcoes_.timeoutServidorMs);
    co_return QString();
}

// Without a socket the record is dropped. The handshake passes through here too, but does not
// start the pings, as ping_ is not active yet.
void PagamentoHub::enviarRegistro(const ordered_json& registro) {
    if (!socket_) return;
    socket_->sendTextMessage(QString::fromStdString(registro.dump()) + pagamento_hub_cpp::kSeparador);
    // A ping is due only after a quiet period of sending.
    if (ping_->isActive()) ping_->start(opcoes_.keepAliveMs);
}

// Messages and records need not line up: one message may hold several records or only a piece of
// one. Complete records are taken out in order and the rest waits in recebido_ for its separator.
void PagamentoHub::aoReceber(const QString& texto) {
    recebido_ += texto;
    // Any text from the hub counts as a sign of life, even a piece of a record.
    if (estado_ == Estado::conectado) silencio_->start(opcoes_.timeoutServidorMs);
    qsizetype fim;
    while ((fim = recebido_.indexOf(pagamento_hub_cpp::kSeparador)) >= 0) {
        const QString registro = recebido_.left(fim);
        recebido_.remove(0, fim + 1);
        // With exceptions off, unreadable text gives a discarded value, which is not an object and
        // is skipped below.
        const ordered_json json = ordered_json::parse(registro.toStdString(), nullptr, false);
        if (aguardandoHandshake_) {
            aguardandoHandshake_ = false;
            // An object without "error", such as an empty one, accepts the handshake.
            const QString falha = !json.is_object() ? QStringLiteral("resposta ilegível ao handshake")
                                  : json.contains("error") ? QStringLiteral("handshake recusado: ") +
                                                                 pagamento_hub_cpp::textoDe(json, "error")
                                                           : QString();
            encerrarEtapa(falha);
            continue;
        }
        if (json.is_object()) aoRegistro(json);
        // The record may have closed the connection; whatever follows it in the buffer belongs to
        // that connection and is not processed.
        if (!socket_) return;
    }
    // Only the unfinished remainder is measured here. The socket's own limits cover a single
    // message, not a record spread over many.
    if (recebido_.size() > pagamento_hub_cpp::kMaiorRegistro) {
        recebido_.clear();
        const QString motivo = QStringLiteral("registro maior que o limite");
        if (etapa_) return encerrarEtapa(motivo);
        aoPerderConexao(motivo);
    }
}

void PagamentoHub::aoRegistro(const ordered_json& registro) {
    const auto tipo = registro.find("type");
    if (tipo == registro.end() || !tipo->is_number_integer()) return;
    switch (tipo->get<int>()) {
        case pagamento_hub_cpp::invocacao: {
            const auto argumentos = registro.find("arguments");
            // The hub is calling this client; a call without arguments becomes an empty array,
            // which aoEvento ignores.
            aoEvento(pagamento_hub_cpp::textoDe(registro, "target"),
                     argumentos != registro.end() ? *argumentos : ordered_json::array());
            return;
        }
        case pagamento_hub_cpp::completude: {
            const QString id = pagamento_hub_cpp::textoDe(registro, "invocationId");
            const auto pendente = invocacoes_.find(id);
            if (pendente == invocacoes_.end()) return;
            // Copied and removed before it is answered, since the resumed request may send another
            // one and change the table.
            const Desfecho desfecho = pendente.value();
            invocacoes_.erase(pendente);
            const QString erro = pagamento_hub_cpp::textoDe(registro, "error");
            // An empty text would mean success, so an "error" that is empty or not text becomes
            // "erro".
            desfecho.give(erro.isEmpty() && registro.contains("error") ? QStringLiteral("erro") : erro);
            return;
        }
        case pagamento_hub_cpp::fechamento: {
            const auto reconectar = registro.find("allowReconnect");
            // Reconnection needs an explicit true; a missing or non-boolean value closes the hub
            // for good.
            const bool permite = reconectar != registro.end() && reconectar->is_boolean() && reconectar->get<bool>();
            const QString motivo = QStringLiteral("o hub fechou a conexão: ") + pagamento_hub_cpp::textoDe(registro, "error");
            if (socket_) {
                // socket_ is emptied first, so the disconnected slot stays silent and the hub's
                // own reason is the one logged.
                QWebSocket* socket = std::exchange(socket_, nullptr);
                socket->abort();
                socket->deleteLater();
            }
            if (permite) {
                aoPerderConexao(motivo);
            } else {
                Logger::saveLogFile(QStringLiteral("Hub de pagamentos: ") + motivo, QString(), true);
                fechar();
            }
            return;
        }
        default: return;
    }
}

// The first argument is the envelope: its decrypted text is the JSON object that becomes the
// signal's DTO. Method names not listed here are ignored.
void PagamentoHub::aoEvento(const QString& metodo, const ordered_json& argumentos) {
    if (!argumentos.is_array() || argumentos.empty() || !argumentos[0].is_string()) return;
    const QString envelope = QString::fromStdString(argumentos[0].get<std::string>());
    if (envelope.isEmpty()) return;
    try {
        const ordered_json json = ordered_json::parse(encrypter_->decrypt(envelope).toStdString(), nullptr, false);
        if (!json.is_object()) throw FormatException(QStringLiteral("Mensagem do hub de pagamentos não é um objeto."));
        using namespace PagamentoHubMensagens;
        if (metodo == QLatin1String("POSVinculado")) emit aplicativoVinculado(posFromJson(json));
        else if (metodo == QLatin1String("PagamentoEfetuado")) emit pagamentoEfetuado(transacaoFromJson(json));
        else if (metodo == QLatin1String("PagamentoExcluido")) emit pagamentoExcluido(transacaoFromJson(json));
        else if (metodo == QLatin1String("Erro")) emit erro(erroFromJson(json));
        else if (metodo == QLatin1String("Aviso")) emit aviso(avisoFromJson(json));
        else if (metodo == QLatin1String("StatusPagamento")) emit statusPagamento(statusFromJson(json));
    } catch (const std::exception& falha) {
        Logger::saveLogFile(falha, QStringLiteral("Hub de pagamentos: mensagem \"%1\" descartada.").arg(metodo));
    }
}

void PagamentoHub::falharPendentes(const QString& motivo) {
    // The table is emptied before anyone is answered, so a request added by a resumed caller is
    // neither failed here nor disturbs the loop.
    for (const Desfecho& pendente : std::exchange(invocacoes_, {})) pendente.give(motivo);
}

// One loss can be reported several times, by the socket, the silence timer or a close record; only
// the first report finds `conectado` and acts.
void PagamentoHub::aoPerderConexao(const QString& motivo) {
    if (estado_ != Estado::conectado) return;
    Logger::saveLogFile(QStringLiteral("Hub de pagamentos: conexão perdida (") + motivo + u')', QString(), true);
    estado_ = Estado::reconectando;
    ping_->stop();
    silencio_->stop();
    falharPendentes(kConexaoPerdida);
    if (socket_) std::exchange(socket_, nullptr)->deleteLater();
    // A fresh result for requests made from now on: iniciar waits on it until reconectar succeeds
    // or fechar gives up.
    inicio_.emplace();
    // The task is not awaited: a QCoro task starts at once and runs on after its handle is gone.
    reconectar(0);
}

// With the default pauses of 0, 2, 10 and 30 seconds there are four attempts over 42 seconds of
// waiting, plus up to about 9 seconds for each attempt. When the last one fails the hub closes.
QCoro::Task<> PagamentoHub::reconectar(int tentativa) {
    QPointer<PagamentoHub> self(this);
    for (; tentativa < opcoes_.esperasReconexaoMs.size(); ++tentativa) {
        const AsyncResult<bool> pausa;
        // Kept in the member so that fechar can end the pause early; the state check after it then
        // stops the loop.
        pausaReconexao_ = pausa;
        AppTimer::singleShot(opcoes_.esperasReconexaoMs[tentativa], this, [pausa] { pausa.give(true); });
        co_await pausa;
        if (!self || estado_ != Estado::reconectando) co_return;
        const QString falha = co_await conectar();
        if (!self || estado_ != Estado::reconectando) co_return;
        if (falha.isEmpty()) {
            estado_ = Estado::conectado;
            if (inicio_) inicio_->give(QString());
            co_return;
        }
        Logger::saveLogFile(QStringLiteral("Hub de pagamentos: reconexão falhou (") + falha + u')', QString(), true);
    }
    fechar();
}

// Further calls do nothing. The state changes first, so coroutines resumed by the calls below see
// a closed hub and do not go on connecting.
void PagamentoHub::fechar() {
    if (estado_ == Estado::fechado) return;
    // Closing from `novo`, before any attempt or after a failed first one, emits no desconectado.
    const bool estavaAberta = estado_ != Estado::novo;
    estado_ = Estado::fechado;
    ping_->stop();
    silencio_->stop();
    encerrarEtapa(kConexaoPerdida);
    if (inicio_) inicio_->give(kConexaoPerdida);
    if (pausaReconexao_) pausaReconexao_->give(false);
    falharPendentes(kConexaoPerdida);
    if (socket_) {
        QWebSocket* socket = std::exchange(socket_, nullptr);
        socket->close();
        socket->deleteLater();
    }
    if (estavaAberta) emit desconectado();
}

void PagamentoHub::dispose() {
    fechar();
    // The emptied id also keeps a second call from notifying again.
    if (!cliente_ || cliente_->conexaoId.isEmpty()) return;
    cliente_->conexaoId = QString();
    if (aoMudarConexao_) aoMudarConexao_(QString());
}

// Sends one request and waits for its completion. There is no time limit of its own: the wait ends
// with the hub's completion record, or with a failure once the connection is lost or closed.
QCoro::Task<> PagamentoHub::invocar(QString metodo, ordered_json mensagem) {
    QPointer<PagamentoHub> self(this);
    if (estado_ != Estado::conectado) co_await iniciar();
    // The connection may have dropped between the answer to the waiters and this coroutine
    // resuming.
    if (!self || estado_ != Estado::conectado) throw AppException(kConexaoPerdida);
    const QString id = QString::number(++proximaInvocacao_);
    const Desfecho desfecho;
    // Registered before sending, so the completion finds it.
    invocacoes_.insert(id, desfecho);
    // The whole message is encrypted into one text, the call's only argument; the method's name
    // and the invocation's number stay outside the envelope.
    enviarRegistro({{"type", pagamento_hub_cpp::invocacao},
                    {"invocationId", id.toStdString()},
                    {"target", metodo.toStdString()},
                    {"arguments", ordered_json::array({encrypter_->encrypt(QString::fromStdString(mensagem.dump())).toStdString()})}});
    const QString falha = co_await desfecho;
    if (falha.isEmpty()) co_return;
    // A lost connection and a refusal by the hub arrive through the same result and are told apart
    // by this text. A refusal's details go only to the log.
    if (falha == kConexaoPerdida) throw AppException(falha);
    Logger::saveLogFile(QStringLiteral("Hub de pagamentos: %1 recusado (%2)").arg(metodo, falha), QString(), true);
    throw AppException(QStringLiteral("O sistema do pagamento integrado recusou a solicitação."));
}

QCoro::Task<> PagamentoHub::vincularPOS(QString codigoVinculacao) {
    QPointer<PagamentoHub> self(this);
    co_await iniciar();
    if (!self || !cliente_) throw AppException(QStringLiteral("Dados do cliente não carregados."));
    // Read again for each link, because preparar() keeps the identity of the first request. Only
    // the name is renewed; the serial and connection id stay those of this connection.
    cliente_->nome = preparar_().cliente.nome;
    co_await invocar(QStringLiteral("VincularPOS"), PagamentoHubMensagens::vinculacaoToJson(*cliente_, codigoVinculacao));
}

// `pagamento` is filled through the reference after a wait, so it must live until the task ends.
QCoro::Task<> PagamentoHub::solicitarPagamento(QString serialPOS, PagamentoHubDto& pagamento) {
    QPointer<PagamentoHub> self(this);
    co_await iniciar();
    if (!self) throw AppException(kConexaoPerdida);
    // Filled after iniciar, because cliente_ and userId_ do not exist until preparar() has run.
    pagamento.serialPOS = serialPOS;
    pagamento.serialCliente = cliente_->serial;
    pagamento.origemConexaoId = userId_;
    pagamento.pdv = cliente_->pdv;
    co_await invocar(QStringLiteral("SolicitarPagamento"), PagamentoHubMensagens::toJson(pagamento));
}

QCoro::Task<> PagamentoHub::abortarPagamento(QString serialPOS, PagamentoHubDto& pagamento) {
    // The identity is needed before invocar connects, so it is prepared here directly. pdv is left
    // as the charge filled it.
    preparar();
    pagamento.serialPOS = serialPOS;
    pagamento.serialCliente = cliente_->serial;
    pagamento.origemConexaoId = userId_;
    co_await invocar(QStringLiteral("AbortarPagamento"), PagamentoHubMensagens::toJson(pagamento));
}

// Takes the transaction by value: the fields filled here do not reach the caller's object.
QCoro::Task<> PagamentoHub::solicitarExclusaoPagamento(QString serialPOS, TransacaoHubDto transacao) {
    QPointer<PagamentoHub> self(this);
    co_await iniciar();
    if (!self) throw AppException(kConexaoPerdida);
    transacao.serialCliente = cliente_->serial;
    transacao.serialPOS = serialPOS;
    transacao.origemConexaoId = userId_;
    transacao.pdv = cliente_->pdv;
    co_await invocar(QStringLiteral("SolicitarExclusaoPagamento"), PagamentoHubMensagens::toJson(transacao));
}
