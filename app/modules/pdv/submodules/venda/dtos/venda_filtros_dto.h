#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <optional>

#include "app/modules/pdv/submodules/venda/enums/enum_tipo_venda.h"
#include "app/modules/pdv/submodules/venda/enums/enum_venda_situacao.h"
#include "app/shared/sqflite/period_ranges.h"

// A WHERE clause over the venda table and its bound arguments, in placeholder order.
struct VendaFiltrosWhereParametersDto {
    QString where;
    QVariantList parametros;
};

// The sales-report filter. Only finished sales are ever listed.
struct VendaFiltrosDto {
    QDateTime dataHoraInicial;
    QDateTime dataHoraFinal;
    QString idCliente;
    std::optional<EnumVendaSituacao> situacao;
    QString idDispositivo;
    QString idOperador;
    // Only sales whose net total is above 0.
    bool somenteValorPositivo = false;
    std::optional<EnumTipoVenda> tipoVenda;

    // Today, 00:00:00 to 23:59:59 on the application's clock, active sales.
    static VendaFiltrosDto novo();
    // Never empty: "WHERE venda.data_hora_finalizada IS NOT NULL" at least. Every value is
    // bound; period bounds as local ISO-8601 text, compared as text with the stored times.
    VendaFiltrosWhereParametersDto whereParams() const;
    // The creation-time period of whereParams (an invalid bound is an open end), in up to
    // that many ranges to be read at once.
    PeriodRanges periodoCriado(int maxRanges = PeriodRanges::defaultMaxRanges()) const;
};
