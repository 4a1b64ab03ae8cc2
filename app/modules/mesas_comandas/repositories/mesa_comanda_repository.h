#pragma once

#include <QList>
#include <QStringList>
#include <optional>

#include "app/modules/mesas_comandas/dtos/mesa_comanda_dto.h"
#include "app/shared/sqflite/batch.h"

// The cards of the tables-and-tabs screen, each read as one joined query. An open service is a
// live service row of a sale neither finished nor deleted; of a sale's payment orders only the
// newest one still waiting at a POS joins its card, so a sale gives one card however many
// orders it sent.
class IMesaComandaRepository {
public:
    virtual ~IMesaComandaRepository() = default;
    // Every live table (and a deleted one while it still has an open service) by number, each
    // with its open service, then the open loose services by identifier. With ids, only the
    // cards of those services.
    virtual QList<MesaComandaDto> getVendasAtendimentosMesasSimples(
        const std::optional<QStringList>& idsAtendimento = std::nullopt) const = 0;
    // Every open tab service by tab number (a deleted tab's too), then the loose ones.
    virtual QList<MesaComandaDto> getVendasAtendimentosComandasSimples(
        const std::optional<QStringList>& idsAtendimento = std::nullopt) const = 0;
    // How many open services sit at each location, a null location included.
    virtual QList<QuantidadeAtendimentoMesaDto> getQuantidadeMesasComLocalizacao() const = 0;
};

class MesaComandaRepository : public IMesaComandaRepository {
public:
    QList<MesaComandaDto> getVendasAtendimentosMesasSimples(
        const std::optional<QStringList>& idsAtendimento = std::nullopt) const override;
    QList<MesaComandaDto> getVendasAtendimentosComandasSimples(
        const std::optional<QStringList>& idsAtendimento = std::nullopt) const override;
    QList<QuantidadeAtendimentoMesaDto> getQuantidadeMesasComLocalizacao() const override;

    // One result row of either read as a card.
    static MesaComandaDto cardMesaComandaDtoFromMap(const SqlRow& row);

    // The SQL of the reads, for their plans and benchmarks.
    static QString sqlMesas(int ids);
    static QString sqlComandas(int ids);
    static QString sqlQuantidadeMesasComLocalizacao();
};
