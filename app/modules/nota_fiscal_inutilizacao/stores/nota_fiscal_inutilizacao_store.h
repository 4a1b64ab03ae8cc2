#pragma once

#include <QDateTime>
#include <QObject>
#include <optional>

#include "app/modules/nota_fiscal_inutilizacao/dtos/nota_fiscal_inutilizacao_dto.h"

// The range being registered on the voiding screen, field by field as the operator types it.
class NotaFiscalInutilizacaoStore : public QObject {
    Q_OBJECT
public:
    explicit NotaFiscalInutilizacaoStore(QObject* parent = nullptr) : QObject(parent) {}

    // A new range: no id and no times, so storing it inserts a row; the device is this one.
    static std::unique_ptr<NotaFiscalInutilizacaoStore> novo(const QString& idDispositivo);
    static std::unique_ptr<NotaFiscalInutilizacaoStore> fromDto(const NotaFiscalInutilizacaoDto& record);

    qint64 numeracaoInicial() const { return numeracaoInicial_; }
    qint64 numeracaoFinal() const { return numeracaoFinal_; }
    std::optional<EnumModelo> modelo() const { return modelo_; }
    qint64 serie() const { return serie_; }
    const QString& justificativa() const { return justificativa_; }
    const QDateTime& dataInutilizacao() const { return dataInutilizacao_; }
    const QString& idDispositivo() const { return idDispositivo_; }

    qint64 setNumeracaoInicial(qint64 value);
    qint64 setNumeracaoFinal(qint64 value);
    std::optional<EnumModelo> setModelo(std::optional<EnumModelo> value);
    qint64 setSerie(qint64 value);
    QString setJustificativa(const QString& value);
    QDateTime setDataInutilizacao(const QDateTime& value);

    // The record of the range; the model must be chosen.
    NotaFiscalInutilizacaoDto toDto() const;

signals:
    void changed();

private:
    // Empty fields until stored: no id and no times.
    std::optional<BaseDtoFields> base_;
    qint64 numeracaoInicial_ = 0;
    qint64 numeracaoFinal_ = 0;
    std::optional<EnumModelo> modelo_;
    qint64 serie_ = 0;
    QString justificativa_;
    QDateTime dataInutilizacao_;
    QDateTime dataRecebimento_;
    std::optional<DadosEnvioNotaFiscal> autorizacao_;
    QString idDispositivo_;
};
