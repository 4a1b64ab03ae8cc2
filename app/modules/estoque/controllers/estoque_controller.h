#pragma once

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

#include "app/shared/components/widgets/menu_item_widget.h"

// The stock home's entries, each opening its activity's module under the stock module. Holds
// no state; an activity joins the home with its line in `entradas` once its screens exist.
class EstoqueController : public QObject {
    Q_OBJECT
public:
    struct Entrada {
        widgets::MenuItemWidget::Icon icone;
        QString titulo;
        QString key;
        std::function<QCoro::Task<>()> abrir;
    };

    // An entry's action hands its page (a segment under the stock module) to `abrir`, which
    // ends when that page has closed; by default the router pushes it.
    using Abrir = std::function<QCoro::Task<>(QString pagina)>;

    explicit EstoqueController(Abrir abrir = {});

    QList<Entrada> entradas();

    QCoro::Task<> onNotasFiscaisCompra();
    QCoro::Task<> onBalancoEstoque();
    // The list of manual entries, under the entries' module.
    QCoro::Task<> onEntradaManual();
    QCoro::Task<> onDevolucaoFornecedor();

private:
    Abrir abrir_;
};
