#pragma once

#include <QStringList>
#include <exception>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/modules/administrativo/catalogo_online/pages/whatsapp/services/i_config_whatsapp_service.h"
#include "app/modules/administrativo/catalogo_online/repositories/config_whatsapp_repository.h"
#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/shared/api/whatsapp_api.h"
#include "app/shared/services/base_config_service.h"

// The WhatsApp gateway settings row and the gateway's calls (i_config_whatsapp_service.h).
// The gateway answers some outcomes as failures ("already connected", "already loggedin",
// "no session", a 201 for a new user): each call is classified against the answers it
// accepts, and the status texts settle the running attempt.
class ConfigWhatsAppService : public BaseConfigService<ConfigWhatsAppDto, ConfigWhatsAppRepository>,
                              public IConfigWhatsAppService {
public:
    static constexpr int kEsperaAntesDoQrCodeMs = 1000;
    static constexpr int kIntervaloPollingMs = 10000;

    // The sync service is needed only while the centralised base is active.
    ConfigWhatsAppService(std::shared_ptr<ConfigWhatsAppRepository> repository,
                          std::shared_ptr<IRecordSincService<ConfigWhatsAppDto>> sinc, WhatsAppApi api);
    ~ConfigWhatsAppService() override;

    std::optional<ConfigWhatsAppDto> get() const override { return BaseConfigService::get(); }
    ConfigWhatsAppDto saveOrUpdate(const ConfigWhatsAppDto& config) override {
        return BaseConfigService::saveOrUpdate(config);
    }
    QString autenticarUsuario(const ConfigWhatsAppDto& config) override;
    QCoro::Task<WhatsAppStatusConexaoEnum> conectar(std::function<void()> primeiraResposta,
                                                   std::function<void(const QByteArray&)> qrCode,
                                                   QString token) override;
    void desconectar(const QString& externalId) override;
    void dispose() override;

    // The image a QR answer carries: the Base64 after the last comma of its "QRCode" (the whole
    // text without one); none when it has no "QRCode" or a blank one. Text that is not Base64
    // fails.
    static std::optional<QByteArray> imagemDoQrCode(const nlohmann::ordered_json& resposta);

    // Where a classified call leaves its attempt: settled with a status, failed, or still open.
    class Conclusao {
    public:
        virtual ~Conclusao() = default;
        virtual bool concluida() const = 0;
        virtual void concluir(WhatsAppStatusConexaoEnum status) = 0;
        virtual void falhar(std::exception_ptr falha) = 0;
    };
    // What a gateway call that failed with `falha` yields, given the error texts it accepts
    // (lower case; "created" also accepts a new user's 201): none, or the object a 201 carries
    // under "data"; a failure that neither these nor the status texts account for is rethrown
    // while the attempt is open.
    static std::optional<nlohmann::ordered_json> classificar(std::exception_ptr falha, const QStringList& aceitaveis,
                                                             Conclusao& conclusao);

    struct Tentativa;

protected:
    std::optional<ConfigWhatsAppDto> onPostBaseCentralizada(const ConfigWhatsAppDto& config) override;
    std::optional<ConfigWhatsAppDto> onPutBaseCentralizada(const ConfigWhatsAppDto& config, DatabaseExecutor* txn) override;

private:
    void cancelarTentativa();

    std::shared_ptr<IRecordSincService<ConfigWhatsAppDto>> sinc_;
    std::shared_ptr<const WhatsAppApi> api_;
    // The running attempt: its timer is the service's one polling slot.
    std::shared_ptr<Tentativa> tentativa_;
};
