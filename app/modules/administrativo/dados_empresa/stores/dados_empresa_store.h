#pragma once

#include <QObject>

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"

// The company data as screens edit and show it; every change is announced by `changed`.
class DadosEmpresaStore : public QObject {
    Q_OBJECT
public:
    explicit DadosEmpresaStore(QObject* parent = nullptr) : QObject(parent) {}

    static DadosEmpresaStore* fromDto(const DadosEmpresaDto& record, QObject* parent = nullptr);
    // The record; the legal name and the state registration only for a legal entity (CNPJ),
    // whatever the store still holds from an earlier one.
    DadosEmpresaDto toDto() const;

    // Copies every field of `other` into this store.
    void atualizarInstancia(const DadosEmpresaStore& other);
    void setDto(const DadosEmpresaDto& record);

    const QString& nome() const { return record_.nome; }
    const QString& cpfCnpj() const { return record_.cpfCnpj; }
    const QString& razaoSocial() const { return record_.razaoSocial; }
    const QString& inscricaoEstadual() const { return record_.inscricaoEstadual; }
    const QString& contato() const { return record_.contato; }
    const QString& fone() const { return record_.fone; }
    const QString& email() const { return record_.email; }
    const QByteArray& logoEmpresa() const { return record_.logoEmpresa; }
    const EnderecoDto& endereco() const { return record_.endereco; }
    bool isPessoaJuridica() const { return record_.isPessoaJuridica(); }
    bool isPessoaFisica() const { return record_.isPessoaFisica(); }

    void setRazaoSocial(const QString& value);
    void setNome(const QString& value);
    void setCpfCnpj(const QString& value);
    void setInscricaoEstadual(const QString& value);
    void setContato(const QString& value);
    void setFone(const QString& value);
    void setEmail(const QString& value);
    // Null bytes remove the logo.
    void setLogo(const QByteArray& value);
    void setEndereco(const EnderecoDto& value);

signals:
    void changed();

private:
    template <typename V>
    void set(V DadosEmpresaDto::*field, const V& value) {
        if (record_.*field == value && (record_.*field).isNull() == value.isNull()) return;
        record_.*field = value;
        emit changed();
    }

    DadosEmpresaDto record_;
};
