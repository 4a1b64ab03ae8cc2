#pragma once

#include <QCoroTask>

#include <QString>
#include <memory>
#include <optional>

class ProdComplementoItemStore;
class QWidget;

// "Item complemento": an add-on item's description and price, both required, the price
// typed as on a calculator and at most 999999999999. "CONFIRMAR" or Enter in either field
// closes it with the description trimmed and the price; none after "CANCELAR".
class AdicionarItemComplementoDialog {
public:
    struct Resultado {
        QString descricao;
        double preco = 0;
    };

    // Opens on `item`'s description and price ("12,50"), or empty and "0,00" for a new item.
    static QCoro::Task<std::optional<Resultado>> show(QWidget* context, std::shared_ptr<ProdComplementoItemStore> item);
};
