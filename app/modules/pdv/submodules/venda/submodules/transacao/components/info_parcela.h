#pragma once

#include <QWidget>
#include <memory>

class VendaFormaPagamentoStore;

// The payment being charged: "Valor" above its amount, its method on the right, and a line of
// information below.
class InfoParcela : public QWidget {
    Q_OBJECT
public:
    InfoParcela(std::shared_ptr<VendaFormaPagamentoStore> pagamento, const QString& informacao, QWidget* parent = nullptr);
};
