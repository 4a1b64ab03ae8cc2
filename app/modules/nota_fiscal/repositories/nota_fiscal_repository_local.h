#pragma once

#include <QDateTime>
#include <QList>
#include <functional>
#include <optional>

#include "app/modules/administrativo/base_centralizada/enums/enum_periodo_limpeza_xml.h"
#include "app/modules/nota_fiscal/dtos/nota_fiscal_dto.h"
#include "app/modules/nota_fiscal/dtos/nota_fiscal_serie_dto.h"
#include "app/modules/nota_fiscal/enums/enum_notas_fiscais_ordenacao.h"
#include "app/shared/repositories/single_table_repository_local.h"

// Every NF-e and NFC-e the system issued, one row each, with every query over them.
class NotaFiscalRepositoryLocal : public SingleTableRepositoryLocal<NotaFiscalDto> {
public:
    QString getTableName() const override { return QStringLiteral("nota_fiscal"); }
    // Adds the table `nota_fiscal` with its indexes to a new database's batch.
    void create(Batch& batch) const override;
    NotaFiscalDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const NotaFiscalDto& record) const override;

    struct FiltroPendentes {
        std::optional<QString> idDispositivo;
        QDateTime inicio;
        QDateTime fim;
        std::optional<bool> arquivada;
        std::optional<qint64> serie;
    };
    // Live documents to follow up: pending and `indefinida` or `naoEnviada`.
    QList<NotaFiscalDto> getPendentes(const FiltroPendentes& filtro = {}) const;
    // Live offline documents of the device still waiting, not archived, by model and series.
    QList<NotaFiscalSerieDto> getSeriesComNotasPendentes(const QString& idDispositivo) const;
    qint64 getQuantidadeNotasOfflines(const QString& idDispositivo) const;
    // Every row, deleted and in any state, by model and series.
    QList<NotaFiscalSerieDto> getSeriesComNotasEmitidas() const;
    // The highest number of live documents of the series and model; 0 when none.
    qint64 getUltimoNumeroBySerieModelo(qint64 serie, EnumModelo modelo, DatabaseExecutor* txn = nullptr) const;

    struct FiltroNotas {
        QDateTime inicio;
        QDateTime fim;
        QList<EnumSituacaoNotaFiscal> situacoes;
        std::optional<EnumModelo> modelo;
        EnumNotasFiscaisOrdenacao ordenacao = EnumNotasFiscaisOrdenacao::porData;
        bool ascendente = false;
        bool ignorarXmlsExcluidos = false;
        // False leaves the rows in the table's order: SQLite sorts whole rows, XML and all, and
        // a month of them spills to temporary files.
        bool ordenar = true;
        // False reads every column but the four XML ones: a list that shows none of them would
        // otherwise hold a year of documents' XML.
        bool comXml = true;
    };
    QList<NotaFiscalDto> getByFilters(const FiltroNotas& filtro) const;
    // The same documents handed over one at a time as they are read, none kept; through `db`
    // when given (a read-only connection, so a long read holds no write back).
    virtual void forEachByFilters(const FiltroNotas& filtro, const std::function<void(const NotaFiscalDto&)>& nota,
                                  DatabaseExecutor* db = nullptr) const;
    // The latest live document issued in reference to `id`, in one of the states.
    std::optional<NotaFiscalDto> getByIdNotaFiscalReferenciada(
        const QString& id, const QList<EnumSituacaoNotaFiscal>& situacoes = {EnumSituacaoNotaFiscal::autorizada,
                                                                            EnumSituacaoNotaFiscal::cancelada,
                                                                            EnumSituacaoNotaFiscal::loteEmProcessamento}) const;
    // Sets only id_nota_fiscal_substituta of that row; no time stamp changes.
    void vincularNotaSubstituta(const QString& id, const QString& idSubstituta) const;

    // Bytes held by the XML of finished documents created up to the period's cut-off.
    double calculaTotalOcupadoXml(EnumPeriodoLimpezaXml periodo) const;
    // Clears the XML of finished documents older than the period, 200 rows at a time with an
    // incremental vacuum after each batch; gives how many rows were cleaned. A full disk is
    // DbSemEspacoException; rows cleaned before a failure stay cleaned.
    int limparXmls(const std::function<void(const QString&)>& progresso, EnumPeriodoLimpezaXml periodo) const;

    // The start of today minus the period's months, as stored times compare.
    static QString corteLimpeza(EnumPeriodoLimpezaXml periodo);

private:
    // The documents of a statement over `nota_fiscal`, read through a cursor.
    QList<NotaFiscalDto> lerNotas(const QString& sql, const QVariantList& args) const;
    void forEachNota(const QString& sql, const QVariantList& args, const std::function<void(const NotaFiscalDto&)>& nota,
                     DatabaseExecutor* db = nullptr) const;
    QList<NotaFiscalSerieDto> series(const QString& sql, const QVariantList& args, bool mensagemCurta) const;
};
