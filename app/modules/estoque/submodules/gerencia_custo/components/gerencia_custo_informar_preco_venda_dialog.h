#pragma once

#include <QCoroTask>
#include <QString>
#include <memory>
#include <optional>

#include "app/modules/produto/stores/produto_store.h"

class GerenciaCustoStore;
class QWidget;

// The portrait list's keypad for one record: the sale price (P) or the margin (M) typed as
// cents, each keeping its own digits, the other following by the product's own arithmetic on
// a copy; the record is never touched. "CONFIRMAR" (or Enter) asks first about a sale price
// of zero and answers the sale price alone; dismissed, it answers nothing.
class GerenciaCustoInformarPrecoVendaDialog {
public:
    static QCoro::Task<std::optional<double>> show(QWidget* context, const GerenciaCustoStore& registro);

    // What the dialog computes on: the record's product copied, at the record's values.
    struct Estado {
        std::unique_ptr<ProdutoStore> item;
        int campoSelecionado = 1;  // 1 the sale price, 2 the margin
        QString digitosPrecoVenda;
        QString digitosMargem;
    };
    static Estado iniciar(const GerenciaCustoStore& registro);
    // One key ("0" to "9", "00", none for backspace) on the selected value. A sale price past
    // 9.999.999.999,99, typed or given by the margin, is refused with ValorMaximoException and
    // nothing changes.
    static void tecla(Estado& estado, const std::optional<QString>& tecla);
};
