#pragma once

#include <QString>
#include <optional>

#include "app/modules/entregador/dtos/entregador_config_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_cliente_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_delivery.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_ordem_pagamento_dto.h"
#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/sqflite/batch.h"

// One card of the delivery board: a summary of a delivery sale, read without loading the
// whole sale.
struct VendaDeliveryListaDto {
    BaseDtoFields base;
    VendaClienteDto cliente;
    QString idNotaFiscal;
    QString idDispositivo;
    bool canceladoPeloIFood = false;
    std::optional<EntregadorConfigDto> entregador;
    bool consumidorSolicitouCancelamento = false;
    VendaDelivery delivery;
    std::optional<double> valorTotal;
    std::optional<double> valorPago;
    QString pagoDescricaoDisplay;
    // The live payment orders the sale sent to a POS.
    QList<VendaOrdemPagamentoDto> ordensPagamento;

    // A row of the delivery-board query. Flags are true only for a stored 1; dates that do
    // not parse are left absent. Throws when the row has no id_venda.
    static VendaDeliveryListaDto fromMap(const SqlRow& row);

    // Where a board row's columns sit, found by their names; -1 where the row has none.
    struct Colunas {
        template <typename Row>
        explicit Colunas(const Row& row)
            : id(row.column(QStringLiteral("id_venda"))),
              criado(row.column(QStringLiteral("data_hora_criado"))),
              status(row.column(QStringLiteral("delivery_status"))),
              statusDataHora(row.column(QStringLiteral("delivery_status_data_hora"))),
              idNotaFiscal(row.column(QStringLiteral("id_nota_fiscal"))),
              idDispositivo(row.column(QStringLiteral("id_dispositivo"))),
              tipoEntrega(row.column(QStringLiteral("delivery_tipo_entrega"))),
              canceladoPeloIFood(row.column(QStringLiteral("delivery_ifood_cancelado_pelo_ifood"))),
              consumidorSolicitouCancelamento(row.column(QStringLiteral("delivery_ifood_consumidor_solicitou_cancelamento"))),
              agendado(row.column(QStringLiteral("delivery_ifood_agendado"))),
              iFoodId(row.column(QStringLiteral("delivery_ifood_id"))),
              iFoodCodigo(row.column(QStringLiteral("delivery_ifood_codigo"))),
              catalogoId(row.column(QStringLiteral("delivery_catalogo_online_id"))),
              catalogoCodigo(row.column(QStringLiteral("delivery_catalogo_online_codigo"))),
              statusRovix(row.column(QStringLiteral("delivery_status_entrega_rovix"))),
              idClienteEndereco(row.column(QStringLiteral("id_cliente_endereco_selecionado"))),
              nomeCliente(row.column(QStringLiteral("nome_cliente"))),
              endereco(row) {}
        int id, criado, status, statusDataHora, idNotaFiscal, idDispositivo, tipoEntrega, canceladoPeloIFood,
            consumidorSolicitouCancelamento, agendado, iFoodId, iFoodCodigo, catalogoId, catalogoCodigo, statusRovix,
            idClienteEndereco, nomeCliente;
        VendaClienteDto::ColunasEndereco endereco;
    };
    // The card a row holds, read by position as fromMap reads it by name: the board reads its
    // rows straight off their cursor, with no map per row. `Row` is SqlRowCursor or SqlRowMapReader.
    template <typename Row>
    static VendaDeliveryListaDto ler(const Row& row, const Colunas& c);
};
