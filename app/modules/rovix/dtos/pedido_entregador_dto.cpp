/*
 * Turns a sale into the order the driver app receives, and converts orders, items and payments to
 * and from the app's JSON. PedidoEntregadorDto::fromVendaDto() is the main path: it copies the
 * customer, totals and address, builds lines through linha() and subItem(), and takes the payments
 * from pagamentosDaVenda(), which FinalizarPedidoEntregador uses as well. Reading goes through one
 * shared reader, leitorApp; helpers on top of it decide whether an absent field is refused or
 * replaced by an empty text, zero or empty list.
 */
#include "app/modules/rovix/dtos/pedido_entregador_dto.h"

#include <QUuid>

#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/dtos/geolocalizacao_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/utils/json_campos.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace pedido_entregador {

namespace {

using json = nlohmann::ordered_json;

// Qt writes braces around a UUID by default; the ids here go without them.
QString uuidV4() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// ---- writing

json texto(const QString& valor) { return valor.toStdString(); }
// No value becomes JSON null, while an empty text stays "": the two remain distinct for the app.
json textoOuNuloJson(const std::optional<QString>& valor) { return valor ? texto(*valor) : json(); }
json data(const QDateTime& quando) { return texto(BaseDtoTime::toIso(quando)); }

template <typename T>
json listaJson(const QList<T>& itens) {
    // Made an array from the start, so an empty list is written as [] and not as null.
    json resultado = json::array();
    for (const T& item : itens) resultado.push_back(item.toJson());
    return resultado;
}

// ---- reading

const JsonCampos::Leitor leitorApp{QStringLiteral("O aplicativo do entregador")};

// Must not return: the callers go on to dereference the value they have just found missing.
[[noreturn]] void invalido(const char* key) { leitorApp.tipoInvalido(key); }

// For fields an order cannot do without; a key the reader finds no value for ends the whole
// reading.
QString textoObrigatorio(const json& objeto, const char* key) {
    const std::optional<QString> valor = leitorApp.texto(objeto, key);
    if (!valor) invalido(key);
    return *valor;
}

QDateTime dataObrigatoria(const json& objeto, const char* key) {
    const QDateTime quando = QDateTime::fromString(textoObrigatorio(objeto, key), Qt::ISODateWithMs);
    // A text that is present but no ISO date, such as "ontem", parses to an invalid QDateTime and
    // is refused like a wrong type.
    if (!quando.isValid()) invalido(key);
    return quando;
}

// An absent number and a real 0 cannot be told apart afterwards.
double numeroOuZero(const json& objeto, const char* key) { return leitorApp.real(objeto, key).value_or(0); }

template <typename T>
QList<T> listaDe(const json& objeto, const char* key, bool obrigatoria) {
    const std::optional<QList<T>> itens = leitorApp.lista<T>(objeto, key);
    // Only absence is refused here; a required list may still be empty.
    if (!itens && obrigatoria) invalido(key);
    return itens.value_or(QList<T>());
}

// ---- building from a sale

EntregadorSubItemDto subItem(const QString& id, const QString& descricao, double valor, bool idNovoQuandoVazio) {
    // externalId keeps the sale's id even when that is empty, so only id is ever made up. With an
    // empty id and idNovoQuandoVazio true, id is a new UUID and externalId is ""; with false both
    // are "".
    return {.id = id.isEmpty() && idNovoQuandoVazio ? Uuid::v1() : id, .externalId = id, .descricao = descricao, .valor = valor};
}

// Serves sale items and compositions alike, which share these field names. The sub-items are left
// to the callers, as the two kinds gather them differently.
template <typename Linha>
PedidoEntregadorItemDto linha(const Linha& origem) {
    PedidoEntregadorItemDto item;
    // A line without an id gets a new one at each conversion, while externalId shows that the sale
    // had none.
    item.id = origem.base.id.isEmpty() ? Uuid::v1() : origem.base.id;
    item.externalId = origem.base.id;
    item.quantidade = origem.qtd;
    item.casasDecimais = origem.casasDecimaisUnidade;
    item.valorUnitario = origem.valorUnitario;
    item.valor = origem.valorUnitario;
    item.desconto = origem.descontoReais;
    item.cancelado = origem.cancelado;
    // A null note becomes no value and so JSON null; an empty note that is not null is sent as "".
    item.observacao = origem.observacao.isNull() ? std::nullopt : std::optional<QString>(origem.observacao);
    item.descricao = origem.descricao;
    item.descricaoUnidade = origem.unidade;
    return item;
}

// A payment without base data counts as not removed.
bool removido(const VendaFormaPagamentoDto& forma) { return forma.base && forma.base->isDeleted(); }

// The sale's payments that were paid (a removed one never was), each as the app's payment of
// order `idPedido` (a random one of each payment's own while the order has no app id).
QList<FormaPagamentoEntregadorDto> pagamentosDaVenda(const VendaDto& venda, const QString& idPedido) {
    QList<FormaPagamentoEntregadorDto> pagamentos;
    for (const VendaFormaPagamentoDto& forma : venda.pagamento.formasPagamento()) {
        if (removido(forma)) continue;
        // A payment whose form is not set is still sent, with pagamentoForma as null.
        const std::optional<EnumEntregadorFormasPagamentoEntrega> tipo =
            forma.formaPagamento ? std::optional(EnumEntregadorFormasPagamentoEntregaExtension::fromEnumFormaPagamento(
                                       *forma.formaPagamento))
                                 : std::nullopt;
        // The payment's own id is used when it has one, so converting the sale again names the
        // same payment; otherwise the id is random and differs each time.
        const QString id = forma.base && !forma.base->id.isEmpty() ? forma.base->id : uuidV4();
        pagamentos.append(FormaPagamentoEntregadorDto::fromFormaPagamento(tipo, id, idPedido.isEmpty() ? uuidV4() : idPedido,
                                                                         forma.valor));
    }
    return pagamentos;
}

// Empty both for a sale without delivery and for a delivery not yet given an app id; callers test
// for empty and need not know which.
QString idPedidoApp(const VendaDto& venda) { return venda.delivery ? venda.delivery->idPedidoAppEntregador : QString(); }

// Empty when the sale has no driver.
QString idVinculacao(const VendaDto& venda) {
    return venda.entregador ? venda.entregador->appEntregadorIdVinculacao : QString();
}

}  // namespace

}  // namespace pedido_entregador


// ---- EntregadorSubItemDto

nlohmann::ordered_json EntregadorSubItemDto::toJson() const {
    using namespace pedido_entregador;
    return {{"id", texto(id)}, {"externalId", texto(externalId)}, {"descricao", texto(descricao)}, {"valor", valor}};
}

EntregadorSubItemDto EntregadorSubItemDto::fromJson(const nlohmann::ordered_json& json) {
    using namespace pedido_entregador;
    // No field is required of a sub-item: absent texts become empty and an absent value becomes
    // zero.
    return {.id = leitorApp.texto(json, "id").value_or(QString()),
            .externalId = leitorApp.texto(json, "externalId").value_or(QString()),
            .descricao = leitorApp.texto(json, "descricao").value_or(QString()),
            .valor = numeroOuZero(json, "valor")};
}

// ---- PedidoEntregadorItemDto

PedidoEntregadorItemDto PedidoEntregadorItemDto::fromVendaItemDto(const VendaItemDto& origem) {
    using namespace pedido_entregador;
    PedidoEntregadorItemDto item = linha(origem);
    // The last argument is false: a complement of a plain item keeps an empty id, unlike those of
    // a composition below.
    for (const VendaItemComplementoItemDto& complemento : origem.vendaItemComplementoItems)
        item.subitens.append(subItem(complemento.base.id, complemento.descricao, complemento.preco, false));
    return item;
}

PedidoEntregadorItemDto PedidoEntregadorItemDto::fromVendaItemComposicaoDto(const VendaItemComposicaoDto& composicao) {
    using namespace pedido_entregador;
    PedidoEntregadorItemDto item = linha(composicao);
    // The parts go with a value of 0, since the price is already on the composition's line;
    // cancelled parts are left out. Complements follow after them and keep their own price.
    for (const VendaItemDto& parte : composicao.itens)
        if (!parte.cancelado) item.subitens.append(subItem(parte.base.id, parte.descricao, 0, true));
    for (const VendaItemComplementoItemDto& complemento : composicao.complementosItens())
        item.subitens.append(subItem(complemento.base.id, complemento.descricao, complemento.preco, true));
    return item;
}

nlohmann::ordered_json PedidoEntregadorItemDto::toJson() const {
    using namespace pedido_entregador;
    // The key names are the app's and fromJson() below reads the same ones, so a rename has to be
    // made in both.
    return {{"id", texto(id)},
            {"externalId", texto(externalId)},
            {"quantidade", quantidade},
            {"casasDecimais", casasDecimais},
            {"valorUnitario", valorUnitario},
            {"subitens", listaJson(subitens)},
            {"desconto", desconto},
            {"acrescimo", acrescimo},
            {"cancelado", cancelado},
            {"observacao", textoOuNuloJson(observacao)},
            {"descricao", texto(descricao)},
            {"valor", valor},
            {"descricaoUnidade", texto(descricaoUnidade)}};
}

PedidoEntregadorItemDto PedidoEntregadorItemDto::fromJson(const nlohmann::ordered_json& json) {
    using namespace pedido_entregador;
    // Read leniently, as a sub-item is: an item with missing fields still loads, with empty texts
    // and zeros in their place.
    PedidoEntregadorItemDto item;
    item.id = leitorApp.texto(json, "id").value_or(QString());
    item.externalId = leitorApp.texto(json, "externalId").value_or(QString());
    item.quantidade = numeroOuZero(json, "quantidade");
    item.casasDecimais = static_cast<int>(leitorApp.inteiro(json, "casasDecimais").value_or(0));
    item.valorUnitario = numeroOuZero(json, "valorUnitario");
    item.subitens = listaDe<EntregadorSubItemDto>(json, "subitens", false);
    item.desconto = numeroOuZero(json, "desconto");
    item.acrescimo = numeroOuZero(json, "acrescimo");
    item.cancelado = leitorApp.booleano(json, "cancelado").value_or(false);
    // Kept optional, so a null note is still null when the item is written again.
    item.observacao = leitorApp.texto(json, "observacao");
    item.descricao = leitorApp.texto(json, "descricao").value_or(QString());
    item.valor = numeroOuZero(json, "valor");
    item.descricaoUnidade = leitorApp.texto(json, "descricaoUnidade").value_or(QString());
    return item;
}

// ---- FormaPagamentoEntregadorDto

FormaPagamentoEntregadorDto FormaPagamentoEntregadorDto::fromFormaPagamento(
    std::optional<EnumEntregadorFormasPagamentoEntrega> forma, QString id, QString idPedido, double valor) {
    using namespace pedido_entregador;
    // Read once, so a new payment has identical creation and change times.
    const QDateTime agora = BaseDtoTime::now();
    FormaPagamentoEntregadorDto pagamento;
    pagamento.id = std::move(id);
    // Always a fresh UUID, whatever id was passed in; a caller that wants another value has to
    // overwrite it afterwards.
    pagamento.externalId = Uuid::v1();
    pagamento.idPedido = std::move(idPedido);
    pagamento.dataHoraCriado = agora;
    pagamento.dataHoraAlterado = agora;
    pagamento.pagamentoForma = forma;
    pagamento.valor = valor;
    return pagamento;
}

nlohmann::ordered_json FormaPagamentoEntregadorDto::toJson() const {
    using namespace pedido_entregador;
    // The form goes as its number, or as null when there is none; the two bank fields are likewise
    // null until they are set.
    return {{"id", texto(id)},
            {"externalId", texto(externalId)},
            {"idPedido", texto(idPedido)},
            {"dataHoraCriado", data(dataHoraCriado)},
            {"dataHoraAlterado", data(dataHoraAlterado)},
            {"pagamentoForma",
             pagamentoForma ? json(EnumEntregadorFormasPagamentoEntregaExtension::value(*pagamentoForma)) : json()},
            {"valor", valor},
            {"contaDigitalPixEndToEndId", textoOuNuloJson(contaDigitalPixEndToEndId)},
            {"cnpjInstituicaoFinanceira", textoOuNuloJson(cnpjInstituicaoFinanceira)}};
}

FormaPagamentoEntregadorDto FormaPagamentoEntregadorDto::fromJson(const nlohmann::ordered_json& json) {
    using namespace pedido_entregador;
    // Stricter than an item: externalId, idPedido and both times must be there, while id, form and
    // value may be missing.
    FormaPagamentoEntregadorDto pagamento;
    pagamento.id = leitorApp.texto(json, "id").value_or(QString());
    pagamento.externalId = textoObrigatorio(json, "externalId");
    pagamento.dataHoraCriado = dataObrigatoria(json, "dataHoraCriado");
    pagamento.dataHoraAlterado = dataObrigatoria(json, "dataHoraAlterado");
    pagamento.idPedido = textoObrigatorio(json, "idPedido");
    if (const std::optional<qint64> forma = leitorApp.inteiro(json, "pagamentoForma")) {
        // Checked before the cast, as the reader gives 64 bits and the enum lookup takes an int.
        // 2147483647 still passes; 2147483648 and -1 are refused instead of being cut to some
        // other number.
        if (*forma < 0 || *forma > INT32_MAX) throw AppException(QStringLiteral("Forma de pagamento inválida."));
        pagamento.pagamentoForma = EnumEntregadorFormasPagamentoEntregaExtension::getByValue(static_cast<int>(*forma));
    }
    pagamento.valor = numeroOuZero(json, "valor");
    pagamento.contaDigitalPixEndToEndId = leitorApp.texto(json, "contaDigitalPixEndToEndId");
    pagamento.cnpjInstituicaoFinanceira = leitorApp.texto(json, "cnpjInstituicaoFinanceira");
    return pagamento;
}

// ---- PedidoEntregadorDto

PedidoEntregadorDto PedidoEntregadorDto::fromVendaDto(const std::optional<QString>& tokenContaDigital,
                                                      const std::optional<GeolocalizacaoDto>& endereco,
                                                      const VendaDto& venda,
                                                      const std::optional<EmpresaPedidoEntregador>& empresa) {
    using namespace pedido_entregador;
    PedidoEntregadorDto pedido;
    // Kept apart from pedido.id, which is filled in either way: the payments below still need to
    // know whether the sale had an app id.
    const QString idApp = idPedidoApp(venda);
    // A sale already sent keeps its app id; one without gets a new id at each call, so converting
    // it twice gives two different orders.
    pedido.id = idApp.isEmpty() ? Uuid::v1() : idApp;
    pedido.externalId = venda.base ? venda.base->id : QString();
    pedido.numeroPedido = venda.codigoVendaDisplay();
    if (venda.cliente) {
        // Customer, address and city can each be missing; their fields then keep the defaults, and
        // name and phone are copied even without an address.
        if (const std::optional<EnderecoDto>& e = venda.cliente->endereco) {
            pedido.logradouro = e->logradouro;
            pedido.numero = e->numero;
            pedido.cep = e->cep;
            pedido.bairro = e->bairro;
            // An empty complement stays without value and is written as null.
            if (!e->complemento.isEmpty()) pedido.complemento = e->complemento;
            if (e->cidade) {
                pedido.cidade = e->cidade->descricao;
                pedido.uf = e->cidade->siglaEstado;
            }
            pedido.referencia = e->pontoReferencia;
        }
        pedido.nome = venda.cliente->nomeCliente;
        pedido.telefone = venda.cliente->foneCliente;
    }
    // Without an address the reference would be null; it is sent as an empty text instead.
    if (!pedido.referencia) pedido.referencia = QString();
    // The moment of this conversion, not a time taken from the sale.
    pedido.dataHoraPedidoRealizado = BaseDtoTime::now();
    if (empresa) {
        pedido.empresa = empresa->nome;
        pedido.cpfCnpjEmpresa = empresa->cpfCnpj;
    }
    // Empty when the sale has no driver; it does not stop the order from being built.
    pedido.idVinculacaoEntregador = idVinculacao(venda);
    pedido.valorTotal = venda.valorTotalBrutoItens;
    pedido.valorTotalLiquido = venda.valorTotalLiquido;
    if (venda.delivery && venda.delivery->taxaEntrega) pedido.taxa = venda.delivery->taxaEntrega->valor;
    // Added up over the selected charges, so two of 3 and 2 raise the surcharge by 5.
    for (const VendaTaxaServicoDto& taxa : venda.taxasServicoSelecionadas()) pedido.acrescimo += taxa.valorTotal;
    // The discount on the sale and the discounts on its items together: 5 on the sale and 2 on
    // items make 7, and a sale without item discounts counts 0 for them.
    pedido.desconto = venda.descontoReais + venda.valorTotalDescontoReaisItens.value_or(0);
    // Folds a missing delivery and a missing payment arrangement into one empty value, so the
    // checks below need only one test.
    const std::optional<VendaDeliveryPagamento> cobranca = venda.delivery ? venda.delivery->pagamento : std::nullopt;
    if (cobranca) pedido.trocoParaQuanto = cobranca->troco;
    pedido.observacao = venda.observacao;
    pedido.tokenContaDigital = tokenContaDigital;
    // Only the first payment order is named, even when the sale has several.
    if (!venda.ordensPagamento.isEmpty()) pedido.idOrdemPagamento = venda.ordensPagamento.first().idOrdemPagamento;
    if (endereco) {
        pedido.latitude = endereco->latitude;
        pedido.longitude = endereco->longitude;
    }
    // Compositions come first in the order's list and plain items after them; a cancelled one is
    // left out with its parts.
    for (const VendaItemComposicaoDto& composicao : venda.composicoes)
        if (!composicao.cancelado) pedido.itens.append(PedidoEntregadorItemDto::fromVendaItemComposicaoDto(composicao));
    // An item that names a composition has already gone out as that composition's sub-item and
    // would otherwise appear twice. An id of blanks alone counts as none.
    for (const VendaItemDto& item : venda.itens)
        if (!item.cancelado && item.idVendaItemComposicao.trimmed().isEmpty())
            pedido.itens.append(PedidoEntregadorItemDto::fromVendaItemDto(item));

    // Given idApp and not pedido.id, so for a sale without an app id the payments do not carry the
    // id made up above.
    pedido.formasPagamento = pagamentosDaVenda(venda, idApp);
    // A removed payment is not in the list, so a sale left with none but removed ones is also
    // collected on delivery. With a net total of 50 and no payment, one entry of 50 goes out in
    // the agreed form; a single payment in the list is enough to leave this entry out.
    if (pedido.formasPagamento.isEmpty() && cobranca && cobranca->formaPagamentoEntrega) {
        // Nothing paid yet: the driver collects the whole on delivery.
        FormaPagamentoEntregadorDto aCobrar = FormaPagamentoEntregadorDto::fromFormaPagamento(
            EnumEntregadorFormasPagamentoEntregaExtension::fromEnumFormaPagamento(
                EnumDeliveryFormaPagamentoEntregaHelper::formaPagamento(*cobranca->formaPagamentoEntrega)),
            uuidV4(), idApp.isEmpty() ? uuidV4() : idApp, venda.valorTotalLiquido);
        // fromFormaPagamento() has just made up an external id; it is cleared because this entry
        // stands for no payment of the sale.
        aCobrar.externalId = QString();
        pedido.formasPagamento.append(aCobrar);
    }
    return pedido;
}

nlohmann::ordered_json PedidoEntregadorDto::toJson() const {
    using namespace pedido_entregador;
    // Taken when the JSON is written, and once, so both times are equal. The order keeps neither,
    // and writing it again later gives later times.
    const json agora = data(BaseDtoTime::now());
    // "visualizado" is a fixed false, as the DTO does not carry it. Missing coordinates and a
    // missing payment order go as null, never as 0, which would read as a real value.
    return {{"id", texto(id)},
            {"dataHoraCriado", agora},
            {"dataHoraAlterado", agora},
            {"status", EnumStatusEntregaRovixHelper::value(status)},
            {"externalId", texto(externalId)},
            {"logradouro", texto(logradouro)},
            {"numero", texto(numero)},
            {"cep", texto(cep)},
            {"complemento", textoOuNuloJson(complemento)},
            {"bairro", texto(bairro)},
            {"cidade", texto(cidade)},
            {"uf", texto(uf)},
            {"referencia", textoOuNuloJson(referencia)},
            {"dataHoraPedidoRealizado", data(dataHoraPedidoRealizado)},
            {"itens", listaJson(itens)},
            {"taxa", taxa},
            {"acrescimo", acrescimo},
            {"desconto", desconto},
            {"valorTotal", valorTotal},
            {"valorTotalLiquido", valorTotalLiquido},
            {"trocoParaQuanto", trocoParaQuanto},
            {"formasPagamento", listaJson(formasPagamento)},
            {"nome", texto(nome)},
            {"telefone", texto(telefone)},
            {"empresa", textoOuNuloJson(empresa)},
            {"cpfCnpjEmpresa", textoOuNuloJson(cpfCnpjEmpresa)},
            {"observacao", texto(observacao)},
            {"idVinculacaoEntregador", texto(idVinculacaoEntregador)},
            {"numeroPedido", texto(numeroPedido)},
            {"visualizado", false},
            {"tokenContaDigital", textoOuNuloJson(tokenContaDigital)},
            {"idOrdemPagamento", idOrdemPagamento ? json(*idOrdemPagamento) : json()},
            {"latitude", latitude ? json(*latitude) : json()},
            {"longitude", longitude ? json(*longitude) : json()}};
}

PedidoEntregadorDto PedidoEntregadorDto::fromJson(const nlohmann::ordered_json& json) {
    using namespace pedido_entregador;
    // The required fields are read first; the first one missing throws, so the caller gets either
    // a whole order or none.
    PedidoEntregadorDto pedido;
    pedido.externalId = textoObrigatorio(json, "externalId");
    pedido.id = textoObrigatorio(json, "id");
    pedido.idVinculacaoEntregador = textoObrigatorio(json, "idVinculacaoEntregador");
    pedido.numeroPedido = textoObrigatorio(json, "numeroPedido");
    pedido.logradouro = textoObrigatorio(json, "logradouro");
    pedido.nome = textoObrigatorio(json, "nome");
    pedido.dataHoraPedidoRealizado = dataObrigatoria(json, "dataHoraPedidoRealizado");
    pedido.cep = textoObrigatorio(json, "cep");
    pedido.bairro = textoObrigatorio(json, "bairro");
    pedido.cidade = textoObrigatorio(json, "cidade");
    pedido.uf = textoObrigatorio(json, "uf");
    // The list of items must be present, though it may be empty; the payments further down may be
    // absent and are then an empty list.
    pedido.itens = listaDe<PedidoEntregadorItemDto>(json, "itens", true);
    // An absent complement, phone or number becomes an empty text, whereas company, reference and
    // account token below stay without a value.
    pedido.complemento = leitorApp.texto(json, "complemento").value_or(QString());
    pedido.telefone = leitorApp.texto(json, "telefone").value_or(QString());
    pedido.numero = leitorApp.texto(json, "numero").value_or(QString());
    pedido.observacao = leitorApp.texto(json, "observacoes").value_or(QString());
    pedido.empresa = leitorApp.texto(json, "empresa");
    pedido.cpfCnpjEmpresa = leitorApp.texto(json, "cpfCnpjEmpresa");
    pedido.referencia = leitorApp.texto(json, "referencia");
    pedido.tokenContaDigital = leitorApp.texto(json, "tokenContaDigital");
    pedido.taxa = numeroOuZero(json, "taxa");
    pedido.acrescimo = numeroOuZero(json, "acrescimo");
    pedido.desconto = numeroOuZero(json, "desconto");
    pedido.valorTotal = numeroOuZero(json, "valorTotal");
    pedido.valorTotalLiquido = numeroOuZero(json, "valorTotalLiquido");
    pedido.trocoParaQuanto = numeroOuZero(json, "trocoParaQuanto");
    pedido.formasPagamento = listaDe<FormaPagamentoEntregadorDto>(json, "formasPagamento", false);
    // Only its presence is required; the value itself is not kept.
    if (!leitorApp.booleano(json, "visualizado")) invalido("visualizado");
    const std::optional<qint64> status = leitorApp.inteiro(json, "status");
    // Guards the cast to int: -1 or 3000000000 counts as no status.
    const bool statusValido = status && *status >= 0 && *status <= INT32_MAX;
    // A status that is absent, out of range or unknown to the helper leaves the order pending
    // instead of failing the reading, unlike a payment form out of range, which throws.
    pedido.status = EnumStatusEntregaRovixHelper::getByValue(statusValido ? std::optional<int>(static_cast<int>(*status))
                                                                          : std::nullopt)
                        .value_or(EnumStatusEntregaRovix::pendente);
    // Payment order and coordinates stay empty when absent, so toJson() writes them as null again.
    pedido.idOrdemPagamento = leitorApp.inteiro(json, "idOrdemPagamento");
    pedido.latitude = leitorApp.real(json, "latitude");
    pedido.longitude = leitorApp.real(json, "longitude");
    return pedido;
}

// ---- FinalizarPedidoEntregador

FinalizarPedidoEntregador FinalizarPedidoEntregador::fromVendaDto(const VendaDto& venda) {
    using namespace pedido_entregador;
    FinalizarPedidoEntregador finalizar;
    finalizar.idEntregador = idVinculacao(venda);
    // No entries in todas() leave data unset, written as null. When there are entries but none
    // goes out as a payment, for instance because they were removed, data is an empty list,
    // written as [].
    if (!venda.pagamento.todas().isEmpty()) finalizar.data = pagamentosDaVenda(venda, idPedidoApp(venda));
    return finalizar;
}

nlohmann::ordered_json FinalizarPedidoEntregador::toJson() const {
    using namespace pedido_entregador;
    // idEntregador goes as an empty text when the sale has no driver, not as null.
    return {{"data", data ? listaJson(*data) : nlohmann::ordered_json()}, {"idEntregador", texto(idEntregador)}};
}
