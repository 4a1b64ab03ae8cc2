#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "app/modules/administrativo/nfe_config/dtos/nfe_config_dto.h"
#include "app/shared/stores/observable_store.h"

// The certificate being edited on the NF-e settings screens. The password is clear text
// here and never part of the diagnostic text.
class CertificadoDigitalStore : public ObservableStore {
    Q_OBJECT
public:
    using ObservableStore::ObservableStore;

    const QString& senha() const { return senha_; }
    const QDateTime& vencimento() const { return vencimento_; }
    const QString& sujeito() const { return sujeito_; }
    const QByteArray& arquivo() const { return arquivo_; }

    void setSenha(const QString& senha) { set(senha_, senha); }
    void setVencimento(const QDateTime& vencimento) { set(vencimento_, vencimento); }
    void setSujeito(const QString& sujeito) { set(sujeito_, sujeito); }
    void setArquivo(const QByteArray& arquivo) { set(arquivo_, arquivo); }
    // Takes the record's four values, or clears them all when there is none.
    void fromDto(const std::optional<CertificadoDigitalDto>& record);

    CertificadoDigitalDto toDto() const { return {senha_, vencimento_, sujeito_, arquivo_}; }
    QString toString() const;

private:
    QString senha_;
    QDateTime vencimento_;
    QString sujeito_;
    QByteArray arquivo_;
};
