/*
 * Turns one row of the delivery-board query into a card. The by-name entry wraps the map in a
 * reader, looks up the column positions once and hands both to the positional read, which a
 * cursor's caller uses directly, so both paths treat absent values alike. Positions and row must
 * come from the same result shape, since the read never looks at a column name again.
 */
#include "app/modules/pdv/submodules/venda/dtos/venda_delivery_lista_dto.h"

#include <stdexcept>

#include "app/shared/sqflite/sql_row_cursor.h"
#include "app/shared/sqflite/sql_row_map_reader.h"

namespace {

template <typename Row>
std::optional<int> inteiroDaColuna(const Row& row, int coluna) {
    // A null stays absent instead of becoming 0, so the enum helpers can tell a missing code from
    // a stored 0.
    const std::optional<qint64> valor = row.integer(coluna);
    return valor ? std::optional<int>(static_cast<int>(*valor)) : std::nullopt;
}

// A text the card shows as empty rather than absent.
template <typename Row>
QString textoOuVazio(const Row& row, int coluna) {
    return row.isNull(coluna) ? QStringLiteral("") : row.text(coluna);
}

// The board must still open when a stored time is malformed.
template <typename Row>
QDateTime dataHoraTolerante(const Row& row, int coluna) {
    try {
        // A time that throws while being read becomes an invalid QDateTime, and the rest of the
        // card is still filled.
        return row.dateTime(coluna);
    } catch (const std::exception&) {
        return QDateTime();
    }
}

}  // namespace

template <typename Row>
VendaDeliveryListaDto VendaDeliveryListaDto::ler(const Row& row, const Colunas& c) {
    // Checked before anything is read, so a row without a sale id yields an exception and not a
    // half-filled card.
    if (row.isNull(c.id)) throw std::invalid_argument("VendaDeliveryListaDto: linha sem id_venda");
    VendaDeliveryListaDto record;

    record.cliente.idClienteEndereco = row.text(c.idClienteEndereco);
    record.cliente.nomeCliente = textoOuVazio(row, c.nomeCliente);
    // Without a name the sale keeps no customer (its own read takes none), so no address either.
    if (!row.isNull(c.nomeCliente)) record.cliente.endereco = VendaClienteDto::enderecoDaLinha(row, c.endereco);

    record.delivery.status = EnumDeliveryPedidoStatusHelper::getByValue(inteiroDaColuna(row, c.status));
    // The marketplace part exists only when its id is stored; the two cancellation flags are also
    // copied to the card itself below, whether or not that id is there.
    if (!row.isNull(c.iFoodId)) {
        VendaDeliveryIFood iFood;
        iFood.id = row.text(c.iFoodId);
        iFood.codigo = textoOuVazio(row, c.iFoodCodigo);
        iFood.consumidorSolicitouCancelamento = row.flag(c.consumidorSolicitouCancelamento);
        iFood.canceladoPeloIFood = row.flag(c.canceladoPeloIFood);
        iFood.agendado = row.flag(c.agendado);
        record.delivery.iFood = iFood;
    }

    record.base.id = row.text(c.id);
    record.base.dataHoraCriado = dataHoraTolerante(row, c.criado);
    record.idNotaFiscal = row.text(c.idNotaFiscal);
    record.idDispositivo = row.text(c.idDispositivo);
    record.canceladoPeloIFood = row.flag(c.canceladoPeloIFood);
    record.consumidorSolicitouCancelamento = row.flag(c.consumidorSolicitouCancelamento);
    record.delivery.idCatalogoOnline = row.text(c.catalogoId);
    record.delivery.codigoCatalogoOnline = row.text(c.catalogoCodigo);
    record.delivery.statusRovix = EnumStatusEntregaRovixHelper::getByValue(inteiroDaColuna(row, c.statusRovix));
    record.delivery.tipoEntrega = EnumDeliveryTipoEntregaHelper::getByValue(inteiroDaColuna(row, c.tipoEntrega));
    record.delivery.statusDataHora = dataHoraTolerante(row, c.statusDataHora);
    return record;
}

// The template's body lives in this source file, so the cursor version is instantiated here for
// other units to link; the map version comes from its use in fromMap.
template VendaDeliveryListaDto VendaDeliveryListaDto::ler(const SqlRowCursor&, const Colunas&);

VendaDeliveryListaDto VendaDeliveryListaDto::fromMap(const SqlRow& row) {
    const SqlRowMapReader linha(row);
    return ler(linha, Colunas(linha));
}
