#pragma once

#include <QCoroTask>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QVariant>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/balanca_checkout_config/services/balanca_checkout_config_service.h"
#include "app/modules/administrativo/balanca_etiquetadora_config/services/config_balanca_etiquetadora_service.h"
#include "app/modules/administrativo/config_autoatendimento/services/i_config_autoatendimento_service.h"
#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/modules/administrativo/config_conta_digital/services/i_conta_digital_config_service.h"
#include "app/modules/administrativo/config_conta_digital/stores/conta_digital_config_store.h"
#include "app/modules/administrativo/config_mesas_comandas/services/i_config_mesas_comandas_service.h"
#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/instituicao_financeira/services/instituicao_financeira_service.h"
#include "app/modules/administrativo/instituicao_financeira/stores/instituicao_financeira_store.h"
#include "app/modules/administrativo/nfe_config/services/nfe_config_service.h"
#include "app/modules/administrativo/operadores/dtos/operador_dto.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/services/i_permissoes_service.h"
#include "app/modules/app_config/services/i_app_config_service.h"
#include "app/modules/nota_fiscal/services/nota_fiscal_service.h"
#include "app/modules/integracoes/delivery/enums/enum_delivery_tipo_entrega.h"
#include "app/modules/mesas_comandas/enums/enum_status_mesa_comanda.h"
#include "app/modules/pdv/dtos/desconto_dto.h"
#include "app/modules/pdv/enums/paginas_pdv_enum.h"
#include "app/modules/pdv/interfaces/i_pdv_dialogos.h"
#include "app/modules/pdv/interfaces/i_pdv_pagamento_dialogos.h"
#include "app/modules/pdv/submodules/autoatendimento/services/i_modo_quiosque_service.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/comprovantes_caixa_service.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/i_fechamento_caixa_service.h"
#include "app/modules/pdv/submodules/fechamento_caixa/stores/fechamento_caixa_store.h"
#include "app/modules/pdv/submodules/sangria/services/sangria_service.h"
#include "app/modules/pdv/submodules/suprimento/services/suprimento_service.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_ordem_pagamento_service.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/modules/pdv/submodules/venda/stores/ultima_venda_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/modules/pdv/submodules/venda/submodules/atendimento/services/venda_atendimento_service.h"
#include "app/modules/pdv/utils/catalogo_pdv.h"
#include "app/shared/extensions/async_result.h"
#include "app/modules/pdv/utils/indice_busca_produtos.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/modules/produto/submodules/prod_complemento/services/i_prod_complemento_service.h"
#include "app/modules/produto/submodules/prod_composicao/services/prod_composicao_item_service.h"
#include "app/modules/produto/submodules/prod_composicao/services/prod_composicao_service.h"
#include "app/modules/rovix/services/i_rovix_service.h"
#include "app/shared/stores/observable_store.h"
#include "app/shared/time/app_timer.h"
#include "pkg_balanca_checkout/balanca_config.h"
// Card and PIX charges.
#include "app/modules/comprovante/services/i_comprovante_service.h"
#include "app/modules/conta_pagar_receber/services/conta_pagar_receber_service.h"
#include "app/modules/integracoes/conta_digital/enums/enum_status_qr_code_pix_conta_digital_dialog.h"
#include "app/modules/integracoes/conta_digital/services/i_conta_digital_service.h"
#include "app/modules/pagamento_integrado/services/i_pagamento_hub.h"
#include "app/modules/pagamento_integrado/services/i_pagamento_integrado_pos_service.h"
#include "app/modules/pdv/components/stepper_finalizar_negociacao/teclas_retidas.h"
#include "app/modules/pdv/interfaces/i_pdv_transacao_dialogos.h"
#include "app/modules/pdv/components/stepper_excluir_negociacao/status_cancelamento_transacao_pos.h"

class IOrdemPagamentoApiService;
class IOrdemPagamentoConfigPosService;
class IPixConfigService;
class LoadingDialogController;
class NotaFiscalService;
class StepStore;

class AppController;
class ICidadeService;
class IClienteService;
class IOperadorService;
class IComprovanteService;
class IVendaService;
class NotaFiscalService;

// The one state holder of the sales counter: the sale being rung up (replaced as a whole,
// never edited into another sale), the products it may sell with their search and groups, the
// counter's settings copied from the application settings and this device's cash session. Its
// actions run on the user-interface loop; the ones that ask the operator await the screen's
// dialogs. Every change of its state notifies `changed`.
class PdvController : public ObservableStore {
    Q_OBJECT

public:
    // The collaborators, in the order the counter module builds them.
    struct Servicos {
        std::shared_ptr<DadosEmpresaService> dadosEmpresaService;
        std::shared_ptr<ProdutoService> produtoService;
        std::shared_ptr<SuprimentoService> suprimentoService;
        std::shared_ptr<SangriaService> sangriaService;
        std::shared_ptr<IFechamentoCaixaService> fechamentoCaixaService;
        AppController* appController = nullptr;
        std::shared_ptr<NfeConfigService> nfeConfigService;
        std::shared_ptr<BalancaCheckoutConfigService> balancaCheckoutConfigService;
        std::shared_ptr<IAppConfigService> appConfigService;
        std::shared_ptr<ConfigBalancaEtiquetadoraService> configBalancaEtiquetadoraService;
        std::shared_ptr<IPermissoesService> permissoesService;
        std::shared_ptr<IPdvDialogos> dialogos;
        // The checkout scale's reading; the serial scale's own unless a test gives another.
        std::function<QCoro::Task<double>(BalancaConfig)> lerPeso;
        // The payment page's dialogs and the financial institutions its card data offers.
        std::shared_ptr<IPdvPagamentoDialogos> pagamentoDialogos{};
        std::shared_ptr<InstituicaoFinanceiraService> instituicaoFinanceiraService{};
        // Opens the payment page on the current sale and answers what it closed with; the
        // counter module's route unless a test gives another.
        std::function<QCoro::Task<std::optional<QVariant>>()> abrirPaginaPagamento{};
        // The add-on groups and the multi-flavour rows; without them no product offers
        // add-ons and no multi-flavour line can be started.
        std::shared_ptr<IProdComplementoService> prodComplementoService = nullptr;
        std::shared_ptr<ProdComposicaoService> prodComposicaoService = nullptr;
        std::shared_ptr<ProdComposicaoItemService> prodComposicaoItemService = nullptr;
        // Whether a walk-in service's new name is free, on every device of the company.
        std::shared_ptr<IVendaAtendimentoService> vendaAtendimentoService = nullptr;
        // Runs a reload's read of the catalogue off the interface thread and gives its failure
        // (null on success) back on it; the worker pool unless a test holds the read.
        std::function<AsyncResult<std::exception_ptr>(std::function<void()>)> lerCatalogo{};
    };
    // The sale and settings services, apart from the ones above so that a builder of those
    // alone stays complete; a service left out is not read and its settings keep their defaults.
    struct ServicosAdicionais {
        std::shared_ptr<IVendaService> vendaService;
        std::shared_ptr<IConfigComprovantesService> configComprovantesService;
        std::shared_ptr<IConfigMesasComandasService> configMesasComandasService;
        std::shared_ptr<IRovixService> rovixService;
        std::shared_ptr<IContaDigitalConfigService> contaDigitalConfigService;
        // The static PIX key; without it no QR code is shown.
        std::shared_ptr<IPixConfigService> pixConfigService;
        std::shared_ptr<IConfigAutoatendimentoService> configAutoatendimentoService;
        std::shared_ptr<IModoQuiosqueService> modoQuiosqueService;
        // The drawer, the printer's state and the cash receipts.
        std::shared_ptr<ComprovantesCaixaService> comprovantesCaixaService;
        // The operators a table's lines are credited to, read by id (deleted ones too).
        std::shared_ptr<IOperadorService> operadorService{};
        // Finishing a sale and the operations menu: the receipts printed after it and the
        // fiscal document they (and a reprint) show.
        std::shared_ptr<IComprovanteService> comprovanteService;
        std::shared_ptr<NotaFiscalService> notaFiscalService;
        // --- Operations menu ---
        // The pending payment orders withdrawn when a bill is reopened; without it none is.
        std::shared_ptr<IVendaOrdemPagamentoService> vendaOrdemPagamentoService;
        // The POS terminals a closing bill may be sent to; without it none is offered.
        std::shared_ptr<IOrdemPagamentoConfigPosService> ordemPagamentoConfigPosService;
        // The registered customer a document for the note names; without it none is looked up.
        std::shared_ptr<IClienteService> clienteService;
        std::shared_ptr<ICidadeService> cidadeService{};
        // The open receivables of the last sale, shared with its receipts.
        std::shared_ptr<ContaPagarReceberService> contaPagarReceberService;
    };

    explicit PdvController(Servicos servicos, QObject* parent = nullptr);
    PdvController(Servicos servicos, ServicosAdicionais adicionais, QObject* parent = nullptr);
    ~PdvController() override;

    // --- State and lifecycle ---------------------------------------------------------------
    // Prepares the counter for a sale of `tipoVenda`: the given sale, or a new empty one (with
    // the given customer for a delivery). Refuses a finished sale and a store without company
    // data; `isLoading` is false afterwards in every case.
    void load(EnumTipoVenda tipoVenda, std::shared_ptr<VendaStore> venda = nullptr,
              std::shared_ptr<VendaClienteStore> vendaCliente = nullptr,
              std::optional<EnumStatusMesaComanda> statusMesaComanda = std::nullopt);
    // A new empty sale of the same kind, the quantity back to 1 and the search emptied.
    void limparOperacao();
    // Stops the stock reaction and the pending search, and forgets the tables-and-tabs settings.
    void dispose();
    std::optional<NfeConfigDto> carregarNfeConfig();
    std::optional<ContaDigitalConfigDto> carregarContaDigitalConfig();
    const ConfigAutoatendimentoDto& carregarConfigAutoatendimento();
    // Reloads the counter's settings after the counter customisation saved them.
    void carregarCustomizacaoPDV();

    const std::shared_ptr<VendaStore>& venda() const { return venda_; }
    void setVenda(std::shared_ptr<VendaStore> venda);
    UltimaVendaStore& ultimaVendaStore() { return ultimaVendaStore_; }
    const UltimaVendaStore& ultimaVendaStore() const { return ultimaVendaStore_; }
    // What was typed for the counter while the last sale was being finished, until the
    // counter takes keys again.
    TeclasRetidas& teclasRetidas() { return *teclasRetidas_; }
    qint64 quantidadeItemAInserir() const { return quantidadeItemAInserir_; }
    void setQuantidadeItemAInserir(qint64 quantidade) { set(quantidadeItemAInserir_, quantidade); }
    const QString& textoPesquisa() const { return textoPesquisa_; }
    const QString& ultimoTextoPesquisado() const { return ultimoTextoPesquisado_; }
    bool showTextFieldBuscaProduto() const { return showTextFieldBuscaProduto_; }
    void setShowTextFieldBuscaProduto(bool show) { set(showTextFieldBuscaProduto_, show); }
    bool filtrando() const { return filtrando_; }
    const QList<ProdutoPdv>& produtosFiltrados() const { return produtosFiltrados_; }
    const QList<ProdGrupoDto>& grupos() const { return grupos_; }
    const std::optional<ProdGrupoDto>& grupoSelecionado() const { return grupoSelecionado_; }
    bool exibirProdutosEmGrid() const { return exibirProdutosEmGrid_; }
    bool isLoading() const { return isLoading_; }
    bool temCaixaAberto() const { return temCaixaAberto_; }
    int pageViewItemActive() const { return pageViewItemActive_; }
    void setPageViewItemActive(int index) { set(pageViewItemActive_, index); }
    std::optional<int> qtdVendasCliente() const { return qtdVendasCliente_; }
    void setQtdVendasCliente(std::optional<int> qtd) { set(qtdVendasCliente_, qtd); }
    const QList<EnumFormaPagamento>& formasPagamentoHabilitadas() const { return formasPagamentoHabilitadas_; }
    std::optional<EnumFormaPagamento> formaPagamentoPadrao() const { return formaPagamentoPadrao_; }
    const std::optional<PermissoesDto>& permissoes() const { return permissoes_; }
    const std::optional<NfeConfigDto>& nfeConfig() const { return nfeConfig_; }
    const std::optional<ContaDigitalConfigDto>& contaDigitalConfig() const { return contaDigitalConfig_; }
    // `contaDigitalConfig` as a store; the same store until the settings are read again.
    const std::shared_ptr<ContaDigitalConfigStore>& contaDigitalConfigStore() const { return contaDigitalConfigStore_; }
    // The status of the table or tab the sale was opened from, for the title's badge.
    std::optional<EnumStatusMesaComanda> statusMesaComanda() const { return statusMesaComanda_; }
    const std::optional<ConfigMesasComandasDto>& configMesasComandas() const { return configMesasComandas_; }
    const ConfigAutoatendimentoDto& configAutoatendimento() const { return configAutoatendimento_; }
    bool mostrarPagos() const { return mostrarPagos_; }
    void setMostrarPagos(bool mostrar) { set(mostrarPagos_, mostrar); }
    bool enableTotaisSangriaSuprimento() const { return enableTotaisSangriaSuprimento_; }
    void toggleVisualizarTotaisSangriaSuprimento() { set(enableTotaisSangriaSuprimento_, !enableTotaisSangriaSuprimento_); }
    void setInicioAutoatendimento(bool inicio) { set(inicioAutoatendimento_, inicio); }

    // Plain fields copied from the settings by `load`.
    const std::optional<DadosEmpresaDto>& dadosEmpresa() const { return dadosEmpresa_; }
    const ConfigComprovantesDto& configComprovantes() const { return configComprovantes_; }
    const RovixDto& rovix() const { return rovix_; }
    bool apenasProdutosComEstoque() const { return apenasProdutosComEstoque_; }
    bool exibirEstoque() const { return exibirEstoque_; }
    bool solicitarCpf() const { return solicitarCpf_; }
    bool definirLimiteCpf() const { return definirLimiteCpf_; }
    double valorLimiteCpf() const { return valorLimiteCpf_; }
    PaginasPdvEnum paginaPrincipalPdv() const { return paginaPrincipalPdv_; }
    // The products loaded for the counter, sorted by their folded description.
    const QList<ProdutoPdv>& produtos() const { return produtos_; }
    // What the loaded products are searched by, positions as in `produtos`.
    const IndiceBuscaProdutos& indiceBusca() const { return indice_; }

    // Computed values.
    bool isNegociacao() const { return venda_->tipoVenda() == EnumTipoVenda::negociacao; }
    bool isDelivery() const { return venda_->tipoVenda() == EnumTipoVenda::delivery; }
    bool isAtendimento() const { return venda_->tipoVenda() == EnumTipoVenda::atendimento; }
    bool isAutoatendimento() const { return venda_->tipoVenda() == EnumTipoVenda::autoatendimento; }
    bool inicioAutoatendimento() const { return inicioAutoatendimento_ && isAutoatendimento(); }
    // Upright, the kiosk's way back from the order's summary is to its products.
    bool voltaDoResumoAosProdutos() const;
    bool notaFiscalConfigurada() const;
    bool notaFiscalHabilitada() const;
    bool atendimentoComCaixaAberto() const;
    // Tabs are enabled and the sale is not already a closing of several tabs.
    bool visibleFinalizarAtendimentos() const;
    bool enableOpcaoImprimir() const;
    bool enabledExcluirNegociacao() const { return enableOpcaoImprimir(); }
    bool visibleCaixaFechadoNegociacao() const;
    bool visibleCaixaFechadoMesasDelivery() const;
    bool visibleCaixaAbertoMesasDelivery() const;
    bool ultimaVendaVisible() const;
    bool botaoConcluirVisible() const;
    bool hideTotaisSangriaSuprimento() const;
    // The centralised base is active and its server failed (an error message, or the cloud
    // kept read-only after repeated failures of the local server).
    bool servidorOffline() const;
    // The bottom bar's payment button may go on: loaded, shown, the register rules met, the
    // server reachable for a table or tab, and something in the sale to pay.
    bool podeAvancarPagamentoPdv() const;
    QList<ProdutoPdv> produtosNormais() const;
    QList<ProdutoPdv> produtosMultissabores() const;

    // --- Product search and groups ---------------------------------------------------------
    // Rebuilds `produtosFiltrados` from the selected group and the last applied text, loading
    // the products first when none are loaded or the load is forced.
    void filtrarProdutos(bool forcarCarregamentoProdutos = false);
    // Reads the catalogue again on a worker while the counter goes on selling, searching and
    // scanning on the loaded one, then puts it in place and applies the current search and group
    // to it: the interface thread's part is a frame's work where the read and sort take most of
    // a second in a large shop (after every sale with the stock shown). Asked while a read runs,
    // that read's catalogue is dropped and another read follows, so the one put in place always
    // saw every change made before the last ask; a stock notification meanwhile counts as an ask.
    // A read whose catalogue another load replaced meanwhile (a synchronous one) is dropped as
    // older than what is shown; a failed read keeps the loaded catalogue and goes to the log.
    void recarregarProdutos();
    // Whether a reload's read runs or is due.
    bool recarregandoProdutos() const { return recarregandoProdutos_; }
    // Puts this catalogue in place of the loaded one, forgetting the last word search and taking
    // its groups, without filtering: the interface thread's part of a reload, which never frees
    // the previous catalogue itself (a stall of a tenth of a second after every sale in a large
    // shop) but hands it to a worker.
    void trocarProdutos(CatalogoPdv novo);
    void selecionarGrupo(const ProdGrupoDto& grupo);
    // The text typed; the search runs 300 ms after the last change.
    void setTextoPesquisa(const QString& texto);
    // Enter: digits alone are a barcode, any other text adds the one product it finds.
    QCoro::Task<> enterPressed();
    // Adds the one product found; refuses none or several.
    QCoro::Task<bool> adicionarProdutoFiltrado();
    void alterarLayoutProdutos(bool grid);
    QString getIdSubGrupo(const QString& idProduto) const;

    // --- Adding items ----------------------------------------------------------------------
    // A new line of the product: its quantity from the next-item quantity, the checkout scale,
    // the quantity dialog or `peso`; the price asked when it has none.
    QCoro::Task<> adicionarProduto(ProdutoPdv produto, std::optional<double> peso = std::nullopt);
    // A label-scale barcode (13 characters beginning with "2") or a plain one; clears the
    // search text whatever happens.
    QCoro::Task<> adicionarItemCodigoBarras(QString codigo);
    double getQuantidadeProdutoBalancaEtiquetadora(const QString& codigo, const ConfigBalancaEtiquetadoraDto& config) const;
    // "1500*": the next item's quantity (above 999 confirmed first).
    QCoro::Task<> informarQuantidadeComAtalho(QString texto);
    // Asks a new quantity for a line not yet saved; the line itself is not changed.
    QCoro::Task<std::optional<double>> showDialogInformarQuantidade(std::shared_ptr<VendaItemStore> item);
    QCoro::Task<std::optional<double>> showDialogConfirmarPrecoVenda(std::shared_ptr<VendaItemStore> item);

    // --- Discounts and lines ----------------------------------------------------------------
    // The discount may go on the line without an authorisation: an administrator, a discount
    // lowered or kept, or one that with the sale's other discounts stays within the operator's
    // limit. Refuses a line with linked payments. The sale is not changed.
    bool verificaDescontoItem(const VendaItemStore& item, const DescontoDto& desconto);
    // The line (every member of its composed line) takes the discount's percentage and goes
    // back to a single share.
    void setDescontoItem(const DescontoDto& desconto, VendaItemStore& item);
    // The same for the whole sale; there the line discounts already given count.
    bool verificaDescontoVenda(const DescontoDto& desconto);
    void setDescontoGlobal(const DescontoDto& desconto);
    // Cancels the line, or every member of its composed line not cancelled yet; a saved one is
    // marked for its cancellation print. The line stays in the sale, out of its totals.
    void cancelarItem(VendaItemStore& item);
    // Refuses while the bill of the table or tab is being closed.
    void validarAlteracaoVenda() const;

    // --- Add-ons and multi-flavour lines -----------------------------------------------------
    // The subgroup's live add-ons, unselected copies ordered by description; none for no id.
    VendaItemComplementoItemStores getComplementoItens(const QString& idSubgrupo) const;
    // What the add-on dialog lists for an existing line: its current selected add-ons and the
    // offered ones not already among them (by group and description), all copies.
    VendaItemComplementoItemStores carregarComplementos(const VendaItemStore& item);
    // The add-on dialog on `oferecidos`; true once its choice went onto the line.
    QCoro::Task<bool> showDialogInformarComplementos(std::shared_ptr<VendaItemStore> item,
                                                     VendaItemComplementoItemStores oferecidos);
    // The groups' limits, in the order the groups first occur; refuses the first group out.
    static void validarComplementos(const VendaItemComplementoItemStores& oferecidos);
    // The selected offered add-ons become the add-ons of the line (every flavour of its
    // multi-flavour line): saved ones kept under their ids, unticked saved ones soft-deleted,
    // unticked new ones dropped; the line is priced and split again.
    void aplicarComplementos(VendaItemStore& item, const VendaItemComplementoItemStores& oferecidos);
    // The caption under a group's name in the add-on dialog.
    static QString setSubtitulo(double limiteMinimo, double limiteMaximo);
    // The flavour chooser for a multi-flavour product; ends when it closes.
    QCoro::Task<> adicionarMultissabor(ProdutoPdv produto);
    QList<ProdComposicaoItemDto> buscarProdutosMultissabor(const ProdutoPdvDto& produto) const;
    // Prices a multi-flavour line again from its flavours' current unit prices.
    void recalcularItensMultissabor(VendaItemComposicaoStore& composicao);
    const std::shared_ptr<ProdComposicaoService>& prodComposicaoService() const { return s_.prodComposicaoService; }
    bool visibleMultissabores() const { return visibleMultissabores_; }
    bool setVisibleMultissabores() {
        set(visibleMultissabores_, !visibleMultissabores_);
        return visibleMultissabores_;
    }

    // --- Customer, delivery and tab -------------------------------------------------------------
    // The customer and delivery pane for a delivery (the address required when it is delivered
    // there), the customer search for any other sale: another customer than the sale's drops
    // the receipts taken with it, and a chosen one clears the CPF/CNPJ typed for the note.
    QCoro::Task<> selecionarCliente();
    // The number of sales of the sale's registered customer.
    void buscarVendasPorCliente();
    // Registers the customer typed on the sale (its address given the company's city when it
    // has none) under "Salvando cliente..." and puts the registered one on the sale.
    QCoro::Task<> cadastrarClienteDaVenda();
    // The delivery fee; a free-delivery coupon makes the sale's discount equal to it.
    QCoro::Task<> selecionarTaxaDelivery();
    QCoro::Task<> selecionarEntregador();
    // Cancelling the edit keeps the driver the sale had.
    QCoro::Task<> alterarEntregador();
    // A past order's items, under new ids, after the sale's own.
    void preencherComPedidoCliente(VendaStore& pedido);
    // The table a tab is served on, when the settings ask for it; refuses none chosen.
    QCoro::Task<> solicitarLocalizacaoComanda();
    // Renames a walk-in service; a name other than `tituloAtual` must be free.
    QCoro::Task<> editarIdentificadorComanda(QString tituloAtual);

    // --- Cash register ---------------------------------------------------------------------
    void verificarCaixaAberto();
    void validarCaixaAberto() { s_.fechamentoCaixaService->validarCaixaAberto(); }
    // The opening dialog while this device has no open session, an authorised operator asked
    // first in the kiosk; whether the register is open is read again unless permission was refused.
    QCoro::Task<> abrirCaixaDialog();
    // Opens this device's session; the drawer opens afterwards.
    void abrirCaixa(const QString& idDispositivo, const QDateTime& dataAbertura, double valor);
    // Opens the cash drawer of an enabled printer; a failure is only logged.
    void abrirGavetaSemExibirErro();
    // The main printer is enabled; false without printer settings.
    bool verificaImpressora() const;
    // The receipt of a withdrawal (`isSangria`) or deposit, when the receipt settings, read
    // again, ask for it; its printing failures reach the caller.
    QCoro::Task<> imprimirSangriaSuprimento(bool isSangria, const QString& observacao, double valor);
    // The device's latest session, none without one.
    std::unique_ptr<FechamentoCaixaStore> getCaixa();
    // A withdrawal (negative value) or deposit of this device and operator. A save that fails
    // is written to the log and its failure reaches the dialog's recording step, which then
    // neither confirms it nor opens the drawer nor prints.
    void realizarSangria(const QString& observacao, double valor);
    void realizarSuprimento(const QString& observacao, double valor);
    // --- Kiosk ---------------------------------------------------------------------------
    // The kiosk's pages, under the counter's route; each is handed this controller.
    static const QString kRotaPdv;
    static const QString kRotaOpcaoEntrega;
    static const QString kRotaInserirCpfCnpj;
    static const QString kRotaPagamentoAutoatendimento;
    static const QString kRotaErroAposPagamento;
    static const QString kRotaPedidoRealizado;
    // The start screen's "INICIAR" or a tap on it: the sale screen shows.
    void iniciarAutoatendimento() { setInicioAutoatendimento(false); }
    // After an order: the start screen (or, `clicouEmNovoPedido`, the sale screen) with a new
    // sale, every kiosk page above the counter closed.
    void resetarAutoatendimento(bool clicouEmNovoPedido = false);
    // Leaves the kiosk once `operador` authorised it: another cashier becomes the logged-in
    // operator (a supervisor only authorises), the pinned screen is released and the screen is
    // asked to return to the dashboard.
    void sairAutoatendimento(const OperadorDto& operador);
    // The start screen's back: leaves the kiosk once an operator authorised it; a refusal
    // keeps it running.
    QCoro::Task<> solicitarSaidaAutoatendimento();
    // The first kiosk page after the sale screen (`comOpcaoEntrega`) or after the delivery
    // option: that option when it is on, else the CPF/CNPJ when the fiscal document asks for
    // it, else the payment.
    QString proximaPaginaAutoatendimento(bool comOpcaoEntrega);
    // Continuing from the kiosk's sale screen: its settings read again, its next page opens.
    QCoro::Task<> confirmarAutoatendimento();
    // The kiosk page `rota` on top, or (`substituir`) in place of the page on top; ends when
    // it closes.
    QCoro::Task<> abrirPaginaAutoatendimento(QString rota, bool substituir = false);
    // The kiosk's delivery option: the sale's delivery data hold only `tipo`.
    void setOpcaoEntregaAutoatendimento(EnumDeliveryTipoEntrega tipo);
    // The arguments every kiosk page is opened with.
    QVariantMap argumentosAutoatendimento();
    // The kiosk's refund after a charge whose sale could not be finished: once staff authorised
    // it, the sale's charges are cancelled; with none left active the kiosk returns to its
    // start screen (true), else the customer stays where the refund was asked.
    QCoro::Task<bool> estornarPagamentoAutoatendimento(QWidget* context, std::function<QCoro::Task<bool>(std::exception_ptr)> onErroImpressao);
    // Some payment of the sale holds a charge taken and not cancelled.
    bool temTransacaoAtiva() const;

    // --- Payment ---------------------------------------------------------------------------
    // Before the payment page opens: a copy of the sale to restore, and, outside tables, tabs
    // and the kiosk, a payment set for a sale with value that has none (holding one payment of
    // the default method for the whole total in a counter sale with something to receive).
    std::shared_ptr<VendaStore> prepararPagamento();
    // The page closed with `resultado`: exactly false puts the copy back into the sale.
    void concluirPagamento(VendaStore& copia, const std::optional<QVariant>& resultado);
    // Opens the payment page between the two.
    QCoro::Task<> pagamento();
    // Goes on from the sale screen: the delivery payment page for a delivery, the kiosk's next
    // page in the kiosk, the payment page for any other sale.
    QCoro::Task<> confirmar();
    // A new payment of `valor` (nothing for a value not above 0); card data asked first for a
    // card outside the kiosk when enabled (a cancel there raises OperationCanceledException);
    // the selected shares are marked paid by it. The kiosk keeps a single payment.
    QCoro::Task<> adicionarFormaPagamento(EnumFormaPagamento forma, bool modificado, double valor,
                                          QDateTime vencimento = QDateTime());
    // Frees the shares the payment paid and takes it out (a saved one stays, deleted and
    // cancelled by the operator); the customer-credit payments are dated again.
    void removerFormaPagamento(const std::shared_ptr<VendaFormaPagamentoStore>& pagamento);
    // The customer-credit payments, in order, fall due today + 1, 2, 3... months (a day the
    // month lacks becomes its last day).
    void recalcularVencimento(const VendaFormaPagamentoStore& pagamento);
    bool verificaInformacoesPosHabilitado() const;
    QCoro::Task<> informarDadosAdicionaisPos(std::shared_ptr<VendaFormaPagamentoStore> pagamento);
    QList<std::shared_ptr<InstituicaoFinanceiraStore>> getInstituicoesFinanceiras() const;
    QString mensagemPagamentoPage() const;
    bool podeRatearConta() const;
    bool formaPagamentoPermitidaNoPdv(EnumFormaPagamento forma) const {
        return formasPagamentoHabilitadas_.contains(forma);
    }
    bool algumCartaoPermitidoNoPdv() const;

    // The payment page's entry. A method's button: switches a lone floating payment to it,
    // edits the open cash payment, or adds a payment spreading the floating ones; answers
    // whether an existing payment changed in place (the page highlights it).
    QCoro::Task<bool> adicionarPagamentoPdv(EnumFormaPagamento forma);
    // "Cartão": the card type, then as above; false when none was chosen.
    QCoro::Task<bool> adicionarCartaoPdv();
    // "Remover", with its refusals, confirmations and the re-spread of the floating payments;
    // answers whether the payment went.
    QCoro::Task<bool> removerPagamentoPdv(std::shared_ptr<VendaFormaPagamentoStore> pagamento);
    // Before finishing: with no linked POS that takes PIX, the static PIX codes of the unsaved
    // PIX payments when the store's key is on for the counter, for the operator to confirm by
    // hand; true at once otherwise. None (or false) stops the finishing. A failure reading the
    // key or building its codes is raised as "Erro ao buscar sua chave pix." with its text.
    QCoro::Task<std::optional<bool>> showDialogQrCodePix();
    // A row's "Alterar valor"; the others are not re-spread.
    QCoro::Task<> alterarValorPagamentoPdv(std::shared_ptr<VendaFormaPagamentoStore> pagamento);
    // A row's "Informações POS".
    QCoro::Task<> alterarInformacoesPosPdv(std::shared_ptr<VendaFormaPagamentoStore> pagamento);
    // After the sale's total moved by `variacao` (a discount or the fees): a lone payment not
    // fixed takes the new total, else the floating payments share their sum plus `variacao`.
    void acompanharPagamentos(double variacao);
    // The amount typed on the page for the last payment: `centavos` none leaves it alone.
    void digitarValorUltimoPagamento(qint64 centavos, bool modificar);
    // Finishes (or, `finalizar` false, saves) the sale; true when done. It is finished when
    // `finalizar` and the amount paid covers the total; the last-sale banner then shows it.
    // The charges' dialogs open over `context` (the main window when none).
    QCoro::Task<bool> finalizarVenda(bool finalizar, QWidget* context = nullptr);

    // --- Attendants --------------------------------------------------------------------------
    // Before finishing: every unsaved line without an attendant gets one, with its commission:
    // the attendant already on an unsaved line, else (at a table served by a non-waiter) the one
    // the operator chooses, else the logged-in operator. Refuses a declined choice, changing no
    // line; does nothing with nobody logged in.
    QCoro::Task<> adicionarOperadorNosItens();
    // --- Finishing a sale and its fiscal-note checks ---------------------------------------
    // "Confirmar troco" for the sale's change; true only on its "CONFIRMAR".
    QCoro::Task<bool> showDialogConfirmarTroco();
    // The kitchen cancellation of `itens` (records of the current sale) and of the cancelled
    // composed lines they belong to, when a print point and the receipt settings ask for it;
    // `aoConcluir` runs after it printed.
    QCoro::Task<> imprimirCancelamentoPedidoAtendimento(QList<VendaItemDto> itens, std::function<void()> aoConcluir);
    // The customer has no CPF nor CNPJ: "Cliente sem CPF/CNPJ" puts the typed one on it;
    // false when the operator backed out.
    QCoro::Task<bool> informarCnpjCpfNotaAntesDeFinalizar();
    // The CPF/CNPJ for the note: blank clears it, a registered customer's makes that customer
    // the sale's, any other stays as typed; the company's own is refused.
    void adicionarCpfCnpjNota(const QString& documento);
    // Refuses a sale above the CPF limit while the requirement is on.
    void verificarValorLimiteCpf() const;
    // Refuses `documento` when it is the company's own CPF/CNPJ.
    void validarEmitenteEDestinatario(const QString& documento) const;
    // Above what SEFAZ accepts in an NFC-e without recipient (R$ 10.000,00).
    bool valorTotalVendaUltrapassaPermitidoSemDestinatariaNotaSefaz() const;
    // The model the sale's document takes, by its CPF/CNPJ and the fiscal settings.
    EnumModelo modeloNotaFiscal() const;
    QCoro::Task<bool> showDialogConfirmarModoHomologacao();
    QCoro::Task<bool> showDialogConfirmarModoProducao();
    // Enters the NFC-e offline contingency at `entrada` with `justificativa`, or leaves it for
    // an invalid `entrada` (keeping the last justification); stored and handed to the shell.
    void atualizarNfcConfingenciaOffline(const QDateTime& entrada, const QString& justificativa);
    // --- Operations menu ---
    // Leaves the counter for the screen the sale came from (the kiosk is reset instead), asking
    // first when `requestConfirmation` and the sale changed; true when it was left.
    QCoro::Task<bool> sairCaixaOptionMenu(bool requestConfirmation = true);
    // "Cancelar operação?": the operation's changes go, with the cancel right or an
    // authorisation, and a table or tab returns to its grid.
    QCoro::Task<> cancelarOperacaoOptionMenu();
    // "Salvar" of a table, tab or loose service: stores it unfinished (placed at its table first
    // when the settings ask) and goes back to the tables; false when it was not stored.
    QCoro::Task<bool> salvarAtendimento();
    // Closes the bill of a table or tab, or reopens it (withdrawing a pending payment order);
    // the closing flag is flipped back on every way out but success.
    QCoro::Task<> fecharContaOptionMenu();
    // The delivery statuses the sale's kind of delivery allows, in a menu at `posicao`.
    QCoro::Task<> statusDeliveryOptionMenu(QPoint posicao);
    // The receipts of the saved table or tab; refused while it changed or holds nothing to charge.
    QCoro::Task<> imprimirOptionMenu();
    // The receipts of the last finished sale.
    QCoro::Task<> reimprimir();
    // The service-fee page over the sale's own fees, unless a payment order blocks changes.
    QCoro::Task<> taxasServicoOptionMenu();
    // The whole sale's discount, within the operator's limit or with an authorisation.
    QCoro::Task<> descontoGlobalOptionMenu();
    // Refuses with `mensagem` while a payment order of the sale is pending or imported.
    void validarOrdensPagamentoPermitemAlteracao(const QString& mensagem) const;
    // The sale's note: blank text clears it, any other is kept trimmed.
    void adicionarObservacaoVenda(const QString& texto);
    // The note dialog "Observação da venda" over the sale's note, with the register open.
    QCoro::Task<> observacaoVendaOptionMenu();
    QCoro::Task<> buscarVendasOptionMenu();
    // The withdrawal or deposit dialog over the cash of this device's open register; a closed
    // register is refused before the dialog.
    QCoro::Task<> sangriaOptionMenu();
    QCoro::Task<> suprimentoOptionMenu();
    QCoro::Task<> buscarSangriaSuprimentoOptionMenu();
    QCoro::Task<> totaisEmCaixaOptionMenu();
    // The fiscal settings page; the counter reads them again when it closes.
    QCoro::Task<> configuracoesNfceOptionMenu();
    QCoro::Task<> menuFiscal();
    QCoro::Task<> finalizarAtendimentosOptionMenu();
    // The counter customisation, asked of a supervisor for an operator who is not an
    // administrator; the counter's settings are read again when it saved.
    QCoro::Task<> customizacaoPDVOptionMenu();
    // Opens the cash drawer of the main printer, asking an authorisation of a non-administrator.
    QCoro::Task<> abrirGavetaOptionMenu();
    // The sale's customer: chosen when it has none, else "Buscar", "Abrir cadastro", "Limpar".
    QCoro::Task<> clienteOptionMenu(QPoint posicao);
    // The table a tab sits at: chosen when unset, else "Buscar" or "Limpar".
    QCoro::Task<> localizacaoComandaMenu(QPoint posicao);
    // The items of one of the customer's last orders (the customer chosen first when the sale
    // has none) added to the sale; true when an order was copied.
    QCoro::Task<bool> ultimasNegociacoesOptionMenu();
    // Items of the saved table moved to another one, with the transfer right or an
    // authorisation; the sale is read again afterwards, and the counter left when it is gone.
    QCoro::Task<> transferirProdutosOptionMenu();
    // The customer's instalments received with the sale (the customer chosen first when the
    // sale has none); true when some were chosen.
    QCoro::Task<bool> recebimentosOptionMenu();
    // The goods returned in exchange, edited on the returns page over copies of the sale's own.
    QCoro::Task<> devolucaoOptionMenu();
    // The CPF/CNPJ printed on the note, with the register open.
    QCoro::Task<> cpfCnpjNotaOptionMenu();
    // The attendance-number settings page, with the register open; its save comes back to
    // `salvarConfigNumeroAtendimento`.
    QCoro::Task<> numeroAtendimentoOptionMenu();
    // Stores the receipt settings the attendance-number page edited (its next number only when
    // `gravarProximoNumero`), makes them the counter's and closes the page.
    void salvarConfigNumeroAtendimento(const ConfigComprovantesDto& config, bool gravarProximoNumero);
    // The receipts of the last sale (of the current one without a last sale) handed to the
    // share dialog; none when it was closed. The files are made on a worker.
    QCoro::Task<std::optional<SharePluginResponse>> compartilharVendaNaoFiscal();
    // The last sale's fiscal document and receipts handed to the share dialog.
    QCoro::Task<std::optional<SharePluginResponse>> compartilharNFCe();

    // --- Card and PIX charges ----------------------------------------------------------------
    // The collaborators of the charges and their cancellation.
    struct ServicosTransacao {
        // A new payment-hub connection for each charge or cancellation.
        std::function<std::shared_ptr<IPagamentoHub>()> novoHub;
        std::shared_ptr<IPagamentoIntegradoPOSService> pagamentoIntegradoPOSService;
        std::shared_ptr<IContaDigitalService> contaDigitalService;
        std::shared_ptr<IComprovanteService> comprovanteService;
        std::shared_ptr<IPdvTransacaoDialogos> dialogos;
        // The fiscal documents a deletion checks and the payment orders it cancels.
        std::shared_ptr<NotaFiscalService> notaFiscalService;
        std::shared_ptr<IOrdemPagamentoApiService> ordemPagamentoApiService;
    };
    PdvController(Servicos servicos, ServicosAdicionais adicionais, ServicosTransacao transacao,
                  QObject* parent = nullptr);
    // Gives every payment of `pagamentos` that still lacks one its transaction: the
    // digital-account PIX first, then each unsaved payment on a linked POS through the payment
    // hub, one after the other under a progress dialog. True when the finishing may go on:
    // every payment it was to charge has its transaction; false when the operator stopped it.
    // In the kiosk without its POS it refuses with "Nenhum POS selecionado.".
    QCoro::Task<bool> ProcessarTransacao(QWidget* context, FormasPagamentoStores pagamentos);
    // The digital-account PIX dialog of the current sale; closed without an answer it counts as
    // `interrompida`.
    QCoro::Task<EnumStatusQrCodePixContaDigitalDialog> validarCobrancasPixContaDigital(QWidget* context, bool possuiPos,
                                                                                      QString token);
    // Prints a PIX QR-code receipt `tamanho` wide: the copy-and-paste code, the number of codes,
    // this one (from 1) and the amount. Run on a worker: it carries the service and the logo
    // flag, not the controller.
    std::function<void(const QString&, int, int, const QString&)> imprimirQrCodePix(int tamanho) const;
    // The last answer of that dialog, until the counter's operation is cleared.
    std::optional<EnumStatusQrCodePixContaDigitalDialog> statusQrCodePixContaDigital() const {
        return statusQrCodePixContaDigital_;
    }
    // PIX through the digital account is offered at the counter: enabled for it, PIX among its
    // methods, and a token.
    bool pixContaDigitalDisponivelNoPdv() const;

    // --- Cancelling a negotiation and its transactions -----------------------------------------
    // The payment page's answer to a failed receipt: true prints it again.
    using OnErroImpressao = std::function<QCoro::Task<bool>(std::exception_ptr erro)>;
    // Deletes `venda` after its refusals and the operator's confirmations, under the deletion
    // dialog: the sale, its online-catalogue order, its digital-account PIX charges and its POS
    // transactions, then the cancellation receipt. The record comes back with `vendaCancelada`
    // telling whether it was cancelled; backing out returns it untouched.
    QCoro::Task<VendaDto> excluirNegociacao(QWidget* context, VendaDto venda);
    // The cancellation check: the operator's permission to cancel or, without it, a
    // supervisor's authorisation of kind cancelamentoVenda; true lets it go on. The dialog
    // shows `mensagem` and logs `textoPermissao`, those of a sale's cancellation when empty.
    QCoro::Task<bool> autorizarCancelamentoOperacoes(QString mensagem = {}, QString textoPermissao = {});
    // Leaving the payment page: cancels the running PIX charges and POS transactions of the
    // current sale (`apenasNovos`: of its unsaved payments, which are then removed) under a
    // progress dialog; ends when it closes, whatever the outcome.
    QCoro::Task<> cancelarTransacoesAtivas(QWidget* context, OnErroImpressao onErroImpressao, bool apenasNovos = false);
    // Removing one payment on the payment page: its digital-account charge and its POS
    // transaction are cancelled; `loader` (may be none) shows the progress.
    QCoro::Task<> cancelarTransacaoAtiva(QWidget* context, std::shared_ptr<VendaFormaPagamentoStore> pagamento,
                                         LoadingDialogController* loader, OnErroImpressao onErroImpressao);
    // Leaves the payment flow for the next operation, the counter cleared first: a delivery goes
    // back to the delivery list, the kiosk shows its order-done page in place of the current one
    // and starts over with its answer, any other sale goes one page back. `isLoading` is false
    // afterwards in every case.
    QCoro::Task<> voltarAoCaixa();
    // Cancels the digital-account charges of `pagamentos`, marks their transactions cancelled
    // and prints the cancellation receipt when the settings ask; refuses without the account's
    // settings or token. Blocking: callers on the user-interface thread run it on a worker.
    void cancelarCobrancasContaDigital(const FormasPagamentoStores& pagamentos);

signals:
    // The sale's item list should scroll to its new last line.
    void rolarAteUltimoItem();
    // The search box should give the focus back to the counter.
    void removerFocoBusca();
    // The kiosk ended: the pages above the dashboard should close.
    void voltarAoDashboard();

private:
    void carregarProdutos();
    // Takes the catalogue's groups, keeping the selected one while a group of it exists.
    void atualizaGrupos(QList<ProdGrupoDto> grupos);
    // The filtered list is the whole catalogue: the grid's lists of it are the ones made with it.
    bool filtradosSaoOCatalogo() const;
    // A reload's end: the catalogue read put in place unless it is out of date.
    QCoro::Task<> aguardarRecarga(AsyncResult<std::exception_ptr> fim, std::shared_ptr<std::optional<CatalogoPdv>> lido);
    void pesquisarTexto();
    void recarregarProdutosAposAlteracaoEstoque();
    void publicar(QList<ProdutoPdv> filtrados);
    void carregarLimiteCpf(const std::optional<AppConfigDto>& config);
    QCoro::Task<std::optional<double>> informarQuantidadeFracionadaAtravesDaBalanca(BalancaCheckoutConfigDto config,
                                                                                  std::shared_ptr<VendaItemStore> item);
    QCoro::Task<std::optional<double>> informarQuantidadeFracionadaManualmente(std::shared_ptr<VendaItemStore> item,
                                                                             std::optional<double> pesoPreDefinido);
    QString idDispositivo() const;
    // The driver-app setting the driver pages take; none without the settings.
    std::optional<bool> rovixHabilitado() const;
    // --- Operations menu ---
    // Settings an operator other than an administrator opens only with an authorisation;
    // false when it was refused.
    QCoro::Task<bool> autorizarConfiguracao(QString mensagem, QString textoPermissao);
    // The fiscal settings (the CSC, the numbering), from the menu or from a failed document.
    QCoro::Task<bool> autorizarConfiguracoesFiscais();
    // The sale has a customer, chosen first when it had none; false when it still has none.
    QCoro::Task<bool> clienteDaVendaOuEscolhido();
    // Closing (`emFechamento`) or reopening the bill after its confirmations, stored; false
    // when a confirmation was declined or the saved sale is gone.
    QCoro::Task<bool> atualizarEmFechamentoOperacoes(VendaAtendimentoDto atendimento);
    QCoro::Task<> sangriaSuprimentoDialog(SangriaSuprimentoType tipo);
    // A route whose sale summaries can delete a sale (the sales listing, the customer's last
    // orders). They delete through a counter controller of their own, so the banner is checked
    // once the route closes.
    QCoro::Task<std::optional<QVariant>> abrirRotaDeVendas(QString rota, QVariantMap argumentos);
    // Lets go of the banner's sale when the database holds it deleted (read on a worker, as its
    // summary reads it) and then fails with `recusa` when one is given: a cancelled NFC-e is
    // never handed out again as if it stood.
    QCoro::Task<> descartarUltimaVendaExcluida(QString recusa = {});
    // `ultima`, read deleted, leaves the banner unless a newer sale took it; then `recusa`.
    void largarUltimaVendaExcluida(const std::shared_ptr<VendaStore>& ultima, const QString& recusa);

    Servicos s_;
    ServicosAdicionais a_;
    std::shared_ptr<VendaStore> venda_;
    // What the sale was when the payment page opened. The copy is put back only while the sale
    // is still the one it was taken from and has not been stored or read again since: a payment
    // saved meanwhile (a charge approved) must outlive the page being left.
    struct VendaAntesPagamento {
        std::optional<QString> hash;
        int versao = 0;
        std::optional<int> versaoAtendimento;
    };
    std::optional<VendaAntesPagamento> antesPagamento_;
    UltimaVendaStore ultimaVendaStore_;
    // Shared with the finishing dialog, which may outlive the controller by a moment.
    std::shared_ptr<TeclasRetidas> teclasRetidas_ = std::make_shared<TeclasRetidas>();
    // Wide enough for the largest quantity the shortcut accepts (9 999 999 999).
    qint64 quantidadeItemAInserir_ = 1;
    QString textoPesquisa_;
    QString ultimoTextoPesquisado_;
    bool showTextFieldBuscaProduto_ = false;
    bool filtrando_ = false;
    QList<ProdutoPdv> produtosFiltrados_;
    QList<ProdGrupoDto> grupos_;
    std::optional<ProdGrupoDto> grupoSelecionado_;
    bool exibirProdutosEmGrid_ = true;
    bool isLoading_ = true;
    bool temCaixaAberto_ = false;
    int pageViewItemActive_ = 0;
    std::optional<int> qtdVendasCliente_;
    QList<EnumFormaPagamento> formasPagamentoHabilitadas_;
    std::optional<EnumFormaPagamento> formaPagamentoPadrao_;
    std::optional<PermissoesDto> permissoes_;
    std::optional<NfeConfigDto> nfeConfig_;
    std::optional<ContaDigitalConfigDto> contaDigitalConfig_;
    std::shared_ptr<ContaDigitalConfigStore> contaDigitalConfigStore_ = ContaDigitalConfigStoreFactory::fromDto(std::nullopt);
    std::optional<EnumStatusMesaComanda> statusMesaComanda_;
    std::optional<ConfigMesasComandasDto> configMesasComandas_;
    ConfigAutoatendimentoDto configAutoatendimento_;
    bool inicioAutoatendimento_ = false;
    bool mostrarPagos_ = true;
    bool enableTotaisSangriaSuprimento_ = true;
    bool visibleMultissabores_ = true;

    std::optional<DadosEmpresaDto> dadosEmpresa_;
    ConfigComprovantesDto configComprovantes_;
    RovixDto rovix_;
    bool apenasProdutosComEstoque_ = false;
    bool exibirEstoque_ = false;
    bool solicitarCpf_ = false;
    bool definirLimiteCpf_ = false;
    double valorLimiteCpf_ = 0;
    PaginasPdvEnum paginaPrincipalPdv_ = PaginasPdvEnum::produtos;
    QList<ProdutoPdv> produtos_;
    IndiceBuscaProdutos indice_;
    QList<ProdutoPdv> normaisDoCatalogo_;
    QList<ProdutoPdv> multissaboresDoCatalogo_;
    QHash<QString, QList<ProdutoPdv>> produtosPorGrupo_;
    // Counts the catalogues put in place, so a reload's read knows whether another one replaced
    // the catalogue it began on.
    quint64 catalogosTrocados_ = 0;
    bool recarregandoProdutos_ = false;
    bool recargaPedidaDuranteLeitura_ = false;
    // The words of the last word search and the positions of the products holding them all,
    // whatever the group; forgotten whenever the products are loaded again.
    struct UltimaBuscaPorPalavras {
        QStringList palavras;
        std::vector<int> posicoes;
    };
    std::optional<UltimaBuscaPorPalavras> ultimaBuscaPorPalavras_;
    AppTimer debounce_;
    QMetaObject::Connection reacaoAlteracaoEstoque_;

    // --- Finishing a sale -----------------------------------------------------------------
    struct ContextoFinalizacao;
    // The progress dialog's run of one finishing: true when the sale was saved.
    QCoro::Task<bool> finalizarNegociacaoStepper(bool finalizar, EnumModelo modelo, bool emitirNotaFiscal, VendaDto registro);
    QList<std::shared_ptr<StepStore>> passosFinalizacao(const std::shared_ptr<ContextoFinalizacao>& contexto);
    // The steps of finishing from the consumption limit on, inside the caller's reset guard.
    QCoro::Task<bool> executarFinalizacao(bool finalizar, QPointer<QWidget> contexto);
    void recarregarConfigComprovantes();
    // --- Card and PIX charges ----------------------------------------------------------------
    // Charges `pagamentos` on `terminais` under the progress dialog; true when every one of
    // them has its transaction when the dialog closes.
    QCoro::Task<bool> cobrarPagamentosNoPos(QWidget* context, FormasPagamentoStores pagamentos,
                                            QList<PagamentoIntegradoPOSDto> terminais);
    // The POS receipt of a charged payment, when a printer is on and the settings, read again,
    // ask for it (`aoImprimir` first); its failure reaches the caller. Runs on a worker.
    void imprimirComprovanteTransacaoPos(const VendaFormaPagamentoDto& pagamento,
                                         const std::function<void()>& aoImprimir = {});
    ServicosTransacao t_;
    std::optional<EnumStatusQrCodePixContaDigitalDialog> statusQrCodePixContaDigital_;

    // --- Cancelling a negotiation and its transactions -----------------------------------------
    QCoro::Task<> cancelarTransacoesPOS(QWidget* context, OnErroImpressao onErroImpressao,
                                        std::shared_ptr<VendaFormaPagamentoStore> formaPagamento = nullptr,
                                        LoadingDialogController* loader = nullptr);
    QCoro::Task<> cancelarPagamentoPOS(QWidget* context, std::shared_ptr<VendaFormaPagamentoStore> pagamento,
                                       LoadingDialogController* loader, OnErroImpressao onErroImpressao);
    QCoro::Task<> cancelarTransacoesPOSNaoSalvos(QWidget* context, OnErroImpressao onErroImpressao);
    // The POS step of a deletion: cancels the transactions of `copias` (the payments' copies)
    // one after the other, writing each into `status`. Runs on the step's worker.
    void cancelarTransacoesPosExclusao(QList<VendaFormaPagamentoDto>& copias, EnumTipoVenda tipoVenda,
                                       StatusCancelamentoTransacaoPos& status, StepStore& step);
    // A printer is on and the receipt settings ask for the cancellation receipt of `venda`
    // (or for PIX receipts while it has a live PIX payment).
    bool deveImprimirCancelamento(const VendaDto& venda) const;
    // The cancellation receipt of `venda` with its fiscal document, the settings read again.
    // Runs on a worker.
    void imprimirCancelamento(const VendaDto& venda);
};
