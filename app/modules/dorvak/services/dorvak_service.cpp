/*
 * Moves product tax data between the local store and the remote tax service, and builds the
 * requests that link the company to that service. Outgoing products pass through
 * montaProdutoDorvakContract, whether they go in the initial load, a batch or a classification.
 * The classification methods read the settings to choose: no settings means a demonstration,
 * disabled settings mean an error, enabled settings mean the real request followed by clearing the
 * products' scheduled rows. Data coming back enters through aplicarAtualizacaoFiscal, which
 * updates the remote side first and then the local tables, removing the outbox rows its own write
 * created. Missing company data or portal id stops a request before it is sent.
 */
#include "app/modules/dorvak/services/dorvak_service.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

#include "app/modules/administrativo/dados_empresa/exceptions/dados_empresa_incompleto_exception.h"
#include "app/modules/administrativo/fiscal/dtos/situacao_tributaria_icms_dto.h"
#include "app/modules/administrativo/fiscal/dtos/situacao_tributaria_pis_cofins_dto.h"
#include "app/modules/dorvak/submodules/sincronizacao_dorvak/repositories/sincronizacao_dorvak_repository_local.h"
#include "app/modules/dorvak/submodules/sincronizacao_dorvak/services/sincronizacao_dorvak_service.h"
#include "app/modules/estoque/submodules/entrada/dtos/entrada_dto.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/shared/api/dorvak/carga_inicial_resource.h"
#include "app/shared/api/dorvak/classificacoes_fiscais_resource.h"
#include "app/shared/api/dorvak/integracoes_resource.h"
#include "app/shared/api/dorvak/produtos_resource.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/sqflite/sqlite_database.h"
#include "app/shared/utils/zip_utils.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/utils/custom_temporary_directory.h"

namespace dorvak_service {
namespace {

// Only a null string becomes absent. An empty but non-null string is still sent as a value, so the
// two are not interchangeable in the product fields.
std::optional<QString> textoOuNada(const QString& texto) { return texto.isNull() ? std::nullopt : std::optional(texto); }

// The rows' product ids, each once, in the order of its first row.
QStringList idsDistintos(const QList<SincronizacaoDorvakDto>& linhas) {
    QStringList ids;
    // The set answers the repeat test while the list keeps the order: rows for 7, 3, 7 give 7, 3.
    QSet<QString> vistos;
    for (const SincronizacaoDorvakDto& linha : linhas)
        if (!vistos.contains(linha.idEntidade)) {
            vistos.insert(linha.idEntidade);
            ids << linha.idEntidade;
        }
    return ids;
}

// Blank text counts as missing, so a field holding only spaces is refused too. The message is
// decoded as UTF-8 because the literals carry accents.
void exigir(const QString& valor, const char* mensagem) {
    if (valor.trimmed().isEmpty()) throw DadosEmpresaIncompletoException(QString::fromUtf8(mensagem));
}

// The JSON library takes std::string, not QString; toStdString yields the UTF-8 it expects.
std::string texto(const QString& valor) { return valor.toStdString(); }

}  // namespace
}  // namespace dorvak_service

ProdutoDorvakContract DorvakService::montaProdutoDorvakContract(const ProdutoDorvakDto& produto) {
    using dorvak_service::textoOuNada;
    ProdutoDorvakContract c;
    // excluirProdutos builds its codes from the same prefix and id. Change both together, or
    // deletions would name codes that were never saved.
    c.codigoExterno = QLatin1String(ProdutoDorvakContract::kPrefixoCodigoExterno) + produto.idProduto;
    c.codigosBarras = produto.codigosBarras;
    c.nome = produto.nome;
    c.grupo = produto.grupo;
    c.subgrupo = produto.subgrupo;
    c.ncm = textoOuNada(produto.ncm);
    c.cest = textoOuNada(produto.cest);
    // Without a situation the field is left unassigned instead of receiving an empty code; the
    // PIS/COFINS one below follows the same rule.
    if (produto.sitTribIcms) c.csosnIcms = produto.sitTribIcms->codigo;
    c.aliquotaIcms = produto.aliquotaIcms;
    c.reducaoBcIcms = produto.reducaoBcIcms;
    if (produto.sitTribPisCofins) c.cstPisCofins = produto.sitTribPisCofins->codigo;
    c.cBenef = textoOuNada(produto.cBenef);
    // The reform's situation is the classification code's first three digits.
    const QString classificacao = produto.codClassTribCbsIbs.trimmed();
    // A code shorter than three characters cannot supply the situation, so neither field is set.
    // "200003" sends 200 and 200003; "20" sends nothing.
    if (classificacao.size() > 2) {
        c.cstCbsIbs = classificacao.left(3);
        c.codClassTribCbsIbs = classificacao;
    }
    c.reducaoCbs = produto.reducaoCbs;
    // The state reduction stands for the whole IBS reduction, and aplicarAtualizacaoFiscal writes
    // it back to the state field. The municipal rate goes out as zero and is not read on return.
    c.reducaoIbs = produto.reducaoIbsUf;
    c.aliquotaCbs = produto.aliquotaCbs;
    c.aliquotaIbsUf = produto.aliquotaIbsUf;
    c.aliquotaIbsMun = 0.0;
    c.motivoRestricao = textoOuNada(produto.motivoRestricao);
    return c;
}

ClassificacaoFiscalProdutoResponseContract DorvakService::processarClassificacaoFiscalProduto(const QString& idProduto) const {
    // The product is read before the settings, so an unknown id fails the same way for linked and
    // unlinked stores, with no request made.
    const QList<ProdutoDorvakDto> lidos = d_.produtos->getProdutosDorvak(QStringLiteral("produto.id_produto = ?"), {idProduto});
    if (lidos.isEmpty()) throw AppException(QStringLiteral("Produto não encontrado."));
    const ProdutoDorvakContract produto = montaProdutoDorvakContract(lidos.first());
    const std::optional<ConfigDorvakDto> config = d_.config->get();
    // Absent settings and disabled settings are different cases: the first still gets a
    // demonstration, the second gets an error.
    if (!config) return d_.api->classificacoesFiscais().produtoDemonstracao({clienteDemonstracao(), produto});
    if (!config->habilitado) throw AppException(QStringLiteral("O Fenmar não está habilitado."));
    const ClassificacaoFiscalProdutoResponseContract card = d_.api->classificacoesFiscais().produto(produto);
    // Runs only once the request has returned. If it throws, the scheduled rows stay and the
    // product is still sent later.
    d_.sincronizacoes->deleteAgendamentosFuturosProdutos({idProduto});
    return card;
}

std::optional<bool> DorvakService::classificacaoHabilitada() const {
    const std::optional<ConfigDorvakDto> config = d_.config->get();
    // Existing settings decide alone; the portal id matters only when a demonstration is the one
    // option left.
    if (config) return config->habilitado;
    if (!idClientePortal()) return false;
    return std::nullopt;
}

ClassificacaoFiscalDemonstracao DorvakService::clienteDemonstracao() const {
    using dorvak_service::exigir;
    const DadosIntegracao dados = loadDadosIntegracao();
    ClassificacaoFiscalDemonstracao cliente;
    // The city is optional. A missing one becomes empty text, so the check below reports it with
    // the same message as a blank state.
    cliente.uf = dados.empresa.endereco.cidade ? dados.empresa.endereco.cidade->siglaEstado : QString();
    exigir(cliente.uf, "UF não preenchida nos dados da empresa.");
    // Checked after the mask is removed, so the test covers the very text that is sent.
    cliente.cpfCnpj = StringExtension::removerMaskCpfCnpj(dados.empresa.cpfCnpj);
    exigir(cliente.cpfCnpj, "CPF/CNPJ não preenchido nos dados da empresa.");
    cliente.idClientePortal = QString::number(idClientePortalObrigatorio(dados.idClientePortal, "demonstrar a classificação fiscal"));
    cliente.quantidadeProdutosBaseCliente = getCountProdutosOrcamento();
    return cliente;
}

ClassificacaoFiscalResponseContract DorvakService::processarClassificacaoFiscalNotaEntrada(const EntradaDto& entrada) const {
    if (entrada.itens.isEmpty()) throw AppException(QStringLiteral("A entrada não possui produtos."));
    QStringList ids;
    for (const EntradaItemDto& item : entrada.itens) {
        // An item with no product, or with a blank id, rejects the whole entry: a partial summary
        // is never requested.
        const QString id = item.produto.base ? item.produto.base->id.trimmed() : QString();
        if (id.isEmpty()) throw AppException(QStringLiteral("Todos os produtos da entrada devem estar vinculados."));
        // A product on several lines is sent once, at its first position: items 5, 8, 5 give 5, 8.
        if (!ids.contains(id)) ids << id;
    }
    // Built before the settings are read, so a product gone from the store fails the demonstration
    // as well.
    const QList<ProdutoDorvakContract> produtos = getProdutosContracts(ids);
    const std::optional<ConfigDorvakDto> config = d_.config->get();
    if (!config) return d_.api->classificacoesFiscais().notaEntradaDemonstracao({clienteDemonstracao(), produtos});
    if (!config->habilitado) throw AppException(QStringLiteral("O Fenmar não está habilitado."));
    // The invoice contract is built only on this path, which is why a demonstration works for an
    // entry with neither invoice nor supplier.
    const ClassificacaoFiscalResponseContract resumo =
        d_.api->classificacoesFiscais().notaEntrada({montaNotaEntradaDorvakContract(entrada), produtos});
    d_.sincronizacoes->deleteAgendamentosFuturosProdutos(ids);
    return resumo;
}

NotaEntradaDorvakContract DorvakService::montaNotaEntradaDorvakContract(const EntradaDto& entrada) {
    const std::optional<NotaFiscalCompraDto>& nota = entrada.notaFiscalCompra;
    const std::optional<FornecedorDto>& fornecedor = entrada.fornecedor;
    if (!nota && !fornecedor) throw AppException(QStringLiteral("Fornecedor não informado na entrada."));
    NotaEntradaDorvakContract c;
    c.entradaEm = entrada.dataHora;
    // A starting value for entries without an invoice; when there is one, its issue date replaces
    // this below.
    c.emissaoEm = entrada.dataHora;
    if (nota) {
        c.chaveAcesso = nota->chaveAcesso;
        c.serie = nota->serie;
        c.numero = nota->numero;
        c.emissaoEm = nota->dataHoraEmissao;
        // Empty invoice fields stay unset so that the supplier can fill them, each on its own. An
        // invoice with a name but no CNPJ keeps its name and takes the supplier's CNPJ.
        if (!nota->nomeFornecedor.isEmpty()) c.nomeFornecedor = nota->nomeFornecedor;
        if (!nota->cpfCnpjFornecedor.isEmpty()) c.cnpjFornecedor = nota->cpfCnpjFornecedor;
    }
    if (fornecedor) {
        if (!c.nomeFornecedor) c.nomeFornecedor = fornecedor->razaoSocial;
        // The supplier's number is unmasked here, while the invoice's is passed on as it is.
        if (!c.cnpjFornecedor) c.cnpjFornecedor = StringExtension::removerMaskCpfCnpj(fornecedor->cpfCnpj);
    }
    return c;
}

DorvakService::DadosIntegracao DorvakService::loadDadosIntegracao() const {
    // The callback itself may be unset, and calling an empty std::function throws
    // bad_function_call; here that counts as having no company data.
    std::optional<DadosEmpresaDto> empresa = d_.dadosEmpresa ? d_.dadosEmpresa() : std::nullopt;
    if (!empresa) throw DadosEmpresaIncompletoException(QStringLiteral("Dados da empresa não encontrados."));
    return {std::move(*empresa), idClientePortal()};
}

// paraQue completes the message, so it must be an infinitive phrase without a full stop: "vincular
// o Fenmar" ends as "não é possível vincular o Fenmar."
qint64 DorvakService::idClientePortalObrigatorio(const std::optional<qint64>& id, const char* paraQue) {
    if (!id)
        throw AppException(QStringLiteral("O código de cliente do portal não está disponível: não é possível ") + QString::fromUtf8(paraQue) +
                           QLatin1Char('.'));
    return *id;
}


void DorvakService::cargaInicial(const QString& token) const {
    const QList<ProdutoDorvakDto> produtos = d_.produtos->getProdutosDorvak();
    if (produtos.isEmpty()) return;
    nlohmann::ordered_json lista = nlohmann::ordered_json::array();
    for (const ProdutoDorvakDto& produto : produtos) lista.push_back(montaProdutoDorvakContract(produto).toJson());
    const QString json = QDir(getCustomTemporaryDirectory()).filePath(QStringLiteral("produtos.json"));
    // Stays empty until the archive exists. The cleanup lambda captures it by reference, so it
    // sees the path assigned later and skips the removal when zipping never finished.
    QString zip;
    // The catalogue's copies go whether or not the upload went through: they are the shop's
    // data, and the next link makes them anew.
    const auto apagar = [&] {
        QFile::remove(json);
        if (!zip.isEmpty()) QFile::remove(zip);
    };
    try {
        // Declared inside the try so that unwinding closes the file before the handler removes it;
        // some platforms refuse to delete an open file.
        QFile arquivo(json);
        const QByteArray bytes = QByteArray::fromStdString(lista.dump());
        // A short write counts as a failure just like a failed open, so a truncated catalogue is
        // not uploaded.
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || arquivo.write(bytes) != bytes.size())
            throw AppException(QStringLiteral("Não foi possível gravar os produtos para a carga inicial do Fenmar: ") +
                               arquivo.errorString());
        // Closing flushes the buffered bytes. It must come before zipping, which reads the file
        // again by its path.
        arquivo.close();
        zip = ZipUtils::create(QStringLiteral("produtos"), {json});
        d_.api->cargaInicial().enviar(zip, token);
    } catch (...) {
        apagar();
        throw;
    }
    apagar();
}

QList<ProdutoDorvakContract> DorvakService::getProdutosContracts(const QStringList& ids) const {
    // Ids travel as bound arguments and only the markers enter the SQL: three ids give "IN (?, ?,
    // ?)". Both callers turn away empty lists beforehand.
    QStringList marcadores;
    QVariantList argumentos;
    for (const QString& id : ids) {
        marcadores << QStringLiteral("?");
        argumentos << id;
    }
    // The query promises no row order, so products are indexed by id and the result is then built
    // in the order of ids.
    QHash<QString, ProdutoDorvakDto> porId;
    for (ProdutoDorvakDto& produto :
         d_.produtos->getProdutosDorvak(QStringLiteral("produto.id_produto IN (") + marcadores.join(QStringLiteral(", ")) + QStringLiteral(")"),
                                        argumentos))
        porId.insert(produto.idProduto, std::move(produto));
    // Gathers every missing id before failing, so one message names them all.
    QStringList faltando;
    for (const QString& id : ids)
        if (!porId.contains(id)) faltando << id;
    if (!faltando.isEmpty())
        throw AppException(QStringLiteral("Produtos não encontrados: ") + faltando.join(QStringLiteral(", ")) + QStringLiteral("."));
    QList<ProdutoDorvakContract> contratos;
    for (const QString& id : ids) contratos << montaProdutoDorvakContract(porId.value(id));
    return contratos;
}

QList<ProdutoLoteResponseContract> DorvakService::salvarProdutos(const QList<SincronizacaoDorvakDto>& linhas) const {
    if (linhas.isEmpty()) return {};
    // Only the rows' ids are used; the contents come from the product as it is stored now. Several
    // rows for one product therefore need a single contract.
    return d_.api->produtos().salvarLote(getProdutosContracts(dorvak_service::idsDistintos(linhas)));
}

QList<ProdutoLoteResponseContract> DorvakService::excluirProdutos(const QList<SincronizacaoDorvakDto>& linhas) const {
    if (linhas.isEmpty()) return {};
    QStringList codigos;
    for (const QString& id : dorvak_service::idsDistintos(linhas))
        codigos << QLatin1String(ProdutoDorvakContract::kPrefixoCodigoExterno) + id;
    return d_.api->produtos().excluirLote(codigos);
}

void DorvakService::aplicarAtualizacaoFiscal(const QList<SincronizacaoProdutoDorvakContract>& alteracoes) const {
    QStringList ids;
    for (const SincronizacaoProdutoDorvakContract& alteracao : alteracoes) ids << alteracao.produto.codigoExternoId();
    QList<ProdutoDto> produtos = d_.produtos->getByListIds(ids);
    // Changes for products the store does not hold are passed over without an error.
    if (produtos.isEmpty()) return;
    QList<ProdutoDto> alterados;
    for (ProdutoDto& produto : produtos) {
        const QString id = produto.base ? produto.base->id : QString();
        // The first match wins: if the list holds two changes for one product, the later one is
        // not applied.
        const auto alteracao = std::find_if(alteracoes.begin(), alteracoes.end(),
                                            [&](const SincronizacaoProdutoDorvakContract& a) { return a.produto.codigoExternoId() == id; });
        if (alteracao == alteracoes.end()) continue;
        const ProdutoDorvakContract& dados = alteracao->produto;
        // Throwing inside this loop leaves nothing half done, because both the remote and the
        // local writes come after it.
        if (!dados.ncm) throw AppException(QStringLiteral("NCM não informado para o produto ") + id + QStringLiteral("."));
        produto.ncm = *dados.ncm;
        // Absent values are not treated alike: a missing CEST clears the stored one, while a
        // missing ICMS rate or base reduction further down keeps what the product had.
        produto.cest = dados.cest.value_or(QString());
        // A null code is no Simples Nacional situation either: getByCodigo refuses it.
        produto.sitTribIcms = SituacaoTributariaIcmsDto::getByCodigo(dados.csosnIcms.value_or(QString()));
        if (dados.aliquotaIcms) produto.pAliqEfetIcms = *dados.aliquotaIcms;
        if (dados.reducaoBcIcms) produto.pRedBcEfetIcms = *dados.reducaoBcIcms;
        produto.sitTribPisCofins = SituacaoTributariaPisCofinsDto::getByCodigoOrNull(dados.cstPisCofins.value_or(QString()));
        produto.cBenef = dados.cBenef.value_or(QStringLiteral(""));
        produto.cClassTrib = dados.codClassTribCbsIbs.value_or(QString());
        produto.pRedAliqCbs = dados.reducaoCbs;
        produto.pCbs = dados.aliquotaCbs;
        produto.pRedAliqIbsUf = dados.reducaoIbs;
        produto.pIbsUf = dados.aliquotaIbsUf;
        // The product is moved out here, so nothing may read it afterwards in this pass.
        alterados << std::move(produto);
    }
    if (alterados.isEmpty()) return;
    // The central server, where there is one, takes the data before the local write: a request
    // inside the transaction would hold the database for its whole length.
    const QList<ProdutoDto> enviados = d_.produtos->enviarDadosFiscais(alterados);
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
        // Must be read before the update, whose own rows get higher ids. If the last id is 40 and
        // the update queues 41 to 43, those three are deleted, while 40 and earlier, still waiting
        // to be sent, remain.
        const qint64 ultimo = d_.outbox->getUltimoIdInTransaction(txn);
        // Writes the list that enviarDadosFiscais returned, not the one built above.
        d_.produtos->updateDadosFiscaisInTransaction(enviados, txn);
        d_.outbox->hardDeleteAposIdInTransaction(ultimo, txn);
    });
}

int DorvakService::getSincronizacoesPolling() const { return d_.api->sincronizacoes().polling(); }

SsoIntegracaoContract DorvakService::getSsoIntegracao() const {
    using dorvak_service::exigir;
    using dorvak_service::texto;
    const DadosIntegracao dados = loadDadosIntegracao();
    exigir(dados.empresa.nome, "Nome não preenchido nos dados da empresa.");
    exigir(dados.empresa.email, "E-mail não preenchido nos dados da empresa.");
    exigir(dados.empresa.cpfCnpj, "CPF/CNPJ não preenchido nos dados da empresa.");
    // ordered_json keeps the keys in the order written here, where the plain json type would sort
    // them.
    const nlohmann::ordered_json conteudo{{"idClientePortal", idClientePortalObrigatorio(dados.idClientePortal, "vincular o Fenmar")},
                                          {"nomeAplicativo", DorvakApi::kNomePadrao},
                                          {"nomeEmpresa", texto(dados.empresa.nome)},
                                          {"email", texto(dados.empresa.email)},
                                          {"cpfCnpj", texto(dados.empresa.cpfCnpj)},
                                          {"timestamp", d_.api->agoraMs()}};
    const QString sso = DorvakApi::ssoOf(conteudo);
    // The signature is computed from this exact text, so the pair must stay together.
    // confirmarIntegracao later sends back only the signature.
    return {sso, DorvakApi::generateSig(sso)};
}

std::optional<QString> DorvakService::confirmarIntegracao(const SsoIntegracaoContract& sso) const {
    using dorvak_service::exigir;
    const DadosIntegracao dados = loadDadosIntegracao();
    // A reference into dados, which must therefore stay alive and unmoved until the contract is
    // filled.
    const std::optional<CidadeDto>& cidade = dados.empresa.endereco.cidade;
    exigir(dados.empresa.cpfCnpj, "CPF/CNPJ não preenchido nos dados da empresa.");
    exigir(dados.empresa.nome, "Nome não preenchido nos dados da empresa.");
    // These two checks also prove that the city exists: without one they receive empty text and
    // throw, so the dereferences below always have a value.
    exigir(cidade ? cidade->descricao : QString(), "Cidade não preenchida nos dados da empresa.");
    exigir(cidade ? cidade->siglaEstado : QString(), "UF não preenchida nos dados da empresa.");
    ConfirmacaoVinculoContract contrato;
    contrato.idClientePortal = QString::number(idClientePortalObrigatorio(dados.idClientePortal, "vincular o Fenmar"));
    // Sent as stored, matching getSsoIntegracao; only the demonstration strips the mask.
    contrato.cpfCnpj = dados.empresa.cpfCnpj;
    contrato.nome = dados.empresa.nome;
    contrato.cidade = cidade->descricao;
    contrato.uf = cidade->siglaEstado;
    return d_.api->integracoes().confirmarVinculo(contrato, sso.sig);
}

// The task holds its own shared pointer to the client, so it can outlive this service. The future
// is discarded, which means callers learn neither when the request ends nor how.
void DorvakService::desvincular() const {
    // The resource logs its own failure and forgets the token however it ended.
    (void)QtConcurrent::run([api = d_.api] { api->integracoes().desvincular(); });
}

DashboardDorvakResponseContract DorvakService::getDashboard() const { return d_.api->dashboard().integracao(); }

// Feeds both the demonstration and the quote, so the two report the same product base.
int DorvakService::getCountProdutosOrcamento() const { return d_.produtos->getCountProdutosOrcamentoDorvak(); }

SolicitarOrcamentoContract DorvakService::getSolicitacaoOrcamento() const {
    // Braced initialisers run left to right, so a missing portal id fails before the products are
    // counted.
    return {idClientePortalObrigatorio(idClientePortal(), "solicitar um orçamento do Fenmar"), getCountProdutosOrcamento()};
}
