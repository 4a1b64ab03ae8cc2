#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <nlohmann/json.hpp>

#include "testing/loopback_http_server.h"
#include "testing/temp_folder.h"
#include "testing/test_certificate_authority.h"

class QSslServer;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;

// The payment hub played on loopback, over TLS from a throw-away authority, on the object's
// thread (which must run an event loop). One listener: "POST /pagamento/negotiate" is answered
// by a pattern route of a LoopbackHttpServer behind it ("chave" and "userId" checked, 401
// otherwise), and the WebSocket upgrade of "GET /pagamento?id=<token>" is handed to a
// QWebSocketServer. It speaks the JSON hub protocol (handshake, records ended by 0x1E,
// invocations completed, pings, close) with every message body in the envelope under kAesKey
// and kAesIv. What the POS apps answer is the test's: `pos` reacts to each request, and
// `enviar` sends any message at any time.
class PagamentoHubServer : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kChave = "3f9a1c7e5b2d4f608a1b3c5d7e9f0a2b4c6d8e0f1a3b5c7d9e1f2a4b6c8d0e2f";
    static constexpr const char* kAesKey = "Kx7pQ2vL9mZ4tR8wY1nB6cF3hJ5dG0sA";
    static constexpr const char* kAesIv = "Vq3Lm8Tz1Rk6Wp4N";

    // A request a client invoked, its envelope opened.
    struct Invocacao {
        QString metodo;
        nlohmann::ordered_json mensagem;
        // The user id of the connection it came on.
        QString userId;
    };
    using Pos = std::function<void(PagamentoHubServer&, const Invocacao&)>;

    PagamentoHubServer();
    ~PagamentoHubServer() override;

    // "https://127.0.0.1:<port>/pagamento".
    QString url() const;
    QByteArray certificateAuthorityPem() const;
    // The client's TLS rules that trust this server's authority.
    QSslConfiguration sslCliente() const;

    void setPos(Pos pos) { pos_ = std::move(pos); }
    // What an approving POS puts in its confirmation instead of the charge's own values, as a
    // faulty or hostile app would: another amount, or a cancellation time.
    struct Confirmacao {
        std::optional<double> valor;
        bool cancelada = false;
    };
    // A POS that approves every charge (a status text as for its kind, card or PIX, then the
    // confirmation of the request, with `confirmacao`'s values), deletes every transaction
    // asked for and answers every link code with one app.
    static Pos posAprovando(int esperaMs, Confirmacao confirmacao);
    static Pos posAprovando(int esperaMs = 300) { return posAprovando(esperaMs, Confirmacao{}); }
    // The charge kind of a PIX payment.
    static constexpr int kTipoPix = 3;

    // Sends the hub method to every open connection with `mensagem` in the envelope.
    void enviar(const QString& metodo, const nlohmann::ordered_json& mensagem);
    // Sends the hub method with these arguments as they are (none, an empty or unreadable text).
    void enviarArgumentos(const QString& metodo, const nlohmann::ordered_json& argumentos);
    // The close record, with or without leave to reconnect.
    void fecharConexoes(bool permiteReconectar);
    // Drops every open connection without a word.
    void derrubarConexoes();
    // Sends `texto` as it is, no separator added, to every open connection: a record that never
    // ends, or one message past any sane size.
    void enviarTextoBruto(const QString& texto);
    // Refuses (true) or again accepts new connections.
    void recusar(bool recusa);
    // Leaves the next invocations without completion.
    void setCompletarInvocacoes(bool completar) { completar_ = completar; }

    // The requests, in the order they came.
    const QList<Invocacao>& invocacoes() const { return invocacoes_; }
    // The negotiations received (their headers recorded whole).
    QList<LoopbackRequest> negociacoes() const { return http_.requests(); }
    int conexoesAbertas() const;
    int conexoesAceitas() const { return conexoesAceitas_; }
    int pings() const { return pings_; }
    // Connections turned away while refusing.
    int recusadas() const { return recusadas_; }

    // The envelope both ways, for tests that check a message.
    static QString cifrar(const nlohmann::ordered_json& mensagem);
    static nlohmann::ordered_json decifrar(const QString& envelope);

signals:
    // A request arrived (after `pos` reacted).
    void invocado();

private:
    void aceitar();
    void aoDados(QTcpSocket* socket);
    void encaminhar(QTcpSocket* socket);
    void aoWebSocket();
    void aoRegistro(QWebSocket* socket, const nlohmann::ordered_json& registro);
    void enviarRegistro(QWebSocket* socket, const nlohmann::ordered_json& registro);

    TempFolder pasta_;
    TestCertificateAuthority autoridade_{pasta_.path()};
    TestCertificate certificado_ = autoridade_.issueServerCertificate();
    LoopbackHttpServer http_;
    QSslServer* tls_ = nullptr;
    QWebSocketServer* ws_ = nullptr;
    bool recusa_ = false;
    bool completar_ = true;
    Pos pos_;
    QList<Invocacao> invocacoes_;
    struct Conexao {
        QPointer<QWebSocket> socket;
        QString userId;
        bool handshake = false;
        QString recebido;
    };
    QList<std::shared_ptr<Conexao>> conexoes_;
    int conexoesAceitas_ = 0;
    int pings_ = 0;
    int recusadas_ = 0;
    mutable QMutex mutex_;
    // Negotiated connection tokens and their user ids (written by the negotiation's thread).
    QList<QPair<QString, QString>> tokens_;
};
