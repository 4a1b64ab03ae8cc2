#pragma once

#include <QString>
#include <optional>

#include "app/modules/integracoes/delivery/enums/enum_delivery_pedido_status.h"
#include "app/modules/nota_fiscal/enums/enum_modelo.h"
#include "app/modules/pdv/submodules/venda/enums/enum_tipo_venda.h"
#include "pkg_utils/utils/local_instant.h"

// One row of the sales list, the sales report or the returns report, instead of a whole
// sale. Each query fills the columns its form needs; the rest stay absent (document numbers 0).
// Its times stay as the instants read: a year's list makes no QDateTime for the rows it never
// shows.
class VendaSimpleDto {
public:
    QString id;
    LocalInstant dataHoraCriado;
    LocalInstant dataHoraDeletado;
    LocalInstant dataHoraUltimaAlteracao;
    int codigoVenda = 0;
    int codigoDispositivo = 0;
    LocalInstant dataHoraFinalizada;
    QString nomeCliente;
    bool vendaCancelada = false;
    std::optional<double> valorTotalLiquido;
    std::optional<double> valorTotalDevolucoes;
    std::optional<double> valorTotal;
    QString cpfCliente;
    QString cnpjCliente;
    QString observacao;
    std::optional<EnumTipoVenda> tipoVenda;
    std::optional<EnumDeliveryPedidoStatus> statusDelivery;
    QString idIFood;
    // Comma-joined payment method values and, in the same order, their amounts.
    QString formaPagamento;
    QString valoresPagamento;
    QString identificador;
    QString idMesa;
    QString idComanda;
    int notaFiscalSerie = 0;
    int notaFiscalNumero = 0;
    std::optional<EnumModelo> notaFiscalModelo;
    int notaFiscalSubstitutaSerie = 0;
    int notaFiscalSubstitutaNumero = 0;
    std::optional<EnumModelo> notaFiscalSubstitutaModelo;

    // "001.25".
    QString codigoVendaDisplay() const;
    // The CNPJ when there is one, else the CPF (may be absent).
    QString cnpjOuCpfCliente() const;
    // "Cliente não informado", "Ana " or "Ana (12345678909)": the tax id as stored.
    QString clienteDisplay() const;
    // "(comanda 7)", "(mesa 12)", "(avulso Ana)"; empty for the sale that closes several tabs.
    QString tipoVendaDisplay() const;
};

// Every member moves as its bytes (texts, times and plain values, no pointer into the record
// itself), so a list of a year's rows grows without copying each row it has read.
Q_DECLARE_TYPEINFO(VendaSimpleDto, Q_RELOCATABLE_TYPE);

