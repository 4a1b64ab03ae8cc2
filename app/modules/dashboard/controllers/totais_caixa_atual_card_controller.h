#pragma once

#include <QDateTime>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/dashboard/controllers/dashboard_card_item_controller.h"

class IFechamentoCaixaService;

// The card of this device's latest cash-register session, open or closed: its total over the
// payment methods and when it opened and closed.
class TotaisCaixaAtualCardController : public DashboardCardItemController {
    Q_OBJECT
public:
    TotaisCaixaAtualCardController(std::shared_ptr<IFechamentoCaixaService> service, std::function<QString()> idDispositivo,
                                   QObject* parent = nullptr);

    // None without a session.
    std::optional<double> valorTotal() const { return valorTotal_; }
    // Null without a session; the closing also while it is open.
    const QDateTime& dataHoraAbertura() const { return dataHoraAbertura_; }
    const QDateTime& dataHoraFechamento() const { return dataHoraFechamento_; }

protected:
    QCoro::Task<> execute() override;

private:
    std::shared_ptr<IFechamentoCaixaService> service_;
    std::function<QString()> idDispositivo_;
    std::optional<double> valorTotal_;
    QDateTime dataHoraAbertura_;
    QDateTime dataHoraFechamento_;
};
