#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/modules/administrativo/config_autoatendimento/dtos/config_autoatendimento_dto.h"
#include "app/modules/administrativo/config_mesas_comandas/dtos/config_mesas_comandas_dto.h"
#include "app/modules/dashboard/components/modulo_item.h"
#include "app/shared/router/route_result.h"

class AppController;
class IConfigAutoatendimentoService;
class IConfigMesasComandasService;
class IContaDigitalConfigService;
class ModuloItemWidget;

// The home screen's grid of the application's main areas. A button shows only to the
// operator functions that may use it; the cells, 80 wide, fill each row from edge to edge and
// wrap, rows 20 apart. Rebuilt when the operator, the waiting-delivery count or the application's
// tables-and-tabs setting changes, and with the settings read again when an area it opened
// closes.
class GridModulos : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRowSpacing = 20;

    // The settings the kiosk's tile reads; without them the grid has no kiosk tile.
    struct Autoatendimento {
        std::shared_ptr<IConfigAutoatendimentoService> configAutoatendimentoService;
        std::shared_ptr<IContaDigitalConfigService> contaDigitalConfigService;
    };

    // `mesasComandas` (may be none) tells whether tables or tabs are served.
    explicit GridModulos(AppController& app, std::shared_ptr<IConfigMesasComandasService> mesasComandas = nullptr,
                         Autoatendimento autoatendimento = {}, QWidget* parent = nullptr);

    // The buttons built for the operator now, in their order.
    QList<ModuloItem> itens() const;
    // Reads the settings the buttons depend on again and rebuilds them.
    void recarregar();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Cells in a row of `width`, and the whole pixels between them.
    static int cellsPerRow(int width);
    static int spacing(int width);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void place();
    // Runs `open` unless another button of the grid started less than 400 ms earlier.
    void tap(const std::function<void()>& open);
    void abrir(const QString& modulo);
    void abrirCaixa();
    // The grid is read again once the area opened closes.
    QCoro::Task<> recarregarAoFechar(RouteResult aberta);
    // The kiosk, after the contingency, the operator and the payment-method checks.
    QCoro::Task<> abrirAutoatendimento();
    // The kiosk's settings read again; false, and logged, when they cannot be read.
    bool carregarConfigAutoatendimento();
    // No POS named in the kiosk's settings and no PIX through the digital account.
    bool semFormaPagamentoAutoatendimento() const;

    AppController& app_;
    std::shared_ptr<IConfigMesasComandasService> mesasComandas_;
    std::optional<ConfigMesasComandasDto> configMesasComandas_;
    Autoatendimento autoatendimento_;
    std::optional<ConfigAutoatendimentoDto> configAutoatendimento_;
    QList<ModuloItemWidget*> cells_;
    QDateTime lastTap_;
};
