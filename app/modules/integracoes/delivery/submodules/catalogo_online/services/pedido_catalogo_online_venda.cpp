// The conversion of one catalogue or digital-menu order into a sale record.
#include <algorithm>
#include <cmath>

#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/modules/cliente/services/i_cliente_service.h"
#include "app/modules/integracoes/delivery/enums/enum_delivery_forma_pagamento_entrega.h"
#include "app/modules/integracoes/delivery/enums/enum_delivery_momento_cobranca.h"
#include "app/modules/integracoes/delivery/enums/enum_delivery_pedido_status.h"
#include "app/modules/integracoes/delivery/enums/enum_delivery_tipo_entrega.h"
#include "app/modules/integracoes/delivery/services/limite_complementos.h"
#include "app/modules/integracoes/delivery/services/linha_multissabor.h"
#include "app/modules/integracoes/delivery/submodules/catalogo_online/services/pedido_catalogo_online_menu_digital_service.h"
#include "app/modules/pdv/submodules/venda/stores/preco_utils.h"
#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_delivery_pagamento_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_delivery_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_delivery_taxa_entrega_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_forma_pagamento_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_complemento_item_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_composicao_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_store_factory.h"
#include "app/modules/pdv/submodules/venda/stores/venda_pagamento_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/modules/produto/dtos/produto_pdv_dto.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/stores/cidade_store.h"
#include "app/shared/stores/endereco_store.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/utils/date_time_utils.h"
#include "pkg_utils/utils/uf.h"

namespace pedido_catalogo_venda {

using Itens = QList<std::shared_ptr<VendaItemStore>>;

QString entreAspas(const QString& texto) { return QLatin1Char('"') + texto + QLatin1Char('"'); }
// Absent, empty and whitespace-only texts all count as not filled, so "  " is treated like a
// missing value.
bool preenchido(const std::optional<QString>& texto) { return texto && !texto->trimmed().isEmpty(); }

// Only codes 0 and 2 are told apart. A missing form, a form without a code (both become -1) and
// any other number fall through to pickup, so an unknown value never turns the sale into an
// address delivery.
EnumDeliveryTipoEntrega tipoEntrega(const std::optional<pedido_catalogo::FormaEntrega>& forma) {
    const qint64 codigo = forma ? forma->codigo.value_or(-1) : -1;
    if (codigo == 0) return EnumDeliveryTipoEntrega::entregaNoEndereco;
    if (codigo == 2) return EnumDeliveryTipoEntrega::consumirNoLocal;
    return EnumDeliveryTipoEntrega::retiradaNoLocal;
}

// Same scheme as tipoEntrega: 0 is card, 2 is Pix, and everything else, including a missing form
// or code, is cash.
EnumDeliveryFormaPagamentoEntrega formaPagamento(const std::optional<pedido_catalogo::FormaPagamento>& forma) {
    const qint64 codigo = forma ? forma->codigo.value_or(-1) : -1;
    if (codigo == 0) return EnumDeliveryFormaPagamentoEntrega::cartao;
    if (codigo == 2) return EnumDeliveryFormaPagamentoEntrega::pix;
    return EnumDeliveryFormaPagamentoEntrega::dinheiro;
}

// Translates the delivery payment form into the one the sale's payment records use. The delivery
// enum has a single card value, so each card payment is recorded as credit. Cash leaves the switch
// by break and shares the final return.
EnumFormaPagamento comoFormaPagamento(EnumDeliveryFormaPagamentoEntrega forma) {
    switch (forma) {
        case EnumDeliveryFormaPagamentoEntrega::cartao: return EnumFormaPagamento::cartaoCredito;
        case EnumDeliveryFormaPagamentoEntrega::pix: return EnumFormaPagamento::pix;
        case EnumDeliveryFormaPagamentoEntrega::dinheiro: break;
    }
    return EnumFormaPagamento::dinheiro;
}

// The stored city the order names, found by its IBGE code or else by name and state; a city
// the table lacks is added when the order gives its name and code, a deleted one revived.
std::shared_ptr<CidadeStore> cidade(const pedido_catalogo::Cliente& c, const CidadeRepositoryLocal& cidades) {
    const QString nome = c.cidade.value_or(QString());
    const QString uf = c.uf ? c.uf->toUpper() : QString();
    // When the order carries a code, this lookup uses the code alone; name and state are tried
    // here only when there is no code.
    std::optional<CidadeDto> achada =
        c.codigoCidade ? cidades.getByCodigoCidade(int(*c.codigoCidade)) : cidades.getByDescription(nome, uf);
    std::optional<CidadeDto> apagada;
    // Deleted cities are searched by name and state even if the order had a code. Doing this
    // before building a new record lets a deleted row be reused instead of inserting a second row
    // for the same city.
    if (!achada) apagada = cidades.getByDescriptionStateDeleted(nome, uf);
    auto store = std::make_shared<CidadeStore>();
    if (achada) {
        store->fromDto(*achada);
        return store;
    }
    if (apagada) {
        // Clearing the deletion time is what revives the row. The update comes before the store is
        // filled, so table and store hold the same live record.
        apagada->base->dataHoraDeletado = {};
        cidades.tabela()->update(*apagada, false);
        store->fromDto(*apagada);
        return store;
    }
    CidadeDto nova;
    nova.codigoCidade = c.codigoCidade ? std::optional<int>(int(*c.codigoCidade)) : std::nullopt;
    nova.descricao = nome;
    // The state is set only when UF recognises the abbreviation, which was upper-cased above;
    // otherwise it stays unset.
    if (const std::optional<UF> estado = UF::getBySigla(uf)) nova.siglaEstado = estado->sigla();
    // Both a filled name and a code are required before a row is written. With only one of them,
    // the city lives just in the returned store, so the sale still shows what the customer typed
    // while the city table is left alone.
    if (preenchido(c.cidade) && c.codigoCidade) {
        nova.base = BaseDtoFields();
        cidades.tabela()->save(nova, false);
    }
    store->fromDto(nova);
    return store;
}

// Fields the order leaves out become empty texts. The city store is taken as given, so it has to
// be resolved by cidade beforehand.
std::shared_ptr<EnderecoStore> endereco(const pedido_catalogo::Cliente& c, std::shared_ptr<CidadeStore> daCidade) {
    auto store = std::make_shared<EnderecoStore>();
    store->setLogradouro(c.logradouro.value_or(QString()));
    store->setNumero(c.numero.value_or(QString()));
    store->setCep(c.cep.value_or(QString()));
    store->setComplemento(c.complemento.value_or(QString()));
    store->setBairro(c.bairro.value_or(QString()));
    store->setCidade(std::move(daCidade));
    store->setPontoReferencia(c.pontoReferencia.value_or(QString()));
    return store;
}

// Prefers the registered customer with the order's document and otherwise builds a one-off
// customer from the order's own data. The city is resolved before either choice, so this call can
// write to the city table even for a pickup order.
std::shared_ptr<VendaClienteStore> cliente(const ImportarPedidoCatalogoDto& pedido, EnumDeliveryTipoEntrega entrega,
                                           const IClienteService& clientes, const CidadeRepositoryLocal& cidades) {
    const pedido_catalogo::Cliente c = pedido.cliente.value_or(pedido_catalogo::Cliente());
    const std::shared_ptr<EnderecoStore> doPedido = endereco(c, cidade(c, cidades));
    const bool noEndereco = entrega == EnumDeliveryTipoEntrega::entregaNoEndereco;
    const QString documento = c.cpfCnpj.value_or(QString());
    // A document counts as CPF when 11 characters remain after the mask is removed, as with
    // 000.000.000-00; any other length is placed in the CNPJ field below.
    const bool cpf = StringExtension::removerMaskCpfCnpj(documento).size() == 11;
    if (c.cpfCnpj) {
        if (const std::optional<ClienteDto> cadastrado = clientes.getByCpfCnpj(documento)) {
            auto store = VendaClienteStoreFactory::fromClienteDto(*cadastrado, QString());
            // For an address delivery the order's address takes the place of the customer's
            // selected one, under that address's id. For pickup or eating in, the registered
            // customer is used as it stands.
            if (noEndereco) store->setEndereco(doPedido, store->idEnderecoSelecionado());
            return store;
        }
    }
    // At most one of the two document fields is filled; a blank document leaves both empty.
    const bool temDocumento = !documento.trimmed().isEmpty();
    return std::make_shared<VendaClienteStore>(
        QString(), temDocumento && cpf ? documento : QString(), temDocumento && !cpf ? documento : QString(), QString(),
        preenchido(c.nome) ? *c.nome : QStringLiteral("Cliente não informado"), QString(),
        noEndereco ? doPedido : nullptr, c.telefone.value_or(QString()), QString());
}

// Flattens the groups of chosen options into one list with one record per option. Each record
// repeats its group's id, name and limits, because the grouping itself is not kept. Two groups
// with 2 and 3 options give 5 records.
VendaItemStore::Complementos complementos(const std::optional<QList<pedido_catalogo::SubItens>>& subItens,
                                          const QString& idVendaItem) {
    VendaItemStore::Complementos lista;
    for (const pedido_catalogo::SubItens& grupo : subItens.value_or(QList<pedido_catalogo::SubItens>())) {
        for (const pedido_catalogo::ComplementoItens& opcao : grupo.itens.value_or(QList<pedido_catalogo::ComplementoItens>())) {
            VendaItemComplementoItemStore::Campos campos;
            // Each record gets an id of its own and points at the sale item through idVendaItem,
            // so the item's final id must be settled before this is called.
            campos.base = BaseStoreFields(Uuid::v1());
            campos.idVendaItem = idVendaItem;
            campos.idComplemento = grupo.complemento ? grupo.complemento->id.value_or(QString()) : QString();
            campos.descricao = opcao.nome.value_or(QString());
            campos.preco = opcao.valor;
            campos.descricaoComplemento = grupo.complemento ? grupo.complemento->nome.value_or(QString()) : QString();
            // A group that comes without its description gets 0 for both limits.
            campos.limiteMinimo = grupo.complemento ? grupo.complemento->quantidadeMinima : 0;
            campos.limiteMaximo = grupo.complemento ? grupo.complemento->quantidadeMaxima : 0;
            campos.selecionado = true;
            lista << std::make_shared<VendaItemComplementoItemStore>(std::move(campos));
        }
    }
    return lista;
}

// Refuses, with the operator's reason, a line of `produto` whose `itens` items would carry more
// add-on lines than any order holds; called before a single add-on is made.
void exigirComplementos(const QString& produto, double itens, const std::optional<QList<pedido_catalogo::SubItens>>& subItens) {
    // Counts the options of one item; groups without a list add nothing. The total is passed on
    // with the number of items that will each receive a full set.
    double complementos = 0;
    for (const pedido_catalogo::SubItens& grupo : subItens.value_or(QList<pedido_catalogo::SubItens>()))
        complementos += double(grupo.itens ? grupo.itens->size() : 0);
    LimiteComplementos::exigir(produto, itens, complementos);
}

// Only sales of type atendimento carry the order's id and code on each item. For a delivery sale,
// transform stores them once in the delivery data instead.
void marcarPedido(VendaItemStore& item, const ImportarPedidoCatalogoDto& pedido, EnumTipoVenda tipoVenda) {
    if (tipoVenda != EnumTipoVenda::atendimento) return;
    item.idPedidoMenuDigital = QString::number(pedido.id);
    item.codigoPedidoMenuDigital = pedido.codigo.value_or(QString());
}

// Expands one line into one sale item per flavour per unit, with the items of a unit sharing one
// composition. A quantity of 2 with 3 flavours gives 6 items and 2 compositions. The flavours are
// first built once as templates and then cloned for each unit.
Itens multissabor(const pedido_catalogo::Itens& linha, const ProdutoDto& produto, const ImportarPedidoCatalogoDto& pedido,
                  EnumTipoVenda tipoVenda, const QString& idVenda, const ProdutoRepositoryLocal& produtos) {
    const QString semSabor = QStringLiteral("Nenhum sabor informado para o produto ") + entreAspas(produto.descricao) +
                             QLatin1Char('.');
    if (!linha.composicoes || linha.composicoes->isEmpty()) throw AppException(semSabor);
    // The caller picked this path by the type written in the order; this checks the type of the
    // stored product, which may have changed since the order was placed.
    if (produto.tipoProdutoComposicao != EnumTipoProdutoComposicao::multissabor)
        throw AppException(QStringLiteral("O produto ") + entreAspas(produto.descricao) +
                           QStringLiteral(" não é mais do tipo multissabor."));
    Itens sabores;
    for (const pedido_catalogo::Composicao& composicao : *linha.composicoes) {
        const std::optional<ProdutoDto> sabor = produtos.getById(composicao.idProduto.value_or(QString()), true);
        // A flavour the local table does not have is skipped. The line is refused only if no
        // flavour remains.
        if (!sabor) continue;
        auto item = VendaItemStoreFactory::novo(*sabor, idVenda, composicao.quantidade);
        // The price comes from the order, not from the stored product, so the sale keeps what the
        // customer was quoted.
        item->setValorUnitario(composicao.preco);
        marcarPedido(*item, pedido, tipoVenda);
        sabores << item;
    }
    if (sabores.isEmpty()) throw AppException(semSabor);
    if (!produto.prodUnidade.numeroCasasDecimais || produto.prodUnidade.descricao.isEmpty())
        throw AppException(QStringLiteral("Unidade inválida."));

    // Both limits are checked before the loop, so an excessive quantity is refused before any copy
    // is made. The fraction is dropped first: 2.7 counts as 2 units, and with 3 flavours the
    // add-on check receives 6 items.
    LinhaMultissabor::exigirTamanho(produto.descricao, std::floor(linha.quantidade), double(sabores.size()));
    exigirComplementos(produto.descricao, std::floor(linha.quantidade) * double(sabores.size()), linha.subItens);
    QList<Itens> unidades;
    QList<std::shared_ptr<VendaItemComposicaoStore>> compostas;
    for (qint64 unidade = 1; unidade <= qint64(std::floor(linha.quantidade)); ++unidade) {
        Itens copias;
        for (const auto& sabor : sabores) {
            auto copia = sabor->clone();
            // A clone needs its own id, or the copies would share the template's. It must be set
            // before the add-ons are built, since they store that id.
            copia->setBase(BaseStoreFields(Uuid::v1()));
            copia->setComplementoItens(complementos(linha.subItens, copia->base().id));
            copias << copia;
        }
        // Compositions and units are appended in step, so the same index in both lists means the
        // same unit; the last loop relies on this.
        compostas << LinhaMultissabor::unidadeComposta(produto, idVenda, linha.observacao.value_or(QString()), copias);
        unidades << copias;
    }
    // Receives all units together with the line's total, not one unit at a time, and has to run
    // before they are flattened into one list.
    LinhaMultissabor::aproximarPrecosDosSabores(unidades, linha.total);
    Itens todos;
    for (qsizetype u = 0; u < unidades.size(); ++u) {
        for (const auto& copia : unidades[u]) copia->composicao = compostas[u];
        todos << unidades[u];
    }
    return todos;
}

// Turns the order's lines into sale items. A line without a product, or whose product the local
// table lacks, is left out and the rest of the order goes on.
Itens itens(const ImportarPedidoCatalogoDto& pedido, EnumTipoVenda tipoVenda, const QString& idVenda,
            const ProdutoRepositoryLocal& produtos) {
    Itens todos;
    for (const pedido_catalogo::Itens& linha : pedido.itens.value_or(QList<pedido_catalogo::Itens>())) {
        if (!linha.produto) continue;
        const std::optional<ProdutoDto> produto = produtos.getById(linha.produto->id.value_or(QString()), true);
        if (!produto) continue;
        if (linha.produto->tipoProdutoComposicao == EnumTipoProdutoComposicao::multissabor) {
            todos << multissabor(linha, *produto, pedido, tipoVenda, idVenda, produtos);
            continue;
        }
        // An ordinary line becomes a single item whatever its quantity, so the count is 1: 5 units
        // with 3 options still make 3 add-on lines.
        exigirComplementos(produto->descricao, 1, linha.subItens);
        auto item = VendaItemStoreFactory::novo(*produto, idVenda, linha.quantidade);
        item->setValorUnitario(linha.produto->preco);
        item->setComplementoItens(complementos(linha.subItens, item->base().id));
        item->setObservacao(linha.observacao.value_or(QString()));
        marcarPedido(*item, pedido, tipoVenda);
        todos << item;
    }
    return todos;
}

// Builds the payment record of an order already charged, for the order's full total. Bank and card
// details are added only when the order brings a transaction.
std::shared_ptr<VendaFormaPagamentoStore> pagamentoAntecipado(const ImportarPedidoCatalogoDto& pedido,
                                                              EnumDeliveryFormaPagamentoEntrega forma, const QString& idVenda) {
    auto pagamento =
        VendaFormaPagamentoStore::novo(comoFormaPagamento(forma), BaseCentralizadaState::idDispositivo(), idVenda, pedido.total);
    pagamento->setValorVenda(pedido.total);
    const std::optional<pedido_catalogo::Transacao> transacao =
        pedido.formaPagamento ? pedido.formaPagamento->transacao : std::nullopt;
    if (!transacao) return pagamento;
    pagamento->setNomeInstituicaoFinanceira(transacao->nomeInstituicaoFinanceira.value_or(QString()));
    pagamento->setCnpjInstituicaoFinanceira(transacao->cnpjInstituicaoFinanceira.value_or(QString()));
    if (forma == EnumDeliveryFormaPagamentoEntrega::cartao) {
        bool numero = false;
        const int bandeira = transacao->cartaoTBand.value_or(QString()).toInt(&numero);
        // A brand that is missing or not a whole number is looked up as 99.
        pagamento->setBandeiraCartao(EnumBandeiraCartaoHelper::getByValue(numero ? bandeira : 99));
    }
    // Empty, never null, texts: the centralised base's sale holds these as required texts, and
    // a null one would make its answer unreadable and the order fail.
    const QString vazio(QLatin1String(""));
    VendaFormaPagamentoTransacaoStore t;
    t.base = BaseStoreFields(Uuid::v1());
    t.codigoAutorizacao = transacao->cartaoCodigoAutorizacao.value_or(vazio);
    // The card's NSU is preferred; without it the Pix end-to-end id takes the field, and without
    // both it is empty.
    t.nsuTransacao = transacao->cartaoNsu ? *transacao->cartaoNsu : transacao->pixEndToEndId.value_or(vazio);
    t.idTransacao = vazio;
    t.idFaturaContaDigital = transacao->faturaContaDigitalId;
    // A creation time that cannot be read leaves the transaction undated instead of losing the
    // payment.
    try {
        t.dataHoraTransacao = DateTimeUtils::parseIfNotNull(pedido.dataHoraCriado);
    } catch (const std::exception&) {
        t.dataHoraTransacao = {};
    }
    t.idVendaFormaPagamento = pagamento->base().id;
    pagamento->setTransacao(t);
    return pagamento;
}

}  // namespace pedido_catalogo_venda

// Builds the sale in two stages. The common part (customer, items, empty payment) is done for
// every type; status, fee, coupon and prepayment follow only for delivery. An AppException from
// any step abandons the conversion.
VendaDto PedidoCatalogoOnlineMenuDigitalService::transform(const ImportarPedidoCatalogoDto& pedido,
                                                           EnumTipoVenda tipoVenda) const {
    namespace v = pedido_catalogo_venda;
    // Generated first because the items, compositions and payment all refer to the sale by this
    // id.
    const QString idVenda = Uuid::v1();
    const EnumDeliveryTipoEntrega entrega = v::tipoEntrega(pedido.formaEntrega);
    QDateTime criado;
    // A blank time leaves criado invalid, which is tested further down; an error while parsing
    // other text is not caught here.
    if (!pedido.dataHoraCriado.trimmed().isEmpty()) criado = DateTimeUtils::parseIfNotNull(pedido.dataHoraCriado);

    VendaStore::Campos campos;
    campos.base = BaseStoreFields(idVenda);
    campos.tipoVenda = tipoVenda;
    campos.dataHoraCriado = criado;
    campos.cliente = v::cliente(pedido, entrega, *d_.clientes, *d_.cidades);
    campos.idDispositivo = BaseCentralizadaState::idDispositivo();
    campos.codigoDispositivo = int(BaseCentralizadaState::codigoDispositivo());
    campos.observacao = pedido.observacao.value_or(QString());
    auto venda = std::make_shared<VendaStore>(std::move(campos));
    venda->setItens(v::itens(pedido, tipoVenda, idVenda, *d_.produtos));
    venda->setPagamento(std::make_shared<VendaPagamentoStore>());
    // Other sale types end here, with no payment entered and no fee or coupon applied.
    if (tipoVenda != EnumTipoVenda::delivery) return venda->toDto();

    VendaDeliveryStore::Campos dados;
    dados.status = EnumDeliveryPedidoStatus::aguardandoConfirmacao;
    // Without a creation time in the order, the status is dated at the moment of conversion.
    dados.statusDataHora = criado.isValid() ? criado : BaseDtoTime::now();
    dados.tipoEntrega = entrega;
    dados.idCatalogoOnline = QString::number(pedido.id);
    dados.codigoCatalogoOnline = pedido.codigo.value_or(QString());
    auto pagamentoEntrega = std::make_shared<VendaDeliveryPagamentoStore>();
    const bool antecipada = pedido.cobrancaAntecipada.value_or(false);
    const EnumDeliveryFormaPagamentoEntrega forma = v::formaPagamento(pedido.formaPagamento);
    pagamentoEntrega->setMomentoCobranca(antecipada ? EnumDeliveryMomentoCobranca::cobrancaAntecipada
                                                    : EnumDeliveryMomentoCobranca::cobrancaNaEntrega);
    pagamentoEntrega->setFormaPagamentoEntrega(forma);
    pagamentoEntrega->setTroco(pedido.troco);
    pagamentoEntrega->setBandeiraCartao(QString());
    dados.pagamento = pagamentoEntrega;
    if (pedido.taxaDelivery) {
        if (!pedido.taxaDelivery->nome) throw AppException(QStringLiteral("Nome da taxa de entrega não informado."));
        dados.taxaEntrega = std::make_shared<VendaDeliveryTaxaEntregaStore>(*pedido.taxaDelivery->nome, pedido.taxaDelivery->valor);
    }
    if (const std::optional<pedido_catalogo::CupomPedidoCatalogo>& cupom = pedido.cupomDesconto) {
        dados.idConfigCupomDesconto = cupom->id.value_or(QString());
        dados.codigoCupom = cupom->codigoCupom.value_or(QString());
        dados.descricaoCupom = cupom->descricaoCupom.value_or(QString());
        dados.isDescontoPercentualCupom = cupom->isDescontoPercentual;
        dados.tipoAplicacaoCupom = cupom->tipoAplicacaoCupom;
        dados.valorDescontoAplicadoCupom = cupom->valorDescontoAplicadoCupom;
        // The sale stores its discount as a percentage, so the amount the coupon took off is
        // converted over gross total plus delivery fee, even for a percentage coupon. With 90
        // gross, a fee of 10 and 20 off, the base is 100 and the discount 20%.
        const double base = pedido.totalBruto + (pedido.taxaDelivery ? pedido.taxaDelivery->valor : 0);
        // No percentage can be worked out over a zero base, so the order is refused.
        if (base == 0) throw AppException(QStringLiteral("Total do pedido inválido para o cupom de desconto."));
        venda->setDescontoPercentual(PrecoUtils::calcularDescontoPercentual(base, cupom->valorDescontoAplicadoCupom.value_or(0)));
    }
    venda->setDelivery(std::make_shared<VendaDeliveryStore>(std::move(dados)));
    // A prepaid order enters with its payment recorded and the sale marked as finished. One
    // charged on delivery keeps the empty payment store set above and no finishing time.
    if (antecipada) {
        venda->pagamento()->adicionarPagamento(v::pagamentoAntecipado(pedido, forma, idVenda));
        venda->setDataHoraFinalizada(BaseDtoTime::now());
    }
    return venda->toDto();
}
