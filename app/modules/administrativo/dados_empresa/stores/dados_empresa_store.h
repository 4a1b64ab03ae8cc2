#pragma once

#include <QObject>

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"

// The company data as screens edit and show it; every change is announced by `changed`.
class DadosEmpresaStore : public QObject {
    Q_OBJECT
public:
    explicit DadosEmpresaStore(QObject* parent = nullptr) : QObject(parent) {}

    static DadosEmpresaStore* fromDto(const DadosEmpresaDto& record, QObject* parent = nullptr);
    DadosEmpresaDto toDto() const { return record_; }

    // Copies every field of `other` into this store.
    void atualizarInstancia(const DadosEmpresaStore& other);
    void setDto(const DadosEmpresaDto& record);

    const QString& nome() const { return record_.nome; }
    const QString& cpfCnpj() const { return record_.cpfCnpj; }
    const QString& razaoSocial() const { return record_.razaoSocial; }
    const QString& email() const { return record_.email; }
    bool isPessoaJuridica() const { return record_.isPessoaJuridica(); }

signals:
    void changed();

private:
    DadosEmpresaDto record_;
};
