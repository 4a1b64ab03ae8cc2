#pragma once

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>
#include <memory>

#include "app/modules/pdv/components/abertura_caixa/abertura_caixa_dialog.h"
#include "app/modules/pdv/components/divisao_de_contas/dividir_conta_page.h"
#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento.h"
#include "app/modules/pdv/utils/valor_digitado_centavos.h"
#include "app/shared/time/app_timer.h"

class AppController;
class DeliveryService;
class ImpressaoDigitalVenda;
class PdvController;
class PdvPagamentoDialogos;
class QKeyEvent;
class QVBoxLayout;
class VendaFormaPagamentoStore;
class VendaItemPagamentoParcelaStore;
class VendaItemStore;
class OrdemPagamentoLoadController;
class OrdemPagamentoLoadWidget;
class VendaStore;
class VendaTaxaServicoStore;

// "Pagamento": the payments of the sale in hand with what is paid, missing or given back as
// change, one button per payment method, the amount typed on the keyboard for the last
// payment, the sale-wide options and, at the end, "Salvar" or "Finalizar". The sale's lines
// and totals sit on the left of a wide window; a tall one stacks the totals above the
// payments. It accepts no input for 400 ms after opening, and is left only through its own
// back flow, which asks before dropping changes; it closes with false when left and with
// true when a sale passed in was finished.
class PdvPagamentoPage : public QWidget {
    Q_OBJECT
public:
    struct Partes {
        std::shared_ptr<PdvController> controller;
        AppController* app = nullptr;
        // The card of a pending payment order; without it no card is shown.
        std::shared_ptr<OrdemPagamentoLoadController> ordemPagamento;
        std::shared_ptr<PdvPagamentoDialogos> dialogos;
        // What "ABRIR CAIXA" opens the register with.
        AberturaCaixaDialog::Servicos abertura;
        // Checks a table, tab or delivery sale handed in against the centralised base before
        // it is saved; without it none is checked.
        std::shared_ptr<DeliveryService> delivery;
    };

    static constexpr int kAtrasoProntoMs = 400;

    // `argumentos`: "venda" (the sale to pay), "popToPDV" and "transacaoPendente".
    PdvPagamentoPage(Partes partes, const QVariantMap& argumentos, QWidget* parent = nullptr);
    ~PdvPagamentoPage() override;

    bool pronto() const { return pronto_; }
    bool ocupado() const { return ocupado_; }
    bool landscape() const { return landscape_; }
    PdvController* controller() const { return controller_.get(); }
    ImpressaoDigitalVenda& impressaoDigital() const { return *impressao_; }

    // The back flow: asks before money taken or changes are dropped, then closes with false.
    void voltar();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool podeDividirConta() const;
    // "Taxas": a table/tab sale whose payments are not waiting on a transaction.
    bool podeAlterarTaxas() const;
    // "Fechar conta"/"Reabrir conta": the sale's table/tab session is already stored.
    bool podeFecharConta() const;
    // Whether the options area has anything to offer (the portrait title and "OPÇÕES" follow it).
    bool algumaOpcaoDisponivel() const;
    bool habilitado() const { return pronto_ && !ocupado_; }
    // The page's buttons check the page at the press, as its keys do: one built before the page
    // was ready acts as soon as it is, without waiting for a redraw.
    std::function<void()> quandoHabilitado(std::function<void()> acao);
    // Their keys too: one pressed while the page takes no input neither starts a button's pause
    // (which would redraw it enabled while the page is still busy) nor is kept from the page.
    std::function<std::optional<bool>()> teclasAtivas();
    // Draws the page's buttons enabled exactly while they act.
    void mostrarHabilitado();
    void agendarRedesenho();
    void montar();
    QWidget* cartaoPagamentos(QWidget* parent);
    QWidget* linhaPagamento(const std::shared_ptr<VendaFormaPagamentoStore>& pagamento, int indice, QWidget* parent);
    QWidget* areaAcoes(QWidget* parent);
    QWidget* opcoes(bool menu, QWidget* parent);
    bool tratarTecla(QKeyEvent* event);
    void voltarAoPagamento();
    void setOcupado(bool ocupado);
    void realcar();
    void executar(std::function<QCoro::Task<>()> acao);

    // A method's button; none is the card button, which asks the card type first.
    QCoro::Task<> adicionarFluxo(std::optional<EnumFormaPagamento> forma);
    void adicionar(std::optional<EnumFormaPagamento> forma);
    DividirContaAcoes acoesDivisao();
    void remover(std::shared_ptr<VendaFormaPagamentoStore> pagamento);
    void alterar(std::shared_ptr<VendaFormaPagamentoStore> pagamento, QPoint posicao);
    // "Alterar vencimento": the calendar on the due date (today without one).
    QCoro::Task<> alterarVencimento(std::shared_ptr<VendaFormaPagamentoStore> pagamento);
    void salvarOuFinalizar(bool finalizar);
    // A table, tab or delivery sale handed in is checked against the centralised base under the
    // waiting dialog; the cloud's newer copy replaces it on screen, and one finished, paid or
    // deleted elsewhere is refused.
    QCoro::Task<> validarComCloud();
    void desconto();
    void taxas();
    void fecharOuReabrirConta();
    void ratearConta();
    void dividirConta();
    void abrirMenuOpcoes();
    void selecionarParcela(const std::shared_ptr<VendaItemPagamentoParcelaStore>& parcela);
    QCoro::Task<> dividirProduto(std::shared_ptr<VendaItemStore> item, std::shared_ptr<VendaTaxaServicoStore> taxa);
    QCoro::Task<> sair();
    void fechar(bool resultado);

    std::shared_ptr<PdvController> controller_;
    AppController* app_;
    std::shared_ptr<PdvPagamentoDialogos> dialogos_;
    std::shared_ptr<DeliveryService> delivery_;
    AberturaCaixaDialog::Servicos abertura_;
    std::shared_ptr<OrdemPagamentoLoadController> ordemPagamento_;
    std::shared_ptr<VendaStore> venda_;
    bool vendaPassada_ = false;
    bool popToPDV_ = false;
    bool transacaoPendente_ = false;
    bool pronto_ = false;
    bool ocupado_ = false;
    // From "Finalizar" or "Salvar" until the page closes or takes the sale back: what the
    // cashier types for the counter meanwhile is held for it.
    bool finalizando_ = false;
    bool realce_ = false;
    bool travaCartao_ = false;
    bool travaMenu_ = false;
    bool landscape_ = true;
    bool agendado_ = false;
    bool fechado_ = false;
    bool saindo_ = false;
    ValorDigitadoCentavos digitado_;
    std::unique_ptr<ImpressaoDigitalVenda> impressao_;
    QString hashAbertura_;
    QList<std::shared_ptr<VendaFormaPagamentoStore>> pagamentosAbertura_;
    QList<std::shared_ptr<VendaFormaPagamentoStore>> pagamentosRemovidos_;
    QVBoxLayout* raiz_;
    QPointer<QWidget> conteudo_;
    // Kept across redraws, so a pending order is checked once, when its card first shows.
    QPointer<OrdemPagamentoLoadWidget> cartaoOrdem_;
    std::weak_ptr<VendaStore> vendaCartaoOrdem_;
    AppTimer prontoTimer_;
    AppTimer realceTimer_;
};
