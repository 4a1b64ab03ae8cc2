#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/shared/utils/coleta_erros_util.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {

[[noreturn]] void falha(const QString& mensagem) { throw AppException(mensagem); }

// What the maker reads of a sale written from the cloud although it breaks a rule.
nlohmann::ordered_json resumo(const VendaDto& v) {
    using json = nlohmann::ordered_json;
    const auto texto = [](const auto& valor, auto descricao) { return valor ? json(descricao(*valor).toStdString()) : json(); };
    const std::optional<VendaDeliveryPagamento> pagamentoEntrega = v.delivery ? v.delivery->pagamento : std::nullopt;
    json entrega{{"status", v.delivery ? texto(v.delivery->status, EnumDeliveryPedidoStatusHelper::descricao) : json()},
                 {"tipoEntrega", v.delivery ? texto(v.delivery->tipoEntrega, EnumDeliveryTipoEntregaHelper::descricao) : json()},
                 {"momentoCobranca", pagamentoEntrega ? texto(pagamentoEntrega->momentoCobranca,
                                                              EnumDeliveryMomentoCobrancaHelper::descricao)
                                                      : json()},
                 {"formaPagamentoEntrega", pagamentoEntrega ? texto(pagamentoEntrega->formaPagamentoEntrega,
                                                                    EnumDeliveryFormaPagamentoEntregaHelper::descricao)
                                                            : json()},
                 {"troco", pagamentoEntrega ? json(pagamentoEntrega->troco) : json()},
                 {"taxaEntrega", v.delivery && v.delivery->taxaEntrega ? json(v.delivery->taxaEntrega->valor) : json()}};
    json pagamentos = json::array();
    for (const VendaFormaPagamentoDto& f : v.pagamento.formasPagamento())
        pagamentos.push_back({{"idFormaPagamento", f.base ? json(f.base->id.toStdString()) : json()},
                              {"formaPagamento", texto(f.formaPagamento, EnumFormaPagamentoExtension::descricao)},
                              {"valor", f.valor},
                              {"valorVenda", f.valorVenda}});
    return {{"idVenda", (v.base ? v.base->id : QString()).toStdString()},
            {"tipoVenda", v.tipoVenda ? EnumTipoVendaHelper::descricao(*v.tipoVenda).toStdString() : std::string()},
            {"finalizada", !v.dataHoraFinalizada.isNull()},
            {"valorTotal", v.valorTotal},
            {"valorPago", v.valorPago},
            {"descontoPercentual", v.descontoPercentual},
            {"descontoReais", v.descontoReais},
            {"isDelivery", v.tipoVenda == EnumTipoVenda::delivery},
            // The key is the one the maker's service reads.
            {"delvery", entrega},
            {"formasPagamento", pagamentos}};
}

void validarDelivery(const VendaDto& v) {
    if (!v.delivery) falha(QStringLiteral("Venda do tipo \"Delivery\" deve conter informações do Delivery."));
    const VendaDelivery& d = *v.delivery;
    if (d.taxaEntrega && d.taxaEntrega->valor < 0) falha(QStringLiteral("O valor da taxa deve ser maior ou igual a zero."));
    if (!v.cliente || v.cliente->nomeCliente.trimmed().isEmpty())
        falha(QStringLiteral("Deve ser informado um cliente para o delivery."));
    if (!d.status) falha(QStringLiteral("Deve ser informado um status inicial para o delivery."));
    if (!d.tipoEntrega) falha(QStringLiteral("Deve ser informado um tipo de entrega para o delivery."));
    if (!d.pagamento || !d.pagamento->momentoCobranca)
        falha(QStringLiteral("Deve ser informado o momento da cobrança quando for um delivery."));
    const bool noEndereco = d.tipoEntrega == EnumDeliveryTipoEntrega::entregaNoEndereco;
    if (noEndereco && d.pagamento->momentoCobranca == EnumDeliveryMomentoCobranca::cobrancaNaEntrega &&
        !d.pagamento->formaPagamentoEntrega)
        falha(QStringLiteral("Deve ser informada a forma de pagamento na entrega do pedido Delivery."));
    // Cash below what is left to pay is no change-for amount whatever the kind of order (one
    // without a method is taken as cash); an order from the cloud is saved all the same.
    const double troco = d.pagamento->troco;
    if (d.pagamento->formaPagamentoEntrega.value_or(EnumDeliveryFormaPagamentoEntrega::dinheiro) ==
            EnumDeliveryFormaPagamentoEntrega::dinheiro &&
        troco > 0 &&
        DoubleExtension::toCents(troco) < DoubleExtension::toCents(v.valorTotal) - DoubleExtension::toCents(v.valorPago))
        falha(QStringLiteral(
            "O valor de \"Troco para quanto\", quando informado, deve ser maior ou igual ao valor total da Negociação."));
    if (noEndereco) {
        const auto& endereco = v.cliente->endereco;
        if (!endereco || endereco->logradouro.trimmed().isEmpty() || !endereco->cidade || endereco->numero.trimmed().isEmpty())
            falha(QStringLiteral("Deve ser informado o endereço completo do cliente para atendimento com entrega no endereço."));
    }
    if (d.status)
        if (const std::optional<QString> motivo = EnumDeliveryPedidoStatusHelper::incompatibilidade(*d.status, d.tipoEntrega))
            falha(*motivo);
}

}  // namespace

void VendaRepositoryLocal::validate(const VendaDto& venda, bool validacaoTolerante) const {
    if (!validacaoTolerante) {
        validar(venda, false);
        return;
    }
    try {
        validar(venda, true);
    } catch (const AppException& e) {
        ColetaErrosUtil::validacaoVenda(resumo(venda), e.message(), QString());
    }
}

// Children are checked by their own repositories when they are written; these are the sale's rules.
void VendaRepositoryLocal::validar(const VendaDto& v, bool) const {
    const int dias = diasEmContingencia_ ? diasEmContingencia_() : 0;
    if (dias >= 30)
        falha(QStringLiteral("A emissão da NFC-e está em contingência offline a %1 dias.\n"
                             "Para realizar a venda desabilite a contingência offline.")
                  .arg(dias));
    if (!v.tipoVenda) falha(QStringLiteral("A venda deve ter algum tipo."));
    const bool finalizada = !v.dataHoraFinalizada.isNull();
    const bool deletada = v.base && v.base->isDeleted();
    if (v.tipoVenda == EnumTipoVenda::negociacao) {
        if (!finalizada) falha(QStringLiteral("Venda do tipo \"Negociação\" deve ser finalizada."));
        if (!v.podeSerFinalizada()) falha(QStringLiteral("A Negociação não pode ser finalizada."));
    }
    if (v.tipoVenda == EnumTipoVenda::atendimento && !(v.valorTotal > 0) && finalizada && !deletada)
        falha(QStringLiteral("O valor total para finalizar um Atendimento deve ser maior que zero."));
    if (finalizada && v.valorPago < v.valorTotal)
        falha(QStringLiteral("O valor total pago deve ser maior ou igual ao valor total da Negociação."));
    if ((v.descontoPercentual > 0) != (v.descontoReais > 0) && !v.itensNaoCancelados().isEmpty())
        falha(QStringLiteral("O desconto em percentual e o desconto em reais devem ser informados."));
    if (v.descontoPercentual < 0 || v.descontoPercentual >= 100)
        falha(QStringLiteral("O desconto percentual deve ser maior ou igual a zero e menor que cem."));
    const double taxaEntrega = v.delivery && v.delivery->taxaEntrega ? v.delivery->taxaEntrega->valor : 0;
    const double limite = v.valorTotalLiquidoItens + v.valorTotalTaxasServico.value_or(0) + taxaEntrega;
    if (v.descontoReais < 0 || (v.descontoReais != 0 && v.descontoReais >= limite))
        falha(QStringLiteral("O desconto em reais deve ser maior ou igual a zero e menor que o valor total da negociação."));
    if (v.tipoVenda == EnumTipoVenda::delivery) validarDelivery(v);

    double crediario = 0;
    bool temCrediario = false;
    for (const VendaFormaPagamentoDto& f : v.pagamento.formasPagamento()) {
        if ((f.base && f.base->isDeleted()) || f.formaPagamento != EnumFormaPagamento::crediario) continue;
        temCrediario = true;
        crediario += f.valor;
    }
    if (!temCrediario) return;
    if (v.idCliente().isEmpty())
        falha(QStringLiteral(
            "É necessário salvar o cliente para realizar uma Negociação com forma de pagamento em \"Crediário\"."));
    if (DoubleExtension::toRound(crediario, 2) > v.valorTotal)
        falha(QStringLiteral("O valor pago em 'Crediário' não pode ultrapassar o valor total da Negociação."));
}
