#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "app/shared/stores/cidade_store.h"
#include "app/shared/dtos/endereco_dto.h"

// The observable address that the address screen pieces edit. Every setter emits
// `changed` when the value really changes.
class EnderecoStore : public QObject {
    Q_OBJECT

public:
    explicit EnderecoStore(QObject* parent = nullptr) : QObject(parent) {}

    const QString& logradouro() const { return logradouro_; }
    const QString& numero() const { return numero_; }
    const QString& cep() const { return cep_; }
    const QString& complemento() const { return complemento_; }
    const QString& bairro() const { return bairro_; }
    const QString& pontoReferencia() const { return pontoReferencia_; }
    CidadeStore* cidade() const { return cidade_.get(); }

    // Each gives the value back, so it serves directly as a text input's change handler.
    QString setLogradouro(const QString& value) { return set(logradouro_, value); }
    QString setNumero(const QString& value) { return set(numero_, value); }
    QString setCep(const QString& value) { return set(cep_, value); }
    QString setComplemento(const QString& value) { return set(complemento_, value); }
    QString setBairro(const QString& value) { return set(bairro_, value); }
    QString setPontoReferencia(const QString& value) { return set(pontoReferencia_, value); }
    CidadeStore* setCidade(std::shared_ptr<CidadeStore> cidade);

    // An absent record changes nothing.
    void fromDto(const std::optional<EnderecoDto>& endereco);
    EnderecoDto toDto() const;
    QString enderecoCompleto() const { return toDto().enderecoCompleto(); }

    // The texts and the city's name compared without surrounding blanks; absent differs
    // from empty. Cities are compared by name only.
    bool operator==(const EnderecoStore& other) const;

    QString toString() const;

signals:
    void changed();

private:
    QString set(QString& field, const QString& value);

    QString logradouro_;
    QString numero_;
    QString cep_;
    QString complemento_;
    QString bairro_;
    std::shared_ptr<CidadeStore> cidade_;
    QString pontoReferencia_;
};

size_t qHash(const EnderecoStore& store, size_t seed = 0);
