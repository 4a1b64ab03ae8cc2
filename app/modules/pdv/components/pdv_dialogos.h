/*
 * Declares the implementation of IPdvDialogos that shows real dialogs and pages. An object starts
 * with a catalogue or with nothing, and the setters supply the screen and the services; the
 * methods read these members when called, so a setter has to run before the dialogs that need its
 * value. Answers come back through QCoro tasks, where an empty optional or false usually stands
 * for no choice. Attendants, transfer controller and receipts printer are tested before use:
 * lacking the first two gives the empty answer, lacking the printer throws.
 */
#pragma once

#include <QPointer>
#include <QWidget>

#include "app/modules/pdv/components/abertura_caixa/abertura_caixa_dialog.h"
#include "app/modules/pdv/components/sangria_suprimento/sangria_suprimento_dialog.h"
#include "app/modules/pdv/interfaces/i_pdv_dialogos.h"

// Forward declarations are enough because this header uses these classes only through raw pointers
// and shared_ptr, both of which accept a type not yet defined.
class AdicionarOperadorVendaItemDialogController;
class AppController;
class ICidadeService;
class IClienteService;
class ProdComplementoItemService;
class ProdFotoService;
class ProdutoService;
class TransferirProdutosController;

// The counter's dialogs as the sale screen shows them, over the screen it is given (the main
// window until then).
class PdvDialogos : public IPdvDialogos {
public:
    // What the add-on and flavour dialogs read and write of the catalogue: the operator's right
    // to create add-on items, the line's product, the new items and the flavours' photos.
    struct Catalogo {
        // Not owned: it must outlive this object and the callbacks that copy the catalogue. It may
        // be null, and the methods test it before calling anything on it.
        AppController* app = nullptr;
        // This service and the next go together to the dialog that creates an add-on item.
        std::shared_ptr<ProdutoService> produtoService;
        std::shared_ptr<ProdComplementoItemService> complementoItemService;
        // Only informarMultissabor() passes this on.
        std::shared_ptr<ProdFotoService> fotos;
    };

    // An object made this way keeps an empty catalogue, as no setter fills it later.
    PdvDialogos() = default;
    explicit PdvDialogos(Catalogo catalogo) : catalogo_(std::move(catalogo)) {}

    // The widget is not owned. A later call moves the dialogs opened from then on to another
    // screen; those already open were given the earlier one.
    void setContexto(QWidget* contexto) { contexto_ = contexto; }
    // What the opening dialog opens the register through.
    void setAbertura(AberturaCaixaDialog::Servicos abertura) { abertura_ = std::move(abertura); }
    // What the customer and delivery pane reads and registers customers through.
    void setClientes(std::shared_ptr<IClienteService> clientes, std::shared_ptr<ICidadeService> cidades) {
        // Both end up in the entry data of clienteDelivery(), the one method that uses them.
        clientes_ = std::move(clientes);
        cidades_ = std::move(cidades);
    }
    // What the withdrawal and deposit dialogs record and print through.
    void setSangriaSuprimento(SangriaSuprimentoDialog::Servicos servicos) { sangriaSuprimento_ = std::move(servicos); }

    // verificar returns the reason for refusing an amount, or nothing to accept it.
    QCoro::Task<std::optional<double>> informarQuantidade(
        std::shared_ptr<VendaItemStore> copia, std::function<std::optional<QString>(double)> verificar) override;
    QCoro::Task<std::optional<double>> confirmarQuantidade(double quantidade) override;
    QCoro::Task<std::optional<double>> confirmarPrecoVenda(std::shared_ptr<VendaItemStore> item) override;
    // An exception from leitura reaches the caller, but only after the waiting dialog has closed.
    QCoro::Task<double> pesando(std::function<QCoro::Task<double>()> leitura) override;
    QCoro::Task<OpcaoFalhaBalanca> falhaBalanca(const QString& mensagem) override;
    // Empty when no operator gave the authorisation, which callers must treat as a refusal.
    QCoro::Task<std::optional<OperadorDto>> solicitarPermissao(const QString& mensagem, const QString& textoPermissao,
                                                               EnumTipoAutenticacao tipo) override;
    QCoro::Task<> aberturaCaixa() override;
    QCoro::Task<> sangriaSuprimento(SangriaSuprimentoType tipo, double valorEmCaixa) override;

    // novoItem decides whether the dialog can also create add-on items that are not among
    // oferecidos.
    QCoro::Task<bool> informarComplementos(std::shared_ptr<VendaItemStore> item, VendaItemComplementoItemStores oferecidos,
                                           bool novoItem,
                                           std::function<void(const VendaItemComplementoItemStores&)> confirmar) override;
    QCoro::Task<> informarMultissabor(std::shared_ptr<InformarProdutosMultissaborController> escolha) override;
    // The task ends together with the loading dialog, so awaiting it waits for trabalho as well.
    QCoro::Task<> carregando(QString mensagem, std::function<void()> trabalho) override;

    // --- Attendants ---
    void setAtendentes(std::shared_ptr<AdicionarOperadorVendaItemDialogController> atendentes) {
        atendentes_ = std::move(atendentes);
    }
    QCoro::Task<std::optional<OperadorDto>> selecionarAtendente() override;
    // --- Operations menu ---
    QCoro::Task<std::optional<int>> menu(QPoint posicao, QList<EntradaMenuPdv> entradas) override;
    // An empty botaoCancelar keeps the dialog's default caption, while botaoConfirmar is used as
    // given.
    QCoro::Task<bool> confirmar(QString titulo, QString mensagem, QString botaoCancelar, QString botaoConfirmar) override;
    QCoro::Task<QString> atendimentoAvulso(QString identificador) override;
    QCoro::Task<std::optional<OrdemPagamentoConfigPosDto>> selecionarPosOrdemPagamento(
        QList<OrdemPagamentoConfigPosDto> terminais) override;
    // aoConfirmar decides whether the sheet may close: false or an exception leaves it open for
    // another try.
    QCoro::Task<bool> perguntarEmFolha(QString pergunta, QString botaoCancelar, QString botaoConfirmar,
                                       std::function<QCoro::Task<bool>()> aoConfirmar) override;
    // Empty when the page closes without a table number.
    QCoro::Task<std::optional<MesaEscolhida>> localizacaoComanda() override;
    QCoro::Task<bool> transferirProdutos(VendaDto venda) override;
    // The controller every opening of the moving dialog starts over.
    void setTransferencia(std::shared_ptr<TransferirProdutosController> controller) {
        transferencia_ = std::move(controller);
    }
    // Gives the page's answer unchecked; the searches for customers, fees and drivers go through
    // it and then test the type.
    QCoro::Task<std::optional<QVariant>> abrirRota(QString rota, QVariantMap argumentos) override;
    // The search and edit pages of customers, fees and drivers, whose answer comes back as the
    // record they picked.
    QCoro::Task<std::optional<ClienteDto>> buscarCliente() override;
    QCoro::Task<std::shared_ptr<VendaClienteStore>> clienteDelivery(std::shared_ptr<VendaClienteStore> cliente,
                                                                    QList<CampoRequerido> camposRequeridos,
                                                                    bool modoNotaFiscal) override;
    QCoro::Task<bool> clienteNaoCadastrado(std::shared_ptr<VendaClienteStore> cliente) override;
    QCoro::Task<std::optional<TaxaDeliveryDto>> buscarTaxaDelivery() override;
    QCoro::Task<std::optional<EntregadorConfigDto>> buscarEntregador(std::optional<bool> rovix) override;
    QCoro::Task<std::optional<EntregadorConfigDto>> editarEntregador(std::optional<EntregadorConfigDto> entregador,
                                                                     bool podeDeletar, std::optional<bool> rovix) override;
    // Unlike fecharRotasAcima(), this navigates to rota when the stack does not hold it.
    void voltarPara(QString rota) override;
    void fecharPagina() override;
    QCoro::Task<> informarCpfCnpjNota(PdvController* controller) override;
    // The new page takes the place of the current one, whereas abrirRota() puts a page on top of
    // it.
    QCoro::Task<std::optional<QVariant>> substituirRota(QString rota, QVariantMap argumentos) override;
    void fecharRotasAcima(QString rota) override;
    QCoro::Task<std::optional<DescontoDto>> desconto(DescontoDto desconto) override;
    QCoro::Task<> imprimirComprovantes(ComprovantesDaVenda comprovantes) override;
    QCoro::Task<> observacao(QString titulo, QString texto, std::function<void(const QString&)> salvar) override;
    // What the receipts dialog prints through; without it the dialog is refused.
    void setComprovantes(std::function<QCoro::Task<>(QWidget*, ComprovantesDaVenda)> imprimir) {
        imprimirComprovantes_ = std::move(imprimir);
    }

private:
    // A QPointer, so it becomes null when the screen is destroyed instead of pointing at a dead
    // widget.
    QPointer<QWidget> contexto_;
    AberturaCaixaDialog::Servicos abertura_;
    SangriaSuprimentoDialog::Servicos sangriaSuprimento_;
    Catalogo catalogo_;
    std::shared_ptr<IClienteService> clientes_;
    std::shared_ptr<ICidadeService> cidades_;
    std::shared_ptr<TransferirProdutosController> transferencia_;
    std::shared_ptr<AdicionarOperadorVendaItemDialogController> atendentes_;
    // Empty until setComprovantes() is called; imprimirComprovantes() tests it before calling.
    std::function<QCoro::Task<>(QWidget*, ComprovantesDaVenda)> imprimirComprovantes_;
};
