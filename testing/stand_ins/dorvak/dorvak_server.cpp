/*
 * Plays the tax-data service: one handler, registered for four HTTP methods, answers whatever
 * comes below "/dorvak/". It records the request, checks signature, clock and token in that order,
 * gives a scripted answer if there is one, and then picks the route by method and path. The free
 * functions check bodies and build replies from their arguments alone; what lasts between requests
 * is in State. Tests change State through the setters while requests may be running, so both sides
 * take its mutex.
 */
#include "testing/stand_ins/dorvak/dorvak_server.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <zip.h>
#include <nlohmann/json.hpp>

#include "testing/png_bytes.h"

// Held by shared_ptr and captured by the handlers, so a route that outlives the DorvakServer still
// has its data. `mutex` guards the plain fields; `answers` is also reached without it, when a
// request is recorded and from script and requestsTo.
struct DorvakServer::State {
    std::mutex mutex;
    QString token;
    // Kept apart from the size of `sincronizacoes`, so that a test can make the polled count and
    // the list disagree.
    int waiting = 0;
    DorvakServer::Cartao cartao = DorvakServer::Cartao::classificado;
    DorvakServer::Painel painel = DorvakServer::Painel::correto;
    int quantidadePainel = 7;
    std::optional<DorvakServer::CargaInicial> cargaInicial;
    // External code to (status, error text). A code with no entry counts as a success, so only the
    // exceptions are stored.
    QHash<QString, std::pair<QString, QString>> statusProdutos;
    nlohmann::ordered_json sincronizacoes = nlohmann::ordered_json::array();
    bool waitingHeld = false;
    int recusasVinculo = -1;  // negative: never authorised
    QString tokenVinculo;
    ScriptedAnswers answers;
    // Called with `mutex` held: a clock given by a test must not call back into a DorvakServer
    // method that locks, since std::mutex is not recursive.
    std::function<qint64()> agoraMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    int atrasoEntradaMs = 0;
    bool entradaSolta = false;
    std::condition_variable soltura;
};

namespace dorvak_server {
namespace {

// Signs the Base64 text exactly as it came in the header, not the JSON decoded from it. The 32
// bytes of SHA-256 become 64 lower-case digits, and the handler compares them byte for byte, so
// upper-case digits would not match.
QByteArray hmacHex(const QByteArray& text) {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), DorvakServer::kSecret, static_cast<int>(qstrlen(DorvakServer::kSecret)),
         reinterpret_cast<const unsigned char*>(text.constData()), text.size(), mac, &length);
    return QByteArray(reinterpret_cast<const char*>(mac), static_cast<int>(length)).toHex();
}

using json = nlohmann::ordered_json;

// A small green disc with a white check, as the service's icons are.
QByteArray iconeBase64() {
    QImage imagem(20, 20, QImage::Format_ARGB32);
    // A new QImage has undefined pixels; without this fill the corners around the disc would be
    // noise.
    imagem.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is encoded below.
        QPainter p(&imagem);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(0x2E, 0x7D, 0x32));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(1, 1, 18, 18));
        p.setPen(QPen(Qt::white, 2.2));
        p.drawPolyline(QPolygonF({QPointF(5.5, 10.5), QPointF(8.5, 13.5), QPointF(14.5, 6.5)}));
    }
    return pngBytes(imagem).toBase64();
}

// Starts from a card that is valid in every field and lets each face spoil only what it is about,
// so that a client's reaction can be put down to that one thing.
json cartaoJson(DorvakServer::Cartao cartao) {
    using Cartao = DorvakServer::Cartao;
    json card{{"titulo", DorvakServer::kTituloClassificado},
              {"subtitulo", "NCM, CEST e tributação revisados pela equipe fiscal."},
              {"corFundo", "#E8F5E9"},
              {"corTitulo", "#1B5E20"},
              {"corSubtitulo", "DE212121"},
              {"icone", iconeBase64().toStdString()},
              {"nomeBotao", "Ver classificação"},
              {"urlRedirecionamento", DorvakServer::kLinkClassificado},
              {"corBotao", "#2E7D32"}};
    switch (cartao) {
    case Cartao::classificado: break;
    case Cartao::iconeInvalido: card["icone"] = "isto não é uma imagem"; break;
    case Cartao::corInvalida:
        card["corFundo"] = "#12";
        card["corTitulo"] = "azul";
        card["corBotao"] = "#12345";
        break;
    case Cartao::linkEmBranco: card["urlRedirecionamento"] = "   "; break;
    case Cartao::linkHttp: card["urlRedirecionamento"] = "http://fenmar.example/produtos?id=1"; break;
    case Cartao::linkArquivo: card["urlRedirecionamento"] = "file:///etc/passwd"; break;
    case Cartao::linkJavascript: card["urlRedirecionamento"] = "javascript:alert(1)"; break;
    // Neither changes the card. classificar refuses the first before building one, and comes here
    // with the second only for a product's path, which gets the valid card.
    case Cartao::naoHabilitado:
    case Cartao::resumoEntrada: break;
    }
    return card;
}

// An entry's summary with a line of every kind a screen must show; `produtos` is the count of the
// entry's products.
json resumoEntrada(std::size_t produtos) {
    const std::string icone = iconeBase64().toStdString();
    json conhecer{{"titulo", "Conheça o Fenmar"},
                  {"subtitulo", "Revise a classificação fiscal dos produtos desta entrada no Fenmar."},
                  {"corFundo", "#0083B3"},
                  {"corTitulo", "FFFFFF"},
                  {"corSubtitulo", "#FFFFFF"},
                  {"icone", icone},
                  {"nomeBotao", "Conhecer"},
                  {"urlRedirecionamento", "https://fenmar.example/conhecer?origem=entrada&produtos=" + std::to_string(produtos)},
                  {"corBotao", "#FFFFFF"}};
    // Unlike the first call, this one has no "corBotao" at all, so a client also meets a button
    // without a colour.
    json revisao{{"titulo", "Revisão da equipe fiscal"},
                 {"subtitulo", "A equipe fiscal ainda não liberou o acesso desta loja."},
                 {"corFundo", "azul"},
                 {"corTitulo", "branco"},
                 {"corSubtitulo", "#FFFFFF"},
                 {"icone", "isto não é uma imagem"},
                 {"nomeBotao", "Saiba mais"},
                 {"urlRedirecionamento", "  "}};
    json classificados{{"quantidade", produtos},
                       {"titulo", "Produtos classificados"},
                       {"subtitulo", "NCM, CEST e tributação conferidos."},
                       {"corFundo", "#E8F5E9"},
                       {"corQuantidade", "#1B5E20"},
                       {"corTitulo", "#1B5E20"},
                       {"corSubtitulo", "DE212121"},
                       {"icone", icone},
                       {"nomeBotao", "Ver produtos"},
                       {"urlRedirecionamento", DorvakServer::kLinkClassificado},
                       {"corBotao", "#2E7D32"}};
    // "icone", "corQuantidade" and "corBotao" are left out here rather than sent as null or blank:
    // a missing key is a case of its own.
    json emRevisao{{"quantidade", 0},
                   {"titulo", "Produtos em revisão"},
                   {"subtitulo", "Nenhum produto aguarda a equipe fiscal."},
                   {"corFundo", "FFF8E1"},
                   {"corTitulo", "E65100"},
                   {"corSubtitulo", "212121"},
                   {"nomeBotao", "Ver revisão"},
                   {"urlRedirecionamento", "https://fenmar.example/produtos?status=revisao"}};
    // With neither "nomeBotao" nor "urlRedirecionamento", this is the line without a button.
    json divergentes{{"quantidade", 1},
                     {"titulo", "Produtos com divergência"},
                     {"subtitulo", "O NCM informado pelo fornecedor difere do cadastro."},
                     {"corFundo", "vermelho"},
                     {"corTitulo", "#B71C1C"},
                     {"corSubtitulo", "preto"},
                     {"icone", "isto não é uma imagem"}};
    // The two calls carry no "quantidade", which is what tells them from the three counted lines
    // in the same array.
    return json{{"itens", json::array({conhecer, revisao, classificados, emRevisao, divergentes})}};
}

// A demonstration names who asks and what it has; the others, the products themselves.
bool corpoValido(const QString& path, const json& corpo) {
    // is_object must come first, because value() throws on anything else. A missing field becomes
    // the null default, which is no string, so absent and wrongly typed are refused alike.
    const auto produtoValido = [](const json& p) { return p.is_object() && p.value("codigoExterno", json()).is_string(); };
    const auto produtosValidos = [&](const json& lista) {
        // all_of is true of an empty list, so a body with "produtos": [] is accepted and counted
        // as 0.
        return lista.is_array() && std::all_of(lista.begin(), lista.end(), produtoValido);
    };
    // The count must be a JSON integer: 12 passes, "12" and 12.0 do not.
    const auto clienteValido = [&] {
        return corpo.is_object() && corpo.value("uf", json()).is_string() && corpo.value("regimeTributario", json()) == "simples_nacional" &&
               corpo.value("cpfCnpj", json()).is_string() && corpo.value("idClientePortal", json()).is_string() &&
               corpo.value("quantidadeProdutosBaseCliente", json()).is_number_integer();
    };
    if (path == QLatin1String("ClassificacoesFiscais/Produto")) return produtoValido(corpo);
    // The order of the && matters: clienteValido has shown `corpo` to be an object before value()
    // is called on it.
    if (path == QLatin1String("ClassificacoesFiscais/Produto/Demonstracao")) return clienteValido() && produtoValido(corpo.value("produto", json()));
    if (path == QLatin1String("ClassificacoesFiscais/NotaEntrada"))
        return corpo.is_object() && corpo.value("notaEntrada", json()).is_object() && produtosValidos(corpo.value("produtos", json()));
    // Reached by every path not named above, the invoice's demonstration among them, so a new
    // route needs its own line before this one if its body differs.
    return clienteValido() && produtosValidos(corpo.value("produtos", json())) && corpo.value("origemAplicacao", json()) == "Oskel";
}

// The products of "produtos.json" inside the zip; none when it is not there or not an array.
std::optional<json> produtosDoZip(const QByteArray& zip) {
    zip_error_t erro;
    zip_error_init(&erro);
    // The 0 leaves the bytes with the caller: libzip reads from `zip` in place, so it must stay
    // alive and unchanged until the archive is closed.
    zip_source_t* fonte = zip_source_buffer_create(zip.constData(), static_cast<zip_uint64_t>(zip.size()), 0, &erro);
    zip_t* arquivo = fonte ? zip_open_from_source(fonte, ZIP_RDONLY, &erro) : nullptr;
    zip_error_fini(&erro);
    if (!arquivo) {
        // A successful open hands the source to the archive, and zip_close then frees it. Only
        // after a failed open is it still ours to free.
        if (fonte) zip_source_free(fonte);
        return std::nullopt;
    }
    std::optional<json> produtos;
    zip_stat_t info;
    if (zip_stat(arquivo, "produtos.json", 0, &info) == 0) {
        if (zip_file_t* entrada = zip_fopen(arquivo, "produtos.json", 0)) {
            // `info.size` is the uncompressed size, so the buffer takes the whole entry in one
            // read; a shorter read is treated as no products.
            QByteArray texto(static_cast<qsizetype>(info.size), '\0');
            if (zip_fread(entrada, texto.data(), info.size) == static_cast<zip_int64_t>(info.size)) {
                // With exceptions off, malformed text gives a discarded value, which is not an
                // array and so leaves `produtos` empty.
                json lido = json::parse(texto.toStdString(), nullptr, false);
                if (lido.is_array()) produtos = std::move(lido);
            }
            zip_fclose(entrada);
        }
    }
    zip_close(arquivo);
    return produtos;
}

// One verdict per product of a batch: the codes of the records (or the codes themselves).
using Verdicts = QHash<QString, std::pair<QString, QString>>;

// Answers in the order of the batch, one verdict per item, repeated codes included. `exclusao`
// tells the two shapes apart: a deletion lists bare codes, the other batch lists records holding
// "codigoExterno". One item without a text code refuses the whole batch, with no partial verdicts.
LoopbackResponse lote(const Verdicts& verdicts, const json& corpo, bool exclusao) {
    if (!corpo.is_array()) return LoopbackResponse::of(400, R"({"message":"Lote inválido."})");
    json resposta = json::array();
    for (const json& item : corpo) {
        const json codigo = exclusao ? item : item.value("codigoExterno", json());
        if (!codigo.is_string()) return LoopbackResponse::of(400, R"({"message":"Lote inválido."})");
        // For example, after setStatusProduto("produto_7", "falha", "NCM inválido"), a batch of
        // produto_7 and produto_8 gives "falha" with that text for the first and "sucesso" with a
        // null "erro" for the second.
        const auto status = verdicts.value(QString::fromStdString(codigo.get<std::string>()),
                                                       {QStringLiteral("sucesso"), QString()});
        resposta.push_back({{"idProduto", nullptr}, {"codigoExterno", codigo},
                            {"status", status.first.toStdString()},
                            {"erro", status.second.isEmpty() ? json() : json(status.second.toStdString())}});
    }
    return LoopbackResponse::of(200, QByteArray::fromStdString(resposta.dump()));
}

// The body is checked before the face is looked at, so a malformed request gets the shape error
// even when the face is naoHabilitado.
LoopbackResponse classificar(const QString& path, const json& corpo, DorvakServer::Cartao cartao) {
    if (!corpoValido(path, corpo)) return LoopbackResponse::of(400, R"({"errors":{"corpo":"Requisição de classificação inválida."}})");
    if (cartao == DorvakServer::Cartao::naoHabilitado) return LoopbackResponse::of(400, R"({"message":"O Fenmar não está habilitado."})");
    if (cartao == DorvakServer::Cartao::resumoEntrada && path.startsWith(QLatin1String("ClassificacoesFiscais/NotaEntrada")))
        return LoopbackResponse::of(200, QByteArray::fromStdString(resumoEntrada(corpo.at("produtos").size()).dump()));
    json resposta = cartaoJson(cartao);
    if (path.startsWith(QLatin1String("ClassificacoesFiscais/NotaEntrada"))) {
        // at() finds the key because corpoValido has already required "produtos" to be an array on
        // these paths.
        const std::size_t produtos = corpo.at("produtos").size();
        resposta["quantidade"] = produtos;
        resposta["corQuantidade"] = "#1B5E20";
        // An invoice's answer is a list, so the single card becomes its only line: three products
        // give one item with "quantidade" 3, not three items. The outer link and button are null
        // because the line has its own.
        resposta = json{{"itens", json::array({resposta})}, {"urlRedirecionamento", nullptr}, {"nomeBotao", nullptr}};
    }
    return LoopbackResponse::of(200, QByteArray::fromStdString(resposta.dump()));
}

// Like cartaoJson, starts from the valid card and changes one field per face. Each face answers
// 200, so the difference is in the body only.
LoopbackResponse painel(DorvakServer::Painel face, int quantidade) {
    using Painel = DorvakServer::Painel;
    json card{{"quantidade", quantidade}, {"status", "correto"}, {"possuiRestricao", nullptr},
              {"urlRedirecionamento", DorvakServer::kLinkPainel}};
    switch (face) {
    case Painel::correto: break;
    case Painel::corretoComRestricao: card["possuiRestricao"] = true; break;
    case Painel::emRevisao: card["status"] = "em_revisao"; break;
    case Painel::pendenteAprovacao: card["status"] = "pendente_aprovacao"; break;
    case Painel::linkEmBranco: card["urlRedirecionamento"] = "   "; break;
    case Painel::linkHttp: card["urlRedirecionamento"] = "http://fenmar.example/dashboard"; break;
    case Painel::linkJavascript: card["urlRedirecionamento"] = "javascript:alert(1)"; break;
    case Painel::statusDesconhecido: card["status"] = "arquivado"; break;
    }
    return LoopbackResponse::of(200, QByteArray::fromStdString(card.dump()));
}

}  // namespace
}  // namespace dorvak_server

DorvakServer::DorvakServer(LoopbackHttpServer& server, QString baseUrl)
    : state_(std::make_shared<State>()), baseUrl_(std::move(baseUrl)) {
    for (const char* method : {"GET", "POST", "PUT", "DELETE"}) {
        // The handler captures the shared state and not `this`, so it does not depend on the
        // DorvakServer object staying alive.
        server.routePattern(QString::fromLatin1(method), QStringLiteral("/dorvak/(.*)"), [state = state_](const LoopbackRequest& request) {
            using json = nlohmann::ordered_json;
            // Decoded before it is recorded or compared, so scripts and requestsTo name paths in
            // plain form, without percent escapes.
            const QString path = QUrl::fromPercentEncoding(request.captures.value(0).toUtf8());
            // Comes before the checks, so that requests refused below are recorded as well.
            state->answers.record(request, path);
            const QByteArray sso = request.header("sso");
            const json content = json::parse(QByteArray::fromBase64(sso).toStdString(), nullptr, false);
            // An "sso" that does not decode to JSON gives a discarded value and fails is_object,
            // which must be tested before contains and the later at("timestamp").
            if (sso.isEmpty() || !content.is_object() || !content.contains("timestamp") ||
                request.header("sig") != dorvak_server::hmacHex(sso) || request.header("nomeDispositivoPdv").isEmpty())
                return LoopbackResponse::of(400, R"({"message":"Assinatura inválida."})");
            // Held from here until the answer is built, except during the wait for an invoice's
            // classification, so each request sees the setters' changes whole.
            std::unique_lock lock(state->mutex);
            // A signature replayed or made on a clock this far off is refused, as timestamped
            // request signatures are.
            const json timestamp = content.at("timestamp");
            // The integer test guards the conversion after it. The window is 300000 ms and
            // inclusive: a timestamp exactly that far off passes, one millisecond more is refused.
            if (!timestamp.is_number_integer() ||
                std::abs(state->agoraMs() - timestamp.get<qint64>()) > DorvakServer::kJanelaAssinaturaMs)
                return LoopbackResponse::of(400, R"({"message":"Assinatura expirada."})");
            // A demonstration is asked before the company has a token: it must carry none.
            const bool demonstracao = path.endsWith(QLatin1String("/Demonstracao"));
            const json token = content.value("token", json());
            // Tests for the key and not its value, so even "token": null is refused in a
            // demonstration.
            if (demonstracao && content.contains("token"))
                return LoopbackResponse::of(400, R"({"message":"Assinatura inválida."})");
            // The link is confirmed before the company has a token: the signature of the pair
            // that opened the link page (64 hexadecimal digits) stands in for it.
            const bool confirmacao = path == QLatin1String("Integracoes/ConfirmarVinculo");
            const QString texto = token.is_string() ? QString::fromStdString(token.get<std::string>()) : QString();
            static const QRegularExpression assinatura(QStringLiteral("^[0-9a-f]{64}$"));
            // Outside demonstrations the token must be a string equal to the accepted one; the
            // 64-digit form is let through for the confirmation path alone.
            if (!demonstracao && (!token.is_string() || (texto != state->token && !(confirmacao && assinatura.match(texto).hasMatch()))))
                return LoopbackResponse::of(401, R"({"message":"Token inválido."})");
            // Placed after the signature and token checks, so a script cannot get round them, and
            // before the routes, so a scripted reply changes no state: a scripted confirmation
            // uses up none of the pending refusals.
            if (std::optional<LoopbackResponse> scripted = state->answers.next(request.method, path)) return *scripted;
            // An empty or malformed body becomes a discarded value, neither array nor object, and
            // the routes that need one answer 400 instead of throwing.
            const json corpo = json::parse(request.body.toStdString(), nullptr, false);
            if (confirmacao) {
                // After autorizarVinculoApos(2, t), two confirmations answer 404 while the count
                // goes 2, 1, 0, and the third gets t. It then stays at 0, so later ones succeed
                // too; a negative count is never lowered and refuses without end.
                if (state->recusasVinculo != 0) {
                    if (state->recusasVinculo > 0) --state->recusasVinculo;
                    return LoopbackResponse::of(404, R"({"message":"Vínculo ainda não autorizado."})");
                }
                // From here the former token is refused on the other routes, since only one is
                // accepted at a time.
                state->token = state->tokenVinculo;
                return LoopbackResponse::of(200, QByteArray::fromStdString(json{{"token", state->tokenVinculo.toStdString()}}.dump()));
            }
            if (request.method == QLatin1String("DELETE") && path == QLatin1String("Integracoes")) return LoopbackResponse::of(204);
            if (request.method == QLatin1String("POST") && path == QLatin1String("Produtos/Lote")) return dorvak_server::lote(state->statusProdutos, corpo, false);
            if (request.method == QLatin1String("POST") && path == QLatin1String("Produtos/LoteDelete"))
                return dorvak_server::lote(state->statusProdutos, corpo, true);
            if (request.method == QLatin1String("GET") && path == QLatin1String("Sincronizacoes/Produtos"))
                return LoopbackResponse::of(200, QByteArray::fromStdString(state->sincronizacoes.dump()));
            if (request.method == QLatin1String("DELETE") && path == QLatin1String("Sincronizacoes/Produtos/Processados")) {
                if (!corpo.is_array()) return LoopbackResponse::of(400, R"({"message":"Lista inválida."})");
                json restantes = json::array();
                // Keeps the changes whose id is not in the body. Ids compare as JSON values, so 3
                // does not match "3", and an unknown id drops nothing.
                for (const json& alteracao : state->sincronizacoes)
                    if (std::find(corpo.begin(), corpo.end(), alteracao.value("idSincronizacao", json())) == corpo.end())
                        restantes.push_back(alteracao);
                // Subtracts what was dropped instead of taking the new size, so a difference set
                // by a test survives: with 5 changes, a count of 8 and 2 acknowledged, 3 changes
                // remain and the count is 6. It must run before the list is replaced below.
                if (!state->waitingHeld) state->waiting -= static_cast<int>(state->sincronizacoes.size() - restantes.size());
                state->sincronizacoes = std::move(restantes);
                return LoopbackResponse::of(204);
            }
            if (request.method == QLatin1String("GET") && path == QLatin1String("Dashboard/Integracao"))
                return dorvak_server::painel(state->painel, state->quantidadePainel);
            if (request.method == QLatin1String("GET") && path == QLatin1String("Sincronizacoes/Polling"))
                return LoopbackResponse::of(200, QByteArray::fromStdString(json{{"quantidadeSincronizacoes", state->waiting}}.dump()));
            if (request.method == QLatin1String("POST") && path == QLatin1String("CargaInicial")) {
                const auto arquivo = std::find_if(request.formParts.begin(), request.formParts.end(),
                                                  [](const LoopbackRequest::FormPart& p) { return p.name == QLatin1String("file"); });
                std::optional<json> produtos =
                    arquivo != request.formParts.end() ? dorvak_server::produtosDoZip(arquivo->content) : std::nullopt;
                // Returning here leaves the last good upload in place.
                if (!produtos) return LoopbackResponse::of(400, R"({"message":"Arquivo de carga inicial inválido."})");
                state->cargaInicial = DorvakServer::CargaInicial{arquivo->fileName, std::move(*produtos)};
                return LoopbackResponse::of(204);
            }
            if (request.method == QLatin1String("POST") && path.startsWith(QLatin1String("ClassificacoesFiscais/"))) {
                // wait_for gives up the mutex while it sleeps, so the setters and
                // soltarClassificacaoEntrada can run meanwhile. `cartao` is read only afterwards,
                // so a face set during the wait is the one answered. The predicate is tested
                // first: if the release has already come, there is no wait.
                if (path.startsWith(QLatin1String("ClassificacoesFiscais/NotaEntrada")) && state->atrasoEntradaMs > 0)
                    state->soltura.wait_for(lock, std::chrono::milliseconds(state->atrasoEntradaMs), [&] { return state->entradaSolta; });
                return dorvak_server::classificar(path, corpo, state->cartao);
            }
            // Also the answer to a known path asked with the wrong method, such as GET
            // "Produtos/Lote".
            return LoopbackResponse::of(404, R"({"message":"Não encontrado."})");
        });
    }
}

void DorvakServer::acceptToken(const QString& token) {
    const std::lock_guard lock(state_->mutex);
    state_->token = token;
}

// The same verdict serves both batches, inclusion and deletion; a second call for a code replaces
// the first.
void DorvakServer::setStatusProduto(const QString& codigoExterno, const QString& status, const QString& erro) {
    const std::lock_guard lock(state_->mutex);
    state_->statusProdutos.insert(codigoExterno, {status, erro});
}

// Sets the count even while it is held, so a test that wants another number calls setWaiting after
// this.
void DorvakServer::setSincronizacoes(const nlohmann::ordered_json& alteracoes) {
    const std::lock_guard lock(state_->mutex);
    state_->sincronizacoes = alteracoes;
    state_->waiting = static_cast<int>(alteracoes.size());
}

// Changes are still dropped while the count is held, and letting go does not recount them.
void DorvakServer::holdWaiting(bool held) {
    const std::lock_guard lock(state_->mutex);
    state_->waitingHeld = held;
}

// Both values change under one lock, so a confirmation cannot pair the new count with the old
// token. With `recusas` 0 the first confirmation succeeds.
void DorvakServer::autorizarVinculoApos(int recusas, const QString& token) {
    const std::lock_guard lock(state_->mutex);
    state_->recusasVinculo = recusas;
    state_->tokenVinculo = token;
}

// Matches the case exactly. "classificado" is not in the list because the fallback already gives
// it.
DorvakServer::Cartao DorvakServer::cartaoPorNome(const QString& nome) {
    static const QList<std::pair<const char*, Cartao>> nomes{
        {"iconeInvalido", Cartao::iconeInvalido}, {"corInvalida", Cartao::corInvalida},     {"linkEmBranco", Cartao::linkEmBranco},
        {"linkHttp", Cartao::linkHttp},           {"linkArquivo", Cartao::linkArquivo},     {"linkJavascript", Cartao::linkJavascript},
        {"naoHabilitado", Cartao::naoHabilitado}, {"resumoEntrada", Cartao::resumoEntrada},
    };
    for (const auto& [texto, cartao] : nomes)
        if (nome == QLatin1String(texto)) return cartao;
    return Cartao::classificado;
}

void DorvakServer::setPainel(Painel painel, int quantidade) {
    const std::lock_guard lock(state_->mutex);
    state_->painel = painel;
    state_->quantidadePainel = quantidade;
}

void DorvakServer::setCartao(Cartao cartao) {
    const std::lock_guard lock(state_->mutex);
    state_->cartao = cartao;
}

// Clears an earlier release, without which the new hold would end at once. Call it before the
// request is sent: one already waiting keeps the time it started with.
void DorvakServer::segurarClassificacaoEntrada(int ms) {
    const std::lock_guard lock(state_->mutex);
    state_->atrasoEntradaMs = ms;
    state_->entradaSolta = false;
}

// The flag stays set, so later entries are not delayed either until segurarClassificacaoEntrada is
// called again.
void DorvakServer::soltarClassificacaoEntrada() {
    {
        // The lock ends with this block, before the notification, so the woken handler can take
        // the mutex straight away.
        const std::lock_guard lock(state_->mutex);
        state_->entradaSolta = true;
    }
    state_->soltura.notify_all();
}

// Returns a copy made under the lock, which a later upload does not alter.
std::optional<DorvakServer::CargaInicial> DorvakServer::cargaInicial() const {
    const std::lock_guard lock(state_->mutex);
    return state_->cargaInicial;
}

void DorvakServer::setRelogio(std::function<qint64()> agoraMs) {
    const std::lock_guard lock(state_->mutex);
    state_->agoraMs = std::move(agoraMs);
}

void DorvakServer::setWaiting(int count) {
    const std::lock_guard lock(state_->mutex);
    state_->waiting = count;
}

// `path` is the part after "/dorvak/", such as "Produtos/Lote", the form in which the handler
// looks answers up.
void DorvakServer::script(const QString& method, const QString& path, const QList<LoopbackResponse>& responses) {
    state_->answers.script(method, path, responses);
}

QList<LoopbackRequest> DorvakServer::requestsTo(const QString& path) const { return state_->answers.requestsTo(path); }
