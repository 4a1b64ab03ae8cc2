/*
 * Plays a payment hub on a loopback TLS port. The listener passes its sockets to a look at the
 * request head, which gives the WebSocket upgrade to one server and relays other traffic to the
 * plain HTTP server that answers the negotiation. The negotiation issues a token tied to a user
 * id, and the upgrade must present a known token to be kept. The first record on a connection is
 * its handshake; later invocations are stored, completed, handed to the scripted POS and then
 * announced by a signal. The token list is shared with the negotiation's thread, so it is used
 * under the mutex.
 */
#include "testing/stand_ins/pagamento_hub/pagamento_hub_server.h"

#include <QDateTime>
#include <QFile>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTimer>
#include <QUrlQuery>
#include <QUuid>
#include <QWebSocket>
#include <QWebSocketServer>

#include "pkg_utils/utils/aes_cbc.h"

using nlohmann::ordered_json;

namespace pagamento_hub_server {

// Ends a record. Received text is cut at this character, not at message borders, because one
// WebSocket message may hold several records or a part of one.
constexpr QChar kSeparador(0x1E);

QByteArray ler(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// A value that is not an object, a missing key and a field of another type all give a null string,
// so callers can read a client's record without type checks of their own.
QString textoDe(const ordered_json& json, const char* key) {
    const auto found = json.is_object() ? json.find(key) : json.end();
    return json.is_object() && found != json.end() && found->is_string() ? QString::fromStdString(found->get<std::string>())
                                                                         : QString();
}

}  // namespace pagamento_hub_server

PagamentoHubServer::PagamentoHubServer() {
    http_.routePattern(QStringLiteral("POST"), QStringLiteral("/pagamento/negotiate"), [this](const LoopbackRequest& r) {
        const QByteArray userId = r.header("userId");
        // The whole query string is compared, so a request with a further parameter gets 401 too.
        // Refusing an empty user id here lets aoWebSocket use an empty one to mean an unknown
        // token.
        if (r.header("chave") != kChave || userId.isEmpty() || r.query != QLatin1String("negotiateVersion=1"))
            return LoopbackResponse::of(401);
        const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
        {
            // The token is in the list before the response carries it to the client, so the
            // upgrade that follows finds it.
            QMutexLocker lock(&mutex_);
            tokens_ << qMakePair(token, QString::fromUtf8(userId));
        }
        // The connection id is a second UUID that is not stored: the upgrade has to present
        // connectionToken, not connectionId.
        const ordered_json corpo = {
            {"negotiateVersion", 1},
            {"connectionId", QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString()},
            {"connectionToken", token.toStdString()},
            {"availableTransports",
             ordered_json::array({{{"transport", "WebSockets"}, {"transferFormats", {"Text", "Binary"}}}})}};
        return LoopbackResponse::of(200, QByteArray::fromStdString(corpo.dump()));
    });
    http_.start();

    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(pagamento_hub_server::ler(certificado_.certificatePemPath), QSsl::Pem));
    tls.setPrivateKey(QSslKey(pagamento_hub_server::ler(certificado_.privateKeyPemPath), QSsl::Rsa, QSsl::Pem));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    tls_ = new QSslServer(this);
    tls_->setSslConfiguration(tls);
    // QSslServer queues a socket and emits this signal once the TLS handshake is done, so aceitar
    // gets sockets that are already encrypted.
    connect(tls_, &QSslServer::pendingConnectionAvailable, this, &PagamentoHubServer::aceitar);
    // Port 0 lets the system pick a free port, which url() reads back, so several hubs can run
    // side by side.
    if (!tls_->listen(QHostAddress::LocalHost, 0)) throw std::runtime_error("hub double cannot listen");

    // This server does not listen. It gets its sockets through handleConnection, and runs in
    // non-secure mode because the TLS layer is already handled by the socket it is given.
    ws_ = new QWebSocketServer(QStringLiteral("hub"), QWebSocketServer::NonSecureMode, this);
    connect(ws_, &QWebSocketServer::newConnection, this, &PagamentoHubServer::aoWebSocket);
}

PagamentoHubServer::~PagamentoHubServer() {
    for (const std::shared_ptr<Conexao>& c : conexoes_)
        if (c->socket) c->socket->abort();
    // The relayed connections go with the listener, so the routes behind it stop at once.
    delete tls_;
    // mutex_ and tokens_ are declared after http_ and so are destroyed before it. The negotiation
    // handler uses both, hence the explicit stop while they still exist.
    http_.stop();
}

QString PagamentoHubServer::url() const {
    return QStringLiteral("https://127.0.0.1:%1/pagamento").arg(tls_->serverPort());
}

QByteArray PagamentoHubServer::certificateAuthorityPem() const { return autoridade_.certificatePem(); }

QSslConfiguration PagamentoHubServer::sslCliente() const {
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    // This replaces the default authorities instead of adding to them, so a client with this
    // configuration accepts certificates of the test authority alone.
    ssl.setCaCertificates({QSslCertificate(autoridade_.certificatePem(), QSsl::Pem)});
    return ssl;
}

int PagamentoHubServer::conexoesAbertas() const {
    int abertas = 0;
    // The list keeps the entries of ended connections, so its size says nothing about open ones;
    // the socket may be gone or closing.
    for (const std::shared_ptr<Conexao>& c : conexoes_)
        if (c->socket && c->socket->state() == QAbstractSocket::ConnectedState) ++abertas;
    return abertas;
}

// Connections already open stay up. A test that wants the hub to seem down also calls
// derrubarConexoes or fecharConexoes.
void PagamentoHubServer::recusar(bool recusa) { recusa_ = recusa; }

void PagamentoHubServer::aceitar() {
    while (QTcpSocket* socket = tls_->nextPendingConnection()) {
        // The refusal comes after the TLS handshake, so the client sees its connection cut without
        // any HTTP answer.
        if (recusa_) {
            ++recusadas_;
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { aoDados(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The request may have arrived before readyRead was connected, and no signal would come
        // again for bytes already buffered.
        if (socket->bytesAvailable()) aoDados(socket);
    }
}

// The request's head decides: the upgrade goes to the WebSocket server, anything else to the
// HTTP routes.
void PagamentoHubServer::aoDados(QTcpSocket* socket) {
    // Peeking leaves the bytes in the socket, so whichever side takes it over reads the request
    // from its first byte.
    const QByteArray inicio = socket->peek(8192);
    const qsizetype fimCabecalho = inicio.indexOf("\r\n\r\n");
    // The head is still incomplete; the next readyRead looks again from the start.
    if (fimCabecalho < 0) return;
    // The choice is made once per socket. Without this, later data would be inspected as if it
    // were a new request head.
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    // Lower case makes the tests below independent of how the client writes its headers: "Upgrade:
    // WebSocket" matches as well.
    const QByteArray cabecalho = inicio.left(fimCabecalho).toLower();
    if (cabecalho.startsWith("get /pagamento?") && cabecalho.contains("\r\nupgrade: websocket")) {
        ws_->handleConnection(socket);
        return;
    }
    encaminhar(socket);
}

void PagamentoHubServer::encaminhar(QTcpSocket* socket) {
    // As a child of the client's socket, the onward connection is deleted together with it.
    auto* destino = new QTcpSocket(socket);
    // The request was just peeked at, so this first read sends it whole, along with anything that
    // came while connecting.
    connect(destino, &QTcpSocket::connected, socket, [socket, destino] { destino->write(socket->readAll()); });
    connect(socket, &QTcpSocket::readyRead, destino, [socket, destino] {
        // Before the onward connection is up the data stays in the client's socket, where the
        // connected handler picks it up in order.
        if (destino->state() == QAbstractSocket::ConnectedState) destino->write(socket->readAll());
    });
    connect(destino, &QTcpSocket::readyRead, socket, [socket, destino] { socket->write(destino->readAll()); });
    connect(destino, &QTcpSocket::disconnected, socket, [socket] { socket->disconnectFromHost(); });
    destino->connectToHost(QHostAddress::LocalHost, static_cast<quint16>(http_.port()));
}

void PagamentoHubServer::aoWebSocket() {
    while (QWebSocket* socket = ws_->nextPendingConnection()) {
        const QString token = QUrlQuery(socket->requestUrl()).queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded);
        QString userId;
        {
            QMutexLocker lock(&mutex_);
            // A token is not removed when used, so a client can open another connection with it.
            // An unknown token leaves userId empty.
            for (const auto& [conhecido, usuario] : tokens_)
                if (conhecido == token) userId = usuario;
        }
        // The upgrade itself has succeeded by now, so a bad token or key shows to the client as a
        // close with the policy code, not as an HTTP status.
        if (userId.isEmpty() || socket->request().rawHeader("chave") != kChave) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
            socket->deleteLater();
            continue;
        }
        ++conexoesAceitas_;
        // Shared by the list and the message handler. The entry outlives its socket, whose
        // QPointer turns null on deletion, and that is why the loops over the list test it first.
        auto conexao = std::make_shared<Conexao>();
        conexao->socket = socket;
        conexao->userId = userId;
        conexoes_ << conexao;
        connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QWebSocket::textMessageReceived, this, [this, conexao](const QString& texto) {
            conexao->recebido += texto;
            qsizetype fim;
            // Text after the last separator waits in the buffer for the next message. The socket
            // is tested on each round because a reaction run inside the loop may end the
            // connection.
            while (conexao->socket && (fim = conexao->recebido.indexOf(pagamento_hub_server::kSeparador)) >= 0) {
                // Parsing without exceptions turns bad text into a discarded value, which is not
                // an object and is dropped by the type check below.
                const ordered_json registro = ordered_json::parse(conexao->recebido.left(fim).toStdString(), nullptr, false);
                // Removed before handling, so that a `continue` below moves on to the next record
                // instead of meeting this one again.
                conexao->recebido.remove(0, fim + 1);
                // The first record counts as the handshake whatever it holds: protocol "json" is
                // answered with an empty object, anything else with an error record.
                if (!conexao->handshake) {
                    conexao->handshake = true;
                    enviarRegistro(conexao->socket, registro.is_object() && pagamento_hub_server::textoDe(registro, "protocol") ==
                                                                             QLatin1String("json")
                                                        ? ordered_json::object()
                                                        : ordered_json{{"error", "Protocolo não suportado."}});
                    continue;
                }
                Invocacao invocacao;
                invocacao.userId = conexao->userId;
                if (!registro.is_object()) continue;
                const auto tipo = registro.find("type");
                if (tipo == registro.end() || !tipo->is_number_integer()) continue;
                if (*tipo == 6) {
                    ++pings_;
                    continue;
                }
                if (*tipo != 1) continue;
                invocacao.metodo = pagamento_hub_server::textoDe(registro, "target");
                const auto argumentos = registro.find("arguments");
                // The envelope must be the single argument and a string. Otherwise the message
                // stays null, but the invocation is still stored and announced.
                if (argumentos != registro.end() && argumentos->is_array() && argumentos->size() == 1 &&
                    (*argumentos)[0].is_string())
                    invocacao.mensagem = decifrar(QString::fromStdString((*argumentos)[0].get<std::string>()));
                invocacoes_ << invocacao;
                // Completion goes out before the POS reacts, so the client sees its call finished
                // before any message the POS sends at once.
                if (completar_)
                    enviarRegistro(conexao->socket,
                                   {{"type", 3}, {"invocationId", pagamento_hub_server::textoDe(registro, "invocationId").toStdString()}, {"result", nullptr}});
                if (pos_) pos_(*this, invocacao);
                emit invocado();
            }
        });
    }
}

void PagamentoHubServer::enviarRegistro(QWebSocket* socket, const ordered_json& registro) {
    if (socket) socket->sendTextMessage(QString::fromStdString(registro.dump()) + pagamento_hub_server::kSeparador);
}

void PagamentoHubServer::enviarArgumentos(const QString& metodo, const ordered_json& argumentos) {
    // A client still waiting for its handshake answer would take an invocation for that answer, so
    // such connections are passed over.
    for (const std::shared_ptr<Conexao>& c : conexoes_)
        if (c->socket && c->handshake)
            enviarRegistro(c->socket, {{"type", 1}, {"target", metodo.toStdString()}, {"arguments", argumentos}});
}

void PagamentoHubServer::enviar(const QString& metodo, const ordered_json& mensagem) {
    // The message is encrypted once, and the same envelope is sent to each connection as the
    // single argument.
    enviarArgumentos(metodo, ordered_json::array({cifrar(mensagem).toStdString()}));
}

void PagamentoHubServer::fecharConexoes(bool permiteReconectar) {
    for (const std::shared_ptr<Conexao>& c : conexoes_)
        if (c->socket) {
            // The close record has to go before close(), as nothing can be sent on the socket
            // afterwards.
            enviarRegistro(c->socket, {{"type", 7}, {"error", "Servidor encerrado."}, {"allowReconnect", permiteReconectar}});
            c->socket->close();
        }
}

void PagamentoHubServer::enviarTextoBruto(const QString& texto) {
    for (const std::shared_ptr<Conexao>& c : conexoes_)
        if (c->socket && c->handshake) c->socket->sendTextMessage(texto);
}

void PagamentoHubServer::derrubarConexoes() {
    for (const std::shared_ptr<Conexao>& c : conexoes_)
        if (c->socket) c->socket->abort();
}

QString PagamentoHubServer::cifrar(const ordered_json& mensagem) {
    const std::optional<QByteArray> cifrado =
        AesCbc::cifrar(QByteArray::fromStdString(mensagem.dump()), QByteArray(kAesKey), QByteArray(kAesIv));
    return cifrado ? QString::fromLatin1(cifrado->toBase64()) : QString();
}

// Reverses cifrar: base64, then AES, then JSON. A failed decryption gives null, and clear text
// that is not JSON gives a discarded value.
ordered_json PagamentoHubServer::decifrar(const QString& envelope) {
    const std::optional<QByteArray> claro =
        AesCbc::decifrar(QByteArray::fromBase64(envelope.toLatin1()), QByteArray(kAesKey), QByteArray(kAesIv));
    return claro ? ordered_json::parse(claro->toStdString(), nullptr, false) : ordered_json();
}

// Returns a reaction that answers through timers at multiples of esperaMs. With 300, a charge gets
// its status texts after 300 and 600 ms and its confirmation after 900 ms. Methods it does not
// name get no reaction.
PagamentoHubServer::Pos PagamentoHubServer::posAprovando(int esperaMs, Confirmacao confirmacao) {
    return [esperaMs, confirmacao](PagamentoHubServer& hub, const Invocacao& invocacao) {
        const ordered_json m = invocacao.mensagem;
        // The hub may be destroyed while a timer is pending; the guarded pointer, also given as
        // the timer's context, then keeps the action from running.
        QPointer<PagamentoHubServer> servidor(&hub);
        const auto depois = [servidor, esperaMs](int passo, std::function<void(PagamentoHubServer&)> acao) {
            QTimer::singleShot(esperaMs * passo, servidor, [servidor, acao] {
                if (servidor) acao(*servidor);
            });
        };
        // Taken when the request comes in, so the confirmation carries this time and not the later
        // one at which it is sent.
        const QString agora = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
        if (invocacao.metodo == QLatin1String("VincularPOS")) {
            depois(1, [](PagamentoHubServer& h) {
                h.enviar(QStringLiteral("POSVinculado"),
                         {{"nome", "POS Balcão"}, {"status", 1}, {"serial", "POS-SERIAL-01"}, {"possuiPix", true}});
            });
        } else if (invocacao.metodo == QLatin1String("SolicitarPagamento")) {
            // A PIX charge (kind 3) shows its QR code on the POS; every other kind asks for the card.
            const bool pix = m.value("tipo", 1) == kTipoPix;
            depois(1, [pix](PagamentoHubServer& h) {
                h.enviar(QStringLiteral("StatusPagamento"),
                         {{"mensagem", pix ? "Aguardando pagamento do PIX" : "Insira ou aproxime o cartão"}});
            });
            depois(2, [](PagamentoHubServer& h) { h.enviar(QStringLiteral("StatusPagamento"), {{"mensagem", "Processando..."}}); });
            depois(3, [m, agora, confirmacao](PagamentoHubServer& h) {
                // One counter for the whole process, so transaction ids do not repeat between
                // hubs. The first confirmation has TX-1, AUT101 and NSU1001.
                static int sequencia = 0;
                ++sequencia;
                const ordered_json cancelada = confirmacao.cancelada ? ordered_json(agora.toStdString()) : ordered_json();
                h.enviar(QStringLiteral("PagamentoEfetuado"),
                         {{"serialPOS", m.value("serialPOS", "")}, {"serialCliente", m.value("serialCliente", "")},
                          {"origemConexaoId", m.value("origemConexaoId", "")},
                          {"valor", confirmacao.valor ? ordered_json(*confirmacao.valor) : m.value("valor", ordered_json(0.0))},
                          {"id", "TX-" + std::to_string(sequencia)}, {"codigoAutorizacao", "AUT" + std::to_string(100 + sequencia)},
                          {"codigoTransacao", "CT-" + std::to_string(sequencia)}, {"nsu", "NSU" + std::to_string(1000 + sequencia)},
                          {"tipoParcelamento", m.value("tipoParcelamento", ordered_json())}, {"parcelas", m.value("numeroParcelas", 1)},
                          {"nomeAdquirente", "Stone"}, {"bandeiraCartao", 2}, {"codigoExterno", m.value("codigoExterno", "")},
                          {"cnpjInstituicaoFinanceira", "16501555000157"}, {"dataHoraCancelada", cancelada},
                          {"dataHoraCriado", agora.toStdString()}, {"tipo", m.value("tipo", 1)}, {"pdv", m.value("pdv", ordered_json())},
                          {"serialDispositivo", "POS-DEVICE-01"}, {"tipoVenda", m.value("tipoVenda", ordered_json())}});
            });
        } else if (invocacao.metodo == QLatin1String("SolicitarExclusaoPagamento")) {
            depois(1, [m, agora](PagamentoHubServer& h) {
                // The answer is the request itself with the cancellation time set, so whatever
                // fields the client sent come back to it.
                ordered_json excluida = m;
                excluida["dataHoraCancelada"] = agora.toStdString();
                h.enviar(QStringLiteral("PagamentoExcluido"), excluida);
            });
        }
    };
}
