#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

class QBoxLayout;
class QCheckBox;
class QLabel;
class QVBoxLayout;
class ButtonWidget;
class LoadWidget;
class RecebimentoPagamentoController;
namespace recebimento_pagamento_page {
class FundoTotais;
}

// "Recebimentos": the customer's open instalments to receive with the counter's sale, overdue
// ones tagged "Vencido", their totals and "Confirmar", which closes with the ticked ones. In
// landscape the list takes the left half (at least 320) and the totals stand at the right; in
// portrait the list fills the page and the totals and the button lie over its foot on a fading
// backdrop, the list keeping room under its last row to scroll it clear of them. "Carregando
// recebimentos" covers it while the lines are read. Leaving after a change asks first.
class RecebimentoPagamentoPage : public QWidget {
    Q_OBJECT
public:
    RecebimentoPagamentoPage(std::shared_ptr<RecebimentoPagamentoController> controller, std::optional<VendaDto> venda,
                             QWidget* parent = nullptr);
    ~RecebimentoPagamentoPage() override;

    RecebimentoPagamentoController* controller() const { return controller_.get(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* lista();
    recebimento_pagamento_page::FundoTotais* totais();
    void dispor();
    // In portrait: the totals over the foot of the body, as wide as it.
    void sobreporTotais();
    void atualizar();
    QCoro::Task<> carregar();
    QCoro::Task<> confirmar();
    QCoro::Task<> sair(bool didPop);

    std::shared_ptr<RecebimentoPagamentoController> controller_;
    bool carregada_ = false;
    bool fechada_ = false;
    QBoxLayout* corpo_ = nullptr;
    QWidget* corpoWidget_ = nullptr;
    QWidget* lista_ = nullptr;
    // The rows' column inside the list's scroll; absent while the list is empty.
    QVBoxLayout* linhas_ = nullptr;
    recebimento_pagamento_page::FundoTotais* lateral_ = nullptr;
    QVBoxLayout* colunaTotais_ = nullptr;
    QCheckBox* todos_ = nullptr;
    QLabel* subtotal_ = nullptr;
    QLabel* juros_ = nullptr;
    QLabel* multa_ = nullptr;
    QLabel* total_ = nullptr;
    ButtonWidget* confirmar_ = nullptr;
    LoadWidget* carregando_ = nullptr;
};
