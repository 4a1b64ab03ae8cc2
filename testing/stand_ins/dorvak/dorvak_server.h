#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "testing/loopback_http_server.h"
#include "testing/stand_ins/recording_double.h"

// The tax-data service, played by routes below "/dorvak/" of a loopback stand-in. Every
// request must carry "sso" (Base64 of a JSON object with "timestamp"), "sig" (the lower-case
// hexadecimal HMAC-SHA-256 of that text under kSecret) and "nomeDispositivoPdv", else 400;
// one whose timestamp is more than kJanelaAssinaturaMs from the double's clock is refused with
// 400 "Assinatura expirada."; one whose sso names a token other than the accepted one (or none)
// is refused with 401.
// GET "Sincronizacoes/Polling" answers the waiting count. The four POSTs below
// "ClassificacoesFiscais/" answer the card of the face chosen (a product's and a demonstration's
// one card, an invoice's list of lines); a demonstration must be signed with a timestamp only,
// the others with the accepted token, and a body of the wrong shape is refused with 400. POST
// "CargaInicial" takes a multipart form whose "file" is a zip holding "produtos.json", an array
// of products (else 400), and keeps what it held. POST "Produtos/Lote" (product records) and
// "Produtos/LoteDelete" (external codes) answer one verdict per product, success unless the
// test set another. GET "Sincronizacoes/Produtos" gives the changes held for the store, and
// DELETE "Sincronizacoes/Produtos/Processados" drops the acknowledged ones from them and from
// the waiting count (unless the count is held). POST "Integracoes/ConfirmarVinculo", signed
// with the link pair's signature (or the accepted token) as token, answers 404 until the link
// is authorised, then the company's token, which the double accepts from then on. DELETE
// "Integracoes" ends the link.
// What the test scripted for a route comes first.
class DorvakServer {
public:
    static constexpr const char* kSecret = "segredo-de-assinatura-do-servico-fiscal-teste-0001";
    // How far a signature's timestamp may be from the double's clock, either way.
    static constexpr qint64 kJanelaAssinaturaMs = 5 * 60 * 1000;

    DorvakServer(LoopbackHttpServer& server, QString baseUrl);

    // "<baseUrl>/dorvak", the client's configured address.
    QString url() const { return baseUrl_ + QStringLiteral("/dorvak"); }

    // The faces of a classification card: a valid one with a PNG icon and an https link, and
    // the ones a client must survive.
    enum class Cartao {
        classificado,
        iconeInvalido,   // "icone" is not Base64 of a picture
        corInvalida,     // colours "#12" and "azul"
        linkEmBranco,    // "nomeBotao" with a blank "urlRedirecionamento"
        linkHttp,
        linkArquivo,     // file:
        linkJavascript,  // javascript:
        naoHabilitado,   // 400 "O Fenmar não está habilitado."
        // An entry's summary of every kind of line: two calls to the front end (one with an icon
        // that is no picture, colours in words and a blank link under its button) and three
        // counted lines (of the entry's products, 0 and 1; colours with and without "#", of eight
        // digits, in words; with and without a button). A product's card is the valid one.
        resumoEntrada,
    };
    static constexpr const char* kTituloClassificado = "Produto classificado";
    static constexpr const char* kLinkClassificado = "https://fenmar.example/produtos?id=1&origem=beltro";

    // The face named as in the enumeration ("linkArquivo"); the valid card for any other name.
    static Cartao cartaoPorNome(const QString& nome);

    void acceptToken(const QString& token);
    // The clock signatures are checked against (milliseconds since 1970 UTC); the real one
    // unless a test gives its own.
    void setRelogio(std::function<qint64()> agoraMs);

    // The verdict on one product ("produto_<id>") of the batches: "sucesso", "falha" or
    // "produto_nao_encontrado", with the error text of a failure.
    void setStatusProduto(const QString& codigoExterno, const QString& status, const QString& erro = {});
    // The changes held for the store (each {"idSincronizacao", "produto"}); the waiting count
    // becomes their number.
    void setSincronizacoes(const nlohmann::ordered_json& alteracoes);
    // While held, an acknowledgement leaves the waiting count as it was.
    void holdWaiting(bool held);
    // The link confirmation answers 404 `recusas` times more, then `token`.
    void autorizarVinculoApos(int recusas, const QString& token);
    void setCartao(Cartao cartao);

    // The faces of the integration's card on the service's dashboard: one per status, and the
    // links and status a client must refuse or survive.
    enum class Painel {
        correto,
        corretoComRestricao,  // "possuiRestricao": true
        emRevisao,
        pendenteAprovacao,
        linkEmBranco,
        linkHttp,
        linkJavascript,
        statusDesconhecido,  // "status": "arquivado"
    };
    static constexpr const char* kLinkPainel = "https://fenmar.example/dashboard?origem=beltro";
    // The card answered from now on, counting `quantidade` products.
    void setPainel(Painel painel, int quantidade = 7);
    // An entry's classification answers only after `ms` (0: at once), or as soon as
    // soltarClassificacaoEntrada is called: the time to press "Finalizar" while it is asked.
    void segurarClassificacaoEntrada(int ms);
    void soltarClassificacaoEntrada();
    void setWaiting(int count);
    // The file name and products of the last initial upload taken; none before one.
    struct CargaInicial {
        QString nomeArquivo;
        nlohmann::ordered_json produtos;
    };
    std::optional<CargaInicial> cargaInicial() const;
    void script(const QString& method, const QString& path, const QList<LoopbackResponse>& responses);
    QList<LoopbackRequest> requestsTo(const QString& path = {}) const;

private:
    struct State;
    std::shared_ptr<State> state_;
    QString baseUrl_;
};
