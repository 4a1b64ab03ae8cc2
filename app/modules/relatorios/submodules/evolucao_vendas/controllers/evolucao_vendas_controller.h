#pragma once

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/pdv/submodules/venda/dtos/evolucao_venda_dto.h"
#include "app/shared/components/filtros/ultima_consulta.h"
#include "app/shared/stores/observable_store.h"

class VendaRepositoryLocal;

// The sales evolution ("Evolução de vendas"): the value sold in the filtered period, less the
// goods taken back, summed by hour (grouping 0), day of the month (1), weekday (2) and month (3),
// read one grouping after the other.
class EvolucaoVendasController : public ObservableStore {
    Q_OBJECT
public:
    static constexpr int kAgrupamentos = 4;

    struct Servicos {
        std::shared_ptr<const VendaRepositoryLocal> repository;
        UltimaConsulta::Executor executarConsulta{};
    };

    struct Filtros {
        QDateTime dataHoraInicial;
        QDateTime dataHoraFinal;
        // A recurring slice of each day, month, week or year (a grouping's number), its end below
        // its start wrapping round.
        int tipoIntervalo = 0;
        std::optional<int> intervaloInicial;
        std::optional<int> intervaloFinal;
        QString idGrupo;
        QString idSubgrupo;
        QString idDispositivo;
        QString idOperador;
    };

    explicit EvolucaoVendasController(Servicos servicos, QObject* parent = nullptr);

    // Sets every grouping loading and reads them in order on a worker; completes once the hours
    // are in, the other groupings following on their own. A failed grouping keeps its points and
    // those of the groupings after it, clears their loading flags and stops the chain: the hours'
    // failure reaches the caller, a later one `aoFalharDepois`. A filtering started meanwhile
    // replaces the chain.
    QCoro::Task<> filtrar(Filtros filtros);
    void setAoFalharDepois(std::function<void(std::exception_ptr)> aoFalhar) { aoFalharDepois_ = std::move(aoFalhar); }

    bool evolucaoDasVendasFiltrada() const { return filtrada_; }
    const QList<EvolucaoVendaDto>& vendas(int agrupador) const { return vendas_.at(std::size_t(agrupador)); }
    bool carregando(int agrupador) const { return carregando_.at(std::size_t(agrupador)); }
    // The grouping on screen.
    int agrupador() const { return agrupador_; }
    void setAgrupador(int agrupador);
    bool temItens() const { return !vendas_[0].isEmpty(); }
    // The loading flag of the grouping on screen.
    bool filtrando() const;
    // The hours' values summed in whole cents.
    double valorTotal() const;

    static const QStringList& titulo();
    // "09:00", "7", "Domingo", "Janeiro"; "" for any other grouping.
    static QString getDescricaoAgrupador(int agrupador, int chave);

private:
    // How a grouping's read ended: in (no failure), failed, or replaced by a later filtering,
    // after which nothing more is done.
    struct Fim {
        std::exception_ptr falha;
        bool substituida = false;
    };
    QCoro::Task<Fim> consultar(int agrupador, Filtros filtros);
    QCoro::Task<> continuar(Filtros filtros);
    void pararEm(int agrupador);

    Servicos s_;
    UltimaConsulta consultas_;
    std::function<void(std::exception_ptr)> aoFalharDepois_;
    bool filtrada_ = false;
    std::array<QList<EvolucaoVendaDto>, kAgrupamentos> vendas_{};
    std::array<bool, kAgrupamentos> carregando_{};
    int agrupador_ = 0;
};
