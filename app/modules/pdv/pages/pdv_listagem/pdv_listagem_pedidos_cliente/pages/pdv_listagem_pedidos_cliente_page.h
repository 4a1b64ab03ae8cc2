#pragma once

#include <QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem_pedidos_cliente/controllers/pdv_listagem_pedidos_cliente_controller.h"
#include "app/shared/router/route_result.h"

class QLabel;
class QScrollArea;
class QStackedWidget;

// "Últimas negociações": a customer's last orders, one card each with its lines and their
// warnings, "COPIAR ITENS", which closes the page with the refreshed copy for the counter, and
// "VER DETALHES", which opens the order's summary without its menu.
class PdvListagemPedidosClientePage : public QWidget {
    Q_OBJECT
public:
    struct Acoes {
        // Opens a route on top; the module router when not given.
        std::function<RouteResult(const QString&, const QVariantMap&)> abrirRota{};
        // Closes the page with the copy; the navigator's pop when not given.
        std::function<void(std::shared_ptr<VendaStore>)> fechar{};
    };

    PdvListagemPedidosClientePage(std::shared_ptr<PdvListagemPedidosClienteController> controller, QString idCliente,
                                  Acoes acoes, QWidget* parent = nullptr);

    PdvListagemPedidosClienteController& controller() const { return *controller_; }
    QCoro::Task<> copiarItens(VendaDto pedido);
    QCoro::Task<> toVendaResumo(QString idVenda);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<> carregar();
    void atualizar();
    QWidget* cartao(const VendaDto& pedido);

    std::shared_ptr<PdvListagemPedidosClienteController> controller_;
    QString idCliente_;
    Acoes acoes_;
    bool carregado_ = false;
    QStackedWidget* corpo_;
    QScrollArea* lista_;
    QLabel* carregando_;
};
