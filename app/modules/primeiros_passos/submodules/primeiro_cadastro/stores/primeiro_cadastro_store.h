#pragma once

#include <QObject>
#include <optional>

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"

// The company being registered or looked up during the onboarding; its fields change only
// through the actions below.
class PrimeiroCadastroStore : public QObject {
    Q_OBJECT
public:
    explicit PrimeiroCadastroStore(DadosEmpresaDto dadosEmpresa, QObject* parent = nullptr)
        : QObject(parent), dadosEmpresa_(std::move(dadosEmpresa)) {}

    const DadosEmpresaDto& dadosEmpresa() const { return dadosEmpresa_; }

    // As typed, mask included.
    void setCpfCnpj(const QString& cpfCnpj);
    // The name is the legal name too until the company says otherwise.
    void setNome(const QString& nome);
    void setTelefone(const QString& telefone);
    void setEmail(const QString& email);
    void setCidade(const std::optional<CidadeDto>& cidade);

signals:
    void changed();

private:
    DadosEmpresaDto dadosEmpresa_;
};
