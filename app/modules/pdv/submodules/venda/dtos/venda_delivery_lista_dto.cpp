#include "app/modules/pdv/submodules/venda/dtos/venda_delivery_lista_dto.h"

#include <stdexcept>

#include "pkg_utils/utils/date_time_utils.h"

namespace {

bool presente(const SqlRow& row, const char* column) {
    const auto it = row.constFind(QString::fromLatin1(column));
    return it != row.cend() && !it->isNull();
}

QString textoDaColuna(const SqlRow& row, const char* column) {
    return presente(row, column) ? row.value(QString::fromLatin1(column)).toString() : QString();
}

std::optional<int> inteiroDaColuna(const SqlRow& row, const char* column) {
    if (!presente(row, column)) return std::nullopt;
    return row.value(QString::fromLatin1(column)).toInt();
}

bool flagDaColuna(const SqlRow& row, const char* column) { return inteiroDaColuna(row, column) == 1; }

// The board must still open when a stored time is malformed.
QDateTime dataHoraTolerante(const SqlRow& row, const char* column) {
    try {
        return DateTimeUtils::parseIfNotNull(textoDaColuna(row, column));
    } catch (const std::exception&) {
        return QDateTime();
    }
}

}  // namespace

VendaDeliveryListaDto VendaDeliveryListaDto::fromMap(const SqlRow& row) {
    if (!presente(row, "id_venda")) throw std::invalid_argument("VendaDeliveryListaDto.fromMap: linha sem id_venda");
    VendaDeliveryListaDto record;

    record.cliente.idClienteEndereco = textoDaColuna(row, "id_cliente_endereco_selecionado");
    record.cliente.nomeCliente = presente(row, "nome_cliente") ? textoDaColuna(row, "nome_cliente") : QStringLiteral("");
    // Without a name the sale keeps no customer (its own read takes none), so no address either.
    if (presente(row, "nome_cliente")) record.cliente.endereco = VendaClienteDto::enderecoFromMap(row);

    record.delivery.status = EnumDeliveryPedidoStatusHelper::getByValue(inteiroDaColuna(row, "delivery_status"));
    if (presente(row, "delivery_ifood_id")) {
        VendaDeliveryIFood iFood;
        iFood.id = textoDaColuna(row, "delivery_ifood_id");
        iFood.codigo = presente(row, "delivery_ifood_codigo") ? textoDaColuna(row, "delivery_ifood_codigo") : QStringLiteral("");
        iFood.consumidorSolicitouCancelamento = flagDaColuna(row, "delivery_ifood_consumidor_solicitou_cancelamento");
        iFood.canceladoPeloIFood = flagDaColuna(row, "delivery_ifood_cancelado_pelo_ifood");
        iFood.agendado = flagDaColuna(row, "delivery_ifood_agendado");
        record.delivery.iFood = iFood;
    }

    record.base.id = textoDaColuna(row, "id_venda");
    record.base.dataHoraCriado = dataHoraTolerante(row, "data_hora_criado");
    record.idNotaFiscal = textoDaColuna(row, "id_nota_fiscal");
    record.idDispositivo = textoDaColuna(row, "id_dispositivo");
    record.canceladoPeloIFood = flagDaColuna(row, "delivery_ifood_cancelado_pelo_ifood");
    record.consumidorSolicitouCancelamento = flagDaColuna(row, "delivery_ifood_consumidor_solicitou_cancelamento");
    record.delivery.idCatalogoOnline = textoDaColuna(row, "delivery_catalogo_online_id");
    record.delivery.codigoCatalogoOnline = textoDaColuna(row, "delivery_catalogo_online_codigo");
    record.delivery.statusRovix = EnumStatusEntregaRovixHelper::getByValue(inteiroDaColuna(row, "delivery_status_entrega_rovix"));
    record.delivery.tipoEntrega = EnumDeliveryTipoEntregaHelper::getByValue(inteiroDaColuna(row, "delivery_tipo_entrega"));
    record.delivery.statusDataHora = dataHoraTolerante(row, "delivery_status_data_hora");
    return record;
}
