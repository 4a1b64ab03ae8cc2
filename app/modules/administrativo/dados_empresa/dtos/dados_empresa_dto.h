#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "app/shared/dtos/endereco_dto.h"
#include "app/shared/dtos/i_base_dto.h"

// The company that runs the system (the single live row of dados_empresa).
class DadosEmpresaDto : public IBaseDto {
public:
    // Only a legal entity has one.
    QString razaoSocial;
    QString nome;
    // CPF (11 digits) or CNPJ (14 letters or digits); may carry its mask in memory.
    QString cpfCnpj;
    // The previous CPF/CNPJ, kept until the cloud user has moved to the new one.
    QString cpfCnpjAntigo;
    QString inscricaoEstadual;
    QString contato;
    QString fone;
    EnderecoDto endereco;
    QString email;
    QByteArray logoEmpresa;

    // A CNPJ: exactly 14 letters or digits once the mask is removed.
    bool isPessoaJuridica() const;
    bool isPessoaFisica() const { return !isPessoaJuridica(); }

    // Refuses, naming every one at once, when a field the issuer's group of a fiscal document
    // requires is empty (none: the company was never registered): SEFAZ would refuse the
    // document after the sale had been finished.
    static void validarParaNotaFiscal(const std::optional<DadosEmpresaDto>& empresa);

    // Installation setting: the one CNPJ whose documents in production ask for an extra
    // confirmation; empty, nobody's do.
    static constexpr const char* kCnpjConfirmacaoProducaoSetting = "OSKEL_CNPJ_CONFIRMACAO_PRODUCAO";
    // Outside homologation, whether this company is the one `cnpjConfirmacao` names.
    bool deveMostrarDialogProducao(bool modoHomologacao,
                                   const QString& cnpjConfirmacao = qEnvironmentVariable(kCnpjConfirmacaoProducaoSetting)) const;
};
