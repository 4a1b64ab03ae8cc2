#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/dtos/geolocalizacao_dto.h"
#include "app/modules/rovix/dtos/rovix_dto.h"
#include "app/shared/dtos/endereco_dto.h"
#include "app/shared/time/app_timer.h"

class IGeolocalizacaoService;
class IRovixService;

// What "Acompanhar entrega" shows of one delivery: the company's and the customer's places
// and the driver's last position, refreshed every 10 seconds, one lookup at a time (a tick
// that finds one running is dropped). Made fresh for each opening, so nothing of an earlier
// delivery is shown. Lives on the interface thread; the lookups run on workers.
class GeolocalizacaoController : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervaloMs = 10000;
    static constexpr const char* kChaveNaoConfigurada =
        "API Key do Google Maps não configurada. Por favor, verifique as configurações do Rovix.";
    static constexpr const char* kClienteNaoEncontrado =
        "Endereço do cliente não encontrado. Por favor, verifique se as informações estão corretas e tente novamente.";

    struct Servicos {
        std::shared_ptr<IGeolocalizacaoService> geolocalizacao;
        std::shared_ptr<IRovixService> rovix;
        // The company's address, none without company data or address.
        std::function<std::optional<EnderecoDto>()> enderecoEmpresa;
    };

    explicit GeolocalizacaoController(Servicos servicos, QObject* parent = nullptr);
    ~GeolocalizacaoController() override;

    const GeolocalizacaoDto& startPoint() const { return startPoint_; }
    const GeolocalizacaoDto& endPoint() const { return endPoint_; }
    const std::optional<GeolocalizacaoDto>& entregadorLocation() const { return entregadorLocation_; }
    const std::optional<QDateTime>& ultimaAtualizacaoEntregador() const { return ultimaAtualizacao_; }
    bool isLoading() const { return isLoading_; }
    bool hasError() const { return hasError_; }
    const QString& errorMessage() const { return errorMessage_; }
    bool isPollingActive() const { return polling_.isActive(); }
    bool mostrarInformacoesEntrega() const { return mostrarInformacoes_; }

    // Reads the settings, then looks the three places up together.
    QCoro::Task<> atualizarLocalizacao(QString entregadorId, EnderecoDto endereco);
    void stopPolling();
    void toggleMostrarInformacoesEntrega();

signals:
    void changed();

private:
    QCoro::Task<> atualizarLocalizacaoEntregador(QString entregadorId);
    void setError(const QString& mensagem);

    Servicos s_;
    std::optional<RovixDto> rovix_;
    GeolocalizacaoDto startPoint_{0, 0};
    GeolocalizacaoDto endPoint_{0, 0};
    std::optional<GeolocalizacaoDto> entregadorLocation_;
    std::optional<QDateTime> ultimaAtualizacao_;
    bool isLoading_ = true;
    bool hasError_ = false;
    QString errorMessage_;
    bool mostrarInformacoes_ = false;
    bool buscandoEntregador_ = false;
    QString entregadorIdAtual_;
    AppTimer polling_;
};
