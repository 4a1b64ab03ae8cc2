#pragma once

#include <QCoroTask>
#include <QList>
#include <QPoint>
#include <QVariant>
#include <QVariantMap>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/config_comprovantes/dtos/config_comprovantes_dto.h"
#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/administrativo/operadores/dtos/operador_dto.h"
#include "app/modules/nota_fiscal/dtos/nota_fiscal_dto.h"
#include "app/modules/pdv/components/sangria_suprimento/sangria_suprimento_type.h"
#include "app/modules/pdv/dtos/desconto_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/modules/administrativo/operadores/submodules/log_autenticacao/enums/enum_tipo_autenticacao.h"
#include "app/modules/cliente/dtos/cliente_dto.h"
#include "app/modules/pdv/components/cliente_delivery/campo_requerido.h"
#include "app/modules/entregador/dtos/entregador_config_dto.h"
#include "app/modules/integracoes/delivery/submodules/taxa_delivery/dtos/taxa_delivery_dto.h"
#include "app/modules/ordem_pagamento/repositories/ordem_pagamento_config_pos_repository_local.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_complemento_item_store.h"

class InformarProdutosMultissaborController;
class PdvController;
class VendaClienteStore;
class VendaItemStore;

// The dialogs the counter's actions open, as the sale screen shows them; the controller only
// awaits their answers, so its rules run and are tested without a window.
class IPdvDialogos {
public:
    virtual ~IPdvDialogos() = default;

    // The two ways out of a failed scale reading; `nenhuma` when the dialog was closed otherwise.
    enum class OpcaoFalhaBalanca { nenhuma, preencherManualmente, lerNovamente };

    // The quantity dialog on `copia`: every change goes to the copy; `verificar` answers the
    // message that keeps the dialog open, or none. None when cancelled.
    virtual QCoro::Task<std::optional<double>> informarQuantidade(
        std::shared_ptr<VendaItemStore> copia, std::function<std::optional<QString>(double)> verificar) = 0;
    // The second confirmation of a quantity above 999, shown with 0 decimal places.
    virtual QCoro::Task<std::optional<double>> confirmarQuantidade(double quantidade) = 0;
    // The price dialog: writes the price into the line's unit price while it is typed; the
    // confirmed unit price, none when cancelled.
    virtual QCoro::Task<std::optional<double>> confirmarPrecoVenda(std::shared_ptr<VendaItemStore> item) = 0;
    // "Pesando produto..." while `leitura` runs; its weight or its failure.
    virtual QCoro::Task<double> pesando(std::function<QCoro::Task<double>()> leitura) = 0;
    // "Ops!" with the failure's text and "PREENCHER MANUALMENTE" / "LER NOVAMENTE".
    virtual QCoro::Task<OpcaoFalhaBalanca> falhaBalanca(const QString& mensagem) = 0;
    // The operator who authorises `tipo`, asked with `mensagem`; `textoPermissao` goes to the
    // authorisation log. None when refused or closed, and from a screen that cannot ask.
    virtual QCoro::Task<std::optional<OperadorDto>> solicitarPermissao(const QString& /*mensagem*/,
                                                                       const QString& /*textoPermissao*/,
                                                                       EnumTipoAutenticacao /*tipo*/) {
        co_return std::nullopt;
    }
    // "Abertura de caixa", which opens this device's register; ends when it closes, opened or
    // not. A screen without it opens nothing.
    virtual QCoro::Task<> aberturaCaixa() { co_return; }
    // "Sangria" or "Suprimento" over `valorEmCaixa` of cash in the drawer; ends when it closes,
    // recorded or not. A screen without it records nothing.
    virtual QCoro::Task<> sangriaSuprimento(SangriaSuprimentoType /*tipo*/, double /*valorEmCaixa*/) { co_return; }
    // The add-on dialog of `item` over the offered copies, whose ticks it sets, with a button
    // per group for a new item (added to the list) when `novoItem`; CONFIRMAR runs `confirmar`
    // on the list, whose failure keeps it open with its message. True once confirmed; a screen without the dialog answers
    // false, as a cancel.
    virtual QCoro::Task<bool> informarComplementos(std::shared_ptr<VendaItemStore> item,
                                                   VendaItemComplementoItemStores oferecidos, bool novoItem,
                                                   std::function<void(const VendaItemComplementoItemStores&)> confirmar) {
        (void)item, (void)oferecidos, (void)novoItem, (void)confirmar;
        co_return false;
    }
    // The flavour chooser over its state; ends when it closes (at once on a screen without it).
    virtual QCoro::Task<> informarMultissabor(std::shared_ptr<InformarProdutosMultissaborController> escolha) {
        (void)escolha;
        co_return;
    }

    // The pages that say who and where a sale is for. Each answers none when left without a
    // choice, and so does a screen that cannot show it.
    // The table picked for a tab; `numero` none for a pick that is not a table.
    struct MesaEscolhida {
        std::optional<int> numero;
    };
    virtual QCoro::Task<std::optional<ClienteDto>> buscarCliente() { co_return std::nullopt; }
    // The customer and delivery pane over the sale's customer, with the fields its opener
    // requires; in the fiscal-document mode a customer not registered stays so.
    virtual QCoro::Task<std::shared_ptr<VendaClienteStore>> clienteDelivery(std::shared_ptr<VendaClienteStore> cliente,
                                                                            QList<CampoRequerido> camposRequeridos,
                                                                            bool modoNotaFiscal) {
        (void)cliente, (void)camposRequeridos, (void)modoNotaFiscal;
        co_return std::shared_ptr<VendaClienteStore>();
    }
    // "Cliente não cadastrado" over a customer typed on the sale: true for "BUSCAR", false for
    // "CADASTRAR".
    virtual QCoro::Task<bool> clienteNaoCadastrado(std::shared_ptr<VendaClienteStore> cliente) {
        (void)cliente;
        co_return false;
    }
    virtual QCoro::Task<std::optional<TaxaDeliveryDto>> buscarTaxaDelivery() { co_return std::nullopt; }
    virtual QCoro::Task<std::optional<EntregadorConfigDto>> buscarEntregador(std::optional<bool> rovix) {
        (void)rovix;
        co_return std::nullopt;
    }
    virtual QCoro::Task<std::optional<EntregadorConfigDto>> editarEntregador(std::optional<EntregadorConfigDto> entregador,
                                                                             bool podeDeletar, std::optional<bool> rovix) {
        (void)entregador, (void)podeDeletar, (void)rovix;
        co_return std::nullopt;
    }
    virtual QCoro::Task<std::optional<MesaEscolhida>> localizacaoComanda() { co_return std::nullopt; }
    // The moving of the saved table service's items to another table or tab: true once moved.
    virtual QCoro::Task<bool> transferirProdutos(VendaDto venda) {
        (void)venda;
        co_return false;
    }
    // The walk-in service's name dialog: "#" and the text typed, "" when cancelled or empty.
    virtual QCoro::Task<QString> atendimentoAvulso(QString identificador) {
        (void)identificador;
        co_return QString();
    }
    // --- Attendants ---
    // Who is credited with a table's or tab's new lines: the operator chosen, the logged-in one
    // when there is no one else to choose; none when the choice was declined or cannot be shown.
    virtual QCoro::Task<std::optional<OperadorDto>> selecionarAtendente() { co_return std::nullopt; }

    // `trabalho` under a waiting overlay with `mensagem`; its failure passes on.
    virtual QCoro::Task<> carregando(QString mensagem, std::function<void()> trabalho) {
        (void)mensagem;
        trabalho();
        co_return;
    }
    // --- Operations menu ---
    // One entry of a popup menu: its text, whether it can be picked, drawn in red.
    struct EntradaMenuPdv {
        QString texto;
        bool habilitada = true;
        bool vermelha = false;
    };
    // The popup menu at `posicao` (global coordinates); the index of the entry picked, none when
    // dismissed or on a screen without it.
    virtual QCoro::Task<std::optional<int>> menu(QPoint posicao, QList<EntradaMenuPdv> entradas) {
        (void)posicao, (void)entradas;
        co_return std::nullopt;
    }
    // The confirmation dialog; true on `botaoConfirmar`.
    virtual QCoro::Task<bool> confirmar(QString titulo, QString mensagem, QString botaoCancelar,
                                        QString botaoConfirmar) {
        (void)titulo, (void)mensagem, (void)botaoCancelar, (void)botaoConfirmar;
        co_return false;
    }
    // "Ordem de Pagamento": the POS among `terminais` that receives a table's bill, or the
    // record named "IGNORAR" (POS number 0) to go on without one; none when closed.
    virtual QCoro::Task<std::optional<OrdemPagamentoConfigPosDto>> selecionarPosOrdemPagamento(
        QList<OrdemPagamentoConfigPosDto> terminais) {
        (void)terminais;
        co_return std::nullopt;
    }
    // A bottom sheet asking `pergunta` with `botaoCancelar` and `botaoConfirmar`: the latter runs
    // `aoConfirmar`, and the sheet closes only when that answers true. True once closed so.
    virtual QCoro::Task<bool> perguntarEmFolha(QString pergunta, QString botaoCancelar, QString botaoConfirmar,
                                               std::function<QCoro::Task<bool>()> aoConfirmar) {
        (void)pergunta, (void)botaoCancelar, (void)botaoConfirmar, (void)aoConfirmar;
        co_return false;
    }
    // The route opened on top; its answer once it closed (none without one).
    virtual QCoro::Task<std::optional<QVariant>> abrirRota(QString rota, QVariantMap argumentos) {
        (void)rota, (void)argumentos;
        co_return std::nullopt;
    }
    // Back to the route `rota`: what lies above it goes.
    virtual void voltarPara(QString rota) { (void)rota; }
    // One page back: the current page closes without an answer.
    virtual void fecharPagina() {}
    // "CPF/CNPJ na nota" over the counter's sale; ends when it closes.
    virtual QCoro::Task<> informarCpfCnpjNota(PdvController* controller) {
        (void)controller;
        co_return;
    }
    // The route `rota` in place of the page on top; its answer once it closed (none without
    // one, and at once on a screen that cannot show it).
    virtual QCoro::Task<std::optional<QVariant>> substituirRota(QString rota, QVariantMap argumentos) {
        (void)rota, (void)argumentos;
        co_return std::nullopt;
    }
    // Closes the routes above the page of `rota`, which stays as it was.
    virtual void fecharRotasAcima(QString rota) { (void)rota; }
    // The discount dialog over `desconto`; the answer, none when cancelled.
    virtual QCoro::Task<std::optional<DescontoDto>> desconto(DescontoDto desconto) {
        (void)desconto;
        co_return std::nullopt;
    }
    // The note dialog titled `titulo` over `texto`; its save hands the text to `salvar`.
    virtual QCoro::Task<> observacao(QString titulo, QString texto, std::function<void(const QString&)> salvar) {
        (void)titulo, (void)texto, (void)salvar;
        co_return;
    }
    // The receipts dialog over one sale and what it prints with; ends when it closes.
    struct ComprovantesDaVenda {
        std::optional<VendaDto> venda;
        std::optional<DadosEmpresaDto> dadosEmpresa;
        std::optional<NotaFiscalDto> notaFiscal;
        QList<ContaPagarReceberDto> contas;
        ConfigComprovantesDto configComprovantes;
    };
    virtual QCoro::Task<> imprimirComprovantes(ComprovantesDaVenda comprovantes) {
        (void)comprovantes;
        co_return;
    }
};
