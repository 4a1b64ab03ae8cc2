#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include <nlohmann/json.hpp>

#include "app/modules/integracoes/delivery/enums/enum_entregador_formas_pagamento_entrega.h"
#include "app/modules/pdv/submodules/venda/enums/enum_status_entrega_rovix.h"

class GeolocalizacaoDto;
class VendaDto;
struct VendaItemDto;
struct VendaItemComposicaoDto;

// The order the driver app receives for a delivery sale and answers back, with its lines,
// their add-ons or parts, and its payments. Plain values: built once, written with toJson in
// the service's key order, read with fromJson from the service's answers (a required key
// missing or of another type fails the reading). Money and quantities go as the sale holds
// them; nothing is rounded here. Dates are local times without a zone.

// An add-on of a line, or a part of a composed line (value 0).
struct EntregadorSubItemDto {
    QString id;
    QString externalId;
    QString descricao;
    double valor = 0;

    nlohmann::ordered_json toJson() const;
    static EntregadorSubItemDto fromJson(const nlohmann::ordered_json& json);
};

struct PedidoEntregadorItemDto {
    QString id;
    QString externalId;
    double quantidade = 0;
    int casasDecimais = 0;
    double valorUnitario = 0;
    QList<EntregadorSubItemDto> subitens;
    double desconto = 0;
    double acrescimo = 0;
    bool cancelado = false;
    std::optional<QString> observacao;
    QString descricao;
    // The unit price again, not the line's total: the app multiplies.
    double valor = 0;
    QString descricaoUnidade;

    // A plain line with its add-ons.
    static PedidoEntregadorItemDto fromVendaItemDto(const VendaItemDto& item);
    // A composed line: its parts not cancelled (value 0), then its add-ons.
    static PedidoEntregadorItemDto fromVendaItemComposicaoDto(const VendaItemComposicaoDto& composicao);
    nlohmann::ordered_json toJson() const;
    static PedidoEntregadorItemDto fromJson(const nlohmann::ordered_json& json);
};

struct FormaPagamentoEntregadorDto {
    QString id;
    QString externalId;
    // The driver-app order the payment belongs to.
    QString idPedido;
    QDateTime dataHoraCriado;
    QDateTime dataHoraAlterado;
    std::optional<EnumEntregadorFormasPagamentoEntrega> pagamentoForma;
    double valor = 0;
    // Set only by the app: a PIX received through the digital account.
    std::optional<QString> contaDigitalPixEndToEndId;
    std::optional<QString> cnpjInstituicaoFinanceira;

    // A payment of this program's: a new time-based externalId, both times now.
    static FormaPagamentoEntregadorDto fromFormaPagamento(std::optional<EnumEntregadorFormasPagamentoEntrega> forma,
                                                          QString id, QString idPedido, double valor);
    nlohmann::ordered_json toJson() const;
    // A kind no member has fails with "Forma de pagamento inválida.".
    static FormaPagamentoEntregadorDto fromJson(const nlohmann::ordered_json& json);
};

// The company the order is from, as the company data holds it.
struct EmpresaPedidoEntregador {
    QString nome;
    QString cpfCnpj;
};

class PedidoEntregadorDto {
public:
    QString id;
    EnumStatusEntregaRovix status = EnumStatusEntregaRovix::pendente;
    QString externalId;
    QString logradouro;
    QString numero;
    QString cep;
    std::optional<QString> complemento;
    QString bairro;
    QString cidade;
    QString uf;
    std::optional<QString> referencia;
    QDateTime dataHoraPedidoRealizado;
    QList<PedidoEntregadorItemDto> itens;
    double taxa = 0;
    double acrescimo = 0;
    double desconto = 0;
    double valorTotal = 0;
    double valorTotalLiquido = 0;
    double trocoParaQuanto = 0;
    QList<FormaPagamentoEntregadorDto> formasPagamento;
    QString nome;
    QString telefone;
    std::optional<QString> empresa;
    std::optional<QString> cpfCnpjEmpresa;
    QString observacao;
    QString idVinculacaoEntregador;
    QString numeroPedido;
    // The digital account's token, so the app can charge a PIX for the store: a secret, which
    // the log's redaction masks under its key.
    std::optional<QString> tokenContaDigital;
    std::optional<qint64> idOrdemPagamento;
    std::optional<double> latitude;
    std::optional<double> longitude;

    // The order of a delivery sale that has a customer. An order sent before keeps its app id
    // (and its payments that id); a first one gets a new time-based id and its payments a random
    // order id of their own until the app answers. An operation entry among the payments fails
    // with "Forma de pagamento inválida.".
    static PedidoEntregadorDto fromVendaDto(const std::optional<QString>& tokenContaDigital,
                                            const std::optional<GeolocalizacaoDto>& endereco, const VendaDto& venda,
                                            const std::optional<EmpresaPedidoEntregador>& empresa);
    // Both times of the message are the moment it is written.
    nlohmann::ordered_json toJson() const;
    static PedidoEntregadorDto fromJson(const nlohmann::ordered_json& json);
};

// The request that tells the app a delivery's sale was finished, with the payments it was
// paid with; the app finds the order through their idPedido and the driver.
struct FinalizarPedidoEntregador {
    std::optional<QList<FormaPagamentoEntregadorDto>> data;
    QString idEntregador;

    // From the sale being finished: one payment per payment of the sale.
    static FinalizarPedidoEntregador fromVendaDto(const VendaDto& venda);
    nlohmann::ordered_json toJson() const;
};
