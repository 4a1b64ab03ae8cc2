/*
 * Holds the rules of the company record that need more than its fields: telling a CNPJ from a CPF,
 * checking completeness for fiscal documents and matching the CNPJ that needs confirmation.
 * Numbers are compared without their mask, so either form may be stored.
 */
#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"

#include <QStringList>

#include "app/modules/administrativo/dados_empresa/exceptions/dados_empresa_incompleto_exception.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"

bool DadosEmpresaDto::isPessoaJuridica() const {
    // The length must match exactly: 13 characters of an unfinished CNPJ still count as an
    // individual.
    return !cpfCnpj.isNull() && StringExtension::removerMaskCpfCnpj(cpfCnpj).size() == 14;
}

void DadosEmpresaDto::validarParaNotaFiscal(const std::optional<DadosEmpresaDto>& empresa) {
    // An absent record is checked as an empty one, so all the fields below are reported missing.
    const DadosEmpresaDto vazia;
    const DadosEmpresaDto& e = empresa ? *empresa : vazia;
    // Text made only of blanks counts as not filled in.
    const auto preenchido = [](const QString& valor) { return !valor.trimmed().isEmpty(); };
    const std::pair<QString, bool> campos[] = {
        {QStringLiteral("IE do emitente"), preenchido(e.inscricaoEstadual)},
        {QStringLiteral("Logradouro"), preenchido(e.endereco.logradouro)},
        {QStringLiteral("Número"), preenchido(e.endereco.numero)},
        {QStringLiteral("Bairro"), preenchido(e.endereco.bairro)},
        {QStringLiteral("CEP"), preenchido(e.endereco.cep)},
        {QStringLiteral("Cidade"), e.endereco.cidade.has_value()},
    };
    // Names are collected in table order before throwing; without CEP and city the message ends in
    // "CEP, Cidade."
    QStringList faltando;
    for (const auto& [nome, informado] : campos)
        if (!informado) faltando << nome;
    if (!faltando.isEmpty())
        throw DadosEmpresaIncompletoException(QStringLiteral("Para emitir notas fiscais, preencha nos dados da empresa: ") +
                           faltando.join(QStringLiteral(", ")) + u'.');
}

bool DadosEmpresaDto::deveMostrarDialogProducao(bool modoHomologacao, const QString& cnpjConfirmacao) const {
    if (cpfCnpj.isNull() || modoHomologacao || cnpjConfirmacao.isEmpty()) return false;
    // "11.222.333/0001-81" and "11222333000181" are equal here.
    return StringExtension::removerMaskCpfCnpj(cpfCnpj) == StringExtension::removerMaskCpfCnpj(cnpjConfirmacao);
}
