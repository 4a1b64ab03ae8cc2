/*
 * Builds the issuer group and the download authorisations of an NF-e from registered company data.
 * Both functions strip the CPF/CNPJ mask first, because the document types are filled with bare
 * numbers and the later comparisons rely on that form.
 */
#include "app/modules/nota_fiscal/utils/nfe_empresa_emitente.h"

#include "app/modules/estoque/submodules/devolucao_fornecedor/exceptions/exc_dados_empresa_invalido.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"

namespace NfeEmpresaEmitente {

Emit emitente(const DadosEmpresaDto& empresa, const QString& uf, EnumTipoCrtNotaFiscal crt) {
    try {
        const EnderecoDto& e = empresa.endereco;
        const CidadeDto& cidade = *e.cidade;
        // The state comes from `uf`, not from the city. An empty complement or phone becomes a
        // null QString, and a CEP such as 80010-000 is written 80010000.
        return Emit({.CNPJ = StringExtension::removerMaskCpfCnpj(empresa.cpfCnpj),
                     .xNome = empresa.razaoSocial,
                     .xFant = empresa.nome,
                     .enderEmit = EnderEmit({.xLgr = e.logradouro,
                                             .nro = e.numero,
                                             .xCpl = e.complemento.isEmpty() ? QString() : e.complemento,
                                             .xBairro = e.bairro,
                                             .cMun = QString::number(cidade.codigoCidade.value_or(0)),
                                             .xMun = cidade.descricao,
                                             .UF = uf,
                                             .CEP = QString(e.cep).remove(u'-'),
                                             .fone = empresa.fone.isEmpty() ? QString() : empresa.fone}),
                     .IE = StringExtension::removerMaskCpfCnpj(empresa.inscricaoEstadual),
                     .CRT = QString::number(int(crt))});
    } catch (const AppException& e) {
        // Only AppException is translated, with its text kept; other exceptions pass through
        // unchanged.
        throw ExcDadosEmpresaInvalido(e.text());
    }
}

// Order and duplicates of `autorizados` are kept.
QList<AutXML> autorizadosXml(const QStringList& autorizados, const QStringList& excluidos) {
    QList<AutXML> lista;
    for (const QString& autorizado : autorizados) {
        const QString doc = StringExtension::removerMaskCpfCnpj(autorizado);
        // `excluidos` is compared with the unmasked number, so its entries must be unmasked too:
        // 111.222.333-44 is matched as 11122233344, whose 11 characters also make it a CPF.
        if (excluidos.contains(doc)) continue;
        lista << (doc.size() == 11 ? AutXML({.CPF = doc}) : AutXML({.CNPJ = doc}));
    }
    return lista;
}

}  // namespace NfeEmpresaEmitente
