#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/shared/dtos/endereco_dto.h"

class GeolocalizacaoController;
class MapaTilesWidget;
class QLabel;
class QStackedWidget;
class QToolButton;

// "Acompanhar entrega": the delivery's address, the driver's last update and the map with the
// company, the customer and the driver. Without a driver or an address it keeps showing its
// progress; without a tile source it shows the places as text and "Mapa indisponível.".
// Leaving it stops the refresh.
class GeolocalizacaoPage : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kTilesUrlSetting = "OSKEL_MAPA_TILES_URL";

    GeolocalizacaoPage(std::shared_ptr<GeolocalizacaoController> controller, QString entregadorId,
                       std::optional<EnderecoDto> enderecoEntrega, QWidget* parent = nullptr);
    ~GeolocalizacaoPage() override;

    MapaTilesWidget* mapa() const { return mapa_; }

    // Follows the delivery out with driver `entregadorId` to `enderecoEntrega`: this page, over
    // the delivery screens, when the driver-app settings hold a maps key; without one, the
    // notice that it is missing instead. Resumes when the one opened has closed.
    static QCoro::Task<> acompanhar(QWidget* context, std::optional<QString> apiKeyGoogleMaps, QString entregadorId,
                                    EnderecoDto enderecoEntrega);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();

    std::shared_ptr<GeolocalizacaoController> controller_;
    std::optional<EnderecoDto> endereco_;
    QToolButton* informacoesBotao_;
    QStackedWidget* corpo_;
    QWidget* cartoes_;
    QLabel* enderecoTexto_;
    QLabel* ultimaAtualizacao_;
    MapaTilesWidget* mapa_ = nullptr;
    QLabel* semMapa_ = nullptr;
};
