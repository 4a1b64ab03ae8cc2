#pragma once

#include <QList>
#include <memory>
#include <optional>

#include "app/modules/conta_pagar_receber/stores/recebimento_pagamento_store.h"
#include "app/modules/entregador/stores/entregador_store.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/modules/pdv/submodules/venda/interfaces/i_pdv_operacao.h"
#include "app/modules/pdv/submodules/venda/stores/i_preco_venda_owner.h"
#include "app/modules/pdv/submodules/venda/stores/preco_venda.h"
#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_delivery_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_composicao_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_devolvido_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_ordem_pagamento_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_pagamento_store.h"
#include "app/modules/pdv/submodules/venda/submodules/atendimento/stores/venda_atendimento_store.h"
#include "app/modules/pdv/submodules/venda/submodules/taxa/stores/venda_taxa_servico_store.h"
#include "app/modules/pdv/submodules/venda/utils/selecao_parcelas_venda.h"
#include "app/shared/stores/observable_store.h"
#include "app/shared/time/app_timer.h"

class VendaDeliveryListaStore;
class VendaStore;

using VendaOrdemPagamentoStores = QList<std::shared_ptr<VendaOrdemPagamentoStore>>;
using VendaItemComposicaoStores = QList<std::shared_ptr<VendaItemComposicaoStore>>;
using VendaStores = QList<std::shared_ptr<VendaStore>>;

// The sale while it is built, edited, paid or shown: a counter sale, a table or tab, a
// delivery or kiosk order. It owns every child of the sale and derives every total from them
// (PrecoVenda); a change of a child notifies the sale's readers too. 500 ms after it is built
// it takes the fingerprint of its content, against which `alterada` tells whether the sale
// changed since; the timer ends with the store.
class VendaStore : public ObservableStore, public IPrecoVendaOwner, public IPdvOperacao {
    Q_OBJECT

public:
    struct Campos {
        // None gives a new base with a fresh id.
        std::optional<BaseStoreFields> base{};
        std::optional<int> codigoVenda{};
        std::optional<int> codigoDispositivo{};
        std::shared_ptr<EntregadorStore> entregador{};
        QString idDispositivo{};
        QDateTime dataHoraFinalizada{};
        bool vendaCancelada = false;
        QDateTime dataHoraCriado{};
        QDateTime dataHoraDeletado{};
        std::shared_ptr<VendaClienteStore> cliente{};
        std::shared_ptr<VendaPagamentoStore> pagamento{};
        VendaItemStores itens{};
        RecebimentoPagamentoStores recebimentos{};
        VendaItemDevolvidoStores itensDevolvidos{};
        QString cpfCnpjNotaFiscal{};
        QString observacao{};
        QString idNotaFiscal{};
        EnumTipoVenda tipoVenda = EnumTipoVenda::negociacao;
        std::shared_ptr<VendaDeliveryStore> delivery{};
        std::optional<int> numeroAtendimento{};
        std::shared_ptr<VendaAtendimentoStore> atendimento{};
        VendaTaxaServicoStores taxasServico{};
        std::optional<bool> existeCrediarioLiquidado{};
        VendaOrdemPagamentoStores ordensPagamento{};
        double descontoPercentual = 0;
        int quantidadeRateio = 1;
        bool finalizacaoAtendimentos = false;
        VendaStores vendasFinalizadas{};
        int versao = 1;
        QString idOperador{};
        QString linkLocalizacaoEntregador{};
    };

    explicit VendaStore(Campos campos);
    VendaStore();
    ~VendaStore() override;

    // Plain fields.
    std::optional<bool> existeCrediarioLiquidado;
    // This sale merges several table/tab sessions closed together.
    bool finalizacaoAtendimentos;
    // The sales merged into this one; they are finished when it is saved.
    VendaStores vendasFinalizadas;
    QString idOperador;
    QString linkLocalizacaoEntregador;
    // The sale's price arithmetic, bound to it for its whole life.
    const PrecoVenda preco{*this};

    // Observable fields.
    const BaseStoreFields& base() const { return base_; }
    std::optional<int> codigoVenda() const { return codigoVenda_; }
    std::optional<int> codigoDispositivo() const { return codigoDispositivo_; }
    const std::shared_ptr<EntregadorStore>& entregador() const { return entregador_; }
    const QString& idDispositivo() const { return idDispositivo_; }
    const QDateTime& dataHoraFinalizada() const { return dataHoraFinalizada_; }
    bool vendaCancelada() const { return vendaCancelada_; }
    const QDateTime& dataHoraCriado() const { return dataHoraCriado_; }
    const QDateTime& dataHoraDeletado() const { return dataHoraDeletado_; }
    const std::shared_ptr<VendaClienteStore>& cliente() const { return cliente_; }
    const std::shared_ptr<VendaPagamentoStore>& pagamento() const { return pagamento_; }
    const VendaItemStores& itens() const override { return itens_; }
    const RecebimentoPagamentoStores& recebimentos() const { return recebimentos_; }
    const VendaItemDevolvidoStores& itensDevolvidos() const override { return itensDevolvidos_; }
    const QString& cpfCnpjNotaFiscal() const { return cpfCnpjNotaFiscal_; }
    const QString& observacao() const { return observacao_; }
    const QString& idNotaFiscal() const { return idNotaFiscal_; }
    EnumTipoVenda tipoVenda() const { return tipoVenda_; }
    const std::shared_ptr<VendaDeliveryStore>& delivery() const { return delivery_; }
    std::optional<int> numeroAtendimento() const { return numeroAtendimento_; }
    const std::shared_ptr<VendaAtendimentoStore>& atendimento() const { return atendimento_; }
    const VendaTaxaServicoStores& taxasServico() const override { return taxasServico_; }
    const VendaOrdemPagamentoStores& ordensPagamento() const { return ordensPagamento_; }
    double descontoPercentual() const override { return descontoPercentual_; }
    int quantidadeRateio() const { return quantidadeRateio_; }
    int versao() const { return versao_; }

    // The setters of the observable fields: a write of the current value notifies nobody.
    void setBase(const BaseStoreFields& base);
    void setCodigoVenda(std::optional<int> codigo) { set(codigoVenda_, codigo); }
    void setCodigoDispositivo(std::optional<int> codigo) { set(codigoDispositivo_, codigo); }
    void setEntregador(std::shared_ptr<EntregadorStore> entregador);
    void setIdDispositivo(const QString& id) { set(idDispositivo_, id); }
    void setDataHoraFinalizada(const QDateTime& dataHora) { set(dataHoraFinalizada_, dataHora); }
    void setVendaCancelada(bool cancelada) { set(vendaCancelada_, cancelada); }
    void setDataHoraCriado(const QDateTime& dataHora) { set(dataHoraCriado_, dataHora); }
    void setDataHoraDeletado(const QDateTime& dataHora) { set(dataHoraDeletado_, dataHora); }
    void setCliente(std::shared_ptr<VendaClienteStore> cliente);
    void setPagamento(std::shared_ptr<VendaPagamentoStore> pagamento);
    void setItens(VendaItemStores itens);
    void setRecebimentos(RecebimentoPagamentoStores recebimentos);
    void setItensDevolvidos(VendaItemDevolvidoStores itens);
    void setCpfCnpjNotaFiscal(const QString& cpfCnpj) { set(cpfCnpjNotaFiscal_, cpfCnpj); }
    void setObservacao(const QString& observacao) { set(observacao_, observacao); }
    void setIdNotaFiscal(const QString& id) { set(idNotaFiscal_, id); }
    EnumTipoVenda setTipoVenda(EnumTipoVenda tipo) { return set(tipoVenda_, tipo); }
    void setDelivery(std::shared_ptr<VendaDeliveryStore> delivery);
    void setNumeroAtendimento(std::optional<int> numero) { set(numeroAtendimento_, numero); }
    void setAtendimento(std::shared_ptr<VendaAtendimentoStore> atendimento);
    const VendaTaxaServicoStores& setTaxasServico(VendaTaxaServicoStores taxas);
    void setOrdensPagamento(VendaOrdemPagamentoStores ordens);
    void setDescontoPercentual(double percentual) { set(descontoPercentual_, percentual); }
    void setVersaoVenda(int versao) { set(versao_, versao); }
    // The global discount typed as an amount, kept as its percentage of round2(L) + round2(T)
    // (5 decimals). Refused on a sale with neither items nor fees, keeping the percentage.
    void setDescontoReaisTotal(double valor);
    // The largest global discount in money that `percentual` allows on this sale.
    double valorMaximoDescontoReais(double percentual) const;
    // Cancelled by the operator; answers true.
    bool setCancelada();
    // At least 1.
    void setQuantidadeRateio(int quantidade) { set(quantidadeRateio_, quantidade < 1 ? 1 : quantidade); }
    // Clears the cancellation-print mark of every line, cancelled ones included.
    void limparItensMarcadosParaImpressaoCancelamento();

    // Takes the other sale's fields; both then share the same children.
    void atualizarDados(VendaStore& outra);
    // Back to an empty sale: no discount, fees, receipts, orders or lines; the merged sales
    // are reset too. The store stays usable.
    void dispose();

    // The distinct composed lines of the lines (cancelled ones included), in order.
    VendaItemComposicaoStores composicoes() const;
    VendaItemStores itensNaoCancelados() const { return preco.itensNaoCancelados(); }

    // Totals (PrecoVenda).
    double valorTotalLiquidoItens() const { return preco.valorTotalLiquidoItens(); }
    double valorTotalTaxas() const { return preco.valorTotalTaxas(); }
    double valorTotalLiquidoRecebimentos() const { return preco.valorTotalLiquidoRecebimentos(); }
    double valorTotalLiquidoDevolucoes() const { return preco.valorTotalLiquidoDevolucoes(); }
    double valorTotal() const { return preco.valorTotal(); }
    double valorPago() const override;
    double valorTroco() const { return preco.valorTroco(); }

    // What PrecoVenda reads besides the children.
    std::optional<double> valorTaxaEntrega() const override;
    QList<double> valoresLiquidosRecebimentos() const override;

    // The sale as an operation its payments are apportioned to.
    TipoPdvOperacao tipoOperacao() const override { return TipoPdvOperacao::Venda; }
    double valorOperacao() const override { return preco.valorTotalLiquido(); }
    std::optional<double> valorLiquidado() const override { return std::nullopt; }
    void setValorLiquidado(double) override {}

    // Kind, origin and status.
    bool isDelivery() const { return tipoVenda_ == EnumTipoVenda::delivery; }
    bool isAtendimento() const { return tipoVenda_ == EnumTipoVenda::atendimento; }
    bool isNegociacao() const { return tipoVenda_ == EnumTipoVenda::negociacao; }
    bool isIFood() const;
    bool isCatalogoOnline() const { return delivery_ && !delivery_->idCatalogoOnline.isNull(); }
    bool isRovix() const { return entregador_ && entregador_->possuiAppEntregadorVinculado(); }
    bool possuiVinculacaoERovixHabilitado() const { return isRovix() && entregador_->rovixHabilitado(); }
    // "iFood", "Catálogo Online" or "Aplicativo".
    QString integrador() const;
    bool criadoPeloProprioDispositivo() const;
    bool vendaFinalizada() const { return dataHoraFinalizada_.isValid(); }
    // Deleted, or cancelled by the marketplace; the operator's flag alone does not count.
    bool cancelada() const;
    bool pedidoFinalizado() const { return vendaFinalizada() || (delivery_ && delivery_->statusEmFinalizado()); }
    // A delivery order offers its NFC-e.
    bool showButtonNFCe() const;

    // Payment state.
    bool temPagamento() const { return pagamento_ && !pagamento_->formasPagamentos().isEmpty(); }
    bool temPagamentoEmDinheiro() const { return pagamento_ && pagamento_->temPagamentoEmDinheiro(); }
    bool temPagamentoEmCartao() const { return pagamento_ && pagamento_->temPagamentoEmCartao(); }
    bool temPagamentoEmCartaoCredito() const { return pagamento_ && pagamento_->temPagamentoEmCartaoCredito(); }
    bool temPagamentoEmCartaoDebito() const { return pagamento_ && pagamento_->temPagamentoEmCartaoDebito(); }
    bool temPagamentoEmValeAlimentacao() const { return pagamento_ && pagamento_->temPagamentoEmValeAlimentacao(); }
    bool temPagamentoEmValeRefeicao() const { return pagamento_ && pagamento_->temPagamentoEmValeRefeicao(); }
    bool temPagamentoEmCrediario() const { return pagamento_ && pagamento_->temPagamentoEmCrediario(); }
    bool temTroco() const { return valorTroco() > 0; }
    bool temValorAReceber() const { return valorTotal() > 0; }
    bool temDesconto() const { return descontoPercentual_ > 0; }
    bool temDescontoNaVenda() const { return temDesconto(); }
    bool temAlgumaOperacaoComValor() const;
    // What is still to pay; never below 0.
    double valorRestante() const;
    double valorSubtotal() const;
    // "PAGO", "PARCIALMENTE PAGO" or empty.
    QString pagoDescricaoDisplay() const;

    // Lines and counts.
    int quantidadeItens() const { return static_cast<int>(itens_.size()); }
    // Live plain lines plus live composed lines.
    int qtdItensNaoCancelados() const;
    // Lines never stored.
    VendaItemStores itensNovos() const;
    // Equal lines merged, as new line stores (not the sale's own).
    VendaItemStores itensAgrupados() const;
    VendaTaxaServicoStores taxaServicoPercentualSelecionadas() const;

    // Labels.
    // The customer's name, or "Não selecionado".
    QString clienteDisplay() const;
    QString codigoVendaDisplay() const;
    QString tituloVendaDisplay() const;
    QString tituloVendaPAFDisplay() const;

    // The last payment order sent, by creation time.
    std::shared_ptr<VendaOrdemPagamentoStore> ultimaOrdemPagamento() const;
    std::optional<EnumStatusOrdemPagamento> statusUltimaOrdemPagamento() const;
    bool ultimaOrdemPagamentoFinalizada() const;
    bool ultimaOrdemPagamentoCancelada() const;
    bool podeReenviarUltimaOrdemPagamento() const;

    // The bill split (SelecaoParcelasVenda) over this sale's lines and fees.
    bool temParcelaSelecionada() const;
    bool possuiParcelaPaga() const;
    // The selected line and composed-line shares with their part of the percentage fees.
    double valorTotalItensSelecionados() const;
    double totalSelecionadoPagamentoTaxaServico() const;
    double valorTotalItensTaxasServicoSelecionados() const;
    // What the payment page proposes: the selection, or valorRestante when nothing is selected.
    double valorTotalItensMaisTaxasSelecionadas() const;
    // The selected shares become paid by that payment entry; one change for the whole sale.
    void marcarParcelasSelecionadasComoPagas(const QString& idVendaFormaPagamento);
    // Ticks or unticks a share for separate payment; the sale's selection totals change with it.
    void inverterSelecaoParcela(VendaItemPagamentoParcelaStore& parcela);
    // The shares that payment entry paid become free again; one change for the whole sale.
    void desmarcarParcelas(const QString& idVendaFormaPagamento);

    // Splits every payment entry over the return, the instalments received and the sale
    // (RateioPagamentoOperacoes), just before the sale is saved. The entries' own observers
    // see each write; the sale's see one change.
    void calcularValorFormasPagamentoOperacao();

    // The record with every child and every total, the apportionment remainders corrected.
    // The store is not changed.
    VendaDto toDto() const;
    // The hexadecimal SHA-512 of the sale's contract JSON without its ids and creation times.
    QString generateHash() const;
    // The fingerprint taken 500 ms after construction (or stored since); none before.
    const std::optional<QString>& hash() const { return hash_; }
    void setHash(std::optional<QString> hash) { hash_ = std::move(hash); }
    // Something the fingerprint covers changed since it was taken; false before it was taken.
    bool alterada() const;

    // New identities for the whole tree, so the sale's content can move into another sale
    // (`baseVenda`) or a new one. Deleted children keep their deletion times; shares follow
    // their payments' new ids.
    void recriarIds(std::optional<BaseStoreFields> baseVenda = std::nullopt);

    // A delivery-board card of this sale, with its totals and paid label as they are now.
    std::shared_ptr<VendaDeliveryListaStore> toVendaDeliveryListaStore() const;

private:
    void observar(ObservableStore* filho);
    void deixarDeObservar(ObservableStore* filho);
    template <typename List>
    void trocarLista(List& campo, List nova);
    template <typename Ptr>
    void trocarFilho(Ptr& campo, Ptr novo);
    void tomarHash();
    SelecaoParcelasVenda selecao() const;

    BaseStoreFields base_;
    std::optional<int> codigoVenda_;
    std::optional<int> codigoDispositivo_;
    std::shared_ptr<EntregadorStore> entregador_;
    QString idDispositivo_;
    QDateTime dataHoraFinalizada_;
    bool vendaCancelada_;
    QDateTime dataHoraCriado_;
    QDateTime dataHoraDeletado_;
    std::shared_ptr<VendaClienteStore> cliente_;
    std::shared_ptr<VendaPagamentoStore> pagamento_;
    VendaItemStores itens_;
    RecebimentoPagamentoStores recebimentos_;
    VendaItemDevolvidoStores itensDevolvidos_;
    QString cpfCnpjNotaFiscal_;
    QString observacao_;
    QString idNotaFiscal_;
    EnumTipoVenda tipoVenda_;
    std::shared_ptr<VendaDeliveryStore> delivery_;
    std::optional<int> numeroAtendimento_;
    std::shared_ptr<VendaAtendimentoStore> atendimento_;
    VendaTaxaServicoStores taxasServico_;
    VendaOrdemPagamentoStores ordensPagamento_;
    double descontoPercentual_;
    int quantidadeRateio_;
    int versao_;
    std::optional<QString> hash_;
    AppTimer hashTimer_;
};
