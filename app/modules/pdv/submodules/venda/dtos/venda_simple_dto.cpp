/*
 * Builds the labels that listings show for a sale from the columns of its row. The report name
 * starts from the sale code and appends the service label and the cancellation mark. The rare
 * texts are read through accessors that give null when absent.
 */
#include "app/modules/pdv/submodules/venda/dtos/venda_simple_dto.h"

QString VendaSimpleDto::codigoVendaDisplay(qint64 codigoDispositivo, qint64 codigoVenda) {
    return QString::number(codigoDispositivo).rightJustified(3, u'0') + u'.' + QString::number(codigoVenda);
}

QString VendaSimpleDto::cnpjOuCpfCliente() const { return cnpjCliente().isEmpty() ? cpfCliente() : cnpjCliente(); }

QString VendaSimpleDto::clienteDisplay() const {
    if (nomeCliente.isEmpty()) return QStringLiteral("Cliente não informado");
    const QString documento = cnpjOuCpfCliente();
    return nomeCliente + u' ' + (documento.isEmpty() ? QString() : u'(' + documento + u')');
}

QString VendaSimpleDto::codigoNoRelatorio() const {
    QString codigo = codigoVendaDisplay();
    // A row whose sale type is absent matches neither branch and shows the bare code.
    if (tipoVenda == EnumTipoVenda::delivery)
        codigo += QStringLiteral(" (delivery)");
    else if (tipoVenda == EnumTipoVenda::atendimento)
        codigo += QLatin1Char(' ') + tipoVendaDisplay();
    if (cancelada()) codigo += QStringLiteral(" Canc.");
    return codigo;
}

QString VendaSimpleDto::tipoVendaDisplay() const {
    if (identificador() == QStringLiteral("Finalização de atendimentos")) return QString();
    // Tests for null, not emptiness, so an empty id still selects its label; a row with both ids
    // reads as comanda.
    const QString tipo = !idComanda().isNull() ? QStringLiteral("comanda")
                         : !idMesa().isNull() ? QStringLiteral("mesa")
                                             : QStringLiteral("avulso");
    return u'(' + tipo + u' ' + identificador() + u')';
}
