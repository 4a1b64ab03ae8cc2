#include "testing/stand_ins/oskel_api/oskel_api_server.h"

#include "testing/stand_ins/oskel_api/produto_consulta_catalogo.h"

#include <QCryptographicHash>
#include <QHash>
#include <QRegularExpression>
#include <QUrl>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>
#include <utility>

namespace oskel_api_server {
namespace {

using json = nlohmann::ordered_json;

LoopbackResponse jsonResponse(const json& body, int status = 200) {
    LoopbackResponse response;
    response.status = status;
    response.body = QByteArray::fromStdString(body.dump());
    return response;
}

QString digitsOf(const QString& text) {
    QString digits;
    for (const QChar c : text)
        if (c.isDigit()) digits += c;
    return digits;
}

QString textMember(const json& object, const char* key) {
    if (!object.is_object()) return {};
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? QString::fromStdString(found->get<std::string>()) : QString();
}

// The order as its POS leaves it once the customer paid it all by credit card, in one go.
QByteArray paidOnItsPos(const QByteArray& order) {
    json paid = json::parse(order.constData(), order.constData() + order.size());
    const json total = paid["total"];
    const json serial = paid["pos"]["serial"];
    paid["dataHoraFinalizada"] = "2026-01-02T10:05:00.000";
    paid["pagamentos"] = json::array({{{"id", 1}, {"idOrdemPagamento", paid["id"]}, {"formaPagamento", "Cartão de crédito"},
                                       {"valor", total}, {"dataHoraPagamento", "2026-01-02T10:04:30.000"},
                                       {"dataHoraCancelamento", nullptr},
                                       {"transacao", {{"id", 1}, {"idPagamento", 1}, {"idTransacaoPOS", "T-1"},
                                                      {"codigoAutorizacao", "A1B2C3"}, {"codigoTransacao", nullptr},
                                                      {"valor", total}, {"nsu", "000123"}, {"parcelas", 1},
                                                      {"cnpjInstituicaoFinanceira", "01027058000191"},
                                                      {"nomeAdquirente", "Rede"}, {"bandeiraCartao", 2},
                                                      {"serialDispositivo", serial}}}}});
    return QByteArray::fromStdString(paid.dump());
}

json bodyOf(const LoopbackRequest& request) {
    return json::parse(request.body.constData(), request.body.constData() + request.body.size(), nullptr, false);
}

// The value of a query parameter as the server decoded it.
QString queryValue(const LoopbackRequest& request, const QString& name) {
    for (const QString& pair : request.query.split(QLatin1Char('&'))) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        if (equals > 0 && pair.left(equals) == name) return pair.mid(equals + 1);
    }
    return {};
}

std::string text(const QString& value) { return value.toStdString(); }

}  // namespace
}  // namespace oskel_api_server

OskelApiTestCompany OskelApiTestCompany::mercadoExemplo() {
    OskelApiTestCompany company;
    company.cnpj = QStringLiteral("11222333000181");
    company.nome = QStringLiteral("Mercado Exemplo Ltda");
    company.telefone = QStringLiteral("(11) 3333-4444");
    company.email = QStringLiteral("contato@mercadoexemplo.com.br");
    company.codigoCidade = 3550308;  // São Paulo
    company.codigoEmail = QStringLiteral("2468");
    company.idClientePortal = 5012;
    company.idParceiroPortal = 77;
    return company;
}

OskelApiTestCompany OskelApiTestCompany::lojaFlorianopolis() {
    OskelApiTestCompany company = mercadoExemplo();
    company.cnpj = QStringLiteral("11222333000262");
    company.nome = QStringLiteral("Mercado Exemplo Florianópolis Ltda");
    company.telefone = QStringLiteral("(48) 3333-4444");
    company.email = QStringLiteral("floripa@mercadoexemplo.com.br");
    company.codigoCidade = 4205407;  // Florianópolis
    company.pafNfceCredenciado = true;
    return company;
}

// The test holds and releases the answers from its own thread while a handler waits.
struct OskelApiServer::AnswerHold {
    std::mutex mutex;
    std::condition_variable released;
    bool held = false;
    int waiting = 0;
    int answered = 0;

    void wait() {
        std::unique_lock lock(mutex);
        ++waiting;
        released.wait_for(lock, std::chrono::seconds(30), [this] { return !held; });
        --waiting;
        ++answered;
    }
    void set(bool hold) {
        {
            const std::lock_guard lock(mutex);
            held = hold;
        }
        released.notify_all();
    }
};

// Handlers run one at a time (LoopbackHandler) and the test sets the state between calls, so
// the orders need no lock.
struct OskelApiServer::PaymentOrders {
    QHash<int, QByteArray> orders;
    int refusals = 0;
    struct Failure {
        int status = 500;
        int delayMs = 0;
    };
    QHash<int, Failure> failures;
    // Creations: the last id handed out, the title of each created order still live, the order
    // each idempotency key created, and the fault of the next creation's answer.
    int lastId = 0;
    QHash<int, QString> titleOf;
    QHash<QByteArray, int> idOfKey;
    std::optional<std::pair<PaymentOrderAnswerFault, int>> answerFault;
    // From which status query a created order is found paid on its POS (0: never), and the
    // queries each has had.
    int paidOnQuery = 0;
    QHash<int, int> queries;
    struct Pos {
        QString nome;
        QString serial;
        QString codigo;
        bool linked = false;
    };
    QHash<int, Pos> pos;
    AnswerHold hold;
    // Waits as a slow service does; the answer of a failing order, or none to go on.
    std::optional<LoopbackResponse> trouble(int id) {
        hold.wait();
        const auto found = failures.constFind(id);
        if (found == failures.constEnd()) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(found->delayMs));
        if (found->status < 400) return std::nullopt;
        return oskel_api_server::jsonResponse({{"message", "Erro interno no serviço de ordens de pagamento."}},
                                              found->status);
    }

    // A call the service refuses: no or a wrong bearer token, or one of the refusals asked for.
    bool refused(const LoopbackRequest& request) {
        if (refusals > 0) {
            --refusals;
            return true;
        }
        return request.header("Authorization") != QByteArray("Bearer ") + kOrdemPagamentoToken;
    }
};

OskelApiServer::OskelApiServer()
    : LoopbackHttpServer(LoopbackTlsOptions{certificate.certificatePemPath, certificate.privateKeyPemPath, {}}),
      paymentOrders_(std::make_shared<PaymentOrders>()),
      usageHold_(std::make_shared<AnswerHold>()) {
    answer(QStringLiteral("token/generate"), QByteArray(R"({"token":")") + kToken + R"("})");
    route(QStringLiteral("POST"), ordemPagamentoPathOf(QStringLiteral("empresa/authenticate")),
          oskel_api_server::jsonResponse({{"token", kOrdemPagamentoToken}}));
    start();
}

QString OskelApiServer::ordemPagamentoUrl() const {
    return baseUrl() + ordemPagamentoPathOf(QString()).chopped(1);
}

void OskelApiServer::servePaymentOrder(int id, const QByteArray& order) {
    namespace s = oskel_api_server;
    const std::shared_ptr<PaymentOrders> state = paymentOrders_;
    state->orders.insert(id, order);
    const QString path = ordemPagamentoPathOf(QStringLiteral("ordemPagamento/%1").arg(id));
    const LoopbackResponse refused = s::jsonResponse({{"message", "Não autorizado."}}, 401);
    const LoopbackResponse unknown = s::jsonResponse({{"message", "Ordem de pagamento não encontrada."}}, 404);
    route(QStringLiteral("GET"), path, [state, id, refused, unknown](const LoopbackRequest& request) {
        if (state->refused(request)) return refused;
        if (const std::optional<LoopbackResponse> failure = state->trouble(id)) return *failure;
        if (!state->orders.contains(id)) return unknown;
        if (state->paidOnQuery > 0 && state->titleOf.contains(id) && ++state->queries[id] == state->paidOnQuery)
            state->orders.insert(id, s::paidOnItsPos(state->orders.value(id)));
        LoopbackResponse found;
        found.body = state->orders.value(id);
        return found;
    });
    route(QStringLiteral("DELETE"), path, [state, id, refused, unknown](const LoopbackRequest& request) {
        if (state->refused(request)) return refused;
        if (const std::optional<LoopbackResponse> failure = state->trouble(id)) return *failure;
        if (!state->orders.remove(id)) return unknown;
        state->titleOf.remove(id);
        state->queries.remove(id);
        return s::jsonResponse({{"message", "Ordem de pagamento cancelada."}});
    });
}

void OskelApiServer::acceptPaymentOrders(int status) {
    namespace s = oskel_api_server;
    const std::shared_ptr<PaymentOrders> state = paymentOrders_;
    route(QStringLiteral("POST"), ordemPagamentoPathOf(QStringLiteral("ordemPagamento")),
          [this, state, status](const LoopbackRequest& request) {
              state->hold.wait();
              if (state->refused(request)) return s::jsonResponse({{"message", "Não autorizado."}}, 401);
              if (status >= 400)
                  return s::jsonResponse({{"message", "Erro interno no serviço de ordens de pagamento."}}, status);
              static const std::vector<std::string> keys{
                  "id", "idPOS", "dataHoraCriada", "dataHoraFinalizada", "titulo", "subtitulo", "nomeCliente",
                  "cpfCnpjCliente", "enderecoCliente", "telefoneCliente", "observacoes", "itens", "desconto",
                  "acrescimo", "total", "pagamentos", "taxas"};
              const s::json body = s::bodyOf(request);
              std::vector<std::string> sent;
              if (body.is_object())
                  for (auto it = body.begin(); it != body.end(); ++it) sent.push_back(it.key());
              if (sent != keys || !body["idPOS"].is_number_integer() || !body["total"].is_number_float() ||
                  !body["titulo"].is_string())
                  return s::jsonResponse({{"message", "Ordem de pagamento inválida."}}, 400);
              const QByteArray key = request.header("Idempotency-Key");
              if (const auto known = state->idOfKey.constFind(key);
                  !key.isEmpty() && known != state->idOfKey.constEnd() && state->titleOf.contains(*known)) {
                  LoopbackResponse again;
                  again.body = state->orders.value(*known);
                  return again;
              }
              const int idPos = body["idPOS"].get<int>();
              if (!state->pos.contains(idPos) || !state->pos.value(idPos).linked)
                  return s::jsonResponse({{"message", "POS não vinculado à empresa."}}, 400);
              const int id = ++state->lastId;
              s::json order = body;
              order["id"] = id;
              order["dataHoraCriada"] = "2026-01-02T10:00:00.000";
              order["pos"] = {{"id", idPos}, {"serial", s::text(state->pos.value(idPos).serial)}};
              servePaymentOrder(id, QByteArray::fromStdString(order.dump()));
              state->titleOf.insert(id, QString::fromStdString(body["titulo"].get<std::string>()));
              if (!key.isEmpty()) state->idOfKey.insert(key, id);
              LoopbackResponse created = s::jsonResponse(order);
              if (const auto fault = std::exchange(state->answerFault, std::nullopt)) {
                  switch (fault->first) {
                  case PaymentOrderAnswerFault::withoutId:
                      order.erase("id");
                      created = s::jsonResponse(order);
                      break;
                  case PaymentOrderAnswerFault::cut: created.dropAfterBytes = int(created.body.size() / 2); break;
                  case PaymentOrderAnswerFault::late: created.delayMs = fault->second; break;
                  }
              }
              return created;
          });
}

void OskelApiServer::faultNextPaymentOrderAnswer(PaymentOrderAnswerFault fault, int delayMs) {
    // Set between calls, while no handler runs, as the other payment-order switches are.
    paymentOrders_->answerFault = std::pair{fault, delayMs};
}

void OskelApiServer::payPaymentOrdersOnQuery(int query) { paymentOrders_->paidOnQuery = query; }

int OskelApiServer::livePaymentOrders(const QString& titulo) const {
    int live = 0;
    for (const QString& title : std::as_const(paymentOrders_->titleOf))
        if (titulo.isNull() || title == titulo) ++live;
    return live;
}

void OskelApiServer::knowPos(int id, const QString& nome, const QString& serial, const QString& codigo) {
    namespace s = oskel_api_server;
    const std::shared_ptr<PaymentOrders> state = paymentOrders_;
    // A POS known without a code is linked already, as the orders of a company that linked it
    // before find it.
    state->pos.insert(id, PaymentOrders::Pos{nome, serial, codigo, codigo.isNull()});
    const LoopbackResponse refused = s::jsonResponse({{"message", "Não autorizado."}}, 401);
    route(QStringLiteral("POST"), ordemPagamentoPathOf(QStringLiteral("empresa/vincularPOS")),
          [state, refused](const LoopbackRequest& request) {
              if (state->refused(request)) return refused;
              const QString codigo = s::textMember(s::bodyOf(request), "codigoVinculacao");
              for (auto it = state->pos.begin(); it != state->pos.end(); ++it) {
                  if (codigo.isEmpty() || it->codigo != codigo) continue;
                  it->linked = true;
                  return s::jsonResponse({{"pos", {{"id", it.key()}, {"nome", s::text(it->nome)}, {"serial", s::text(it->serial)}}}});
              }
              return s::jsonResponse({{"message", "Código de vinculação inválido."}}, 400);
          });
    route(QStringLiteral("POST"), ordemPagamentoPathOf(QStringLiteral("empresa/desvincularPOS")),
          [state, refused](const LoopbackRequest& request) {
              if (state->refused(request)) return refused;
              const s::json body = s::bodyOf(request);
              const int idPos = body.is_object() && body.contains("idPOS") && body["idPOS"].is_number_integer()
                                    ? body["idPOS"].get<int>()
                                    : -1;
              const auto found = state->pos.find(idPos);
              if (found == state->pos.end() || !found->linked)
                  return s::jsonResponse({{"message", "POS não vinculado à empresa."}}, 400);
              found->linked = false;
              return s::jsonResponse({{"message", "POS desvinculado."}});
          });
}

bool OskelApiServer::posLinked(int id) const {
    return paymentOrders_->pos.contains(id) && paymentOrders_->pos.value(id).linked;
}

void OskelApiServer::troublePaymentOrder(int id, int status, int delayMs) {
    if (status == 0 && delayMs == 0)
        paymentOrders_->failures.remove(id);
    else
        paymentOrders_->failures.insert(id, PaymentOrders::Failure{status, delayMs});
}

void OskelApiServer::refusePaymentOrderCalls(int refusals) {
    // Set between calls, while no handler runs, as servePaymentOrder sets its orders.
    paymentOrders_->refusals = refusals;
}

QList<LoopbackRequest> OskelApiServer::paymentOrderRequestsTo(const QString& path) const {
    QList<LoopbackRequest> found;
    for (const LoopbackRequest& r : requests())
        if (r.path == ordemPagamentoPathOf(path)) found.append(r);
    return found;
}

QString OskelApiServer::vinculacaoUrl() const { return baseUrl() + vinculacaoPathOf(QString()); }

void OskelApiServer::serveAppLinking(const LoopbackResponse& answer) {
    route(QStringLiteral("POST"), vinculacaoPathOf(QStringLiteral("v1/vinculacao-aplicativo")),
          [answer](const LoopbackRequest& request) {
              if (request.header("Chave") != kVinculacaoKey || request.header("appVersion").isEmpty()) {
                  LoopbackResponse refused;
                  refused.status = 401;
                  return refused;
              }
              return answer;
          });
}

QString OskelApiServer::usageUrl() const { return baseUrl() + usagePathOf(QString()); }

void OskelApiServer::serveUsageReports(int status) {
    for (const QString& path : {QStringLiteral("Main/Inserir"), QStringLiteral("Main/Erro")})
        route(QStringLiteral("POST"), usagePathOf(path), [hold = usageHold_, status](const LoopbackRequest& request) {
            hold->wait();
            LoopbackResponse response;
            response.status = request.header("Chave") == kUsageKey ? status : 401;
            return response;
        });
}

void OskelApiServer::holdUsageReports(bool hold) { usageHold_->set(hold); }

void OskelApiServer::holdPaymentOrders(bool hold) { paymentOrders_->hold.set(hold); }

int OskelApiServer::paymentOrderCallsHeld() const {
    const std::lock_guard lock(paymentOrders_->hold.mutex);
    return paymentOrders_->hold.waiting;
}

int OskelApiServer::usageReportsAnswered() const {
    const std::lock_guard lock(usageHold_->mutex);
    return usageHold_->answered;
}

QList<LoopbackRequest> OskelApiServer::usageRequestsTo(const QString& path) const {
    QList<LoopbackRequest> found;
    for (const LoopbackRequest& r : requests())
        if (r.path == usagePathOf(path)) found.append(r);
    return found;
}

QString OskelApiServer::apiUrl() const { return baseUrl() + pathOf(QString()); }

void OskelApiServer::answer(const QString& path, const LoopbackResponse& response, const QString& method) {
    route(method, pathOf(path), response);
}

void OskelApiServer::answer(const QString& path, const QByteArray& body, int status) {
    LoopbackResponse response;
    response.status = status;
    response.body = body;
    answer(path, response);
}

QList<LoopbackRequest> OskelApiServer::requestsTo(const QString& path) const {
    QList<LoopbackRequest> found;
    for (const LoopbackRequest& r : requests())
        if (r.path == pathOf(path)) found.append(r);
    return found;
}

void OskelApiServer::serveTestCompany(const OskelApiTestCompany& company) {
    namespace s = oskel_api_server;
    using s::json;
    // Handlers run one at a time (LoopbackHandler), so the account needs no lock.
    const auto account = std::make_shared<OskelApiTestCompany>(company);
    const auto isAccount = [account](const QString& cpfCnpj) { return s::digitsOf(cpfCnpj) == account->cnpj; };
    const LoopbackResponse unknown = s::jsonResponse({{"message", "Conta não encontrada."}}, 404);
    const LoopbackResponse refused = s::jsonResponse({{"message", "Token inválido."}}, 401);
    const auto withToken = [](const LoopbackRequest& request, const char* token) {
        return request.header("token") == QByteArray(token);
    };
    // A POST with the application's token whose body names the account gets `answer`; any
    // other account, the unknown one.
    const auto forAccount = [&](const QString& path, std::function<json(const json& body)> answerOf) {
        route(QStringLiteral("POST"), pathOf(path),
              [isAccount, unknown, refused, withToken, answerOf](const LoopbackRequest& request) {
                  if (!withToken(request, kToken)) return refused;
                  const json body = s::bodyOf(request);
                  return isAccount(s::textMember(body, "cnpj")) ? s::jsonResponse(answerOf(body)) : unknown;
              });
    };

    route(QStringLiteral("POST"), pathOf(QStringLiteral("oskel/verificar_conta")),
          [isAccount, refused, withToken](const LoopbackRequest& request) {
              if (!withToken(request, kToken)) return refused;
              return s::jsonResponse({{"existe", isAccount(s::textMember(s::bodyOf(request), "cnpj"))}});
          });
    forAccount(QStringLiteral("oskel/consultar"), [account](const json&) {
        json conta{{"conta_ativada", account->contaAtivada}, {"cnpj", s::text(account->cnpj)},
                   {"codigo_cidade", account->codigoCidade}, {"nome", s::text(account->nome)},
                   {"telefone", s::text(account->telefone)}, {"email_cliente", s::text(account->email)}};
        if (account->ambienteServidorCloud) conta["ambiente_servidor_cloud"] = *account->ambienteServidorCloud;
        return conta;
    });
    forAccount(QStringLiteral("oskel/enviar_email_verificacao"),
               [account](const json&) { return json{{"code", s::text(account->codigoEmail)}}; });
    // The password recovery of an operator mails the same code.
    forAccount(QStringLiteral("operador/confirmar_email"),
               [account](const json&) { return json{{"code", s::text(account->codigoEmail)}}; });
    forAccount(QStringLiteral("oskel/conta_ativada"), [account](const json&) {
        account->contaAtivada = true;
        return json{{"cpf_picpay", nullptr}, {"codigo_verificacao_email", s::text(account->codigoEmail)},
                    {"nome", s::text(account->nome)}, {"email_cliente", s::text(account->email)},
                    {"telefone", s::text(account->telefone)}};
    });
    forAccount(QStringLiteral("oskel/trocar_email"), [account](const json& body) {
        account->email = s::textMember(body, "email");
        return json{{"codigo_verificacao_email", s::text(account->codigoEmail)}};
    });
    forAccount(QStringLiteral("oskel/cadastrar_info_entrada"), [](const json&) { return json::object(); });
    forAccount(QStringLiteral("oskel/conta_portal"), [account](const json&) {
        return json{{"id_cliente_portal", account->idClientePortal ? json(*account->idClientePortal) : json(nullptr)},
                    {"id_parceiro_portal", account->idParceiroPortal},
                    {"parceiro_proprio", account->parceiroProprio},
                    {"paf_nfce_credenciado", account->pafNfceCredenciado}};
    });

    // The confirmation codes of backup restore and data reset: their own token, the account in
    // the query.
    answer(QStringLiteral("v1/token/generate"), QByteArray(R"({"token":")") + kConfirmationToken + R"("})");
    route(QStringLiteral("POST"), pathOf(QStringLiteral("v1/email/confirmar_email")),
          [isAccount, unknown, refused, withToken, account](const LoopbackRequest& request) {
              if (!withToken(request, kConfirmationToken)) return refused;
              if (!isAccount(s::queryValue(request, QStringLiteral("cnpj")))) return unknown;
              return s::jsonResponse({{"data", {{"code", s::text(account->codigoEmail)}}}});
          });
}

void OskelApiServer::serveCertificateCopies(const QString& cnpj, const QList<OskelApiCertificateCopy>& copies) {
    namespace s = oskel_api_server;
    using s::json;
    const QString digits = s::digitsOf(cnpj);
    const LoopbackResponse refused = s::jsonResponse({{"message", "Token inválido."}}, 401);
    const auto orNull = [](const QString& value) { return value.isNull() ? json(nullptr) : json(s::text(value)); };
    const auto forCompany = [this, digits, refused](const QString& path, const json& answer) {
        route(QStringLiteral("POST"), pathOf(path), [digits, refused, answer](const LoopbackRequest& request) {
            if (request.header("token") != QByteArray(kToken)) return refused;
            const bool company = s::digitsOf(s::textMember(s::bodyOf(request), "cnpj")) == digits;
            return s::jsonResponse(company ? answer : json::object());
        });
    };
    const QString dataHora = QStringLiteral("2026-01-10T10:00:00");
    forCompany(QStringLiteral("certificado_digital/latest"),
               copies.isEmpty() ? json::object()
                                : json{{"id", copies.last().id},
                                       {"data_hora", s::text(dataHora)},
                                       {"uuid", s::text(copies.last().uuid)}});
    for (const OskelApiCertificateCopy& copy : copies) {
        forCompany(QStringLiteral("certificado_digital/%1").arg(copy.id),
                   json{{"id", copy.id},
                        {"data_hora", s::text(dataHora)},
                        {"nome", s::text(copy.nome)},
                        {"vencimento", orNull(copy.vencimento)},
                        {"senha", s::text(copy.senha)},
                        {"id_csc", orNull(copy.idCsc)},
                        {"csc", orNull(copy.csc)},
                        {"uuid", s::text(copy.uuid)},
                        {"certificado_digital", copy.pfx.toBase64().toStdString()}});
    }
}

void OskelApiServer::failLatestCertificateCopy(int status) {
    answer(QStringLiteral("certificado_digital/latest"),
           oskel_api_server::jsonResponse({{"message", "Erro interno do servidor."}}, status));
}

void OskelApiServer::serveLatestVersion(const QString& version) {
    // The whole answer the maker publishes, installer address and name included: the
    // application refuses an answer without them and then never learns the minimum.
    serveUpdate(version, version, QByteArray("instalador da versao em uso\n"));
}

void OskelApiServer::serveUpdate(const QString& latest, const QString& minimum, const QByteArray& installer,
                                 const QString& name, InstallerFault fault) {
    const QString path = QStringLiteral("/files/") + name;
    QByteArray announced = QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex();
    if (fault == InstallerFault::shaMismatch) announced = QCryptographicHash::hash(installer + "x", QCryptographicHash::Sha256).toHex();
    const oskel_api_server::json check{{"windows", latest.toStdString()},
                                        {"minimum_version", minimum.toStdString()},
                                        {"windows_path_download", (baseUrl() + path).toStdString()},
                                        {"windows_app_name", name.toStdString()},
                                        {"windows_sha256", announced.toStdString()}};
    answer(QStringLiteral("version/app"), oskel_api_server::jsonResponse(check), QStringLiteral("GET"));
    LoopbackResponse file;
    file.body = installer;
    file.contentType = "application/octet-stream";
    if (fault == InstallerFault::cut) file.dropAfterBytes = int(installer.size() / 2);
    route(QStringLiteral("GET"), path, file);
}

QString OskelApiServer::produtoConsultaUrl() const { return baseUrl() + produtoConsultaPathOf(QString()); }

void OskelApiServer::serveProductLookup() {
    // Still encoded: a segment holding an encoded "/" stays one segment.
    const QString pattern = QRegularExpression::escape(produtoConsultaPathOf(QStringLiteral("v1/produtos/consulta/"))) +
                            QStringLiteral("([^/]+)/([^/]+)");
    routePattern(QStringLiteral("GET"), pattern, [](const LoopbackRequest& request) {
        if (request.header("token") != ProdutoConsultaCatalogo::token())
            return LoopbackResponse::of(401, R"({"message":"Token inválido."})");
        return ProdutoConsultaCatalogo::resposta(QUrl::fromPercentEncoding(request.captures.value(1).toUtf8()));
    });
}

QString OskelApiServer::releaseHistoryUrl() const { return baseUrl() + QStringLiteral("/historico"); }

void OskelApiServer::serveReleaseHistory(const QString& version) {
    using oskel_api_server::json;
    const auto texto = [](const char* text) { return json{{"texto", text}}; };
    const json historico = json::array(
        {{{"versao", version.toStdString()},
          {"data", "27 de outubro de 2026"},
          {"melhorias", json::array({texto("• Adicionado recurso do Pix PDV.")})},
          {"correcoes", json::array({texto("• Corrigida a impressão do comprovante de conferência.")})}},
         {{"versao", "0.9.0"},
          {"data", "15 de setembro de 2026"},
          {"melhorias", json::array({texto("• Adicionada a emissão de NFC-e em contingência.")})}}});
    route(QStringLiteral("GET"), QStringLiteral("/historico/api/Item/historico/1"),
          [answer = oskel_api_server::jsonResponse(historico)](const LoopbackRequest&) { return answer; });
}

QList<LoopbackRequest> OskelApiServer::produtoConsultaRequests() const {
    QList<LoopbackRequest> found;
    for (const LoopbackRequest& request : requests())
        if (request.path.startsWith(produtoConsultaPathOf(QString()))) found.append(request);
    return found;
}
