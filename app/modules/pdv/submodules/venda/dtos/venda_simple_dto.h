#pragma once

#include <QSharedData>
#include <QSharedDataPointer>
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
    // Given, so that a list's new row starts from the members' own initial values alone: a
    // row built as T() would be zeroed whole first, a year's list paying that for every sale.
    VendaSimpleDto() {}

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
    std::optional<EnumTipoVenda> tipoVenda;
    std::optional<EnumDeliveryPedidoStatus> statusDelivery;
    // Comma-joined payment method values and, in the same order, their amounts.
    QString formaPagamento;
    QString valoresPagamento;
    int notaFiscalSerie = 0;
    int notaFiscalNumero = 0;
    std::optional<EnumModelo> notaFiscalModelo;
    int notaFiscalSubstitutaSerie = 0;
    int notaFiscalSubstitutaNumero = 0;
    std::optional<EnumModelo> notaFiscalSubstitutaModelo;

    // The texts few sales carry: the customer's tax ids, the note, the delivery order's id and
    // the table session's identifier, table and tab. Null, as read, when absent; a null one set
    // on a row that has none of them takes no room.
    const QString& cpfCliente() const { return raro(&Raros::cpfCliente); }
    const QString& cnpjCliente() const { return raro(&Raros::cnpjCliente); }
    const QString& observacao() const { return raro(&Raros::observacao); }
    const QString& idIFood() const { return raro(&Raros::idIFood); }
    const QString& identificador() const { return raro(&Raros::identificador); }
    const QString& idMesa() const { return raro(&Raros::idMesa); }
    const QString& idComanda() const { return raro(&Raros::idComanda); }
    void setCpfCliente(QString valor) { setRaro(&Raros::cpfCliente, std::move(valor)); }
    void setCnpjCliente(QString valor) { setRaro(&Raros::cnpjCliente, std::move(valor)); }
    void setObservacao(QString valor) { setRaro(&Raros::observacao, std::move(valor)); }
    void setIdIFood(QString valor) { setRaro(&Raros::idIFood, std::move(valor)); }
    void setIdentificador(QString valor) { setRaro(&Raros::identificador, std::move(valor)); }
    void setIdMesa(QString valor) { setRaro(&Raros::idMesa, std::move(valor)); }
    void setIdComanda(QString valor) { setRaro(&Raros::idComanda, std::move(valor)); }

    // Deleted or cancelled by the user: a listing shows it marked and leaves it out of its totals.
    bool cancelada() const { return !dataHoraDeletado.isNull() || vendaCancelada; }
    // "001.25".
    QString codigoVendaDisplay() const { return codigoVendaDisplay(codigoDispositivo, codigoVenda); }
    // The device's code padded to three digits, ".", the sale's code: a sale's number wherever a
    // listing shows it.
    static QString codigoVendaDisplay(qint64 codigoDispositivo, qint64 codigoVenda);
    // The CNPJ when there is one, else the CPF (may be absent).
    QString cnpjOuCpfCliente() const;
    // "Cliente não informado", "Ana " or "Ana (12345678909)": the tax id as stored.
    QString clienteDisplay() const;
    // "(comanda 7)", "(mesa 12)", "(avulso Ana)"; empty for the sale that closes several tabs.
    QString tipoVendaDisplay() const;
    // The sale as a listing's PDF and CSV name it: "001.25", "001.25 (delivery)",
    // "001.25 (mesa 12)", followed by " Canc." when cancelled.
    QString codigoNoRelatorio() const;

private:
    // Kept apart and shared by the row's copies until one of them changes: most of a year's
    // rows carry none, and hold a null pointer instead of seven texts.
    struct Raros : QSharedData {
        QString cpfCliente;
        QString cnpjCliente;
        QString observacao;
        QString idIFood;
        QString identificador;
        QString idMesa;
        QString idComanda;
    };

    const QString& raro(QString Raros::*campo) const {
        static const QString ausente;
        return raros_ ? raros_.constData()->*campo : ausente;
    }
    void setRaro(QString Raros::*campo, QString valor) {
        if (!raros_) {
            if (valor.isNull()) return;
            raros_ = new Raros;
        }
        raros_.data()->*campo = std::move(valor);
    }

    QSharedDataPointer<Raros> raros_;
};

// Every member moves as its bytes (texts, times, plain values and the pointer to the rare
// texts, no pointer into the record itself), so a list of a year's rows grows without copying
// each row it has read.
Q_DECLARE_TYPEINFO(VendaSimpleDto, Q_RELOCATABLE_TYPE);
