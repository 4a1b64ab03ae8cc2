#pragma once

#include <QCoroTask>
#include <QMetaType>
#include <QVariantMap>
#include <QWidget>
#include <functional>
#include <memory>

class PdvController;
class VendaItemPagamentoParcelaStore;
class VendaItemStore;
class VendaStore;
class VendaTaxaServicoStore;
class VendaItemWidget;

// What the payment page lends the split page: its share and split handlers and its four
// payment-method actions (absent for a method the counter does not take).
struct DividirContaAcoes {
    std::function<void(bool)> onMostrarPagosChanged{};
    std::function<void(std::shared_ptr<VendaItemPagamentoParcelaStore>)> onSelecionarParcela{};
    std::function<void(std::shared_ptr<VendaItemStore>, std::shared_ptr<VendaTaxaServicoStore>)> onTrailingTap{};
    std::function<QCoro::Task<>()> dinheiro{};
    std::function<QCoro::Task<>()> cartao{};
    std::function<QCoro::Task<>()> crediario{};
    std::function<QCoro::Task<>()> pix{};
};
Q_DECLARE_METATYPE(DividirContaAcoes)

// "Dividir conta": the operator ticks shares of lines and fees and pays them with the
// payment-method buttons; the page closes by itself once every selected share was paid.
class DividirContaPage : public QWidget {
    Q_OBJECT
public:
    // `argumentos`: "controller", "venda", "mostrarPagos" and "acoes".
    explicit DividirContaPage(const QVariantMap& argumentos, QWidget* parent = nullptr);

    // Pays the selected shares through `acao`; nothing without a share selected.
    QCoro::Task<> pagar(std::function<QCoro::Task<>()> acao);

private:
    void montarBotoes();

    PdvController* controller_ = nullptr;
    std::shared_ptr<VendaStore> venda_;
    DividirContaAcoes acoes_;
    bool mostrarPagos_ = true;
    VendaItemWidget* itens_ = nullptr;
    QWidget* botoes_ = nullptr;
    bool fechado_ = false;
};
