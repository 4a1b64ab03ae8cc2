/*
 * Writes the sale first, through the blocks shared with the other receipts, and then the delivery
 * details, which come from optional parts of the order. `corpo` sets the order of the sections and
 * calls `entregaCobranca` only for a sale that has a delivery. The conference note comes last in
 * the body, while the sale's own observation goes out separately through `nota`.
 */
#include "app/modules/comprovante_pdf/receipts/receipt_conferencia.h"

#include "app/modules/comprovante_pdf/receipts/receipt_empresa_factory.h"
#include "app/modules/comprovante_pdf/receipts/receipt_venda_blocos.h"
#include "app/modules/integracoes/delivery/enums/enum_delivery_forma_pagamento_entrega.h"
#include "app/modules/integracoes/delivery/enums/enum_delivery_momento_cobranca.h"
#include "app/modules/integracoes/delivery/enums/enum_delivery_tipo_entrega.h"
#include "pkg_utils/extensions/double_extension.h"

ReceiptConferencia::ReceiptConferencia(const DadosEmpresaDto& dadosEmpresa, VendaDto venda, QString observacaoConferencia)
    : Receipt(ReceiptEmpresaFactory::fromDto(dadosEmpresa)),
      venda_(std::move(venda)),
      observacaoConferencia_(std::move(observacaoConferencia)) {}

QString ReceiptConferencia::nomeArquivo() const {
    return nomeNoHorario(QStringLiteral("conferencia"));
}

void ReceiptConferencia::corpo(ReceiptPagina& pagina) const {
    pagina.titulo(QStringLiteral("Conferência").toUpper() + QStringLiteral(" - ") + QStringLiteral("Venda").toUpper() +
                  u' ' + venda_.codigoVendaDisplay());
    if (venda_.numeroAtendimento)
        pagina.titulo(QStringLiteral("Nro. atendimento ") + QString::number(*venda_.numeroAtendimento));
    // The last argument is true only for a delivery to an address; a sale without delivery, or
    // with no delivery type set, passes false.
    if (venda_.cliente)
        ReceiptVendaBlocos::cliente(pagina, *venda_.cliente,
                                    venda_.delivery && venda_.delivery->tipoEntrega == EnumDeliveryTipoEntrega::entregaNoEndereco);
    pagina.divisor();
    ReceiptVendaBlocos::itens(pagina, venda_);
    ReceiptVendaBlocos::totais(pagina, venda_, true);
    pagina.divisor();
    if (venda_.delivery) entregaCobranca(pagina, *venda_.delivery);
    // A note made only of blanks counts as none, which also drops its divider; any other note is
    // printed as it was typed, without trimming.
    if (!observacaoConferencia_.trimmed().isEmpty()) {
        pagina.divisor();
        pagina.texto(observacaoConferencia_, Qt::AlignLeft, 17, false, {8, 8, 3, 3});
    }
}

// Writes origin, delivery type, courier and moment of collection, then how the money is collected.
// Missing values in the origin, type and moment lines give an empty text, not a skipped line; the
// courier line appears only when there is one.
void ReceiptConferencia::entregaCobranca(ReceiptPagina& pagina, const VendaDelivery& delivery) const {
    const auto linha = [&](const QString& texto) { pagina.texto(texto, Qt::AlignLeft, 17, false, {8, 8, 6, 6}); };
    QStringList origem;
    // iFood takes precedence when both origins are present, and its order falls back to the
    // catalogue's code when its own is empty. A scheduled iFood order with code 1234 reads "iFood
    // | Código 1234 | " followed by its schedule.
    if (delivery.iFood || !delivery.idCatalogoOnline.isEmpty()) {
        origem << (delivery.iFood ? QStringLiteral("iFood") : QStringLiteral("Catálogo Online"));
        const QString codigo =
            delivery.iFood && !delivery.iFood->codigo.isEmpty() ? delivery.iFood->codigo : delivery.codigoCatalogoOnline;
        origem << QStringLiteral("Código ") + codigo;
        if (delivery.iFood && delivery.iFood->agendado) origem << delivery.iFood->agendamentoDisplay();
    }
    linha(origem.join(QStringLiteral(" | ")));
    linha(delivery.tipoEntrega ? EnumDeliveryTipoEntregaHelper::descricao(*delivery.tipoEntrega) : QString());
    if (venda_.entregador) linha(QStringLiteral("Entregador: ") + venda_.entregador->nome);
    const std::optional<VendaDeliveryPagamento>& cobrar = delivery.pagamento;
    linha(cobrar && cobrar->momentoCobranca ? EnumDeliveryMomentoCobrancaHelper::descricao(*cobrar->momentoCobranca)
                                            : QString());
    // Everything below reads the payment, so an order without one ends here, after the empty
    // moment line.
    if (!cobrar) return;
    // Remembers whether a collection line was written, so that the closing space is added only
    // below one.
    bool cobranca = false;
    if (delivery.tipoEntrega == EnumDeliveryTipoEntrega::entregaNoEndereco &&
        cobrar->momentoCobranca == EnumDeliveryMomentoCobranca::cobrancaNaEntrega) {
        linha(QStringLiteral("Pagamento em ") +
              (cobrar->formaPagamentoEntrega
                   ? EnumDeliveryFormaPagamentoEntregaHelper::descricao(*cobrar->formaPagamentoEntrega)
                   : QString()));
        cobranca = true;
    }
    // The change-for amount only for cash, as on the thermal bill: an order without a method
    // names no cash, though its NFC-e, which must declare some means of payment, takes it as cash.
    if (cobrar->formaPagamentoEntrega == EnumDeliveryFormaPagamentoEntrega::cartao &&
        !cobrar->bandeiraCartao.trimmed().isEmpty()) {
        // The brand and change lines depend on the method alone, not on the moment of collection,
        // so they can appear without the "Pagamento em" line above.
        linha(QStringLiteral("Bandeira ") + cobrar->bandeiraCartao);
        cobranca = true;
    } else if (cobrar->formaPagamentoEntrega == EnumDeliveryFormaPagamentoEntrega::dinheiro &&
               venda_.dinheiroNaEntrega() > 0) {
        linha(QStringLiteral("Troco para ") + DoubleExtension::money(venda_.dinheiroNaEntrega()));
        cobranca = true;
    }
    if (cobranca) pagina.espaco(12);
}
