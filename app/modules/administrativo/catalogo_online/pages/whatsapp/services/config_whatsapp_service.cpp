#include "app/modules/administrativo/catalogo_online/pages/whatsapp/services/config_whatsapp_service.h"

#include <QObject>
#include <QPointer>

#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"
#include "app/shared/api/api.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/exceptions/operation_canceled_exception.h"
#include "app/shared/extensions/async_result.h"
#include "app/shared/time/app_timer.h"
#include "app/shared/utils/logger.h"

using json = nlohmann::ordered_json;

namespace config_whatsapp_service {
namespace {

struct Desfecho {
    WhatsAppStatusConexaoEnum status = WhatsAppStatusConexaoEnum::desconectado;
    std::exception_ptr falha;
};

// The completer of a call that no attempt waits on (a registration, a removal): a status text
// only marks it done, so the call's failure is dropped.
class Avulsa : public ConfigWhatsAppService::Conclusao {
public:
    bool concluida() const override { return feita_; }
    void concluir(WhatsAppStatusConexaoEnum) override { feita_ = true; }
    void falhar(std::exception_ptr) override { feita_ = true; }

private:
    bool feita_ = false;
};

std::optional<QString> textoDeErro(const json& dados) {
    if (!dados.is_object()) return std::nullopt;
    const auto erro = dados.find("error");
    if (erro == dados.end() || erro->is_null()) return std::nullopt;
    const std::string texto = erro->is_string() ? erro->get<std::string>() : erro->dump();
    return QString::fromStdString(texto).toLower();
}

void tratarStatusConexao(const std::optional<QString>& texto, ConfigWhatsAppService::Conclusao& conclusao) {
    if (!texto || conclusao.concluida()) return;
    if (*texto == QLatin1String("already loggedin") || *texto == QLatin1String("already logged in"))
        conclusao.concluir(WhatsAppStatusConexaoEnum::conectado);
    else if (*texto == QLatin1String("no session"))
        conclusao.concluir(WhatsAppStatusConexaoEnum::noSession);
    else if (*texto == QStringLiteral("sessão expirada"))
        conclusao.falhar(std::make_exception_ptr(AppException(QStringLiteral("Sessão expirada"))));
}

}  // namespace
}  // namespace config_whatsapp_service

namespace cws = config_whatsapp_service;

// One attempt: its outcome, the pause before the first QR code, its polling timer. Lives on the
// user-interface thread; held by its flow and by the service's slot.
struct ConfigWhatsAppService::Tentativa : ConfigWhatsAppService::Conclusao {
    AsyncResult<cws::Desfecho> desfecho;
    AsyncResult<bool> pausa;
    AppTimer timer;
    QObject contexto;
    bool qrEmAndamento = false;
    bool cancelada = false;

    bool concluida() const override { return desfecho.isGiven(); }
    void concluir(WhatsAppStatusConexaoEnum status) override { desfecho.give({status, nullptr}); }
    void falhar(std::exception_ptr falha) override { desfecho.give({WhatsAppStatusConexaoEnum::desconectado, falha}); }

    // Stops its timer and ends every wait of its flow, which then ends cancelled.
    void cancelar() {
        cancelada = true;
        timer.stop();
        pausa.give(false);
        falhar(std::make_exception_ptr(OperationCanceledException()));
    }
    void exigirAberta() const {
        if (cancelada) throw OperationCanceledException();
    }
};

namespace config_whatsapp_service {
namespace {

using Tentativa = ConfigWhatsAppService::Tentativa;
using QrCallback = std::function<void(const QByteArray&)>;

// One QR request of the attempt; a failure the classification does not take is rethrown.
QCoro::Task<> buscarQrCode(std::shared_ptr<const WhatsAppApi> api, std::shared_ptr<Tentativa> t, QString token,
                           QrCallback qrCode) {
    t->qrEmAndamento = true;
    auto resposta = std::make_shared<json>();
    std::function<void()> trabalho = [api, token, resposta] { *resposta = api->get(token); };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(trabalho));
    t->qrEmAndamento = false;
    if (t->cancelada) co_return;
    if (falha) {
        ConfigWhatsAppService::classificar(falha, {}, *t);
        co_return;
    }
    if (t->concluida()) co_return;
    const std::optional<QByteArray> imagem = ConfigWhatsAppService::imagemDoQrCode(*resposta);
    if (imagem && qrCode) qrCode(*imagem);
}

// A tick's request: its failure leaves the attempt waiting for the next tick.
QCoro::Task<> sondar(std::shared_ptr<const WhatsAppApi> api, std::shared_ptr<Tentativa> t, QString token, QrCallback qrCode) {
    try {
        QCoro::Task<> busca = buscarQrCode(api, t, token, std::move(qrCode));
        co_await std::move(busca);
    } catch (const std::exception& falha) {
        Logger::saveLogFile(falha);
    }
}

QCoro::Task<WhatsAppStatusConexaoEnum> tentar(std::shared_ptr<const WhatsAppApi> api, std::shared_ptr<Tentativa> t,
                                              std::function<void()> primeiraResposta, QrCallback qrCode, QString token) {
    try {
        std::function<void()> sessao = [api, token] {
            api->post(QStringLiteral("session/connect"), json{{"Subscribe", json::array()}, {"Immediate", true}}, token);
        };
        const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(sessao));
        t->exigirAberta();
        if (falha) ConfigWhatsAppService::classificar(falha, {QStringLiteral("already connected")}, *t);

        AppTimer::singleShot(ConfigWhatsAppService::kEsperaAntesDoQrCodeMs, &t->contexto, [pausa = t->pausa] { pausa.give(true); });
        co_await t->pausa;
        t->exigirAberta();

        QCoro::Task<> primeiro = buscarQrCode(api, t, token, qrCode);
        co_await std::move(primeiro);
        t->exigirAberta();
        if (primeiraResposta) primeiraResposta();

        if (!t->concluida()) {
            const std::weak_ptr<Tentativa> fraca = t;
            QObject::connect(&t->timer, &AppTimer::timeout, &t->contexto, [api, fraca, token, qrCode] {
                const std::shared_ptr<Tentativa> viva = fraca.lock();
                // One QR request at a time: a tick while one is out waits for the next.
                if (!viva || viva->cancelada || viva->concluida() || viva->qrEmAndamento) return;
                sondar(api, viva, token, qrCode);
            });
            t->timer.setInterval(ConfigWhatsAppService::kIntervaloPollingMs);
            t->timer.start();
        }
        const Desfecho desfecho = co_await t->desfecho;
        t->timer.stop();
        if (desfecho.falha) std::rethrow_exception(desfecho.falha);
        co_return desfecho.status;
    } catch (...) {
        t->timer.stop();
        throw;
    }
}

}  // namespace
}  // namespace config_whatsapp_service

ConfigWhatsAppService::ConfigWhatsAppService(std::shared_ptr<ConfigWhatsAppRepository> repository,
                                             std::shared_ptr<IRecordSincService<ConfigWhatsAppDto>> sinc, WhatsAppApi api)
    : BaseConfigService(std::move(repository)), sinc_(std::move(sinc)), api_(std::make_shared<const WhatsAppApi>(std::move(api))) {}

ConfigWhatsAppService::~ConfigWhatsAppService() { cancelarTentativa(); }

std::optional<ConfigWhatsAppDto> ConfigWhatsAppService::onPostBaseCentralizada(const ConfigWhatsAppDto& config) {
    return sincServiceExigido(sinc_).post(config);
}

std::optional<ConfigWhatsAppDto> ConfigWhatsAppService::onPutBaseCentralizada(const ConfigWhatsAppDto& config,
                                                                              DatabaseExecutor*) {
    return sincServiceExigido(sinc_).put(config);
}

std::optional<json> ConfigWhatsAppService::classificar(std::exception_ptr falha, const QStringList& aceitaveis,
                                                       Conclusao& conclusao) {
    try {
        std::rethrow_exception(falha);
    } catch (const ApiException& e) {
        // A new user's 201 reaches here as a failure; the client gives no reason phrase, so the
        // status tells it.
        const bool criado = e.statusCode() == 201 || e.message().compare(QLatin1String("created"), Qt::CaseInsensitive) == 0;
        if (!criado && e.statusCode() != 500 && e.statusCode() != 409) {
            if (conclusao.concluida()) return std::nullopt;
            throw;
        }
        const std::optional<QString> texto = cws::textoDeErro(e.data());
        if (texto && aceitaveis.contains(*texto)) return std::nullopt;
        // Only a created answer is a success: a 500 the call does not accept stays a failure.
        if (criado && aceitaveis.contains(QLatin1String("created"))) {
            const json& dados = e.data();
            const auto objeto = dados.is_object() ? dados.find("data") : dados.end();
            return objeto != dados.end() && objeto->is_object() ? *objeto : json::object();
        }
        cws::tratarStatusConexao(texto, conclusao);
        if (conclusao.concluida()) return std::nullopt;
        throw;
    } catch (const ConflictException&) {
        return std::nullopt;
    } catch (...) {
        if (conclusao.concluida()) return std::nullopt;
        throw;
    }
}

std::optional<QByteArray> ConfigWhatsAppService::imagemDoQrCode(const json& resposta) {
    const auto qr = resposta.is_object() ? resposta.find("QRCode") : resposta.end();
    if (qr == resposta.end() || !qr->is_string()) return std::nullopt;
    const QString texto = QString::fromStdString(qr->get<std::string>());
    const QString base64 = texto.mid(texto.lastIndexOf(QLatin1Char(',')) + 1).trimmed();
    if (base64.isEmpty()) return std::nullopt;
    const QByteArray::FromBase64Result imagem =
        QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!imagem || imagem.decoded.isEmpty())
        throw ApiException(QStringLiteral("O QR Code recebido do WhatsApp é inválido."));
    return imagem.decoded;
}

QString ConfigWhatsAppService::autenticarUsuario(const ConfigWhatsAppDto& config) {
    const json corpo{{"name", config.nome.toStdString()}, {"token", config.token.toStdString()}, {"events", "All"}};
    std::optional<json> usuario;
    try {
        usuario = api_->post(QStringLiteral("admin/users"), corpo);
    } catch (...) {
        cws::Avulsa conclusao;
        usuario = classificar(std::current_exception(), {QStringLiteral("no session"), QStringLiteral("created")}, conclusao);
    }
    if (!usuario || !usuario->is_object()) return QStringLiteral("");
    const auto id = usuario->find("id");
    if (id == usuario->end() || id->is_null()) return QStringLiteral("");
    return QString::fromStdString(id->is_string() ? id->get<std::string>() : id->dump());
}

void ConfigWhatsAppService::desconectar(const QString& externalId) {
    // No user was registered: there is nobody to delete, and an empty segment would name
    // another path of the gateway.
    if (externalId.trimmed().isEmpty()) return;
    try {
        api_->del(QStringLiteral("admin/users/") + Api::pathSegment(externalId) + QStringLiteral("/full"));
    } catch (...) {
        cws::Avulsa conclusao;
        classificar(std::current_exception(), {}, conclusao);
    }
}

QCoro::Task<WhatsAppStatusConexaoEnum> ConfigWhatsAppService::conectar(std::function<void()> primeiraResposta,
                                                                       std::function<void(const QByteArray&)> qrCode,
                                                                       QString token) {
    cancelarTentativa();
    tentativa_ = std::make_shared<Tentativa>();
    return cws::tentar(api_, tentativa_, std::move(primeiraResposta), std::move(qrCode), std::move(token));
}

void ConfigWhatsAppService::cancelarTentativa() {
    if (!tentativa_) return;
    tentativa_->cancelar();
    tentativa_.reset();
}

void ConfigWhatsAppService::dispose() { cancelarTentativa(); }
