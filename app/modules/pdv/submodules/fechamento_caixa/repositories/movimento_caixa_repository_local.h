#pragma once

#include <QDateTime>

#include "app/modules/pdv/submodules/fechamento_caixa/enums/enum_status_operacoes_filtradas.h"
#include "app/modules/pdv/submodules/fechamento_caixa/interfaces/i_fechamento_caixa_operacao.h"
#include "app/modules/pdv/submodules/fechamento_caixa/repositories/movimento_caixa_schema.h"
#include "app/shared/repositories/column_values.h"
#include "app/shared/repositories/single_table_repository_local.h"
#include "app/shared/sqflite/sql_row_map_reader.h"

// The table of withdrawals or of deposits (T is SangriaDto or SuprimentoDto): one layout, one
// delete guard, and each row one cash movement line of its kind.
template <typename T>
class MovimentoCaixaRepositoryLocal : public SingleTableRepositoryLocal<T>, public IFechamentoCaixaOperacao {
public:
    // `movimento` names one row in the guard's messages ("uma sangria").
    MovimentoCaixaRepositoryLocal(QString tabela, QString movimento, TipoOperacaoFechamentoCaixaEnum tipo)
        : tabela_(std::move(tabela)), movimento_(std::move(movimento)), tipo_(tipo) {}

    QString getTableName() const override { return tabela_; }
    void create(Batch& batch) const override { MovimentoCaixaSchema::criarTabela(batch, tabela_); }
    void createTrigger(Batch& batch) const override { MovimentoCaixaSchema::criarTriggerExclusao(batch, tabela_, movimento_); }

    ColumnMap toMap(const T& record) const override {
        using namespace ColumnValues;
        ColumnMap map = this->baseToMap(record.base);
        map.insert(QStringLiteral("valor"), record.valor);
        map.insert(QStringLiteral("id_dispositivo"), fromText(record.idDispositivo));
        map.insert(QStringLiteral("motivo_exclusao"), fromText(record.motivoExclusao));
        map.insert(QStringLiteral("observacao"), fromText(record.observacao));
        map.insert(QStringLiteral("id_operador"), fromText(record.idOperador));
        return map;
    }

    T fromMap(const SqlRow& row) const override { return ler(SqlRowMapReader(row)); }
    // The sync reads each queued withdrawal or deposit before it sends it: by position.
    T fromCursor(const SqlRowCursor& row) const override { return ler(row); }

    // A cancellation writes the whole row, so the reason set on the record is stored with it;
    // the deletion time and device are the soft delete's.
    ColumnMap generateDeleteMap(const T& record) const override {
        ColumnMap map = toMap(record);
        const ColumnMap apagar = SingleTableRepositoryLocal<T>::generateDeleteMap(record);
        for (auto it = apagar.cbegin(); it != apagar.cend(); ++it) map.insert(it.key(), it.value());
        return map;
    }

    // The rows created in the period (either bound may be null) of the device and operator
    // when given, in the table's own order.
    QList<T> getBetweenDate(const QDateTime& dataInicial, const QDateTime& dataFinal, const QString& idDispositivo,
                            const QString& idOperador = QString(),
                            EnumStatusOperacoesFiltradas status = EnumStatusOperacoesFiltradas::concluidas) const {
        QStringList condicoes;
        ReadOptions<T> options;
        options.deleted = true;
        if (!dataInicial.isNull() && !dataFinal.isNull()) {
            condicoes << QStringLiteral("data_hora_criado BETWEEN ? and ?");
            options.whereArgs << BaseDtoTime::toColumn(dataInicial) << BaseDtoTime::toColumn(dataFinal);
        } else if (!dataInicial.isNull()) {
            condicoes << QStringLiteral("data_hora_criado >= ?");
            options.whereArgs << BaseDtoTime::toColumn(dataInicial);
        } else if (!dataFinal.isNull()) {
            condicoes << QStringLiteral("data_hora_criado <= ?");
            options.whereArgs << BaseDtoTime::toColumn(dataFinal);
        }
        if (status == EnumStatusOperacoesFiltradas::concluidas) condicoes << QStringLiteral("data_hora_deletado IS NULL");
        if (status == EnumStatusOperacoesFiltradas::canceladas) condicoes << QStringLiteral("data_hora_deletado IS NOT NULL");
        if (!idOperador.isNull()) {
            condicoes << QStringLiteral("id_operador = ?");
            options.whereArgs << idOperador;
        }
        if (!idDispositivo.isNull()) {
            condicoes << QStringLiteral("id_dispositivo = ?");
            options.whereArgs << idDispositivo;
        }
        options.where = condicoes.join(QStringLiteral(" AND "));
        return this->getFull(options);
    }

    // Each live row of the period is one cash line of this table's kind; a withdrawal's line
    // carries an empty identifier, a deposit's none.
    QList<FechamentoCaixaOperacaoItem> getOperacoesByPeriod(const QDateTime& fim, const QDateTime& inicio,
                                                            const QString& idDispositivo) const override {
        QList<FechamentoCaixaOperacaoItem> linhas;
        for (const T& record : getBetweenDate(inicio, fim, idDispositivo)) {
            FechamentoCaixaOperacaoItem linha;
            linha.tipoOperacao = tipo_;
            if (tipo_ == TipoOperacaoFechamentoCaixaEnum::sangria) linha.identificadorVenda = QStringLiteral("");
            linha.dataHoraCriado = record.base ? record.base->dataHoraCriado : QDateTime();
            linha.formaPagamento = EnumFormaPagamento::dinheiro;
            linha.valor = record.valor;
            linhas << linha;
        }
        return linhas;
    }

private:
    // `Row` is SqlRowCursor or SqlRowMapReader.
    template <typename Row>
    T ler(const Row& row) const {
        T record;
        BaseDtoFields base;
        base.id = row.text(row.column(this->getIdColumnName()));
        base.dataHoraCriado = row.dateTime(row.column(QStringLiteral("data_hora_criado")));
        base.dataHoraDeletado = row.dateTime(row.column(QStringLiteral("data_hora_deletado")));
        base.dataHoraUltimaAlteracao = row.dateTime(row.column(QStringLiteral("data_hora_ultima_alteracao")));
        record.base = std::move(base);
        record.valor = row.real(row.column(QStringLiteral("valor"))).value_or(0);
        record.idDispositivo = row.text(row.column(QStringLiteral("id_dispositivo")));
        record.motivoExclusao = row.text(row.column(QStringLiteral("motivo_exclusao")));
        record.observacao = row.text(row.column(QStringLiteral("observacao")));
        record.idOperador = row.text(row.column(QStringLiteral("id_operador")));
        return record;
    }

    QString tabela_;
    QString movimento_;
    TipoOperacaoFechamentoCaixaEnum tipo_;
};
