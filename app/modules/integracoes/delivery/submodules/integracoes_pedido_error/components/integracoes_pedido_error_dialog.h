#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "app/modules/integracoes/delivery/dtos/integracoes_pedido_error_dto.h"

class IntegracoesPedidoErrorController;
class QWidget;

// "Pedidos com erro": the failed orders of the given channels grouped by channel; a row opens
// its order's detail, where the operator drops it from the list, brings it in again or, for a
// marketplace order, asks the marketplace to cancel it. An order whose text cannot be read is
// listed with that text and why it failed. Closes itself once the list is empty.
class IntegracoesPedidoErrorDialog {
public:
    static QCoro::Task<> show(QWidget* context, std::shared_ptr<IntegracoesPedidoErrorController> controller,
                              QList<EnumIntegrador> integradores);

    // One item of the order as the detail shows it: "2x Pizza", and under it, smaller, its
    // add-ons and flavours.
    struct Item {
        QString linha;
        QStringList detalhes;
    };
    // What a row and its detail show of the order, read with its channel's reader.
    struct Resumo {
        bool legivel = false;
        QString codigo;
        QString descricao;
        QDateTime dataHoraCriado;
        int qtdItens = 0;
        // The customer's name and phone; empty when the order names nobody.
        QString cliente;
        QList<Item> itens;
    };
    static Resumo resumo(const IntegracoesPedidoErrorDto& erro);
    // "1 item", "0 item", "2 itens".
    static QString itens(int qtd);
};
