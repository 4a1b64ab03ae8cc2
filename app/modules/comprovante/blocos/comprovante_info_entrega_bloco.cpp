/*
 * Decides whether a sale gets the delivery lines and writes them from its delivery data, each line
 * only when its value is present. seAplica is a separate question that build does not ask; build
 * itself stops only when there are no delivery data.
 */
#include "app/modules/comprovante/blocos/comprovante_info_entrega_bloco.h"

ComprovanteInfoEntregaBloco::ComprovanteInfoEntregaBloco(IComprovante& comprovante, const VendaDto& venda)
    : comprovante_(comprovante), venda_(venda) {}

bool ComprovanteInfoEntregaBloco::seAplica(const VendaDto& venda) {
    if (venda.tipoVenda == EnumTipoVenda::delivery) return true;
    return venda.tipoVenda == EnumTipoVenda::autoatendimento && venda.delivery && venda.delivery->tipoEntrega;
}

IComprovante& ComprovanteInfoEntregaBloco::build() {
    if (!venda_.delivery) return comprovante_;
    const VendaDelivery& d = *venda_.delivery;
    // An iFood order counts only with an id, and it takes precedence over an online catalogue id.
    const bool marketplace = d.iFood && !d.iFood->id.isEmpty();
    if (marketplace || !d.idCatalogoOnline.isEmpty()) {
        // An iFood order with code 1234 gives "iFood - Código 1234", followed by the schedule when
        // it is a scheduled one.
        QStringList partes{marketplace ? QStringLiteral("iFood") : QStringLiteral("Catálogo Online"),
                           QStringLiteral("Código ") + (marketplace ? d.iFood->codigo : d.codigoCatalogoOnline)};
        if (marketplace && d.iFood->agendado) partes << d.iFood->agendamentoDisplay();
        comprovante_.text(partes.join(QStringLiteral(" - ")));
    }
    if (d.tipoEntrega) comprovante_.text(EnumDeliveryTipoEntregaHelper::descricao(*d.tipoEntrega));
    if (venda_.entregador) comprovante_.text(QStringLiteral("Entregador: ") + venda_.entregador->nome);
    if (d.pagamento && d.pagamento->momentoCobranca) {
        if (*d.pagamento->momentoCobranca == EnumDeliveryMomentoCobranca::cobrancaAntecipada)
            comprovante_.text(EnumDeliveryMomentoCobrancaHelper::descricao(*d.pagamento->momentoCobranca));
        else
            comprovante_.text(QStringLiteral("Cobrança na ") +
                              (d.tipoEntrega == EnumDeliveryTipoEntrega::entregaNoEndereco ? QStringLiteral("entrega")
                                                                                          : QStringLiteral("retirada")));
    }
    return comprovante_;
}
