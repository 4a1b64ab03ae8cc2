/*
 * Turns a sale into one JSON object and back. The customer, address, city, delivery and courier
 * are spread over keys of the sale's own object, while items, payments, receivables and the like
 * go as nested arrays, each element handled by its own contract through lista and lerContratos.
 * toJson writes the keys of absent parts as null; fromJson uses a few keys and the kind of sale to
 * decide which parts to build again. The sale is put together in a local record that replaces the
 * held one at the end.
 */
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/modules/administrativo/sincronizacao/submodules/conta_pagar_receber/contracts/conta_pagar_receber_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/recebimento_pagamento_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_forma_pagamento_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_item_composicao_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_item_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_item_devolvido_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_ordem_pagamento_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_taxa_servico_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda_atendimento/contracts/venda_atendimento_contract.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "pkg_utils/utils/uf.h"

namespace {

// Writes each record through its contract, under the sale's device id and in list order. An empty
// list gives an empty array, not null.
template <typename Contract, typename Record>
ContractJson::Json lista(const QList<Record>& records, const QString& idDispositivo) {
    using namespace ContractJson;
    Json array = Json::array();
    for (const Record& record : records) array.push_back(Contract(record, idDispositivo).toJson());
    return array;
}

// The reverse of lista: the record type is taken from what the contract's record() holds, so
// callers name the contract alone. Nothing is caught here, so one refused element makes the whole
// sale fail instead of arriving with an item short.
template <typename Contract>
auto lerContratos(const ContractJson::Leitor& l, const char* key, const QString& idDispositivo = QString()) {
    using namespace ContractJson;
    using Record = std::decay_t<decltype(*std::declval<Contract>().record())>;
    QList<Record> records;
    for (const Json* elemento : l.lista(key)) {
        // A record that cannot be made empty (a payment order) is made whole by the contract's
        // reader, which takes its device from the object itself.
        Contract contract = [&] {
            // The branch has to be chosen at compile time, as Record() would not compile for a
            // type without a default constructor. The device id passed in is used in this branch
            // only.
            if constexpr (std::is_default_constructible_v<Record>) return Contract(Record(), idDispositivo);
            else return Contract();
        }();
        contract.fromJson(*elemento);
        records.append(*contract.record());
    }
    return records;
}

// Takes an optional and writes the enumerator's own number, or null when unset. Renumbering an
// enum therefore changes what is sent, and the getByValue and getByCodigo lookups in fromJson must
// agree with those numbers.
ContractJson::Json enumJson(const auto& value) {
    using namespace ContractJson;
    return value ? Json(static_cast<int>(*value)) : Json();
}

}  // namespace

// Needs a record, since record_ is dereferenced without a test. The order of the calls is the
// order of the keys in the object.
nlohmann::ordered_json VendaContract::toJson() const {
    using namespace ContractJson;
    const VendaDto& v = *record_;
    // Each pointer is null when its part or the part around it is missing, so one test is enough
    // at each key below. A sale without delivery makes d null, hence dp, dt and di too, and their
    // keys are written as null. They point into record_, which must not change during the call.
    const VendaClienteDto* c = v.cliente ? &*v.cliente : nullptr;
    const EnderecoDto* e = c && c->endereco ? &*c->endereco : nullptr;
    const CidadeDto* cidade = e && e->cidade ? &*e->cidade : nullptr;
    const VendaDelivery* d = v.delivery ? &*v.delivery : nullptr;
    const VendaDeliveryPagamento* dp = d && d->pagamento ? &*d->pagamento : nullptr;
    const VendaDeliveryTaxaEntrega* dt = d && d->taxaEntrega ? &*d->taxaEntrega : nullptr;
    const VendaDeliveryIFood* di = d && d->iFood ? &*d->iFood : nullptr;
    const EntregadorConfigDto* en = v.entregador ? &*v.entregador : nullptr;

    Json json = objeto(96);
    escreverBase(json, v.base, true);
    anexar(json, "dataHoraFinalizada", dataHora(v.dataHoraFinalizada));
    // The key and the field have different names; fromJson pairs them the same way.
    anexar(json, "canceladaPeloUsuario", flag(v.vendaCancelada));
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "versao", v.versao);
    anexar(json, "quantidadeRateio", v.quantidadeRateio);
    anexar(json, "valorTotalBrutoItens", v.valorTotalBrutoItens);
    anexar(json, "valorTotalComplementosItens", numero(v.valorTotalComplementosItens));
    anexar(json, "valorTotalTaxasServico", numero(v.valorTotalTaxasServico));
    anexar(json, "valorTotalDescontoReaisItens", numero(v.valorTotalDescontoReaisItens));
    anexar(json, "valorTotalLiquidoItens", v.valorTotalLiquidoItens);
    anexar(json, "descontoPercentual", v.descontoPercentual);
    anexar(json, "descontoReais", v.descontoReais);
    anexar(json, "informadoDescontoPercentualOuReais", flag(v.informadoDescontoPercentualOuReais));
    anexar(json, "valorTotal", v.valorTotal);
    anexar(json, "valorTotalLiquido", v.valorTotalLiquido);
    anexar(json, "valorTotalLiquidoRecebimentos", v.valorTotalLiquidoRecebimentos);
    anexar(json, "valorTotalLiquidoDevolucoes", v.valorTotalLiquidoDevolucoes);
    anexar(json, "valorPago", v.valorPago);
    anexar(json, "valorTroco", v.valorTroco);
    anexar(json, "idOperador", texto(v.idOperador));
    // Customer keys are written even for a sale without a customer. On reading, "idCliente" and
    // "nomeCliente" decide whether there is one.
    anexar(json, "idCliente", c ? texto(c->idCliente) : Json());
    anexar(json, "cpfCliente", c ? texto(c->cpfCliente) : Json());
    anexar(json, "cnpjCliente", c ? texto(c->cnpjCliente) : Json());
    anexar(json, "inscricaoEstadualCliente", c ? texto(c->inscricaoEstadualCliente) : Json());
    anexar(json, "nomeCliente", c ? texto(c->nomeCliente) : Json());
    anexar(json, "idClienteEndereco", c ? texto(c->idClienteEndereco) : Json());
    anexar(json, "logradouroCliente", e ? texto(e->logradouro) : Json());
    anexar(json, "numeroCliente", e ? texto(e->numero) : Json());
    anexar(json, "cepCliente", e ? texto(e->cep) : Json());
    anexar(json, "complementoCliente", e ? texto(e->complemento) : Json());
    anexar(json, "bairroCliente", e ? texto(e->bairro) : Json());
    anexar(json, "pontoReferenciaCliente", e ? texto(e->pontoReferencia) : Json());
    // Two tests, because a city may be known by name or code and still have no base fields to take
    // an id from.
    anexar(json, "idCidadeCliente", cidade && cidade->base ? texto(cidade->base->id) : Json());
    anexar(json, "codigoCidadeCliente", cidade ? inteiro(cidade->codigoCidade) : Json());
    anexar(json, "descricaoCidadeCliente", cidade ? texto(cidade->descricao) : Json());
    // The state's code is not stored; it is looked up from the abbreviation. An empty or unknown
    // abbreviation gives a null code, while the abbreviation itself is still sent. fromJson reads
    // the abbreviation and leaves the code alone.
    const auto uf = cidade && !cidade->siglaEstado.isEmpty() ? UF::getBySigla(cidade->siglaEstado) : std::nullopt;
    anexar(json, "codigoEstadoCidadeCliente", uf ? Json(uf->codigo()) : Json());
    anexar(json, "siglaEstadoCidadeCliente", cidade ? texto(cidade->siglaEstado) : Json());
    anexar(json, "foneCliente", c ? texto(c->foneCliente) : Json());
    anexar(json, "emailCliente", c ? texto(c->emailCliente) : Json());
    // Despite the key's name, the field behind it may hold a CNPJ as well as a CPF.
    anexar(json, "cpfNotaFiscal", texto(v.cpfCnpjNotaFiscal));
    anexar(json, "observacao", texto(v.observacao));
    anexar(json, "deliveryTaxaNome", dt ? texto(dt->nome) : Json());
    anexar(json, "deliveryTaxaValor", dt ? Json(dt->valor) : Json());
    anexar(json, "deliveryStatus", d ? enumJson(d->status) : Json());
    // The one time in this method written with dataHoraComoEsta; the others go through dataHora,
    // so the two calls are not interchangeable.
    anexar(json, "deliveryStatusDataHora", d ? dataHoraComoEsta(d->statusDataHora) : Json());
    anexar(json, "deliveryTipoEntrega", d ? enumJson(d->tipoEntrega) : Json());
    anexar(json, "deliveryMomentoCobranca", dp ? enumJson(dp->momentoCobranca) : Json());
    anexar(json, "deliveryFormaPagamentoEntrega", dp ? enumJson(dp->formaPagamentoEntrega) : Json());
    anexar(json, "deliveryTroco", dp ? Json(dp->troco) : Json());
    anexar(json, "deliveryBandeiraCartao", dp ? texto(dp->bandeiraCartao) : Json());
    anexar(json, "deliveryStatusRovix", d ? enumJson(d->statusRovix) : Json());
    anexar(json, "codigo", inteiro(v.codigoVenda));
    anexar(json, "codigoDispositivo", inteiro(v.codigoDispositivo));
    anexar(json, "vendaItens", lista<VendaItemContract>(v.itens, idDispositivo_));
    anexar(json, "vendaItensDevolvidos", lista<VendaItemDevolvidoContract>(v.itensDevolvidos, idDispositivo_));
    anexar(json, "vendaItensComposicoes", lista<VendaItemComposicaoContract>(v.composicoes, idDispositivo_));
    // The payment forms are flattened into one list here; fromJson hands the list it reads to the
    // VendaPagamento constructor, which has to sort them out again.
    anexar(json, "vendaFormasPagamentos", lista<VendaFormaPagamentoContract>(v.pagamento.todas(), idDispositivo_));
    anexar(json, "contasPagarReceber", lista<ContaPagarReceberContract>(v.contasPagarReceber, idDispositivo_));
    anexar(json, "recebimentosPagamentos", lista<RecebimentoPagamentoContract>(v.recebimentosPagamentos, idDispositivo_));
    anexar(json, "tipoVenda", enumJson(v.tipoVenda));
    anexar(json, "deliveryIFoodId", di ? texto(di->id) : Json());
    anexar(json, "deliveryIFoodCodigo", di ? texto(di->codigo) : Json());
    anexar(json, "deliveryIFoodMotivoCancelamento", di ? texto(di->motivoCancelamento) : Json());
    // With iFood data these three flags are real booleans, never null, which fromJson depends on:
    // it demands them as soon as "deliveryIFoodId" is present.
    anexar(json, "deliveryIFoodConsumidorSolicitouCancelamento", di ? Json(di->consumidorSolicitouCancelamento) : Json());
    anexar(json, "deliveryIFoodCanceladoPeloIFood", di ? Json(di->canceladoPeloIFood) : Json());
    anexar(json, "deliveryIFoodAgendado", di ? Json(di->agendado) : Json());
    anexar(json, "deliveryIFoodAgendadoDataHoraInicio", di ? dataHora(di->dataHoraInicioAgendamento) : Json());
    anexar(json, "deliveryIFoodAgendadoDataHoraFinal", di ? dataHora(di->dataHoraFinalAgendamento) : Json());
    anexar(json, "deliveryCatalogoOnlineId", d ? texto(d->idCatalogoOnline) : Json());
    anexar(json, "deliveryCatalogoOnlineCodigo", d ? texto(d->codigoCatalogoOnline) : Json());
    anexar(json, "vendaAtendimento",
           v.atendimento ? VendaAtendimentoContract(*v.atendimento, idDispositivo_).toJson() : Json());
    anexar(json, "vendaTaxasServicos", lista<VendaTaxaServicoContract>(v.taxasServico, idDispositivo_));
    anexar(json, "finalizacaoAtendimentos", v.finalizacaoAtendimentos);
    // A constant: no field of the record feeds this key, and fromJson does not read it.
    anexar(json, "valorTotalAcrescimos", 0);
    anexar(json, "ordensPagamento", lista<VendaOrdemPagamentoContract>(v.ordensPagamento, idDispositivo_));
    anexar(json, "numeroAtendimento", inteiro(v.numeroAtendimento));
    // fromJson looks for this id before it builds a courier, so the name and phone alone do not
    // bring one back.
    anexar(json, "idEntregador", en && en->base ? texto(en->base->id) : Json());
    anexar(json, "nomeEntregador", en ? texto(en->nome) : Json());
    anexar(json, "cpfCnpjEntregador", en ? texto(en->cpfCnpj) : Json());
    anexar(json, "foneEntregador", en ? texto(en->fone) : Json());
    anexar(json, "idVinculacaoEntregador", en ? texto(en->appEntregadorIdVinculacao) : Json());
    anexar(json, "rovixHabilitado", en ? Json(en->rovixHabilitado) : Json());
    // Comes from the delivery, not the courier, and so is read back for delivery sales only,
    // whereas the location link in the next key belongs to the sale itself.
    anexar(json, "idPedidoAppEntregador", d ? texto(d->idPedidoAppEntregador) : Json());
    anexar(json, "linkLocalizacaoEntregador", texto(v.linkLocalizacaoEntregador));
    // The coupon hangs on the delivery, so a sale without one sends null for all the coupon keys.
    anexar(json, "idCupom", d ? texto(d->idConfigCupomDesconto) : Json());
    anexar(json, "codigoCupom", d ? texto(d->codigoCupom) : Json());
    anexar(json, "descricaoCupom", d ? texto(d->descricaoCupom) : Json());
    anexar(json, "isDescontoPercentualCupom", d ? flag(d->isDescontoPercentualCupom) : Json());
    anexar(json, "tipoAplicacaoCupom", d ? enumJson(d->tipoAplicacaoCupom) : Json());
    anexar(json, "valorDescontoAplicadoCupom", d ? numero(d->valorDescontoAplicadoCupom) : Json());
    return json;
}

// Fills a local sale and touches the members only near the end, so a key refused on the way leaves
// the held record and device id as they were.
VendaContract& VendaContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "VendaContract");
    // The device id the contract had before this call. It seeds the service charges and the
    // attendance below; the other nested lists start from an empty one.
    const QString idDispositivoAnterior = idDispositivo_;
    VendaDto v;

    // Either key is enough to make a customer, but the name is then required: an id without a name
    // is refused, and a CPF alone gives no customer at all.
    if (l.presente("idCliente") || l.presente("nomeCliente")) {
        VendaClienteDto c;
        c.idCliente = l.texto("idCliente");
        c.cpfCliente = l.texto("cpfCliente");
        c.cnpjCliente = l.texto("cnpjCliente");
        c.inscricaoEstadualCliente = l.texto("inscricaoEstadualCliente");
        c.nomeCliente = l.textoObrigatorio("nomeCliente");
        // Address and city are made for any customer, even when none of their keys holds a value.
        // A customer sent without an address thus comes back with an empty one, so test the
        // fields, not the presence of endereco.
        EnderecoDto e;
        e.logradouro = l.texto("logradouroCliente");
        e.numero = l.texto("numeroCliente");
        e.cep = l.texto("cepCliente");
        e.complemento = l.texto("complementoCliente");
        e.bairro = l.texto("bairroCliente");
        e.pontoReferencia = l.texto("pontoReferenciaCliente");
        CidadeDto cidade;
        cidade.base = BaseDtoFields{l.texto("idCidadeCliente"), {}, {}, {}};
        cidade.codigoCidade = l.inteiro("codigoCidadeCliente");
        cidade.descricao = l.texto("descricaoCidadeCliente");
        cidade.siglaEstado = l.texto("siglaEstadoCidadeCliente");
        e.cidade = cidade;
        c.endereco = e;
        c.foneCliente = l.texto("foneCliente");
        c.emailCliente = l.texto("emailCliente");
        c.idClienteEndereco = l.texto("idClienteEndereco");
        v.cliente = c;
    }

    // Settled first because the branches below depend on it. A code that gives no kind falls back
    // to negociacao, and the delivery keys are then ignored.
    v.tipoVenda = EnumTipoVendaHelper::getByValue(l.inteiro("tipoVenda")).value_or(EnumTipoVenda::negociacao);
    v.base = l.base();
    v.pagamento = VendaPagamento(lerContratos<VendaFormaPagamentoContract>(l, "vendaFormasPagamentos"));
    v.itens = lerContratos<VendaItemContract>(l, "vendaItens");
    v.itensDevolvidos = lerContratos<VendaItemDevolvidoContract>(l, "vendaItensDevolvidos");
    v.composicoes = lerContratos<VendaItemComposicaoContract>(l, "vendaItensComposicoes");
    v.contasPagarReceber = lerContratos<ContaPagarReceberContract>(l, "contasPagarReceber");
    v.recebimentosPagamentos = lerContratos<RecebimentoPagamentoContract>(l, "recebimentosPagamentos");
    v.ordensPagamento = lerContratos<VendaOrdemPagamentoContract>(l, "ordensPagamento");
    // Unlike the lists above, the charges are handed the former device id as their starting value.
    v.taxasServico = lerContratos<VendaTaxaServicoContract>(l, "vendaTaxasServicos", idDispositivoAnterior);

    // The kind of sale decides, not the keys: toJson writes delivery keys whenever the record has
    // a delivery, but a sale of kind negociacao with "deliveryTroco" 5 is read without one.
    if (v.tipoVenda == EnumTipoVenda::delivery) {
        VendaDelivery d;
        d.tipoEntrega = EnumDeliveryTipoEntregaHelper::getByValue(l.inteiro("deliveryTipoEntrega"));
        // Made for every delivery sale, so pagamento is set even when both enums are unset;
        // missing change reads as 0.
        d.pagamento = VendaDeliveryPagamento{
            EnumDeliveryMomentoCobrancaHelper::getByValue(l.inteiro("deliveryMomentoCobranca")),
            EnumDeliveryFormaPagamentoEntregaHelper::getByValue(l.inteiro("deliveryFormaPagamentoEntrega")),
            l.numero("deliveryTroco").value_or(0), l.texto("deliveryBandeiraCartao")};
        // A missing or unknown status reads as an open order, so a delivery sale read here has a
        // status.
        d.status = EnumDeliveryPedidoStatusHelper::getByValue(l.inteiro("deliveryStatus"))
                       .value_or(EnumDeliveryPedidoStatus::aberto);
        d.statusDataHora = l.dataHora("deliveryStatusDataHora");
        // The name decides whether there is a fee: "Centro" without an amount gives a fee of 0,
        // while an amount of 5 without a name gives no fee.
        if (l.presente("deliveryTaxaNome"))
            d.taxaEntrega = VendaDeliveryTaxaEntrega{l.texto("deliveryTaxaNome"), l.numero("deliveryTaxaValor").value_or(0)};
        // The id switches the whole group on. From there the code and the three flags are required
        // and refuse the sale when missing, while the reason and the scheduled times may be
        // absent.
        if (l.presente("deliveryIFoodId")) {
            VendaDeliveryIFood i;
            i.id = l.texto("deliveryIFoodId");
            i.codigo = l.textoObrigatorio("deliveryIFoodCodigo");
            i.motivoCancelamento = l.texto("deliveryIFoodMotivoCancelamento");
            i.consumidorSolicitouCancelamento = l.flagObrigatorio("deliveryIFoodConsumidorSolicitouCancelamento");
            i.canceladoPeloIFood = l.flagObrigatorio("deliveryIFoodCanceladoPeloIFood");
            i.agendado = l.flagObrigatorio("deliveryIFoodAgendado");
            i.dataHoraInicioAgendamento = l.dataHora("deliveryIFoodAgendadoDataHoraInicio");
            i.dataHoraFinalAgendamento = l.dataHora("deliveryIFoodAgendadoDataHoraFinal");
            d.iFood = i;
        }
        d.idCatalogoOnline = l.texto("deliveryCatalogoOnlineId");
        d.codigoCatalogoOnline = l.texto("deliveryCatalogoOnlineCodigo");
        d.idPedidoAppEntregador = l.texto("idPedidoAppEntregador");
        if (l.presente("deliveryStatusRovix"))
            d.statusRovix = EnumStatusEntregaRovixHelper::getByValue(l.inteiro("deliveryStatusRovix"));
        d.idConfigCupomDesconto = l.texto("idCupom");
        d.codigoCupom = l.texto("codigoCupom");
        d.descricaoCupom = l.texto("descricaoCupom");
        // No default here: an unset value stays distinct from false, that is, from a discount in
        // money. The same goes for the applied discount, where unset is not 0.
        d.isDescontoPercentualCupom = l.flag("isDescontoPercentualCupom");
        d.tipoAplicacaoCupom = EnumAplicacaoCupomHelper::getByCodigo(l.inteiro("tipoAplicacaoCupom"));
        d.valorDescontoAplicadoCupom = l.numero("valorDescontoAplicadoCupom");
        v.delivery = d;
    } else if (v.tipoVenda == EnumTipoVenda::autoatendimento) {
        // Self-service sales take nothing but the delivery type from the JSON. Any status, fee,
        // coupon or iFood key is left unread, and those fields keep what VendaDelivery starts
        // with.
        VendaDelivery d;
        d.tipoEntrega = EnumDeliveryTipoEntregaHelper::getByValue(l.inteiro("deliveryTipoEntrega"));
        v.delivery = d;
    }

    // A null pointer means there is no attendance object, and v.atendimento then stays unset.
    if (const Json* atendimento = l.objeto("vendaAtendimento")) {
        VendaAtendimentoContract contract(VendaAtendimentoDto(), idDispositivoAnterior);
        contract.fromJson(*atendimento);
        v.atendimento = *contract.record();
    }
    // With an id the courier's name becomes required; without one, the other courier keys are
    // ignored.
    if (l.presente("idEntregador")) {
        EntregadorConfigDto en;
        en.base = BaseDtoFields{l.texto("idEntregador"), {}, {}, {}};
        en.nome = l.textoObrigatorio("nomeEntregador");
        en.cpfCnpj = l.texto("cpfCnpjEntregador");
        en.fone = l.texto("foneEntregador");
        en.appEntregadorIdVinculacao = l.texto("idVinculacaoEntregador");
        en.rovixHabilitado = l.flag("rovixHabilitado").value_or(false);
        v.entregador = en;
    }

    v.dataHoraFinalizada = l.dataHora("dataHoraFinalizada");
    // Kept without a default, so that a sale with no answer is not turned into one known not to be
    // cancelled.
    v.vendaCancelada = l.flag("canceladaPeloUsuario");
    // Version and split count fall back to 1, whereas the amounts below fall back to 0.
    v.versao = l.inteiro("versao").value_or(1);
    v.quantidadeRateio = l.inteiro("quantidadeRateio").value_or(1);
    // Totals are taken as sent and not checked against the items read above, so a missing total is
    // 0 even if there are items.
    v.valorTotalBrutoItens = l.numero("valorTotalBrutoItens").value_or(0);
    v.valorTotalComplementosItens = l.numero("valorTotalComplementosItens").value_or(0);
    v.valorTotalTaxasServico = l.numero("valorTotalTaxasServico").value_or(0);
    v.valorTotalDescontoReaisItens = l.numero("valorTotalDescontoReaisItens").value_or(0);
    v.valorTotalLiquidoItens = l.numero("valorTotalLiquidoItens").value_or(0);
    v.descontoPercentual = l.numero("descontoPercentual").value_or(0);
    v.descontoReais = l.numero("descontoReais").value_or(0);
    v.informadoDescontoPercentualOuReais = l.flag("informadoDescontoPercentualOuReais");
    v.valorTotal = l.numero("valorTotal").value_or(0);
    v.valorTotalLiquido = l.numero("valorTotalLiquido").value_or(0);
    v.valorTotalLiquidoRecebimentos = l.numero("valorTotalLiquidoRecebimentos").value_or(0);
    v.valorTotalLiquidoDevolucoes = l.numero("valorTotalLiquidoDevolucoes").value_or(0);
    v.valorPago = l.numero("valorPago").value_or(0);
    v.valorTroco = l.numero("valorTroco").value_or(0);
    v.idOperador = l.texto("idOperador");
    v.cpfCnpjNotaFiscal = l.texto("cpfNotaFiscal");
    // Not written: the link reaches the centralised base through its own upload, and the
    // server answers it here.
    v.idNotaFiscal = l.texto("idNotaFiscal");
    v.observacao = l.texto("observacao");
    v.codigoVenda = l.inteiro("codigo");
    v.codigoDispositivo = l.inteiro("codigoDispositivo");
    v.finalizacaoAtendimentos = l.flag("finalizacaoAtendimentos").value_or(false);
    v.numeroAtendimento = l.inteiro("numeroAtendimento");
    v.linkLocalizacaoEntregador = l.texto("linkLocalizacaoEntregador");
    // Not part of the JSON: a sale that was read is marked as not shareable, whatever the held
    // record said before.
    v.podeSerCompartilhada = false;

    // From here on the former device id is gone; the nested readers that needed it have already
    // run.
    idDispositivo_ = l.texto("idDispositivo");
    v.idDispositivo = idDispositivo_;
    // The attendance number is kept only on the device that made the sale. With number 12 from
    // device "A", a reader whose own id is "A" keeps 12 and one whose id is "B" drops it. This has
    // to follow both the reading of the number and the assignment of the device id.
    if (v.idDispositivo != BaseCentralizadaState::idDispositivo()) v.numeroAtendimento = std::nullopt;
    record_ = v;
    return *this;
}
