#pragma once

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
