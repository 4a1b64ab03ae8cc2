/*
 * Turns a marketplace order into a delivery sale and saves it, with placed as the entry point. The
 * customer, items, fees, payments and discounts are converted in turn by the helpers in the
 * namespace, which fill one VendaStore and, for much of the way, one growing remark text. The
 * order of the steps matters: discounts are worked out on the item and fee totals, and the
 * paid-in-full test needs the payments and discounts in place. Data that cannot be converted
 * raises an exception, which ends the conversion before the sale is saved.
 */
#include <algorithm>
#include <cmath>

#include "app/modules/app_config/services/i_app_config_service.h"
#include "app/modules/administrativo/config_taxa_servico/services/i_taxa_servico_service.h"
#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/modules/cliente/services/i_cliente_service.h"
#include "app/modules/integracoes/delivery/services/limite_complementos.h"
#include "app/modules/integracoes/delivery/services/linha_multissabor.h"
#include "app/modules/integracoes/delivery/submodules/ifood/order/enums/enum_order_ifood.h"
#include "app/modules/integracoes/delivery/submodules/ifood/order/services/order_ifood_service.h"
#include "app/modules/pdv/submodules/fechamento_caixa/repositories/fechamento_caixa_repository_local.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/modules/pdv/submodules/venda/stores/preco_utils.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_store_factory.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/modules/produto/submodules/prod_complemento/repositories/prod_complemento_item_repository_local.h"
#include "app/modules/produto/submodules/prod_complemento/repositories/prod_complemento_repository_local.h"
#include "app/modules/produto/submodules/prod_composicao/repositories/prod_composicao_item_repository_local.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/utils/date_time_utils.h"
#include "pkg_utils/utils/uf.h"

namespace order_ifood_venda {

using Itens = QList<std::shared_ptr<VendaItemStore>>;

// This text is both the name of the fee record and the key it is looked up by. Changing it would
// leave the existing record unfound and create a second one.
const QString kTaxasAdicionais = QStringLiteral("Taxas adicionais iFood");

double round2(double value) { return DoubleExtension::toRound(value, 2); }
double trunc2(double value) { return DoubleExtension::truncateFractionalDigits(value, 2); }

// Text made of blanks alone counts as empty too, so it adds no heading to the remarks.
bool vazio(const std::optional<QString>& text) { return !text || text->trimmed().isEmpty(); }
QString aspas(const std::optional<QString>& text) { return QLatin1Char('"') + text.value_or(QString()) + QLatin1Char('"'); }
// A missing price is printed as "null", which keeps it apart from a price of zero in the error
// messages.
QString dinheiro(std::optional<double> value) {
    return value ? DoubleExtension::money(*value) : QStringLiteral("null");
}
// Drops the first character whatever it is, so "C123" gives "123". Callers that care about the
// letter must test it before calling.
QString semPrefixo(const QString& code) { return code.mid(1); }

// The marketplace's times carry their offset; an unreadable one is none.
QDateTime dataHoraTolerante(const std::optional<QString>& text) {
    if (vazio(text)) return {};
    try {
        // The failure is swallowed here, so a bad time yields an invalid QDateTime and the
        // conversion goes on. Times that must be readable are parsed directly in placed instead.
        return DateTimeUtils::parseIfNotNull(*text);
    } catch (const FormatException&) {
        return {};
    }
}

// Carries what the item converters share. The sale id is drawn before the sale exists, so items
// can point to it from the start, and the sale is then created with that same id.
struct Contexto {
    std::shared_ptr<ProdComposicaoItemRepositoryLocal> composicoes;
    QString nomeApp;
    QString idVenda;
    QString observacao;
};

// Builds one selected add-on line with an id of its own. Without a group it has no idComplemento
// and both limits are 0. The price is the one given by the caller, never one from the catalogue.
std::shared_ptr<VendaItemComplementoItemStore> complemento(const QString& descricao, std::optional<double> preco,
                                                           const std::optional<ProdComplementoDto>& grupo,
                                                           const QString& idVendaItem) {
    VendaItemComplementoItemStore::Campos campos;
    campos.base = BaseStoreFields(Uuid::v1());
    campos.descricao = descricao;
    campos.preco = preco;
    campos.selecionado = true;
    if (grupo && grupo->base) campos.idComplemento = grupo->base->id;
    campos.limiteMinimo = grupo ? grupo->limiteMinimo : 0;
    campos.limiteMaximo = grupo ? grupo->limiteMaximo : 0;
    campos.idVendaItem = idVendaItem;
    return std::make_shared<VendaItemComplementoItemStore>(std::move(campos));
}

// Null sorts before any text, and two nulls compare as equal because neither is less than the
// other. The sort below needs that consistency.
bool menorSemCaixa(const QString& a, const QString& b) {
    if (a.isNull() != b.isNull()) return a.isNull();
    return a.toLower() < b.toLower();
}

// Converts an ordinary product into one sale item that carries the ordered quantity, with its
// options as add-on lines. The prices of the item and its options come from the order, while the
// product and add-on records supply the descriptions and limits.
Itens itemSimples(const OrderItems& pedido, const ProdutoDto& produto, const Contexto& c) {
    const QString nome = pedido.name.value_or(QString());
    const QList<OrderOptions> opcoes = pedido.options.value_or(QList<OrderOptions>());
    // Each unit of an option's quantity becomes an add-on line of its own: counted first.
    double linhas = 0;
    // Missing or negative quantities count as zero. With options of 2 and 1 units the sum is 3
    // lines. Adding up in double keeps very large quantities from overflowing an integer.
    for (const OrderOptions& opcao : opcoes) linhas += double(std::max<qint64>(opcao.quantity.value_or(0), 0));
    LimiteComplementos::exigir(produto.descricao, 1, linhas);
    auto item = VendaItemStoreFactory::novo(produto, c.idVenda, double(pedido.quantity.value_or(0)));
    VendaItemStore::Complementos complementos;
    for (const OrderOptions& opcao : opcoes) {
        std::optional<ProdComplementoItemDto> adicional;
        std::optional<ProdComplementoDto> grupo;
        const QString codigo = opcao.externalCode.value_or(QString());
        // A code with any other first letter, or one whose record is not found, still becomes an
        // add-on. It then takes its name from the order and has no group.
        if (codigo.startsWith(QLatin1Char('C'))) {
            adicional = ProdComplementoItemRepositoryLocal().getById(semPrefixo(codigo));
            if (adicional) grupo = ProdComplementoRepositoryLocal().getById(adicional->idProdComplemento);
        }
        const QString descricao = adicional ? adicional->descricao : opcao.name.value_or(QString());
        // Three units of "Bacon" give "Bacon", "Bacon (2)" and "Bacon (3)". A quantity of zero or
        // less adds no line.
        for (qint64 n = 1; n <= opcao.quantity.value_or(0); ++n)
            complementos << complemento(n == 1 ? descricao : QStringLiteral("%1 (%2)").arg(descricao).arg(n),
                                        opcao.unitPrice, grupo, item->base().id);
    }
    // Sorts by group description first and by the add-on's own description within a group,
    // ignoring case. Being stable, it leaves equal entries in the order the marketplace sent them.
    std::stable_sort(complementos.begin(), complementos.end(), [](const auto& a, const auto& b) {
        if (a->descricaoComplemento().toLower() != b->descricaoComplemento().toLower())
            return menorSemCaixa(a->descricaoComplemento(), b->descricaoComplemento());
        return menorSemCaixa(a->descricao(), b->descricao());
    });
    // A missing price counts as zero and stops here, which is what makes the dereference of
    // unitPrice below valid.
    if (pedido.unitPrice.value_or(0) <= 0)
        throw AppException(QStringLiteral("Produto %1 deve ter o preço de venda maior que zero.\nPreço no IFood: %2.")
                               .arg(aspas(nome), dinheiro(pedido.unitPrice)));
    item->setValorUnitario(*pedido.unitPrice);
    item->setComplementoItens(complementos);
    if (pedido.observations) item->setObservacao(pedido.observations->trimmed());
    return {item};
}

// Converts a product made up of flavours. Each ordered unit becomes a set of flavour items that
// share one composite, so 2 pizzas of 2 flavours give 4 items and 2 composites. The returned list
// holds the flavour items, and the composite is reached through their composicao.
Itens itemMultissabor(const OrderItems& pedido, const ProdutoDto& produto, const Contexto& c) {
    const QList<ProdComposicaoItemDto> composicao =
        produto.base ? c.composicoes->getByProdutoComposicao(produto.base->id) : QList<ProdComposicaoItemDto>();
    const QList<OrderOptions> opcoes = pedido.options.value_or(QList<OrderOptions>());
    if (opcoes.isEmpty())
        throw AppException(QStringLiteral("Nenhum sabor informado pedido para o produto ") + aspas(produto.descricao));
    // Each flavour as ordered, counted before a single item is made of it.
    struct SaborPedido {
        // Points into the composicao list of the enclosing function, so that list must stay alive
        // and unchanged until the flavour items are made.
        const ProdComposicaoItemDto* sabor;
        double preco;
        qint64 quantidade;
    };
    QList<SaborPedido> pedidosDeSabor;
    double quantidadeDeSabores = 0;
    std::shared_ptr<VendaItemComplementoItemStore> adicional;
    for (const OrderOptions& opcao : opcoes) {
        const QString naoSincronizado =
            aspas(opcao.name) + QStringLiteral(" não sincronizado pelo aplicativo ") + aspas(c.nomeApp);
        if (!opcao.externalCode) throw AppException(naoSincronizado);
        const QString id = semPrefixo(*opcao.externalCode);
        const auto sabor = std::find_if(composicao.cbegin(), composicao.cend(),
                                        [&](const ProdComposicaoItemDto& s) { return s.base && s.base->id == id; });
        // An option that is not a flavour of this product may still be an add-on, but one per
        // product at most. A second one, or a code unknown as an add-on, is reported as not
        // synchronised. Its idVendaItem stays empty until it is cloned for a particular item.
        if (sabor == composicao.cend()) {
            if (adicional || !ProdComplementoItemRepositoryLocal().getById(id)) throw AppException(naoSincronizado);
            adicional = complemento(opcao.name.value_or(QString()), opcao.price, std::nullopt, QString());
            continue;
        }
        if (opcao.price.value_or(0) == 0)
            throw AppException(QStringLiteral("Sabor %1 deve ter o preço de venda maior que zero.\nPreço no IFood: %2.")
                                   .arg(aspas(opcao.name), dinheiro(opcao.price)));
        // A unit price of 20.00 with an addition of 2.50 gives a flavour price of 22.50. A missing
        // quantity means one unit, and the count below must use the same default.
        pedidosDeSabor << SaborPedido{&*sabor, trunc2(opcao.unitPrice.value_or(0) + opcao.addition.value_or(0)),
                                      opcao.quantity.value_or(1)};
        quantidadeDeSabores += double(std::max<qint64>(opcao.quantity.value_or(1), 0));
    }
    // Both checks come before the loops that create objects, so the size of the line is judged
    // from the counts alone.
    LinhaMultissabor::exigirTamanho(produto.descricao, double(pedido.quantity.value_or(1)), quantidadeDeSabores);
    // Each flavour item takes a share of the pizza in whole hundredths.
    LinhaMultissabor::exigirSaboresPorUnidade(produto.descricao, quantidadeDeSabores);
    Itens sabores;
    for (const SaborPedido& pedidoDeSabor : pedidosDeSabor) {
        // A flavour ordered twice becomes two separate items, each with its own part in the
        // pizza's price.
        for (qint64 n = 1; n <= pedidoDeSabor.quantidade; ++n) {
            auto item = VendaItemStoreFactory::novo(*pedidoDeSabor.sabor->produtoItem, c.idVenda, 1);
            item->setValorUnitario(pedidoDeSabor.preco);
            sabores << item;
        }
    }
    // Options were present but none gave a flavour item, for instance when the sole option was an
    // add-on or the quantities were zero.
    if (sabores.isEmpty())
        throw AppException(QStringLiteral("Nenhum sabor informado pedido para o produto ") + aspas(produto.descricao));
    // The price of one pizza is the sum of its flavour items: 22.50 and 25.00 make 47.50.
    double pizza = 0;
    for (const auto& sabor : sabores) pizza += sabor->valorUnitario();

    Itens linha;
    for (qint64 unidade = 1; unidade <= pedido.quantity.value_or(1); ++unidade) {
        Itens copias;
        for (const auto& sabor : sabores) {
            // The sabores list serves as a template for each unit. Copies need fresh ids,
            // otherwise two units of the same pizza would hold items with the same id.
            auto copia = sabor->clone();
            copia->setBase(BaseStoreFields(Uuid::v1()));
            if (adicional) {
                // Each flavour copy gets its own clone of the add-on, tied to that copy's new id.
                // Sharing one object would leave it pointing at the last copy.
                auto seu = adicional->clone();
                seu->setBase(BaseStoreFields(Uuid::v1()));
                seu->idVendaItem = copia->base().id;
                copia->setComplementoItens({seu});
            } else {
                copia->setComplementoItens({});
            }
            // Every flavour copy carries the price of the whole pizza, 47.50 in the example above,
            // and no longer the price of its flavour.
            copia->setValorUnitario(pizza);
            copias << copia;
        }
        // The composite is built from the finished copies, so their prices and add-ons must be set
        // before this call. The link back from each copy can be made only afterwards.
        auto composta = LinhaMultissabor::unidadeComposta(produto, c.idVenda, pedido.observations.value_or(QString()), copias);
        for (const auto& copia : copias) copia->composicao = composta;
        linha << copias;
    }
    // Receives the whole line, the number of flavour items per unit and the total from the order.
    // For 3 pizzas of 2 flavours, linha has 6 items and the second argument is 2. converterItem
    // has already refused a missing totalPrice.
    LinhaMultissabor::tratarDiferencasItensMultissabor(linha, int(sabores.size()), *pedido.totalPrice);
    return linha;
}

// Checks what both kinds of product need, a code and a total price, then finds the product and
// picks the converter by its composition type.
Itens converterItem(const OrderItems& pedido, const Contexto& c) {
    const QString nome = aspas(pedido.name);
    if (!pedido.externalCode)
        throw AppException(QStringLiteral("Produto %1 não sincronizado pelo aplicativo %2.").arg(nome, aspas(c.nomeApp)));
    if (!pedido.totalPrice)
        throw AppException(
            QStringLiteral("Produto %1 deve ter o preço de venda maior que zero.\nPreço no IFood: null.").arg(nome));
    const std::optional<ProdutoDto> produto = ProdutoRepositoryLocal().getById(semPrefixo(*pedido.externalCode));
    if (!produto) throw AppException(QStringLiteral("Produto %1 não encontrado.").arg(nome));
    if (produto->tipoProdutoComposicao == EnumTipoProdutoComposicao::multissabor)
        return itemMultissabor(pedido, *produto, c);
    return itemSimples(pedido, *produto, c);
}

std::shared_ptr<EnderecoStore> endereco(const OrderDeliveryAddress& a, ICidadeRepositoryLocal& cidades) {
    auto store = std::make_shared<EnderecoStore>();
    store->setLogradouro(a.streetName.value_or(QString()));
    store->setNumero(a.streetNumber.value_or(QString()));
    store->setCep(a.postalCode.value_or(QString()));
    store->setBairro(a.neighborhood.value_or(QString()));
    store->setPontoReferencia(a.reference.value_or(QString()));
    // With a reference, "Apto 12" and "perto da praça" become "Apto 12 (perto da praça)". The
    // reference is also kept in its own field, and it is left there alone when there is no
    // complement.
    if (a.complement)
        store->setComplemento(vazio(a.reference) ? *a.complement
                                                 : QStringLiteral("%1 (%2)").arg(*a.complement, *a.reference));
    auto cidade = std::make_shared<CidadeStore>();
    const QString nomeCidade = a.city.value_or(QString());
    const QString uf = a.state.value_or(QString()).toUpper();
    QList<CidadeDto> achadas;
    // The search is skipped when both city and state are empty, as there would be nothing to
    // filter by. With several matches the first one is taken.
    if (!nomeCidade.isEmpty() || !uf.isEmpty()) achadas = cidades.getByFilters(nomeCidade, uf);
    if (!achadas.isEmpty()) {
        cidade->fromDto(achadas.first());
    } else {
        // No registered city matched, so the name is kept as the order gave it, and the state is
        // set when its abbreviation is a known one.
        cidade->setDescricao(nomeCidade);
        const std::optional<UF> estado = UF::getBySigla(uf);
        if (estado) cidade->setSiglaEstado(estado->sigla());
    }
    store->setCidade(cidade);
    return store;
}

// Prefers a registered customer found by document and otherwise builds one from the order's data.
// In both cases the sale's customer ends up with an address object, empty if need be.
std::shared_ptr<VendaClienteStore> cliente(const Order& order, const OrderIFoodService::Cadastros& cadastros) {
    const OrderCustomer customer = order.customer.value_or(OrderCustomer());
    const QString documento = StringExtension::removerMaskCpfCnpj(customer.documentNumber.value_or(QString()));
    const QString formatado = StringExtension::formatCpfCnpj(documento);
    std::shared_ptr<EnderecoStore> doPedido;
    if (order.delivery && order.delivery->deliveryAddress)
        doPedido = endereco(*order.delivery->deliveryAddress, *cadastros.cidades);
    if (customer.documentNumber) {
        const std::optional<ClienteDto> cadastrado = cadastros.clientes->getByCpfCnpj(formatado);
        if (cadastrado) {
            auto store = VendaClienteStoreFactory::fromClienteDto(*cadastrado, QString());
            // The address in the order wins over the registered one, because it says where this
            // order is going.
            std::shared_ptr<EnderecoStore> proprio = doPedido ? doPedido : store->endereco();
            store->setEndereco(proprio ? proprio : std::make_shared<EnderecoStore>(), store->idEnderecoSelecionado());
            return store;
        }
    }
    const OrderPhone fone = customer.phone.value_or(OrderPhone());
    // The digit count decides the field: 11 digits fill the first document argument and 14 the
    // second. Any other length leaves both empty. The phone is joined with its localizer, as in
    // "number (localizer)".
    return std::make_shared<VendaClienteStore>(
        QString(), documento.size() == 11 ? formatado : QString(), documento.size() == 14 ? formatado : QString(),
        QString(), customer.name.value_or(QString()), QString(),
        doPedido ? doPedido : std::make_shared<EnderecoStore>(),
        QStringLiteral("%1 (%2)").arg(fone.number.value_or(QString()), fone.localizer.value_or(QString())), QString());
}

// Adds the marketplace's extra charges to the sale as a selected service fee. It also keeps one
// fee record under the fixed name, so the line in the sale has an id to refer to.
void taxasAdicionais(VendaStore& venda, double valor, ITaxaServicoService& taxas) {
    TaxaServicoDto taxa;
    if (const std::optional<TaxaServicoDto> existente = taxas.getByDescription(kTaxasAdicionais)) {
        taxa = *existente;
    } else {
        taxa.base = BaseDtoFields();
        taxa.nome = kTaxasAdicionais;
        taxa.tipo = EnumTipoTaxaServico::valor;
    }
    // The previous order that had extra charges left this record deleted, so the mark is cleared
    // before saving it again with the new amount.
    taxa.base->dataHoraDeletado = {};
    taxa.valor = valor;
    // Saving and deleting share one transaction, so no other reader finds the record active in
    // between. The saved result replaces taxa because its id is read below. This transaction ends
    // before the sale itself is saved.
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
        taxa = taxas.saveOrUpdateInTransaction(taxa, txn);
        taxas.deleteRecord(taxa, &txn);
    });
    VendaTaxaServicoStore::Campos campos;
    campos.base = BaseStoreFields(Uuid::v1());
    campos.idTaxaServico = taxa.base->id;
    campos.idVenda = venda.base().id;
    campos.nome = taxa.nome;
    campos.tipo = taxa.tipo;
    campos.obrigatoria = taxa.obrigatoria;
    campos.gorjeta = taxa.gorjeta;
    campos.valor = valor;
    campos.selecionada = true;
    // The fee is appended to those already on the sale, since the setter takes the full list.
    venda.setTaxasServico(venda.taxasServico() + VendaTaxaServicoStores{std::make_shared<VendaTaxaServicoStore>(std::move(campos))});
}

// Describes each payment method in the remarks, adds the online ones to the sale as payments, and
// sets how the rest is to be collected on delivery. The sale must already have its payment object.
void pagamentos(const Order& order, VendaStore& venda, VendaDeliveryPagamentoStore& entrega, QString& obs) {
    const QList<OrderMethods> metodos = order.payments ? order.payments->methods.value_or(QList<OrderMethods>()) : QList<OrderMethods>();
    if (metodos.isEmpty()) return;
    const bool entregaPeloIFood = order.delivery && !order.delivery->entregaPropria();
    // When iFood makes the delivery, its fee is part of what the customer paid online but is not
    // charged in the sale. taxaPlano is the amount still to be taken out of the online payments,
    // and it is zero when the store delivers.
    double taxaPlano = entregaPeloIFood && order.total ? order.total->deliveryFee.value_or(0) : 0;
    if (taxaPlano > 0) {
        obs += QStringLiteral("Entrega intermediada pelo iFood (Plano Entrega): ") + DoubleExtension::money(taxaPlano) +
               QStringLiteral("\n\n");
        for (const OrderBenefits& beneficio : order.benefits.value_or(QList<OrderBenefits>())) {
            if (beneficio.target.value_or(QString()).trimmed().toUpper() != QLatin1String("DELIVERY_FEE")) continue;
            for (const OrderSponsorshipValues& s : beneficio.sponsorshipValues.value_or(QList<OrderSponsorshipValues>()))
                if (s.value.value_or(0) > 0) taxaPlano = std::max(0.0, round2(taxaPlano - *s.value));
        }
    }
    obs += QStringLiteral("Pagamento: \n");
    for (const OrderMethods& m : metodos) {
        const std::optional<EnumPaymentMethodIFood> metodo = EnumPaymentMethodIFoodUtils::getById(m.method.value_or(QString()));
        if (!metodo)
            throw AppException(QStringLiteral("Método de pagamento não implementado. Método: %1.").arg(aspas(m.method)));
        const EnumFormaPagamento forma = IFoodUtils::converteFormaPagamentoIFood(*metodo);
        const bool online = m.type == QStringLiteral("ONLINE");
        QStringList partes{EnumFormaPagamentoExtension::descricao(forma),
                           online ? QStringLiteral("Pago") : QStringLiteral("Não pago"),
                           QStringLiteral("Valor: ") + (m.value ? DoubleExtension::money(*m.value) : QString())};
        // One extra detail is printed per method, with change first, then card brand, then wallet
        // name.
        if (m.cash && m.cash->changeFor)
            partes << QStringLiteral("Troco para: ") + DoubleExtension::money(*m.cash->changeFor);
        else if (m.card && m.card->brand)
            partes << QStringLiteral("Bandeira: ") + *m.card->brand;
        else if (m.wallet && m.wallet->name)
            partes << QStringLiteral("Carteira digital: ") + *m.wallet->name;
        obs += QStringLiteral("* ") + partes.join(QStringLiteral(" | ")) + QStringLiteral("\n\n");
        // Methods not paid online appear in the remarks and the delivery settings but add no
        // payment, so the sale stays open for that amount.
        if (online) {
            double valor = m.value.value_or(0);
            if (valor > 0 && taxaPlano > 0) {
                // A fee of 6.00 against 50.00 leaves a payment of 44.00 and nothing more to
                // deduct.
                if (taxaPlano < valor) {
                    valor = round2(valor - taxaPlano);
                    taxaPlano = 0;
                } else {
                    // The payment is too small for the fee, so it keeps one cent and the remainder
                    // moves to the next online method. With a fee of 6.00 and payments of 5.00 and
                    // 30.00, the first becomes 0.01, the fee left is 1.01 and the second becomes
                    // 28.99. Together they make 29.00, which is 35.00 less 6.00.
                    taxaPlano = round2(taxaPlano - (valor - 0.01));
                    valor = 0.01;
                }
            }
            venda.pagamento()->adicionarPagamento(
                VendaFormaPagamentoStore::novo(forma, BaseCentralizadaState::idDispositivo(), venda.base().id, valor));
        }
        // This runs for online methods as well. With several methods, a later one replaces the
        // form set by an earlier one.
        if (forma == EnumFormaPagamento::dinheiro) {
            entrega.setFormaPagamentoEntrega(EnumDeliveryFormaPagamentoEntrega::dinheiro);
            if (m.cash && m.cash->changeFor) entrega.setTroco(*m.cash->changeFor);
        } else if (forma == EnumFormaPagamento::pix) {
            entrega.setFormaPagamentoEntrega(EnumDeliveryFormaPagamentoEntrega::pix);
        } else if (EnumFormaPagamentoExtension::isCartao(forma)) {
            entrega.setFormaPagamentoEntrega(EnumDeliveryFormaPagamentoEntrega::cartao);
            if (m.card && m.card->brand) entrega.setBandeiraCartao(*m.card->brand);
        }
    }
}

// Items and fees are rounded separately before they are added. Both must already be on the sale,
// or the discount percentage would rest on too small a base.
double baseDoDesconto(const VendaStore& venda) {
    return round2(venda.valorTotalLiquidoItens()) + round2(venda.valorTotalTaxas());
}

// Starts from the order's full discount and takes out the parts borne by iFood or an outside
// partner, so the discount left is the store's own. Those parts return as a payment. On a base of
// 100.00 with 10.00 from iFood and 5.00 from the store, the discount falls from 15% to 5% and a
// payment of 10.00 is added.
void beneficios(const Order& order, VendaStore& venda, QString& obs) {
    if (!order.benefits) return;
    obs += QStringLiteral("Desconto:\n");
    const double base = baseDoDesconto(venda);
    const double total = order.total ? order.total->benefits.value_or(0) : 0;
    // A percentage needs a base above zero. Without one, no discount is set, but the remarks and
    // the sponsored payment below are still made.
    if (base > 0) venda.setDescontoPercentual(PrecoUtils::calcularDescontoPercentual(base, total));
    const bool entregaPeloIFood = order.delivery && !order.delivery->entregaPropria();
    double deOutros = 0;
    for (const OrderBenefits& b : *order.benefits) {
        const QString alvo = b.target.value_or(QString());
        if (alvo == QLatin1String("CART"))
            obs += QStringLiteral("* Desconto é aplicado sobre o subtotal do carrinho (somatório dos itens do pedido).\n");
        else if (alvo == QLatin1String("DELIVERY_FEE"))
            obs += QStringLiteral("* Desconto é aplicado sobre a taxa de entrega.\n");
        else if (alvo == QLatin1String("ITEM"))
            obs += QStringLiteral(
                "* Desconto é aplicado sobre um item específico do carrinho. O campo targetId especifica sobre qual "
                "item o desconto foi aplicado. Essa especificação é feita na configuração da campanha.\n");
        else if (alvo == QLatin1String("PROGRESSIVE_DISCOUNT_ITEM"))
            obs += QStringLiteral("* Desconto progressivo em itens iguais do pedido, formando um combo.\n");
        for (const OrderSponsorshipValues& s : b.sponsorshipValues.value_or(QList<OrderSponsorshipValues>())) {
            const double valor = s.value.value_or(0);
            if (valor <= 0) continue;
            const QString nome = s.name.value_or(QString());
            // Marks an amount the store does not bear. A discount on the delivery fee counts as
            // such whoever sponsors it when iFood delivers, because that fee is not part of the
            // sale.
            const bool baixa = (alvo == QLatin1String("DELIVERY_FEE") && entregaPeloIFood) ||
                               nome == QLatin1String("IFOOD") || nome == QLatin1String("EXTERNAL");
            if (baixa && base > 0) {
                // The sale stores its discount as a percentage, so it is turned into money,
                // reduced by this amount and turned back. Each pass starts from what the previous
                // one left.
                const double atual = PrecoUtils::calcularDescontoReais(base, venda.descontoPercentual());
                venda.setDescontoPercentual(PrecoUtils::calcularDescontoPercentual(base, atual - valor));
            }
            // A discount on iFood's own delivery fee is left out of the payment, since pagamentos
            // has already lowered the fee it deducts by that amount. Adding it here would count it
            // twice.
            if (baixa && !(alvo == QLatin1String("DELIVERY_FEE") && entregaPeloIFood)) deOutros += valor;
            const QString rotulo = nome == QLatin1String("IFOOD")      ? QStringLiteral("IFOOD")
                                   : nome == QLatin1String("MERCHANT") ? QStringLiteral("RESTAURANTE")
                                                                       : QStringLiteral("PARCEIRO EXT");
            obs += QStringLiteral("  - ") + rotulo + QStringLiteral(" | ") + DoubleExtension::money(valor).trimmed() +
                   QLatin1Char('\n');
        }
    }
    // The sponsored amounts are gathered into a single payment, added once the loop has seen each
    // benefit.
    if (deOutros > 0)
        venda.pagamento()->adicionarPagamento(VendaFormaPagamentoStore::novo(
            EnumFormaPagamento::outros, BaseCentralizadaState::idDispositivo(), venda.base().id, round2(deOutros)));
}

}  // namespace order_ifood_venda

// Builds the whole sale in memory and saves it as the last step. The remark text is collected
// along the way, so the sequence of the calls also sets the sequence of its paragraphs.
VendaDto OrderIFoodService::placed(const Order& order) const {
    using namespace order_ifood_venda;
    Contexto c;
    c.composicoes = cadastros_.composicoes;
    // The configuration service is optional. Without it, or without a stored configuration, the
    // default app name is used in the error messages.
    const std::optional<AppConfigDto> appConfig = cadastros_.appConfig ? cadastros_.appConfig->get() : std::nullopt;
    c.nomeApp = (appConfig ? appConfig->customizacaoApp : CustomizacaoApp::padrao()).appName;
    c.idVenda = Uuid::v1();

    const std::shared_ptr<VendaClienteStore> comprador = cliente(order, cadastros_);
    // A reference into the context, so each later addition lands in the same text. It reaches the
    // sale through setObservacao near the end, and anything added after that would be lost.
    QString& obs = c.observacao;
    if (!vazio(order.extraInfo))
        obs = QStringLiteral("Informações adicionais sobre o pedido:\n") + aspas(order.extraInfo) + QStringLiteral("\n\n");

    const bool agendado = order.orderTiming == QStringLiteral("SCHEDULED");
    VendaDeliveryIFood iFood;
    iFood.id = order.id.value_or(QString());
    iFood.codigo = order.displayId.value_or(QString());
    iFood.agendado = agendado;
    // An order can be marked as scheduled without carrying a schedule. The flag is then still set
    // and the two times stay empty.
    if (agendado && order.schedule) {
        iFood.dataHoraInicioAgendamento = dataHoraTolerante(order.schedule->deliveryDateTimeStart);
        iFood.dataHoraFinalAgendamento = dataHoraTolerante(order.schedule->deliveryDateTimeEnd);
    }
    // The tolerant reading is enough for the status and creation times here. The same field is
    // read again strictly further down, where a missing or unreadable value stops the sale.
    const QDateTime criado = dataHoraTolerante(order.createdAt);
    VendaDeliveryStore::Campos entrega;
    entrega.status = EnumDeliveryPedidoStatus::aguardandoConfirmacao;
    entrega.statusDataHora = criado;
    entrega.iFood = std::make_shared<VendaDeliveryIFoodStore>(iFood);
    auto delivery = std::make_shared<VendaDeliveryStore>(std::move(entrega));

    VendaStore::Campos campos;
    campos.base = BaseStoreFields(c.idVenda);
    campos.tipoVenda = EnumTipoVenda::delivery;
    campos.dataHoraCriado = criado;
    campos.cliente = comprador;
    campos.delivery = delivery;
    auto venda = std::make_shared<VendaStore>(std::move(campos));

    // Unlike the schedule times, this one is parsed without tolerance, so an unreadable value ends
    // the conversion.
    if (agendado && !vazio(order.preparationStartDateTime))
        obs += QStringLiteral("Horário recomendado para início do preparo do pedido: ") +
               DateTimeExtension::formatted(DateTimeUtils::parseIfNotNull(*order.preparationStartDateTime)) +
               QStringLiteral(".\n\n");

    VendaItemStores itens;
    // One item that cannot be converted throws out of the loop, so a sale is never saved with part
    // of its items.
    for (const OrderItems& item : order.items.value_or(QList<OrderItems>())) itens << converterItem(item, c);
    venda->setItens(itens);

    // Both payment objects must exist before pagamentos and beneficios run, because those write
    // into them.
    venda->setPagamento(std::make_shared<VendaPagamentoStore>());
    auto pagamentoEntrega = std::make_shared<VendaDeliveryPagamentoStore>();
    delivery->setPagamento(pagamentoEntrega);

    const std::optional<EnumOrderTypeIFood> tipo = EnumOrderTypeIFoodUtils::getById(order.orderType.value_or(QString()));
    // A missing type is looked up as empty text, and a type without a match is refused instead of
    // being given a default.
    if (!tipo) throw AppException(QStringLiteral("Tipo de entrega não implementada: %1.").arg(aspas(order.orderType)));
    const auto observacoes = [&obs](const QString& rotulo, const std::optional<QString>& texto) {
        if (!vazio(texto)) obs += rotulo + aspas(texto) + QStringLiteral(".\n\n");
    };
    switch (*tipo) {
        case EnumOrderTypeIFood::DELIVERY:
            delivery->setTipoEntrega(EnumDeliveryTipoEntrega::entregaNoEndereco);
            if (order.delivery) observacoes(QStringLiteral("Observações na entrega: "), order.delivery->observations);
            break;
        case EnumOrderTypeIFood::TAKEOUT:
            delivery->setTipoEntrega(EnumDeliveryTipoEntrega::retiradaNoLocal);
            if (order.takeout && order.takeout->mode == QStringLiteral("PICKUP_AREA"))
                obs += QStringLiteral(
                    "Cliente receberá o pedido em uma vaga especial no estabelecimento (estacionamento / drive-thru).\n\n");
            if (order.takeout) observacoes(QStringLiteral("Observações sobre a retirada: "), order.takeout->observations);
            break;
        case EnumOrderTypeIFood::INDOOR:
            // A table order is stored as a pickup at the store, and the table number survives in
            // the remarks alone.
            delivery->setTipoEntrega(EnumDeliveryTipoEntrega::retiradaNoLocal);
            if (order.indoor && order.indoor->mode == QStringLiteral("TABLE"))
                obs += QStringLiteral("O pedido será entregue na mesa.\nIdentificação: ") +
                       order.indoor->table.value_or(QString()) + QStringLiteral(".\n\n");
            if (order.indoor) observacoes(QStringLiteral("Observações sobre a retirada: "), order.indoor->observations);
            break;
        case EnumOrderTypeIFood::DINE_IN:
            delivery->setTipoEntrega(EnumDeliveryTipoEntrega::consumirNoLocal);
            // Dine-in orders take their remarks from the indoor block as well.
            if (order.indoor) observacoes(QStringLiteral("Observações sobre o pedido: "), order.indoor->observations);
            break;
    }

    // The fee is charged in the sale only when the store delivers. The opposite case is handled in
    // pagamentos, where the fee is taken out of the online payments.
    const double taxaEntrega =
        order.delivery && order.delivery->entregaPropria() && order.total ? order.total->deliveryFee.value_or(0) : 0;
    if (taxaEntrega > 0)
        delivery->setTaxaEntrega(std::make_shared<VendaDeliveryTaxaEntregaStore>(QStringLiteral("Taxa de entrega"), taxaEntrega));

    const double adicionais = order.total ? order.total->additionalFees.value_or(0) : 0;
    // Has to come before beneficios, whose base includes the fees, and before the comparison of
    // paid and total amounts.
    if (adicionais > 0) taxasAdicionais(*venda, adicionais, *cadastros_.taxas);

    pagamentos(order, *venda, *pagamentoEntrega, obs);
    beneficios(order, *venda, obs);

    if (!order.createdAt) throw FormatException(QStringLiteral("Invalid date format"));
    const QDateTime finalizacao = DateTimeUtils::parseIfNotNull(*order.createdAt);
    const std::optional<FechamentoCaixaDto> caixa =
        FechamentoCaixaRepositoryLocal().getCurrent(BaseCentralizadaState::idDispositivo());
    // Payments and sponsored amounts together decide this. With a total of 95.00, an online
    // payment of 85.00 and 10.00 from iFood cover it, so the sale counts as charged in advance and
    // is finalised. Otherwise it gets no finalisation date and is to be charged on delivery.
    if (venda->valorPago() >= venda->valorTotal()) {
        pagamentoEntrega->setMomentoCobranca(EnumDeliveryMomentoCobranca::cobrancaAntecipada);
        // An order created at 09:50 with the cash register opened at 10:00 is finalised with the
        // current time, so its date does not fall before the opening. With no open register, or
        // one opened earlier, the order's creation time is used.
        const bool caixaAbertoDepois = caixa && caixa->dataAbertura.isValid() && caixa->dataAbertura > finalizacao;
        venda->setDataHoraFinalizada(caixaAbertoDepois ? BaseDtoTime::now() : finalizacao);
    } else {
        pagamentoEntrega->setMomentoCobranca(EnumDeliveryMomentoCobranca::cobrancaNaEntrega);
    }
    venda->setObservacao(obs);
    venda->setCodigoDispositivo(int(BaseCentralizadaState::codigoDispositivo()));
    venda->setIdDispositivo(BaseCentralizadaState::idDispositivo());

    // Reached when the conversion has gone through without an exception, so an earlier entry for
    // this order in the error queue no longer applies.
    if (order.id) deleteOrderErrorByOrderId(*order.id);
    // Runs before toDto so that the values it works out are part of what gets saved.
    venda->calcularValorFormasPagamentoOperacao();
    VendaDto dto = venda->toDto();
    try {
        return vendas_->saveOrUpdate(dto);
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
        // Rethrows the same exception after logging it, so the caller still learns that the sale
        // was not saved.
        throw;
    }
}
