#pragma once

#include <QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>


#include "app/modules/pdv/submodules/venda/dtos/venda_cliente_dto.h"

class AppController;
class PdvVendaResumoController;
class QPushButton;
class QVBoxLayout;

// The side menu of the sale summary: share, delete, the fiscal document's cancellation,
// print, issue, DANFE and ECONF, then the options of the NF-e issued in place of an NFC-e.
// Each entry is shown and enabled from what the summary's controller says of the sale.
class MenuLateraResumoVendaSelecionadaWidget : public QWidget {
    Q_OBJECT
public:
    struct Acoes {
        // Asks for the recipient of an NF-e (the customer page over the summary); none when the
        // operator left without one.
        std::function<QCoro::Task<std::optional<VendaClienteDto>>(std::optional<VendaClienteDto>)> editarCliente;
        // Back to the sales listing once the sale is cancelled.
        std::function<void()> voltarParaListagem;
        // Closes the drawer the menu stands in.
        std::function<void()> fechar;
    };

    MenuLateraResumoVendaSelecionadaWidget(std::shared_ptr<PdvVendaResumoController> controller, AppController* app,
                                           bool gaveta, Acoes acoes, QWidget* parent = nullptr);

    // The sale's own NFC-e or NF-e: the customer's document where the counter asks for it, the
    // NF-e recipient, the confirmation, then the fiscal step with its repairs.
    QCoro::Task<> emitirNotaFiscal();
    // The receipt dialog; a failure offers printing again.
    QCoro::Task<> imprimir();
    // The reconciliation events of the sale's document.
    void econf();
    // The substitute NF-e from its confirmation, through the recipient, to its stepper.
    QCoro::Task<> emitirNotaFiscalSubstituta();
    QCoro::Task<> consultarLoteNotaFiscalSubstituta();
    QCoro::Task<> cancelarNotaFiscal();
    QCoro::Task<> cancelarNFe();
    QCoro::Task<> excluir();
    QCoro::Task<> compartilhar();

private:
    struct Entrada {
        QString titulo;
        QString chave;
        bool vermelho = false;
        bool visivel = true;
        bool habilitado = true;
        std::function<QCoro::Task<>()> acao;
    };
    void atualizar();
    QList<Entrada> entradas();
    // Runs an entry's action; any failure goes to the error dialog.
    QCoro::Task<> executar(std::function<QCoro::Task<>()> acao);
    // "Venda sem cliente", "Dados incompletos" or "Cliente informado", then the customer page
    // where it is asked for; none when the operator inserts none.
    QCoro::Task<std::optional<VendaClienteDto>> inserirOuEditarClienteNFe(std::optional<VendaClienteDto> cliente,
                                                                          bool jaInformado);

    // The NF-e step's recipient editing: the customer page over `clienteNFe`, whose answer
    // becomes the recipient.
    std::function<QCoro::Task<>()> editarClienteNFe();

    std::shared_ptr<PdvVendaResumoController> controller_;
    AppController* app_;
    bool gaveta_;
    bool ocupado_ = false;
    Acoes acoes_;
    QVBoxLayout* lista_;
};
