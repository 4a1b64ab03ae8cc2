#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/modules/administrativo/config_mesas_comandas/dtos/config_mesas_comandas_dto.h"
#include "app/modules/dashboard/components/modulo_item.h"
#include "app/shared/router/route_result.h"

class AppController;
class IConfigMesasComandasService;
class ModuloItemWidget;

// The home screen's grid of the application's main areas. A button shows only to the
// operator functions that may use it; the cells, 80 wide, fill each row from edge to edge and
// wrap, rows 20 apart. Rebuilt when the operator or the waiting-delivery count changes, and
// with the settings read again when an area it opened closes.
class GridModulos : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRowSpacing = 20;

    // `mesasComandas` (may be none) tells whether tables or tabs are served.
    explicit GridModulos(AppController& app, std::shared_ptr<IConfigMesasComandasService> mesasComandas = nullptr,
                         QWidget* parent = nullptr);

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

    AppController& app_;
    std::shared_ptr<IConfigMesasComandasService> mesasComandas_;
    std::optional<ConfigMesasComandasDto> configMesasComandas_;
    QList<ModuloItemWidget*> cells_;
    QDateTime lastTap_;
};
