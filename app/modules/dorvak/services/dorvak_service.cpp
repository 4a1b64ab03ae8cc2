#include "app/modules/dorvak/services/dorvak_service.h"

#include "app/modules/administrativo/dados_empresa/exceptions/dados_empresa_incompleto_exception.h"
#include "app/modules/dorvak/submodules/sincronizacao_dorvak/repositories/sincronizacao_dorvak_repository_local.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/shared/api/dorvak/classificacoes_fiscais_resource.h"
#include "pkg_utils/extensions/string_extension.h"

namespace dorvak_service {
namespace {

std::optional<QString> textoOuNada(const QString& texto) { return texto.isNull() ? std::nullopt : std::optional(texto); }

}  // namespace
}  // namespace dorvak_service

ProdutoDorvakContract DorvakService::montaProdutoDorvakContract(const ProdutoDorvakDto& produto) {
    using dorvak_service::textoOuNada;
    ProdutoDorvakContract c;
    c.codigoExterno = QLatin1String(ProdutoDorvakContract::kPrefixoCodigoExterno) + produto.idProduto;
    c.codigosBarras = produto.codigosBarras;
    c.nome = produto.nome;
    c.grupo = produto.grupo;
    c.subgrupo = produto.subgrupo;
    c.ncm = textoOuNada(produto.ncm);
    c.cest = textoOuNada(produto.cest);
    if (produto.sitTribIcms) c.csosnIcms = produto.sitTribIcms->codigo;
    c.aliquotaIcms = produto.aliquotaIcms;
    c.reducaoBcIcms = produto.reducaoBcIcms;
    if (produto.sitTribPisCofins) c.cstPisCofins = produto.sitTribPisCofins->codigo;
    c.cBenef = textoOuNada(produto.cBenef);
    // The reform's situation is the classification code's first three digits.
    const QString classificacao = produto.codClassTribCbsIbs.trimmed();
    if (classificacao.size() > 2) {
        c.cstCbsIbs = classificacao.left(3);
        c.codClassTribCbsIbs = classificacao;
    }
    c.reducaoCbs = produto.reducaoCbs;
    c.reducaoIbs = produto.reducaoIbsUf;
    c.aliquotaCbs = produto.aliquotaCbs;
    c.aliquotaIbsUf = produto.aliquotaIbsUf;
    c.aliquotaIbsMun = 0.0;
    c.motivoRestricao = textoOuNada(produto.motivoRestricao);
    return c;
}

ClassificacaoFiscalProdutoResponseContract DorvakService::processarClassificacaoFiscalProduto(const QString& idProduto) const {
    const QList<ProdutoDorvakDto> lidos = d_.produtos->getProdutosDorvak(QStringLiteral("produto.id_produto = ?"), {idProduto});
    if (lidos.isEmpty()) throw AppException(QStringLiteral("Produto não encontrado."));
    const ProdutoDorvakContract produto = montaProdutoDorvakContract(lidos.first());
    const std::optional<ConfigDorvakDto> config = d_.config->get();
    if (!config) return classificarProdutoDemonstracao(produto);
    if (!config->habilitado) throw AppException(QStringLiteral("O Fenmar não está habilitado."));
    const ClassificacaoFiscalProdutoResponseContract card = ClassificacoesFiscaisResource(*d_.api).produto(produto);
    SincronizacaoDorvakRepositoryLocal().deleteAgendamentosFuturosProdutos({idProduto}, d_.agora ? d_.agora() : QDateTime::currentDateTime());
    return card;
}

std::optional<bool> DorvakService::classificacaoHabilitada() const {
    const std::optional<ConfigDorvakDto> config = d_.config->get();
    if (config) return config->habilitado;
    if (!idClientePortal()) return false;
    return std::nullopt;
}

ClassificacaoFiscalProdutoResponseContract DorvakService::classificarProdutoDemonstracao(const ProdutoDorvakContract& produto) const {
    const std::optional<DadosEmpresaDto> empresa = d_.dadosEmpresa ? d_.dadosEmpresa() : std::nullopt;
    const std::optional<qint64> idClientePortal = this->idClientePortal();
    if (!empresa) throw DadosEmpresaIncompletoException(QStringLiteral("Dados da empresa não encontrados."));
    ClassificacaoFiscalDemonstracao cliente;
    cliente.uf = empresa->endereco.cidade ? empresa->endereco.cidade->siglaEstado : QString();
    if (cliente.uf.trimmed().isEmpty()) throw DadosEmpresaIncompletoException(QStringLiteral("UF não preenchida nos dados da empresa."));
    cliente.cpfCnpj = StringExtension::removerMaskCpfCnpj(empresa->cpfCnpj);
    if (cliente.cpfCnpj.trimmed().isEmpty())
        throw DadosEmpresaIncompletoException(QStringLiteral("CPF/CNPJ não preenchido nos dados da empresa."));
    if (!idClientePortal)
        throw AppException(QStringLiteral("O código de cliente do portal não está disponível: não é possível demonstrar a classificação fiscal."));
    cliente.idClientePortal = QString::number(*idClientePortal);
    cliente.quantidadeProdutosBaseCliente = d_.produtos->getCountProdutosOrcamentoDorvak();
    return ClassificacoesFiscaisResource(*d_.api).produtoDemonstracao({cliente, produto});
}
