#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>
#include <QCoroTask>
#include <functional>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/modules/pagamento_integrado/dtos/cliente_hub_dto.h"
#include "app/modules/pagamento_integrado/dtos/pagamento_hub_dto.h"
#include "app/modules/pagamento_integrado/dtos/pagamento_hub_eventos_dto.h"
#include "app/modules/pagamento_integrado/dtos/pos_hub_dto.h"
#include "app/modules/pagamento_integrado/dtos/transacao_hub_dto.h"
#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub_encryter_aes.h"
#include "app/shared/extensions/async_result.h"

class AppTimer;
class QNetworkAccessManager;
class QWebSocket;

// How a hub connection reaches the hub. The waits are the protocol's defaults; tests shorten
// none of them but move the application's clock.
struct PagamentoHubOpcoes {
    // The hub's address, whose path is "/pagamento".
    QUrl url;
    // The "chave" header.
    QByteArray chave;
    // The TLS rules of both the negotiation and the WebSocket; the platform's by default.
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    int timeoutRequisicaoMs = 3000;
    // The pauses before each reconnection attempt once the connection is lost; then it closes.
    QList<int> esperasReconexaoMs{0, 2000, 10000, 30000};
    // A ping is sent after this long without sending, and the connection counts as lost after
    // `timeoutServidorMs` without hearing from the hub.
    int keepAliveMs = 15000;
    int timeoutServidorMs = 30000;

    // From the deployment settings OSKEL_PAGAMENTO_HUB_URL and OSKEL_PAGAMENTO_HUB_CHAVE, with
    // the extra certificate authority of OSKEL_EXTRA_CA_FILE trusted when set.
    static PagamentoHubOpcoes fromSettings();
    static constexpr const char* kUrlSetting = "OSKEL_PAGAMENTO_HUB_URL";
};

// One connection to the payment hub, for one operation: the hub's JSON protocol over a
// WebSocket (negotiation with the headers "chave" and "userId", handshake, records ended by
// 0x1E, invocations and their completions, pings, close), every message body inside the
// envelope. It connects on the first request, reconnects after the pauses of its options when
// the connection drops, and reports every close once on `desconectado`. The events reach every
// listener connected before they come; none is kept for a later one.
class PagamentoHub : public QObject {
    Q_OBJECT
public:
    // What a connection needs, read when its first request starts: how to reach the hub, the
    // envelope's key and the counter's identity at the hub.
    struct Preparo {
        PagamentoHubOpcoes opcoes;
        PagamentoHubEncryterAes encrypter;
        ClienteHubDto cliente;
        // Told the connection's id once the hub accepted it, and "" once it is closed, so the
        // application-wide identity carries the connection open now.
        std::function<void(const QString& conexaoId)> aoMudarConexao;
    };
    // Throws the operator's message when it cannot be made ("CPF/CNPJ não preenchido nos dados
    // da empresa." ...); the request then fails with it and nothing is sent.
    using Preparar = std::function<Preparo()>;

    static inline const QString kConexaoPerdida = QStringLiteral("A conexão com o serviço foi perdida.");
    static inline const QString kSemConexao = QStringLiteral(
        "Não foi possível criar uma conexão com o sistema do pagamento integrado. Se esta mensagem permanecer, "
        "reinicie o sistema.");

    explicit PagamentoHub(Preparar preparar, QObject* parent = nullptr);
    ~PagamentoHub() override;

    // A connection for one operation, shared by whoever runs it: the counter's workers hold it
    // too, so the last owner may let it go on another thread; it is then deleted on its own,
    // where its sockets and timers live.
    static std::shared_ptr<PagamentoHub> novo(Preparar preparar);

    // Each sends its request once the hub accepted the connection and completes when the hub
    // completed the invocation.
    QCoro::Task<> vincularPOS(QString codigoVinculacao);
    // Fills the request's serials, connection and product before sending it.
    QCoro::Task<> solicitarPagamento(QString serialPOS, PagamentoHubDto& pagamento);
    // The same request object the charge sent, so the abort carries its product.
    QCoro::Task<> abortarPagamento(QString serialPOS, PagamentoHubDto& pagamento);
    QCoro::Task<> solicitarExclusaoPagamento(QString serialPOS, TransacaoHubDto transacao);
    // Closes the connection for good; the identity's connection id becomes empty.
    void dispose();

    // The identity as the last request carried it.
    const std::optional<ClienteHubDto>& cliente() const { return cliente_; }
    // "group_<CPF/CNPJ>_<serial>_<random UUID>", made anew for every connection object.
    const QString& userId() const { return userId_; }

signals:
    void aplicativoVinculado(const POSHubDto& pos);
    void pagamentoEfetuado(const TransacaoHubDto& transacao);
    void pagamentoExcluido(const TransacaoHubDto& transacao);
    void erro(const PagamentoErroHubDto& erro);
    void aviso(const PagamentoAvisoHubDto& aviso);
    void statusPagamento(const StatusPagamentoHubDto& status);
    void desconectado();

private:
    enum class Estado { novo, conectando, conectado, reconectando, fechado };
    // An empty text is a success.
    using Desfecho = AsyncResult<QString>;

    void preparar();
    QCoro::Task<> iniciar();
    QCoro::Task<> invocar(QString metodo, nlohmann::ordered_json mensagem);
    QCoro::Task<QString> conectar();
    QCoro::Task<> reconectar(int tentativa);
    // The step of the connection being made; `falha` ends it.
    Desfecho iniciarEtapa();
    void encerrarEtapa(const QString& falha);
    void aoReceber(const QString& texto);
    void aoRegistro(const nlohmann::ordered_json& registro);
    void aoEvento(const QString& metodo, const nlohmann::ordered_json& argumentos);
    void aoPerderConexao(const QString& motivo);
    void fechar();
    void enviarRegistro(const nlohmann::ordered_json& registro);
    void falharPendentes(const QString& motivo);

    Preparar preparar_;
    PagamentoHubOpcoes opcoes_;
    std::optional<PagamentoHubEncryterAes> encrypter_;
    std::optional<ClienteHubDto> cliente_;
    std::function<void(const QString&)> aoMudarConexao_;
    QString userId_;
    Estado estado_ = Estado::novo;
    QNetworkAccessManager* rede_ = nullptr;
    QWebSocket* socket_ = nullptr;
    AppTimer* ping_ = nullptr;
    AppTimer* silencio_ = nullptr;
    QString recebido_;
    // The step of the connection being made (negotiation, opening, handshake), under its time.
    std::optional<Desfecho> etapa_;
    AppTimer* prazoEtapa_ = nullptr;
    bool aguardandoHandshake_ = false;
    QString token_;
    // Those waiting for the connection the first request started.
    std::optional<Desfecho> inicio_;
    QHash<QString, Desfecho> invocacoes_;
    // The pause before the next reconnection attempt, ended early when the connection closes.
    std::optional<AsyncResult<bool>> pausaReconexao_;
    int proximaInvocacao_ = 0;
};
