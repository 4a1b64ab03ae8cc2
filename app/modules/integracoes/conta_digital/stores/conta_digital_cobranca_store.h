/*
 * Holds a charge's data for display as a `QObject`, filled once from the creation answer. Two
 * setters alter it afterwards, and listeners learn of a change through one shared signal and read
 * the getters again.
 */
#pragma once

#include <QObject>
#include <QString>

#include "app/modules/integracoes/conta_digital/dtos/conta_digital_cobranca_dto.h"

// One open charge while its dialog shows it; only its status and end-to-end identifier
// change after it was created, each change told by `changed`.
class ContaDigitalCobrancaStore : public QObject {
    Q_OBJECT
public:
    explicit ContaDigitalCobrancaStore(const ContaDigitalCobrancaDto& dto, QObject* parent = nullptr);

    // The text getters return references into the store, so they must not outlive it; a reference
    // kept from `pixEndToEndId` also shows a later update.
    qint64 idFatura() const { return idFatura_; }
    const QString& codigoExterno() const { return codigoExterno_; }
    const QString& nomeFantasia() const { return nomeFantasia_; }
    const QString& origem() const { return origem_; }
    const QString& tipo() const { return tipo_; }
    const QString& pixQrcode() const { return pixQrcode_; }
    const QString& pixEndToEndId() const { return pixEndToEndId_; }
    const QString& dataHoraCriado() const { return dataHoraCriado_; }
    const QString& instituicaoFinanceiraCnpj() const { return instituicaoFinanceiraCnpj_; }
    const QString& instituicaoFinanceiraNome() const { return instituicaoFinanceiraNome_; }
    double valorCobrado() const { return valorCobrado_; }
    EnumStatusContaDigitalConbranca status() const { return status_; }

    void setStatus(EnumStatusContaDigitalConbranca status);
    void setPixEndToEndId(const QString& id);

signals:
    // Carries no argument and does not tell which field changed. Updating both status and
    // identifier emits it twice, and at the first emission the other field still has its old
    // value.
    void changed();

private:
    qint64 idFatura_;
    QString codigoExterno_;
    QString nomeFantasia_;
    QString origem_;
    QString tipo_;
    QString pixQrcode_;
    QString pixEndToEndId_;
    QString dataHoraCriado_;
    QString instituicaoFinanceiraCnpj_;
    QString instituicaoFinanceiraNome_;
    double valorCobrado_;
    EnumStatusContaDigitalConbranca status_;
};
